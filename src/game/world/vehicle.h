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
  enum Opcode : int { SCR_SHIP_IN_QUAY = 9, SCR_CAR_STOP = 14, SCR_STATION = 15, SCR_ARRIVE_HELI = 18 };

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

  /// Sets it up to tour from an island with a model of the vehicle table. False when it cannot start.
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
  MapChip* GetUnderChip() const;

  // ---- Drawing, in screens/main/scene. (ofx, ofy) is where map pixel (0, 0) lands.

  /// These put it into the scene list.
  void RegistMainZSort(int ofx, int ofy) const;
  void RegistMapZSort(int ofx, int ofy) const;
  /// These draw what lies above the scene.
  void DrawMain(Graphics& g, int ofx, int ofy) const;
  void DrawMap(Graphics& g, int ofx, int ofy) const;

  int modelID_ = 0;
  int islandID_ = 0;
  int state_ = STATE_GO_TOUR_ISLAND;
  float mainX_ = 0;
  float mainY_ = 0;
  float mainH_ = 0;
  float mapX_ = 0;
  float mapY_ = 0;
  float mapH_ = 0;
  int dir_ = 0;
  int frame_ = 0;
  int rideChar_ = -1;
  int queueX_ = -1;  ///< The cell at which guests queue to board; -1 for none.
  int queueY_ = -1;
  CommandQueue script_;
  Vector<Track> mapTrack_;
  Vector<Track> mainTrack_;
};

}  // namespace orvanta
