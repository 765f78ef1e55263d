// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "formats/xfce_desktop.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "formats/xml_text.h"

namespace skid {
namespace {

constexpr std::string_view kScreen = "/backdrop/screen0/";

// One property's full name ("/backdrop/screen0/monitor0/...") and value.
struct Property {
  std::string name;
  std::string value;
};

bool usedSetting(std::string_view name) {
  for (std::string_view setting : {"/last-image", "/image-path", "/image-style", "/image-show"}) {
    if (name.size() >= setting.size() && name.substr(name.size() - setting.size()) == setting) return true;
  }
  return false;
}

// Longer names than this are no xfdesktop setting: they are not kept.
constexpr std::size_t kLongestName = 4096;

constexpr std::string_view kSingleWorkspaceMode = "/backdrop/single-workspace-mode";
constexpr std::string_view kSingleWorkspaceNumber = "/backdrop/single-workspace-number";

bool kept(const std::string& path) {
  if (path == kSingleWorkspaceMode || path == kSingleWorkspaceNumber) return true;
  return path.size() <= kLongestName && path.substr(0, kScreen.size()) == kScreen && usedSetting(path);
}

// The properties under screen 0 that name a picture or its style, and the
// workspace mode's, in file order.
std::vector<Property> backdropProperties(std::string_view xml) {
  std::vector<Property> found;
  std::string path;
  std::vector<std::size_t> parentLengths;
  walkXml(xml, [&](const XmlTag& tag) {
    if (tag.name != "property") return;
    if (!tag.opens) {
      if (parentLengths.empty()) return;
      path.resize(parentLengths.back());
      parentLengths.pop_back();
      return;
    }
    const std::size_t parentLength = path.size();
    path += '/';
    path += withoutEntities(attribute(tag, "name").value_or(""));
    const std::optional<std::string_view> value = attribute(tag, "value");
    if (value && kept(path)) found.push_back({path, withoutEntities(*value)});
    if (tag.closes) {
      path.resize(parentLength);
    } else {
      parentLengths.push_back(parentLength);
    }
  });
  return found;
}

const std::string* lastValue(const std::vector<Property>& properties, const std::string& name) {
  const std::string* value = nullptr;
  for (const Property& p : properties) {
    if (p.name == name) value = &p.value;
  }
  return value;
}

// The workspace whose picture every workspace shows: xfdesktop's "Apply to all
// workspaces" (on unless the file turns it off) names it. Without it each
// workspace has its own, and the saver, which cannot know which is on screen,
// takes the first.
std::string shownWorkspace(const std::vector<Property>& properties) {
  const std::string* mode = lastValue(properties, std::string(kSingleWorkspaceMode));
  const std::string* number = lastValue(properties, std::string(kSingleWorkspaceNumber));
  if ((mode != nullptr && *mode == "false") || number == nullptr) return "workspace0";
  std::uint32_t workspace = 0;
  const auto [end, error] = std::from_chars(number->data(), number->data() + number->size(), workspace);
  if (error != std::errc() || end != number->data() + number->size()) return "workspace0";
  return "workspace" + std::to_string(workspace);
}

}  // namespace

std::optional<std::string> xfceDesktopWallpaper(std::string_view channelXml,
                                                const std::vector<std::string>& connectedMonitors) {
  const std::vector<Property> properties = backdropProperties(channelXml);
  const std::string workspace = "/" + shownWorkspace(properties);
  // The monitors that name a picture, in file order.
  std::vector<std::string> monitors;
  for (const Property& p : properties) {
    if (p.name.substr(0, kScreen.size()) != kScreen) continue;
    const std::string_view rest = std::string_view(p.name).substr(kScreen.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) continue;
    const std::string_view setting = rest.substr(slash);
    if (setting != workspace + "/last-image" && setting != "/image-path") continue;
    const std::string monitor(rest.substr(0, slash));
    if (std::find(monitors.begin(), monitors.end(), monitor) == monitors.end()) monitors.push_back(monitor);
  }
  if (monitors.empty()) return std::nullopt;
  const auto plugged = std::find_if(monitors.begin(), monitors.end(), [&](const std::string& monitor) {
    return std::any_of(connectedMonitors.begin(), connectedMonitors.end(),
                       [&](const std::string& name) { return monitor == "monitor" + name; });
  });
  const std::string monitor = std::string(kScreen) + (plugged != monitors.end() ? *plugged : monitors.front());
  const std::string* style = lastValue(properties, monitor + workspace + "/image-style");
  const std::string* shown = lastValue(properties, monitor + "/image-show");
  if ((style != nullptr && *style == "0") || (shown != nullptr && *shown == "false")) return std::nullopt;
  const std::string* image = lastValue(properties, monitor + workspace + "/last-image");
  if (image == nullptr) image = lastValue(properties, monitor + "/image-path");
  if (image == nullptr || image->empty()) return std::nullopt;
  return *image;
}

std::vector<std::string> xMonitorNamesOf(std::string_view kernelConnector) {
  std::vector<std::string> names{std::string(kernelConnector)};
  std::string modesetting(kernelConnector);
  if (modesetting.rfind("HDMI-A-", 0) == 0) modesetting.erase(4, 2);
  if (modesetting != names.front()) names.push_back(modesetting);
  const std::size_t dash = modesetting.rfind('-');
  if (dash != std::string::npos && dash + 1 < modesetting.size()) {
    std::string dashless = modesetting;
    dashless.erase(dash, 1);
    names.push_back(dashless);
  }
  return names;
}

}  // namespace skid
