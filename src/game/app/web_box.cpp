/*
 * Turns rectangles in game units into the device's pixels and passes the other calls straight on
 * to the static WebBoxPlugin, so a WebBox holds no state of its own.
 */
#include "game/app/web_box.h"

#include "framework/android/web_box_plugin.h"
#include "framework/draw/graphics.h"
#include "game/view/game_view.h"

namespace orvanta {

std::optional<WebBox> WebBox::Create() {
  if (!WebBoxPlugin::Create()) return std::nullopt;
  return WebBox();
}

void WebBox::SetViewRect(const Graphics& g, int x, int y, int width, int height) {
  // The origin is added before the scaling, since it counts in game units like x and y.
  SetViewRect(x + g.GetOriginX(), y + g.GetOriginY(), width, height);
}

void WebBox::SetViewRect(int x, int y, int width, int height) {
  const GameView& view = GameView::GetInstance();
  // The hundredth keeps a product that should be whole from being truncated to one less.
  const auto pixels = [&](int units) {
    // The ratio is a percentage: at 150, 7 units come to 10.51 and are cut to 10 pixels.
    return static_cast<int>(static_cast<float>(units) * view.GetScaleRatio() / 100 + 0.01F);
  };
  WebBoxPlugin::SetViewRect(view.GetX() + pixels(x), view.GetY() + pixels(y), pixels(width), pixels(height));
}

void WebBox::LoadUrl(const String& url) { WebBoxPlugin::LoadUrl(url); }

void WebBox::Dispose() { WebBoxPlugin::Dispose(); }

bool WebBox::Visible() const { return WebBoxPlugin::Visible(); }

void WebBox::SetVisible(bool visible) { WebBoxPlugin::SetVisible(visible); }

}  // namespace orvanta
