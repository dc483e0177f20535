#pragma once

#include "framework/core/string.h"

namespace platform {
class FontAsset;
enum class FontStyle;
}  // namespace platform

namespace vomel {

class Graphics;
class TextFormat;

/// A size and style of the current language's typeface, and the process-wide text settings.
///
/// A font is a small value: copy it freely, on any thread. Measuring runs on the UI thread, and other threads wait.
class Font {
 public:
  /// Preset sizes: 12, 24 and 30 pixels.
  static constexpr int SIZE_SMALL = 0;
  static constexpr int SIZE_MEDIUM = 1;
  static constexpr int SIZE_LARGE = 2;

  static constexpr int STYLE_PLAIN = 0;
  static constexpr int STYLE_BOLD = 1;
  static constexpr int STYLE_ITALIC = 2;

  static constexpr int FACE_SYSTEM = 0;
  static constexpr int FACE_MONOSPACE = 1;
  static constexpr int FACE_PROPORTIONAL = 2;

  /// Small and plain, at the font scale now requested.
  Font();

  /// Back to small and plain.
  void Init();
  /// Takes the other font's requested size and style, but keeps its own font scale.
  void Set(const Font& font);
  void Copy(const Font& font) { *this = font; }
  /// The font measures 0 from now on.
  void Dispose() { disposed_ = true; }

  /// With `usePreset`, 0 to 2 name the presets; every other size is in pixels. The font scale applies to both.
  /// A negative size throws.
  void SetSize(int size, bool usePreset = true);
  /// Anything but the three styles throws.
  void SetStyle(int style);

  /// The size as requested.
  int GetSize() const { return size_; }
  int GetStyle() const { return style_; }
  int GetFace() const { return FACE_PROPORTIONAL; }
  /// The size in use, in pixels: the height of a line.
  int GetHeight() const { return usedSize_; }
  /// The width of a half-width character.
  float GetWidth() const { return static_cast<float>(usedSize_) * 0.5F; }

  /// The width of the text as `Graphics::DrawString` would draw it (translated, shrunk, formatted), in game pixels.
  int StringWidth(const String& text) const;
  int StringWidth(const TextFormat& lf, const String& text) const;
  float StringWidthF(const String& text) const;
  float StringWidthF(const TextFormat& lf, const String& text) const;
  /// The width of marked-up text, laid out on one line.
  int StringWidth2(const TextFormat& lf, const String& text) const;
  float StringWidthF2(const TextFormat& lf, const String& text) const;
  /// The width of exactly this text at exactly this size. UI thread only.
  float MeasureLine(const String& text) const;

  /// Draws the text in this font with its top-left corner at (x, y). The context keeps its own font.
  void Draw(Graphics& g, const String& text, float x, float y) const;

  // The font scale and offset, which a language pack requests.

  /// In percent. A font takes it when it is made, and again in `UpdateFontScale`.
  static void SetScale(int scale);
  static void SetOffset(float offset);
  void UpdateFontScale();
  int GetFontScale() const { return fontScale_; }
  /// How far top-anchored strings move down.
  float GetOffset() const;

  // The localisation shrink: languages other than Japanese are drawn at 83 %. UI thread only.

  bool IsNeedLocalizeScale() const;
  /// The shrunk size in pixels.
  int GetLocalizeScale() const;
  /// Outside Japanese, takes the format's size or else shrinks if need be. Answers whether it shrank.
  bool FitToLanguage(const TextFormat& lf);
  /// While locked no font needs the shrink, so that a text that has been shrunk is not shrunk again.
  static void LockLocalizeSetting();
  static void UnlockLocalizeSetting();
  /// Overrides the build's `LOCALIZE_FONT_SCALE`. Prefer `LocalizeScope`.
  static void PushLocalizeSetting(bool scale);
  static void PopLocalizeSetting();
  static void ClearLocalizeSettings();

  /// Pushes a localisation setting for as long as it lives.
  class [[nodiscard]] LocalizeScope {
   public:
    explicit LocalizeScope(bool scale) { PushLocalizeSetting(scale); }
    ~LocalizeScope() { PopLocalizeSetting(); }
    LocalizeScope(const LocalizeScope&) = delete;
    LocalizeScope& operator=(const LocalizeScope&) = delete;
  };

  // The engine's side.

  /// The typeface of the current language. The first call after a language change clears the text layout cache.
  static platform::FontAsset* GetDefaultGUIFont();
  /// Every font follows the language, also one made before it changed.
  platform::FontAsset* GetFont() const { return GetDefaultGUIFont(); }
  platform::FontStyle GetFontStyle() const;

  /// While set, `StringWidthF` does not translate: the text layout measures pieces of a translated text. UI thread
  /// only.
  static inline bool LT_DISABLE_TEXTLAYOUT = false;

  bool operator==(const Font&) const = default;

 private:
  float MeasureTranslated(const TextFormat& lf, const String& text) const;

  int size_ = SIZE_SMALL;
  int style_ = STYLE_PLAIN;
  int usedSize_ = 0;
  int fontScale_;
  bool usePreset_ = true;
  bool disposed_ = false;
};

}  // namespace vomel
