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

WallpaperSetting readGnomeWallpaper() {
  constexpr const char* kSchema = "org.gnome.desktop.background";
  SettingsPtr settings = openSettings(kSchema, {"picture-uri", "picture-options"});
  if (!settings) return {};
  if (text(settings.get(), "picture-options") == "none") return noPictureIn("GNOME");  // the user chose no picture
  const bool dark = darkStyle() && schemaHasKeys(kSchema, {"picture-uri-dark"});
  const char* key = dark ? "picture-uri-dark" : "picture-uri";
  return pictureFromUri(text(settings.get(), key), std::string("GNOME's ") + key);
}

WallpaperSetting readCinnamonWallpaper() {
  SettingsPtr settings = openSettings("org.cinnamon.desktop.background", {"picture-uri", "picture-options"});
  if (!settings) return {};
  if (text(settings.get(), "picture-options") == "none") return noPictureIn("Cinnamon");
  return pictureFromUri(text(settings.get(), "picture-uri"), "Cinnamon's picture-uri");
}

WallpaperSetting readMateWallpaper() {
  SettingsPtr settings = openSettings("org.mate.background", {"picture-filename", "draw-background"});
  if (!settings) return {};
  if (!g_settings_get_boolean(settings.get(), "draw-background")) return noPictureIn("MATE");
  return {WallpaperSetting::State::Picture, text(settings.get(), "picture-filename"), "MATE's picture-filename"};
}

namespace {

bool storedForUser(const char* id, std::initializer_list<const char*> keys) {
  SettingsPtr settings = openSettings(id, keys);
  if (!settings) return false;
  for (const char* key : keys) {
    GVariant* value = g_settings_get_user_value(settings.get(), key);
    if (value == nullptr) continue;
    g_variant_unref(value);
    return true;
  }
  return false;
}

}  // namespace

bool wallpaperStoredForUser(WallpaperDesktop desktop) {
  switch (desktop) {
    case WallpaperDesktop::Gnome:
      return storedForUser("org.gnome.desktop.background", {"picture-uri", "picture-options"});
    case WallpaperDesktop::Cinnamon:
      return storedForUser("org.cinnamon.desktop.background", {"picture-uri", "picture-options"});
    case WallpaperDesktop::Mate: return storedForUser("org.mate.background", {"picture-filename", "draw-background"});
    default: return true;
  }
}

}  // namespace skid::platform
