// The one-call drawing and measuring of `TextLayout`, and the ring of recent layouts behind them.

#include <array>
#include <cmath>
#include <utility>

#include "framework/draw/graphics.h"
#include "framework/draw/text_layout.h"
#include "framework/host/scope_exit.h"
#include "framework/lang/language.h"

namespace vomel {
namespace {

/// The box in which a text is measured.
constexpr float MEASURING_WIDTH = 1000;
// Scale is part of the cache key, so a fixed value lets a measured text be found again whatever
// scale the screen is drawn at.
constexpr float MEASURING_SCALE = 100;

// Slots are null until first filled. Searches look at the whole array; cachePointer only says
// which slot the next new layout replaces.
std::array<std::shared_ptr<TextLayout>, TextLayout::DEFAULT_CACHE_SIZE> cache;
size_t cachePointer = 0;

/// Gives a font the size that the format or the language asks for, and keeps it from being shrunk a second time.
class SizedFont {
 public:
  // FitToLanguage works on the copy in font_, so the caller's font keeps its size and still
  // supplies the original height. If 24 becomes 20, lostHeight_ is 4 and Draw moves a top-anchored
  // text down by 2.
  SizedFont(const Font& font, const TextFormat& lf) : font_(font), shrunk_(font_.FitToLanguage(lf)) {
    if (!shrunk_) return;
    lostHeight_ = font.GetHeight() - font_.GetHeight();
    Font::LockLocalizeSetting();
  }
  ~SizedFont() {
    if (shrunk_) Font::UnlockLocalizeSetting();
  }
  // A copy would release the same lock a second time in its destructor.
  SizedFont(const SizedFont&) = delete;
  SizedFont& operator=(const SizedFont&) = delete;

  const Font* operator->() const { return &font_; }
  /// What the language's shrink took off the height.
  float LostHeight() const { return static_cast<float>(lostHeight_); }

 private:
  // Must stay declared before shrunk_: members are initialised in this order, and shrunk_ gets its
  // value by calling a method of font_.
  Font font_;
  bool shrunk_;
  int lostHeight_ = 0;
};

}  // namespace

void TextLayout::Draw(Graphics& g, const String& text, float x, float y, int color, int anchor) {
  Draw(TextFormat(), g, text, x, y, color, anchor);
}

void TextLayout::Draw(const TextFormat& lf, Graphics& g, const String& text, float x, float y, int color, int anchor) {
  Draw(lf, g, text, x, y, UNBOUNDED, UNBOUNDED, color, Graphics::GetLineSpace(), anchor);
}

void TextLayout::Draw(Graphics& g, const String& text, float x, float y, float w, float h, int color, int lineSpace,
                      int anchor) {
  Draw(TextFormat(), g, text, x, y, w, h, color, lineSpace, anchor);
}

void TextLayout::Draw(const TextFormat& lf, Graphics& g, const String& text, float x, float y, float w, float h,
                      int color, int lineSpace, int anchor) {
  if (anchor == 0) anchor = Graphics::ANCHOR_DEFAULT;
  // The format's position and anchor are for translated text only; Japanese keeps the caller's
  // layout.
  if (!lf.IsEmpty() && !Language::Japanese()) {
    // The small addition keeps a value just below a whole number from losing a unit: 11.995
    // becomes 12.005 and then 12, where truncation alone would give 11.
    x = std::trunc(lf.GetX(x) + 0.01F);
    y = std::trunc(lf.GetY(y) + 0.01F);
    anchor = lf.GetAnchor(anchor);
  }
  // Lives until the end of the method, so the lock also covers laying out and drawing below.
  const SizedFont font(g.GetFont(), lf);
  const bool topAnchored = (anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)) == 0;
  if (topAnchored) y += font.LostHeight() / 2;

  // A text that places itself vertically needs no centring under the font scale.
  const ScopeExit restore([&g, was = g.IsFontScaleOffsetEnable()] { g.SetFontScaleOffsetEnable(was); });
  if (!topAnchored) g.SetFontScaleOffsetEnable(false);
  LayOutCached(text, w, h, color, lineSpace, anchor, font->GetSize(), g.GetScale())->Draw(g, x, y);
}

float TextLayout::StringWidthF(const TextFormat& lf, const Font& font, const String& text) {
  const SizedFont sized(font, lf);
  // A line space of 0 turns multi-line layout off in LayOutCached, so the text is measured as a
  // single line whose box is one font height tall.
  return LayOutCached(text, MEASURING_WIDTH, static_cast<float>(sized->GetHeight()), Graphics::BLACK, 0,
                      Graphics::ANCHOR_DEFAULT, sized->GetSize(), MEASURING_SCALE)
      ->GetTextWidthF();
}

std::shared_ptr<TextLayout> TextLayout::LayOutCached(const String& text, float w, float h, int color, int lineSpace,
                                                     int anchor, int font, float scaleRatio) {
  Font::GetDefaultGUIFont();  // Empties the cache when the language has changed.
  if (auto cached = SearchCache(text, w, h, color, lineSpace, anchor, font, scaleRatio)) return cached;

  auto lay = std::make_shared<TextLayout>(true, true);
  lay->SetGraphicsScale(scaleRatio);
  lay->SetSize(w, h);
  lay->SetColor(color);
  lay->SetLineSpace(lineSpace);
  lay->SetAnchor(anchor);
  // Derived from lineSpace alone, which is why SearchCache need not compare it.
  lay->multiLine_ = lineSpace > 0;
  lay->SetFontSize(font);
  lay->SetText(text);
  lay->Flush();
  // Stored only once it is complete; an exception in the steps above leaves no half-built layout
  // in the ring.
  AddCache(lay);
  return lay;
}

std::shared_ptr<TextLayout> TextLayout::SearchCache(const String& text, float w, float h, int color, int lineSpace,
                                                    int anchor, int font, float scaleRatio) {
  for (const auto& lay : cache) {
    // Floats are compared exactly, so a box that differs by a fraction is laid out anew. The null
    // test must come first, for slots not yet filled.
    if (lay && lay->width_ == w && lay->requestedHeight_ == h && lay->color_ == color && lay->lineSpace_ == lineSpace &&
        lay->anchor_ == anchor && lay->requestedFontSize_ == font && lay->scaleRatio_ == scaleRatio &&
        lay->text_ == text) {
      return lay;
    }
  }
  return nullptr;
}

void TextLayout::AddCache(std::shared_ptr<TextLayout> lay) {
  // Replaces the oldest insertion, not the least recently used: a hit in SearchCache moves
  // nothing. A caller still holding the replaced layout keeps it alive through its own shared
  // pointer.
  cache[cachePointer] = std::move(lay);
  cachePointer = (cachePointer + 1) % cache.size();
}

void TextLayout::ClearCache() {
  cache.fill(nullptr);
  cachePointer = 0;
}

}  // namespace vomel
