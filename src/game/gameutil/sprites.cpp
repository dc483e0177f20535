/*
 * Draws frames of animations cut, stretched, shifted, mirrored or repeated. The frame functions
 * here walk a frame through ForEachPicture, whose visitor passes each sprite to DrawRegion,
 * Stretch or the context itself. The repeating functions step by a sprite's size or by the
 * bounding box, and several leave the drawing to ResourceManager::DrawSeb. Flip mode, clip and
 * render mode are state of the context that later drawing would inherit, so scope objects hold
 * them for one sprite or one function.
 */
#include "game/gameutil/sprites.h"

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/application.h"
#include "framework/render/image.h"
#include "framework/render/vomel_math.h"
#include "game/gameutil/geometry.h"

namespace orvanta {
namespace {

// With ALL_LINES the loop runs over the layers from 0, otherwise once, for `layer` alone. Both
// numbers go to GetSprite as given. A visitor that takes its Sprite by value can change it for one
// drawing without touching the animation.
template <typename Visit>
void ForEachPicture(const Seb& seb, int frame, int layer, Visit visit) {
  const bool all = layer == Seb::ALL_LINES;
  for (int line = all ? 0 : layer; line < (all ? seb.GetLayersNum() : layer + 1); ++line) {
    const Sprite sprite = seb.GetSprite(frame, line);
    if (sprite.HasImage()) visit(sprite);
  }
}

/// Mirrors what is drawn in its scope as a sprite says.
class FlipScope {
 public:
  // Both mirror flags can be set together. The scope ends in FLIP_NONE rather than in the mode
  // found at its start, so these scopes must not be nested.
  FlipScope(Graphics& g, const Sprite& sprite)
      : g_(g),
        mode_((sprite.reversU ? Graphics::FLIP_HORIZONTAL : 0) | (sprite.reversV ? Graphics::FLIP_VERTICAL : 0)) {
    if (mode_ != Graphics::FLIP_NONE) g_.SetFlipMode(mode_);
  }
  ~FlipScope() {
    if (mode_ != Graphics::FLIP_NONE) g_.SetFlipMode(Graphics::FLIP_NONE);
  }

 private:
  Graphics& g_;
  int mode_;
};

void DrawRegion(Graphics& g, int x, int y, ImageRef img, const Sprite& sp) {
  g.DrawImage(img, x + sp.transX, y + sp.transY, sp.u, sp.v, sp.w, sp.h);
}

void Stretch(Graphics& g, int x, int y, const ImageList& imgs, const Sprite& sp, int width, int height) {
  g.DrawScaledImage(imgs[sp.texId], x + sp.transX, y + sp.transY, width, height, sp.u, sp.v, sp.w, sp.h);
}

int SizeOr(int size, int own) { return size == OWN_SIZE ? own : size; }
// Scaling size - 1 and then adding 1 keeps one pixel at the smallest share: a size of 101 gives 1
// for share 1, 51 for 500, and 101 from 1000 on.
int Thousandths(int size, int share) { return (size - 1) * std::min(share, 1000) / 1000 + 1; }

void DrawShifted(Graphics& g, int x, int y, const Seb& seb, const ImageList& imgs, int frame, int layer, Point cells) {
  ForEachPicture(seb, frame, layer, [&](Sprite sp) {
    const auto& image = imgs[sp.texId];
    // The tests below need the image's size, so a sprite whose image is absent is left out.
    if (!image) return;
    // Each axis is tested by itself. With w = 16, u = 0 and an image 64 wide, 2 cells move u to
    // 32, while 3 cells would end exactly at 64 and leave u at 0.
    if (sp.u + (cells.x + 1) * sp.w < image->GetWidth()) sp.u += cells.x * sp.w;
    if (sp.v + (cells.y + 1) * sp.h < image->GetHeight()) sp.v += cells.y * sp.h;
    DrawRegion(g, x, y, image, sp);
  });
}

}  // namespace

void DrawSprite(Graphics& g, int x, int y, const ImageList& imgs, const Sprite& sprite) {
  if (sprite.HasImage()) DrawRegion(g, x, y, imgs[sprite.texId], sprite);
}

void DrawSpriteRow(Graphics& g, int x, int y, const ImageList& imgs, Sprite sprite, int width) {
  // The step is the width just drawn, so the cut copy ends the loop: 50 pixels of a sprite 20 wide
  // give copies at 0, 20 and 40, the last 10 wide. A sprite without width would never advance,
  // hence the second condition.
  for (int at = 0; at < width && sprite.w > 0; at += sprite.w) {
    sprite.w = std::min(sprite.w, width - at);
    DrawSprite(g, x + at, y, imgs, sprite);
  }
}

void DrawSpriteColumn(Graphics& g, int x, int y, const ImageList& imgs, Sprite sprite, int height) {
  for (int at = 0; at < height && sprite.h > 0; at += sprite.h) {
    sprite.h = std::min(sprite.h, height - at);
    DrawSprite(g, x, y + at, imgs, sprite);
  }
}

void DrawSebImage(Graphics& g, int x, int y, const Sprite& sp, Image& img) {
  if (!sp.HasImage()) return;
  const FlipScope flip(g, sp);
  DrawRegion(g, x, y, img, sp);
}

Box DrawSeb(Graphics* g, int x, int y, const Seb& seb, const ImageList& imgs, int frame, int w1000, int h1000,
            int maxWidth, int maxHeight) {
  Box covered = {x, y, 0, 0};
  // A share below one thousandth draws nothing and gives an empty box at (x, y).
  if (w1000 < 1 || h1000 < 1) return covered;
  ForEachPicture(seb, frame, Seb::ALL_LINES, [&](Sprite sp) {
    const int width = Thousandths(SizeOr(maxWidth, sp.w), w1000);
    const int height = Thousandths(SizeOr(maxHeight, sp.h), h1000);
    covered = {x + sp.transX, y + sp.transY, std::max(covered.width, width), std::max(covered.height, height)};
    // The size is already noted at this point, so measuring and drawing give the same box.
    if (g == nullptr) return;
    // One larger side is enough to stretch. The other side may still be cut, since the source
    // region below shrinks to the target where that is smaller. A sprite 40 wide with a target of
    // 51 is stretched to 51; with a target of 21 it shows its first 21 columns.
    const bool larger = width > sp.w || height > sp.h;
    sp.w = std::min(sp.w, width);
    sp.h = std::min(sp.h, height);
    larger ? Stretch(*g, x, y, imgs, sp, width, height) : DrawSprite(*g, x, y, imgs, sp);
  });
  return covered;
}

void DrawSeb(Graphics& g, int x, int y, const Seb& seb, Image& img, int frame) {
  ForEachPicture(seb, frame, Seb::ALL_LINES, [&](const Sprite& sp) { DrawRegion(g, x, y, img, sp); });
}

void DrawSebU(Graphics& g, int x, int y, const Seb& seb, const ImageList& imgs, int frame, int ucnt) {
  DrawShifted(g, x, y, seb, imgs, frame, Seb::ALL_LINES, {ucnt, 0});
}

void DrawSebU(Graphics& g, int x, int y, const Seb& seb, const ImageList& imgs, int frame, int layer, int ucnt) {
  DrawShifted(g, x, y, seb, imgs, frame, layer, {ucnt, 0});
}

void DrawSebV(Graphics& g, int x, int y, const Seb& seb, const ImageList& imgs, int frame, int vcnt) {
  DrawShifted(g, x, y, seb, imgs, frame, Seb::ALL_LINES, {0, vcnt});
}

void DrawSebReverse(Graphics& g, int x, int y, const Seb& seb, int frame, const ImageList& imgs) {
  ForEachPicture(seb, frame, Seb::ALL_LINES, [&](Sprite sp) {
    // The right edge becomes the left one: an offset of 3 with a width of 10 covers 3 to 13, and
    // turns into -13, which covers -13 to -3.
    sp.transX = -sp.transX - sp.w;
    DrawSprite(g, x, y, imgs, sp);
  });
}

void DrawSebScale(Graphics& g, int x, int y, const Seb& seb, int frame, int width, int height) {
  ForEachPicture(seb, frame, Seb::ALL_LINES, [&](const Sprite& sp) {
    // The pictures come from the animation's own manager, so it must have one. OWN_SIZE works for
    // each side separately.
    Stretch(g, x, y, seb.GetManager()->img, sp, SizeOr(width, sp.w), SizeOr(height, sp.h));
  });
}

Box GetBRectSeb(const Seb& seb, int x, int y, int frame) {
  const SpriteBounds bounds = seb.GetBoundingRect(frame);
  return {x + bounds.x, y + bounds.y, bounds.w, bounds.h};
}

void DrawRepeat(Graphics& g, const ResourceManager& res, int seb, int frame, int x, int y, int layer, int width) {
  Graphics::SetImageExpand(0);
  const Seb& strip = *res.seb[seb];
  const int pitch = strip.GetBoundingRect().w;
  // A strip without width would divide by zero below and never advance.
  if (pitch < 1) return;
  // The remainder keeps the sign of x, and a positive one is moved back by a copy, so the first
  // copy starts at or left of 0. With a pitch of 30, x = 50 starts at -10 and x = -50 at -20.
  const int phase = x % pitch;
  for (int at = phase > 0 ? phase - pitch : phase; at < width; at += pitch) {
    if (IApplication::GetCurrentApp()->IsTablet()) {
      // Copies overlap by a pixel, so that no seam shows at a tablet's uneven scale.
      ForEachPicture(strip, frame % strip.GetMaxFrame(), layer,
                     [&](const Sprite& sp) { Stretch(g, at, y, res.img, sp, sp.w + 1, sp.h); });
    } else {
      res.DrawSeb(g, at, y, seb, frame, layer);
    }
  }
}

void DrawLong(Graphics& g, const ResourceManager& res, int seb, int frame, int layer, int x, int y, int w) {
  const int pitch = res.seb[seb]->GetBoundingRect().w;
  // The last copy is not cut: 50 pixels at a pitch of 30 take two copies and reach 60.
  for (int at = 0; at < w && pitch > 0; at += pitch) res.DrawSeb(g, x + at, y, seb, frame, layer);
}

void Lib::DrawAnchorSeb(Graphics& g, const ResourceManager& res, int x, int y, int seb, int frame, int layer,
                        int anchor) {
  const SpriteBounds bounds = res.seb[seb]->GetBoundingRect(frame);
  // Only the size of the box counts here. The frame's origin, not the corner of its box, lands on
  // the result.
  const Point corner = Graphics::GetAnchorPosition(x, y, bounds.w, bounds.h, anchor);
  res.DrawSeb(g, corner.x, corner.y, seb, frame, layer);
}

void Lib::DrawAnchorSeb(Graphics& g, const ResourceManager& res, int x, int y, int seb, int anchor) {
  DrawAnchorSeb(g, res, x, y, seb, res.seb[seb]->GetCurFrame(), Seb::ALL_LINES, anchor);
}

void Lib::DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb, int frame, float scaleW,
                       float scaleH, int layer) {
  const Seb& animation = *res.seb[seb];
  // A frame out of range draws nothing, whereas a layer out of range falls back to the whole
  // frame.
  if (frame < 0 || frame >= animation.GetMaxFrame()) return;
  if (layer < 0 || layer >= animation.GetLayersNum()) layer = Seb::ALL_LINES;
  ForEachPicture(animation, frame, layer, [&](const Sprite& sp) {
    const FlipScope flip(g, sp);
    // Offsets grow with the sizes, so the sprites of a frame keep their places relative to each
    // other.
    g.DrawScaledImage(res.img[sp.texId], x + sp.transX * scaleW, y + sp.transY * scaleH, sp.w * scaleW, sp.h * scaleH,
                      sp.u, sp.v, sp.w, sp.h);
  });
}

void Lib::DrawCenterSeb(Graphics& g, const ResourceManager& res, const Box& area, int seb, int frame) {
  const SpriteBounds bounds = res.seb[seb]->GetBoundingRect();
  // A frame larger than the area gets a negative margin and sticks out on both sides.
  res.DrawSeb(g, area.x + (area.width - bounds.w) / 2, area.y + (area.height - bounds.h) / 2, seb, frame);
}

void Lib::DrawWide(Graphics& g, const ResourceManager& res, int seb, int x, int y, int width, int anchor) {
  const Seb& bar = *res.seb[seb];
  const Sprite leftCap = bar.GetSprite(0, 0);
  const Sprite rightCap = bar.GetSprite(2, 0);
  // The caps are never cut. Caps of 12 and 8 leave a middle of 80 in a width of 100, but in a
  // width of 15 the middle is 0 and the bar is 20 wide.
  const int middle = std::max(width - leftCap.w - rightCap.w, 0);
  // The anchor works on the width really drawn, and only across; y stays as given.
  x = Graphics::GetAnchorPosition(x, y, leftCap.w + middle + rightCap.w, 0, anchor).x;
  DrawSprite(g, x, y, res.img, leftCap);
  DrawSpriteRow(g, x + leftCap.w, y, res.img, bar.GetSprite(1, 0), middle);
  DrawSprite(g, x + leftCap.w + middle, y, res.img, rightCap);
}

void Lib::DrawRepeat(Graphics& g, const ResourceManager& res, int seb, int x, int y, int w) {
  DrawSpriteRow(g, x, y, res.img, res.seb[seb]->GetSprite(0, 0), w);
}

void Lib::DrawRepeat(Graphics& g, const ImageList& img, const Seb& seb, int x, int y, int imgOff, int imgH, int cenW) {
  const auto part = [&](int index) {
    // Bar 2 uses frames 6, 7 and 8.
    Sprite sprite = seb.GetSprite(3 * imgOff + index, 0);
    sprite.h = imgH;
    return sprite;
  };
  const Sprite leftCap = part(0);
  DrawSprite(g, x, y, img, leftCap);
  x += leftCap.w + leftCap.transX;
  DrawSpriteRow(g, x, y, img, part(1), cenW);
  // A negative middle draws no row, so the right cap must not move left by it.
  DrawSprite(g, x + std::max(cenW, 0), y, img, part(2));
}

void Lib::DrawMoveBack(Graphics& g, const Box& area, const ResourceManager& res, int seb, int frame, Point scroll) {
  const SpriteBounds tile = res.seb[seb]->GetBoundingRect();
  if (tile.w < 1 || tile.h < 1) return;
  const auto clip = g.ScopedClip(area.x, area.y, area.width, area.height);
  // The scroll remainder lies between -tile and +tile, so one spare tile before the area and extra
  // ones after it close the gap in both directions. An area 100 wide with tiles of 30 takes
  // columns -1 to 4; at a remainder of -29 the last still reaches 121.
  for (int row = -1; row <= area.height / tile.h + 1; ++row) {
    for (int column = -1; column <= area.width / tile.w + 1; ++column) {
      res.DrawSeb(g, area.x + column * tile.w + scroll.x % tile.w, area.y + row * tile.h + scroll.y % tile.h, seb,
                  frame);
    }
  }
}

void Lib::DrawSlashShining(Graphics& g, const ResourceManager& res, int x, int y, int seb, int frame, int shineW,
                           int moveX) {
  const Seb& animation = *res.seb[seb];
  if (frame < 0 || frame >= animation.GetMaxFrame()) return;
  ForEachPicture(animation, frame, Seb::ALL_LINES,
                 [&](const Sprite& sp) { DrawSebImage(g, x, y, sp, res.GetImage(sp.texId)); });
  // The plain frame must be drawn before this point, because the additive mode holds until the
  // function ends.
  const auto glow = g.ScopedRenderMode(Graphics::OP_ADD, 255, 255);
  ForEachPicture(animation, frame, Seb::ALL_LINES, [&](const Sprite& sp) {
    const FlipScope flip(g, sp);
    DrawSlashShiningImg(g, res.GetImage(sp.texId), x + sp.transX, y + sp.transY, {sp.u, sp.v, sp.w, sp.h}, shineW,
                        x + moveX);
  });
}

void Lib::DrawSlashShiningImg(Graphics& g, Image& img, int x, int y, const Box& source, int shineW, int moveX) {
  const auto lit = ClipArea({moveX, y, shineW, source.height}, {x, y, source.width, source.height});
  if (!lit) return;
  // The lit columns are carried back into the image: a source at 64 drawn at x = 10 and lit from
  // 20 is read from 74.
  const int u = source.x + lit->x - x;
  if (VomelMath::CheckHitRect(u, source.y, lit->width, lit->height, 0, 0, img.GetWidth(), img.GetHeight())) {
    g.DrawImage(img, lit->x, y, u, source.y, lit->width, lit->height);
  }
}

}  // namespace orvanta
