#include "game/view/side_pad.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/draw/resource_manager.h"
#include "framework/render/graph.h"
#include "framework/render/image.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/view/game_pad.h"
#include "game/view/game_view.h"
#include "game/view/touch_effect.h"
#include "game/view/view_context.h"
#include "generated/res_com.h"

namespace orvanta {

using namespace view;

namespace {

struct SideKey {
  int id;
  Point offset;  ///< Added to the sprite's own, in the image's pixels.
};

/// In the order of the key animation's lines.
constexpr std::array<SideKey, 5> KEYS = {{{KEYID_UP, {-10, -115}},
                                          {KEYID_DOWN, {-10, -105}},
                                          {KEYID_LEFT, {-20, -110}},
                                          {KEYID_RIGHT, {0, -110}},
                                          {KEYID_SELECT, {0, -30}}}};
constexpr int DIRECTION_KEYS = 4;
/// The open button's place, in game units, at the right edge, below the top bar.
// Mends a button 15 units down, which hid the last digits of the row of stock limits under the menu's stock counters.
int OpenButtonY() { return GameForm::VIEW_Y + 29; }

int Ease(int from, int to, int frame) { return Graph::Easing(from, to, SidePad::SIDE_PAD_OPEN_MAX, frame, 100); }
int Step(int frame, int by) { return std::clamp(frame + by, 0, SidePad::SIDE_PAD_OPEN_MAX); }

/// Smooths the pictures, which are stretched to the view's height, and afterwards filters as before.
class [[nodiscard]] LinearFiltering {
 public:
  explicit LinearFiltering(Graphics& g) : g_(g), before_(g.IsLinearFilter()) { g.LinearFilter(true); }
  ~LinearFiltering() { g_.LinearFilter(before_); }
  LinearFiltering(const LinearFiltering&) = delete;
  LinearFiltering& operator=(const LinearFiltering&) = delete;

 private:
  Graphics& g_;
  bool before_;
};

}  // namespace

/// The pad's measures in this paint, in screen pixels.
struct SidePad::Layout {
  Layout(const ResourceManager& resources, const GameView& view) : res(resources) {
    const Sprite piece = res.seb[RESCOM_SEB_SIDE_PAD_BACK]->GetSprite(0, 0);
    density = static_cast<float>(res.GetImage(piece.texId).GetHeight()) / piece.h;
    backScale = view.GetHeight() / (density * piece.h);
    // The backgrounds meet the game screen where the game draws it, on its own grid of game pixels, which need not
    // fall on whole screen pixels: each reaches over a split pixel rather than leave it dark.
    const float ratio = view.GetScaleRatio() / 100;
    const int side = (ToUnits(view.GetWidth(), view.GetScaleRatio()) - GAME_SIDE) / 2;
    sideWidth = static_cast<int>(std::ceil(static_cast<float>(side) * ratio - 0.01F));
    screenWidth = static_cast<int>(static_cast<float>(side + GAME_SIDE) * ratio + 0.01F) - sideWidth;

    int left = INT_MAX;
    int right = INT_MIN;
    for (int i = 0; i < DIRECTION_KEYS; ++i) {
      const Box key = Place(KeySprite(i, false), backScale, KEYS[i].offset);
      left = std::min(left, key.x);
      right = std::max(right, key.x + key.width);
    }
    keyScale = sideWidth < right - left ? backScale * sideWidth / (right - left) : backScale;
  }

  Sprite KeySprite(int key, bool pressed) const {
    return res.seb[RESCOM_SEB_SIDE_PAD_KEY]->GetSprite(pressed ? 1 : 0, key);
  }
  /// Relative to the game screen's top left corner.
  Box Place(const Sprite& sprite, float scale, Point offset = {}) const {
    const auto scaled = [&](int length, int extra) { return static_cast<int>(scale * (density * length + extra)); };
    return {scaled(sprite.transX, offset.x), scaled(sprite.transY, offset.y), scaled(sprite.w, 0), scaled(sprite.h, 0)};
  }
  TouchEffect::Picture Cut(const Sprite& sprite, float width = 0, float height = 0) const {
    return {res.img[sprite.texId], width, height, density * sprite.u, density * sprite.v, density * sprite.w,
            density * sprite.h};
  }

  const ResourceManager& res;
  float density;    ///< Image pixels for each pixel of a sprite.
  float backScale;  ///< Makes the background as high as the view.
  float keyScale;   ///< The same, unless the direction keys must shrink to fit beside the game screen.
  int screenWidth;
  int sideWidth;
};

int SidePad::Slide(int distance) const { return Ease(0, distance, sideOpenFrame_); }

void SidePad::Draw(Graphics& g) {
  // The boot screen is drawn before the pad's pictures are loaded, and while a worker is loading them.
  const bool available = GamePad::GetInstance().IsOverlap() && BottomFormId() != FORMID_BOOT && apdat().resCom_ &&
                         apdat().resCom_->IsLoaded();
  if (!available) {
    sideOpenFrame_ = sideFrameOpenFrame_ = 0;
    return;
  }

  const bool battle = BottomFormId() == FORMID_BATTLE;
  const bool show = sidePadOpen_ || battle;
  if (!show) {
    sideOpenFrame_ = Step(sideOpenFrame_, -1);
    sideFrameOpenFrame_ = Step(sideFrameOpenFrame_, -1);
  }
  const Layout layout(*apdat().resCom_, view_);
  DrawSidePadOpenButton(g, layout, view_.GetWidth(), ToPixels(OpenButtonY(), view_.GetScaleRatio()));
  if (!show && sideOpenFrame_ == 0) return;

  {
    const LinearFiltering filtering(g);
    DrawBackground(g, layout);
    DrawKeys(g, layout);
  }
  if (show) sideOpenFrame_ = Step(sideOpenFrame_, 1);
  sideFrameOpenFrame_ = Step(sideFrameOpenFrame_, battle ? 1 : -1);
}

void SidePad::DrawSidePadOpenButton(Graphics& g, const Layout& layout, int x, int y) const {
  const Sprite sprite = layout.res.seb[RESCOM_SEB_SIDE_PAD_BUTTON]->GetSprite(sidePadOpen_ ? 1 : 0, 0);
  // Drawn half as large again as its picture.
  const auto pixels = [&](int length) { return static_cast<int>(layout.density * length); };
  const auto enlarged = [](int length) { return length * 15 / 10; };
  const int width = pixels(sprite.w);
  const int height = pixels(sprite.h);
  const Box box = {x + enlarged(pixels(sprite.transX)), y + enlarged(pixels(sprite.transY)), enlarged(width),
                   enlarged(height)};
  g.DrawScaledImage(layout.res.GetImage(sprite.texId), box.x, box.y, box.width, box.height, pixels(sprite.u),
                    pixels(sprite.v), width, height);
  GameView::AddTouch(g, GameView::ID_SIDE_PAD_OPEN, box.x, box.y, box.width, box.height);
}

void SidePad::DrawBackground(Graphics& g, const Layout& layout) const {
  const Seb& pieces = *layout.res.seb[RESCOM_SEB_SIDE_PAD_BACK];
  for (int piece = 0; piece < pieces.GetMaxFrame(); ++piece) {
    const Sprite sprite = pieces.GetSprite(piece, 0);
    Box box = layout.Place(sprite, layout.backScale);
    const int outside = box.x + (piece == 0 ? -layout.sideWidth : layout.sideWidth);
    box.x = layout.sideWidth + piece * layout.screenWidth + Ease(outside, box.x, sideFrameOpenFrame_);
    layout.Cut(sprite).Draw(g, ToFloat(box));
  }
}

void SidePad::DrawKeys(Graphics& g, const Layout& layout) {
  const auto units = [scale = view_.GetScaleRatio()](int pixels) { return ToUnits(pixels, scale); };
  std::array<Box, KEY_COUNT> areas;
  for (int i = 0; i < KEY_COUNT; ++i) {
    const auto [id, offset] = KEYS[i];
    const bool select = id == KEYID_SELECT;
    const bool pressed =
        select ? view_.CheckFirstTouch(GameView::ID_SIDE_KEY, id) : view_.CheckTouch(GameView::ID_SIDE_KEY, id);
    const Sprite sprite = layout.KeySprite(i, pressed);
    Box box = layout.Place(sprite, layout.keyScale, offset);
    const int outside = box.x + (select ? layout.sideWidth : -layout.sideWidth);
    box.x = layout.sideWidth + (select ? layout.screenWidth : 0) + Ease(outside, box.x, sideOpenFrame_);
    layout.Cut(sprite).Draw(g, ToFloat(box));

    const Box& area = areas[i] = {units(box.x), units(box.y), units(box.width), units(box.height)};
    if (std::exchange(keyUpList_[i], false)) {
      TouchEffectManager::GetInstance().AddEffect(view_, TouchEffect::ID_BUTTON, area.x, area.y, nullptr,
                                                  layout.Cut(layout.KeySprite(i, true), area.width, area.height));
    }
  }
  if (IsOpen()) RegisterKeys(areas);
}

void SidePad::RegisterKeys(const std::array<Box, KEY_COUNT>& areas) const {
  // Mends fixed areas, which in most windows lie over the game screen: each key is touched where it is drawn.
  // An area behind the direction keys keeps a near miss from reaching the screen below.
  const auto& [up, down, left, right, select] = areas;
  view_.AddTouchComponent(GameView::ID_SIDE_KEY, left.x, up.y, right.x + right.width - left.x,
                          down.y + down.height - up.y);
  for (int i = 0; i < KEY_COUNT; ++i) {
    TouchOption* option = i < DIRECTION_KEYS ? TouchOption::Create(TouchOption::FLAG_THROUGH) : nullptr;
    const Box& area = areas[i];
    view_.AddTouchComponent(GameView::ID_SIDE_KEY, area.x, area.y, area.width, area.height, KEYS[i].id, option);
  }
}

void SidePad::OnTouchSideKeyPadPress(const TouchEvent& e) {
  using enum TouchEvent::Type;
  const int id = e.component->value;
  if (id == 0) return;

  // On the island, the direction keys follow a finger that slides from one to the next.
  const bool follows = BottomFormId() == FORMID_GAME && id != KEYID_SELECT;
  if (e.type == TYPE_DOWN || (follows && (e.type == TYPE_ENTER || e.type == TYPE_ON))) {
    if (IsOpen()) Canvas::GetInstance().KeyDown(KeyBit(id), true);
  } else if (IsEnd(e) || (follows && (e.type == TYPE_UP || e.type == TYPE_LEAVE))) {
    // Also when the pad has closed under the finger, as at the end of a battle: the key must not stay down.
    for (int i = 0; i < KEY_COUNT; ++i) keyUpList_[i] |= IsOpen() && KEYS[i].id == id;
    Canvas::GetInstance().KeyUp(KeyBit(id));
  }
}

void SidePad::OnTouchSidePadOpen(const TouchEvent& e) {
  if (e.type == TouchEvent::TYPE_CLICK) sidePadOpen_ = !sidePadOpen_;
}

}  // namespace orvanta
