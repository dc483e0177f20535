#pragma once

#include <stdexcept>
#include <string>

/// The game's one window and its OpenGL ES 3 context. Everything here belongs to the UI thread, except that the sizes
/// may be read from any thread.
namespace platform::window {

/// The 240x280 view at double size above the soft-key strip.
constexpr int DEFAULT_WIDTH = 480;
constexpr int DEFAULT_HEIGHT = 657;
constexpr int MIN_WIDTH = 240;
constexpr int MIN_HEIGHT = 329;

struct Options {
  std::string title = "Orvanta";
  int width = DEFAULT_WIDTH;  ///< A visible window is made larger than this on a dense display.
  int height = DEFAULT_HEIGHT;
  bool headless = false;  ///< Needs no display and shows nothing; drawing works all the same.
};

/// There is no display, or it has no OpenGL ES 3. The text is one line, meant for the player.
class Unavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Opens the window and makes its context current on the calling thread. When it is open already, only resizes it.
/// Throws Unavailable.
void Open(const Options& options = {});
void Close();
bool IsOpen();
bool IsHeadless();

/// The size in pixels at which frames are rendered: the window's, unless SetResolution chose another.
/// The default size while no window is open.
int Width();
int Height();

/// The size of the window's own framebuffer, over which a finished frame is stretched.
int DrawableWidth();
int DrawableHeight();

/// Resizes the window, though never below the minimum size.
void Resize(int width, int height);

/// Renders at another size than the window's. The proportion between the two is kept when the window is resized.
void SetResolution(int width, int height);

/// Takes over a size that the user or the window manager gave the window. The frame loop calls it.
void RefreshSize();

/// Rendered pixels for each unit of SDL's mouse coordinates.
float PixelsPerPointX();
float PixelsPerPointY();

/// Shows what has been drawn into the window's own framebuffer. Does nothing when headless.
void SwapBuffers();

}  // namespace platform::window
