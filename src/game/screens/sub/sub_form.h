#pragma once

#include "game/prelude.h"
#include "game/screens/main/my_form_base.h"
#include "game/screens/sub/sub_form_type.h"

namespace orvanta {

/// What a touch on an area does. The default registers no area.
struct TouchCommand {
  enum class Kind { None, Click, Drug, DrugSel };

  Kind kind = Kind::None;
  int value = 0;
  int flag = 0;
};

/// A tap presses select.
constexpr TouchCommand Click() { return {TouchCommand::Kind::Click}; }
/// A touch writes the touch value, and its release presses select. A `margin` other than 0 removes the margins.
constexpr TouchCommand Drug(int value, int margin = 0) { return {TouchCommand::Kind::Drug, value, margin}; }
/// As `Drug`, but the first release only marks the area, unless `mark` is not 0.
constexpr TouchCommand Drug_sel(int value, int mark) { return {TouchCommand::Kind::DrugSel, value, mark}; }

/// How a command button is drawn and touched.
struct CommandStyle {
  int anchor = 0;
  bool active = false;             ///< Highlighted.
  bool cursor = false;             ///< With the pointing finger.
  std::optional<int> margin = {};  ///< Highlight to the left and right of the text: 4 for a command, 1 for a selection.
  int width = 0;                   ///< Above 0, a fixed width in place of margin and finger.
  int color = COLOR_COMMAND_TEXT;
  TouchCommand touch = {};
  int addTouchRange = 0;  ///< Widens the touch area on every side.
};

/// A screen pushed over another: a menu, a dialog, a list, a report. Each kind is a subclass that fills in `SetUp`,
/// `Process` and `Paint`; sub_forms.h declares the factories.
///
/// Only the top form is updated, so an opener runs again once its child has closed, and then reads `result_`.
class SubForm : public MyFormBase {
 public:
  bool Init() final;
  bool Update() final;
  void Draw(Graphics& g) final;
  bool Finish() final;
  bool CheckMainWindow() override { return false; }
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  String ToString() const override;

  /// Menus stay visible under the screens that they open, and close together.
  bool IsMenu() const { return kind_.Has(SubFormKind::MENU); }

  /// Registers `command` over the area, and gives the area back.
  static Box AddTouch(Graphics& g, const Box& area, const TouchCommand& command);

  /// Set before each sub-screen is drawn: the shift that centres a window in the map view, and the game area's size.
  static inline int WINDOW_OFFSET_Y = 0;
  static inline int SCREEN_WIDTH = 0;
  static inline int SCREEN_HEIGHT = 0;

  /// The main menu's selected row, which the menus beside it and the touch widgets look at.
  static inline int mainMenuSelect_ = 0;

  const SubFormType type_;
  int select_ = 0;  ///< The row or button under the cursor.
  int wait_ = 0;    ///< Updates to pass unseen before the screen starts.

  // Openers park markers here, to tell their children apart when these come back.
  int dialogId_ = -1;
  int mode_ = 0;
  int humanCharaIndex_ = 0;  ///< In a talk, which speaker of the kind `talkType_`.
  int talkType_ = 0;

 protected:
  static constexpr int NO_JINGLE = -1;
  /// Sets of event pictures, for `SetEvent`.
  static constexpr int EVENT_HAPPY = 0;
  static constexpr int EVENT_BACK_PLAIN = 2;
  static constexpr int EVENT_END = 3;

  explicit SubForm(SubFormType type, Point position = {});

  /// Runs at every push, before the first update.
  virtual void SetUp() {}
  /// One update while the screen is on top. False asks for another in the same frame.
  virtual bool Process() = 0;
  /// Draws the screen and registers its touch areas. The origin and the clip are restored afterwards.
  virtual void Paint(Graphics& /*g*/) {}
  /// Runs when the screen leaves the stack.
  virtual void TearDown() {}
  /// The step that a screen of several steps has reached, for error reports.
  virtual int ProcessStep() const { return 0; }

  /// Lets widgets read and write `field` as the touch value `kind`. Selection, scroll, mode and result are bound
  /// already; a kind that needs more than a field overrides `SetTouchValue`.
  void BindTouchValue(int kind, int& field);
  /// Shows this kind's usual soft labels, as `Init` does.
  void SetSoftlabel();
  /// Loads a set of event pictures into `resEvent_`, and restarts `frame_`.
  void SetEvent(int index);

  /// Moves `value` through `num` rows by the up and down keys, wrapping, and scrolls to keep it among the `showMax`
  /// that are visible.
  int ScrollControl(int num, int showMax, int value);
  void ScrollUpdate(int num, int showMax, int value);
  /// The scroll bar of such a list.
  void DrawScroll(Graphics& g, int x, int y, int height, int num, int showMax);

  /// The same for a list in pages of `showMax` rows: up and down move `select_` within its page, left and right turn
  /// the page. On the last page it can stand past the end of the list. Both give the page.
  int ScrollControlTable(int num, int showMax);
  int ScrollUpdateTable(int num, int showMax) const { return num < 1 ? 0 : select_ / showMax; }
  /// Scroll bars along the box of a standard window.
  void DrawHorizontalScroll(Graphics& g, const WindowLayout& wnd, int y, int num, int showMax) const;
  void DrawScrollTable(Graphics& g, const WindowLayout& wnd, int showMax, int expand) const;

  /// A text that acts as a button. Gives its touch area.
  Box DrawCommand(Graphics& g, const String& str, int x, int y, const CommandStyle& style);
  /// The same with a narrower highlight.
  Box DrawSelect(Graphics& g, const String& str, int x, int y, CommandStyle style);
  /// A touchable row, highlighted when it has the focus.
  void FillCommandArea(Graphics& g, bool focus, const Box& area, const TouchCommand& touch, bool finger = true);
  /// A tap on or near the area presses select.
  void AddFillTouch(Graphics& g, int x, int y, int w, int h);
  /// A tap anywhere presses select.
  static void AddScreenTouch(Graphics& g);
  void DrawLRArrow(Graphics& g, int x, int y, int w, bool addTouch = true);

  /// Whether select was pressed, or the key that hurries through messages in a debug build is held.
  static bool IsOk();
  /// 1 while the right key repeats, -1 while the left does, else 0.
  static int HorizontalStep();

  int x_;  ///< The origin of `Paint`.
  int y_;
  int frame_ = 0;  ///< The kind's animation counter; 0 at set-up.
  int loopCounter_ = 0;
  int scrollValue_ = 0;     ///< The first visible row.
  int jingle_ = NO_JINGLE;  ///< Played at the next update.
  std::shared_ptr<ResourceManager> resEvent_;

 private:
  struct TouchTarget {
    int kind;
    int* field;
  };

  void KeepSurroundingsGoing();
  bool IsVisible() const;
  Point Origin() const;
  int* FindTouchTarget(int kind);

  const SubFormKind& kind_;
  Vector<TouchTarget> touchTargets_;
  bool untilActiveHide_ = true;
};

}  // namespace orvanta
