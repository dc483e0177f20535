#pragma once

#include "game/prelude.h"
#include "game/view/touch_effect.h"

namespace vomel {
class JarInflater;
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

  /// The sheet stays empty when the archive lacks its file.
  void Load(const JarInflater& jar);
  /// The width of the image; 0 for an empty sheet.
  int GetWidth() const;
  void SetNominalWidth(int width) { nominalWidth_ = width; }

  /// Stretches a part over `to`. These two throw when the sheet is empty.
  void Draw(Graphics& g, const SheetPart& part, const BoxF& to) const;
  TouchEffect::Picture Cut(const SheetPart& part, float width, float height) const;

 private:
  const char* file_;
  int nominalWidth_;
  std::shared_ptr<Image> image_;
};

}  // namespace orvanta
