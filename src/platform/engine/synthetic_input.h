#pragma once

#include <string>

/// Puts events into the system's queue as if a player had caused them. The window must be open.
namespace platform::synthetic_input {

/// `name` is SDL's name of the key, such as "Return" or "Keypad 4".
void Key(const char* name, bool down, bool withControl = false);
/// As the input method delivers it.
void Text(const std::string& utf8);

/// Positions are rendered pixels from the top left.
void MoveMouse(int x, int y);
void LeftButton(int x, int y, bool down);
void Wheel(int steps);

/// The player closes the window, as by its close button.
void CloseWindow();

}  // namespace platform::synthetic_input
