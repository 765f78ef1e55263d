// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The settings dialog's rules, apart from any toolkit: what it shows when it opens,
// how its scroll bars move, and what each button does. The GTK dialog and the
// Windows dialog both feed their controls' events in here and let it drive their
// controls through ConfigDialogControls.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/car_catalogue.h"
#include "settings/settings.h"

namespace skid {

// Control ids of the dialog.
namespace dialog {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kPicture = 1000;
inline constexpr int kHelp = 1001;
inline constexpr int kWebPage = 1002;
inline constexpr int kBackground = 1006;
inline constexpr int kCarCount = 1011;
inline constexpr int kSky = 1012;
inline constexpr int kSkidMarks = 1013;
inline constexpr int kPrimaryScreenOnly = 1014;
inline constexpr int kCarList = 1015;
inline constexpr int kSelectAll = 1016;
inline constexpr int kClearSelection = 1017;
inline constexpr int kImageFolder = 1018;
inline constexpr int kCarSize = 1019;
}  // namespace dialog

inline constexpr const char* kDialogCaption = "3D Skidplane Screen Saver Settings";
inline constexpr const char* kWebAddress = "https://skidplane.example.org/";
inline constexpr const char* kHelpFileName = "readme.htm";
// In the order of BackgroundType: the item index is the "BGType" value.
inline constexpr std::array<const char*, 3> kBackgroundNames = {"Grab Current Screen", "Use My Wallpaper",
                                                                "Load Random Image"};

enum class ScrollRequest {
  LineLeft,
  LineRight,
  PageLeft,
  PageRight,
  ThumbPosition,  // the thumb was let go at a position
  ThumbTrack,     // the thumb is being dragged
  LeftEnd,
  RightEnd,
  EndScroll,
};

struct ScrollBarRange {
  int id;
  std::int32_t minimum;
  std::int32_t maximum;
  std::int32_t line;
  std::int32_t page;
};
inline constexpr std::array<ScrollBarRange, 3> kScrollBars = {{
    {dialog::kCarCount, kCarCountRange.lowest, kCarCountRange.highest, 1, 10},
    {dialog::kSkidMarks, kSkidMarkRange.lowest, kSkidMarkRange.highest, 1, 10},
    {dialog::kCarSize, kCarSizeRange.lowest, kCarSizeRange.highest, 1, 10},
}};
const ScrollBarRange* scrollBarRange(int id);

// The value a scroll request leads to, kept inside the range; nothing while the
// thumb is dragged or when the scrolling ends.
std::optional<std::int32_t> scrolledValue(const ScrollBarRange& range, std::int32_t value, ScrollRequest request,
                                          std::int32_t thumbPosition);

// What a bar shows of a stored number: the saver runs with any number, but the
// bar can show only its range, and OK writes what the dialog shows.
std::int32_t shownValue(const ScrollBarRange& range, std::int32_t stored);

// What the rules ask of the dialog's controls.
class ConfigDialogControls {
 public:
  virtual ~ConfigDialogControls() = default;
  virtual void setScrollRange(int id, std::int32_t minimum, std::int32_t maximum) = 0;
  virtual void setScrollPosition(int id, std::int32_t position) = 0;
  virtual void addComboItem(int id, const std::string& text) = 0;
  virtual void selectComboItem(int id, int index) = 0;
  virtual int comboSelection(int id) = 0;
  virtual void enableControl(int id, bool enabled) = 0;
  virtual void setControlText(int id, const std::string& text) = 0;
  virtual void setChecked(int id, bool checked) = 0;
  virtual void addListItem(int id, const std::string& text, bool selected) = 0;
  virtual void selectAllListItems(int id, bool selected) = 0;
  virtual std::vector<std::int32_t> selectedListItems(int id) = 0;
  // The system's folder browser; false when the user picked nothing usable.
  virtual bool chooseFolder(std::string& folder) = 0;
  // Opens a document or a web address the way the desktop opens it.
  virtual void openInShell(const std::string& target) = 0;
  virtual void endDialog(int result) = 0;
};

class ConfigDialog {
 public:
  // Edits the given settings in place; only OK writes them, and ends the dialog
  // only when they are saved.
  ConfigDialog(ConfigDialogControls& controls, Settings& record, bool& spansAllMonitors);
  ~ConfigDialog() { catalogue_.release(); }
  ConfigDialog(const ConfigDialog&) = delete;
  ConfigDialog& operator=(const ConfigDialog&) = delete;

  // Loads the settings and the car types and fills the controls.
  void initialise();
  // A horizontal scroll request from one of the scroll bars; others are ignored.
  void scroll(int id, ScrollRequest request, std::int32_t thumbPosition);
  // A button, check box or combo box; unknown ids do nothing.
  void command(int id);

  const CarCatalogue& catalogue() const { return catalogue_; }

 private:
  void showBackground();
  std::int32_t* scrolledField(int id);
  void chooseImageFolder();
  void accept();
  void close();

  ConfigDialogControls& controls_;
  Settings& record_;
  bool& spansAllMonitors_;
  CarCatalogue catalogue_;
};

}  // namespace skid
