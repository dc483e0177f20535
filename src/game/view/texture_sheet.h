#pragma once

#include <array>
#include <future>
#include <map>

#include "game/prelude.h"
#include "game/view/touch_effect.h"
#include "platform/engine/geometry.h"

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
///
/// A window draws only some parts of a sheet at a time, so only those are held: each part is cut from the sheet into a
/// picture of its own at its first draw, with a pixel of the sheet around it where there is one, and drawn from there
/// as the sheet would draw it. The whole sheet's pixels are kept only while parts are being cut, and decoded again from
/// the file when a part is first drawn after that.
class TextureSheet {
 public:
  TextureSheet(const char* file, int nominalWidth) : file_(file), nominalWidth_(nominalWidth) {}

  /// The sheet stays empty when the archive lacks its file. In real time its picture is decoded on a thread of its
  /// own, beside the rest of the first frame's work, and the sheet's first draw takes it.
  void Load(const JarInflater& jar);
  /// The width of the image; 0 for an empty sheet.
  int GetWidth() const;
  void SetNominalWidth(int width);

  /// Stretches a part over `to`. These two throw when the sheet is empty. UI thread only.
  void Draw(Graphics& g, const SheetPart& part, const BoxF& to) const;
  TouchEffect::Picture Cut(const SheetPart& part, float width, float height) const;
  /// How many parts are held, each cut once.
  int CountHeldParts() const { return static_cast<int>(parts_.size()); }

 private:
  /// A part's picture, and where it lies on the sheet, in the sheet's pixels.
  struct Held {
    std::shared_ptr<Image> image;
    platform::PixelRect area;
  };

  const Held& GetPart(const SheetPart& part, float scale) const;
  /// The whole sheet's pixels, decoded again if they were let go.
  const platform::Texture2D& GetWhole() const;

  const char* file_;
  int nominalWidth_;
  int width_ = 0;
  mutable int alphaType_ = -1;
  Bytes data_;
  mutable std::future<std::shared_ptr<platform::Texture2D>> decoding_;
  mutable std::shared_ptr<platform::Texture2D> whole_;
  /// The check in which the whole sheet was last needed.
  mutable int wholeUsed_ = 0;
  /// By the part's u, v, w and h.
  mutable std::map<std::array<int, 4>, Held> parts_;
};

}  // namespace orvanta
