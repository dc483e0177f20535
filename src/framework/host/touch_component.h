#pragma once

#include <climits>
#include <cstdint>

#include "framework/host/touch_option.h"

namespace vomel {

class SurfaceBase;

/// A touch area, registered on a surface for one frame by the code that drew it. Components with the same id and value
/// are the same target, whichever objects they are. They belong to their surface's pool: keep keys, not pointers.
struct TouchComponent {
  static constexpr int NO_PAINT = INT_MAX;

  static constexpr int64_t GetKey(int id, int value) { return int64_t{id} << 32 | static_cast<uint32_t>(value); }
  static constexpr int GetId(int64_t key) { return static_cast<int>(key >> 32); }
  int64_t GetKey() const { return GetKey(id, value); }

  void SetPaint(int px, int py) {
    paintX = px;
    paintY = py;
  }
  void SetPaint(int px, int py, int frame) {
    SetPaint(px, py);
    paintFrame = frame;
  }

  /// Whether the option has any of these TouchOption flags.
  bool Check(int bit) const { return option && (option->flag & bit) != 0; }

  /// The area with the highest priority under the pointer takes the touch.
  int GetPriority() const {
    if (Check(TouchOption::FLAG_TOP_PRIORITY)) return 3;
    if (Check(TouchOption::FLAG_MAX_PRIORITY)) return 2;
    if (Check(TouchOption::FLAG_MIN_PRIORITY)) return 0;
    return hasCount >= 1 ? -10 : 1;
  }

  SurfaceBase* surface = nullptr;
  int id = -1;  ///< The kind of area.
  int x = 0;    ///< The rectangle, in the surface's game units.
  int y = 0;
  int width = 0;
  int height = 0;
  int value = 0;
  TouchOption* option = nullptr;
  int paintX = NO_PAINT;  ///< Where the registering code paints the touch marker.
  int paintY = NO_PAINT;
  int paintFrame = 0;
  /// The rectangle that was drawn, before the margins widened it, in the same units as x and y; a width below 0 when
  /// the registering code gave none.
  struct Drawn {
    int x = 0;
    int y = 0;
    int width = -1;
    int height = -1;
  } drawn{};
  bool isLock = false;
  /// Holders outside the surface; while there is one, the pool does not reuse the component.
  int hasCount = 0;
};

}  // namespace vomel
