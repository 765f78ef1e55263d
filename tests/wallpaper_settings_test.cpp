// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The parsers of each desktop's wallpaper setting, on small files in each
// desktop's own shape.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "formats/desktop_names.h"
#include "formats/gnome_slide_show.h"
#include "formats/hyprpaper_config.h"
#include "formats/local_path.h"
#include "formats/lxqt_desktop.h"
#include "formats/plasma_wallpaper.h"
#include "formats/sway_config.h"
#include "formats/wallpaper_package.h"
#include "formats/word_expansion.h"
#include "formats/xfce_desktop.h"

namespace skid {
namespace {

using Found = std::optional<std::string>;

// text with the first from in it replaced by to.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST(WallpaperSettings, FileUrlsAndHomeFolders) {
  const std::pair<const char*, Found> cases[] = {
      {"/usr/share/a b.png", "/usr/share/a b.png"},
      {"file:///home/u/My%20Pictures/caf%C3%A9.jpg", "/home/u/My Pictures/caf\xc3\xa9.jpg"},
      {"FILE://localhost/x%2fy.png", "/x/y.png"},
      {"file://otherhost/x.png", std::nullopt},
      {"https://example.org/x.png", std::nullopt},
      {"file:///x%2.png", std::nullopt},
      {"file:///x%00.png", std::nullopt},
      {"file:///x.png?query", std::nullopt},
      {"pictures/x.png", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [value, path] : cases) EXPECT_EQ(localPathFromUrl(value), path) << value;
  EXPECT_EQ(withHomeExpanded("~/w.png", "/home/u"), "/home/u/w.png");
  EXPECT_EQ(withHomeExpanded("~other/w.png", "/home/u"), "~other/w.png");
}

TEST(WallpaperSettings, XdgCurrentDesktopNamesTheDesktops) {
  using D = WallpaperDesktop;
  const std::pair<const char*, std::vector<D>> cases[] = {
      {"KDE", {D::Plasma}},
      {"ubuntu:GNOME", {D::Gnome}},
      {"X-Cinnamon", {D::Cinnamon}},
      {"sway:wlroots", {D::Sway}},
      {"Hyprland:gnome:GNOME", {D::Hyprland, D::Gnome}},
      {"xfce:LXQt:MATE", {D::Xfce, D::Lxqt, D::Mate}},
      {"", {}},
      {"niri", {}},
  };
  for (const auto& [value, desktops] : cases) EXPECT_EQ(namedWallpaperDesktops(value), desktops) << value;
}

// Two desktops on two activities and a panel: the primary screen's desktop of
// the activity that comes first decides.
constexpr const char* kPlasmaLayout = R"([ActionPlugins][0]
RightButton;NoModifier=org.kde.contextmenu

[Containments][2]
activityId=
formfactor=2
lastScreen=0
location=4
plugin=org.kde.panel
wallpaperplugin=org.kde.image

[Containments][2][Wallpaper][org.kde.image][General]
Image=/panel.png

[Containments][7]
activityId=b0a1
formfactor=0
lastScreen=1
plugin=org.kde.plasma.folder
wallpaperplugin=org.kde.image

[Containments][7][Wallpaper][org.kde.image][General]
Image=/second screen.png

[Containments][9]
activityId=b0a1
formfactor=0
lastScreen=0
plugin=org.kde.plasma.folder
wallpaperplugin=org.kde.image

# a comment
[Containments][9][Wallpaper][org.kde.image][General]
Image[$e]=file:///home/u/Pictures/sun\sset%20here.jpg
SlidePaths=/usr/share/wallpapers/
)";

TEST(WallpaperSettings, PlasmaTakesThePrimaryDesktopsImage) {
  const std::string layout = kPlasmaLayout;
  const auto with = [&](const std::string& from, const std::string& to) { return replaced(layout, from, to); };
  const std::pair<std::string, Found> cases[] = {
      {layout, "file:///home/u/Pictures/sun set%20here.jpg"},
      {with("lastScreen=0\nplugin=org.kde.plasma.folder", "lastScreen=3\nplugin=org.kde.plasma.folder"),
       "/second screen.png"},
      {with("lastScreen=0\nplugin=org.kde.plasma.folder\nwallpaperplugin=org.kde.image",
            "lastScreen=0\nplugin=org.kde.plasma.folder\nwallpaperplugin=org.kde.slideshow"),
       std::nullopt},
      {with("Image[$e]=file:///home/u/Pictures/sun\\sset%20here.jpg", "Image=/usr/share/wallpapers/Next/"),
       "/usr/share/wallpapers/Next/"},
      {with("Image[$e]=file:///home/u/Pictures/sun\\sset%20here.jpg", ""), std::nullopt},
      {"[Containments][1]\nformfactor=2\nlastScreen=0\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, image] : cases) EXPECT_EQ(plasmaDesktopWallpaper(text), image) << text;
}

// Each activity has its own desktops: the current one's count, where it has any.
TEST(WallpaperSettings, PlasmaTakesTheCurrentActivitysDesktop) {
  const std::string layout = replaced(kPlasmaLayout, "[Containments][7]\nactivityId=b0a1\nformfactor=0\nlastScreen=1",
                                      "[Containments][7]\nactivityId=c2d3\nformfactor=0\nlastScreen=0");
  const std::pair<std::string, Found> cases[] = {
      {"c2d3", "/second screen.png"},
      {"b0a1", "file:///home/u/Pictures/sun set%20here.jpg"},
      {"", "/second screen.png"},      // unknown: the lowest screen, then the first containment
      {"ffff", "/second screen.png"},  // an activity without a desktop here
  };
  for (const auto& [activity, image] : cases) EXPECT_EQ(plasmaDesktopWallpaper(layout, activity), image) << activity;
  EXPECT_EQ(plasmaCurrentActivity("[activities]\nb0a1=Default\nc2d3=Work\n\n[main]\ncurrentActivity=c2d3\n"), "c2d3");
  EXPECT_EQ(plasmaCurrentActivity("[activities]\ncurrentActivity=x\n"), "");
}

TEST(WallpaperSettings, PlasmaTellsDarkColoursByTheWindowsBackground) {
  const std::pair<const char*, bool> cases[] = {
      {"[Colors:Window]\nBackgroundNormal=32,35,38\n", true},      // Breeze Dark
      {"[Colors:Window]\nBackgroundNormal=239,240,241\n", false},  // Breeze
      {"[Colors:Window]\nBackgroundNormal=127,40,40,255\n", true},
      {"[Colors:Window]\nBackgroundNormal=128,0,0\n", false},
      {"[Colors:View]\nBackgroundNormal=0,0,0\n[General]\nColorScheme=BreezeDark\n", false},  // no window colour
      {"[Colors:Window]\nBackgroundNormal=dark\n", false},
      {"", false},
  };
  for (const auto& [text, dark] : cases) EXPECT_EQ(plasmaColoursAreDark(text), dark) << text;
}

TEST(WallpaperSettings, APackageGivesThePictureThatFitsBest) {
  const std::vector<std::string> sizes = {"1024x768.png",  "1080x1920.png", "1920x1080.png", "3840x2160.png",
                                          "5120x2880.png", "metadata.json", "x.png"};
  EXPECT_EQ(bestPackagePicture(sizes, {1920, 1080}), "1920x1080.png");
  EXPECT_EQ(bestPackagePicture(sizes, {2560, 1440}), "3840x2160.png");
  EXPECT_EQ(bestPackagePicture(sizes, {6000, 3375}), "5120x2880.png");
  EXPECT_EQ(bestPackagePicture(sizes, {1600, 1200}), "1024x768.png");
  EXPECT_EQ(bestPackagePicture(sizes, {720, 1280}), "1080x1920.png");
  EXPECT_EQ(bestPackagePicture({"metadata.json", "0x0.png", "99999x2.png"}, {1920, 1080}), std::nullopt);
}

// Two monitors; the first in the file decides, its first workspace.
constexpr const char* kXfceChannel = R"(<?xml version="1.0" encoding="UTF-8"?>

<channel name="xfce4-desktop" version="1.0">
  <property name="backdrop" type="empty">
    <property name="screen0" type="empty">
      <!-- <property name="monitorX" type="empty"><property name="workspace0" type="empty">
           <property name="last-image" type="string" value="/commented.png"/></property></property> -->
      <property name="monitoreDP-1" type="empty">
        <property name="workspace0" type="empty">
          <property name="color-style" type="int" value="0"/>
          <property name="image-style" type="int" value="5"/>
          <property name="last-image" type="string" value="/home/u/Tom &amp; Jerry&#39;s &#x263A;.jpg"/>
        </property>
        <property name="workspace1" type="empty">
          <property name="last-image" type="string" value="/second workspace.jpg"/>
        </property>
      </property>
      <property name="monitorHDMI-1" type="empty">
        <property name="workspace0" type="empty">
          <property name="last-image" type="string" value="/other monitor.jpg"/>
        </property>
      </property>
    </property>
  </property>
</channel>
)";

TEST(WallpaperSettings, XfceTakesTheFirstMonitorsLastImage) {
  const std::string channel = kXfceChannel;
  const auto with = [&](const std::string& from, const std::string& to) { return replaced(channel, from, to); };
  const std::pair<std::string, Found> cases[] = {
      {channel, "/home/u/Tom & Jerry's \xe2\x98\xba.jpg"},
      {with(R"("image-style" type="int" value="5")", R"("image-style" type="int" value="0")"), std::nullopt},
      {R"(<channel name="xfce4-desktop"><property name="backdrop"><property name='screen0'>
           <property name="monitor0"><property name="image-path" value="/old.png"/>
           <property name="image-show" value="true"/></property></property></property></channel>)",
       "/old.png"},
      {R"(<channel><property name="backdrop"><property name="screen0"><property name="monitor0">
           <property name="image-path" value="/old.png"/><property name="image-show" value="false"/>)",
       std::nullopt},
      {"<channel><property name=\"backdrop\"", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, image] : cases) EXPECT_EQ(xfceDesktopWallpaper(text), image) << text;
}

// xfdesktop's "Apply to all workspaces" (single-workspace-mode, on by default)
// shows the workspace single-workspace-number names on every workspace.
TEST(WallpaperSettings, XfceShowsTheSingleWorkspacesImageOnEveryWorkspace) {
  const auto withMode = [](const std::string& properties) {
    return replaced(kXfceChannel, R"(<property name="screen0" type="empty">)",
                    properties + R"(<property name="screen0" type="empty">)");
  };
  const std::string mode = R"(<property name="single-workspace-mode" type="bool" value=")";
  const std::string number = R"(<property name="single-workspace-number" type="int" value=")";
  const std::pair<std::string, Found> cases[] = {
      {withMode(mode + R"(true"/>)" + number + R"(1"/>)"), "/second workspace.jpg"},
      {withMode(number + R"(1"/>)"), "/second workspace.jpg"},
      {withMode(mode + R"(false"/>)" + number + R"(1"/>)"), "/home/u/Tom & Jerry's \xe2\x98\xba.jpg"},
      {withMode(mode + R"(true"/>)" + number + R"(0"/>)"), "/home/u/Tom & Jerry's \xe2\x98\xba.jpg"},
      {withMode(mode + R"(true"/>)" + number + R"(-1"/>)"), "/home/u/Tom & Jerry's \xe2\x98\xba.jpg"},
  };
  for (const auto& [text, image] : cases) EXPECT_EQ(xfceDesktopWallpaper(text), image) << text;
}

// The monitor plugged in decides, where its name is known; the file keeps
// monitors from before too.
TEST(WallpaperSettings, XfceTakesTheMonitorPluggedIn) {
  const std::pair<std::vector<std::string>, Found> cases[] = {
      {{"HDMI-A-1", "HDMI-1", "HDMI1"}, "/other monitor.jpg"},
      {{"DP-3", "DP3"}, "/home/u/Tom & Jerry's \xe2\x98\xba.jpg"},  // none listed: the first
      {{}, "/home/u/Tom & Jerry's \xe2\x98\xba.jpg"},
  };
  for (const auto& [connected, image] : cases) EXPECT_EQ(xfceDesktopWallpaper(kXfceChannel, connected), image);
  EXPECT_EQ(xMonitorNamesOf("HDMI-A-1"), (std::vector<std::string>{"HDMI-A-1", "HDMI-1", "HDMI1"}));
  EXPECT_EQ(xMonitorNamesOf("eDP-1"), (std::vector<std::string>{"eDP-1", "eDP1"}));
  EXPECT_EQ(xMonitorNamesOf("Virtual-1"), (std::vector<std::string>{"Virtual-1", "Virtual1"}));
  EXPECT_EQ(xMonitorNamesOf("odd"), (std::vector<std::string>{"odd"}));
}

// GNOME's slide shows: a start, static slides and transitions, pictures named
// outright or by size; the picture shown is the one GNOME computes for the moment.
constexpr const char* kSlideShow = R"(<?xml version="1.0"?>
<background>
  <starttime>
    <year>2009</year><month>08</month><day>04</day><hour>00</hour><minute>00</minute><second>00</second>
  </starttime>
  <!-- <static><duration>1</duration><file>/commented.png</file></static> -->
  <static>
    <duration>100.0</duration>
    <file>/day &amp; night.jpg</file>
  </static>
  <transition type="overlay">
    <duration>10.0</duration>
    <from>/day &amp; night.jpg</from>
    <to>/dusk.jpg</to>
  </transition>
  <static>
    <duration>50</duration>
    <file>
      <size width="1280" height="1024">/dusk-1280x1024.svg</size>
      <size width="1920" height="1080">/dusk-1920x1080.svg</size>
      <size width="3840" height="2160">/dusk-3840x2160.svg</size>
    </file>
  </static>
</background>
)";

TEST(WallpaperSettings, ASlideShowShowsThePictureOfTheMoment) {
  const std::optional<SlideShow> show = readSlideShow(kSlideShow);
  ASSERT_TRUE(show);
  EXPECT_EQ(show->start.year, 2009);
  EXPECT_EQ(show->start.month, 8);
  EXPECT_EQ(show->start.day, 4);
  ASSERT_EQ(show->slides.size(), 3u);
  constexpr PictureSize kScreen{1920, 1080};
  const std::pair<double, const char*> moments[] = {
      {0, "/day & night.jpg"},
      {99.9, "/day & night.jpg"},
      {104.9, "/day & night.jpg"},  // not yet halfway through the fade
      {105, "/dusk.jpg"},
      {110, "/dusk-1920x1080.svg"},
      {160, "/day & night.jpg"},  // the show loops
      {160 * 1000 + 120, "/dusk-1920x1080.svg"},
      {-40, "/dusk-1920x1080.svg"},  // before the start: counted back from the end
  };
  for (const auto& [elapsed, picture] : moments) EXPECT_EQ(slideShownAt(*show, elapsed, kScreen), picture) << elapsed;
  EXPECT_EQ(slideShownAt(*show, 130, {1280, 1024}), "/dusk-1280x1024.svg");
}

TEST(WallpaperSettings, WhatIsNoSlideShowIsNone) {
  const std::pair<const char*, Found> cases[] = {
      {"", std::nullopt},
      {"<wallpapers><wallpaper><filename>/a.jpg</filename></wallpaper></wallpapers>", std::nullopt},
      {"<background><static><duration>5</duration></static></background>", std::nullopt},  // no picture
      {"<background><static><duration>5</duration><file>/a.jpg", std::nullopt},            // cut short
      {"<background><static><file>/a.jpg</file></static></background>", "/a.jpg"},         // no length at all
      {"<background><static><duration>nan</duration><file>/a.jpg</file></static>"
       "<static><duration>1e400</duration><file>/b.jpg</file></static></background>",
       "/a.jpg"},
  };
  for (const auto& [text, picture] : cases) {
    const std::optional<SlideShow> show = readSlideShow(text);
    EXPECT_EQ(show ? slideShownAt(*show, 3, {1920, 1080}) : std::nullopt, picture) << text;
  }
}

TEST(WallpaperSettings, LxqtTakesTheDesktopsWallpaper) {
  const std::pair<const char*, Found> cases[] = {
      {"[General]\nWallpaper=/not here.png\n\n[Desktop]\nBgColor=#000000\nWallpaper=/usr/share/lxqt/wallpapers/"
       "waves.png\nWallpaperMode=stretch\n",
       "/usr/share/lxqt/wallpapers/waves.png"},
      {"[Desktop]\nWallpaper=\"/home/u/a, b \\\"c\\\" \\x263a.jpg\"\n", "/home/u/a, b \"c\" \xe2\x98\xba.jpg"},
      {"[Desktop]\nWallpaper=/w.png\nWallpaperMode=none\n", std::nullopt},
      {"[Desktop]\nWallpaper=/a.png, /b.png\n", std::nullopt},
      {"[Desktop]\nWallpaper=@Invalid()\n", std::nullopt},
      {"[Desktop]\nWallpaper=\n", std::nullopt},
  };
  for (const auto& [text, image] : cases) EXPECT_EQ(lxqtDesktopWallpaper(text), image) << text;
}

// sway's files in memory; the walk reads only through them.
struct SwayFiles {
  std::map<std::string, std::string> texts;
  int reads = 0;
  ConfigFiles files() {
    return {[this](const std::string& path) -> Found {
              ++reads;
              const auto found = texts.find(path);
              return found == texts.end() ? std::nullopt : Found(found->second);
            },
            [this](const std::string& pattern) {
              std::vector<std::string> matches;
              const std::string prefix = pattern.substr(0, pattern.find('*'));
              for (const auto& [path, text] : texts) {
                if (pattern.find('*') == std::string::npos ? path == pattern : path.rfind(prefix, 0) == 0)
                  matches.push_back(path);
              }
              return matches;
            },
            [](const std::string& name) -> Found {
              if (name == "HOME") return "/home/u";
              if (name == "WALLS") return "/w/my walls";
              return std::nullopt;
            }};
  }
};

TEST(WallpaperSettings, SwayTakesTheBackgroundOfEveryOutput) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> texts;
    Found picture;
  } cases[] = {
      {"bg for every output, the last line wins",
       {{"/c/sway/config",
         "# output * bg /commented.png fill\noutput * bg /first.png fill\n"
         "output HDMI-A-1 bg /hdmi.png fit\noutput * background ~/Pictures/last one.jpg stretch\n"}},
       "/home/u/Pictures/last one.jpg"},
      {"the first named output, quotes and variables",
       {{"/c/sway/config",
         "set $wallpapers /w\noutput \"DP-1\" mode 1920x1080 bg '$wallpapers/a b.png' fill #000000\n"
         "output eDP-1 bg /e.png fill\n"}},
       "/w/a b.png"},
      {"a block, and a relative path from the file's folder",
       {{"/c/sway/config", "output * {\n    mode 800x600\n    bg pictures/sky.png center\n}\n"}},
       "/c/sway/pictures/sky.png"},
      {"a solid colour is no picture",
       {{"/c/sway/config", "output * bg /p.png fill\noutput * bg #102030 solid_color\n"}},
       std::nullopt},
      {"no mode: no background", {{"/c/sway/config", "output * bg /p.png\n"}}, std::nullopt},
      {"includes, relative and with a wildcard",
       {{"/c/sway/config", "include outputs\ninclude /etc/sway/config.d/*\n"},
        {"/c/sway/outputs", "output * bg /from-include.png fill\n"},
        {"/etc/sway/config.d/50-theme", "output eDP-1 bg /theme.png fill\n"}},
       "/from-include.png"},
      {"the environment and ~ in a path, expanded as sway's word expansion does",
       {{"/c/sway/config", "output * bg $HOME/Pictures/wall.png fill\noutput * bg ${WALLS}/b.png fill\n"}},
       "/w/my walls/b.png"},
      {"a path asking for a command is taken as written, never run",
       {{"/c/sway/config", "output * bg /w/$(rm -rf ~).png fill\n"}},
       "/w/$(rm -rf ~).png"},
      {"an include through the environment",
       {{"/c/sway/config", "include $HOME/.config/sway/more\n"},
        {"/home/u/.config/sway/more", "output * bg ~/x.png fill\n"}},
       "/home/u/x.png"},
      {"an include loop ends",
       {{"/c/sway/config", "include /c/sway/a\noutput * bg /after-loop.png fill\n"},
        {"/c/sway/a", "include /c/sway/b\n"},
        {"/c/sway/b", "include /c/sway/a\ninclude /c/sway/config\noutput * bg /in-loop.png fill\n"}},
       "/after-loop.png"},
  };
  for (Case& c : cases) {
    SwayFiles files{c.texts};
    EXPECT_EQ(swayWallpaper("/c/sway/config", "/home/u", files.files()), c.picture) << c.what;
    EXPECT_LE(files.reads, 3) << c.what;
  }
}

// What wordexp makes of a word, without running anything.
TEST(WallpaperSettings, WordExpansionRunsNothing) {
  const EnvironmentLookup environment = [](const std::string& name) -> std::optional<std::string> {
    if (name == "HOME") return "/home/u";
    if (name == "TWO") return "a  b";
    if (name == "EMPTY") return "";
    return std::nullopt;
  };
  using Words = std::vector<std::string>;
  const std::pair<const char*, std::optional<Words>> cases[] = {
      {"$HOME/w.png", Words{"/home/u/w.png"}},
      {"${HOME}x/w.png", Words{"/home/ux/w.png"}},
      {"~/w.png ~ ~other/w.png", Words{"/home/u/w.png", "/home/u", "~other/w.png"}},
      {"a~/b", Words{"a~/b"}},
      {"$TWO", Words{"a", "b"}},
      {"\"$TWO\"", Words{"a  b"}},
      {"'$HOME' \\$HOME", Words{"$HOME", "$HOME"}},
      {"$UNSET/x $EMPTY \"\"", Words{"/x", ""}},
      {"cost$ 5$", Words{"cost$", "5$"}},
      {"$(id)", std::nullopt},
      {"`id`", std::nullopt},
      {"\"$(id)\"", std::nullopt},
      {"$((1+1))", std::nullopt},
      {"${HOME:-x}", std::nullopt},
      {"${HOME", std::nullopt},
      {"'open", std::nullopt},
      {"\"open", std::nullopt},
  };
  for (const auto& [text, words] : cases) {
    const auto expanded = expandedWords(text, "/home/u", environment);
    std::optional<Words> got;
    if (expanded) {
      got.emplace();
      for (const ExpandedWord& word : *expanded) got->push_back(word.text);
    }
    EXPECT_EQ(got, words) << text;
  }
  const auto patterns = expandedWords("/w/*.png '/w/*.png' /w/\\[1].png", "", environment);
  ASSERT_TRUE(patterns);
  EXPECT_EQ(*patterns, (std::vector<ExpandedWord>{{"/w/*.png", "/w/*.png", true},
                                                  {"/w/*.png", "/w/\\*.png", false},
                                                  {"/w/[1].png", "/w/\\[1].png", false}}));
}

TEST(WallpaperSettings, ASwayIncludeChainEndsEightDeep) {
  SwayFiles files;
  for (int i = 0; i < 20; ++i)
    files.texts["/c/" + std::to_string(i)] =
        "include /c/" + std::to_string(i + 1) + "\noutput * bg /depth" + std::to_string(i) + ".png fill\n";
  EXPECT_EQ(swayWallpaper("/c/0", "/home/u", files.files()), "/depth0.png");
  EXPECT_EQ(files.reads, 9);
}

TEST(WallpaperSettings, HyprpaperTakesTheWallpaperOfEveryMonitor) {
  const std::pair<const char*, Found> cases[] = {
      {"preload = ~/a.png\nwallpaper = DP-1,~/dp.png\nwallpaper = ,contain:~/all.png # every monitor\n",
       "/home/u/all.png"},
      {"$dir = /pics\nwallpaper = eDP-1, $dir/first.png\nwallpaper = DP-2,/second.png\n", "/pics/first.png"},
      {"wallpaper {\n  monitor = DP-3\n  path = /pics/block.png\n  fit_mode = tile\n}\n"
       "wallpaper {\n  monitor =\n  path = /pics/every##one.png\n}\n",
       "/pics/every#one.png"},
      {"# wallpaper = ,/commented.png\nsplash = false\n", std::nullopt},
      {"wallpaper = /no-monitor-field.png\n", std::nullopt},
  };
  for (const auto& [text, picture] : cases) EXPECT_EQ(hyprpaperWallpaper(text, "/home/u"), picture) << text;
}

}  // namespace
}  // namespace skid
