// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The dialog's preview: skidplane-preview draws the saver offscreen in a process
// of its own and streams its frames here, where they replace the product picture
// in its image. The picture comes back whenever no saver runs (before the first
// frame, and where the preview cannot draw: no OpenGL, no program).
#pragma once
#include <gtk/gtk.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace skid::platform {

class PreviewPane {
 public:
  // image shows the product picture now; frames are width x height.
  PreviewPane(GtkWidget* image, int width, int height);
  ~PreviewPane();
  PreviewPane(const PreviewPane&) = delete;
  PreviewPane& operator=(const PreviewPane&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Starts the saver anew with these arguments besides the size, ending the one
  // that runs; the picture shows until its first frame.
  void start(const std::vector<std::string>& arguments);
  // Ends the saver, if one runs, and shows the picture.
  void stop();
  bool running() const { return child_ > 0; }

 private:
  static gboolean onReadable(gint fd, GIOCondition condition, gpointer self);
  // Reads what has come; false once the saver's end of the stream is closed.
  bool readFrames();
  void showFrame();
  void showPicture();
  void endChild();

  GtkWidget* image_;
  GdkPixbuf* picture_;  // the product picture, owned here
  int width_;
  int height_;
  pid_t child_ = 0;
  int stream_ = -1;
  guint watch_ = 0;
  std::vector<std::uint8_t> incoming_;
  std::size_t filled_ = 0;
  std::vector<std::uint8_t> complete_;  // the last whole frame read
};

// The program that draws the preview: beside this one in a build tree, in the
// install's folder for helper programs otherwise; empty when neither exists.
std::string previewProgram();

}  // namespace skid::platform
