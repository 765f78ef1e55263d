// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/gnome_slide_show.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "formats/wallpaper_package.h"
#include "formats/xml_text.h"

namespace skid {
namespace {

// Deeper than any slide show nests; elements below are passed over.
constexpr std::size_t kDeepest = 16;

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

template <typename Number>
Number numberIn(std::string_view text) {
  Number value{};
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// A duration as GLib reads one: a decimal number; anything else counts as 0.
double durationIn(std::string_view text) {
  const double seconds = numberIn<double>(text);
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

bool hasPicture(const SlidePicture& picture) { return !picture.file.empty() || !picture.sizedFiles.empty(); }

// Reads the elements in order, keeping the names of those open.
class SlideShowReader {
 public:
  void tag(const XmlTag& tag) {
    if (tag.opens) open(tag);
    if (tag.closes) close(tag.name);
  }

  void text(std::string_view raw) {
    if (open_.empty() || open_.size() > kDeepest) return;
    const std::string value = withoutEntities(trimmed(raw));
    if (value.empty()) return;
    const std::string_view name = open_.back();
    const std::string_view parent = open_.size() >= 2 ? open_[open_.size() - 2] : std::string_view();
    if (parent == "starttime") return startField(name, value);
    if (!slide_) return;
    if (name == "duration") slide_->duration = durationIn(value);
    if (name == "file" || name == "from") slide_->from.file = value;
    if (name == "to") slide_->to.file = value;
    if (name == "size" && (parent == "file" || parent == "from" || parent == "to")) {
      SlidePicture& picture = parent == "to" ? slide_->to : slide_->from;
      picture.sizes.push_back(size_);
      picture.sizedFiles.push_back(value);
    }
  }

  std::optional<SlideShow> finish() {
    if (!background_ || show_.slides.empty()) return std::nullopt;
    return std::move(show_);
  }

 private:
  void open(const XmlTag& tag) {
    if (open_.empty() && tag.name == "background") background_ = true;
    if (!tag.closes) open_.push_back(tag.name);
    if (open_.size() > kDeepest || !background_) return;
    if (tag.name == "static" || tag.name == "transition") {
      slide_ = Slide{};
      slide_->transition = tag.name == "transition";
    }
    if (tag.name == "size") {
      size_.width = numberIn<std::int64_t>(attribute(tag, "width").value_or(""));
      size_.height = numberIn<std::int64_t>(attribute(tag, "height").value_or(""));
    }
  }

  void close(std::string_view name) {
    if (!open_.empty() && open_.back() == name) open_.pop_back();
    if ((name == "static" || name == "transition") && slide_) {
      if (hasPicture(slide_->from)) show_.slides.push_back(std::move(*slide_));
      slide_.reset();
    }
  }

  void startField(std::string_view name, const std::string& value) {
    const int number = numberIn<int>(value);
    if (name == "year") show_.start.year = number;
    if (name == "month") show_.start.month = number;
    if (name == "day") show_.start.day = number;
    if (name == "hour") show_.start.hour = number;
    if (name == "minute") show_.start.minute = number;
    if (name == "second") show_.start.second = number;
  }

  std::vector<std::string_view> open_;
  bool background_ = false;
  SlideShow show_;
  std::optional<Slide> slide_;
  PictureSize size_;
};

std::optional<std::string> fileOf(const SlidePicture& picture, PictureSize screen) {
  if (const std::optional<std::size_t> best = bestFittingSize(picture.sizes, screen)) return picture.sizedFiles[*best];
  if (!picture.file.empty()) return picture.file;
  if (!picture.sizedFiles.empty()) return picture.sizedFiles.front();
  return std::nullopt;
}

}  // namespace

std::optional<SlideShow> readSlideShow(std::string_view xml) {
  SlideShowReader reader;
  walkXml(
      xml, [&](const XmlTag& tag) { reader.tag(tag); }, [&](std::string_view text) { reader.text(text); });
  return reader.finish();
}

std::optional<std::string> slideShownAt(const SlideShow& show, double elapsed, PictureSize screen) {
  if (show.slides.empty()) return std::nullopt;
  double length = 0;
  for (const Slide& slide : show.slides) length += slide.duration;
  if (!(length > 0) || !std::isfinite(length) || !std::isfinite(elapsed))
    return fileOf(show.slides.front().from, screen);
  double at = std::fmod(elapsed, length);
  if (at < 0) at += length;
  double begun = 0;
  for (const Slide& slide : show.slides) {
    if (begun + slide.duration > at) {
      const bool faded = slide.transition && hasPicture(slide.to) && at - begun >= slide.duration / 2;
      return fileOf(faded ? slide.to : slide.from, screen);
    }
    begun += slide.duration;
  }
  return fileOf(show.slides.back().from, screen);
}

}  // namespace skid
