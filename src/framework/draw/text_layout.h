#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/core/string.h"
#include "framework/core/vector.h"
#include "framework/draw/font.h"
#include "framework/draw/text_block.h"
#include "framework/draw/text_format.h"

namespace vomel {

/// Marked-up text, translated, broken into lines inside an optional box, and typed out over time.
///
/// | Tag                             | Effect                                                    |
/// |---------------------------------|-----------------------------------------------------------|
/// | `<co=ff8000>`, `<co=255,128,0>` | colour, until `</co>`                                     |
/// | `<bo=…>`                        | outline colour, until `</bo>`                             |
/// | `<si=10>`, `<st=1>`             | font size and style, until `</si>` and `</st>`            |
/// | `<bl=10>`                       | blinks with this half-period, until `</bl>`               |
/// | `<po=cm>`                       | alignment: `l`, `c` or `r`, and `t`, `m` or `b`           |
/// | `<pic=key,frame,wait,x,y>`      | a pictograph                                              |
/// | `<br>`                          | a line break                                              |
///
/// Configure a layout first and give it its text last: only `SetText` lays out. It then shows nothing until `Frame` or
/// `Flush` reveals some. To draw a whole text in one call, use the static `Draw`, which keeps recent layouts.
class TextLayout {
 public:
  /// A box's width or height that sets no limit.
  static constexpr float UNBOUNDED = -1;
  static constexpr int DEFAULT_CACHE_SIZE = 20;

  /// Shrinks its text to fit, except in Japanese.
  TextLayout();
  TextLayout(bool autoScale, bool localizeFontEnable);

  /// Back to an empty black text in the default font, without a box, at the top left.
  void Init();

  void SetSize(float w, float h);
  /// In thousandths of a character for each 50 ms; half as fast again outside Japanese.
  void SetSpeed(int speed);
  void SetColor(int color) { color_ = color; }
  /// A preset size or pixels.
  void SetFontSize(int size);
  void SetAnchor(int anchor) { anchor_ = anchor; }
  void SetLineSpace(int lineSpace) { lineSpace_ = lineSpace; }
  /// The scale of the context that will draw the text. Drawing at another one lays it out again, unshrunk.
  void SetGraphicsScale(float scaleRatio) { scaleRatio_ = scaleRatio; }

  /// Lays `text` out and restarts the type-out. Any thread may call it; it then waits for the UI thread once.
  /// Throws when a pictograph's argument is not a number.
  void SetText(const String& text);
  const String& GetText() const { return text_; }

  /// Advances the type-out by the time that has passed, and the blinking by one step.
  void Frame();
  /// Reveals the whole text.
  void Flush();
  bool IsEnd() const { return pos_ >= length_ * UNIT; }

  /// The bottom of the lowest line, rounded up.
  int GetHeight() const;
  /// The width of the widest line.
  float GetTextWidthF() const { return textWidth_; }
  /// The height of the first run's font after shrinking, or -1 for an empty text.
  int GetRenderingFontSize() const;
  const Vector<TextBlock>& GetTextBlocks() const { return textBlocks_; }

  /// Draws what is revealed, with the box's top-left corner at (dx, dy) and the text moved up by `scrollV`.
  /// A text that overflows its box is clipped to it.
  void Draw(Graphics& g, float dx, float dy, int scrollV = 0);

  /// Drops the text.
  void Dispose();

  // Whole texts in the context's font, through the cache. UI thread only.

  /// Draws without a box: `anchor` places the text at (x, y).
  static void Draw(Graphics& g, const String& text, float x, float y, int color, int anchor);
  static void Draw(const TextFormat& lf, Graphics& g, const String& text, float x, float y, int color, int anchor);
  /// Draws inside a box, shrunk to fit. Lines wrap only when `lineSpace` is above 0.
  static void Draw(Graphics& g, const String& text, float x, float y, float w, float h, int color, int lineSpace,
                   int anchor);
  static void Draw(const TextFormat& lf, Graphics& g, const String& text, float x, float y, float w, float h, int color,
                   int lineSpace, int anchor);

  /// The width of marked-up text without wrapping.
  static float StringWidthF(const TextFormat& lf, const Font& font, const String& text);

  /// The cached layout that was asked for with just these values, or null.
  static std::shared_ptr<TextLayout> SearchCache(const String& text, float w, float h, int color, int lineSpace,
                                                 int anchor, int font, float scaleRatio);
  /// Stores `lay` in place of the oldest layout.
  static void AddCache(std::shared_ptr<TextLayout> lay);
  static void ClearCache();

  // Markup.

  /// `text` without its `<co=…>` and `</co>` tags.
  static String RemoveColorTag(const String& text);

  /// The pictograph that `<pic=key>` inserts, or null. UI thread only.
  static const Pictograph* GetPictograph(const String& key);
  static void SetPictograph(const String& key, const Pictograph& pictograph);
  static void SetPictographVisible(bool visible);
  static bool IsPictographVisible();

 private:
  /// `pos_` counts thousandths of a character.
  static constexpr int64_t UNIT = 1000;

  static std::shared_ptr<TextLayout> LayOutCached(const String& text, float w, float h, int color, int lineSpace,
                                                  int anchor, int font, float scaleRatio);

  void CompensateFontScale();
  void MakeTextBlocks(Font base);
  void ShrinkToFit();
  bool IsTooLarge() const;
  void FollowScale(float scaleRatio);

  Vector<TextBlock> textBlocks_;
  String text_;
  Font font_;
  int requestedFontSize_ = Font::SIZE_SMALL;
  int color_ = 0;
  float width_ = UNBOUNDED;
  float height_ = UNBOUNDED;  ///< Grows to a text that shrinking could not fit.
  float requestedHeight_ = UNBOUNDED;
  int lineSpace_ = 0;
  int anchor_ = 0;
  float scaleRatio_ = 0;
  bool autoScale_;
  bool localizeFontEnable_;
  bool multiLine_ = true;
  bool adjustFontSize_ = false;

  float textWidth_ = 0;
  bool overArea_ = false;

  int length_ = 0;
  int64_t pos_ = 0;
  int speed_ = 0;
  std::optional<int64_t> beginTime_;
  int draw_ = 0;
};

}  // namespace vomel
