/*
 * Draws a row of tabs and the arrows beside the current one. Both functions derive their x from
 * the same 53-pixel step, so the arrows sit at the pressed tab only if both calls get the same
 * index. No state is kept between calls: the caller passes the index and the touch value with
 * every drawing.
 */
#include "game/screens/sub/items/item_tabs.h"

#include <optional>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/touch_option.h"
#include "framework/lang/language.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

constexpr int TAB_STEP = 53;
constexpr int ENGLISH_FONT = 10;
constexpr int TOUCH_REACH = 40;

}  // namespace

void DrawItemTabs(Graphics& g, std::span<const char* const> labels, int current, int touchValue) {
  // Declared outside the condition so that the font scope lasts for the labels of the whole loop;
  // in other languages it stays empty and the font is left alone.
  std::optional<Graphics::Scope> font;
  if (Language::English()) font.emplace(g.ScopedFont(ENGLISH_FONT));
  const ResourceManager& com = *apdat().resCom_;
  const int last = static_cast<int>(labels.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const int x = 32 + TAB_STEP * i;
    const bool pressed = i == current;
    com.DrawSeb(g, x - 26, 22, RESCOM_SEB_BUILD_UI, pressed ? 1 : 0);
    g.SetColor(pressed ? Graphics::GetColorOfRGB(97, 92, 55) : Graphics::GetColorOfRGB(221, 198, 33));
    g.DrawString(labels[static_cast<size_t>(i)], static_cast<float>(x), 26, Graphics::ANCHOR_CENTER);
    if (touchValue == 0) continue;
    GameView::AddTouch(
        g, GameView::ID_ENTER, x - 26, 22, *com.seb[RESCOM_SEB_BUILD_UI], pressed ? 1 : 0, touchValue + i,
        TouchOption::Create()->Margin(i == 0 ? TOUCH_REACH : 0, i == last ? TOUCH_REACH : 0, TOUCH_REACH, 0));
  }
}

void DrawItemTabArrows(Graphics& g, int current, int bob) {
  const ResourceManager& com = *apdat().resCom_;
  com.DrawSeb(g, TAB_STEP * current + 5 - bob, 31, RESCOM_SEB_SCROLL_ARROW, 0);
  com.DrawSeb(g, TAB_STEP * current + 58 + bob, 31, RESCOM_SEB_SCROLL_ARROW, 1);
}

}  // namespace orvanta
