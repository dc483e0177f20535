#pragma once

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

enum class AppEventType {
  Hidden,   ///< The application is being paused.
  Sleep,    ///< Never sent.
  Browser,  ///< A link is being opened; the only argument is its URL.
  Exit,     ///< Sent at most once.
  Resume,   ///< The pause has ended.
};

/// Something that happened to the whole application, offered to every living form from the top down.
struct AppEvent {
  AppEventType Type;
  Vector<String> Args;
};

}  // namespace vomel
