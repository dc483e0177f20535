#pragma once

#include <memory>

union SDL_Event;

/// What the device lays over the game inside its window: dialogs, panels and toasts. It needs nothing of the game, so
/// it works in mid-draw and before any resource is loaded. UI thread only.
namespace platform::overlay {

class Panel;

/// Offers an input event before the game sees it. True when the overlay took it: every press while a dialog or panel
/// is open, and the repeats and the release of whatever closed one.
bool HandleEvent(const SDL_Event& event);

/// Draws over the screen. The loop calls it at the end of every frame, modal or not, just before it shows the screen.
void Draw();

/// Whether a dialog or panel is open. Toasts do not count.
bool IsOpen();

/// Whether the topmost panel takes text.
bool IsTextPanelOpen();

/// Puts a panel on top, where it stays until it is answered. Without a window nobody can answer, and it closes at once.
void Open(const std::shared_ptr<Panel>& panel);

/// Opens the panel and shows it over the last frame until it is answered. Meanwhile the game does not run.
void RunModal(const std::shared_ptr<Panel>& panel);

void CloseAll();

}  // namespace platform::overlay
