/*
 * Decodes UTF-8 one character at a time, adds up the font's advances and draws each glyph from a
 * shared cache as a textured rectangle. DrawLabel clips a line, draws it and records what stayed
 * visible, while the Note functions record boxes in a list of their own. One counter numbers both
 * lists, so texts and boxes can be compared by drawing order. BeginTextFrame must run before each
 * frame, or the lists and the counter carry over from the last one.
 */
#include "platform/engine/text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "platform/engine/font_asset.h"
#include "platform/engine/glyph_cache.h"
#include "platform/engine/gpu.h"

namespace platform {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
/// Positions and sizes beyond this are far off every screen, and would not fit an int.
constexpr float MAX_COORDINATE = 1e6F;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  // The leading one bits of the first byte give the length of the sequence. For "é", C3 A9, that
  // is 2: the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives 0xE9.
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A stray continuation byte, or a lead byte that UTF-8 does not have. Only this byte is
  // consumed, so decoding resumes at the next one.
  if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text, since it may begin a character of its
    // own.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

FontAsset& FontOf(const TextStyle& style) {
  if (style.font != nullptr) return *style.font;
  // Looked up once for the process: a null result is kept too, and each later call throws again.
  static FontAsset* const fallback = LoadFont("Fonts/default");
  if (fallback == nullptr) throw std::runtime_error("font.ttf is missing from the asset folder");
  return *fallback;
}

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. Only the upper end is capped,
// so callers must keep large negative values out.
int Round(float value) { return static_cast<int>(std::floor(std::min(value, MAX_COORDINATE) + 0.5F)); }

TextRect Intersect(const TextRect& a, const TextRect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  // Rectangles that do not meet give a negative width or height, which IsEmpty counts as empty.
  return {left, top, std::min(a.x + a.width, b.x + b.width) - left, std::min(a.y + a.height, b.y + b.height) - top};
}

bool IsEmpty(const TextRect& rect) { return rect.width <= 0 || rect.height <= 0; }

/// The labels of one frame. Entries are reused, so that a steady frame allocates nothing.
class TextRecord {
 public:
  // Keeps the entries, and with them the memory of their strings, for the next frame.
  void Clear() { count_ = 0; }

  void Assign(std::vector<DrawnText> texts) {
    entries_ = std::move(texts);
    count_ = static_cast<int>(entries_.size());
  }

  void Add(std::string_view text, const TextRect& rect, const TextRect& line, int order, int size) {
    // An outline's copies lie a game pixel to either side, and the smallest texts are six game pixels high.
    const int tolerance = std::max(2, size / 3);
    // Entries from count_ on are left over from earlier frames and must not be matched.
    const auto end = entries_.begin() + count_;
    auto entry = std::find_if(entries_.begin(), end, [&](const DrawnText& drawn) {
      return std::abs(drawn.rect.y - rect.y) <= tolerance && std::abs(drawn.rect.x - rect.x) <= tolerance &&
             drawn.text == text;
    });
    if (entry != end) {
      // Moves the matched entry to the end, where the lines below overwrite it: the copy drawn
      // last gives the position and order, and the topmost text stays last.
      std::rotate(entry, entry + 1, end);
    } else if (++count_ > std::ssize(entries_)) {
      entries_.emplace_back();
    }
    entries_[count_ - 1].text = text;
    entries_[count_ - 1].rect = rect;
    entries_[count_ - 1].line = line;
    entries_[count_ - 1].order = order;
  }

  std::vector<DrawnText> Copy() const { return {entries_.begin(), entries_.begin() + count_}; }

 private:
  std::vector<DrawnText> entries_;
  ptrdiff_t count_ = 0;
};

TextRecord record;
std::vector<DrawnBox> boxes;
int drawOrder = 0;
// A count rather than a flag, so that nested UnrecordedLabels work: recording resumes when the
// outermost one ends.
int unrecordedDepth = 0;

/// Draws the characters that fall into `visible`, and gives the width of the whole line.
float DrawGlyphs(std::string_view text, const TextStyle& style, float x, int top, const TextRect& visible) {
  static GlyphCache cache;
  FontAsset& font = FontOf(style);
  DrawState state{.scissor = PixelRect{visible.x, visible.y, visible.width, visible.height}};
  const Color color = Color::FromArgb(style.color);
  const auto size = static_cast<float>(style.size);
  const int rasterSize = std::min(style.size, GlyphCache::MAX_SIZE);
  // Above the largest raster size the glyph is enlarged: a line twice that high is drawn with a
  // stretch of 2.
  const float stretch = size / static_cast<float>(rasterSize);

  float width = 0;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    const float pen = x + width;
    width += font.Advance(character, style.style) * size;
    // Skipped only after its advance was added, so the returned width covers the clipped
    // characters too. The margins leave room for glyphs that reach beyond their advance.
    if (pen + 2 * size < visible.x || pen - size > visible.x + visible.width) continue;

    const float left = std::floor(pen);
    // The glyph is placed on a whole pixel, and the remaining fraction, from 0 to just under 1,
    // picks one of PHASES rasters shifted within the pixel.
    const int phase = static_cast<int>((pen - left) * GlyphCache::PHASES);
    const auto [box, uv] = cache.Find({&font, character, rasterSize, style.style, phase});
    if (box.width == 0) continue;
    state.texture = &cache.texture();  // The cache may have grown into a taller one.
    gpu::DrawRect(state, {left + box.x * stretch, top + box.y * stretch, box.width * stretch, box.height * stretch},
                  color, uv);
  }
  return width;
}

}  // namespace

float MeasureText(std::string_view text, const TextStyle& style) {
  FontAsset& font = FontOf(style);
  // A negative size measures as 0.
  const auto size = static_cast<float>(std::max(style.size, 0));
  float width = 0;
  while (!text.empty()) width += font.Advance(TakeCharacter(text), style.style) * size;
  return width;
}

int TakeDrawOrder() { return drawOrder++; }

void NoteBox(const TextRect& box) {
  // A box that is not recorded takes no place in the drawing order.
  if (unrecordedDepth == 0 && !IsEmpty(box)) boxes.push_back({box, TakeDrawOrder()});
}

void NoteBalloon(const TextRect& box, const TextRect& speaker) {
  if (unrecordedDepth == 0 && !IsEmpty(box)) boxes.push_back({box, TakeDrawOrder(), false, false, speaker});
}

void NoteMark(const TextRect& mark) {
  if (unrecordedDepth == 0 && !IsEmpty(mark)) boxes.push_back({mark, TakeDrawOrder(), true});
}

void NoteFrame(const TextRect& frame) {
  if (unrecordedDepth == 0 && !IsEmpty(frame)) boxes.push_back({frame, TakeDrawOrder(), true, true});
}

void DrawLabel(std::string_view text, const TextStyle& style, float x, float y, const std::optional<TextRect>& clip,
               int order) {
  const bool hasInk = text.find_first_not_of(" \t\r\n") != std::string_view::npos && style.color >> 24 != 0;
  // These comparisons are also false for NaN, so such a position draws nothing.
  const bool inRange = std::abs(x) < MAX_COORDINATE && std::abs(y) < MAX_COORDINATE && style.size < MAX_COORDINATE;
  if (!hasInk || !inRange || style.size < 1) return;

  const TextRect screen{0, 0, gpu::GetTargetWidth(), gpu::GetTargetHeight()};
  const TextRect visible = Intersect(clip.value_or(screen), screen);
  const int top = Round(y);
  // Accents and descenders reach a little beyond the line.
  if (IsEmpty(visible) || top + 2 * style.size < visible.y || top - style.size > visible.y + visible.height) return;

  const int left = Round(x);
  const float width = DrawGlyphs(text, style, static_cast<float>(left), top, visible);
  const TextRect line{left, top, Round(width), style.size};
  const TextRect shown = Intersect(line, visible);
  if (unrecordedDepth == 0 && !IsEmpty(shown)) {
    // A place taken when the text was queued is kept; otherwise the next one is taken now, and
    // only for a label that is recorded.
    record.Add(text, shown, line, order >= 0 ? order : TakeDrawOrder(), style.size);
  }
}

void BeginTextFrame() {
  record.Clear();
  boxes.clear();
  drawOrder = 0;
}

std::vector<DrawnText> DrawnTexts() { return record.Copy(); }

std::vector<DrawnBox> DrawnBoxes() { return boxes; }

void RestoreDrawnTexts(std::vector<DrawnText> texts, std::vector<DrawnBox> restored) {
  // What the frame draws from here on lies above all that it drew before the dialog.
  for (const DrawnText& text : texts) drawOrder = std::max(drawOrder, text.order + 1);
  // If the highest restored order is 7, the next one is 8. The counter never goes back, and both
  // lists are read before they are moved away.
  for (const DrawnBox& box : restored) drawOrder = std::max(drawOrder, box.order + 1);
  record.Assign(std::move(texts));
  boxes = std::move(restored);
}

UnrecordedLabels::UnrecordedLabels() { ++unrecordedDepth; }

UnrecordedLabels::~UnrecordedLabels() { --unrecordedDepth; }

}  // namespace platform
