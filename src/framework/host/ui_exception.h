#pragma once

#include "framework/core/exceptions.h"

namespace vomel {

/// A failure of the user interface layer.
class UIException : public Exception {
 public:
  using Exception::Exception;

  /// This platform has no status codes.
  int GetStatus() const { return -1; }
};

}  // namespace vomel
