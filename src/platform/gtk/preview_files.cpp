// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/gtk/preview_files.h"

#include <glib/gstdio.h>

#include <cerrno>
#include <cstdio>

#include "platform/seam/settings_key.h"
#include "settings/settings_store.h"

namespace skid::platform {

PreviewFiles::PreviewFiles() {
  // The user's runtime folder goes with the session, even where this process
  // cannot clean up (GTK ends it with _exit when its display goes away); the
  // folder itself is readable by its owner alone.
  const char* runtime = g_getenv("XDG_RUNTIME_DIR");
  const std::string base = runtime != nullptr && *runtime != '\0' ? runtime : g_get_tmp_dir();
  std::string folder = base + "/skidplane-preview-XXXXXX";
  if (g_mkdtemp_full(folder.data(), 0700) == nullptr) {
    std::fprintf(stderr, "skidplane-settings: no folder for the preview in %s: %s\n", base.c_str(), g_strerror(errno));
    return;
  }
  folder_ = folder;
  settings_ = folder_ + "/preview.conf";
}

// The folder was made by this process, so everything in it is ours to remove.
PreviewFiles::~PreviewFiles() {
  if (folder_.empty()) return;
  if (GDir* folder = g_dir_open(folder_.c_str(), 0, nullptr)) {
    while (const gchar* name = g_dir_read_name(folder)) g_remove((folder_ + "/" + name).c_str());
    g_dir_close(folder);
  }
  g_rmdir(folder_.c_str());
}

void PreviewFiles::keepScreen(int width, int height) {
  if (folder_.empty()) return;
  GdkWindow* root = gdk_get_default_root_window();
  GdkPixbuf* whole =
      root != nullptr ? gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root))
                      : nullptr;
  if (whole == nullptr) return;
  GdkPixbuf* small = gdk_pixbuf_scale_simple(whole, width, height, GDK_INTERP_BILINEAR);
  g_object_unref(whole);
  if (small == nullptr) return;
  const std::string path = folder_ + "/screen.png";
  GError* error = nullptr;
  if (gdk_pixbuf_save(small, path.c_str(), "png", &error, nullptr)) {
    screen_ = path;
  } else {
    std::fprintf(stderr, "skidplane-settings: cannot keep the screen for the preview: %s\n", error->message);
    g_error_free(error);
  }
  g_object_unref(small);
}

bool PreviewFiles::writeSettings(const Settings& record, bool spansAllMonitors, const CarCatalogue& catalogue,
                                 const std::vector<std::int32_t>& selectedItems) {
  if (folder_.empty()) return false;
  // The store writes wherever the key points: here for a moment, then back to
  // the user's own file at once, before any other save can happen.
  useSettingsFile(settings_, false);
  const bool saved = saveSettings(record, spansAllMonitors, catalogue, selectedItems);
  useSettingsFile({}, false);
  if (!saved) {
    std::fprintf(stderr, "skidplane-settings: cannot write the preview's settings to %s\n", settings_.c_str());
    return false;
  }
  gchar* text = nullptr;
  gsize size = 0;
  if (!g_file_get_contents(settings_.c_str(), &text, &size, nullptr)) return false;
  std::string now(text, size);
  g_free(text);
  if (now == written_) return false;
  written_ = std::move(now);
  return true;
}

}  // namespace skid::platform
