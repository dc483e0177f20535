#pragma once

#include <array>

#include "game/prelude.h"
#include "game/screens/main/my_form_base.h"
#include "game/screens/main/scene/map_scene.h"

namespace orvanta {

/// The main screen, on which the island is played.
class GameForm : public MyFormBase {
 public:
  enum State : int {
    STATE_MAIN,
    STATE_BUILD,
    STATE_DESTRUCT,
    STATE_MAP_SELECT,
    STATE_MAP,
    STATE_BUILD_ROAD,
    STATE_REPLACE,
  };
  enum Mode : int { MODE_MAIN, MODE_MAP };
  enum CameraMode : int { CAMERA_MODE_NORMAL, CAMERA_MODE_PURSUIT };
  enum Fade : int { FADE_NONE = -1, FADE_IN, FADE_OUT };

  /// The map view on the screen.
  static inline int VIEW_X = 0;
  static inline int VIEW_Y = 25;
  static inline int VIEW_W = 240;
  static inline int VIEW_H = 215;

  /// How whatever floats bobs up and down.
  static constexpr std::array<int, 10> waveTable_ = {0, -1, -2, -2, -1, 0, 1, 2, 2, 1};

  GameForm();

  /// Keeps the music that suits the scene and the hour playing.
  void PlayBGM();
  /// Has the map picture drawn anew.
  void ResetOffscreen();
  /// Has the cached map drawn anew.
  void InvalidateMap();
  /// The same for the draw area and the top bar as well, followed by `ViewChange`.
  void InvalidateAll();

  /// The zoom in percent; always 100 on the world map.
  int GetScale() const;
  /// Makes the offscreen buffers anew, for the present size of the view.
  void InitOffscreen();
  /// The size of the view in map pixels.
  int GetGameWidth() const;
  int GetGameHeight() const;
  /// Where map pixel (0, 0) lands.
  int GetViewOffsetX() const { return VIEW_X - camX_; }
  int GetViewOffsetY() const { return VIEW_Y - camY_; }
  /// The map pixel that is touched, was last touched, or has the cursor.
  Point GetDrugPos() const;
  /// Whether a finger is on the map, or its mark still shows.
  bool HasDrugPos() const;
  /// The cells under the cursor, or null.
  MapChip* GetCursorChip() const;
  WorldChip* GetCursorWorldChip() const;
  /// The columns and rows of the road that is being laid or removed.
  Vector<Point> GetBuildRoadList() const;

  void DrawSky(Graphics& g, int scale) { scene_.DrawSky(g, scale); }
  void DrawNoHouseInfo(Graphics& g, const data::ChipModel& model, int x, int y);

  MapScene scene_{*this};
  int state_ = STATE_MAIN;
  int mode_ = MODE_MAIN;
  int mapChangeSelect_ = 0;
  int fadeType_ = FADE_IN;
  bool sceneMode_ = false;
  bool isShowMainMenu_ = false;
  int frame_ = 0;
  int loopCounter_ = 0;

  int camX_ = 0;
  int camY_ = 0;
  int cameraMode_ = CAMERA_MODE_NORMAL;
  int cursorHideWait_ = 0;
  std::optional<Point> drugPos_;
  HumanPtr focus_;
  bool trackingFocus_ = false;

  int buildNo_ = -1;
  int buildRoadStartX_ = -1;
  int buildEffectWait_ = 0;
  int replaceModel_ = -1;
  int replaceX_ = -1;
  int replaceY_ = -1;
};

}  // namespace orvanta
