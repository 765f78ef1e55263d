// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// GNOME's slide shows: an XML file (<background>) whose <static> slides show a
// picture for a duration and whose <transition> slides fade from one picture to
// the next, looping from a <starttime> on. Each picture is a file name, or a
// <size width= height=> element for each of its sizes.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/picture_header.h"

namespace skid {

// One picture of a slide, at each size it comes in.
struct SlidePicture {
  std::string file;  // the picture named without a size
  std::vector<PictureSize> sizes;
  std::vector<std::string> sizedFiles;  // one for each size
};

struct Slide {
  double duration = 0;  // seconds
  bool transition = false;
  SlidePicture from;  // a static slide's picture
  SlidePicture to;    // a transition's last picture
};

// The start as GNOME reads it: each field as written, the missing ones 0 (the
// year 1900 and month 1 then stand for them, as in the C library's time).
struct SlideShowStart {
  int year = 1900;
  int month = 1;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

struct SlideShow {
  SlideShowStart start;
  std::vector<Slide> slides;
};

// None when the text is no <background> or holds no slide with a picture.
std::optional<SlideShow> readSlideShow(std::string_view xml);

// The picture shown elapsed seconds after the start, as GNOME computes it: the
// time taken modulo the show's length, then the slide it falls in; halfway
// through a transition the picture it fades to takes over. Of a picture's sizes,
// the one that best fits the screen (see bestFittingSize).
std::optional<std::string> slideShownAt(const SlideShow& show, double elapsed, PictureSize screen);

}  // namespace skid
