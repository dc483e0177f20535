#pragma once

#include <array>

#include "game/gameutil/command_queue.h"
#include "game/prelude.h"

namespace orvanta {

/// A tour vehicle, which brings guests from another island. "Main" is the home island's map, and "map" the world's.
class Vehicle {
 public:
  enum State : int { STATE_GO_TOUR_ISLAND, STATE_GO_PORT, STATE_RETURN_HOME_ISLAND };
  /// The first element of a command. The values are saved.
  enum Opcode : int {
    SCR_MAP_MOVE_ROUTE,
    SCR_MAP_MOVE,
    SCR_CHANGE_STATE,
    SCR_SET_MAIN_POS,
    SCR_FLOAT_BALLOON,
    SCR_DOWN_BALLOON,
    SCR_MAIN_MOVE_ROUTE,
    SCR_MAIN_MOVE,
    SCR_MAIN_MOVE_STEP,
    SCR_SHIP_IN_QUAY,
    SCR_WAIT,
    SCR_QUEUE,
    SCR_QUEUE_WAIT,
    SCR_CLEAR_QUEUE,
    SCR_CAR_STOP,
    SCR_STATION,
    SCR_BALLOON_STOP,
    SCR_LV_UP_CHECK,
    SCR_ARRIVE_HELI,
  };
  static constexpr int SKY_HEIGHT = 60;

  static constexpr std::array<int, 8> balloonWave_ = {-1, -2, -1, 0, 1, 2, 1, 0};

  /// An afterimage of the flying mascot.
  struct Track {
    float x = 0;
    float y = 0;
    float height = 0;
    int dir = 0;
    int life = 0;
    float vx = 0;
    float vy = 0;
  };

  /// Sets it up to tour from an island with a model of the vehicle table: places it on the world map at the island's
  /// start cell. False when it has none, and then it is not kept.
  bool Init(int modelID, int islandID);
  void Save(OutputStream& os) const;
  void Load(InputStream& stream);

  /// One step of the tour: decides what comes next, moves at its place `index` in the player's list, and renews the
  /// drawn position.
  void Control();
  void Updata(int index);
  void RecordPosition();

  /// Whether it is on the world map.
  bool IsMap() const { return state_ == STATE_GO_TOUR_ISLAND || state_ == STATE_RETURN_HOME_ISLAND; }
  data::VehicleModel& GetModel() const;
  /// The cell of the home island under it, hidden areas included.
  MapChip* GetUnderChip() const;
  void ChangeState(int state);
  /// The `RouteType` of its searches.
  int GetMapMoveType() const;
  int GetMainMoveType() const { return GetMapMoveType(); }
  /// Pixels for each update on the world map and on the island.
  float GetMapMoveSpeed() const;
  float GetMainMoveSpeed() const;
  /// Turns it towards its velocity.
  void SetAngle();
  /// A step towards a point of the map that it is on; true once there. `mode` is 0 for the first point of a path, 1
  /// for the last, and -1 between.
  bool Move(float x, float y, int mode);
  /// The cell beside a port where a ship waits: the first of sea or beach to the right, above, below or left.
  static Point GetPortCircleSea(const WorldChip& port);
  /// The player's island, where the tours go.
  static Map& HomeMap();
  /// The opcode of the head command, or -1.
  int GetScriptID() const { return script_.IsEmpty() ? -1 : (*script_.Head())[0]; }

  // ---- The line at a stop.

  /// Joins the line at an island cell: drives there and waits.
  void SetQueue(int ax, int ay, int dir);
  static int GetLastLineQueueIndex(int ax, int ay);
  /// Where place `index` of the line at that stop waits.
  static Point GetOrderPosition(int ax, int ay, int index);
  void ArriveQueue();
  void ClearQueue();
  void ReturnQueue();
  /// Lets a character off as a guest at an island cell.
  void AddGuest(const data::Character& model, int ax, int ay, int ofsX, int ofsY, int vehicleType);

  // ---- Commands, in vehicle_script.cpp.

  void AddCommand(Command script) { script_.Add(std::move(script)); }
  void ClearScript() { script_.Clear(); }
  void AddCommandMapMoveRoute(int x, int y) { AddCommand({SCR_MAP_MOVE_ROUTE, x, y}); }
  void AddCommandMapMove(int x, int y, int mode) { AddCommand({SCR_MAP_MOVE, x, y, mode}); }
  void AddCommandChangeState(int state) { AddCommand({SCR_CHANGE_STATE, state}); }
  void AddCommandsetMainPos(int x, int y, int h) { AddCommand({SCR_SET_MAIN_POS, x, y, h}); }
  void AddCommandFloatBalloon() { AddCommand({SCR_FLOAT_BALLOON, 0}); }
  void AddCommandDownBalloon() { AddCommand({SCR_DOWN_BALLOON, 0}); }
  void AddCommandMainMoveRoute(int x, int y) { AddCommand({SCR_MAIN_MOVE_ROUTE, x, y}); }
  void AddCommandMainMove(int x, int y, int type) { AddCommand({SCR_MAIN_MOVE, x, y, type}); }
  void AddCommandMainMoveStep(int x, int y, int type) { AddCommand({SCR_MAIN_MOVE_STEP, x, y, type}); }
  void AddCommandShipInQuay() { AddCommand({SCR_SHIP_IN_QUAY, 0, 0, 0, 0, 0, 0, 0, -1, 0}); }
  void AddCommandWait(int wait) { AddCommand({SCR_WAIT, wait}); }
  void AddCommandQueue(int ax, int ay, int dir) { AddCommand({SCR_QUEUE, ax, ay, dir}); }
  void AddCommandQueueWait(int dir) { AddCommand({SCR_QUEUE_WAIT, dir}); }
  void AddCommandClearQueue() { AddCommand({SCR_CLEAR_QUEUE}); }
  void AddCommandLvupCheck() { AddCommand({SCR_LV_UP_CHECK}); }
  void AddCommandCarStop() { AddCommand({SCR_CAR_STOP, 0, 0, 0}); }
  void AddCommandStation() { AddCommand({SCR_STATION, 0, 0, 0}); }
  void AddCommandBalloonStop() { AddCommand({SCR_BALLOON_STOP, 0, 0, 0}); }
  void AddCommandArriveHeli() { AddCommand({SCR_ARRIVE_HELI, 0, 0, 0, 0, 0, 0, 0, 0, 0}); }
  /// Two moves along the cell axes, meeting where the axis lines through the two points cross.
  void AddMainMoveCommand(int x1, int y1, int x2, int y2, int rapid, bool side, int type);
  /// Works the queue off from its head.
  void Script();

  // ---- Drawing, in screens/main/scene. (ofx, ofy) is where map pixel (0, 0) lands.

  /// These put it into the scene list.
  void RegistMainZSort(int ofx, int ofy) const;
  void RegistMapZSort(int ofx, int ofy) const;
  /// These draw what lies above the scene.
  void DrawMain(Graphics& g, int ofx, int ofy) const;
  void DrawMap(Graphics& g, int ofx, int ofy) const;

  int modelID_ = 0;
  int islandID_ = 0;
  int humanNum_ = 0;
  int state_ = STATE_GO_TOUR_ISLAND;
  float mainX_ = 0;
  float mainY_ = 0;
  float mainH_ = 0;
  float mapX_ = 0;
  float mapY_ = 0;
  float mapH_ = 0;
  float mainVx_ = 0;
  float mainVy_ = 0;
  float mapVx_ = 0;
  float mapVy_ = 0;
  int dir_ = 0;
  int frame_ = 0;
  int8_t hide_ = 1;
  CommandQueue script_;
  int processStep_ = 0;
  int homeX_ = 0;  ///< The cell of the world map to which it returns.
  int homeY_ = 0;
  float accele_ = 1;     ///< On the island, from 0.5 to 1.
  int queueIndex_ = -1;  ///< Its place in the line at its stop; 0 is at the stop.
  int queueX_ = -1;      ///< The cell of its stop, at which guests also queue to board; -1 for none.
  int queueY_ = -1;
  int queueModelID_ = -1;  ///< What stood at the stop when it joined the line.
  int rideChar_ = -1;
  int drawX_ = 0;  ///< The smoothed position on the island.
  int drawY_ = 0;
  Vector<Track> mapTrack_;
  Vector<Track> mainTrack_;
  float oldMainVx_ = 0;
  float oldMainVy_ = 0;

 private:
  bool Step(Command& c);
  bool ShipInQuay(Command& c);
  bool QueueWait();
  bool Unload(Command& c);
  bool BalloonStop(Command& c);
  bool ArriveHeli(Command& c);
  void LvUpCheck();
  void QueueMoves(Point start, const Vector<Point>& points, bool world);
  void PlanGoTourIsland();
  void PlanGoPort();
  void PlanReturnHome();

  int positionIndex_ = 0;
  int positionListNum_ = 0;
  std::array<std::array<float, 2>, 2> positionList_ = {};
};

}  // namespace orvanta
