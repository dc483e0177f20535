#pragma once

#include <optional>

#include "framework/core/string.h"

namespace vomel {

/// Adjusts one string drawing call for languages other than Japanese, whose texts are often longer.
///
/// A format is written "font,x,y,anchor", and every part may be left empty: "10,,+1" is font size 10, one pixel lower.
/// A coordinate is absolute unless it begins with one of `+ - * /`; it is kept to a tenth of a pixel.
class TextFormat {
 public:
  static constexpr int UNSET = -1;

  /// The format that changes nothing.
  TextFormat() = default;

  /// Parses `format`. Throws when a part is not a number.
  static TextFormat Create(const String& format);

  /// Replaces this format by the parsed `format`.
  void Init(const String& format);

  bool IsEmpty() const { return font_ == UNSET && !x_ && !y_ && anchor_ == UNSET; }

  /// The font size to use, or `UNSET`.
  int GetFont() const { return font_; }
  float GetX(float x) const { return GetXY(x, x_); }
  float GetY(float y) const { return GetXY(y, y_); }

  /// `anchor` with each of its two directions replaced where the format names one.
  int GetAnchor(int anchor) const;

 private:
  enum class Operator { Set, Add, Subtract, Multiply, Divide };

  struct Operation {
    Operator op;
    int tenths;
  };

  static Operation ParseOperation(const String& part);
  static float GetXY(float basis, const std::optional<Operation>& operation);

  int font_ = UNSET;
  std::optional<Operation> x_;
  std::optional<Operation> y_;
  int anchor_ = UNSET;
};

}  // namespace vomel
