#pragma once

#include <span>

#include "game/prelude.h"

namespace orvanta {

/// A screen of last resort, which needs no resources and no form: it shows an error and offers to send the save.
class ErrorReport {
 public:
  enum SendState : int { SENDSTATE_WAIT, SENDSTATE_CONNECTING };

  /// Paints one frame straight onto the canvas. With `copy` it says how to copy the error.
  void Draw(const std::optional<String>& err, bool copy = false);
  /// Uploads one piece of a report, and waits for the answer.
  static void Post(const String& url, const String& file, int index, const String& date, const Bytes& data);

  SendState sendState_ = SENDSTATE_WAIT;
};

}  // namespace orvanta
