#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// What one speaker says.
class Talk : public BaseData {
 public:
  enum Type : int {
    TALK_DEFAULT = -99,
    TYPE_OPERATOR = 0,
    TYPE_HERO,
    TYPE_MOKIRAN,
    TYPE_CLIENT,
    TYPE_CHARACTER,
    TYPE_ENEMY,
    TYPE_RESIDENT_ENEMY,
  };

  static std::shared_ptr<Talk> UnPack(const String& s);

  int GetTalkType() const { return charIndex_.IsEmpty() || charIndex_[0] == -1 ? TALK_DEFAULT : charIndex_[0]; }

  Vector<int> charIndex_;  ///< The kind of speaker, then which one of that kind.
  String txt_;             ///< The pages, each ended by a tab.
};

}  // namespace orvanta::data
