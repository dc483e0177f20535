#pragma once

#include <array>

#include "game/gameutil/command_queue.h"
#include "game/prelude.h"

namespace orvanta {

namespace data {
struct Range;
}

/// One person on an island: a resident, a guest, or a creature that lives there. UI thread only.
///
/// People are steered through their command queue. `Control` fills an empty queue by the rules of the person's kind,
/// and `Update` works it off; human_script.h has the commands' handlers. Positions are map pixels.
class Human {
 public:
  // All of these values are saved.
  enum Type : int { TYPE_RESIDENT, TYPE_GUEST, TYPE_ENEMY, TYPE_END };
  enum ResidentState : int {
    STATE_NORMAL,
    STATE_HOME,
    STATE_MOVE,
    STATE_WORK,
    STATE_HOME_LESS,
    STATE_BUILD,
    STATE_GO_ISLAND,
    STATE_GO_AREA,
    STATE_SEARCH_ISLAND,
    STATE_REMOVED,
  };
  enum CreatureState : int {
    ENEMY_STATE_HOME,
    ENEMY_STATE_WORK,
    ENEMY_STATE_GO_AREA,
    ENEMY_STATE_HOME_LESS,
    ENEMY_STATE_GO_ISLAND,
    ENEMY_STATE_IN_PORT,
  };
  enum GuestState : int {
    GUEST_STATE_GO_VISIT,
    GUEST_STATE_VISIT,
    GUEST_STATE_GO_HOTEL,
    GUEST_STATE_HOTEL,
    GUEST_STATE_RETURN_ISLAND,
    GUEST_STATE_DEAD,
  };
  enum VehicleType : int8_t { VEHICLE_TYPE_NONE, VEHICLE_TYPE_RAFT, VEHICLE_TYPE_BALLOON, VEHICLE_TYPE_VOMELMAN };
  enum WorkMode : int8_t { WORK_MODE_NORMAL, WORK_MODE_BUILD };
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

  /// In pixels for each update.
  static constexpr float BASE_SPEED = 2.23F;
  static constexpr float DEFAULT_SPEED = BASE_SPEED;
  /// People stand this far below the centre of their cell.
  static constexpr int humanMoveOffset_ = 8;
  static constexpr int SIDE_STEP = 4;
  static constexpr int TOFF = 4;
  static constexpr int FUKIDASHI_HEIGHT = 2;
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
  /// By row and column around the home: 1 for a cell that the work search has yet to try.
  using WorkArea = std::array<std::array<int8_t, 3>, 3>;
  enum class WorkSearch { Found, AllTaken, NothingToHarvest };

  // ---- Making and saving.

  /// An empty person, for `Load`.
  Human() = default;
  /// A new person, who takes the game's next id. The caller gives it a map, a place and a state, and lists it.
  Human(int type, int charaIndex);
  void Dispose();

  void Save(OutputStream& os) const;
  /// A short record, a value outside its table or a truncated command throws.
  void Load(InputStream& in);
  /// Ties a loaded person to its map and creature; throws when there is no such creature.
  void DeserializeFinal();

  // ---- The step.

  /// One game update of everybody in `AppData::humans_`: `Control`, `Update`, `RecordPosition` and the removals.
  static void UpdateAll();
  /// Decides what to do next, if the queue is empty.
  void Control();
  /// Advances by one update. `index` is the person's place in its list; false asks to be removed from there.
  bool Update(int index);
  /// Renews the drawn position, which is smoothed over two updates.
  void RecordPosition();

  // ---- Changes.

  /// Puts the person there at once, at the height of the cell.
  void SetPosition(float x, float y, int dir);
  void SetPosition(Point pos, int dir) { SetPosition(static_cast<float>(pos.x), static_cast<float>(pos.y), dir); }
  void SetMap(MapPtr map) { map_ = std::move(map); }
  void ChangeState(int state);
  void SetFukidashi(int id, int time);
  /// Ends the balloon and any special pose.
  void ClearFukidashi();

  // ---- Queries.

  bool Visible() const { return hide_ != YES && hideCount_ < 1; }
  bool Check(int bit) const { return (flag_ & bit) != 0; }
  bool IsLeader() const;
  bool HasHome() const { return homeX_ != -1 && homeY_ != -1; }
  bool HasWorkPos() const { return workX_ != -1 && workY_ != -1; }
  /// The position, truncated.
  Point GetPosition() const { return {static_cast<int>(x_), static_cast<int>(y_)}; }
  /// Null without a map, outside it and in a hidden area.
  MapChip* GetUnderChip() const;
  /// Inside a building that hides who is in it, where the scene does not draw the person: a guest at its visit, a
  /// resident or companion resting or training, and one on the cell of its own finished home, going in or coming out.
  bool IsIndoors() const;
  /// In a river, and on the sea.
  bool CheckOnWater() const;
  bool CheckOnSea() const;
  /// On the world map, by raft and by air.
  bool CheckSailing() const { return mapMoveMode_ == MAP_MOVE_MODE_SEA; }
  bool CheckFloat() const { return mapMoveMode_ == MAP_MOVE_MODE_SKY; }
  /// Of a resident or a guest; null without one.
  data::Character* GetCharacter() const;
  /// The length of an animation of the person's own set: the creatures', or the body's.
  int GetMaxFrame(int seb) const;

  // ---- Walking.

  float GetMoveSpeed() const;
  /// The `RouteType` of the person's searches.
  int ConvMoveType() const;
  /// One step of a straight leg; true once there. A `rapid` of 0 is the person's own speed, and a negative one jumps.
  bool Move(float x, float y, float rapid);
  bool Move(Point to, int rapid = 0);
  /// Searches a route and queues its legs. Gives the point at which they end.
  Point MoveStart(int x, int y, int rapid = 0, int offset = 0);
  Point MoveStartWorld(int x, int y, int rapid = 0, int offset = 0);
  /// The points of a walk over an island, without its start. It always ends at the goal; when no route reaches that,
  /// `offset` moves the end away from the last cell reached, or if negative towards it.
  static Vector<Point> MoveStart(Map& map, bool isHuman, int moveType, Point start, Point goal, int dir, int offset);
  /// The same over the world map.
  static Vector<Point> MoveStartWorld(Point start, Point goal, int offset, int moveType);
  /// Queues a walk in two legs along the cell axes. With `side` it changes column first.
  void AddMoveCommand(int x1, int y1, int x2, int y2, int rapid, bool side);
  /// The `Direction` from the first point to the second.
  static int GetDirect(int x1, int y1, int x2, int y2);
  /// Squares the corners of a path that starts from (x, y), and drops the points that it does not need.
  static void Smooth(Vector<Point>& lines, int x, int y);
  /// Whether the straight line between two cells stays off the sea.
  bool CheckSeaRoute(float fromXi, float fromYi, float toXi, float toYi) const;

  // ---- Residents and creatures.

  void ControlChar();
  /// Ends the work and sends the person home. With `atOnce` it is put there, exhausted.
  void GoHome(bool atOnce = false);
  /// The next step towards the expedition's area.
  void GoArea();
  /// Chooses the next cell to work on around the home.
  WorkSearch SetWorkPos();
  /// Takes on the nearest free building site, if there is one.
  bool CheckBuildChip();
  /// True when the work is void, because its cell has changed since it began. That also ends the working pose.
  bool CheckWorkChip();
  void ClearWork();
  /// These are null for none.
  MapChip* GetWorkChip() const;
  MapChip* GetHouseChip() const;
  /// The best paying shop with room for goods beside the work cell.
  MapChip* GetCircleShop();
  int GetMoveHPMax() const;
  void MoveHPMax() { moveHP_ = GetMoveHPMax(); }
  bool CheckMoveHPMax() const { return moveHP_ >= GetMoveHPMax(); }
  int GetWorkPow() const;
  /// In hundredths of a point of stamina for each update of rest.
  int GetHealPow() const;
  /// The bonus to each amount, and the pose, of harvesting with that row of the tools, or -1.
  data::Range GetHarvestAdd(int place) const;
  int GetHarvetstSeb(int place) const;

  // ---- Guests.

  void ControlGuest();
  /// Chooses among spots, preferring near ones. With `longCut` it gives null rather than one beyond its strength.
  MapChip* GetVisitChip(const Vector<MapChip*>& visitList, bool longCut) const;
  /// Walks to the queue of that cell, or on the way home to that of the port, and waits in it.
  void SetVistQueue(int ax, int ay);
  /// At the front of the queue; false while there is nothing to board.
  bool ArriveVisitQueue();
  /// Gives up the queue.
  void ReturnVisitQueue();
  void ClearVisitQueue();
  bool IsVisiting(int ax, int ay) const { return visitChipAx_ == ax && visitChipAy_ == ay; }
  /// One update of the service at a spot, on the command `scr`; true when it is over.
  bool VisitAction(Command& scr);

  // ---- The queue. What a running command adds goes right behind it; `Insert…` puts a command ahead even of that.

  /// Works the queue off until a command waits; false when the person is to be removed.
  bool Script(int thisIndex);
  const Command* GetFirstScript() const { return script_.Head(); }
  /// The place of the first command with that opcode, or -1.
  int SearchScript(int id) const;
  void ClearScript() { script_.Clear(); }
  void AddCommand(Command script) { script_.Add(std::move(script)); }

  void AddCommandMove(Point pos, int rapid = 0);
  /// Without `side`, the first leg runs the way the person faces.
  void AddCommandMoveStep(Point pos, int rapid = 0, std::optional<bool> side = std::nullopt);
  void AddCommandMoveRoute(Point pos, int rapid = 0, int offset = 0);
  void InsertCommandMoveRoute(Point pos);
  void AddCommandRotate(int dir);
  void AddCommandState(int state, bool init = true);
  void AddCommandRemove();
  void AddCommandWait(int wait, bool stopAnimation = true);
  void InsertCommandwait(int wait);
  void AddCommandAnimation(int seb, int frame, int count);
  void AddCommandFukidashi(int fukidashiNo, int time);
  /// 0 or false hides the person; 1 or true shows it.
  void AddCommandHide(int flag);
  void AddCommandKyoroKyoro(int frame);
  void AddCommandChangeMoveState(int state);
  void AddCommandSetProcessStep(int step);
  void AddCommandSetMapMoveMode(int mode);
  void AddCommandSetVehicle(int type);
  void AddCommandResetWorkerseb();

  void AddCommandWork(int time);
  void AddCommandFindHarvestIcon(int reserve);
  void AddCommandPlaceAnime(int place);
  void AddCommandHarvest(int type, int num, int itemIndex, int height);
  void AddCommandWorkChipFrameReset();
  void AddCommandHarvestAllEnd();
  void AddCommandCarryHarvest(int harvest, int orgX, int orgY);
  void AddCommandBuild(int time);

  void AddCommandSearchHouseOrRest();
  void AddCommandNoHouseRest();
  void AddCommandRestHouse();
  void AddCommandEnemyRestHeal();
  void AddCommandRepairSurvival(int index);
  void AddCommandFirstGetHouse();
  void AddCommandDojo();

  void AddCommandGoPort();
  void AddCommandMeetPort();
  void AddCommandIslandOut();
  void AddCommandBalloonFloatToMove(Point pos);
  void AddComamndVomelManFloatToMove(Point pos);
  void AddCommandSailing();
  void AddCommandMapMoveBalloon(Point pos);
  void AddCommandIslandIn();
  void AddCommandBalloonArriveDown(Point pos);
  void AddCommandGoArea();
  void AddCommandStartSearch(int areaID);

  void AddCommandVisitQueue(int ax, int ay);
  void AddCommandVisitQueueWait();
  void AddCommandVisitAction();
  void AddCommandVisitHotel();
  void InsertCommandAddMoney(int money);
  void InsertCommandHarvestMoney(int harvestModelID);

  // ---- Drawing, in screens/main/scene. (ofX, ofY) is where map pixel (0, 0) lands.

  /// Puts the person, who is at `index` of its kind's list, into the scene list.
  void RegistZSort(int index, int ofX, int ofY);
  Pose GetDrawInfo() const;
  /// With the feet at (px, py). Given the `view`, a creature that would paint nothing within it is left out, so that
  /// the pictures of those out of sight are not loaded for nothing.
  void Draw(Graphics& g, int px, int py, const Box* view = nullptr);
  /// What shows above the scene: icons, gauges and balloons. It also ends a creature's resting look.
  void DrawOpt(Graphics& g, int ofX, int ofY);
  /// Begins a pass of `DrawOpt` over the people: balloons that would touch one put up earlier in it stand above it.
  static void BeginOverlays();

  // ---- State. -1 stands for none wherever it is the default.

  int id_ = 0;
  int type_ = TYPE_RESIDENT;
  int characterIndex_ = 0;  ///< A row of the characters; for a creature its number in the box.
  EnemyPtr enemyModel_;
  MapPtr map_;  ///< Without one the person stands idle.
  int state_ = 0;
  int processStep_ = 0;
  int flag_ = 0;
  CommandQueue script_;

  float x_ = 0;
  float y_ = 0;
  float vx_ = 0;  ///< This update's step.
  float vy_ = 0;
  int dir_ = 0;
  int moveState_ = 1;  ///< A `RouteType`.
  int8_t vehicleType_ = VEHICLE_TYPE_NONE;
  int8_t mapMoveMode_ = MAP_MOVE_MODE_NONE;
  SubFormPtr dialog_;  ///< The open choice of vehicle.

  int frame_ = 0;
  int loopFrame_ = 0;
  int overwriteSeb_ = -1;  ///< Replaces the walk for this update.
  int drawX_ = 0;
  int drawY_ = 0;
  int drawH_ = 0;  ///< Eases towards `riseHeight_`, the height of the cell in pixels.
  int riseHeight_ = 0;
  bool rise_ = false;  ///< It is still easing.
  Point paint_;        ///< Where the scene last placed the person.
  Flag hide_ = NO;
  int hideCount_ = 0;
  Vector<Track> vomelmanTrack_;
  int fukidashiTime_ = 0;
  int fukidashiTimeMax_ = 0;
  int fukidashiNo_ = -1;

  int16_t homeX_ = -1;  ///< The cell of the house; for a guest, that of its port.
  int16_t homeY_ = -1;
  int moveHP_ = 0;            ///< Stamina.
  int8_t firstGetHouse_ = 1;  ///< 1 until the person has had a finished house.

  WorkArea workArea_{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};
  int8_t workMode_ = WORK_MODE_NORMAL;
  int16_t workX_ = -1;
  int16_t workY_ = -1;
  int workChipModelID_ = -1;  ///< What stood on the work cell when the work began.
  int workerSeb_ = -1;        ///< The working pose.
  int workerFrame_ = -1;
  int16_t shopHarvest_ = -1;  ///< The goods being carried to a shop.
  /// The glyphs that jump after a harvest, each as its timer, its frame, one more value and its row.
  std::optional<Vector<Vector<int>>> workGetEffect_;

  int16_t guestMoveCount_ = 0;     ///< The most spots to visit.
  Vector<Point> guestActHistory_;  ///< The cells chosen so far.
  int guestVehicleModelID_ = 0;
  int16_t visitModelID_ = -1;  ///< What stood on the visited cell when the guest set out.
  int16_t visitChipAx_ = -1;
  int16_t visitChipAy_ = -1;
  int16_t visitQueueIndex_ = -1;  ///< 0 at the front.
  int8_t visitQueueDir_ = 0;      ///< The way in which the queue runs from its cell.
  int visitAheadHint_ = 0;        ///< Where in the guests' list the one ahead was last found; it only saves a search.

 private:
  /// The rules by state, for an empty queue.
  bool JoinParty();
  void HomeRules();
  void RestWhenTired();
  void WorkRules();
  void NoWork(WorkSearch result);
  void ChooseSpot();
  void ChooseHotel();
  /// A guest who came by air goes home from the nearest port on the ground; false when there is none.
  bool ReturnByLand();

  void FollowGround();
  void AnimateWalk();
  void FaceStep();

  std::optional<PointF> lastPosition_;  ///< As recorded in the update before; nothing after a jump.
  int enemyModelIndexTmp_ = -1;
  int mapIndexTmp_ = -1;
};

}  // namespace orvanta
