#pragma once

#include "game/prelude.h"

namespace orvanta {

/// An expedition along a course.
class SearchCourse {
 public:
  void Save(OutputStream& os) const;
  static std::shared_ptr<SearchCourse> Load(InputStream& in);
};

}  // namespace orvanta
