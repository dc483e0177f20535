#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/engine/geometry.h"
#include "platform/engine/text.h"
#include "platform/engine/texture.h"

namespace platform {

/// The characters drawn lately, packed into rows of one texture so that all text can share a draw call. The texture
/// holds the rows that the text drawn so far needs: it starts low and doubles its height as often as a glyph needs, up
/// to a square, each glyph keeping its texels. When the square is full the cache starts afresh. UI thread only.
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

  /// The texture's width, and its height once it has grown whole.
  static constexpr int SIDE = 1024;

  /// Draw the glyph before asking for the next, which may take its place. Sample it from the texture as it is after
  /// this call: growing puts a taller texture in place of the last.
  Glyph Find(const Key& key);
  const Texture& texture() const { return *texture_; }

 private:
  /// The height that the texture starts with: the title and the island of a narrow window need fewer rows, those of a
  /// wide window about twice as many.
  static constexpr int FIRST_HEIGHT = 64;

  /// A glyph as held: its box, and the top left of its pixels in the texture, which the texture's height does not move.
  struct Held {
    PixelRect box;
    int x = 0;
    int y = 0;
  };

  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  Held Add(const Key& key);
  PixelRect Reserve(int width, int height);
  /// Puts a texture at least `height` high in place of the last, holding the same pixels at the same places.
  void Grow(int height);
  Glyph Place(const Held& held) const;

  std::unique_ptr<Texture2D> texture_ = std::make_unique<Texture2D>(SIDE, FIRST_HEIGHT, TextureFormat::Alpha8);
  std::unordered_map<Key, Held, KeyHash> glyphs_;
  PixelRect row_;  ///< The used part of the row being filled.
};

}  // namespace platform
