#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// The animations of the creature set that show one action in battle.
class Motion : public BaseData {
 public:
  enum Id : int {
    WAIT,
    ATTACK,
    DAMAGE,
    ESCAPE,
    CRITICAL_DAMAGE,
    CRITICAL_ATTACK,
    DEFENCE,
    EVADE,
    EAT,
    CHANGE_FORWARD,
    SKILL,
    REVERSE_WAIT,
    TURN,
  };

  static std::shared_ptr<Motion> UnPack(const String& s);

  Vector<int> seb_;  ///< By the fighter's side.
};

}  // namespace orvanta::data
