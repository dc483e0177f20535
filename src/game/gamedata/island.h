#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// An island of the world map.
class Island : public BaseData {
 public:
  static std::shared_ptr<Island> UnPack(const String& s);

  /// The home island goes by the name that the player gave it.
  String GetName() const;

  String name_;
  int mapIndex_ = 0;
  Flag homeIsland_ = NO;
  Vector<int> area_;
};

}  // namespace orvanta::data
