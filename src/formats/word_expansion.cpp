// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/word_expansion.h"

namespace skid {
namespace {

constexpr std::string_view kBlanks = " \t\n";
constexpr std::string_view kWildcards = "*?[";

bool nameStart(char c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool nameChar(char c) { return nameStart(c) || (c >= '0' && c <= '9'); }

class Expander {
 public:
  Expander(std::string_view text, const std::string& home, const EnvironmentLookup& environment)
      : text_(text), home_(home), environment_(environment) {}

  std::optional<std::vector<ExpandedWord>> run() {
    tilde();
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (kBlanks.find(c) != std::string_view::npos) {
        ++at_;
        endWord();
        tilde();
      } else if (c == '\\') {
        if (++at_ < text_.size()) quoted(text_[at_++]);
      } else if (c == '\'') {
        const std::size_t close = text_.find('\'', at_ + 1);
        if (close == std::string_view::npos) return std::nullopt;
        for (char q : text_.substr(at_ + 1, close - at_ - 1)) quoted(q);
        at_ = close + 1;
        started_ = true;
      } else if (c == '"') {
        if (!doubleQuoted()) return std::nullopt;
      } else if (c == '`') {
        return std::nullopt;
      } else if (c == '$') {
        if (!parameter(false)) return std::nullopt;
      } else {
        unquoted(c);
        ++at_;
      }
    }
    endWord();
    return std::move(words_);
  }

 private:
  // "~" or "~/..." at a word's start is the home folder; "~user" is left as it is.
  void tilde() {
    if (at_ >= text_.size() || text_[at_] != '~') return;
    const std::size_t after = at_ + 1;
    if (after < text_.size() && text_[after] != '/' && kBlanks.find(text_[after]) == std::string_view::npos) return;
    for (char c : home_) quoted(c);
    at_ = after;
  }

  bool doubleQuoted() {
    started_ = true;
    for (++at_; at_ < text_.size();) {
      const char c = text_[at_];
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c == '`') return false;
      if (c == '$') {
        if (!parameter(true)) return false;
        continue;
      }
      if (c == '\\' && at_ + 1 < text_.size() &&
          std::string_view("$`\"\\\n").find(text_[at_ + 1]) != std::string_view::npos)
        ++at_;
      quoted(text_[at_++]);
    }
    return false;
  }

  // $NAME or ${NAME}; a lone $ stands for itself.
  bool parameter(bool inQuotes) {
    const std::size_t from = at_ + 1;
    if (from < text_.size() && text_[from] == '(') return false;
    std::string name;
    if (from < text_.size() && text_[from] == '{') {
      const std::size_t close = text_.find('}', from);
      if (close == std::string_view::npos) return false;
      name = text_.substr(from + 1, close - from - 1);
      if (name.empty() || !nameStart(name[0])) return false;
      for (char c : name)
        if (!nameChar(c)) return false;
      at_ = close + 1;
    } else if (from < text_.size() && nameStart(text_[from])) {
      std::size_t end = from;
      while (end < text_.size() && nameChar(text_[end])) ++end;
      name = text_.substr(from, end - from);
      at_ = end;
    } else {
      ++at_;
      unquoted('$');
      return true;
    }
    const std::string value = environment_(name).value_or("");
    for (char c : value) {
      if (!inQuotes && kBlanks.find(c) != std::string_view::npos) {
        endWord();
      } else if (inQuotes) {
        quoted(c);
      } else {
        unquoted(c);
      }
    }
    if (inQuotes) started_ = true;
    return true;
  }

  void unquoted(char c) {
    word_.text += c;
    word_.pattern += c;
    if (kWildcards.find(c) != std::string_view::npos) word_.wildcards = true;
    started_ = true;
  }

  void quoted(char c) {
    word_.text += c;
    if (kWildcards.find(c) != std::string_view::npos || c == '\\') word_.pattern += '\\';
    word_.pattern += c;
    started_ = true;
  }

  void endWord() {
    if (started_) words_.push_back(std::move(word_));
    word_ = {};
    started_ = false;
  }

  std::string_view text_;
  const std::string& home_;
  const EnvironmentLookup& environment_;
  std::size_t at_ = 0;
  ExpandedWord word_;
  bool started_ = false;  // an empty pair of quotes is a word too
  std::vector<ExpandedWord> words_;
};

}  // namespace

std::optional<std::vector<ExpandedWord>> expandedWords(std::string_view text, const std::string& home,
                                                       const EnvironmentLookup& environment) {
  return Expander(text, home, environment).run();
}

}  // namespace skid
