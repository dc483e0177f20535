#pragma once

#include <cstdint>
#include <span>
#include <string>

union SDL_Event;

/// What the device lays over the game inside its window: dialogs, panels and toasts. It paints itself on the CPU and
/// needs nothing of the game, so it works in mid-draw and before any resource is loaded. UI thread only.
namespace platform::overlay {

/// Offers an input event, with positions in window pixels, before the game sees it. True when the overlay took it:
/// every press while a dialog or panel is open, and the repeats and the release of whatever closed one.
bool HandleEvent(const SDL_Event& event);

/// Whether a dialog or panel is open. Toasts do not count.
bool IsOpen();

/// Brings the overlay up to date for a window of this size and adds its texts to the frame's drawn texts. The loop
/// calls it once for every frame that it ends, also when nothing is rasterised.
void Update(int width, int height);

/// Draws the overlay over the framebuffer that is bound, and leaves the GL state as it found it.
void Draw();

/// Draws the overlay over RGBA pixels of the size last given to `Update`, top row first: for screenshots.
void DrawOnto(std::span<uint8_t> rgba);

/// Whether the topmost panel takes text.
bool IsTextPanelOpen();

}  // namespace platform::overlay
