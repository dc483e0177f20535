#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/host/surface_base.h"
#include "framework/host/touch_value_accessor.h"
#include "game/app/discardable.h"
#include "game/prelude.h"

namespace vomel {
class JarInflater;
}

namespace orvanta {

class SidePad;
class TouchEffect;

/// The surface that the screens are drawn on. While it draws, a screen registers touch areas with AddTouch; they last
/// one frame. A touch on one becomes a touch value of the top form, or a key of the keypad. UI thread only.
class GameView final : public SurfaceBase {
 public:
  // The kinds of touch area.
  static constexpr int ID_TITLEMENU = 0;  ///< A row of the title menu; its value is the row's number.
  static constexpr int ID_DLGPAGE = 1;    ///< A window's page arrow; holds the key whose id is its value.
  static constexpr int ID_DLGCMD = 2;     ///< A dialog's button: sets its value, and clicks select on release.
  static constexpr int ID_DLGSEL = 3;     ///< A dialog's row: the same, but with FLAG_MARKER it takes two taps.
  static constexpr int ID_KEYCLICK = 4;   ///< A tap sets its value, or clicks the key with that id (0: select).
  static constexpr int ID_KEYPRESS = 5;   ///< The same on touch-down; the key is held and does not repeat.
  static constexpr int ID_KEYDOWN = 6;    ///< The same on touch-down; the key repeats.
  static constexpr int ID_KEYUP = 7;      ///< The same on release.
  static constexpr int ID_MAINMENU = 8;
  static constexpr int ID_SUBMENU = 9;
  static constexpr int ID_LIST = 10;         ///< A row of a list, handled like ID_DLGSEL.
  static constexpr int ID_SLIST = 11;        ///< A row of a scrolling list, handled like ID_DLGSEL.
  static constexpr int ID_VSCROLLBAR = 12;   ///< Needs args {rows, visible rows[, type of the selection that follows]}.
  static constexpr int ID_VSCROLLBTN = 13;   ///< Scrolls while a finger rests past a list's edge. Added by the view.
  static constexpr int ID_VSCROLLBAR2 = 14;  ///< A scroll bar in the second style, for two items a row.
  static constexpr int ID_VSCROLLBAR3 = 15;  ///< A scroll bar that is not drawn.
  static constexpr int ID_UNMARKER = 16;     ///< Clears the marker. Added by the view.
  static constexpr int ID_CAMERA = 17;       ///< Left to the form.
  static constexpr int ID_ARROW = 18;        ///< Handled like ID_DLGPAGE.
  static constexpr int ID_TRACKBAR = 19;     ///< A slider. Needs a drag cell.
  static constexpr int ID_PLUS = 20;         ///< Draws itself; handled like ID_KEYCLICK.
  static constexpr int ID_MINUS = 21;        ///< Draws itself; handled like ID_KEYCLICK.
  static constexpr int ID_OVER = 22;         ///< Sets its value while a finger is on it.
  static constexpr int ID_ARROW_UD = 23;     ///< Left to the form.
  static constexpr int ID_ENTER = 24;        ///< Sets its value at every event.
  static constexpr int ID_SEL = 25;          ///< Handled like ID_DLGSEL.
  static constexpr int ID_SIDE_KEY = 26;
  static constexpr int ID_SIDE_PAD_OPEN = 27;
  static constexpr int ID_NONE = 28;            ///< Only swallows touches.
  static constexpr int ID_ARROW_PRESS = 29;     ///< An arrow that is held as a repeating key.
  static constexpr int ID_ARROW_UD_PRESS = 30;  ///< Left to the form.
  static constexpr int ID_PLUS_PRESS = 31;      ///< Left to the form.
  static constexpr int ID_MINUS_PRESS = 32;     ///< Left to the form.
  static constexpr int ID_DRUG_SEL = 33;        ///< A selection that follows a drag.

  // The types of touch value. An area registered with VALUE_SELECT + 3 sets the top form's VALUE_SELECT to 3.
  static constexpr int VALUE_KEY = 1 << 16;
  static constexpr int VALUE_SELECT = 2 << 16;
  static constexpr int VALUE_SELMENU = 3 << 16;
  static constexpr int VALUE_SCROLL = 4 << 16;
  static constexpr int VALUE_BUILDCATEGORY = 5 << 16;
  static constexpr int VALUE_QUALITY = 6 << 16;
  static constexpr int VALUE_GAMESPEED = 7 << 16;
  static constexpr int VALUE_BGM_VOLUME = 8 << 16;
  static constexpr int VALUE_SE_VOLUME = 9 << 16;
  static constexpr int VALUE_CURRENCY = 10 << 16;
  static constexpr int VALUE_ORIENTATION = 11 << 16;
  static constexpr int VALUE_1 = 12 << 16;
  static constexpr int VALUE_2 = 13 << 16;
  static constexpr int VALUE_3 = 14 << 16;
  static constexpr int VALUE_4 = 15 << 16;
  static constexpr int VALUE_RESLUT = 16 << 16;
  static constexpr int VALUE_SELECT_X = 17 << 16;
  static constexpr int VALUE_SELECT_Y = 18 << 16;
  static constexpr int VALUE_BATTLE_EDIT_MAP = 19 << 16;
  static constexpr int VALUE_FOCUS = 20 << 16;
  static constexpr int VALUE_MODE = 21 << 16;
  static constexpr int VALUE_SHOP_TAB = 22 << 16;
  static constexpr int VALUE_ITEM_TAB = 23 << 16;
  static constexpr int VALUE_PICTURE_BOOK = 24 << 16;
  static constexpr int VALUE_BATTLE_FOCUS = 25 << 16;
  static constexpr int VALUE_BATTLE_INPUT_SELECT = 26 << 16;
  static constexpr int VALUE_BATTLE_SUB_INPUT = 27 << 16;
  static constexpr int VALUE_BATTLE_FOCUS_X = 28 << 16;
  static constexpr int VALUE_BATTLE_FOCUS_Y = 29 << 16;
  static constexpr int VALUE_BATTLE_FOCUS_XY = 30 << 16;
  static constexpr int VALUE_BATTLE_TARGET = 31 << 16;
  static constexpr int VALUE_GAME_MAP_CHANGE_SELECT = 32 << 16;
  static constexpr int VALUE_MASTER_EDIT_MAP = 33 << 16;
  static constexpr int VALUE_HARD_SELECT = 34 << 16;
  static constexpr int VALUE_RESEARCH_NUM_INPUT = 35 << 16;
  static constexpr int VALUE_MAIN_MENU_FOCUS = 36 << 16;
  static constexpr int VALUE_ENEMY_LIST_FOCUS = 37 << 16;
  static constexpr int VALUE_TITLE_AD_OFF = 38 << 16;
  static constexpr int VALUE_PRESS_FAQ = 39 << 16;
  static constexpr int VALUE_PRESS_INSTALL_BONUS = 40 << 16;
  static constexpr int VALUE_PAGE_RIGHT = 41 << 16;
  static constexpr int VALUE_PAGE_LEFT = 42 << 16;

  /// The widget pictures. Those ending in _L are the larger, pressed ones.
  enum Texture {
    TEX_NONE = -1,
    TEX_LEFT_ARW,
    TEX_RIGHT_ARW,
    TEX_LEFT_ARW_L,
    TEX_RIGHT_ARW_L,
    TEX_MINUS,
    TEX_PLUS,
    TEX_MINUS_L,
    TEX_PLUS_L,
    TEX_MARKER_LEFT,
    TEX_MARKER_CENTER,
    TEX_MARKER_RIGHT,
    TEX_TRACK_BAR,
    TEX_UP_ARW,
    TEX_DOWN_ARW,
    TEX_UP_ARW_L,
    TEX_DOWN_ARW_L,
  };

  struct ImageRect {
    float x, y, w, h;
  };
  struct Thumb {
    int top, height;
  };

  static GameView& GetInstance();
  /// Makes the next GetInstance start afresh. Only once the application has ended.
  static void Discard();
  /// Takes the widget pictures from the system archive.
  static void Load(JarInflater& jar);

  // Registration. Each gives the area, or null when it was refused: outside a paint, or for a form that is covered.

  /// The whole view.
  static TouchComponent* AddTouch(int id, int value = 0, TouchOption* opt = nullptr);
  static TouchComponent* AddTouch(int id, TouchOption* opt) { return AddTouch(id, 0, opt); }
  /// A rectangle, widened by the kind's margins. Scroll bars, sliders, plus and minus also draw themselves.
  static TouchComponent* AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value = 0,
                                  TouchOption* opt = nullptr);
  /// Draws the part (u, v, w, h) of the image at (x, y), and registers it.
  static TouchComponent* AddTouch(Graphics& g, int id, Image& img, int x, int y, int u, int v, int w, int h,
                                  int value = 0, TouchOption* opt = nullptr);
  /// The bounds of a frame placed at (x, y), which the caller draws. ID_DLGPAGE, ID_ARROW and ID_ARROW_PRESS draw and
  /// register the standard arrow in its place: pointing left for frames 0 and 3, else right.
  static TouchComponent* AddTouch(Graphics& g, int id, int x, int y, Seb& seb, int frame, int value = 0,
                                  TouchOption* opt = nullptr);

  // Touch values. Without an accessor they are the top form's.

  static TouchValueAccessor* GetTouchValueAccessor();
  /// Sets the value of that type, and then the extend values of the area `c`, if any.
  static void Set(TouchValueAccessor& va, int type, int value, const TouchComponent* c);
  static void Set(int type, int value, const TouchComponent* c);
  /// The same with a whole touch value.
  static void Set(TouchValueAccessor& va, int value, const TouchComponent* c);
  static void Set(int value, const TouchComponent* c);
  static int Get(TouchValueAccessor& va, int type);
  static int Get(int type);
  static constexpr int Join(int type, int v) { return touch_value::Make(type, v); }
  /// The key bit that the area presses: its option's first key, or else the default.
  static int GetKey(const TouchComponent& c, int defaultKey);

  // The marker: the one FLAG_MARKER row that has been tapped once, and that a second tap confirms.

  static bool CheckMarker(int id, int value) { return CheckMarker(TouchComponent::GetKey(id, value)); }
  static bool CheckMarker(int64_t key);
  static void ClearMarker();

  // Widgets.

  /// Where a picture lies relative to the point that it is drawn at.
  static ImageRect GetImageRect(int imgId);
  static void DrawImage(Graphics& g, float x, float y, int imgId);
  static void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId);
  /// Draws a scroll bar of style `type`, 0 or 1. Gives no thumb when it would be shorter than one unit.
  static std::optional<Thumb> DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                                 int largeChange, bool touch, int type);
  /// Starts a touch effect of the kind `id` on the view, with that widget picture or TEX_NONE.
  static TouchEffect& AddEffect(int id, int x, int y, int imgId, const TouchComponent* c);

  /// Whether two rectangles overlap or touch.
  static constexpr bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    return x2 + w2 >= x1 && x1 + w1 >= x2 && y2 + h2 >= y1 && y1 + h1 >= y2;
  }

  // The side pad of the overlap layout.

  /// Whether its keys have slid in all the way.
  bool IsSidePadOpen() const;
  /// The side pad's open button takes a mouse's touch only where it is drawn: its margins are for a finger.
  bool DoEvent(TouchComponent& c) override;
  /// How far menus move right to make room for it.
  int GetSidePadX() const;
  /// The width of the column of soft keys at each side, in the view's units; 0 in the other layouts.
  int GetSideSoftWidth() const;

  void EndTouchRegist(Graphics& g) override;
  bool IsGameSurface() const override { return true; }
  void RotateClear() override { ClearMarker(); }
  void OnKeyDown(int /*key*/) override { ClearMarker(); }

 private:
  static constexpr int64_t NO_MARKER = -1;

  /// A marker frame that waits to be painted over all forms.
  struct DelayPaint {
    Box area;
    float scale;
  };
  /// An area on its way to being registered.
  struct Request;

  friend class Discardable<GameView>;
  GameView();
  ~GameView() override;

  void Draw(Graphics& g) override;
  void DrawForms(Graphics& g);
  void TrackSize();
  void DrawTouchCross(Graphics& g) const;
  void DrawFrameRate(Graphics& g) const;

  TouchComponent* _addTouch(Graphics* g, Request area);
  void DrawWidget(Graphics& g, Request& area);
  void DrawScrollBar(Graphics& g, Request& area);
  void DrawHighlights(Graphics& g, const Request& area, Point origin);
  /// The area with its margins, after the rules of its kind.
  Rectangle GetReach(Request& area) const;
  TouchComponent* Register(const Request& area, Rectangle reach, float scale, Point origin);
  void AddDelayPaintBuffer(const Graphics& g, const Box& area);
  void PaintMarkers(Graphics& g);

  void OnTouchEvent(const TouchEvent& event) override;
  void OnTouchRow(const TouchEvent& e, int key);
  void OnTouchMainMenu(const TouchEvent& e) const;
  void OnTouchUnMarker(const TouchEvent& e);

  int64_t markComponentKey_ = NO_MARKER;
  int markComponentFrame_ = 0;
  /// The last scroll bar asked for the rows of its list to reach under it.
  bool addScrollMargin_ = false;
  Vector<DelayPaint> delayPaintBuffer_;
  int loopFrame_ = 0;  ///< Paints so far: the phase of the highlights.
  /// The view's size in the application's units at the last paint, to notice when it changes.
  int renderWidth_ = -1;
  int renderHeight_ = -1;
  std::unique_ptr<SidePad> sidePad_;
};

}  // namespace orvanta
