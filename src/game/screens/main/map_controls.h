#pragma once

#include "game/prelude.h"

namespace vomel {
struct TouchEvent;
}

namespace orvanta {

class MapCamera;

/// Turns keys and gestures on the map into moves of the camera, and into the screens that tell about what is picked.
class MapControls {
 public:
  /// How far a pinch travels at the natural size before it zooms in.
  static constexpr int PINCH_SACLE_PADDING = 40;

  /// The edges of the view towards which a held building scrolls.
  struct Directions {
    bool up = false;
    bool right = false;
    bool down = false;
    bool left = false;
    bool Any() const { return up || right || down || left; }
  };

  explicit MapControls(GameForm& form) : form_(form) {}

  /// Call it before each frame's keys: slow frames move the cursor further.
  void MeasureFrame();
  /// One step of movement by keys, edge scrolling or inertia. True when something moved.
  bool MoveCursor();
  /// The keys of the three states that build nothing.
  void KeyMain();
  void KeyMapSelect();
  void KeyMap();
  void OnTouchCamera(const TouchEvent& e);

  /// Whether a finger holds the building cursor.
  bool IsDraggingBuilding() const;
  static Directions GetTouchedEdges();

  int touchBuildDragFrame_ = 0;  ///< Frames drawn since it took hold.

 private:
  MapCamera& camera() const;
  Point GetStep(const Directions& held) const;
  void ScrollAtEdge(Point step);
  void Coast();
  void ReviseCursor();

  void SelectPerson(const Human& human);
  void SelectCell();
  void ShowChosenMap(bool changed);

  void TouchDown(const TouchEvent& e, Point at);
  void GrabBuilding(Point at);
  void TouchUp(Point delta);
  void ClickIsland(Point at);
  void ClickBuilding(Point at);
  void Drag(const TouchEvent& e, Point at, Point delta);
  void Pinch(int change);

  GameForm& form_;

  int64_t lastKeyTime_ = 0;
  int64_t diffKeyTime_ = 0;  ///< Since the frame before, in milliseconds, at most a second.
  float cursorAccel_ = 1;
  int cursorPressCnt_ = 0;

  Point buildDown_;                ///< Where on the screen the touch began.
  bool buildLock_ = false;         ///< It has not yet moved far enough to be a drag.
  bool touchDragCamera_ = false;   ///< A drag moves the view,
  bool touchBuildDrag_ = false;    ///< or the building cursor.
  bool isBuildTrack_ = false;      ///< The building cursor follows the finger.
  bool touchSkip_ = false;         ///< A drag jumped further than a finger moves in a frame.
  bool pinching_ = false;          ///< Two fingers are down; drags wait.
  std::optional<Point> lastDrag_;  ///< The latest move of this touch; one that has moved is no tap.
  /// A touch has taken the cursor from the view's centre, to which it returns before it moves on.
  bool touchCursorRevision_ = false;
  PointF touchCameraSpeed_;
  PointF touchCameraDecimal_;
  int pinchScaleValue_ = 120;
};

}  // namespace orvanta
