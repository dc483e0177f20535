/*
 * Recognises PNG, GIF and JPEG data by its first bytes, reads its dimensions, and converts between
 * such data and a Bitmap. Decoding checks the format, the dimensions and, for PNG, the chain of
 * chunks before DecodeGif or SDL_image gets the data. SDL's pixels are then brought to ARGB and
 * copied row by row. Encoding goes the other way, through a stream that fills a vector. Data that
 * fails a check, or that SDL refuses, ends in a PictureError.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>

#include "platform/engine/bitmap.h"
#include "platform/engine/gif.h"

namespace platform {
namespace {

using File = std::span<const uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::array<uint8_t, 3> GIF_SIGNATURE{'G', 'I', 'F'};
constexpr std::array<uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<uint8_t, 2> JPEG_SIGNATURE{0xFF, 0xD8};

bool StartsWith(File file, File signature) {
  return file.size() >= signature.size() && std::ranges::equal(file.first(signature.size()), signature);
}

// The number readers below get their bytes here, so a header that runs past the end throws instead
// of reading beyond the data.
int ByteAt(File file, size_t offset) {
  if (offset >= file.size()) throw PictureError("the picture is cut short");
  return file[offset];
}

// The bytes 40 01 give 320 here and 16385 in Big16.
int Little16(File file, size_t offset) { return ByteAt(file, offset) | ByteAt(file, offset + 1) << 8; }
int Big16(File file, size_t offset) { return ByteAt(file, offset) << 8 | ByteAt(file, offset + 1); }
// A top bit set in the file makes the result negative, which CheckDecodedSize rejects and
// CheckPngChunks casts away.
int Big32(File file, size_t offset) { return Big16(file, offset) << 16 | Big16(file, offset + 2); }

constexpr int JPEG_BASELINE = 0xFFC0;
constexpr int JPEG_PROGRESSIVE = 0xFFC2;

/// Walks the segments to the first frame header whose marker lies between the baseline one and `last_marker`.
PictureSize ReadJpegSize(File file, int last_marker) {
  // A segment's length counts its own two bytes but not the marker's: an APP0 segment of length 16
  // at 2 leads to 20. Walking past the end throws in ByteAt, so the loop ends on damaged data too.
  size_t at = JPEG_SIGNATURE.size();
  while (Big16(file, at) < JPEG_BASELINE || Big16(file, at) > last_marker) at += Big16(file, at + 2) + 2;
  // After marker and length come one byte of precision, then height before width.
  return {Big16(file, at + 7), Big16(file, at + 5)};
}

void CheckDecodedSize(File file, PictureFormat format) {
  // ReadPictureSize stops only at a baseline header, while a JPEG to be decoded may also have the
  // markers up to the progressive one.
  const PictureSize size = format == PictureFormat::Jpeg ? ReadJpegSize(file, JPEG_PROGRESSIVE) : ReadPictureSize(file);
  if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > Bitmap::MAX_SIDE) {
    throw PictureError("no picture can be " + std::to_string(size.width) + " x " + std::to_string(size.height));
  }
}

/// The decoder does not notice the end of the data: on a cut-off file it would read its last chunk for ever.
void CheckPngChunks(File file) {
  constexpr int END_CHUNK = 0x49454E44;
  constexpr size_t CHUNK_FRAME = 12;  // Length, type and checksum.
  // The first chunk, with 13 bytes of data, leads from 8 to 33. The unsigned cast keeps a huge
  // length from moving backwards.
  size_t at = PNG_SIGNATURE.size();
  while (Big32(file, at + 4) != END_CHUNK) at += CHUNK_FRAME + static_cast<uint32_t>(Big32(file, at));
}

[[noreturn]] void Fail(const std::string& what) { throw PictureError(what + ": " + SDL_GetError()); }

/// Left to itself the library would start its decoders on first use, without a lock.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

Surface LoadSurface(File file, PictureFormat format) {
  StartCodecs();
  // The stream reads straight from the caller's memory. DecodePicture has already refused sizes
  // that do not fit an int.
  const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  if (!stream) Fail("cannot read the picture");
  const auto load = format == PictureFormat::Png ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
  Surface surface(load(stream.get()), SDL_FreeSurface);
  if (!surface) Fail("cannot decode the picture");
  return surface;
}

/// A stream that appends to a vector.
Stream OpenSink(std::vector<uint8_t>& sink) {
  Stream stream(SDL_AllocRW(), SDL_RWclose);
  if (!stream) Fail("cannot encode the picture");
  // Borrowed: the vector has to outlive the stream.
  stream->hidden.unknown.data1 = &sink;
  stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

PictureFormat DetectPictureFormat(File file) {
  if (StartsWith(file, GIF_SIGNATURE)) return PictureFormat::Gif;
  if (StartsWith(file, PNG_SIGNATURE)) return PictureFormat::Png;
  if (StartsWith(file, JPEG_SIGNATURE)) return PictureFormat::Jpeg;
  return PictureFormat::Unknown;
}

PictureSize ReadPictureSize(File file) {
  switch (DetectPictureFormat(file)) {
    case PictureFormat::Gif:
      return {Little16(file, 6), Little16(file, 8)};
    case PictureFormat::Png:
      return {Big32(file, 16), Big32(file, 20)};
    case PictureFormat::Jpeg:
      return ReadJpegSize(file, JPEG_BASELINE);
    case PictureFormat::Unknown:
      break;
  }
  return {};
}

Bitmap DecodePicture(File file) {
  const PictureFormat format = DetectPictureFormat(file);
  if (format == PictureFormat::Unknown || file.size() > INT_MAX) throw PictureError("not a PNG, GIF or JPEG picture");
  // Checked before decoding, so that a header with enormous dimensions costs no pixel memory.
  CheckDecodedSize(file, format);
  if (format == PictureFormat::Gif) return DecodeGif(file);
  if (format == PictureFormat::Png) CheckPngChunks(file);

  const Surface decoded = LoadSurface(file, format);
  const Surface argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  if (!argb) Fail("cannot convert the picture");

  Bitmap bitmap(argb->w, argb->h);
  for (int y = 0; y < bitmap.height(); ++y) {
    const std::span row = bitmap.Row(y);
    // SDL may pad its rows, so the pitch can exceed four bytes times the width, and one copy of
    // the whole would shear the picture.
    std::memcpy(row.data(), static_cast<const uint8_t*>(argb->pixels) + ptrdiff_t{y} * argb->pitch, row.size_bytes());
  }
  return bitmap;
}

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
  StartCodecs();
  Bitmap pixels = bitmap;  // A surface wants pixels that it may write to.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels().data(), pixels.width(), pixels.height(), 32,
                                                           pixels.width() * 4, SDL_PIXELFORMAT_ARGB8888),
                        SDL_FreeSurface);
  std::vector<uint8_t> file;
  if (!surface || IMG_SavePNG_RW(surface.get(), OpenSink(file).get(), 0) != 0) Fail("cannot encode the picture");
  return file;
}

void WritePng(const Bitmap& bitmap, const std::string& path) {
  // Encoding comes first, so a failure there leaves an existing file as it was.
  const std::vector<uint8_t> file = EncodePng(bitmap);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), std::ssize(file));
  // Closing flushes, so a full disk shows in the test below.
  out.close();
  if (!out) throw PictureError("cannot write " + path);
}

}  // namespace platform
