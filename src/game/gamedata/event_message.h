#pragma once

#include "game/prelude.h"

namespace orvanta::data {

/// An entry of `AppData::eventMsgs_`: the text of a picture screen.
struct EventMessage {
  /// The picture that it gets when a script shows it by itself. Any other kind is only a text for other screens.
  enum Kind : int { KIND_HAPPY = 0, KIND_PLAIN = 1, KIND_OPEN_ROAD = 3, KIND_OPEN_RAIL_ROAD = 4 };

  /// An index outside the table, or a malformed entry, throws.
  static EventMessage Get(int index);

  int kind = KIND_HAPPY;
  String text;
};

}  // namespace orvanta::data
