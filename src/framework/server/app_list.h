#pragma once

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// One app of the maker's catalogue.
struct GameAppli {
  static constexpr int NOT_RELEASED = -1;

  bool IsReleaseAndroid() const { return AndDate != NOT_RELEASED; }
  bool IsReleaseIOS() const { return IOSDate != NOT_RELEASED; }

  int Pid = 0;
  String Language;  ///< Empty for all.
  String Name;
  String AndPkg;
  int AndPrice = 0;
  int AndDate = NOT_RELEASED;
  String IOSPkg;
  String IOSId;
  int IOSPrice = 0;
  int IOSDate = NOT_RELEASED;
};

struct AppList {
  /// A date stamp, then a comma-separated table whose first line numbers its columns' fields. Throws when malformed.
  static AppList Parse(const Bytes& data);

  int date = 0;
  Vector<GameAppli> apps;
};

}  // namespace vomel
