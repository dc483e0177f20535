/*
 * Turns a comma-separated format into optional overrides and applies them to the values of a
 * drawing call. Create stores only the parts that have text; for the others, GetXY and GetAnchor
 * hand the caller's value back unchanged.
 */
#include "framework/draw/text_format.h"

#include <utility>

#include "framework/core/numbers.h"
#include "framework/core/string_util.h"
#include "framework/draw/text_markup.h"

namespace vomel {

TextFormat TextFormat::Create(const String& format) {
  enum { FONT, X, Y, ANCHOR, PART_COUNT };
  Vector<String> parts = StringUtil::Split(format, ",");
  // A format may have fewer or more parts than four; after this, each index below exists and any
  // surplus is dropped.
  parts.Resize(PART_COUNT);

  TextFormat result;
  if (!parts[FONT].IsEmpty()) result.font_ = JInteger::ParseInt(parts[FONT]);
  if (!parts[X].IsEmpty()) result.x_ = ParseOperation(parts[X]);
  if (!parts[Y].IsEmpty()) result.y_ = ParseOperation(parts[Y]);
  if (!parts[ANCHOR].IsEmpty()) result.anchor_ = JInteger::ParseInt(parts[ANCHOR]);
  return result;
}

void TextFormat::Init(const String& format) { *this = Create(format); }

// Needs a non-empty part, which Create checks. A leading sign is taken as the operator, so "-5"
// moves by 5 and does not set -5.
TextFormat::Operation TextFormat::ParseOperation(const String& part) {
  static constexpr std::pair<char16_t, Operator> SIGNS[] = {
      {u'+', Operator::Add}, {u'-', Operator::Subtract}, {u'*', Operator::Multiply}, {u'/', Operator::Divide}};
  // The cast cuts off further decimals, for factors too: "*1.25" is kept as 12 tenths and
  // multiplies by 1.2.
  const auto tenths = [](const String& number) { return static_cast<int>(JFloat::ParseFloat(number) * 10); };
  for (const auto& [sign, op] : SIGNS) {
    if (part[0] == sign) return {op, tenths(part.SubstringJ(1))};
  }
  return {Operator::Set, tenths(part)};
}

float TextFormat::GetXY(float basis, const std::optional<Operation>& operation) {
  if (!operation) return basis;
  const float value = static_cast<float>(operation->tenths) / 10;
  switch (operation->op) {
    case Operator::Add:
      return basis + value;
    case Operator::Subtract:
      return basis - value;
    case Operator::Multiply:
      return value * basis;
    case Operator::Divide:
      return basis / value;
    case Operator::Set:
      break;
  }
  return value;
}

int TextFormat::GetAnchor(int anchor) const { return anchor_ == UNSET ? anchor : OverlayAnchor(anchor, anchor_); }

}  // namespace vomel
