#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// An article of the newspaper.
class News : public BaseData {
 public:
  static std::shared_ptr<News> UnPack(const String& s);

  String headLine_;
  String text_;
};

}  // namespace orvanta::data
