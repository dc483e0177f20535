#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// What can lie on a cell of the world map.
class WorldChipModel : public BaseData {
 public:
  /// The id of the first model that is sea; -1 without one.
  static inline int SEA_INDEX = -1;

  static std::shared_ptr<WorldChipModel> UnPack(const String& s);

  bool IsSea() const { return sea_ == YES; }
  bool IsPort() const { return port_ == YES; }
  bool IsRoad() const { return road_ == YES; }
  bool IsRailroad() const { return railroad_ == YES; }
  bool IsBeach() const { return beach_ == YES; }

  String name_;
  int seb_ = 0;
  Flag sea_ = NO;
  Flag port_ = NO;
  Flag road_ = NO;
  Flag railroad_ = NO;
  Flag beach_ = NO;
};

}  // namespace orvanta::data
