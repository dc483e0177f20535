#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Single lines of text, rasterised at device size. All sizes and positions are window pixels, y downward.
/// Measuring is safe on any thread; drawing and the record of drawn texts belong to the UI thread.
namespace platform {

/// A typeface. Those that have been loaded live as long as the process.
class FontAsset;

/// The typeface with this resource name, or null when none is shipped. "Fonts/default" is assets/font.ttf, and a
/// variant such as "Fonts/default-ja" is assets/font-ja.ttf.
FontAsset* LoadFont(std::string_view name);

enum class FontStyle { Plain, Bold, Italic };

struct TextStyle {
  FontAsset* font = nullptr;  ///< Null stands for "Fonts/default".
  int size = 12;              ///< The height of a line, which is also the width of a full-width character.
  FontStyle style = FontStyle::Plain;
  uint32_t color = 0xFF000000;  ///< ARGB.
};

struct TextRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const TextRect&) const = default;
};

/// The width of one unwrapped line of UTF-8 text. Widths add up, and a space is as wide as a full stop.
float MeasureText(std::string_view text, const TextStyle& style);

/// Draws one unwrapped line with its top-left corner at (x, y) on the screen, and notes it in the frame's record.
/// `order` places it among the frame's texts and boxes when it was queued earlier (see TakeDrawOrder); -1 is now.
void DrawLabel(std::string_view text, const TextStyle& style, float x, float y,
               const std::optional<TextRect>& clip = std::nullopt, int order = -1);

struct DrawnText {
  std::string text;
  TextRect rect;  ///< The part of the line that its clip left visible.
  TextRect line;  ///< The whole line, as wide as its text, wherever the clip cut it.
  int order = 0;  ///< Its place among the texts and boxes of the frame, the earliest first.
};

/// A window, frame or box that texts are written into, as it stands on the screen; or a mark, a small picture such as
/// a badge or a figure of digits, which must stand within its box as a text must. A frame is a mark drawn around what
/// it points out, such as the ring around a list row that a first tap marked: it stands within its box too, and the
/// texts that it surrounds are its point.
struct DrawnBox {
  TextRect rect;
  int order = 0;
  bool mark = false;
  bool frame = false;
  /// For a speech balloon, the point under it that its tail points at, where its speaker stands, as a rectangle of
  /// no size.
  std::optional<TextRect> speaker = std::nullopt;
};

/// The next place in the frame's drawing order, for a text that is queued now and drawn later.
int TakeDrawOrder();

/// Notes a box drawn on the screen now, so that tests can tell whether the texts on it keep within it.
void NoteBox(const TextRect& box);
/// Notes a speech balloon drawn on the screen now, and the point where its speaker stands.
void NoteBalloon(const TextRect& box, const TextRect& speaker);
/// Notes a mark drawn on the screen now, so that tests can tell whether it keeps within its box and off the texts.
void NoteMark(const TextRect& mark);
/// Notes what a frame drawn on the screen now surrounds, so that tests can tell whether it keeps within its box.
void NoteFrame(const TextRect& frame);

/// Empties the record of drawn texts. The loop calls it before it paints a frame.
void BeginTextFrame();

/// The labels drawn since `BeginTextFrame`, the topmost last, also when pixels are off. A text drawn again at almost
/// the same place (over its shadow or outline) has one entry; a blank, invisible or wholly clipped text has none.
std::vector<DrawnText> DrawnTexts();

/// The boxes noted since `BeginTextFrame`, in the order drawn.
std::vector<DrawnBox> DrawnBoxes();

/// Puts back an earlier record, when a frame goes on after a dialog.
void RestoreDrawnTexts(std::vector<DrawnText> texts, std::vector<DrawnBox> boxes = {});

/// Keeps the labels drawn during its life out of the record: for decoration that repeats a text.
class UnrecordedLabels {
 public:
  UnrecordedLabels();
  ~UnrecordedLabels();
  UnrecordedLabels(const UnrecordedLabels&) = delete;
  UnrecordedLabels& operator=(const UnrecordedLabels&) = delete;
};

}  // namespace platform
