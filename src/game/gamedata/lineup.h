#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A page of the list of recommended games.
class Lineup : public BaseData {
 public:
  static std::shared_ptr<Lineup> UnPack(const String& s);

  int gameID_ = 0;
  String explain_;
  String url_;
};

}  // namespace orvanta::data
