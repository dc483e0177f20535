/*
 * Answers questions about the display from the window layer and SDL, and passes settings on to
 * SDL. The requested orientation is merely remembered, for IsAutoRotation to read.
 */
#include "platform/engine/screen.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "platform/engine/window.h"

namespace platform::screen {
namespace {

constexpr float DEFAULT_DPI = 96;

std::atomic<Orientation> requested_orientation = Orientation::AutoRotation;

}  // namespace

Orientation GetOrientation() {
  // A square window counts as Portrait.
  return window::Width() > window::Height() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

void RequestOrientation(Orientation orientation) { requested_orientation = orientation; }

bool IsAutoRotation() { return requested_orientation == Orientation::AutoRotation; }

float Dpi() {
  if (window::IsHeadless() || SDL_WasInit(SDL_INIT_VIDEO) == 0) return DEFAULT_DPI;
  SDL_Window* handle = SDL_GL_GetCurrentWindow();
  // Without a current window, or when SDL reports an error as a negative index, the first display
  // is asked.
  const int display = handle != nullptr ? std::max(SDL_GetWindowDisplayIndex(handle), 0) : 0;
  float dpi = 0;
  // Asks for the horizontal density.
  return SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) == 0 && dpi > 0 ? dpi : DEFAULT_DPI;
}

void SetNeverSleep(bool never) {
  if (never) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void SetVerticalSync(bool enable) {
  const int interval = enable ? 1 : 0;
  // An unchanged interval is not set again.
  if (window::IsOpen() && SDL_GL_GetSwapInterval() != interval) SDL_GL_SetSwapInterval(interval);
}

}  // namespace platform::screen
