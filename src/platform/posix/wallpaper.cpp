// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The wallpaper of GNOME and the desktops that share its settings
// (org.gnome.desktop.background picture-uri), read through GSettings; no shell
// is run. Without that schema, or without a real settings store behind it, the
// desktop has no wallpaper the saver can know of.
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

#include <cstring>
#include <memory>

#include "platform/seam/desktop.h"

namespace skid::platform {
namespace {

constexpr const char* kSchema = "org.gnome.desktop.background";

template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using SchemaPtr = std::unique_ptr<GSettingsSchema, Deleter<GSettingsSchema, g_settings_schema_unref>>;
void freeText(gchar* text) { g_free(text); }
using TextPtr = std::unique_ptr<gchar, Deleter<gchar, freeText>>;
void unrefObject(GSettings* object) { g_object_unref(object); }
using SettingsPtr = std::unique_ptr<GSettings, Deleter<GSettings, unrefObject>>;

bool schemaHasWallpaper() {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (source == nullptr) return false;
  SchemaPtr schema(g_settings_schema_source_lookup(source, kSchema, TRUE));
  return schema && g_settings_schema_has_key(schema.get(), "picture-uri") &&
         g_settings_schema_has_key(schema.get(), "picture-options");
}

// The in-memory store GLib falls back to knows only the defaults, not the user's
// choice.
bool realSettingsStore() {
  GSettingsBackend* backend = g_settings_backend_get_default();
  bool real = std::strcmp(G_OBJECT_TYPE_NAME(backend), "GMemorySettingsBackend") != 0;
  g_object_unref(backend);
  return real;
}

}  // namespace

bool readWallpaperPath(std::string& path) {
  if (!schemaHasWallpaper() || !realSettingsStore()) return false;
  SettingsPtr settings(g_settings_new(kSchema));
  TextPtr options(g_settings_get_string(settings.get(), "picture-options"));
  if (std::strcmp(options.get(), "none") == 0) return false;  // the user chose no picture
  TextPtr uri(g_settings_get_string(settings.get(), "picture-uri"));
  if (uri.get()[0] == '\0') {
    path.clear();
    return true;
  }
  TextPtr file(g_filename_from_uri(uri.get(), nullptr, nullptr));
  if (!file) return false;  // not a local file
  path = file.get();
  return true;
}

}  // namespace skid::platform
