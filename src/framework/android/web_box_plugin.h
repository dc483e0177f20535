#pragma once

#include "framework/core/string.h"

/// The one web view of the process. Any thread may call; without a view, the operations do nothing.
namespace vomel::WebBoxPlugin {

/// False on a device without web views.
bool Create();
/// Places the view, in screen pixels.
void SetViewRect(int x, int y, int width, int height);
void LoadUrl(const String& url);
void Dispose();
bool Visible();
void SetVisible(bool visible);

}  // namespace vomel::WebBoxPlugin
