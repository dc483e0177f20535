#pragma once

#include <array>
#include <span>

namespace vomel {

/// One finger, or the mouse, in a motion event.
struct MotionPointer {
  int id = 0;
  float x = 0;  ///< Screen pixels from the top-left corner.
  float y = 0;
  float deltaX = 0;
  float deltaY = 0;  ///< Positive upward, unlike `y`.
  float deltaTime = 0;
};

/// One pointer event on its way from the canvas to the surfaces. A plain value: copying it allocates nothing.
class MotionEvent {
 public:
  static constexpr int MAX_POINTERS = 10;

  static constexpr int ACTION_DOWN = 0;
  static constexpr int ACTION_UP = 1;
  static constexpr int ACTION_MOVE = 2;
  static constexpr int ACTION_CANCEL = 3;
  static constexpr int ACTION_OUTSIDE = 4;
  /// Further fingers. These two carry PointerBit(id) for each of them.
  static constexpr int ACTION_POINTER_DOWN = 5;
  static constexpr int ACTION_POINTER_UP = 6;
  /// The second pointer of a wheel pinch.
  static constexpr int ACTION_POINTER_2_DOWN = 261;
  static constexpr int ACTION_POINTER_2_UP = 262;

  static constexpr int PointerBit(int id) { return static_cast<int>(256u << (id & 31)); }

  /// Pointers beyond MAX_POINTERS are left out.
  MotionEvent(int action, std::span<const MotionPointer> pointers, bool isMousePointer)
      : action_(action), isMousePointer_(isMousePointer) {
    for (const MotionPointer& pointer : pointers) {
      if (pointerCount_ < pointers_.size()) pointers_[pointerCount_++] = pointer;
    }
  }
  MotionEvent(int action, const MotionPointer& pointer, bool isMousePointer)
      : MotionEvent(action, std::span(&pointer, 1), isMousePointer) {}

  int GetAction() const { return action_; }
  bool IsMousePointer() const { return isMousePointer_; }
  std::span<const MotionPointer> GetPointers() const { return {pointers_.data(), pointerCount_}; }
  /// The first pointer; all zero when there is none.
  const MotionPointer& GetPrimary() const { return pointers_.front(); }

 private:
  int action_;
  bool isMousePointer_;
  size_t pointerCount_ = 0;
  std::array<MotionPointer, MAX_POINTERS> pointers_{};
};

}  // namespace vomel
