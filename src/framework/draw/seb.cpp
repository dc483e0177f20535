/*
 * Resolves a line and frame to a sprite and draws it as an image region or a plain shape. Copies
 * of an animation share the key tables, while mirroring, offset and frame cache belong to each
 * object. Drawing a frame goes through `GetSprite`, which turns to the tables when the cache has
 * no answer. `Dispose` zeroes the frame and line counts, which stops drawing but keeps the tables.
 */
#include "framework/draw/seb.h"

#include <algorithm>
#include <span>

#include "framework/core/exceptions.h"
#include "framework/draw/graphics.h"
#include "framework/draw/seb_tables.h"
#include "framework/draw/sprite_blend.h"
#include "framework/host/scope_exit.h"

namespace vomel {
namespace {

void DrawRegion(Graphics& g, float x, float y, Image* image, const Sprite& sprite) {
  const int flip = (sprite.reversU ? Graphics::FLIP_HORIZONTAL : 0) | (sprite.reversV ? Graphics::FLIP_VERTICAL : 0);
  if (flip != Graphics::FLIP_NONE) g.SetFlipMode(flip);
  // Sets the mode back to none, not to the one found on entry.
  const ScopeExit unflip([&] {
    if (flip != Graphics::FLIP_NONE) g.SetFlipMode(Graphics::FLIP_NONE);
  });
  g.DrawImage(image, x, y, sprite.u, sprite.v, sprite.w, sprite.h);
}

void DrawShape(Graphics& g, float x, float y, const Sprite& sprite) {
  const auto w = static_cast<float>(sprite.w);
  const auto h = static_cast<float>(sprite.h);
  g.SetColor(sprite.color | Graphics::BLACK);
  if (sprite.texId == TEXID_FRECT) {
    g.FillRect(x, y, w, h);
  } else if (sprite.texId == TEXID_RECT) {
    g.DrawRect(x, y, w, h);
  } else {
    g.DrawLine(x, y, x + w, y + h);
  }
}

}  // namespace

Seb::Seb(const Bytes& data)
    : tables_(std::make_shared<SebTables>(data)), maxFrame_(tables_->FrameCount()), lineCount_(tables_->LineCount()) {}

Seb::Seb(const Seb& seb)
    : name_(seb.name_),
      tables_(seb.tables_),
      manager_(seb.manager_),
      maxFrame_(seb.maxFrame_),
      lineCount_(seb.lineCount_) {}

Sprite Seb::GetSprite(int frameNo, int lineNo) const {
  if (lineNo < 0 || lineNo >= lineCount_) ThrowIndexOutOfRange(lineNo, lineCount_);
  if (cacheSize_ == 0) return tables_->Resolve(frameNo, lineNo, {reverseU_, reverseV_});

  const auto slots = std::span(cache_).subspan(static_cast<size_t>(lineNo) * cacheSize_, cacheSize_);
  // Held sprites come first and free slots after them, so the search ends at a hit, at the first
  // free slot, or past the end when all are taken.
  auto slot = std::ranges::find_if(slots, [&](const Sprite& held) { return !held || held.frameNo == frameNo; });
  if (slot == slots.end() || !*slot) {
    const Sprite sprite = tables_->Resolve(frameNo, lineNo, {reverseU_, reverseV_});
    // An absent sprite is not stored, since it would look like a free slot.
    if (!sprite) return sprite;
    // With the slots full, the least recently used sprite, which is the last, gives way.
    if (slot == slots.end()) --slot;
    *slot = sprite;
  }
  // Brings the slot to the front: with frames 7, 5, 2 held, asking for 5 leaves 5, 7, 2.
  std::rotate(slots.begin(), slot, slot + 1);
  return slots.front();
}

Vector<Sprite> Seb::GetSprites(int frameNo) const {
  Vector<Sprite> sprites(lineCount_);
  for (int line = 0; line < lineCount_; ++line) sprites[line] = GetSprite(frameNo, line);
  return sprites;
}

SpriteBounds Seb::GetBoundingRect(int frame) const { return Mirrored(tables_->FrameBounds(frame)); }

SpriteBounds Seb::GetBoundingRect() const { return Mirrored(tables_->Bounds()); }

// The shared tables are measured without mirroring, so each animation mirrors the box for itself;
// the size stays.
SpriteBounds Seb::Mirrored(SpriteBounds bounds) const {
  if (reverseU_) bounds.x = MirroredStart(bounds.x, bounds.w);
  if (reverseV_) bounds.y = MirroredStart(bounds.y, bounds.h);
  return bounds;
}

void Seb::Reverse(bool u, bool v) {
  reverseU_ = u;
  reverseV_ = v;
  // Cached sprites have the old mirroring applied, so they must go.
  std::ranges::fill(cache_, Sprite{});
}

void Seb::SetCacheSize(int size) {
  // More slots than frames would never fill, and the size comes from a list file.
  cacheSize_ = std::clamp(size, 0, maxFrame_);
  cache_.assign(static_cast<size_t>(cacheSize_) * lineCount_, Sprite{});
}

void Seb::DrawFrame(Graphics& g, float x, float y, const ImageList& img, int frame, int lineNo) const {
  // After `Dispose` there are no lines either, so `GetSprite` would throw for an explicit line.
  if (maxFrame_ == 0) return;
  if (lineNo != ALL_LINES) {
    Draw(g, x, y, img, GetSprite(frame, lineNo));
    return;
  }
  for (int line = 0; line < lineCount_; ++line) Draw(g, x, y, img, GetSprite(frame, line));
}

void Seb::Draw(Graphics& g, float x, float y, const ImageList& img, const Sprite& sprite) const {
  const bool shape = sprite.texId == TEXID_FRECT || sprite.texId == TEXID_RECT || sprite.texId == TEXID_LINE;
  if (!shape && !sprite.HasImage()) return;

  // Under a local matrix the offset must be transformed too, so that the animation turns and scales as a whole.
  const float dx = static_cast<float>(sprite.transX) + offsetX_;
  const float dy = static_cast<float>(sprite.transY) + offsetY_;
  const bool transformed = g.CheckLocalMatrix();
  const auto offset = transformed ? g.ScopedMatrix(Matrix::TranslateTemporary(dx, dy)) : Graphics::Scope();
  if (!transformed) {
    x += dx;
    y += dy;
  }

  const auto blend = ScopedSpriteBlend(g, sprite);
  if (shape) {
    DrawShape(g, x, y, sprite);
  } else {
    DrawRegion(g, x, y, img[sprite.texId].get(), sprite);
  }
}

String Seb::ToString() const { return "[" + name_ + "] vomel.ulvex.ui.Seb"; }

void Seb::Dispose() {
  currentFrame_ = 0;
  maxFrame_ = 0;
  lineCount_ = 0;
  manager_ = nullptr;
  SetCacheSize(0);
}

}  // namespace vomel
