#pragma once

/// Facts and settings of the display that shows the window.
namespace platform::screen {

enum class Orientation { Portrait, LandscapeRight, PortraitUpsideDown, LandscapeLeft, AutoRotation };

/// A window cannot be turned, so this follows its shape: LandscapeLeft when it is wider than high, else Portrait.
Orientation GetOrientation();

/// Remembers the wish. The window's shape stays the player's choice.
void RequestOrientation(Orientation orientation);

/// Whether the last wish leaves the orientation free, as it is at the start.
bool IsAutoRotation();

/// Dots per inch of the window's display; 96 when it does not say.
float Dpi();

/// Keeps the screen saver away, or lets it come again.
void SetNeverSleep(bool never);

void SetVerticalSync(bool enable);

/// Samples for each pixel; always 0, since pixel art is never smoothed.
constexpr int ANTI_ALIASING = 0;

}  // namespace platform::screen

/// Facts about the program.
namespace platform::app_info {

constexpr const char* PRODUCT_NAME = "Orvanta";

enum class Platform { Desktop, Android, IPhone };
constexpr Platform PLATFORM = Platform::Desktop;

/// The version of this engine layer. From 5.4.0 on the engine paces the frames itself.
constexpr const char* ENGINE_VERSION = "5.6.0";

}  // namespace platform::app_info
