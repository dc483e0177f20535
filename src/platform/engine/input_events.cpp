// Translates the window system's events for Input.

#include <SDL.h>

#include <algorithm>

#include "platform/engine/input.h"

namespace platform {
namespace {

// Links a symbol, as SymbolOf returns it, to the key that the game sees.
struct Binding {
  SDL_Keycode symbol;
  KeyCode key;
};

// Searched from the top for the first match; a symbol not listed is ignored. Escape and the
// Android back key share one KeyCode and therefore one latch, so releasing either lets go of both.
constexpr Binding BINDINGS[] = {
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_HASH, KeyCode::Hash},
    {SDLK_ASTERISK, KeyCode::Asterisk},
    {SDLK_a, KeyCode::A},
    {SDLK_s, KeyCode::S},
    {SDLK_x, KeyCode::X},
    {SDLK_z, KeyCode::Z},
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_1, KeyCode::Keypad1},
    {SDLK_KP_2, KeyCode::Keypad2},
    {SDLK_KP_3, KeyCode::Keypad3},
    {SDLK_KP_4, KeyCode::Keypad4},
    {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},
    {SDLK_KP_7, KeyCode::Keypad7},
    {SDLK_KP_8, KeyCode::Keypad8},
    {SDLK_KP_9, KeyCode::Keypad9},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
};

/// The letter on the key; on a layout with no Latin letters, the one that the same key has on an English keyboard.
SDL_Keycode SymbolOf(const SDL_Keysym& key) {
  constexpr SDL_Keycode FIRST_NON_LATIN = 0x370;
  // The scancode names the physical position, whatever the layout.
  const bool letterKey = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  // Keys without a character, such as the arrows, have symbols with the mask bit set. Those are
  // large numbers too, and must not pass for foreign letters.
  const bool nonLatin = key.sym >= FIRST_NON_LATIN && (key.sym & SDLK_SCANCODE_MASK) == 0;
  // On a Russian layout the key in the place of S gives a Cyrillic symbol, so the result is 97 +
  // 18 = 115, SDLK_s. A French layout's letters are below the limit and stay as they are.
  return letterKey && nonLatin ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym;
}

void HandleKey(Input& input, const SDL_KeyboardEvent& event) {
  const Binding* binding = std::ranges::find(BINDINGS, SymbolOf(event.keysym), &Binding::symbol);
  if (binding == std::end(BINDINGS)) return;
  // Chords with Alt or Super belong to the desktop, and the keypad makes its own repeats.
  const bool forDesktop = (event.keysym.mod & (KMOD_LALT | KMOD_GUI)) != 0;
  // Releases pass whatever the modifiers are, or a key pressed before Alt went down would stay
  // held. One without a press does no harm, as the latch refuses it.
  if (event.type == SDL_KEYUP) {
    input.ReleaseKey(binding->key);
  } else if (event.repeat == 0 && !forDesktop) {
    input.PressKey(binding->key);
  }
}

InputPoint ToPixels(int x, int y, const InputViewport& viewport) {
  const auto scale = [](int value, int pixels, int units) {
    // In a window 400 units wide with 800 pixels, x 150 becomes 300. A size of 0 units is taken as
    // 1 to avoid dividing by zero.
    return static_cast<float>(value) * static_cast<float>(pixels) / static_cast<float>(std::max(units, 1));
  };
  return {scale(x, viewport.pixelWidth, viewport.windowWidth), scale(y, viewport.pixelHeight, viewport.windowHeight)};
}

void HandleButton(Input& input, const SDL_MouseButtonEvent& event, const InputViewport& viewport) {
  // Input has latches for these two buttons only; MouseButton is used as an index into them.
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
  const InputPoint position = ToPixels(event.x, event.y, viewport);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    input.PressMouse(button, position);
  } else {
    input.ReleaseMouse(button, position);
  }
}

/// A touchpad moves the mouse pointer; its fingers are not on the screen.
bool IsTouchpad(SDL_TouchID id) {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDevice(i) == id) return SDL_GetTouchDeviceType(id) != SDL_TOUCH_DEVICE_DIRECT;
  }
  // A device that SDL does not list counts as a touch screen, so its fingers are kept.
  return false;
}

void HandleFinger(Input& input, const SDL_TouchFingerEvent& event, const InputViewport& viewport) {
  if (IsTouchpad(event.touchId)) return;
  // SDL gives finger positions as fractions of the window, so the pixel size alone is enough: 0.25
  // of 800 is 200. ToPixels is for mouse events, which come in window units.
  const InputPoint position{event.x * static_cast<float>(viewport.pixelWidth),
                            event.y * static_cast<float>(viewport.pixelHeight)};
  if (event.type == SDL_FINGERDOWN) {
    input.BeginTouch(event.fingerId, position, event.timestamp);
  } else if (event.type == SDL_FINGERMOTION) {
    input.MoveTouch(event.fingerId, position, event.timestamp);
  } else {
    input.EndTouch(event.fingerId, position, event.timestamp);
  }
}

}  // namespace

// The result tells the kind of event, not whether it had an effect: an unlisted key or a dropped
// echo also returns true.
bool Input::HandleEvent(const SDL_Event& event, const InputViewport& viewport) {
  // SDL echoes fingers as mouse events and can do the reverse; each is taken once, as what it really is.
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(*this, event.key);
      return true;
    case SDL_MOUSEMOTION:
      // SDL_TOUCH_MOUSEID marks mouse events that SDL made from a touch. Taking them too would
      // report one tap both as a finger and as a left click.
      if (event.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(ToPixels(event.motion.x, event.motion.y, viewport));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) HandleButton(*this, event.button, viewport);
      return true;
    case SDL_MOUSEWHEEL:
      // Only vertical steps are taken; sideways scrolling is ignored.
      TurnWheel(event.wheel.y);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // The reverse mark: a finger that SDL made from the mouse, which already arrives through the
      // mouse cases.
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) HandleFinger(*this, event.tfinger, viewport);
      return true;
    default:
      return false;
  }
}

}  // namespace platform
