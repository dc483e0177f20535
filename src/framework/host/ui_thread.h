#pragma once

#include "framework/host/application.h"

namespace vomel {

/// Runs `task` on the UI thread, waits, and gives its result or throws its error. Without an application, as in a tool
/// or a test, it simply runs here.
template <typename Task>
auto OnUiThread(Task&& task) {
  IApplication* const app = IApplication::GetCurrentApp();
  return app != nullptr ? app->RunOnUiThread(task) : task();
}

}  // namespace vomel
