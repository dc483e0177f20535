/*
 * Rasterises glyphs on first request, packs them into rows of one alpha texture and returns where
 * to draw and sample them. Find answers from the map or lets Add rasterise, reserve a place and
 * upload. Place works out the coordinates anew on each call, because they change whenever the
 * texture grows.
 */
#include "platform/engine/glyph_cache.h"

#include <algorithm>

#include "platform/engine/font_asset.h"
#include "platform/engine/gpu.h"

namespace platform {

// A code point fits in the low 21 bits, with style and size above it. The font is left out, so the
// same character in two fonts collides and Key's equality tells them apart.
size_t GlyphCache::KeyHash::operator()(const Key& key) const {
  const size_t variant = (static_cast<size_t>(key.size) * PHASES + key.phase) << 2 | static_cast<size_t>(key.style);
  return variant << 21 | key.character;
}

GlyphCache::Glyph GlyphCache::Find(const Key& key) {
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return Place(found->second);
  const Held held = Add(key);
  // Inserted only after Add, which may empty the map. Glyphs without pixels are held too, so they
  // are not rasterised again.
  glyphs_.emplace(key, held);
  return Place(held);
}

GlyphCache::Glyph GlyphCache::Place(const Held& held) const {
  if (held.box.width == 0) return {};
  const int width = held.box.width;
  const int height = held.box.height;
  const auto across = [](int texels) { return static_cast<float>(texels) / SIDE; };
  // The rows count from the top, so growing leaves every glyph's texels where they were.
  const auto up = [this](int texels) { return static_cast<float>(texels) / texture_->height(); };
  // Coordinates count from the bottom: 16 rows at the top of a texture 64 high start at 0.75 and
  // span 0.25.
  return {held.box, {across(held.x), up(texture_->height() - held.y - height), across(width), up(height)}};
}

GlyphCache::Held GlyphCache::Add(const Key& key) {
  const float shift = static_cast<float>(key.phase) / PHASES;
  const GlyphPicture picture = key.font->Rasterise(key.character, key.size, key.style, shift);
  const int width = picture.pixels.width();
  const int height = picture.pixels.height();
  if (width == 0 || height == 0 || width > SIDE || height > SIDE) return {};

  const PixelRect place = Reserve(width, height);
  texture_->SetPixels(place.x, place.y, picture.pixels);
  texture_->Apply();
  return {{picture.left, picture.top, width, height}, place.x, place.y};
}

PixelRect GlyphCache::Reserve(int width, int height) {
  if (row_.width + width > SIDE) row_ = {0, row_.y + row_.height, 0, 0};
  // Add admits no glyph higher than SIDE, so one always fits after the restart.
  if (row_.y + height > SIDE) {
    gpu::Flush();  // Draws that are still waiting show the old glyphs.
    glyphs_.clear();
    row_ = {};
  }
  if (row_.y + height > texture_->height()) Grow(row_.y + height);
  const PixelRect place{row_.width, row_.y, width, height};
  row_.width += width;
  row_.height = std::max(row_.height, height);
  return place;
}

void GlyphCache::Grow(int height) {
  // Doubling from 64 reaches SIDE exactly, so no request up to SIDE overshoots it; 100 rows give
  // 128.
  int grown = texture_->height();
  while (grown < height) grown *= 2;
  // Draws still waiting sample the last texture: the GPU lets its storage go only as the next frame begins.
  auto taller = std::make_unique<Texture2D>(SIDE, grown, TextureFormat::Alpha8);
  taller->SetPixels(0, 0, texture_->pixels());
  taller->Apply();
  texture_ = std::move(taller);
}

}  // namespace platform
