#pragma once

#include <array>

#include "game/gameutil/command_queue.h"
#include "game/prelude.h"

namespace orvanta {

/// One person on an island: a resident, a guest, or a creature that lives there.
class Human {
 public:
  enum Type : int { TYPE_RESIDENT, TYPE_GUEST, TYPE_ENEMY, TYPE_END };
  enum ResidentState : int { STATE_HOME = 0, STATE_GO_ISLAND = 6 };
  enum CreatureState : int { ENEMY_STATE_HOME = 0, ENEMY_STATE_GO_ISLAND = 4 };
  enum VehicleType : int8_t { VEHICLE_TYPE_NONE, VEHICLE_TYPE_RAFT, VEHICLE_TYPE_BALLOON, VEHICLE_TYPE_VOMELMAN };
  enum MapMoveMode : int8_t { MAP_MOVE_MODE_NONE, MAP_MOVE_MODE_SEA, MAP_MOVE_MODE_SKY };
  /// The first element of a command. The values are saved.
  enum Opcode : int {
    SCR_MOVE = 0,
    SCR_MOVE_STEP = 1,
    SCR_MOVE_ROUTE = 2,
    SCR_MOVE_ACL = 3,
    SCR_ROTATE = 4,
    SCR_STATE = 5,
    SCR_REMOVE = 6,
    SCR_WAIT = 7,
    SCR_ANIMATION = 8,
    SCR_FUKIDASHI = 9,
    SCR_WORK = 22,
    SCR_SEARCH_HOUSE_OR_REST = 23,
    SCR_HARVEST = 24,
    SCR_BUILD = 25,
    SCR_PLACE_ANIME = 26,
    SCR_RESET_WORKER_SEB = 27,
    SCR_HIDE = 28,
    SCR_KYORO_KYORO = 29,
    SCR_CHANGE_MOVE_STATE = 31,
    SCR_SAILING_MOVE = 32,
    SCR_SET_PROCESS_STEP = 33,
    SCR_START_SEARCH = 34,
    SCR_FIND_HARVEST_ICON = 35,
    SCR_NO_HOUSE_REST = 36,
    SCR_REST_HOUSE = 37,
    SCR_ENEMY_REST_HEAL = 38,
    SCR_GO_PORT = 39,
    SCR_MEET_PORT = 40,
    SCR_ISLAND_OUT = 41,
    SCR_SAILING = 42,
    SCR_ISLAND_IN = 43,
    SCR_SET_MAP_MOVE_MODE = 44,
    SCR_GO_AREA = 45,
    SCR_WORK_CHIP_FRAME_RESET = 46,
    SCR_REPAIR_SURVIVAL = 47,
    SCR_FIRST_GET_HOUSE = 48,
    SCR_DOJO = 49,
    SCR_CARRY_HARVEST = 50,
    SCR_BALLOON_FLOAT_TO_MOVE = 51,
    SCR_MAP_MOVE_BALLOON = 52,
    SCR_BALLOON_ARRIVE_DOWN = 53,
    SCR_SET_VEHICLE = 54,
    SCR_VOMELMAN_FLOAT_TO_MOVE = 55,
    SCR_VISIT_QUEUE = 200,
    SCR_VISIT_QUEUE_WAIT = 201,
    SCR_VISIT_ACTION = 202,
    SCR_VISIT_HOTEL = 203,
    SCR_ADD_MONEY = 300,
    SCR_ADD_HARVEST_MONEY = 301,
    SCR_HARVEST_ALL_END_CHECK = 500,
  };

  /// `drawH_` counts in this fraction of a pixel.
  static constexpr int HEIGHT_UNIT = 4096;
  /// How high a glyph of `workGetEffect_` jumps, by a tenth of its timer.
  static constexpr std::array<int, 17> TJumpTable = {2, 4, 6, 8, 10, 11, 10, 8, 6, 4, 2, 0, 0, 0, 0, 0, 0};

  /// An animation and a frame of it.
  struct Pose {
    int seb = 0;
    int frame = 0;
  };
  /// An afterimage of the flying mascot.
  struct Track {
    int x = 0;
    int y = 0;
    int height = 0;
    int dir = 0;
    int life = 0;
    bool onIsland = true;
  };

  /// An empty person, for `Load`.
  Human();
  /// A new person, who takes the game's next id.
  Human(int type, int characterIndex);

  void Save(OutputStream& os) const;
  void Load(InputStream& in);
  /// Ties a loaded person to its map and creature.
  void DeserializeFinal();

  void SetPosition(float x, float y, int dir);
  void SetMap(MapPtr map);
  void ChangeState(int state);
  void ClearWork();
  void ClearScript();
  void AddCommandState(int state);

  // ---- Queries.

  bool Visible() const { return hide_ != YES && hideCount_ < 1; }
  MapChip* GetUnderChip() const;
  bool CheckOnWater() const;
  bool CheckOnSea() const;
  bool CheckSailing() const { return mapMoveMode_ == MAP_MOVE_MODE_SEA; }
  const Command* GetFirstScript() const { return script_.Head(); }
  int GetMoveHPMax() const;
  void ClearFukidashi();

  // ---- Drawing, in screens/main/scene. (ofX, ofY) is where map pixel (0, 0) lands.

  /// Puts the person, who is at `index` of its kind's list, into the scene list.
  void RegistZSort(int index, int ofX, int ofY);
  Pose GetDrawInfo() const;
  /// With the feet at (px, py).
  void Draw(Graphics& g, int px, int py);
  /// What shows above the scene: icons, gauges and balloons. It also ends a creature's resting look.
  void DrawOpt(Graphics& g, int ofX, int ofY);

  // ---- State.

  int id_ = 0;
  int type_ = TYPE_RESIDENT;
  int characterIndex_ = 0;
  EnemyPtr enemyModel_;
  MapPtr map_;
  int state_ = 0;
  int processStep_ = 0;
  CommandQueue script_;

  float x_ = 0;
  float y_ = 0;
  int dir_ = 0;
  int frame_ = 0;
  int loopFrame_ = 0;
  int drawX_ = 0;
  int drawY_ = 0;
  int drawH_ = 0;
  int riseHeight_ = 0;
  Point paint_;  ///< Where the scene last placed the person.
  int overwriteSeb_ = -1;
  Flag hide_ = NO;
  int hideCount_ = 0;
  int8_t vehicleType_ = VEHICLE_TYPE_NONE;
  int8_t mapMoveMode_ = MAP_MOVE_MODE_NONE;
  Vector<Track> vomelmanTrack_;

  int16_t homeX_ = -1;
  int16_t homeY_ = -1;
  int moveHP_ = 0;
  int workerSeb_ = -1;
  int workerFrame_ = -1;
  int16_t workX_ = -1;
  int16_t workY_ = -1;
  int16_t shopHarvest_ = -1;
  /// The glyphs that jump after a harvest, each as its timer, its frame, one more value and its row.
  std::optional<Vector<Vector<int>>> workGetEffect_;

  int fukidashiTime_ = 0;
  int fukidashiTimeMax_ = 0;
  int fukidashiNo_ = -1;
};

}  // namespace orvanta
