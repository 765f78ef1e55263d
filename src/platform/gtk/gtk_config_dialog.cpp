// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/gtk/gtk_config_dialog.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/gtk/fitted_layout.h"
#include "platform/gtk/idle_start_row.h"
#include "platform/gtk/preview_files.h"
#include "platform/gtk/preview_pane.h"
#include "platform/seam/resources.h"
#include "platform/seam/translation.h"
#include "settings/config_dialog.h"
#include "settings/dialog_layout.h"
#include "settings/settings.h"

namespace skid::platform {
namespace {

// Small type and tight buttons, so the template's texts fit its boxes.
constexpr const char* kStyle =
    "#skidplane-settings, #skidplane-settings * { font-size: 8pt; }\n"
    "#skidplane-settings button { min-height: 0; padding: 0 4px; }\n"
    "#skidplane-settings button.scroll-arrow { min-width: 0; padding: 0; }\n"
    "#skidplane-settings checkbutton { padding: 0; }\n"
    "#skidplane-settings scrollbar slider { min-width: 16px; min-height: 10px; }\n";

// The arrows at the ends of a scroll bar, as wide as the bar is high.
constexpr int kArrowUnits = 8;
// The template's drop-down list is as high as its open list; closed, it is as
// high as a push button.
constexpr int kClosedDropDownUnits = 14;

class GtkConfigDialog final : public ConfigDialogControls {
 public:
  GtkConfigDialog() : rules_(*this, settings_, spansAllMonitors_) {}
  ~GtkConfigDialog() override {
    if (refreshSource_ != 0) g_source_remove(refreshSource_);
    preview_.reset();
    if (window_ != nullptr) gtk_widget_destroy(window_);
  }

  void run() {
    build();
    {
      Updating updating(*this);
      rules_.initialise();
    }
    // The screen as it is before the dialog covers any of it: what a grab shows.
    if (preview_) previewFiles_.keepScreen(preview_->width(), preview_->height());
    idleRow_.load();
    gtk_widget_show_all(window_);
    gtk_window_present(GTK_WINDOW(window_));
    // The first tab stop, OK, takes the focus, so Return saves as the default button.
    gtk_widget_grab_focus(widget(dialog::kOk));
    // Ended from outside, the dialog ends as Cancel does, and its preview with it.
    std::vector<guint> stopWatches;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) stopWatches.push_back(g_unix_signal_add(signal, onStopSignal, this));
    loop_ = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(loop_);
    for (guint watch : stopWatches) g_source_remove(watch);
    g_main_loop_unref(loop_);
  }

  void setScrollRange(int id, std::int32_t minimum, std::int32_t maximum) override {
    Updating updating(*this);
    GtkAdjustment* adjustment = gtk_range_get_adjustment(GTK_RANGE(widget(id)));
    gtk_adjustment_configure(adjustment, minimum, minimum, maximum, 1, 10, 0);
  }
  void setScrollPosition(int id, std::int32_t position) override {
    Updating updating(*this);
    gtk_range_set_value(GTK_RANGE(widget(id)), position);
  }
  void addComboItem(int id, const std::string& text) override {
    Updating updating(*this);
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(widget(id)), translate(text).c_str());
  }
  void selectComboItem(int id, int index) override {
    Updating updating(*this);
    gtk_combo_box_set_active(GTK_COMBO_BOX(widget(id)), index);
  }
  int comboSelection(int id) override { return gtk_combo_box_get_active(GTK_COMBO_BOX(widget(id))); }
  void enableControl(int id, bool enabled) override { gtk_widget_set_sensitive(widget(id), enabled); }
  void setControlText(int id, const std::string& text) override {
    gtk_button_set_label(GTK_BUTTON(widget(id)), text.c_str());
    // A long folder is cut in the middle, like the path it is.
    if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(widget(id))); GTK_IS_LABEL(label))
      gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_MIDDLE);
    gtk_widget_set_tooltip_text(widget(id), text.c_str());
  }
  void setChecked(int id, bool checked) override {
    Updating updating(*this);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget(id)), checked);
  }
  void addListItem(int, const std::string& text, bool selected) override {
    GtkTreeIter row;
    gtk_list_store_append(carStore_, &row);
    gtk_list_store_set(carStore_, &row, 0, text.c_str(), -1);
    if (selected) gtk_tree_selection_select_iter(carSelection(), &row);
  }
  void selectAllListItems(int, bool selected) override {
    if (selected)
      gtk_tree_selection_select_all(carSelection());
    else
      gtk_tree_selection_unselect_all(carSelection());
  }
  std::vector<std::int32_t> selectedListItems(int) override {
    std::vector<std::int32_t> items;
    GList* rows = gtk_tree_selection_get_selected_rows(carSelection(), nullptr);
    for (GList* at = rows; at != nullptr; at = at->next)
      items.push_back(gtk_tree_path_get_indices(static_cast<GtkTreePath*>(at->data))[0]);
    g_list_free_full(rows, reinterpret_cast<GDestroyNotify>(gtk_tree_path_free));
    return items;
  }
  bool chooseFolder(std::string& folder) override {
    GtkWidget* chooser = gtk_file_chooser_dialog_new(
        translate("Select Folder").c_str(), GTK_WINDOW(window_), GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER,
        translate("_Cancel").c_str(), GTK_RESPONSE_CANCEL, translate("_Select").c_str(), GTK_RESPONSE_ACCEPT, nullptr);
    gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(chooser), TRUE);
    bool picked = false;
    if (gtk_dialog_run(GTK_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
      if (char* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser))) {
        folder = path;
        picked = true;
        g_free(path);
      }
    }
    gtk_widget_destroy(chooser);
    return picked;
  }
  // A file becomes a file:// address by GLib's rules, never by pasting text into a
  // command; the desktop's handler for the address opens it.
  void openInShell(const std::string& target) override {
    GError* error = nullptr;
    char* address =
        target.rfind('/', 0) == 0 ? g_filename_to_uri(target.c_str(), nullptr, &error) : g_strdup(target.c_str());
    if (address != nullptr) gtk_show_uri_on_window(GTK_WINDOW(window_), address, GDK_CURRENT_TIME, &error);
    if (error != nullptr) {
      std::fprintf(stderr, "skidplane-settings: cannot open %s: %s\n", target.c_str(), error->message);
      g_error_free(error);
    }
    g_free(address);
  }
  void endDialog(int) override {
    if (preview_) preview_->stop();
    if (accepting_) idleRow_.apply();
    gtk_widget_hide(window_);
    if (loop_ != nullptr) g_main_loop_quit(loop_);
  }

 private:
  // While the rules set the controls, the controls' signals are not user actions.
  struct Updating {
    explicit Updating(GtkConfigDialog& dialog) : dialog(dialog), before(dialog.updating_) { dialog.updating_ = true; }
    ~Updating() { dialog.updating_ = before; }
    GtkConfigDialog& dialog;
    bool before;
  };

  GtkWidget* widget(int id) { return controls_.at(id); }
  GtkTreeSelection* carSelection() { return gtk_tree_view_get_selection(GTK_TREE_VIEW(carList_)); }

  void add(int id, GtkWidget* control, const DialogUnits& units, const char* english = nullptr) {
    controls_[id] = control;
    layout_->add(control, units, english);
  }

  void build();
  void addControl(const DialogControl& control);
  void addPicture(int id, const DialogUnits& units);
  void addButton(int id, const char* text, const DialogUnits& units);
  void addDropDown(int id, const DialogUnits& units);
  void addScrollBar(int id, const DialogUnits& units);
  void addCheckBox(int id, const char* text, const DialogUnits& units);
  void addCarList(int id, const DialogUnits& units);
  void addLabel(const DialogControl& control);

  static void onClicked(GtkWidget* button, gpointer self);
  static void onArrowClicked(GtkWidget* arrow, gpointer self);
  static void onToggled(GtkWidget* box, gpointer self);
  static void onComboChanged(GtkWidget* combo, gpointer self);
  static gboolean onChangeValue(GtkRange* range, GtkScrollType scroll, gdouble value, gpointer self);
  static gboolean onButtonPress(GtkWidget* range, GdkEvent* event, gpointer self);
  static gboolean onButtonRelease(GtkWidget* range, GdkEvent* event, gpointer self);
  static gboolean onKeyPress(GtkWidget* window, GdkEventKey* event, gpointer self);
  static gboolean onDelete(GtkWidget* window, GdkEvent* event, gpointer self);
  static gboolean onMapChange(GtkWidget* window, GdkEvent* event, gpointer self);
  static gboolean onWindowState(GtkWidget* window, GdkEventWindowState* event, gpointer self);
  static void onCarsPicked(GtkTreeSelection* selection, gpointer self);
  static gboolean onRefreshDue(gpointer self);
  static gboolean onStopSignal(gpointer self);

  // The preview runs the settings the dialog shows: after every change, once the
  // change's signals have all come.
  void settingsChanged() {
    if (preview_ && refreshSource_ == 0) refreshSource_ = g_idle_add(onRefreshDue, this);
  }
  void refreshPreview(bool anew);
  void reportLayout() const;
  int refreshRate() const;

  int idOf(GtkWidget* control) const {
    for (const auto& [id, widget] : controls_)
      if (widget == control) return id;
    return 0;
  }

  // What the dialog edits; the rules load and save them.
  Settings settings_;
  bool spansAllMonitors_ = true;
  ConfigDialog rules_;
  GtkWidget* window_ = nullptr;
  GtkWidget* fixed_ = nullptr;
  GtkWidget* carList_ = nullptr;
  GtkListStore* carStore_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::unique_ptr<FittedLayout> layout_;
  std::map<int, GtkWidget*> controls_;
  // Each arrow button: its scroll bar and the step it asks for.
  std::map<GtkWidget*, std::pair<int, ScrollRequest>> arrows_;
  // Not among the template's controls: the rules know nothing of it.
  IdleStartRow idleRow_;
  // OK was pressed: the dialog ends because the settings were saved.
  bool accepting_ = false;
  bool updating_ = false;
  int draggedBar_ = 0;  // the scroll bar whose thumb is held, 0 for none
  PreviewFiles previewFiles_;
  std::unique_ptr<PreviewPane> preview_;  // none where the picture is missing
  bool shown_ = false;                    // mapped and not minimised
  guint refreshSource_ = 0;
};

void GtkConfigDialog::build() {
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css, kStyle, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);

  // A click in a scroll bar's trough pages, as the dialog's rules expect.
  g_object_set(gtk_settings_get_default(), "gtk-primary-button-warps-slider", FALSE, nullptr);
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_name(window_, "skidplane-settings");
  gtk_window_set_title(GTK_WINDOW(window_), translate(kDialogCaption).c_str());
  gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
  gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
  gtk_window_set_type_hint(GTK_WINDOW(window_), GDK_WINDOW_TYPE_HINT_DIALOG);
  g_signal_connect(window_, "key-press-event", G_CALLBACK(onKeyPress), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(onDelete), this);
  g_signal_connect(window_, "map-event", G_CALLBACK(onMapChange), this);
  g_signal_connect(window_, "unmap-event", G_CALLBACK(onMapChange), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(onWindowState), this);
  fixed_ = gtk_fixed_new();
  GtkWidget* rows = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(rows), fixed_, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(rows), idleRow_.widget(), FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window_), rows);
  layout_ = std::make_unique<FittedLayout>(fixed_);

  // In the template's creation order, so later controls lie over earlier ones as there.
  for (const DialogControl& control : kDialogControls) addControl(control);
  // Hidden controls have no size to measure.
  gtk_widget_show_all(fixed_);
  layout_->fit(kDialogSize);
}

void GtkConfigDialog::addControl(const DialogControl& control) {
  switch (control.kind) {
    case ControlKind::DefaultButton:
      addButton(control.id, control.text, control.place);
      gtk_widget_set_can_default(widget(control.id), TRUE);
      gtk_window_set_default(GTK_WINDOW(window_), widget(control.id));
      break;
    case ControlKind::Button: addButton(control.id, control.text, control.place); break;
    case ControlKind::Picture: addPicture(control.id, control.place); break;
    case ControlKind::DropDown: addDropDown(control.id, control.place); break;
    case ControlKind::ScrollBar: addScrollBar(control.id, control.place); break;
    case ControlKind::CheckBox: addCheckBox(control.id, control.text, control.place); break;
    case ControlKind::GroupBox:
      layout_->add(gtk_frame_new(translate(control.text).c_str()), control.place, control.text);
      break;
    case ControlKind::ListBox: addCarList(control.id, control.place); break;
    case ControlKind::LeftText:
    case ControlKind::CentredText:
    case ControlKind::RightText: addLabel(control); break;
  }
}

// The picture keeps its own size inside a sunken frame, as the template shows it.
void GtkConfigDialog::addPicture(int id, const DialogUnits& units) {
  GtkWidget* frame = gtk_frame_new(nullptr);
  gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
  ResourceBitmap bitmap;
  if (loadResourceBitmap(kProductPicture, bitmap)) {
    GBytes* bytes = g_bytes_new(bitmap.rgb.data(), bitmap.rgb.size());
    GdkPixbuf* pixbuf =
        gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, FALSE, 8, bitmap.width, bitmap.height, bitmap.width * 3);
    GtkWidget* image = gtk_image_new_from_pixbuf(pixbuf);
    gtk_container_add(GTK_CONTAINER(frame), image);
    g_object_unref(pixbuf);
    // The saver runs where its picture is, at the picture's size.
    if (previewFiles_.usable()) preview_ = std::make_unique<PreviewPane>(image, bitmap.width, bitmap.height);
    g_bytes_unref(bytes);
  }
  layout_->add(frame, units, nullptr, true);
  controls_[id] = frame;
}

void GtkConfigDialog::addButton(int id, const char* text, const DialogUnits& units) {
  // The web address and the folder's stand-in are no words to translate.
  const bool words = id != dialog::kWebPage && id != dialog::kImageFolder;
  GtkWidget* button = gtk_button_new_with_label(words ? translate(text).c_str() : text);
  g_signal_connect(button, "clicked", G_CALLBACK(onClicked), this);
  add(id, button, units, words ? text : nullptr);
}

// GTK's own steppers scroll smoothly, in fractions, for as long as they are held;
// the dialog's arrows move by one line per click, so they are buttons of ours
// around a bar without steppers. A click in the trough pages, as on Windows.
void GtkConfigDialog::addDropDown(int id, const DialogUnits& units) {
  GtkWidget* combo = gtk_combo_box_text_new();
  g_signal_connect(combo, "changed", G_CALLBACK(onComboChanged), this);
  add(id, combo, {units.x, units.y, units.width, kClosedDropDownUnits});
}

void GtkConfigDialog::addScrollBar(int id, const DialogUnits& units) {
  const auto addArrow = [&](const char* icon, ScrollRequest step, int x) {
    GtkWidget* arrow = gtk_button_new_from_icon_name(icon, GTK_ICON_SIZE_MENU);
    gtk_style_context_add_class(gtk_widget_get_style_context(arrow), "scroll-arrow");
    gtk_widget_set_can_focus(arrow, FALSE);
    g_signal_connect(arrow, "clicked", G_CALLBACK(onArrowClicked), this);
    arrows_[arrow] = {id, step};
    layout_->add(arrow, {x, units.y, kArrowUnits, units.height});
  };
  addArrow("pan-start-symbolic", ScrollRequest::LineLeft, units.x);
  addArrow("pan-end-symbolic", ScrollRequest::LineRight, units.x + units.width - kArrowUnits);

  GtkWidget* bar = gtk_scrollbar_new(GTK_ORIENTATION_HORIZONTAL, nullptr);
  gtk_widget_set_can_focus(bar, FALSE);  // not a tab stop
  g_signal_connect(bar, "change-value", G_CALLBACK(onChangeValue), this);
  g_signal_connect(bar, "button-press-event", G_CALLBACK(onButtonPress), this);
  g_signal_connect_after(bar, "button-release-event", G_CALLBACK(onButtonRelease), this);
  add(id, bar, {units.x + kArrowUnits, units.y, units.width - 2 * kArrowUnits, units.height});
}

void GtkConfigDialog::addCheckBox(int id, const char* text, const DialogUnits& units) {
  GtkWidget* box = gtk_check_button_new_with_label(translate(text).c_str());
  g_signal_connect(box, "toggled", G_CALLBACK(onToggled), this);
  add(id, box, units, text);
}

void GtkConfigDialog::addCarList(int id, const DialogUnits& units) {
  carStore_ = gtk_list_store_new(1, G_TYPE_STRING);
  carList_ = gtk_tree_view_new_with_model(GTK_TREE_MODEL(carStore_));
  g_object_unref(carStore_);
  gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(carList_), FALSE);
  gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(carList_), -1, nullptr, gtk_cell_renderer_text_new(),
                                              "text", 0, nullptr);
  // Click picks one; Ctrl and Shift add to the selection.
  gtk_tree_selection_set_mode(carSelection(), GTK_SELECTION_MULTIPLE);
  g_signal_connect(carSelection(), "changed", G_CALLBACK(onCarsPicked), this);
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER, GTK_POLICY_ALWAYS);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
  gtk_container_add(GTK_CONTAINER(scrolled), carList_);
  add(id, scrolled, units);
}

void GtkConfigDialog::addLabel(const DialogControl& control) {
  GtkWidget* label = gtk_label_new(translate(control.text).c_str());
  const float across = control.kind == ControlKind::LeftText      ? 0.0f
                       : control.kind == ControlKind::CentredText ? 0.5f
                                                                  : 1.0f;
  gtk_label_set_xalign(GTK_LABEL(label), across);
  layout_->add(label, control.place, control.text);
}

void GtkConfigDialog::onClicked(GtkWidget* button, gpointer self) {
  auto* dialog = static_cast<GtkConfigDialog*>(self);
  const int id = dialog->idOf(button);
  dialog->accepting_ = id == dialog::kOk;
  dialog->rules_.command(id);
  dialog->accepting_ = false;
  dialog->settingsChanged();
}

void GtkConfigDialog::onArrowClicked(GtkWidget* arrow, gpointer self) {
  auto* dialog = static_cast<GtkConfigDialog*>(self);
  const auto& [id, step] = dialog->arrows_.at(arrow);
  dialog->rules_.scroll(id, step, 0);
  dialog->settingsChanged();
}

void GtkConfigDialog::onToggled(GtkWidget* box, gpointer self) {
  auto* dialog = static_cast<GtkConfigDialog*>(self);
  if (!dialog->updating_) dialog->rules_.command(dialog->idOf(box));
  dialog->settingsChanged();
}

void GtkConfigDialog::onComboChanged(GtkWidget* combo, gpointer self) {
  auto* dialog = static_cast<GtkConfigDialog*>(self);
  if (!dialog->updating_) dialog->rules_.command(dialog->idOf(combo));
  dialog->settingsChanged();
}

// GTK's scroll types become the dialog's scroll requests. A jump while a button is
// held on the bar is the thumb being dragged: the bar shows it, the value waits
// for the release; any other jump (the wheel) lands at once.
gboolean GtkConfigDialog::onChangeValue(GtkRange* range, GtkScrollType scroll, gdouble value, gpointer self) {
  auto* dialog = static_cast<GtkConfigDialog*>(self);
  const int id = dialog->idOf(GTK_WIDGET(range));
  ScrollRequest request = ScrollRequest::ThumbPosition;
  switch (scroll) {
    case GTK_SCROLL_STEP_BACKWARD:
    case GTK_SCROLL_STEP_LEFT:
    case GTK_SCROLL_STEP_UP: request = ScrollRequest::LineLeft; break;
    case GTK_SCROLL_STEP_FORWARD:
    case GTK_SCROLL_STEP_RIGHT:
    case GTK_SCROLL_STEP_DOWN: request = ScrollRequest::LineRight; break;
    case GTK_SCROLL_PAGE_BACKWARD:
    case GTK_SCROLL_PAGE_LEFT:
    case GTK_SCROLL_PAGE_UP: request = ScrollRequest::PageLeft; break;
    case GTK_SCROLL_PAGE_FORWARD:
    case GTK_SCROLL_PAGE_RIGHT:
    case GTK_SCROLL_PAGE_DOWN: request = ScrollRequest::PageRight; break;
    case GTK_SCROLL_START: request = ScrollRequest::LeftEnd; break;
    case GTK_SCROLL_END: request = ScrollRequest::RightEnd; break;
    case GTK_SCROLL_JUMP:
      if (dialog->draggedBar_ == id) return FALSE;
      break;
    default: return TRUE;
  }
  dialog->rules_.scroll(id, request, static_cast<std::int32_t>(std::lround(value)));
  dialog->settingsChanged();
  return TRUE;
}

gboolean GtkConfigDialog::onButtonPress(GtkWidget* range, GdkEvent*, gpointer self) {
  auto* dialog = static_cast<GtkConfigDialog*>(self);
  dialog->draggedBar_ = dialog->idOf(range);
  return FALSE;
}

gboolean GtkConfigDialog::onButtonRelease(GtkWidget* range, GdkEvent*, gpointer self) {
  auto* dialog = static_cast<GtkConfigDialog*>(self);
  const int id = dialog->idOf(range);
  if (dialog->draggedBar_ == id) {
    dialog->draggedBar_ = 0;
    dialog->rules_.scroll(id, ScrollRequest::ThumbPosition,
                          static_cast<std::int32_t>(std::lround(gtk_range_get_value(GTK_RANGE(range)))));
    dialog->settingsChanged();
  }
  return FALSE;
}

gboolean GtkConfigDialog::onKeyPress(GtkWidget*, GdkEventKey* event, gpointer self) {
  if (event->keyval != GDK_KEY_Escape) return FALSE;
  static_cast<GtkConfigDialog*>(self)->rules_.command(dialog::kCancel);
  return TRUE;
}

gboolean GtkConfigDialog::onDelete(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<GtkConfigDialog*>(self)->rules_.command(dialog::kCancel);
  return TRUE;
}

// Shown again, the preview starts anew; hidden, its saver ends, so that nobody
// pays for frames nobody sees.
gboolean GtkConfigDialog::onMapChange(GtkWidget*, GdkEvent* event, gpointer self) {
  auto* dialog = static_cast<GtkConfigDialog*>(self);
  dialog->shown_ = event->type == GDK_MAP;
  dialog->refreshPreview(true);
  if (dialog->shown_) dialog->reportLayout();
  return FALSE;
}

// SKIDPLANE_DIALOG_REPORT names a file that, once the dialog is on screen, gets
// its title, its texts as laid out and the background's item: the language
// tests read the dialog back from there.
void GtkConfigDialog::reportLayout() const {
  const char* path = std::getenv("SKIDPLANE_DIALOG_REPORT");
  if (path == nullptr || *path == '\0') return;
  std::FILE* to = std::fopen(path, "w");
  if (to == nullptr) {
    std::fprintf(stderr, "skidplane-settings: cannot write %s\n", path);
    return;
  }
  std::fprintf(to, "title\t%s\n", gtk_window_get_title(GTK_WINDOW(window_)));
  layout_->report(to);
  gchar* item = gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(controls_.at(dialog::kBackground)));
  std::fprintf(to, "item\t%s\n", item != nullptr ? item : "");
  g_free(item);
  if (std::fclose(to) != 0) std::fprintf(stderr, "skidplane-settings: cannot write %s\n", path);
}

gboolean GtkConfigDialog::onWindowState(GtkWidget* window, GdkEventWindowState* event, gpointer self) {
  if ((event->changed_mask & (GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_WITHDRAWN)) == 0) return FALSE;
  auto* dialog = static_cast<GtkConfigDialog*>(self);
  dialog->shown_ = gtk_widget_get_mapped(window) &&
                   (event->new_window_state & (GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_WITHDRAWN)) == 0;
  dialog->refreshPreview(true);
  return FALSE;
}

void GtkConfigDialog::onCarsPicked(GtkTreeSelection*, gpointer self) {
  static_cast<GtkConfigDialog*>(self)->settingsChanged();
}

gboolean GtkConfigDialog::onStopSignal(gpointer self) {
  static_cast<GtkConfigDialog*>(self)->rules_.command(dialog::kCancel);
  return G_SOURCE_CONTINUE;
}

gboolean GtkConfigDialog::onRefreshDue(gpointer self) {
  auto* dialog = static_cast<GtkConfigDialog*>(self);
  dialog->refreshSource_ = 0;
  dialog->refreshPreview(false);
  return G_SOURCE_REMOVE;
}

// The display's rate or 30 frames a second, whichever is lower.
int GtkConfigDialog::refreshRate() const {
  constexpr int kMostFramesPerSecond = 30;
  GdkDisplay* display = gtk_widget_get_display(window_);
  GdkWindow* window = gtk_widget_get_window(window_);
  GdkMonitor* monitor = window != nullptr ? gdk_display_get_monitor_at_window(display, window) : nullptr;
  const int millihertz = monitor != nullptr ? gdk_monitor_get_refresh_rate(monitor) : 0;
  if (millihertz <= 0) return kMostFramesPerSecond;
  return std::clamp((millihertz + 500) / 1000, 1, kMostFramesPerSecond);
}

// The settings shown become the preview's world at once; the same settings again
// (a click that changed nothing) leave it running, unless it starts anew.
void GtkConfigDialog::refreshPreview(bool anew) {
  if (!preview_) return;
  if (!shown_) {
    preview_->stop();
    return;
  }
  const bool changed = previewFiles_.writeSettings(settings_, spansAllMonitors_, rules_.catalogue(),
                                                   selectedListItems(dialog::kCarList));
  if (!changed && !anew && preview_->running()) return;
  std::vector<std::string> arguments = {
      "--fps", std::to_string(refreshRate()), "--settings", previewFiles_.settingsFile(), "--data", settings_.dataPath};
  if (!previewFiles_.screenPicture().empty()) {
    arguments.push_back("--screen");
    arguments.push_back(previewFiles_.screenPicture());
  }
  preview_->start(arguments);
}

}  // namespace

void runGtkConfigDialog() {
  GtkConfigDialog dialog;
  dialog.run();
}

}  // namespace skid::platform
