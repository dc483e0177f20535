#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "framework/host/keys.h"
#include "framework/host/motion_event.h"
#include "framework/host/pinch_tracker.h"
#include "framework/host/touch_event.h"

namespace vomel {

class Graphics;

/// A rectangle of the screen with its own scale. While it is drawn, the drawing code registers touch areas on it;
/// between frames it records pointer input; once a frame the manager has it match the two and deliver touch events.
/// Once warm, none of this allocates. UI thread only, except that pointer input may arrive on any thread.
class SurfaceBase {
 public:
  SurfaceBase() = default;
  SurfaceBase(const SurfaceBase&) = delete;
  SurfaceBase& operator=(const SurfaceBase&) = delete;
  virtual ~SurfaceBase() = default;

  // Geometry, in screen pixels.

  void SetLocation(int x, int y);
  void SetSize(int width, int height);
  void SetHeight(int height) { height_ = height; }
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  /// In percent: at 200 a game unit is two pixels.
  void SetScaleRatio(float scale) { scaleRatio_ = scale; }
  float GetScaleRatio() const { return scaleRatio_; }
  /// The size in game units; while the surface draws, in the units of the context's present scale.
  int GetGameWidth() const { return ToGameLength(width_); }
  int GetGameHeight() const { return ToGameLength(height_); }
  /// Added to a finger's y, because a finger lands below what it aims at. The mouse gets none.
  int GetTouchOffset() const;

  // Drawing and registration.

  /// Calls Draw.
  void OnDraw(Graphics& g);
  virtual bool IsGameSurface() const = 0;
  virtual void RotateClear() = 0;

  virtual void BeginTouchRegist(Graphics& g);
  virtual void EndTouchRegist(Graphics& g);
  /// Whether registration is open: between the two calls above, and while an offscreen image is drawn.
  bool IsRegistTouch() const;
  void SetRegistTouch(bool open) { registTouch_ = open; }

  /// Registers an area, in game units, until the next ClearTouchComponent. Null while registration is closed.
  TouchComponent* AddTouchComponent(int id, int x, int y, int width, int height, int value = 0,
                                    TouchOption* option = nullptr);
  /// Registers a component that the caller keeps alive.
  TouchComponent* AddTouchComponent(TouchComponent& component);
  void ClearTouchComponent() { components_.clear(); }

  /// In order of registration, until a dispatch cycle sorts them by priority. Registering invalidates the span.
  std::span<TouchComponent* const> GetComponents() const { return components_; }
  int GetComponentLength() const { return static_cast<int>(components_.size()); }
  TouchComponent* GetComponent(int index) const { return components_.at(index); }
  /// The first registered area that matches, or null.
  TouchComponent* GetComponent(int id, int value) const { return FindComponent(TouchComponent::GetKey(id, value)); }
  TouchComponent* GetComponentId(int id) const;
  bool ExistTouchComponent(const TouchComponent& component) const { return FindComponent(component.GetKey()); }

  // The touch, as of the last dispatch cycle.

  bool IsTouch() const { return touch_; }
  /// Whether the pointer is down on that area.
  bool CheckTouch(int id, int value) const;
  /// Whether the touch began on that area, or on any area of that id, and has not left it.
  bool CheckFirstTouch(int id, int value) const;
  bool CheckFirstTouch(int id) const;
  /// The pointer's last position, in game units.
  int GetLastTouchX() const { return lastTouch_.x; }
  int GetLastTouchY() const { return lastTouch_.y; }
  /// Whether that pointer is the mouse, not a finger.
  bool IsMouseTouch() const { return mouseTouch_; }
  static constexpr bool CheckHitPointRect(int x, int y, int rcx, int rcy, int rcw, int rch) {
    return rcx <= x && x < rcx + rcw && rcy <= y && y < rcy + rch;
  }

  /// For OnTouchEvent: the first event of this cycle still to be delivered to an area with that id or key, of that
  /// type when one is given; or null.
  const TouchEvent* GetTouchEventId(int id, std::optional<TouchEvent::Type> type = {}) const;
  const TouchEvent* GetTouchEventKey(int64_t key, std::optional<TouchEvent::Type> type = {}) const;

  // Input from the canvas.

  /// Records the event for the next dispatch cycle.
  virtual void OnReceiveTouchEvent(const MotionEvent& event);
  /// A keypad key went down: a KEYID_ from the keyboard, KEY_ bits from a widget.
  virtual void OnKeyDown(int /*key*/) {}
  /// A keyboard key went down.
  virtual void OnKeyEvent(const KeyEvent& /*event*/) {}

  // The dispatch cycle.

  virtual void DoBegin();
  /// Offers the touch to an area. Returns true when the area takes it, so that no lower one is asked.
  virtual bool DoEvent(TouchComponent& c);
  /// Delivers the cycle's events. An override calls this first.
  virtual void DoEnd();

 protected:
  virtual void Draw(Graphics& g) = 0;
  virtual void OnTouchEvent(const TouchEvent& event) = 0;
  virtual bool CanRegistComponent() const { return true; }

 private:
  struct LocalPoint {
    int x = 0;
    int y = 0;
  };

  /// A pointer event, with the touch offset that applied when it arrived.
  struct MotionEventRecord {
    MotionEvent event;
    int touchOffset;
  };

  /// A touch that is attached to an area.
  struct TouchPoint {
    TouchPoint(TouchComponent& c, LocalPoint at);

    int64_t key;
    TouchComponent* component;
    LocalPoint position;
    float dragBaseX;  ///< Grid drags count from here, and move it by whole steps.
    float dragBaseY;
  };
  using TouchList = std::vector<TouchPoint>;

  int ToGameLength(int pixels) const;
  LocalPoint ToLocal(float screenX, float screenY) const;
  LocalPoint ToLocal(const MotionEventRecord& record) const;
  static bool Holds(const TouchComponent& c, LocalPoint point);
  static bool Contains(const TouchList& list, int64_t key);
  TouchComponent* FindComponent(int64_t key) const;
  TouchComponent& TakePooledComponent();
  void Record(const MotionEventRecord& record);

  void CancelIfVanished(TouchList& list);
  void AddEvent(TouchEvent::Type type, TouchComponent& c, int dx = 0, int dy = 0);
  bool WasPressedThisCycle(const TouchComponent& c) const;
  TouchPoint* FindStartPoint(int64_t key);
  void BeginTouch(TouchComponent& c);
  void TestPress(TouchComponent& c);
  void TestMove(TouchComponent& c);
  void TestRelease(TouchComponent& c);
  void AddDragEvent(TouchComponent& c, TouchPoint& start);
  void TestPinch(TouchComponent& c, size_t firstEvent);
  void AddLeaveEvents();
  void UpdateTouchLists(int action);
  void AddHoldEvents(size_t firstEvent);
  void StampEvents();
  void DeliverEvents();
  void ResumeReceipt();
  void ForgetPressAfterRelease();

  int x_ = 0;
  int y_ = 0;
  int width_ = 0;
  int height_ = 0;
  float scaleRatio_ = 100;
  Graphics* graphics_ = nullptr;  ///< Set while the surface draws.

  bool registTouch_ = false;
  std::vector<std::unique_ptr<TouchComponent>> componentBuffer_;
  size_t firstUnlocked_ = 0;  ///< Every pooled component before this one is locked.
  std::vector<TouchComponent*> components_;

  /// Guards the records and the pinch. While `lock_` is set they belong to the cycle, and input waits in `delay_`.
  std::mutex receiveMutex_;
  bool lock_ = false;
  std::optional<MotionEventRecord> start_;  ///< The first event since the last cycle.
  std::optional<MotionEventRecord> last_;   ///< The latest event since the last cycle.
  std::optional<MotionEventRecord> last2_;  ///< The latest event of any earlier cycle.
  std::vector<MotionEventRecord> delay_;
  PinchTracker pinch_;

  TouchList startTouchList_;  ///< Areas that the touch began on.
  TouchList lastTouchList_;   ///< Areas under the pointer.
  std::optional<int> touchDownComponentId_;
  bool delayEraseTouchDownComponentId_ = false;
  bool touch_ = false;
  LocalPoint lastTouch_;  ///< During a cycle that has a new event, where that was.
  bool mouseTouch_ = false;

  std::vector<TouchEvent> taskBuffer_;   ///< What this cycle's area tests found.
  std::vector<TouchEvent> touchEvents_;  ///< What is still to be delivered.
};

/// Sorts by rising priority, in place; equals keep their order.
void SortByPriority(std::span<TouchComponent*> components);

}  // namespace vomel
