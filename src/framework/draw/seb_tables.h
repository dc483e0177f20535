#pragma once

#include <array>
#include <cstdint>

#include "framework/core/vector.h"
#include "framework/draw/sprite.h"

namespace vomel {

/// The keys and bounding boxes of an animation file, packed: most keys take ten bytes, and most frames four.
/// They are read-only once made, and every copy of the animation shares them.
class SebTables {
 public:
  /// Which way an animation is mirrored.
  struct Reversal {
    bool u = false;
    bool v = false;
  };

  /// Throws when the file is cut short, has a negative count or is of an unknown version.
  explicit SebTables(const Bytes& file);

  int FrameCount() const { return frameCount_; }
  int LineCount() const { return layerHeads_.Size() - 1; }

  /// The sprite of a line, interpolated between its keys. Throws when there is no such line.
  Sprite Resolve(int frameNo, int lineNo, Reversal reversal) const;

  /// Throws when there is no such frame.
  SpriteBounds FrameBounds(int frame) const;
  SpriteBounds Bounds() const { return boundingRect_; }

 private:
  /// A key whose values fit in bytes, or the flags of one that does not and the index of its `WideKey`.
  using PackedKey = std::array<uint8_t, 8>;
  /// A box whose values fit in bytes, or the index of one that does not.
  using PackedBounds = std::array<uint8_t, 4>;

  struct WideKey {
    int16_t texId, transX, transY, u, v, w, h;
    int color;
  };

  void AddKey(const Sprite& key);
  Sprite ConvBufferToSprite(int index, Reversal reversal) const;
  void MeasureFrames();
  void AddFrameBounds(const SpriteBounds& bounds);

  int frameCount_ = 0;
  Vector<int> layerHeads_;  ///< The first key of each line, and the number of keys at the end.
  Vector<int16_t> spriteFrames_;
  Vector<PackedKey> spriteBuffer_;
  Vector<WideKey> spritesBufferEx_;
  Vector<PackedBounds> boundingRects_;
  Vector<SpriteBounds> boundingRectsEx_;
  SpriteBounds boundingRect_;
};

/// Where a span begins once it is mirrored about 0. An odd size lands one pixel off, and the art is drawn for that.
constexpr int MirroredStart(int start, int size) { return -start - 2 * (size / 2); }

}  // namespace vomel
