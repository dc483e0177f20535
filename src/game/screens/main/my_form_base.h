#pragma once

#include "framework/host/form_base.h"
#include "game/prelude.h"
#include "game/state/constants.h"

namespace vomel {
struct TouchEvent;
}

namespace orvanta {

/// The edges of a standard window's content area and of its inner box, in window coordinates. All are inclusive.
struct WindowLayout {
  int top, right, bottom, left, width, height;
  int boxTop, boxRight, boxBottom, boxLeft, boxWidth, boxHeight;
};

/// A titled window that is centred in the game area, with spaces around its inner box.
struct WindowStyle {
  int width = 0;
  int height = 0;
  String title = {};
  int sideSpace = 0;
  int topSpace = 0;
  int bottomSpace = 0;
  int flag = 0;  ///< WNDFLAG_…
  int page = 0;
  int pageMax = -1;  ///< Above 0, the title gets a page counter.
  int top = 0;       ///< How far below the middle of the view the window stands.
};

/// The base of every screen of the game: frame counters, the dialog protocol, the settings behind touch values and the
/// standard windows.
class MyFormBase : public FormBase {
 public:
  static constexpr int TITLE_HEIGHT = 16;
  static constexpr int WNDFLAG_LEFT_ARW = 1;
  static constexpr int WNDFLAG_RIGHT_ARW = 2;
  static constexpr int WNDFLAG_BOX = 4;
  /// `result_` of a screen that is still open or was backed out of.
  static constexpr int NO_RESULT = -1;

  using FormBase::FormBase;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  /// The top form sees every touch before the widget that was hit. False consumes it.
  virtual bool OnTouchEvent(TouchEvent& /*e*/) { return true; }

  using FormBase::Pop;
  using FormBase::Push;
  /// Shows a message. All of these return true, so that a step can end with `return Push(…)`.
  bool Push(const String& text);
  /// Asks a question with tab-separated buttons, and keeps the dialog in `dialog_`.
  bool Push(const String& text, const String& cmds, int defaultSelect = 0);
  /// Pushes a sub-screen and keeps it in `dialog_`.
  bool PushDialog(SubFormPtr dialog);
  /// The child that has closed since the last update, or null. `dialog_` is empty afterwards.
  SubFormPtr TakeDialog();
  /// Closes this screen, leaving `result` for its opener.
  bool Pop(int result);

  static constexpr bool Check(int flag, int bit) { return (flag & bit) != 0; }

  /// Whether this is the top form.
  bool IsTop() const;
  /// Whether this is the top form and the window has the focus.
  bool Active() const;
  using FormBase::SetSoftLabel;
  void SetSoftLabel(int left, int right);

  /// Draws the window and moves the origin to its corner.
  WindowLayout DrawWindow(Graphics& g, const WindowStyle& style);
  /// A window with a page counter, whose page arrows can be touched.
  void DrawWindow(Graphics& g, int width, int height, int top, const String& title, int page, int pageMax, bool origin);
  static int GetBoxHeaderY(int boxTop) { return boxTop - 16; }
  static int GetBoxFooterY(int boxBottom) { return boxBottom + 4; }

  /// Pairs of bobbing arrows that act as the arrow keys.
  void AddTouchLR(Graphics& g, int x, int y, int w);
  void AddTouchLRPress(Graphics& g, int x, int y, int w);
  void AddTouchUD(Graphics& g, int x, int y, int h);
  void AddTouchUDPress(Graphics& g, int x, int y, int h);

  int update_ = 0;  ///< Updates so far.
  int draw_ = 0;    ///< Draws so far: the phase of everything that blinks.
  SubFormPtr dialog_;
  int result_ = 0;

 protected:
  static Canvas& canvas();
  static FormManager& formMan();
  static GameView& view();
  static GamePad& pad();
};

/// A touch value: its kind in the high half, an index in the low half.
constexpr int Tv(int type, int value) { return type | (value & 0xFFFF); }

}  // namespace orvanta
