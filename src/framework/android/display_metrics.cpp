#include "framework/android/display_metrics.h"

#include <atomic>

#include "framework/android/device_call.h"

namespace vomel::DisplayMetrics {
namespace {

// What a phone's metrics would say is of no use on a desktop, whose own density decides only the window's size: the
// game takes the values of a middling phone on every machine.
constexpr float DENSITY = 1.6f;
constexpr int DENSITY_DPI = 240;

std::atomic<int> widthPixels_ = 0;
std::atomic<int> heightPixels_ = 0;

}  // namespace

void Update() {
  native::CallDevice([](platform::Device& device) {
    const platform::DisplayFacts display = device.Display();
    widthPixels_ = display.width;
    heightPixels_ = display.height;
  });
}

float Density() { return DENSITY; }
int DensityDPI() { return DENSITY_DPI; }
int HeightPixels() { return heightPixels_; }
int WidthPixels() { return widthPixels_; }
float ScaledDensity() { return DENSITY; }
float XDPI() { return DENSITY; }
float YDPI() { return DENSITY; }

}  // namespace vomel::DisplayMetrics
