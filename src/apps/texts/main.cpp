// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-texts: the texts of the messages table, of the settings dialog and
// of the programs' --help, read from the tables and the help themselves, as a
// gettext template on standard output.
// po/update.sh joins it with what xgettext finds in the code, so the catalogues
// follow every message the tables gain without a list kept by hand.
#include <cstdio>
#include <set>
#include <utility>
#include <string>
#include <string_view>

#include "apps/render/render_usage.h"
#include "apps/skidplane/saver_options.h"
#include "core/help_entries.h"
#include "core/user_message.h"
#include "settings/config_dialog.h"
#include "settings/dialog_layout.h"
#include "tools/usage_texts.h"

namespace {

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out.push_back(c);
  }
  return out + "\"";
}

class Template {
 public:
  // A text once, with a note for the translator on where it shows.
  void add(std::string_view text, const char* where) {
    if (text.empty() || !seen_.insert(std::string(text)).second) return;
    std::printf("#. %s\n", where);
    if (text.find("{}") != std::string_view::npos) std::printf("#. {} stands for a name or number; keep it.\n");
    std::printf("msgid %s\nmsgstr \"\"\n\n", quoted(text).c_str());
  }

 private:
  std::set<std::string> seen_;
};

}  // namespace

int main() {
  std::printf("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n");
  Template texts;
  texts.add(skid::kDialogCaption, "The settings dialog's title.");
  for (const skid::DialogControl& control : skid::kDialogControls)
    if (control.id != skid::dialog::kWebPage && control.id != skid::dialog::kImageFolder)
      texts.add(control.text, "A control of the settings dialog; keep it about as short as the English.");
  for (const char* name : skid::kBackgroundNames) texts.add(name, "An item of the dialog's background list.");
  for (std::size_t i = 0; i < skid::kUserMessageCount; ++i) {
    const skid::UserMessageText& message = skid::describe(static_cast<skid::UserMessage>(i));
    texts.add(message.caption, "The title of a message box.");
    texts.add(message.text, "A message box's text.");
  }
  const std::pair<const char*, std::string> helps[] = {
      {"An entry of skidplane --help", skid::saverUsage()},
      {"An entry of skidplane-render --help", skid::renderUsage()},
      {"An entry of skidpack --help", std::string(skid::tools::kSkidpackUsage)},
      {"An entry of skidpack-gl --help", std::string(skid::tools::kSkidpackGlUsage)}};
  for (const auto& [where, help] : helps) {
    const std::string note = std::string(where) + ": keep the options, their column and the two spaces before them.";
    for (const std::string& entry : skid::helpEntries(help)) texts.add(entry, note.c_str());
  }
  return std::ferror(stdout) != 0 || std::fflush(stdout) != 0;
}
