/*
 * Decodes a drawing table from bytes into one flat list of pieces, plus the offset at which each
 * entry starts. The constructor reads the first byte to choose between grid and sprites, and both
 * readers hand each entry's pieces to ReadPieces. Lookups then turn a block position or a source
 * rectangle into an entry index and return a view into the list, which is valid as long as the
 * table.
 */
#include "framework/render/optimize_table.h"

#include "framework/core/exceptions.h"

namespace vomel {
namespace {

/// In place of a block width, it announces a sprite table.
constexpr int SPRITE_TABLE_MARK = 0xFF;

}  // namespace

class OptimizeTable::Reader {
 public:
  explicit Reader(const Bytes& data) : data_(data) {}

  uint8_t Byte() {
    if (!data_.HasIndex(position_)) throw EOFException("the drawing table is cut short");
    return data_[position_++];
  }

  // Counts are signed bytes, so 0 to 127 pass and 0x80 throws.
  int Count() {
    const uint8_t count = Byte();
    if (count > INT8_MAX) throw FormatException("the drawing table has a negative count");
    return count;
  }

  int16_t Short() {
    // The high byte is read in its own statement because `|` does not fix the order of its
    // operands. Bytes FF FE give -2.
    const int high = Byte();
    return static_cast<int16_t>(high << 8 | Byte());
  }

 private:
  const Bytes& data_;
  int position_ = 0;
};

OptimizeTable::OptimizeTable(const Bytes& data, const Vector<std::shared_ptr<Image>>& images)
    : images_(images.begin(), images.end()) {
  Reader in(data);
  const int first = in.Byte();
  isSpriteTable_ = first == SPRITE_TABLE_MARK;
  if (isSpriteTable_) {
    ReadSprites(in);
  } else {
    blockWidth_ = first;
    ReadGrid(in);
  }
}

void OptimizeTable::ReadGrid(Reader& in) {
  blockHeight_ = in.Byte();
  if (blockWidth_ == 0 || blockHeight_ == 0) throw FormatException("the drawing table's blocks have no size");
  columns_ = in.Count();
  rows_ = in.Count();
  // Blocks are stored row by row, each led by its piece count.
  for (int block = 0; block < columns_ * rows_; ++block) ReadPieces(in, in.Count());
}

void OptimizeTable::ReadSprites(Reader& in) {
  for (int left = in.Count(); left > 0; --left) {
    const int count = in.Count();
    // Braces evaluate from left to right, so the bytes are read in field order; ReadPieces relies
    // on this too.
    sprites_.push_back({in.Byte(), in.Byte(), in.Byte(), in.Byte()});
    ReadPieces(in, count);
  }
}

void OptimizeTable::ReadPieces(Reader& in, int count) {
  for (int i = 0; i < count; ++i) {
    pieces_.push_back({in.Short(), in.Short(), in.Short(), in.Short(), in.Short(), in.Short(), in.Short()});
  }
  // An entry without pieces also adds an offset. Counts 2, 0, 3 give starts 0, 2, 2, 5, so entry 1
  // is empty.
  starts_.push_back(static_cast<uint32_t>(pieces_.size()));
}

std::span<const OptimizeTable::Piece> OptimizeTable::GetEntry(size_t index) const {
  return std::span(pieces_).subspan(starts_[index], starts_[index + 1] - starts_[index]);
}

std::span<const OptimizeTable::Piece> OptimizeTable::GetBlock(int bx, int by) const {
  if (bx < 0 || bx >= columns_ || by < 0 || by >= rows_) return {};
  return GetEntry(by * columns_ + bx);
}

std::span<const OptimizeTable::Piece> OptimizeTable::FindSprite(float u, float v, float w, float h) const {
  // Stored sides are whole bytes, so a fractional rectangle such as 8.5 wide finds nothing.
  const auto is = [](uint8_t stored, float wanted) { return static_cast<float>(stored) == wanted; };
  for (size_t i = 0; i < sprites_.size(); ++i) {
    const SpriteRect& rect = sprites_[i];
    if (is(rect.u, u) && is(rect.v, v) && is(rect.w, w) && is(rect.h, h)) return GetEntry(i);
  }
  return {};
}

std::shared_ptr<Image> OptimizeTable::GetImage(int ref) const {
  // SELF is negative and gives null, so callers handle the own texture themselves.
  return ref >= 0 && ref < std::ssize(images_) ? images_[ref].lock() : nullptr;
}

}  // namespace vomel
