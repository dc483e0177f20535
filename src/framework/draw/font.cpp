/*
 * Turns a requested size and style into the pixel size and typeface in use, and measures text with
 * them. StringWidth goes to the UI thread, translates the text, then either hands markup to
 * TextLayout or shrinks a copy of the font for the language and measures one line. Scale, offset
 * and localisation settings are process-wide: a font stores the scale, but reads the others afresh
 * at each use.
 */
#include "framework/draw/font.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <string>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/draw/graphics.h"
#include "framework/draw/stacked.h"
#include "framework/draw/text_format.h"
#include "framework/draw/text_layout.h"
#include "framework/draw/translated_text.h"
#include "framework/draw/truncate.h"
#include "framework/host/application.h"
#include "framework/host/ui_thread.h"
#include "framework/lang/language.h"
#include "platform/engine/text.h"

namespace vomel {
namespace {

constexpr std::array HEIGHT{12, 24, 30};
constexpr std::array STYLE{platform::FontStyle::Plain, platform::FontStyle::Bold, platform::FontStyle::Italic};
constexpr float LOCALIZE_SCALE = 0.83F;
/// Smaller fonts would become unreadable.
constexpr int MIN_SHRINKABLE_SIZE = 6;

// Atomic because a font can be made on any thread and reads the scale there.
std::atomic<int> requestFontScale = 100;
std::atomic<float> requestFontOffset = 0;

/// Empty while the build's setting holds.
Stacked<std::optional<bool>> localizeSetting;
bool localizeSettingLock = false;

/// Device pixels for 100 game pixels.
float DisplayScale() {
  const IApplication* app = IApplication::GetCurrentApp();
  const float ratio = app != nullptr ? app->GetScaleRatio(false) : 0;
  // The result is always above 0, which MeasureLine relies on when it divides by it.
  return ratio > 0 ? ratio : 100;
}

/// The most specific typeface that is shipped for a code such as "zh-TW".
platform::FontAsset* LoadFontFor(const String& languageCode) {
  const std::string base = "Fonts/default";
  const std::string code = languageCode.ToLowerCase().Trim().ToUtf8();
  platform::FontAsset* font = nullptr;
  const size_t dash = code.find('-');
  // At most two parts of the code are used: "zh-TW" tries "-zh-tw" and then "-zh", while
  // "zh-Hant-TW" starts with "-zh-hant".
  if (dash != std::string::npos) font = platform::LoadFont(base + "-" + code.substr(0, code.find('-', dash + 1)));
  if (font == nullptr && !code.empty()) font = platform::LoadFont(base + "-" + code.substr(0, dash));
  if (font == nullptr && Language::Japanese()) font = platform::LoadFont(base + "-ja");
  return font != nullptr ? font : platform::LoadFont(base);
}

int ToWholePixels(float width) { return Truncate(width + 0.01F); }

}  // namespace

// fontScale_ must be set before Init runs, because SetSize multiplies by it. Init itself never
// changes the scale.
Font::Font() : fontScale_(requestFontScale) { Init(); }

void Font::Init() {
  disposed_ = false;
  SetSize(SIZE_SMALL);
  SetStyle(STYLE_PLAIN);
}

void Font::Set(const Font& font) {
  SetSize(font.size_, font.usePreset_);
  SetStyle(font.style_);
}

void Font::SetSize(int size, bool usePreset) {
  if (size < 0) throw ArgumentException(String("font size ") + size);
  size_ = size;
  usePreset_ = usePreset;
  const int pixels = usePreset && size < std::ssize(HEIGHT) ? HEIGHT[size] : size;
  // Integer division rounds down: preset 1 is 24 pixels, and at font scale 90 it becomes 2160 /
  // 100 = 21.
  usedSize_ = pixels * fontScale_ / 100;
}

void Font::SetStyle(int style) {
  // This check keeps the index in GetFontStyle within the table.
  if (style < 0 || style >= std::ssize(STYLE)) throw ArgumentException(String("font style ") + style);
  style_ = style;
}

platform::FontStyle Font::GetFontStyle() const { return STYLE[style_]; }

int Font::StringWidth(const String& text) const { return StringWidth(TextFormat(), text); }

int Font::StringWidth(const TextFormat& lf, const String& text) const {
  return ToWholePixels(OnUiThread([&] { return MeasureTranslated(lf, *TranslatedText(text)); }));
}

float Font::StringWidthF(const String& text) const { return StringWidthF(TextFormat(), text); }

float Font::StringWidthF(const TextFormat& lf, const String& text) const {
  return OnUiThread([&] {
    return LT_DISABLE_TEXTLAYOUT ? MeasureTranslated(lf, text) : MeasureTranslated(lf, *TranslatedText(text));
  });
}

int Font::StringWidth2(const TextFormat& lf, const String& text) const {
  return ToWholePixels(StringWidthF2(lf, text));
}

float Font::StringWidthF2(const TextFormat& lf, const String& text) const {
  if (disposed_) return 0;
  return OnUiThread([&] { return TextLayout::StringWidthF(lf, *this, text); });
}

float Font::MeasureTranslated(const TextFormat& lf, const String& text) const {
  if (Graphics::PeekAutoTextLayout() && text.Contains(u'<')) return StringWidthF2(lf, text);
  // Fitting changes the size, so it is done on a copy and this font keeps the size that was
  // requested.
  Font fitted = *this;
  fitted.FitToLanguage(lf);
  return fitted.MeasureLine(text);
}

float Font::MeasureLine(const String& text) const {
  if (disposed_) return 0;
  // Text is rasterised at a whole number of device pixels, so that is the size to measure at.
  const float ratio = DisplayScale();
  // At a ratio of 133 a 12-pixel font is 15.96 device pixels and is measured at 15. The small
  // addend keeps a product just under a whole number from losing a pixel. The width is converted
  // back to game pixels at the end.
  const platform::TextStyle style{GetFont(), Truncate(ratio * usedSize_ / 100 + 0.001F), GetFontStyle()};
  // One buffer serves all calls and keeps its capacity, so this code must stay on a single thread.
  static std::string utf8;
  utf8.clear();
  text.AppendUtf8To(utf8);
  // A space is measured as a full stop, so that a line that ends in spaces keeps their width.
  std::ranges::replace(utf8, ' ', '.');
  return platform::MeasureText(utf8, style) * 100 / ratio;
}

void Font::Draw(Graphics& g, const String& text, float x, float y) const {
  OnUiThread([&] {
    const auto font = g.ScopedFont(*this);
    g.DrawString(text, x, y);
  });
}

void Font::SetScale(int scale) { requestFontScale = scale; }

void Font::SetOffset(float offset) { requestFontOffset = offset; }

void Font::UpdateFontScale() {
  fontScale_ = requestFontScale;
  // Starts again from the requested size, so that successive scales replace each other instead of
  // multiplying.
  SetSize(size_, usePreset_);
}

float Font::GetOffset() const { return requestFontOffset * fontScale_ / 100; }

bool Font::IsNeedLocalizeScale() const {
  return localizeSetting->value_or(Config::LOCALIZE_FONT_SCALE) && !localizeSettingLock && !Language::Japanese() &&
         usedSize_ >= MIN_SHRINKABLE_SIZE;
}

// For example, 24 * 0.83 + 0.1 = 20.02 gives 20.
int Font::GetLocalizeScale() const { return Truncate(usedSize_ * LOCALIZE_SCALE + 0.1F); }

bool Font::FitToLanguage(const TextFormat& lf) {
  if (lf.GetFont() != TextFormat::UNSET) {
    // A size set by the format counts as final: it replaces the shrink, and the answer stays false
    // even though the size may have changed. Values 0 to 2 still name presets here.
    if (!Language::Japanese() && lf.GetFont() != size_) SetSize(lf.GetFont());
    return false;
  }
  if (!IsNeedLocalizeScale()) return false;
  // Only sizes from 6 up get here and they shrink to 5 or more, so SetSize cannot mistake the
  // result for a preset.
  SetSize(GetLocalizeScale());
  return true;
}

void Font::LockLocalizeSetting() { localizeSettingLock = true; }

void Font::UnlockLocalizeSetting() { localizeSettingLock = false; }

void Font::PushLocalizeSetting(bool scale) {
  localizeSetting.Push();
  *localizeSetting = scale;
}

void Font::PopLocalizeSetting() { localizeSetting.Pop(); }

void Font::ClearLocalizeSettings() { localizeSetting.Reset(); }

platform::FontAsset* Font::GetDefaultGUIFont() {
  return OnUiThread([] {
    static std::optional<String> language;
    static platform::FontAsset* font = nullptr;
    // An empty optional differs from any code, so the first call always loads. The statics need no
    // lock, as they are touched only on the UI thread.
    if (String code = Language::GetLanguageCode(); code != language) {
      font = LoadFontFor(code);
      language = std::move(code);
      TextLayout::ClearCache();
    }
    return font;
  });
}

}  // namespace vomel
