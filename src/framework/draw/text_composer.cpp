#include "framework/draw/text_composer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/draw/graphics.h"
#include "framework/draw/pictograph.h"
#include "framework/draw/text_layout.h"
#include "framework/draw/text_markup.h"
#include "framework/host/scope_exit.h"
#include "framework/lang/language.h"

namespace vomel {
namespace {

constexpr float UNBOUNDED = TextLayout::UNBOUNDED;

/// A size tag beyond this is damaged: its glyphs would be larger than the screen many times over.
constexpr int MAX_TAG_FONT_SIZE = 1000;

/// Where content of `size` begins inside `room`. Without a limit it is placed about 0.
float AlignedStart(float room, float size, bool centered, bool atEnd) {
  const float spare = (room == UNBOUNDED ? 0 : room) - size;
  if (centered) return spare / 2;
  return atEnd ? spare : 0;
}

float PictographAdvance(const Pictograph& pictograph, int fontHeight) {
  constexpr float MAX_ADVANCE = 1e6;
  const Seb& seb = *pictograph.seb;
  const SpriteBounds box =
      pictograph.frame == Pictograph::ANIMATED ? seb.GetBoundingRect() : seb.GetBoundingRect(pictograph.frame);
  const PointF corner = pictograph.transform.Map(static_cast<float>(box.x + box.w), static_cast<float>(box.y + box.h));
  const auto designWidth = static_cast<float>(pictograph.x + pictograph.margin + static_cast<int>(corner.x + 0.9F));
  const float advance = designWidth * (static_cast<float>(fontHeight) / Pictograph::DESIGN_FONT_HEIGHT);
  return std::trunc(std::clamp(advance + 0.01F, -MAX_ADVANCE, MAX_ADVANCE));
}

/// One pass over a text, with the pen and the markup in force.
class Composer {
 public:
  Composer(String text, const LayoutStyle& style)
      : text_(std::move(text)),
        style_(style),
        wordsKeepTogether_(!Language::IsJapaneseStyleTextLayout()),
        wordWrap_(wordsKeepTogether_ && style.multiLine && text_.Contains(u' ')),
        font_(style.font),
        color_(style.color),
        anchor_(style.anchor),
        lineHeight_(style.font.GetHeight()) {
    font_.UpdateFontScale();
  }

  ComposedText Run() && {
    for (int i = 0; i < text_.Length();) i = text_[i] == u'<' ? ReadTag(i) : PlaceCharacter(i);
    if (lineStart_ < result_.blocks.Size()) {
      FinishLine();
      lineTop_ += lineHeight_;
    }
    AlignVertically();
    return std::move(result_);
  }

 private:
  // The readers take the index of what they read, and answer the index of what follows it.

  int ReadTag(int i) {
    const int close = NextTagEnd(i);
    if (close < 0) return PlaceCharacter(i);
    if (close - i > MarkupTag::MAX_SPAN) {
      startNewBlock_ = true;  // Or the run around the dropped "<" would still draw it.
      return i + 1;
    }
    const auto tag = MarkupTag::Parse(text_.SubstringJ(i, close + 1));
    if (!tag) return PlaceCharacter(i);
    startNewBlock_ = true;
    Apply(*tag, i);
    return close + 1;
  }

  void Apply(const MarkupTag& tag, int i) {
    using enum MarkupTag::Kind;
    switch (tag.kind) {
      case Color:
        color_ = tag.Color();
        break;
      case EndColor:
        color_ = style_.color;
        break;
      case Size:
        if (const int size = tag.Number(); size >= 0 && size <= MAX_TAG_FONT_SIZE) font_.SetSize(size);
        lineHeight_ = std::max(lineHeight_, font_.GetHeight());
        break;
      case EndSize:
        RestoreFontSize();
        break;
      case Style:
        if (const int code = tag.Number(); code >= Font::STYLE_PLAIN && code <= Font::STYLE_ITALIC)
          font_.SetStyle(code);
        break;
      case EndStyle:
        font_.SetStyle(style_.font.GetStyle());
        break;
      case Blink:
      case EndBlink:
        blink_ = tag.Number();
        break;
      case Position:
        anchor_ = OverlayAnchor(anchor_, tag.Anchor());
        lineTop_ = 0;
        break;
      case Pictograph:
        PlacePictograph(tag, i);
        break;
      case Border:
        borderColor_ = tag.Color();
        break;
      case EndBorder:
        borderColor_.reset();
        break;
    }
  }

  void RestoreFontSize() {
    const int fontStyle = font_.GetStyle();
    font_.Set(style_.font);
    font_.SetStyle(fontStyle);
    lineHeight_ = std::max(lineHeight_, font_.GetHeight());
  }

  int PlaceCharacter(int i) {
    const char16_t c = text_[i];
    const int next = i + UnitCount(i);
    if (IsJoined(i, next)) {
      if (!startNewBlock_ && !measuredText_.IsEmpty()) ExtendBlockTo(next);
      return next;
    }

    float advance = c == u'\n' || c == u'\r' ? 0 : Advance(i, next);
    const bool breakableSpace = c == u' ' && wordsKeepTogether_;
    const bool wordOverflows = c != u' ' && CheckWord(i);
    atWordStart_ = atWordStart_ || breakableSpace;
    if (c == u'\n' || wordOverflows || Overflows(advance)) {
      BreakLine();
      advance = breakableSpace || advance <= 0 ? 0 : Advance(i, next);
    }
    if (advance <= 0) return next;

    if (startNewBlock_) OpenBlock(borderColor_);
    if (measuredText_.IsEmpty()) blockEnd_ = i;
    ExtendBlockTo(next);
    measuredText_ += Units(i, next);
    MovePen(advance);
    return next;
  }

  void PlacePictograph(const MarkupTag& tag, int i) {
    auto pictograph = tag.ResolvePictograph();
    const float advance = pictograph ? PictographAdvance(*pictograph, font_.GetHeight()) : 0;
    if (CheckWord(i) || Overflows(advance)) BreakLine();
    TextBlock& block = OpenBlock(std::nullopt);
    block.isPictograph = true;
    block.pictograph = std::move(pictograph);
    MovePen(advance);
    OpenBlock(std::nullopt);
  }

  std::u16string_view Units(int begin, int end) const { return text_.View().substr(begin, end - begin); }

  float Width(int begin, int end) const { return font_.StringWidthF(text_.SubstringJ(begin, end)); }

  /// 2 for a surrogate pair, else 1.
  int UnitCount(int i) const {
    const auto isHalf = [&](int at, int half) { return at < text_.Length() && (text_[at] & 0xFC00) == half; };
    return isHalf(i, 0xD800) && isHalf(i + 1, 0xDC00) ? 2 : 1;
  }

  /// Whether a character is a mark that combines with the one before it.
  bool IsJoined(int i, int next) const {
    constexpr char16_t LAST_LATIN = 255;
    if (i == 0 || text_[i] <= LAST_LATIN || text_[i - 1] <= LAST_LATIN) return false;
    const int previous = i >= 2 && UnitCount(i - 2) == 2 ? i - 2 : i - 1;
    return Width(previous, next) == Width(previous, i);
  }

  /// How far a character would move the pen. It is measured with the run that it would join, for the kerning.
  float Advance(int i, int next) const {
    if (startNewBlock_) return Width(i, next);
    return font_.StringWidthF(measuredText_ + Units(i, next)) - result_.blocks.LastElement().width;
  }

  bool Overflows(float advance) const {
    return style_.multiLine && style_.width != UNBOUNDED && penX_ + advance > style_.width;
  }

  /// Whether a word begins at `i` that has to move to the next line.
  bool CheckWord(int i) {
    if (!wordWrap_ || !std::exchange(atWordStart_, false) || !Overflows(WordWidth(i))) return false;
    // A text that begins with an overlong word is better off breaking anywhere.
    wordWrap_ = i != 0;
    return wordWrap_;
  }

  float WordWidth(int i) {
    float width = 0;
    while (i < text_.Length() && text_[i] != u' ' && text_[i] != u'\n') {
      const int close = BeginsInvisibleTag(i) ? NextTagEnd(i) : -1;
      const int next = close >= 0 ? close + 1 : i + UnitCount(i);
      if (close < 0) width += Width(i, next);
      i = next;
    }
    return width;
  }

  bool BeginsInvisibleTag(int i) const {
    static constexpr std::u16string_view HEADS[] = {u"<co=", u"<si=", u"<st=", u"<po=", u"<bl=", u"</"};
    return std::ranges::any_of(HEADS, [&](auto head) { return text_.View().substr(i).starts_with(head); });
  }

  /// The first ">" at or after `i`, or -1. The answer is remembered, so that a flood of "<" is not searched again.
  int NextTagEnd(int i) {
    if (i < searchedFrom_ || (tagEnd_ >= 0 && i > tagEnd_)) {
      searchedFrom_ = i;
      tagEnd_ = text_.IndexOf(u'>', i);
    }
    return tagEnd_;
  }

  TextBlock& OpenBlock(std::optional<int> borderColor) {
    result_.blocks.Add({});
    TextBlock& block = result_.blocks.LastElement();
    block.font = font_;
    block.color = color_;
    block.borderColor = borderColor;
    block.blink = blink_;
    measuredText_.Clear();
    startNewBlock_ = false;
    return block;
  }

  /// The run also takes the characters without width that it has passed over.
  void ExtendBlockTo(int end) {
    result_.blocks.LastElement().text += Units(blockEnd_, end);
    blockEnd_ = end;
  }

  void MovePen(float advance) {
    result_.blocks.LastElement().width += advance;
    penX_ += advance;
    result_.width = std::max(result_.width, penX_);
  }

  void BreakLine() {
    FinishLine();
    lineTop_ += style_.lineSpace + lineHeight_;
    lineHeight_ = font_.GetHeight();
    penX_ = 0;
    startNewBlock_ = true;
  }

  void FinishLine() {
    float x = AlignedStart(style_.width, penX_, Has(Graphics::ANCHOR_CENTER), Has(Graphics::ANCHOR_RIGHT));
    for (; lineStart_ < result_.blocks.Size(); ++lineStart_) {
      TextBlock& block = result_.blocks[lineStart_];
      const int top = lineTop_ + (lineHeight_ - block.font.GetHeight()) / 2;
      block.x = x;
      block.y = static_cast<float>(top);
      x += block.width;
    }
  }

  void AlignVertically() {
    float offset = AlignedStart(style_.height, static_cast<float>(lineTop_), Has(Graphics::ANCHOR_MIDDLE),
                                Has(Graphics::ANCHOR_BOTTOM));
    if (style_.height != UNBOUNDED) offset = std::max(offset, 0.0F);
    for (TextBlock& block : result_.blocks) block.y += offset;
  }

  bool Has(int anchorBit) const { return (anchor_ & anchorBit) != 0; }

  const String text_;
  const LayoutStyle& style_;
  const bool wordsKeepTogether_;
  bool wordWrap_;
  ComposedText result_;

  // The markup in force.
  Font font_;
  int color_;
  std::optional<int> borderColor_;
  int blink_ = 0;
  int anchor_;

  // The line being filled.
  int lineHeight_;
  int lineTop_ = 0;
  int lineStart_ = 0;  ///< Its first block.
  float penX_ = 0;
  bool atWordStart_ = true;

  // The run being filled.
  bool startNewBlock_ = true;
  String measuredText_;  ///< Those of its characters that have a width.
  int blockEnd_ = 0;     ///< Where it ends in the text.

  int searchedFrom_ = text_.Length();
  int tagEnd_ = -1;
};

}  // namespace

ComposedText ComposeText(const String& text, const LayoutStyle& style) {
  if (text.IsEmpty()) return {};
  String processed = Language::TranslateText(text).ReplaceAll("<br>", "\n");

  // The pieces of a translated text are measured as they stand: they are neither keys nor markup.
  const Graphics::AutoTextLayoutScope noMarkup(false);
  Font::LT_DISABLE_TEXTLAYOUT = true;
  const ScopeExit translateAgain([] { Font::LT_DISABLE_TEXTLAYOUT = false; });
  return Composer(std::move(processed), style).Run();
}

}  // namespace vomel
