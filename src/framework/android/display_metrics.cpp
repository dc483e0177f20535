#include "framework/android/display_metrics.h"

#include <atomic>

#include "framework/android/device_call.h"

namespace vomel::DisplayMetrics {
namespace {

constexpr float BASELINE_DPI = 160;

std::atomic<float> dpi_ = BASELINE_DPI;
std::atomic<int> widthPixels_ = 0;
std::atomic<int> heightPixels_ = 0;

}  // namespace

void Update() {
  native::CallDevice([](platform::Device& device) {
    const platform::DisplayFacts display = device.Display();
    dpi_ = device.DotsPerInch();
    widthPixels_ = display.width;
    heightPixels_ = display.height;
  });
}

float Density() { return dpi_ / BASELINE_DPI; }
int DensityDPI() { return static_cast<int>(dpi_); }
int HeightPixels() { return heightPixels_; }
int WidthPixels() { return widthPixels_; }
float ScaledDensity() { return Density(); }
float XDPI() { return dpi_; }
float YDPI() { return dpi_; }

}  // namespace vomel::DisplayMetrics
