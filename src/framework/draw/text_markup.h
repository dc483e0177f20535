#pragma once

#include <memory>
#include <optional>

#include "framework/core/string.h"

namespace vomel {

struct Pictograph;

/// One tag of a marked-up text.
struct MarkupTag {
  enum class Kind {
    Color,
    EndColor,
    Size,
    EndSize,
    Style,
    EndStyle,
    Blink,
    EndBlink,
    Position,
    Pictograph,
    Border,
    EndBorder,
  };

  /// How far a tag's ">" may be from its "<".
  static constexpr int MAX_SPAN = 32;

  /// The tag that `candidate`, from its "<" to its ">", spells.
  static std::optional<MarkupTag> Parse(const String& candidate);

  /// The argument as a decimal number, or 0.
  int Number() const;
  /// The argument as an opaque colour, "ff8000" or "255,128,0"; black when it is neither.
  int Color() const;
  /// The anchor bits that the argument's letters name.
  int Anchor() const;
  /// The pictograph that the argument names, with the frame, wait and offset that it gives; null for an unknown key.
  /// Throws when one of those is not a number.
  std::shared_ptr<const Pictograph> ResolvePictograph() const;

  Kind kind;
  String argument;
};

/// `anchor` with each of its two directions replaced where `overlay` names one.
int OverlayAnchor(int anchor, int overlay);

}  // namespace vomel
