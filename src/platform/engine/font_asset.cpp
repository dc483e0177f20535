/*
 * Opens a font file through FreeType and answers two questions about a character: how far it moves
 * the pen, and what its pixels look like. LoadFont maps a name to a file and keeps one FontAsset
 * per file for the life of the process. Advances are cached as fractions of the font size, whereas
 * pictures are rendered anew on each call. One mutex per font guards the cache and the FreeType
 * face, whose size and glyph slot change with every picture.
 */
#include "platform/engine/font_asset.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/engine/resources.h"

namespace platform {
namespace {

constexpr std::string_view DEFAULT_FONT_NAME = "Fonts/default";
// FreeType outlines at a pixel size use 26.6 fixed point, so 64 units make one pixel.
constexpr float UNITS_PER_PIXEL = 64;
/// How much thicker and wider a bold character is, as a fraction of the font size.
constexpr float BOLD_WEIGHT = 0.04F;
/// Leans a character by 12 degrees, in 16.16 fixed point.
constexpr FT_Matrix ITALIC_SHEAR{0x10000, 0x366A, 0, 0x10000};

/// FreeType's reader of the font file. A count of 0 only asks whether the offset lies within the file.
unsigned long ReadFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  if (count == 0) return offset <= stream->size ? 0 : 1;
  unsigned long done = 0;
  // A single pread may return fewer bytes than asked for. At the end of the file or on an error
  // the count stays short, which FreeType takes as a failed read.
  while (done < count) {
    const ssize_t read = pread(static_cast<int>(stream->descriptor.value), buffer + done, count - done,
                               static_cast<off_t>(offset + done));
    if (read <= 0) break;
    done += static_cast<unsigned long>(read);
  }
  return done;
}

bool IsControl(char32_t character) { return character < U' ' || character == 0x7F; }

/// Where the baseline lies when a line is exactly one font size high, as the game's layouts assume.
float ReadAscent(FT_Face face) {
  const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const bool typographic = metrics != nullptr && metrics->sTypoAscender > 0;
  const float above = typographic ? metrics->sTypoAscender : face->ascender;
  // Descenders are usually negative, as they lie below the baseline. An ascender of 800 and a
  // descender of -200 give 800 / 1000 = 0.8.
  const float below = std::abs(typographic ? metrics->sTypoDescender : face->descender);
  return above > 0 ? above / (above + below) : 1;
}

Bitmap ToWhitePixels(const FT_Bitmap& coverage) {
  Bitmap pixels(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
  for (int y = 0; y < pixels.height(); ++y) {
    // Rows are pitch bytes apart, which may differ from the width. A coverage of 0x80 becomes
    // 0x80FFFFFF.
    const uint8_t* alpha = coverage.buffer + static_cast<ptrdiff_t>(y) * coverage.pitch;
    for (uint32_t& pixel : pixels.Row(y)) pixel = static_cast<uint32_t>(*alpha++) << 24 | 0xFFFFFF;
  }
  return pixels;
}

}  // namespace

// The destructor does not run when a constructor throws, so each failing path releases by hand
// what it has opened so far.
FontAsset::FontAsset(const std::string& path) : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  struct stat status {};
  if (file_ < 0 || fstat(file_, &status) != 0) {
    if (file_ >= 0) close(file_);
    throw std::runtime_error(path + " cannot be read");
  }
  // FreeType keeps a pointer to this stream and reads through it later, so it must outlive the
  // face.
  stream_ = std::make_unique<FT_StreamRec>();
  stream_->size = static_cast<unsigned long>(status.st_size);
  stream_->descriptor.value = file_;
  stream_->read = ReadFont;
  FT_Open_Args file{};
  file.flags = FT_OPEN_STREAM;
  file.stream = stream_.get();
  if (FT_Init_FreeType(&library_) != 0) {
    close(file_);
    throw std::runtime_error("cannot start FreeType");
  }
  if (FT_Open_Face(library_, &file, 0, &face_) != 0 || !FT_IS_SCALABLE(face_)) {
    FT_Done_FreeType(library_);
    close(file_);
    throw std::runtime_error(path + " is not a scalable font");
  }
  ascent_ = ReadAscent(face_);
}

FontAsset::~FontAsset() {
  // This also frees the face, which may still use the stream and the descriptor, so the file is
  // closed afterwards.
  FT_Done_FreeType(library_);
  close(file_);
}

// Unscaled advances come in font units: 512 units of 1024 per em give 0.5. The caller holds the
// mutex.
float FontAsset::ReadAdvance(char32_t character) const {
  FT_Fixed units = 0;
  FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
  return static_cast<float>(units) / face_->units_per_EM;
}

float FontAsset::Advance(char32_t character, FontStyle style) {
  if (IsControl(character)) return 0;
  const std::lock_guard lock(mutex_);
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) {
    // Spaces are measured as full stops, so centred text would drift if the two differed.
    const bool paired = character == U' ' || character == U'.';
    entry->second = paired ? std::max(ReadAdvance(U' '), ReadAdvance(U'.')) : ReadAdvance(character);
  }
  // The cache holds the plain advance for all styles; bold adds its extra here, so 0.5 becomes
  // 0.54.
  return entry->second + (style == FontStyle::Bold ? BOLD_WEIGHT : 0);
}

GlyphPicture FontAsset::Rasterise(char32_t character, int size, FontStyle style, float shift) {
  if (IsControl(character)) return {};
  const std::lock_guard lock(mutex_);
  // Light hinting snaps heights to pixels and leaves widths alone.
  if (FT_Set_Pixel_Sizes(face_, 0, size) != 0 ||
      FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
    return {};
  }
  // The slot belongs to the face and the next load overwrites it, so the lock is held until the
  // pixels are copied.
  FT_GlyphSlot glyph = face_->glyph;
  const auto pixels = static_cast<float>(size);
  if (style == FontStyle::Bold) {
    // Only the width grows, which keeps the hinted heights. At size 25 the strength is 25 * 0.04 *
    // 64 = 64 units, one pixel.
    FT_Outline_EmboldenXY(&glyph->outline, std::lround(pixels * BOLD_WEIGHT * UNITS_PER_PIXEL), 0);
  }
  if (style == FontStyle::Italic) FT_Outline_Transform(&glyph->outline, &ITALIC_SHEAR);
  FT_Outline_Translate(&glyph->outline, std::lround(shift * UNITS_PER_PIXEL), 0);
  if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  const auto baseline = static_cast<int>(std::lround(ascent_ * pixels));
  // bitmap_top counts upward from the baseline. With the baseline at 16 and bitmap_top at 14, the
  // picture starts 2 pixels below the line's top.
  return {ToWhitePixels(glyph->bitmap), glyph->bitmap_left, baseline - glyph->bitmap_top};
}

// Whatever follows the prefix goes into the file name: "Fonts/default-x" gives "font-x.ttf". The
// map keeps ownership of the result, which is null for other names or when no file is found.
FontAsset* LoadFont(std::string_view name) {
  if (!name.starts_with(DEFAULT_FONT_NAME)) return nullptr;
  const std::string file = "font" + std::string(name.substr(DEFAULT_FONT_NAME.size())) + ".ttf";

  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<FontAsset>> fonts;
  const std::lock_guard lock(mutex);
  std::unique_ptr<FontAsset>& font = fonts[file];
  // A file that was not found leaves a null entry, so the next call searches again.
  if (font == nullptr) {
    if (const auto path = resources::Find(file)) font = std::make_unique<FontAsset>(*path);
  }
  return font.get();
}

}  // namespace platform
