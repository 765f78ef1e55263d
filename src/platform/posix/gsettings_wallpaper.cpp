// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/gsettings_wallpaper.h"

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "formats/local_path.h"

namespace skid::platform {
namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using SchemaPtr = std::unique_ptr<GSettingsSchema, Deleter<GSettingsSchema, g_settings_schema_unref>>;
void freeText(gchar* text) { g_free(text); }
using TextPtr = std::unique_ptr<gchar, Deleter<gchar, freeText>>;
void unrefObject(GSettings* object) { g_object_unref(object); }
using SettingsPtr = std::unique_ptr<GSettings, Deleter<GSettings, unrefObject>>;

bool schemaHasKeys(const char* id, std::initializer_list<const char*> keys) {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (source == nullptr) return false;
  SchemaPtr schema(g_settings_schema_source_lookup(source, id, TRUE));
  if (!schema) return false;
  for (const char* key : keys) {
    if (!g_settings_schema_has_key(schema.get(), key)) return false;
  }
  return true;
}

// The in-memory store GLib falls back to knows only the defaults, not the user's
// choice.
bool realSettingsStore() {
  GSettingsBackend* backend = g_settings_backend_get_default();
  bool real = std::strcmp(G_OBJECT_TYPE_NAME(backend), "GMemorySettingsBackend") != 0;
  g_object_unref(backend);
  return real;
}

// The settings of a schema that has every key, on a real store; null otherwise.
SettingsPtr openSettings(const char* id, std::initializer_list<const char*> keys) {
  if (!schemaHasKeys(id, keys) || !realSettingsStore()) return nullptr;
  return SettingsPtr(g_settings_new(id));
}

std::string text(GSettings* settings, const char* key) { return TextPtr(g_settings_get_string(settings, key)).get(); }

void unrefVariant(GVariant* value) { g_variant_unref(value); }
using VariantPtr = std::unique_ptr<GVariant, Deleter<GVariant, unrefVariant>>;

// A desktop the session does not name counts only where the user chose its
// wallpaper: a schema installed with some package holds its defaults, which are
// nobody's choice.
bool chosenHere(GSettings* settings, bool named, std::initializer_list<const char*> keys) {
  if (named) return true;
  for (const char* key : keys)
    if (VariantPtr(g_settings_get_user_value(settings, key))) return true;
  return false;
}

WallpaperSetting pictureFromUri(const std::string& uri, std::string source) {
  if (uri.empty()) return {WallpaperSetting::State::Picture, {}, std::move(source)};
  const std::optional<std::string> path = localPathFromUrl(uri);
  if (!path) return noPictureIn(std::move(source));  // not a local file
  return {WallpaperSetting::State::Picture, *path, std::move(source)};
}

bool darkStyle() {
  SettingsPtr interface = openSettings("org.gnome.desktop.interface", {"color-scheme"});
  return interface && text(interface.get(), "color-scheme") == "prefer-dark";
}

}  // namespace

WallpaperSetting readGnomeWallpaper(bool named) {
  constexpr const char* kSchema = "org.gnome.desktop.background";
  SettingsPtr settings = openSettings(kSchema, {"picture-uri", "picture-options"});
  const bool hasDark = schemaHasKeys(kSchema, {"picture-uri-dark"});
  if (!settings || !chosenHere(settings.get(), named,
                               {"picture-uri", "picture-options", hasDark ? "picture-uri-dark" : "picture-uri"}))
    return {};
  if (text(settings.get(), "picture-options") == "none") return noPictureIn("GNOME");  // the user chose no picture
  const bool dark = darkStyle() && hasDark;
  const char* key = dark ? "picture-uri-dark" : "picture-uri";
  return pictureFromUri(text(settings.get(), key), std::string("GNOME's ") + key);
}

WallpaperSetting readCinnamonWallpaper(bool named) {
  SettingsPtr settings = openSettings("org.cinnamon.desktop.background", {"picture-uri", "picture-options"});
  if (!settings || !chosenHere(settings.get(), named, {"picture-uri", "picture-options"})) return {};
  if (text(settings.get(), "picture-options") == "none") return noPictureIn("Cinnamon");
  return pictureFromUri(text(settings.get(), "picture-uri"), "Cinnamon's picture-uri");
}

WallpaperSetting readMateWallpaper(bool named) {
  SettingsPtr settings = openSettings("org.mate.background", {"picture-filename", "draw-background"});
  if (!settings || !chosenHere(settings.get(), named, {"picture-filename", "draw-background"})) return {};
  if (!g_settings_get_boolean(settings.get(), "draw-background")) return noPictureIn("MATE");
  return {WallpaperSetting::State::Picture, text(settings.get(), "picture-filename"), "MATE's picture-filename"};
}

}  // namespace skid::platform
