// The bridge's life cycle, and the facts of the device and its screen.

#include "framework/android/vomel_plugin.h"

#include <algorithm>
#include <atomic>

#include "framework/android/admob_plugin.h"
#include "framework/android/device_call.h"
#include "platform/engine/screen.h"

namespace vomel::VomelPlugin {
namespace {

using native::CallDevice;
using platform::Device;
using platform::DisplayFacts;

// Stands for a size not yet fetched, or forgotten by `ResetResolution`.
constexpr int NOT_ASKED = -1;

std::atomic<int> appWidth_ = NOT_ASKED;
std::atomic<int> appHeight_ = NOT_ASKED;
std::atomic<bool> fullscreen_ = false;

DisplayFacts Display() {
  return CallDevice([](Device& device) { return device.Display(); });
}

// Only a worker under a host gets the cached side, which spares it the wait for the UI thread. The
// UI thread, a program without a host and a side that is still `NOT_ASKED` ask the device. The
// cache is read once into `known`, so a reset between the test and the return cannot let -1 out.
int AppSide(const std::atomic<int>& cached, int DisplayFacts::*side) {
  const IApplication* app = IApplication::GetCurrentApp();
  const int known = cached;
  return app && !app->CheckUiThread() && known != NOT_ASKED ? known : Display().*side;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

void Init(int /*language*/, bool /*log*/) {
  AdMobPlugin::Init();
  // Fills the cache now, so that workers need not wait for the first frame's update.
  UpdateAppSize();
}

void Finish() {
  CallDevice([](Device& device) { device.DismissAll(); });
}

String GetRelease() {
  return CallDevice([](Device& device) { return device.OsRelease(); });
}

String GetReleaseNumber() {
  String number;
  for (const char16_t c : GetRelease()) {
    if (IsDigit(c) || c == u'.') number += c;
  }
  return number.IsEmpty() ? "7.0" : number;
}

String GetPackageName() {
  return CallDevice([](Device& device) { return device.PackageName(); });
}

// Appends digit by digit: 5.6.0 grows from 5 to 56 to 560. Dots are skipped, and the first other
// character ends the number, so a suffix such as "-rc1" adds nothing.
int GetUlvexVarsion() {
  int number = 0;
  for (const char c : std::string_view(platform::app_info::ENGINE_VERSION)) {
    if (c == '.') continue;
    if (!IsDigit(c)) break;
    number = number * 10 + (c - '0');
  }
  return number;
}

bool IsTablet() { return Display().tablet; }

bool SupportsDepth24() { return Display().depth24; }

int GetSystemBarHeight() { return native::ToEnginePixels(Display().systemBarHeight); }

// A negative height from the device counts as no bar.
int GetStatusBarHeight() { return std::max(0, native::ToEnginePixels(Display().statusBarHeight)); }

int GetStatusBarPosition() { return Display().statusBarPosition; }

void Fullscreen(bool enable) { fullscreen_ = enable; }

bool IsFullscreen() { return fullscreen_; }

int GetAppWidth() { return AppSide(appWidth_, &DisplayFacts::width); }

int GetAppHeight() { return AppSide(appHeight_, &DisplayFacts::height); }

void UpdateAppSize() {
  // One query serves both sides, so that width and height belong to the same window size.
  const DisplayFacts display = Display();
  appWidth_ = display.width;
  appHeight_ = display.height;
}

// Until the next `UpdateAppSize`, workers too go to the device for the size.
void ResetResolution() { appWidth_ = appHeight_ = NOT_ASKED; }

// The tighter side decides: a 640 x 480 screen in a 1280 x 720 area gives 200 and 150, so the
// answer is 150.
float GetScaleRatio(int width, int height) {
  const auto ratio = [](int room, int wanted) { return static_cast<float>(room) * 100 / static_cast<float>(wanted); };
  return std::min(ratio(GetAppWidth(), width), ratio(GetAppHeight(), height));
}

}  // namespace vomel::VomelPlugin
