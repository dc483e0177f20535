#pragma once

#include "platform/engine/window.h"

namespace platform {

/// Keeps the window and the GPU up for as long as it lives, and closes the audio with them.
class Engine {
 public:
  /// Throws window::Unavailable.
  explicit Engine(const window::Options& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
};

}  // namespace platform
