#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The device's web view, placed in game units. Any thread.
class WebBox {
 public:
  /// Nothing on a device without web views.
  static std::optional<WebBox> Create();

  /// The rectangle is relative to the origin of `g`, or to the game view's corner.
  void SetViewRect(const Graphics& g, int x, int y, int width, int height);
  void SetViewRect(int x, int y, int width, int height);
  void LoadUrl(const String& url);
  void Dispose();
  bool Visible() const;
  void SetVisible(bool visible);

 private:
  WebBox() = default;
};

}  // namespace orvanta
