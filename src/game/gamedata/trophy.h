#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// An achievement.
class Trophy : public FindableData {
 public:
  static std::shared_ptr<Trophy> UnPack(const String& s);

  bool IsClear() const { return clearTime_ != -1; }

  int clearTime_ = -1;  ///< The year of the win times 100, plus its month.
};

}  // namespace orvanta::data
