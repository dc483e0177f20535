// What Image can tell about a picture file without decoding it.

#include <algorithm>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/render/image.h"

namespace vomel {
namespace {

using platform::PictureFormat;

constexpr int BYTES_PER_COLOR = 3;

/// The colour table that the flags of a GIF's header or of a frame announce, if it lies inside the file.
std::optional<Image::PaletteInfo> FindColorTable(const Bytes& gif, int flagsOffset, int tableOffset) {
  constexpr int HAS_TABLE = 0x80;
  if (!gif.HasIndex(flagsOffset) || (gif[flagsOffset] & HAS_TABLE) == 0) return std::nullopt;
  // The low three bits give the size as a power of two: 0 means 2 colours, 7 means 256.
  const int colors = 2 << (gif[flagsOffset] & 7);
  // A table cut off by the end of the file is refused, so callers may index all of its colours. At
  // offset 13, 256 colours need 781 bytes.
  if (tableOffset + colors * BYTES_PER_COLOR > gif.Size()) return std::nullopt;
  return Image::PaletteInfo{tableOffset, colors};
}

int GetPngAlphaType(const Bytes& png) {
  // The 8-byte signature, the chunk's length and type (8), width and height (8) and the bit depth
  // (1) come before the colour type.
  constexpr int COLOR_TYPE_OFFSET = 25;
  enum ColorType { GREY = 0, RGB = 2, INDEXED = 3 };
  if (!png.HasIndex(COLOR_TYPE_OFFSET)) return Image::ALPHATYPE_UNKNOWN;
  const int type = png[COLOR_TYPE_OFFSET];
  if (type == GREY || type == RGB) return Image::ALPHATYPE_OPAQUE;
  // The types with an alpha channel, 4 and 6, end up as unknown, since the header does not tell
  // how the alpha is used.
  return type == INDEXED ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_UNKNOWN;
}

}  // namespace

std::optional<String> Image::GetFileFormat(const Bytes& data) {
  switch (platform::DetectPictureFormat(data)) {
    case PictureFormat::Gif:
      return "gif";
    case PictureFormat::Png:
      return "png";
    case PictureFormat::Jpeg:
      return "jpg";
    case PictureFormat::Unknown:
      break;
  }
  return std::nullopt;
}

platform::PictureSize Image::GetAreaSize(const Bytes& data) { return platform::ReadPictureSize(data); }

int Image::GetAlphaType(const Bytes& data) {
  switch (platform::DetectPictureFormat(data)) {
    case PictureFormat::Gif:
      // A GIF pixel is either fully transparent or opaque, so an alpha test is enough. Whether the
      // file uses transparency at all is not checked.
      return ALPHATYPE_ALPHATEST;
    case PictureFormat::Png:
      return GetPngAlphaType(data);
    case PictureFormat::Jpeg:
      return ALPHATYPE_OPAQUE;
    case PictureFormat::Unknown:
      break;
  }
  return ALPHATYPE_UNKNOWN;
}

std::optional<Image::PaletteInfo> Image::GetPaletteInfo(const Bytes& data) {
  const PictureFormat format = platform::DetectPictureFormat(data);
  if (format == PictureFormat::Png && Config::DEBUG) Log::Info("getPaletteInfo:PNGは対応していません");
  if (format != PictureFormat::Gif) return std::nullopt;

  constexpr int HEADER_FLAGS = 10;
  constexpr int HEADER_SIZE = 13;
  // The signature and screen descriptor take 13 bytes, and the global table follows directly. Only
  // if none is found does the search go on to the first frame.
  if (const auto global = FindColorTable(data, HEADER_FLAGS, HEADER_SIZE)) return global;

  // Only extensions of a single sub-block are passed over.
  int offset = HEADER_SIZE;
  while (data.HasIndex(offset + 2) && data[offset] == '!') {
    // Skips the marker, the label, the size byte and the data. A graphic control extension has 4
    // data bytes, so this moves on by 7, and the zero that ends it makes 8.
    offset += data[offset + 2] + 3;
    if (data.HasIndex(offset) && data[offset] == 0) ++offset;
  }
  if (!data.HasIndex(offset) || data[offset] != ',') return std::nullopt;
  constexpr int FRAME_FLAGS = 9;
  // A frame starts with its comma and 8 bytes of position and size, which puts the flags at 9 and
  // the frame's own table at 10.
  return FindColorTable(data, offset + FRAME_FLAGS, offset + FRAME_FLAGS + 1);
}

Bytes& Image::OverwritePaletteData(Bytes& image, const Bytes& palette) {
  // Bytes at the end that do not make up a whole colour are ignored.
  return OverwritePaletteData(image, palette, 0, 0, palette.Size() / BYTES_PER_COLOR);
}

Bytes& Image::OverwritePaletteData(Bytes& image, const Bytes& palette, int imageOffset, int paletteOffset, int colors) {
  const std::optional<PaletteInfo> table = GetPaletteInfo(image);
  // Anything without a colour table, such as a PNG, comes back unchanged.
  if (!table) return image;
  // Offsets and counts are in colours, not bytes, and the offsets must not be negative. With 16
  // colours in the table, an image offset of 12 and a palette of 10 colours, min(10, 10, 4) copies
  // 4. A result of 0 or less copies nothing.
  colors = std::min({colors, palette.Size() / BYTES_PER_COLOR - paletteOffset, table->colors - imageOffset});
  for (int i = 0; i < colors * BYTES_PER_COLOR; ++i) {
    image[table->offset + imageOffset * BYTES_PER_COLOR + i] = palette[paletteOffset * BYTES_PER_COLOR + i];
  }
  return image;
}

String Image::GetOptionFile(const String& file) {
  // Whatever follows the first comma is cut off before the extension is looked for: "a.b.gif,x"
  // becomes "a.b.opt".
  const String name = file.Contains(u',') ? file.SubstringJ(0, file.IndexOf(u',')) : file;
  const int dot = name.LastIndexOf(u'.');
  if (dot < 0) throw ArgumentException("the image name has no extension: " + name);
  return name.SubstringJ(0, dot) + ".opt";
}

}  // namespace vomel
