#include "platform/engine/glyph_cache.h"

#include <algorithm>

#include "platform/engine/font_asset.h"
#include "platform/engine/gpu.h"

namespace platform {

size_t GlyphCache::KeyHash::operator()(const Key& key) const {
  const size_t variant = (static_cast<size_t>(key.size) * PHASES + key.phase) << 2 | static_cast<size_t>(key.style);
  return variant << 21 | key.character;
}

GlyphCache::Glyph GlyphCache::Find(const Key& key) {
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const Glyph glyph = Add(key);
  glyphs_.emplace(key, glyph);
  return glyph;
}

GlyphCache::Glyph GlyphCache::Add(const Key& key) {
  const float shift = static_cast<float>(key.phase) / PHASES;
  const GlyphPicture picture = key.font->Rasterise(key.character, key.size, key.style, shift);
  const int width = picture.pixels.width();
  const int height = picture.pixels.height();
  if (width == 0 || height == 0 || width > SIDE || height > SIDE) return {};

  const PixelRect place = Reserve(width, height);
  texture_.SetPixels(place.x, place.y, picture.pixels);
  texture_.Apply();
  const auto fraction = [](int texels) { return static_cast<float>(texels) / SIDE; };
  return {{picture.left, picture.top, width, height},
          {fraction(place.x), fraction(SIDE - place.y - height), fraction(width), fraction(height)}};
}

PixelRect GlyphCache::Reserve(int width, int height) {
  if (row_.width + width > SIDE) row_ = {0, row_.y + row_.height, 0, 0};
  if (row_.y + height > SIDE) {
    gpu::Flush();  // Draws that are still waiting show the old glyphs.
    glyphs_.clear();
    row_ = {};
  }
  const PixelRect place{row_.width, row_.y, width, height};
  row_.width += width;
  row_.height = std::max(row_.height, height);
  return place;
}

}  // namespace platform
