#pragma once

#include <array>

#include "framework/host/touch_event.h"
#include "game/prelude.h"

namespace orvanta {

/// Direction and select keys beside the game screen, in the overlap layout. They slide in for a battle, or when the
/// player opens them with the button at the view's right edge.
class SidePad {
 public:
  static constexpr int SIDE_PAD_OPEN_MAX = 5;

  explicit SidePad(GameView& view) : view_(view) {}

  /// Draws in screen pixels, registers the keys and moves the slide on by a step.
  void Draw(Graphics& g);
  /// Only keys that have slid in all the way can be touched.
  bool IsOpen() const { return sideOpenFrame_ >= SIDE_PAD_OPEN_MAX; }
  /// The part of `distance` that the keys have slid so far.
  int Slide(int distance) const;

  void OnTouchSideKeyPadPress(const TouchEvent& e);
  void OnTouchSidePadOpen(const TouchEvent& e);

 private:
  static constexpr int KEY_COUNT = 5;

  struct Layout;

  void DrawSidePadOpenButton(Graphics& g, const Layout& layout, int x, int y) const;
  void DrawBackground(Graphics& g, const Layout& layout) const;
  void DrawKeys(Graphics& g, const Layout& layout);
  void RegisterKeys(const std::array<Box, KEY_COUNT>& areas) const;

  GameView& view_;
  bool sidePadOpen_ = false;                 ///< The player's choice.
  int sideOpenFrame_ = 0;                    ///< How far the keys have slid in.
  int sideFrameOpenFrame_ = 0;               ///< The same for the background, which only a battle shows.
  std::array<bool, KEY_COUNT> keyUpList_{};  ///< Keys that were released, and flash in the next paint.
};

}  // namespace orvanta
