#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A bonus for having another of the maker's apps installed.
class Install : public FindableData {
 public:
  static std::shared_ptr<Install> UnPack(const String& s);

  bool IsGet() const { return getTime_ != 0; }

  int64_t getTime_ = 0;  ///< When the bonus was taken.
};

}  // namespace orvanta::data
