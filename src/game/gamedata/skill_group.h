#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// The skills that a species learns.
class SkillGroup : public BaseData {
 public:
  struct Lesson {
    int lv = 0;
    int skill = 0;
  };

  static std::shared_ptr<SkillGroup> UnPack(const String& s);

  Vector<Vector<Lesson>> list_;  ///< By racial level. The lessons are in no particular order.
};

}  // namespace orvanta::data
