/*
 * Brings up the window before the GPU, which takes its size from it, and on destruction shuts down
 * in turn audio, GPU and window.
 */
#include "platform/engine/engine.h"

#include "platform/engine/audio.h"
#include "platform/engine/gpu.h"
#include "platform/engine/input.h"
#include "platform/engine/memory.h"

namespace platform {

Engine::Engine(const window::Options& options) {
  memory::MapLargeBlocks();
  window::Open(options);
  try {
    gpu::Init(window::Width(), window::Height());
  } catch (const std::runtime_error& e) {
    // The destructor does not run for a constructor that throws, so the window is closed here.
    window::Close();
    throw window::Unavailable(std::string("OpenGL ES 3 does not work (") + e.what() + ")");
  }
}

Engine::~Engine() {
  // The next window starts with nothing held.
  Input::GetInstance().Forget();
  audio::Shutdown();
  gpu::Shutdown();
  window::Close();
}

}  // namespace platform
