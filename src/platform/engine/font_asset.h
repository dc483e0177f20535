#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/engine/bitmap.h"
#include "platform/engine/text.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_StreamRec_;

namespace platform {

/// One character as white pixels whose alpha is their coverage.
struct GlyphPicture {
  Bitmap pixels;
  int left = 0;  ///< From the pen to the picture's left edge.
  int top = 0;   ///< From the top of the line down to the picture's top edge.
};

/// A scalable typeface, read with FreeType. Safe on any thread. The file is read where FreeType asks, not mapped:
/// mapped, a whole font of thousands of characters would soon lie in memory for the few that are drawn.
class FontAsset {
 public:
  /// Throws std::runtime_error when the file is not a scalable font.
  explicit FontAsset(const std::string& path);
  ~FontAsset();
  FontAsset(const FontAsset&) = delete;
  FontAsset& operator=(const FontAsset&) = delete;

  /// How far the character moves the pen, as a fraction of the font size. It is neither hinted nor kerned, so that a
  /// layout is the same at every window size. Control characters take no room.
  float Advance(char32_t character, FontStyle style);

  /// The character at a pixel size, `shift` (0 to 1) pixels right of the pen. Empty when it has no ink.
  GlyphPicture Rasterise(char32_t character, int size, FontStyle style, float shift);

 private:
  float ReadAdvance(char32_t character) const;

  std::mutex mutex_;
  int file_ = -1;
  std::unique_ptr<FT_StreamRec_> stream_;
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  float ascent_ = 0;  ///< The baseline's distance from the top of the line, as a fraction of the font size.
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace platform
