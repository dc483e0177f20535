#pragma once

#include <array>

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A kind of vehicle that carries guests or the party.
class VehicleModel : public BaseData {
 public:
  enum MoveType : int { MOVE_TYPE_SEA, MOVE_TYPE_ROAD, MOVE_TYPE_RAILROAD, MOVE_TYPE_SKY };
  enum Type : int { TYPE_SHIP, TYPE_CAR, TYPE_TRAIN, TYPE_HELI, TYPE_BALLOON, TYPE_VOMELMAN };
  enum Angle : int { ANGLE_UP, ANGLE_RIGHT, ANGLE_DOWN, ANGLE_LEFT };
  /// The step of each `Angle`.
  static constexpr std::array<Point, 4> angle = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

  static std::shared_ptr<VehicleModel> UnPack(const String& dat);

  /// The `ChipModel::VehiclePort` that it needs.
  int GetPortType() const;

  /// The small picture. (x, y) is on the ground, and what flies is `height` above it.
  void DrawMap(Graphics& g, int x, int y, int height, int frame, int dir, int layer = 0) const;
  /// The large picture. `opt` is the resident who rides a balloon, or the mascot's opacity.
  void DrawMain(Graphics& g, int x, int y, int height, int frame, int dir, int opt = -1) const;

  String name_;
  int moveType_ = MOVE_TYPE_SEA;
  int lv_ = 0;
  int vehicleType_ = TYPE_SHIP;
  int seb_ = 0;
};

}  // namespace orvanta::data
