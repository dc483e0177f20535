#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// The scenery of a battle: one image for each of its four layers, or -1.
class Stage : public BaseData {
 public:
  enum Type : int {
    TYPE_GRASSLAND,
    TYPE_WATER_SIDE,
    TYPE_BEACH,
    TYPE_SNOW,
    TYPE_MARSH,
    TYPE_MOUNTAIN,
    TYPE_JUNGLE,
    TYPE_DESERT,
    TYPE_VOLCANO,
    TYPE_CAVE,
    TYPE_PIRATE,
    TYPE_COLOSSEUM,
    TYPE_SEA,
    TYPE_SKY,
  };
  static const Vector<String> typeName;

  static std::shared_ptr<Stage> UnPack(const String& s);

  /// Whether creatures cast a shadow here.
  bool IsShadow() const { return type_ != TYPE_WATER_SIDE && type_ != TYPE_SEA && type_ != TYPE_SKY; }

  int type_ = TYPE_GRASSLAND;  ///< The same as the id.
  int farID_ = -1;
  int groundID_ = -1;
  int nearID_ = -1;
  int leftID_ = -1;
};

}  // namespace orvanta::data
