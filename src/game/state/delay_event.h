#pragma once

#include "game/prelude.h"

namespace orvanta {

/// A fixed event that has been started, and how far it has run.
class DelayEvent {
 public:
  void Save(OutputStream& os) const;
  void Load(InputStream& in);
};

}  // namespace orvanta
