#pragma once

#include <future>

#include "game/prelude.h"
#include "game/view/touch_effect.h"

namespace vomel {
class JarInflater;
}

namespace platform {
class Texture2D;
}

namespace orvanta {

/// A picture on a sheet.
struct SheetPart {
  int x, y;        ///< Where its corner lies relative to the point that it is drawn at.
  int u, v, w, h;  ///< On the sheet, at the sheet's nominal width.
};

/// An image of the system archive. Its parts are measured against a nominal width, so it may ship at any resolution.
class TextureSheet {
 public:
  TextureSheet(const char* file, int nominalWidth) : file_(file), nominalWidth_(nominalWidth) {}

  /// The sheet stays empty when the archive lacks its file. In real time its picture is decoded on a thread of its
  /// own, beside the rest of the first frame's work, and the sheet's first draw takes it.
  void Load(const JarInflater& jar);
  /// The width of the image; 0 for an empty sheet.
  int GetWidth() const;
  void SetNominalWidth(int width) { nominalWidth_ = width; }

  /// Stretches a part over `to`. These two throw when the sheet is empty.
  void Draw(Graphics& g, const SheetPart& part, const BoxF& to) const;
  TouchEffect::Picture Cut(const SheetPart& part, float width, float height) const;

 private:
  /// The image, once the decoding is taken; null for an empty sheet.
  const std::shared_ptr<Image>& GetImage() const;

  const char* file_;
  int nominalWidth_;
  int width_ = 0;
  int alphaType_ = -1;
  mutable std::future<std::shared_ptr<platform::Texture2D>> decoding_;
  mutable std::shared_ptr<Image> image_;
};

}  // namespace orvanta
