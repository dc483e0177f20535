#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/core/vector.h"

namespace vomel {

class Image;

/// An image's drawing table (".opt"): how to draw it piece by piece from rectangles of itself and of other images.
/// It is either a grid of equal blocks, or a list of the source rectangles that sprite animations cut out.
class OptimizeTable {
 public:
  /// As a piece's `ref`: the image's own texture.
  static constexpr int SELF = -1;

  struct Piece {
    int16_t ref;   ///< SELF, or an index for GetImage
    int16_t x, y;  ///< where the piece lies in its block or sprite
    int16_t srcX, srcY, srcW, srcH;
    friend bool operator==(const Piece&, const Piece&) = default;
  };

  struct SpriteRect {
    uint8_t u, v, w, h;
    friend bool operator==(const SpriteRect&, const SpriteRect&) = default;
  };

  /// Throws for a file that is cut short, has a negative count, or has blocks without width or height.
  OptimizeTable(const Bytes& data, const Vector<std::shared_ptr<Image>>& images);

  bool IsSpriteTable() const { return isSpriteTable_; }
  /// At least 1 in a grid; -1 in a sprite table.
  int GetBlockWidth() const { return blockWidth_; }
  int GetBlockHeight() const { return blockHeight_; }
  /// 0 in a sprite table.
  int GetColumns() const { return columns_; }
  int GetRows() const { return rows_; }

  /// The pieces of a block in drawing order; none outside the grid.
  std::span<const Piece> GetBlock(int bx, int by) const;
  /// The pieces of the first sprite with exactly this rectangle; none if there is no such sprite.
  std::span<const Piece> FindSprite(float u, float v, float w, float h) const;

  /// A supplying image; null if there is none at that index, or it is gone.
  std::shared_ptr<Image> GetImage(int ref) const;

 private:
  class Reader;

  void ReadGrid(Reader& in);
  void ReadSprites(Reader& in);
  void ReadPieces(Reader& in, int count);
  std::span<const Piece> GetEntry(size_t index) const;

  bool isSpriteTable_ = false;
  int blockWidth_ = -1;
  int blockHeight_ = -1;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<Piece> pieces_;
  /// Entry i owns the pieces from `starts_[i]` up to `starts_[i + 1]`.
  std::vector<uint32_t> starts_{0};
  std::vector<SpriteRect> sprites_;
  /// Weak, since a set's images supply one another.
  std::vector<std::weak_ptr<Image>> images_;
};

}  // namespace vomel
