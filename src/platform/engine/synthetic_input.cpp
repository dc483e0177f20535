/*
 * Fills in SDL events by hand and pushes them into SDL's queue. Mouse positions arrive as rendered
 * pixels and are first turned into window points. The state of the left button is kept between
 * calls, so moves sent between a press and its release read as a drag.
 */
#include "platform/engine/synthetic_input.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>

#include "platform/engine/window.h"

namespace platform::synthetic_input {
namespace {

bool left_button_down = false;

void Push(SDL_Event& event) {
  // Only a negative result is an error; 0 means that an event filter dropped the event, which
  // passes silently.
  if (SDL_PushEvent(&event) < 0) throw std::runtime_error(SDL_GetError());
}

// With 2 pixels to a point, pixel 301 lies at 150.5 points and becomes 151.
int ToPointsX(int x) { return static_cast<int>(std::lround(static_cast<float>(x) / window::PixelsPerPointX())); }
int ToPointsY(int y) { return static_cast<int>(std::lround(static_cast<float>(y) / window::PixelsPerPointY())); }

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void Key(const char* name, bool down, bool withControl) {
  SDL_Event event{};
  event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = SDL_GetKeyFromName(name);
  event.key.keysym.scancode = SDL_GetScancodeFromName(name);
  event.key.keysym.mod = withControl ? KMOD_LCTRL : KMOD_NONE;
  // Thrown before the push, so an unknown name queues nothing.
  if (event.key.keysym.sym == SDLK_UNKNOWN) throw std::invalid_argument(std::string("no key is named ") + name);
  Push(event);
}

void Text(const std::string& utf8) {
  // One event per character: the two bytes of "é" travel together. A piece stays a byte shorter
  // than SDL's buffer, so the zeroed event keeps its terminator.
  for (size_t begin = 0; begin < utf8.size();) {
    size_t end = begin + 1;
    while (end < utf8.size() && ContinuesCharacter(utf8[end]) && end - begin < SDL_TEXTINPUTEVENT_TEXT_SIZE - 1) ++end;
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    utf8.copy(event.text.text, end - begin, begin);
    Push(event);
    begin = end;
  }
}

void MoveMouse(int x, int y) {
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.state = left_button_down ? SDL_BUTTON_LMASK : 0;
  event.motion.x = ToPointsX(x);
  event.motion.y = ToPointsY(y);
  Push(event);
}

void LeftButton(int x, int y, bool down) {
  // The move goes out before the state changes, so the motion ahead of a release still reports the
  // button as held.
  MoveMouse(x, y);
  left_button_down = down;
  SDL_Event event{};
  event.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = ToPointsX(x);
  event.button.y = ToPointsY(y);
  Push(event);
}

void Wheel(int steps) {
  SDL_Event event{};
  event.wheel.type = SDL_MOUSEWHEEL;
  event.wheel.y = steps;
  event.wheel.preciseY = static_cast<float>(steps);
  Push(event);
}

void CloseWindow() {
  SDL_Event event{};
  event.quit.type = SDL_QUIT;
  Push(event);
}

}  // namespace platform::synthetic_input
