// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-settings: the saver's settings dialog on a GTK desktop.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/process_state.h"
#include "core/version.h"
#include "platform/gtk/gtk_config_dialog.h"
#include "platform/seam/messages.h"
#include "platform/seam/translation.h"

namespace {

std::string usage() {
  return skid::platform::translate(
      "Usage: skidplane-settings [--help | --version]\n"
      "Opens the settings dialog of the 3D Skidplane screen saver on the desktop. Its\n"
      "OK button stores the settings that every later run of skidplane uses.\n"
      "GTK's own options (--display NAME and others) work too.\n");
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(usage().c_str(), stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::fputs(skid::versionLine("skidplane-settings").c_str(), stdout);
      return 0;
    }
  }
  // GTK takes its own options out of argv without opening the display; whatever
  // is left is not ours either, and the dialog must not open as if all was well.
  if (!gtk_parse_args(&argc, &argv)) {
    std::fprintf(stderr, "skidplane-settings: %s\n%s", skid::platform::translate("bad GTK option").c_str(),
                 usage().c_str());
    return 2;
  }
  if (argc > 1) {
    std::fprintf(stderr, "skidplane-settings: %s %s\n%s", skid::platform::translate("unknown option").c_str(), argv[1],
                 usage().c_str());
    return 2;
  }
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "skidplane-settings: %s\n",
                 skid::platform::translate("cannot open the display; run it on a desktop.").c_str());
    return 1;
  }
  // Messages such as "No Data Files Found!" are shown as dialogs of their own,
  // unless SKIDPLANE_MESSAGES=stderr keeps them on standard error (scripts, tests).
  const char* choice = std::getenv("SKIDPLANE_MESSAGES");
  if (choice == nullptr || std::strcmp(choice, "stderr") != 0)
    skid::processState().messages.setSink([](std::string_view text, std::string_view caption) {
      const std::string title(caption);
      const std::string body(text);
      // Over the settings window when it is open (a failed save), so that the message
      // sits in front of the dialog it is about.
      GtkWindow* parent = nullptr;
      GList* windows = gtk_window_list_toplevels();
      for (GList* window = windows; window != nullptr && parent == nullptr; window = window->next)
        if (gtk_widget_get_visible(GTK_WIDGET(window->data))) parent = GTK_WINDOW(window->data);
      g_list_free(windows);
      GtkWidget* box =
          gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s", body.c_str());
      gtk_window_set_title(GTK_WINDOW(box), title.c_str());
      gtk_dialog_run(GTK_DIALOG(box));
      gtk_widget_destroy(box);
    });
  skid::platform::runGtkConfigDialog();
  skid::processState().messages.setSink({});
  return 0;
}
