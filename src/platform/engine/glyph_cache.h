#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>

#include "platform/engine/geometry.h"
#include "platform/engine/text.h"
#include "platform/engine/texture.h"

namespace platform {

/// The characters drawn lately, packed into rows of one texture so that all text can share a draw call. When the
/// texture is full the cache starts afresh. UI thread only.
class GlyphCache {
 public:
  /// The largest size that is rasterised; the caller stretches these glyphs for larger text.
  static constexpr int MAX_SIZE = 256;
  /// A glyph is kept for this many positions within a pixel, so that the spacing of small text stays even.
  static constexpr int PHASES = 4;

  struct Key {
    FontAsset* font;
    char32_t character;
    int size;
    FontStyle style;
    int phase;

    bool operator==(const Key&) const = default;
  };

  struct Glyph {
    PixelRect box;  ///< Relative to the pen and the top of the line; empty without ink.
    FloatRect uv;
  };

  /// Draw the glyph before asking for the next, which may take its place.
  Glyph Find(const Key& key);
  const Texture& texture() const { return texture_; }

 private:
  static constexpr int SIDE = 1024;

  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  Glyph Add(const Key& key);
  PixelRect Reserve(int width, int height);

  Texture2D texture_{SIDE, SIDE, TextureFormat::Alpha8};
  std::unordered_map<Key, Glyph, KeyHash> glyphs_;
  PixelRect row_;  ///< The used part of the row being filled.
};

}  // namespace platform
