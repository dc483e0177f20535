#pragma once

// The geometry of the game view's touch areas: how far each kind reaches, and how neighbours share the room.

#include "framework/host/touch_component.h"
#include "game/view/game_view.h"

namespace orvanta::view {

struct TouchParams {
  TouchMargin margin;  ///< How far the area reaches beyond what is drawn.
  bool collides;       ///< Areas of this kind are split where they overlap.
  bool clipped;        ///< The area ends at the edge of the view.
};

/// Of a GameView::ID_ kind. Throws for any other number.
const TouchParams& GetTouchParams(int id);

constexpr bool IsScrollBar(int id) {
  return id == GameView::ID_VSCROLLBAR || id == GameView::ID_VSCROLLBAR2 || id == GameView::ID_VSCROLLBAR3;
}
/// Which way the frames of the arrow animations point.
constexpr bool IsLeftArrowFrame(int frame) { return frame == 0 || frame == 3; }

/// A scroll bar's arguments.
struct ScrollArgs {
  static constexpr int NO_FOLLOWER = -1;

  /// Throws unless the option holds at least the first two.
  static ScrollArgs Of(const TouchOption* option);

  int total;
  int visible;
  int follow;  ///< The value type of the selection that moves with the scroll.
};

/// Where two colliding areas of one priority overlap, gives each the half of the overlap that is nearer to it.
void SplitOverlap(TouchComponent& added, TouchComponent& other);

/// The end pass over a scrolling list: its edge rows reach further, a finger dragged past them scrolls the list, and a
/// scroll bar with nothing to scroll makes way for the rows.
void FinishScrollList(SurfaceBase& surface);

}  // namespace orvanta::view
