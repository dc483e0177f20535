#include "platform/engine/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/engine/paths.h"
#include "platform/engine/screen.h"

namespace platform::window {
namespace {

constexpr float PLAIN_DPI = 96;

SDL_Window* handle = nullptr;
SDL_GLContext context = nullptr;
bool headless = false;

std::atomic<int> drawable_width = DEFAULT_WIDTH;
std::atomic<int> drawable_height = DEFAULT_HEIGHT;
std::atomic<int> render_width = DEFAULT_WIDTH;
std::atomic<int> render_height = DEFAULT_HEIGHT;
float points_to_drawable = 1;
double resolution_x = 1;
double resolution_y = 1;

void SetDrawableSize(int width, int height) {
  drawable_width = std::max(width, 1);
  drawable_height = std::max(height, 1);
  render_width = std::max(static_cast<int>(std::lround(width * resolution_x)), 1);
  render_height = std::max(static_cast<int>(std::lround(height * resolution_y)), 1);
}

[[noreturn]] void Fail(const std::string& what) {
  const std::string message = what + " (" + SDL_GetError() + ")";
  Close();
  throw Unavailable(message);
}

/// Mesa's software rasteriser starts a thread of its own for every core. A frame of this game is small, and spread
/// over them it costs about twice the CPU that it does in the drawing thread alone, which they spend waking and waiting
/// for each other; there a late frame still takes a few of the 50 milliseconds that it may. That thread of its own
/// could also go on signalling a fence that the drawing thread had freed. Only that rasteriser reads the variable, and
/// a value that the player set stands. It is read when the display's driver starts, and taken back once the context is
/// made, so that programs that the game opens do not inherit it.
class SoftwareRasteriserThreads {
 public:
  SoftwareRasteriserThreads() : set_(SDL_getenv(VARIABLE) == nullptr && SDL_setenv(VARIABLE, "0", 0) == 0) {}
  ~SoftwareRasteriserThreads() {
    if (set_) unsetenv(VARIABLE);
  }
  SoftwareRasteriserThreads(const SoftwareRasteriserThreads&) = delete;
  SoftwareRasteriserThreads& operator=(const SoftwareRasteriserThreads&) = delete;

 private:
  static constexpr const char* VARIABLE = "LP_NUM_THREADS";
  bool set_;
};

void StartVideo() {
  // SDL would turn Ctrl+C into a quit event, which a script that is being read never looks at.
  if (headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display is available");
}

/// Half steps keep the doubled pixel art on whole pixels; the window never outgrows the desktop.
float DenseDisplayZoom(int height) {
  // Wayland scales windows by itself.
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return 1;
  float zoom = std::floor(screen::Dpi() / PLAIN_DPI * 2) / 2;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
  while (zoom > 1 && static_cast<float>(height) * zoom > static_cast<float>(desktop.h)) zoom -= 0.5F;
  return std::max(zoom, 1.0F);
}

/// The icon that the desktop shows for the window; a missing one leaves the desktop's own.
void SetIcon() {
  const std::string file = paths::AssetFolder() + "/icon.png";
  SDL_Surface* icon = IMG_Load(file.c_str());
  if (icon == nullptr) return;
  SDL_SetWindowIcon(handle, icon);
  SDL_FreeSurface(icon);
}

void CreateWindowAndContext(const Options& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // Frames are drawn into a framebuffer of our own, so the window's needs no depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const float zoom = headless ? 1 : DenseDisplayZoom(options.height);
  const int width = static_cast<int>(std::ceil(static_cast<float>(options.width) * zoom));
  const int height = static_cast<int>(std::ceil(static_cast<float>(options.height) * zoom));
  handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (handle == nullptr) Fail("cannot open a window with OpenGL ES 3");
  SDL_SetWindowMinimumSize(handle, MIN_WIDTH, MIN_HEIGHT);
  if (!headless) SetIcon();
  context = SDL_GL_CreateContext(handle);
  if (context == nullptr) Fail("OpenGL ES 3 is not available");
}

}  // namespace

void Open(const Options& options) {
  if (IsOpen()) {
    Resize(options.width, options.height);
    return;
  }
  headless = options.headless;
  // A new window renders at its full resolution, whatever an earlier one was set to.
  resolution_x = 1;
  resolution_y = 1;
  {
    const SoftwareRasteriserThreads threads;
    StartVideo();
    CreateWindowAndContext(options);
  }
  // SDL starts with text input on, which would send the game's keys through the input method.
  SDL_StopTextInput();
  if (headless) Resize(options.width, options.height);
  RefreshSize();
}

void Close() {
  if (context != nullptr) SDL_GL_DeleteContext(context);
  if (handle != nullptr) SDL_DestroyWindow(handle);
  context = nullptr;
  handle = nullptr;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool IsOpen() { return context != nullptr; }
bool IsHeadless() { return headless; }
int Width() { return render_width; }
int Height() { return render_height; }
int DrawableWidth() { return drawable_width; }
int DrawableHeight() { return drawable_height; }

void Resize(int width, int height) {
  width = std::max(width, MIN_WIDTH);
  height = std::max(height, MIN_HEIGHT);
  if (headless || handle == nullptr) {
    // SDL's offscreen window cannot grow; nothing is drawn into it anyway.
    SetDrawableSize(width, height);
    return;
  }
  SDL_SetWindowSize(handle, width, height);
  RefreshSize();
}

void SetResolution(int width, int height) {
  resolution_x = static_cast<double>(width) / drawable_width;
  resolution_y = static_cast<double>(height) / drawable_height;
  SetDrawableSize(drawable_width, drawable_height);
}

void RefreshSize() {
  if (headless || handle == nullptr) return;
  int width = 0;
  int height = 0;
  int points = 0;
  SDL_GL_GetDrawableSize(handle, &width, &height);
  SDL_GetWindowSize(handle, &points, nullptr);
  points_to_drawable = static_cast<float>(width) / static_cast<float>(std::max(points, 1));
  SetDrawableSize(width, height);
}

float PixelsPerPointX() { return points_to_drawable * static_cast<float>(resolution_x); }
float PixelsPerPointY() { return points_to_drawable * static_cast<float>(resolution_y); }

void SwapBuffers() {
  if (!headless && handle != nullptr) SDL_GL_SwapWindow(handle);
}

}  // namespace platform::window
