#pragma once

#include <initializer_list>
#include <optional>

#include "framework/core/vector.h"

namespace vomel {

/// A rectangle cut into cells, for drags that report the cell under the pointer.
struct DragCell {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int xcells = 0;
  int ycells = 0;
  /// `joinedCount` cells from `joinedStart` on count as one.
  int joinedStart = 0;
  int joinedCount = 1;
};

/// How far a touch area reaches beyond what was drawn.
struct TouchMargin {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

/// How a touch area behaves. Options come from a pool, are made anew while each frame is drawn, and stay valid through
/// the next dispatch and for as long as a touch holds their area: `TouchOption::Create(FLAG_MARKER)->Margin(…)`.
/// UI thread only.
class TouchOption {
 public:
  /// Areas below this one are offered the touch as well.
  static constexpr int FLAG_THROUGH = 1;
  static constexpr int FLAG_MIN_PRIORITY = 2;
  static constexpr int FLAG_MAX_PRIORITY = 4;
  static constexpr int FLAG_TOP_PRIORITY = 8;
  /// Takes moves and releases only when the press went down on an area of the same id.
  static constexpr int FLAG_SAME_ID = 1024;
  // The rest mean something only to the code that registers the areas.
  static constexpr int FLAG_MARKER = 16;
  static constexpr int FLAG_CANCEL_SCREEN_LIMIT = 32;
  static constexpr int FLAG_CANCEL_COMPONENT = 64;
  static constexpr int FLAG_TOUCH_RECT = 128;
  static constexpr int FLAG_TOUCH_F_RECT = 256;
  static constexpr int FLAG_SCROLL_BAR_ADD_MARGIN = 512;
  static constexpr int FLAG_TOUCH_LIGHT = 2048;

  static TouchOption* Create(int flag = 0);
  static TouchOption* Create(std::initializer_list<int> args);
  static TouchOption* Create(const Vector<int>& args);
  /// Drags are reported in whole steps of the grid; 0 means no grid in that direction.
  static TouchOption* Drag(int gridX, int gridY, int flag = 0);
  /// Drags are reported as the cell under the pointer.
  static TouchOption* Drag(int x, int y, int w, int h, int xcells, int ycells, int flag = 0);

  /// Frees every pooled option that nothing holds; the surfaces then lock those that they still use.
  static void UnlockAll();

  /// Replaces all flags.
  TouchOption* Flag(int flags);
  TouchOption* Margin(int left, int right, int top, int bottom);
  TouchOption* ExtendValues(int value);

  /// Clears the option; the lists keep their storage.
  void Init();

  int flag = 0;
  float dragGridW = 0;
  float dragGridH = 0;
  std::optional<DragCell> dragCell;

  // For the code that registers and handles the areas. An empty list is an absent one.
  Vector<int> args;
  std::optional<TouchMargin> margin;
  int collisionBits = 0;
  Vector<int> extendValues;
  Vector<int> keys;

  bool isLock = false;
  /// Holders outside the surfaces; while there is one, the pool does not reuse the option.
  int hasCount = 0;
};

}  // namespace vomel
