#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The main screen's window onto an island or the world map, and what it points at. Positions are map pixels.
/// An island's cursor belongs to the player; the world map's is kept here.
class MapCamera {
 public:
  static constexpr int CURSOR_HIDE_WAIT = 40;
  static constexpr int NATURAL_SCALE = 100;

  /// Where a finger left the map.
  struct TouchMark {
    Point position;
    int life = 0;  ///< In frames.
  };

  explicit MapCamera(const GameForm& form) : form_(form) {}

  /// The zoom in percent; always natural on the world map.
  int GetScale() const;
  static int GetScaleMin();
  static constexpr int GetScaleMax() { return 200; }
  /// Zooms about the view's centre, within those limits.
  void SetScale(int scale);
  /// The size of the view.
  int GetGameWidth() const;
  int GetGameHeight() const;

  /// The cursor of the map on show.
  Point GetCursor() const;
  /// Moves only the cursor, to anywhere.
  void PlaceCursor(Point position);
  /// Moves the cursor and centres the view on it. With `limit` both stay on the map.
  void SetCursor(int x, int y, bool limit = true);
  /// Moves the view, within the map, and puts the cursor at its centre.
  void SetCameraPosition(int x, int y);
  void CentreCursor();
  /// Puts the cursor of the leader's island on the leader; if the leader is away, the home island's goes to their
  /// house. With `sailing`, a leader on a voyage counts as on no island.
  void SetPlayerCursor(bool sailing);

  /// The point that picks: where a finger last was, where it is, or the island's cursor.
  Point GetDrugPos() const;
  /// The column and row under the cursor. They may lie outside the map.
  Point GetCurCellLocation() const;
  /// Null outside the map.
  MapChip* GetCursorChip() const { return GetChipAt(GetDrugPos()); }
  WorldChip* GetCursorWorldChip() const;
  static MapChip* GetChipAt(Point point);
  /// The unexplored cell whose thicket is drawn over the point, where it rises over the cell behind; or null.
  static MapChip* GetThicketAt(Point point);
  /// Whether the point lies on that cell or within a finger's margin of it.
  bool CheckTouchCell(int xi, int yi, int tx, int ty) const;
  /// The first person whom a finger at `GetDrugPos` touches, or null.
  HumanPtr GetTouchHuman() const;
  static bool Touches(const Human& human, Point point);

  /// Leaves a free camera with that person, or nobody, in focus.
  void SetFocus(HumanPtr human);
  /// Drops a focus that has gone, finds one under `cursor`, and follows it. `moved` says that the player has moved.
  void UpdateFocus(Point cursor, bool moved);
  void ClearTouchMarks();
  /// Once a frame.
  void AgeTouchMark();

  int camX_ = 0;  ///< What shows at the view's top left.
  int camY_ = 0;
  int mapCursorX_ = 0;
  int mapCursorY_ = 0;
  int scale_ = NATURAL_SCALE;  ///< Of islands.
  int cursorHideWait_ = 0;     ///< Frames for which the cursor still shows.
  std::optional<Point> drugPos_;
  std::optional<TouchMark> drugEndPos_;
  HumanPtr focus_;
  int cameraMode_ = 0;  ///< A `GameForm::CameraMode`.
  /// A screen on top is moving the view, and the cursor's marks are left out.
  bool trackingFocus_ = false;

 private:
  bool OnWorldMap() const;
  Box GetBounds() const;
  void Pursue();

  const GameForm& form_;
};

/// Whether a cell is picked by the cursor's point alone, rather than by what is drawn there.
bool IsSelectModeNormal();

}  // namespace orvanta
