#pragma once

#include <cstdint>

#include "framework/host/surface_base.h"
#include "game/app/discardable.h"
#include "game/prelude.h"

namespace vomel {
class JarInflater;
}

namespace orvanta {

/// The on-screen controls around the game view: soft keys, direction keys, clock and battery, and the debug tools. It
/// covers the whole canvas, is designed 320 units wide, and turns touches into keys of the keypad. UI thread only.
class GamePad final : public SurfaceBase {
 public:
  // Layouts. The player's choice between the first two is saved.
  static constexpr int MODE_FULL = 0;     ///< The whole pad, below the view.
  static constexpr int MODE_PLAIN = 1;    ///< A strip of soft keys below the view.
  static constexpr int MODE_OVERLAP = 2;  ///< The view fills the canvas, and the soft keys lie over its corners.

  // Sizes, in pad units.
  static constexpr int SIZE_FULL = 160;
  static constexpr int SIZE_PLAIN = 65;
  static constexpr int SIZE_PLAIN_MIN = 40;
  static constexpr int SOFT_W = 82;

  /// The controls. A touch area's id is its control, and its value the key bit that it presses.
  enum Control {
    ID_SOFT1,
    ID_SOFT2,
    ID_SOFT3,
    ID_SOFT4,
    ID_SOFTM,  ///< Stands for the third or the fourth soft key when only one of them has a label.
    ID_WEB,    ///< The left soft key while its label names the web site.
    ID_UP,
    ID_DOWN,
    ID_LEFT,
    ID_RIGHT,
    ID_SELECT,
    ID_DEBUG,
    ID_SKIP,
    ID_DIALOG,
    ID_HITTEST,
    ID_SLOW,
    ID_OPTION,
    ID_LAYOUT,
    ID_PAUSE,
    ID_CAPTCHA,
    ID_HIDE,
    ID_PAD_ON,
    ID_PAD_OFF,
  };

  struct Division {
    float start, end, centre;
  };

  static GamePad& GetInstance();
  /// Makes the next GetInstance start afresh. Only once the application has ended.
  static void Discard();
  /// Takes the pad's pictures from the system archive.
  static void Load(JarInflater& jar);
  /// The scale, in percent, at which the pad is as wide as the game screen.
  static float GetAutoScaleRatio();

  int GetMode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  bool IsOverlap() const { return mode_ == MODE_OVERLAP; }

  /// How far the soft keys of the overlap layout shrink in a narrow view; 0 or less when they keep their size.
  float GetSideViewRatio() const;
  bool IsSmallSideView() const { return GetSideViewRatio() > 0; }
  /// The width of a soft key at that ratio, in pad units.
  int GetSideSize() const;

  static constexpr bool IsSoftLabelID(int id) { return id >= ID_SOFT1 && id <= ID_WEB && id != ID_SOFTM; }
  /// Slot `index` of `max` equal slots between `left` and `right`.
  static Division GetDivisionArea(float left, float right, float padding, int index, int max);

  /// Draws a control and, when it is enabled, registers its touch area.
  void AddTouch(Graphics& g, float x, float y, Control id, int value = 0, bool enable = true);
  /// Draws the time of day to the left of x.
  void DrawWatch(Graphics& g, float x, float y);
  static void DrawBattery(Graphics& g, float x, float y);

  // The debug tools.

  /// 1 caps the view at the logical viewport; 0 returns to the automatic layout.
  static void SetLayoutMode(int mode);
  int GetLayoutMode() const { return layoutMode_; }
  void SetOptionPage(int page) { optionPage_ = page; }
  int GetOptionPage() const { return optionPage_; }

  bool IsGameSurface() const override { return false; }
  void RotateClear() override {}

  bool visibleTouchRange_ = false;  ///< Touch areas are painted while a finger is down.
  bool hide_ = false;               ///< The strip's buttons are hidden.

 private:
  static constexpr int OPTION_PAGE_MAX = 2;

  /// Times a press that is held on one control.
  class LongPress {
   public:
    /// Follows the control's events. True once, when the press has lasted longer than `ms`.
    bool Elapsed(const TouchEvent& e, int ms);

   private:
    std::optional<int64_t> begin_;
  };

  friend class Discardable<GamePad>;
  GamePad();

  void Draw(Graphics& g) override;
  void DrawBackgrounds(Graphics& g, int below) const;
  void DrawFull(Graphics& g, int height);
  void DrawPlain(Graphics& g, int width, int top, int height);
  void DrawOverlap(Graphics& g, int width, int height);
  void DrawToolRow(Graphics& g, int width, int y);
  /// True when the left one is the site key.
  bool AddSoftKeys(Graphics& g, float leftX, float rightX, float y);
  void AddMiddleKeys(Graphics& g, int width, float y);
  bool ShowsDebugButtons() const;

  /// The shrunk form of a soft key. False when the control keeps its size.
  bool DrawSoftLabel(Graphics& g, float x, float y, Control id, int value, bool enable);
  void DrawDisabled(Graphics& g, float x, float y, Control id) const;
  /// A key's picture drawn at (x, y), shrunk by `ratio`, as a box for the fit check: its caption stands on it.
  static void NoteKey(Graphics& g, float x, float y, int texture, float ratio);
  void DrawCaption(Graphics& g, float x, float y, Control id) const;
  std::optional<String> GetCaption(Control id) const;
  void Register(float x, float y, Control id, int value);
  void AddArea(const BoxF& area, PointF paint, Control id, int value, TouchOption* option);

  void OnTouchEvent(const TouchEvent& event) override;
  void OnHold(const TouchEvent& e);
  void OnClick(const TouchComponent& c);
  void ChooseMode(int mode);

  int mode_ = MODE_PLAIN;
  LongPress webPress_;
  LongPress historyPress_;
  LongPress padPress_;

  /// The time on the clock, and the start of the minute that it is good for.
  int watchHour_ = 0;
  int watchMinute_ = 0;
  std::optional<int64_t> watchBegin_;

  bool hideDebugButton_ = false;
  int optionPage_ = 0;
  int layoutMode_ = 0;
};

}  // namespace orvanta
