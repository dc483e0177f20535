#pragma once

#include "framework/host/application.h"
#include "framework/host/ui_thread.h"
#include "platform/device/device.h"

/// What the bridges share.
namespace vomel::native {

/// Runs `task(device)` on the UI thread and waits for its result or its exception. Without a host, runs it here.
template <typename Task>
auto CallDevice(Task&& task) {
  return OnUiThread([&task] { return task(platform::Device::GetInstance()); });
}

/// A length of the display in rendered pixels.
inline int ToEnginePixels(int devicePixels) {
  const IApplication* app = IApplication::GetCurrentApp();
  const float ratio = app ? app->GetResolutionScaleRatio() : 100;
  return static_cast<int>(static_cast<float>(devicePixels) * ratio / 100 + 0.01F);
}

}  // namespace vomel::native
