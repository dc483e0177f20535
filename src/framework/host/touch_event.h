#pragma once

#include <array>

#include "framework/host/touch_component.h"

namespace vomel {

class String;

/// Where one finger of a pinch is, in screen pixels.
struct PinchPoint {
  int x = 0;
  int y = 0;
};

/// One touch, delivered to a surface for one of its areas.
struct TouchEvent {
  enum Type {
    TYPE_DOWN,         ///< The touch went down on the area.
    TYPE_UP,           ///< It was released over the area.
    TYPE_ENTER,        ///< It came over the area.
    TYPE_LEAVE,        ///< It is no longer over the area, or has ended.
    TYPE_MOVE,         ///< It moved over the area, having begun elsewhere.
    TYPE_CLICK,        ///< It was released close to where it went down.
    TYPE_LOST,         ///< It began on the area and has left it or ended.
    TYPE_DRAG,         ///< It began on the area and moved: dx, dy from where it began.
    TYPE_GRID_DRAG,    ///< It moved by dx, dy whole grid steps.
    TYPE_CELL_DRAG,    ///< It is over the cell in column dx, row dy.
    TYPE_CANCEL,       ///< The area is no longer registered. Has no position.
    TYPE_PINCH_START,  ///< Two fingers began a pinch over the area.
    TYPE_PINCH,        ///< Their distance changed by `pinch` game units.
    TYPE_ON,           ///< The area is held; sent in every cycle.
  };

  /// Whether the type means that the touch is still on the area.
  static constexpr bool IsPositive(Type type) {
    return type == TYPE_DOWN || type == TYPE_ENTER || type == TYPE_MOVE || type == TYPE_DRAG ||
           type == TYPE_GRID_DRAG || type == TYPE_CELL_DRAG;
  }
  bool IsPositive() const { return IsPositive(type); }

  /// For example "TouchEvent:TYPE_CLICK (3,7)".
  String ToString() const;

  Type type = TYPE_DOWN;
  TouchComponent* component = nullptr;  ///< Never null in a delivered event.
  int dx = 0;
  int dy = 0;
  int x = 0;  ///< The pointer, in the surface's game units.
  int y = 0;
  float speedX = 0;  ///< Screen pixels a second.
  float speedY = 0;
  int pinch = 0;
  std::array<PinchPoint, 2> pinchPointBegin{};
  std::array<PinchPoint, 2> pinchPointNow{};
};

}  // namespace vomel
