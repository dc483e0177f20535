/*
 * Keeps a single web view in `view_` and touches it only inside CallDevice, which is what holds it
 * to one thread. Create has to come first; before it and after Dispose, WithView skips its task
 * and Visible answers false.
 */
#include "framework/android/web_box_plugin.h"

#include "framework/android/device_call.h"

namespace vomel::WebBoxPlugin {
namespace {

using native::CallDevice;
using platform::Device;
using platform::WebView;

/// UI thread only.
std::unique_ptr<WebView> view_;

template <typename Task>
void WithView(Task&& task) {
  // The null check belongs inside the device call, next to the use, because another thread may ask
  // for Dispose in between.
  CallDevice([&](Device&) {
    if (view_) task(*view_);
  });
}

}  // namespace

bool Create() {
  return CallDevice([](Device& device) {
    // A second Create makes the new view first and then destroys the old one.
    view_ = device.CreateWebView();
    return view_ != nullptr;
  });
}

void SetViewRect(int x, int y, int width, int height) {
  WithView([&](WebView& view) { view.SetRect(x, y, width, height); });
}

void LoadUrl(const String& url) {
  WithView([&](WebView& view) { view.LoadUrl(url.ToUtf8()); });
}

void Dispose() {
  CallDevice([](Device&) { view_.reset(); });
}

bool Visible() {
  return CallDevice([](Device&) { return view_ && view_->IsVisible(); });
}

void SetVisible(bool visible) {
  WithView([&](WebView& view) { view.SetVisible(visible); });
}

}  // namespace vomel::WebBoxPlugin
