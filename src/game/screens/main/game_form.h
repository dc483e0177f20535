#pragma once

#include <array>

#include "game/prelude.h"
#include "game/screens/main/build_tool.h"
#include "game/screens/main/game_clock.h"
#include "game/screens/main/hud.h"
#include "game/screens/main/island_music.h"
#include "game/screens/main/map_camera.h"
#include "game/screens/main/map_controls.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/main/map_layers.h"
#include "game/screens/main/my_form_base.h"
#include "game/screens/main/popups.h"
#include "game/screens/main/sailing_panel.h"
#include "game/screens/main/scene/map_scene.h"

namespace orvanta {

/// The main screen, on which the island is played. It runs the states and the frame; its members own the rest.
///
/// Time passes only in `STATE_MAIN` and `STATE_MAP`, and only while no other screen is on top.
class GameForm final : public MyFormBase {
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
  /// Whether the view is of an island or of the world map.
  enum Mode : int { MODE_MAIN, MODE_MAP };
  enum CameraMode : int { CAMERA_MODE_NORMAL, CAMERA_MODE_PURSUIT };
  enum Fade : int { FADE_NONE = -1, FADE_IN, FADE_OUT };
  static constexpr int FADE_MAX_FRAME = 5;
  static constexpr int SHOW_NAME_TIME = 60;
  /// The height of the top bar.
  static constexpr int MAIN_VIEW_Y = 25;

  /// The map view on the screen.
  static inline int VIEW_X = 0;
  static inline int VIEW_Y = MAIN_VIEW_Y;
  static inline int VIEW_W = 240;
  static inline int VIEW_H = 215;

  /// How whatever floats bobs up and down.
  static constexpr std::array<int, 10> waveTable_ = {0, -1, -2, -2, -1, 0, 1, 2, 2, 1};
  /// Where the clouds of a voyage's scenery stand, in percent of the way.
  static constexpr std::array<int, 6> cloudPosRatio_ = {20, 60, 80, 90, 110, 125};

  GameForm();
  ~GameForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  void SetTouchValue(int type, int value) override;
  bool OnTouchEvent(TouchEvent& e) override;
  String ToString() const override;

  // ---- States.

  /// Also drops the focus and refreshes the maps.
  void ChangeState(int state);
  /// Shows the soft labels of the state, unless a fade runs.
  void SetStateSoftLabel() { SetStateSoftLabel(state_); }
  void SetStateSoftLabel(int state);
  void SetFadeType(int type);
  bool IsBuildState() const;
  /// Also true while the choice of maps only previews it.
  bool ShowsWorldMap() const;
  /// These enter the building states, with rows of the chip models: what to build, or what to leave behind.
  bool BuildMode(int no);
  bool DestructMode(int destructNo);
  void ReplaceMode(int des);

  /// Keeps the music that suits the scene and the hour playing. Call it once a frame.
  void PlayBGM() { music_.PlayBGM(sailing_.IsOpen()); }

  // ---- The view. `MapCamera` has the contracts.

  /// Fits the view rectangle to the game view.
  static void ViewChange();
  int GetScale() const { return camera_.GetScale(); }
  void SetScale(int scale) { camera_.SetScale(scale); }
  int GetGameWidth() const { return camera_.GetGameWidth(); }
  int GetGameHeight() const { return camera_.GetGameHeight(); }
  /// Where map pixel (0, 0) lands.
  int GetViewOffsetX() const { return VIEW_X - camera_.camX_; }
  int GetViewOffsetY() const { return VIEW_Y - camera_.camY_; }
  void SetCursor(int x, int y, bool limit = true) { camera_.SetCursor(x, y, limit); }
  void SetCameraPosition(int x, int y) { camera_.SetCameraPosition(x, y); }
  void SetPlayerCursor(bool sailing) { camera_.SetPlayerCursor(sailing); }
  Point GetDrugPos() const { return camera_.GetDrugPos(); }
  /// Whether a finger is on the map, or its mark still shows.
  bool HasDrugPos() const { return camera_.drugPos_ || camera_.drugEndPos_; }
  MapChip* GetCursorChip() const { return camera_.GetCursorChip(); }
  WorldChip* GetCursorWorldChip() const { return camera_.GetCursorWorldChip(); }
  Vector<Point> GetBuildRoadList() const { return build_.GetBuildRoadList(); }

  // ---- Drawing.

  /// Forgets what the layers hold, and fits the view rectangle.
  void InitOffscreen();
  /// Has the map layer drawn anew.
  void ResetOffscreen() { layers_.RequestMap(); }
  void InvalidateMap() { ResetOffscreen(); }
  void InvalidateAll() { InitOffscreen(); }
  bool DrawOffscreen(Graphics& g) { return scene_.DrawOffscreen(g); }
  void DrawSky(Graphics& g, int scale) { scene_.DrawSky(g, scale); }
  void DrawSailing(Graphics& g, int ofx, int ofy) { sailing_.DrawSailing(g, ofx, ofy); }
  static int ANCRX(int value) { return Hud::ANCRX(value); }
  static void DrawDownBar(Graphics& g, int x, int y, int w) { Hud::DrawDownBar(g, x, y, w); }
  static void DrawNoHouseInfo(Graphics& g, const data::ChipModel& model, int x, int y) {
    Hud::DrawNoHouseInfo(g, model, x, y);
  }

  // ---- State.

  int state_ = STATE_MAIN;
  int mode_ = MODE_MAIN;
  int fadeType_ = FADE_IN;
  bool sceneMode_ = false;
  bool isShowMainMenu_ = false;
  int frame_ = 0;        ///< Steps since the state changed.
  int loopCounter_ = 0;  ///< Updates that ran to their end.

  /// In `STATE_MAP_SELECT`: the `Player::MapType` that is chosen, and how many are offered.
  int mapChangeSelect_ = 0;
  int mapSelectCount_ = 0;
  /// The choice before a touch changed it.
  std::optional<int> mapChangeSelectOld_;

  MapCamera camera_{*this};
  MapControls controls_{*this};
  BuildTool build_{*this};
  GameClock clock_;
  MapScene scene_{*this};
  MapLayers layers_{*this};
  Hud hud_{*this};
  SailingPanel sailing_;
  MapEffects effects_;
  Popups popups_;

 private:
  /// What the screen is busy with, for error reports.
  enum Routine : int { IDLE = -1, UPDATING = 1, DRAWING = 2, TICKING = 10 };

  SubFormPtr TakePlayBonus();
  bool PushDebugMenu();
  bool AdvanceFade();
  int CountSteps() const;
  bool OpenSoftKeyScreen();
  void _update(int frameCount);
  bool Simulate(bool firstStep);
  /// One step of the trophy on show; true when it ended the step.
  bool PresentTrophy();
  void Key();

  void _draw(Graphics& g);
  void AddTouchAreas(Graphics& g) const;
  void DrawMainArea(Graphics& g);
  void DrawWorldMap(Graphics& g);
  void DrawBottomStrip(Graphics& g);
  void DrawFade(Graphics& g) const;

  IslandMusic music_;
  SubFormPtr menu_;
  int fadeFrame_ = 0;
  int showIslandNameTime_ = 0;
  bool init_ = false;
  Routine errFunc_ = IDLE;
};

}  // namespace orvanta
