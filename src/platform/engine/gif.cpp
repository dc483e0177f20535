#include "platform/engine/gif.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace platform {
namespace {

using Palette = std::array<uint32_t, 256>;

constexpr uint32_t OPAQUE = 0xFF000000;

[[noreturn]] void Fail() { throw PictureError("the GIF is damaged"); }

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> file) : rest_(file) {}

  std::span<const uint8_t> Take(size_t count) {
    if (count > rest_.size()) Fail();
    const auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  int Byte() { return Take(1)[0]; }

  int Short() {
    const auto bytes = Take(2);
    return bytes[0] | bytes[1] << 8;
  }

  /// Joins sub-blocks up to the empty one that ends them.
  std::vector<uint8_t> Blocks() {
    std::vector<uint8_t> data;
    while (const int size = Byte()) std::ranges::copy(Take(size), std::back_inserter(data));
    return data;
  }

  /// Reads the colour table that `flags` announce, if any.
  void ColorTable(int flags, Palette& palette) {
    constexpr int HAS_TABLE = 0x80;
    if ((flags & HAS_TABLE) == 0) return;
    for (int i = 0; i < 2 << (flags & 7); ++i) {
      const auto rgb = Take(3);
      palette[i] = OPAQUE | rgb[0] << 16 | rgb[1] << 8 | rgb[2];
    }
  }

 private:
  std::span<const uint8_t> rest_;
};

/// Takes codes of any width from a stream, lowest bits first.
class CodeReader {
 public:
  explicit CodeReader(std::span<const uint8_t> data) : in_(data) {}

  size_t Next(int width) {
    for (; held_ < width; held_ += 8) bits_ |= in_.Byte() << held_;
    const size_t code = bits_ & ((1U << width) - 1);
    bits_ >>= width;
    held_ -= width;
    return code;
  }

 private:
  Reader in_;
  uint32_t bits_ = 0;
  int held_ = 0;
};

/// Expands LZW data into `count` colour indices. Every word of the dictionary is a run of the output so far.
std::vector<uint8_t> Expand(int root_bits, std::span<const uint8_t> data, size_t count) {
  constexpr int MAX_WIDTH = 12;
  if (root_bits < 1 || root_bits > 8) Fail();
  const size_t clear_code = size_t{1} << root_bits;
  const size_t first_word = clear_code + 2;  // The code between ends the data.

  struct Run {
    size_t start, length;
  };
  std::vector<Run> words;
  Run previous{0, 0};  // Empty after a clear code: every word that was written is at least one index long.
  std::vector<uint8_t> out;
  CodeReader codes(data);
  for (int width = root_bits + 1; out.size() < count;) {
    const size_t code = codes.Next(width);
    if (code == clear_code) {
      words.clear();
      previous = {0, 0};
      width = root_bits + 1;
      continue;
    }
    // The new word is the previous one and the index that follows it, which this very code may be about to write.
    if (previous.length > 0 && first_word + words.size() < size_t{1} << MAX_WIDTH) {
      words.push_back({previous.start, previous.length + 1});
    }
    if (first_word + words.size() >= size_t{1} << width && width < MAX_WIDTH) ++width;

    const size_t start = out.size();
    if (code < clear_code) {
      out.push_back(static_cast<uint8_t>(code));
    } else {
      if (code < first_word || code - first_word >= words.size()) Fail();
      const Run word = words[code - first_word];
      for (size_t i = 0; i < word.length; ++i) out.push_back(out[word.start + i]);
    }
    previous = Run{start, out.size() - start};
  }
  return out;
}

/// The rows of a frame in the order in which they are stored.
std::vector<int> GetRowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  const auto add_pass = [&](int first, int step) {
    for (int row = first; row < height; row += step) rows.push_back(row);
  };
  add_pass(0, interlaced ? 8 : 1);
  for (int first = 4; interlaced && first > 0; first /= 2) add_pass(first, first * 2);
  return rows;
}

/// Reads the extensions up to the first frame, and returns its transparent colour index.
std::optional<uint8_t> ReadExtensions(Reader& in) {
  constexpr int GRAPHIC_CONTROL = 0xF9;
  std::optional<uint8_t> transparent;
  for (int block = in.Byte(); block != ','; block = in.Byte()) {
    if (block != '!') Fail();
    const int label = in.Byte();
    const std::vector<uint8_t> data = in.Blocks();
    if (label == GRAPHIC_CONTROL && data.size() >= 4 && (data[0] & 1) != 0) transparent = data[3];
  }
  return transparent;
}

}  // namespace

Bitmap DecodeGif(std::span<const uint8_t> file) {
  Reader in(file);
  in.Take(6);  // Signature and version.
  const PictureSize size{in.Short(), in.Short()};
  const int flags = in.Byte();
  in.Take(2);  // Background colour and aspect ratio.
  Palette palette;
  palette.fill(OPAQUE);
  in.ColorTable(flags, palette);
  const std::optional<uint8_t> transparent = ReadExtensions(in);

  constexpr int INTERLACED = 0x40;
  const PixelRect frame{in.Short(), in.Short(), in.Short(), in.Short()};
  if (!PixelRect{0, 0, size.width, size.height}.Contains(frame)) Fail();
  const int frame_flags = in.Byte();
  in.ColorTable(frame_flags, palette);
  if (transparent) palette[*transparent] &= ~OPAQUE;

  const int root_bits = in.Byte();
  const std::vector<uint8_t> indices = Expand(root_bits, in.Blocks(), static_cast<size_t>(frame.width) * frame.height);
  Bitmap picture(size.width, size.height);
  auto index = indices.begin();
  for (const int row : GetRowOrder(frame.height, (frame_flags & INTERLACED) != 0)) {
    for (uint32_t& pixel : picture.Row(frame.y + row).subspan(frame.x, frame.width)) pixel = palette[*index++];
  }
  return picture;
}

}  // namespace platform
