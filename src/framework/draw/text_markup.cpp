/*
 * Turns the tags of marked-up text into typed values and keeps the table of registered
 * pictographs. A candidate from "<" to ">" is matched against a list of heads, which yields a kind
 * and a raw argument; the argument is interpreted only when a number, colour, anchor or pictograph
 * is asked for. Bad numbers mostly become 0, but a pictograph's numeric fields throw instead.
 * Stripping colour tags uses a separate, stricter scanner. The pictograph table and the visibility
 * switch are shared by the whole process.
 */
#include "framework/draw/text_markup.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "framework/core/numbers.h"
#include "framework/core/string_util.h"
#include "framework/draw/graphics.h"
#include "framework/draw/pictograph.h"
#include "framework/draw/text_layout.h"

namespace vomel {
namespace {

using Kind = MarkupTag::Kind;

// Closing tags include their ">", opening ones stop at "=". No head is the beginning of another,
// so the order of entries does not affect the match.
constexpr std::pair<std::u16string_view, Kind> TAG[] = {
    {u"<co=", Kind::Color},    {u"</co>", Kind::EndColor},   {u"<si=", Kind::Size},   {u"</si>", Kind::EndSize},
    {u"<st=", Kind::Style},    {u"</st>", Kind::EndStyle},   {u"<bl=", Kind::Blink},  {u"</bl>", Kind::EndBlink},
    {u"<po=", Kind::Position}, {u"<pic=", Kind::Pictograph}, {u"<bo=", Kind::Border}, {u"</bo>", Kind::EndBorder},
};

bool pictographVisible = true;

// Built on first use, so it can be called during static initialisation. Map nodes do not move,
// which keeps pointers handed out by GetPictograph valid when other keys are added.
std::map<String, Pictograph>& PictographList() {
  static std::map<String, Pictograph> list;
  return list;
}

/// The bit of the first of `letters` that the text holds.
int FirstNamedBit(const String& text, std::initializer_list<std::pair<char16_t, int>> letters) {
  // The order of the list decides, not the order in the text: with r before c, both "rc" and "cr"
  // give the right anchor.
  for (const auto& [letter, bit] : letters) {
    if (text.Contains(letter)) return bit;
  }
  return 0;
}

/// The length of the colour tag at the start of `text`, or 0.
size_t ColorTagLength(std::u16string_view text) {
  constexpr std::u16string_view OPEN = u"<co=";
  constexpr std::u16string_view CLOSE = u"</co>";
  constexpr std::u16string_view ARGUMENT = u"0123456789,abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (text.starts_with(CLOSE)) return CLOSE.size();
  if (!text.starts_with(OPEN)) return 0;
  const size_t end = text.find_first_not_of(ARGUMENT, OPEN.size());
  // In "<co=ff0000>" the first character outside the set is the ">" at index 10, so the length is
  // 11. "<co=>" gives 0 because its argument is empty, and an unfinished tag gives 0 because no
  // end is found.
  return end != text.npos && end > OPEN.size() && text[end] == u'>' ? end + 1 : 0;
}

}  // namespace

std::optional<MarkupTag> MarkupTag::Parse(const String& candidate) {
  for (const auto& [head, kind] : TAG) {
    if (!candidate.View().starts_with(head)) continue;
    const int end = candidate.Length() - 1;
    // For "<co=ff8000>" this takes characters 4 up to 10, "ff8000". A closing head is as long as
    // the whole tag, so the start is capped at the last index and the argument comes out empty.
    return MarkupTag{kind, candidate.SubstringJ(std::min(static_cast<int>(head.size()), end), end)};
  }
  return std::nullopt;
}

int MarkupTag::Number() const { return JInteger::TryParseInt(argument).value_or(0); }

int MarkupTag::Color() const {
  // Without a comma the argument is read as hexadecimal, so "255" here means 0x255, not a decimal
  // component.
  if (!argument.Contains(u',')) return Graphics::BLACK | JInteger::TryParseInt(argument, 16).value_or(0);
  Vector<String> parts = StringUtil::Split(argument, ",");
  // Pads or cuts to three components; "255,128" gets an empty third part that counts as 0, and
  // both it and "255,128,0" give 0xFF8000.
  parts.Resize(3);
  int rgb = 0;
  for (const String& part : parts) rgb = rgb << 8 | JInteger::TryParseInt(part).value_or(0);
  return Graphics::BLACK | rgb;
}

int MarkupTag::Anchor() const {
  using G = Graphics;
  return FirstNamedBit(argument, {{u'r', G::ANCHOR_RIGHT}, {u'c', G::ANCHOR_CENTER}, {u'l', G::ANCHOR_LEFT}}) |
         FirstNamedBit(argument, {{u'b', G::ANCHOR_BOTTOM}, {u'm', G::ANCHOR_MIDDLE}, {u't', G::ANCHOR_TOP}});
}

std::shared_ptr<const Pictograph> MarkupTag::ResolvePictograph() const {
  enum { KEY, FRAME, WAIT, X, Y, PART_COUNT };
  Vector<String> parts = StringUtil::Split(argument, ",");
  // Guarantees that every index of the enum exists, so trailing fields can be left out and fall
  // back to the stored values.
  parts.Resize(PART_COUNT);
  const Pictograph* const stored = TextLayout::GetPictograph(parts[KEY]);
  if (stored == nullptr || !stored->seb) return nullptr;

  const auto numberOr = [&](int part, int fallback) {
    return parts[part].IsEmpty() ? fallback : JInteger::ParseInt(parts[part]);
  };
  // Changes go to a copy; the registered pictograph keeps its defaults for other tags.
  auto result = std::make_shared<Pictograph>(*stored);
  const int frame = parts[FRAME] == "∞" ? Pictograph::ANIMATED : numberOr(FRAME, stored->frame);
  // Caps the frame at the last one: frame 12 of an 8-frame picture becomes 7.
  result->frame = std::min(frame, stored->seb->GetMaxFrame() - 1);
  result->wait = numberOr(WAIT, stored->wait);
  result->x = numberOr(X, stored->x);
  result->y = numberOr(Y, stored->y);
  return result;
}

int OverlayAnchor(int anchor, int overlay) {
  constexpr int HORIZONTAL = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_CENTER | Graphics::ANCHOR_RIGHT;
  constexpr int VERTICAL = Graphics::ANCHOR_TOP | Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;
  for (const int direction : {HORIZONTAL, VERTICAL}) {
    // Clears a direction only if the overlay names it: left and top overlaid with right gives
    // right and top.
    if ((overlay & direction) != 0) anchor &= ~direction;
  }
  return anchor | overlay;
}

String TextLayout::RemoveColorTag(const String& text) {
  String result;
  for (std::u16string_view rest = text.View(); !rest.empty();) {
    const size_t tagLength = ColorTagLength(rest);
    if (tagLength == 0) result += rest.front();
    // Advances by at least one character, so the loop ends even on a stray "<". Tags other than
    // colour are copied as plain text.
    rest.remove_prefix(std::max<size_t>(tagLength, 1));
  }
  return result;
}

const Pictograph* TextLayout::GetPictograph(const String& key) {
  const auto found = PictographList().find(key);
  return found == PictographList().end() ? nullptr : &found->second;
}

// An existing key is overwritten in place, so pointers obtained earlier see the new values.
void TextLayout::SetPictograph(const String& key, const Pictograph& pictograph) { PictographList()[key] = pictograph; }

void TextLayout::SetPictographVisible(bool visible) { pictographVisible = visible; }

bool TextLayout::IsPictographVisible() { return pictographVisible; }

}  // namespace vomel
