#include <algorithm>
#include <optional>

#include "framework/core/caught_errors.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/flip_scope.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"

namespace orvanta::data {
namespace {

// What a line's texture id means. Lower ids, from 0, stand for the creature's own image.
constexpr int FIRST_DECORATION = 300;
constexpr int FOOD_MARKER = -99;

constexpr int FLASH_FRAMES = 2;

/// How far decorations and food move to suit a larger creature.
struct SizeShift {
  int x = 0;
  int decorationY = 0;
  int foodY = 0;
};

SizeShift ShiftFor(int size) {
  if (size == Enemy::SIZE_M) return {-4, -8, -8};
  if (size == Enemy::SIZE_L) return {-12, -28, -16};
  return {};
}

/// Draws the lines of one frame. A mirrored line also mirrors the lines after it. With `reach` it draws nothing, and
/// gathers there the box of all that it would draw.
struct CreaturePainter {
  void DrawDecoration(const Sprite& part) const {
    const SizeShift shift = ShiftFor(creature.size_);
    const int left = x + shift.x + part.transX;
    const int top = y + height + 1 + shift.decorationY + part.transY;
    if (reach != nullptr) return Reach(left, top, part.w, part.h);
    g.DrawImage(res.GetImage(part.texId), left, top, part.u, part.v, part.w, part.h);
  }

  void DrawFood(const Sprite& part) {
    const SizeShift shift = ShiftFor(creature.size_);
    const int row = SourceRow(part);
    const int left = x + shift.x + part.transX;
    const int top = y + shift.foodY + part.transY;
    if (reach != nullptr) return Reach(left, top, part.w, part.h);
    const ResourceManager& common = *apdat().resCom_;
    Image& icons = common.GetImage(common.seb[RESCOM_SEB_RESEARCH_POINT_ICON]->GetSprite(0, 0).texId);
    const FlipScope flip(g, mirrored);
    g.DrawImage(icons, left, top, part.u, row, part.w, part.h);
  }

  void DrawShadow(const Sprite& part, bool battle) const {
    const Sprite shadow = res.seb[RESENEMY_SEB_SHADOW]->GetSprite(creature.size_ + 1, 0);
    const int left = x + (part.transX + Enemy::DRAW_W / 2) * scale - shadow.w * scale / 2;
    // In battle the shadow follows the body's offset, which there is a step and never a jump.
    const int top = battle && scale == 1 ? y + part.transY + Enemy::DRAW_H : y;
    DrawRegion(res.GetImage(shadow.texId), left, top, shadow, shadow.v);
  }

  void DrawBody(const Sprite& part, bool flash) {
    const auto glow = flash && reach == nullptr ? g.ScopedRenderMode(Graphics::OP_ADD, 255, 255) : Graphics::Scope();
    const int row = SourceRow(part);
    const FlipScope flip(g, mirrored && reach == nullptr);
    // A flip pivots on the middle of the unscaled region.
    if (mirrored && scale == 2) x += part.w;
    DrawRegion(res.GetImage(creature.imgID_), x + part.transX * scale, y + height + (1 + part.transY) * scale, part,
               row, mirrored);
  }

  /// An image has two rows of poses. A third row names the second mirrored, and a fourth the first.
  int SourceRow(const Sprite& part) {
    constexpr int THIRD_ROW = 2 * Enemy::DRAW_H;
    mirrored = mirrored || part.v >= THIRD_ROW || part.reversU;
    if (part.v < THIRD_ROW) return part.v;
    return part.v == THIRD_ROW ? Enemy::DRAW_H : 0;
  }

  void DrawRegion(Image& image, int left, int top, const Sprite& part, int row, bool flipped = false) const {
    // A flip turns the picture about the middle of its unscaled width.
    if (reach != nullptr) {
      return Reach(flipped ? left + part.w - part.w * scale : left, top, part.w * scale, part.h * scale);
    }
    if (scale == 1) {
      g.DrawImage(image, left, top, part.u, row, part.w, part.h);
    } else {
      g.DrawScaledImage(image, left, top, part.w * scale, part.h * scale, part.u, row, part.w, part.h);
    }
  }

  Graphics& g;
  const Enemy& creature;
  int x;
  int y;
  int height;
  const ResourceManager& res = *apdat().resEnemy_;
  int scale = Enemy::scaleDraw_ ? 2 : 1;
  bool mirrored = false;
  std::optional<Box>* reach = nullptr;

  void Reach(int left, int top, int width, int height) const {
    if (width <= 0 || height <= 0) return;
    if (!*reach) {
      *reach = Box{left, top, width, height};
      return;
    }
    Box& box = **reach;
    const int right = std::max(box.x + box.width, left + width);
    const int bottom = std::max(box.y + box.height, top + height);
    box.x = std::min(box.x, left);
    box.y = std::min(box.y, top);
    box.width = right - box.x;
    box.height = bottom - box.y;
  }

  /// The lines of one frame, as Draw walks them.
  void Paint(int seb, int frame, bool flash, bool shadow, bool battle, bool opt) {
    const Seb& animation = *res.seb[seb];
    for (int line = 0; line < animation.GetLayersNum(); ++line) {
      const Sprite part = animation.GetSprite(frame, line);
      if (part.texId >= FIRST_DECORATION) {
        DrawDecoration(part);
      } else if (!opt && part.HasImage()) {
        if (shadow) DrawShadow(part, battle);
        DrawBody(part, flash);
      } else if (!opt && part.texId == FOOD_MARKER && seb == RESENEMY_SEB_MAP_EAT) {
        DrawFood(part);
      }
    }
  }
};

}  // namespace

void Enemy::Draw(Graphics& g, int x, int y, int height, int seb, int frame, bool flash, bool shadow, bool battle,
                 bool opt) {
  flash = flash || workFlash_ > 0;
  if (workFlash_ > 0) --workFlash_;
  try {
    CreaturePainter{g, *this, x, y, height}.Paint(seb, frame, flash, shadow, battle, opt);
  } catch (const std::exception& error) {
    ReportCaught(error, "Enemy::Draw");
  }
}

std::optional<Box> Enemy::GetDrawnBox(Graphics& g, int x, int y, int height, int seb, int frame, bool shadow,
                                      bool battle) const {
  std::optional<Box> reach;
  CreaturePainter painter{g, *this, x, y, height};
  painter.reach = &reach;
  painter.Paint(seb, frame, false, shadow, battle, false);
  return reach;
}

void Enemy::SkipDraw() {
  if (workFlash_ > 0) --workFlash_;
}

void Enemy::SetSeb(int seb) {
  if (seb != workSeb_) workFrame_ = 0;
  workSeb_ = seb;
}

void Enemy::Frame() {
  const int frames = apdat().resEnemy_->seb[workSeb_]->GetMaxFrame();
  workFrame_ = frames > 0 ? (workFrame_ + 1) % frames : 0;
}

void Enemy::SetFlash(bool flash) {
  if (flash && workFlash_ < 1) workFlash_ = FLASH_FRAMES;
}

int Enemy::GetSizeHeight(int size, bool scale) {
  const int height = size == SIZE_S ? 20 : size == SIZE_M ? 32 : size == SIZE_L ? 54 : 0;
  return scale ? height * 2 : height;
}

void Enemy::DrawAttribute(Graphics& g, int x, int y) const {
  apdat().resCom_->DrawSeb(g, x, y, RESCOM_SEB_ATTRIBUTE_ICON, attribute_);
}

void Enemy::DrawFeature(Graphics& g, int x, int y, int limitWidth, bool onDark) const {
  DrawAttribute(g, x, y);
  const int colour = colorTable_[attribute_];
  const auto light = [&](int shift) { return (((colour >> shift) & 0xFF) + 255) / 2; };
  if (onDark) {
    g.SetColor(light(16), light(8), light(0));
  } else {
    g.SetColor(colour);
  }
  g.DrawText(attributeStrList_[attribute_], x + 11, y, limitWidth, 0);
}

}  // namespace orvanta::data
