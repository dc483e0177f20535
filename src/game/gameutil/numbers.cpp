/*
 * Draws numbers and small marks from sprite sheets, and notes the bounds of the figures on the
 * graphics context. The number functions create a DigitPen, place it from the total width and the
 * anchor, and then stamp cells from left to right or, in the reversed animation, from right to
 * left. The pen gathers the bounds and reports them once, when it goes out of scope. Sheets come
 * from the shared app data, whose common resources must be loaded before a call.
 */
#include "game/gameutil/numbers.h"

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/research.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/sprites.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

constexpr int COMMA_FRAME = 11;
constexpr int MINUS_FRAME = 45;
constexpr int FILLED_STAR_FRAME = 1;

// Digits are frames 0 to 9; another character takes the frame at its distance from '0', so ':' is
// frame 10.
int FrameOf(char16_t unit) { return unit == '-' ? MINUS_FRAME : unit - '0'; }

/// Lays a row of a sheet's cells out from an anchor, and draws them one after another. The figure that it drew is
/// noted as one mark when the pen is put down.
class DigitPen {
 public:
  DigitPen(Graphics& g, int seb, int padding = 0)
      : g_(g), sheet_(*apdat().resCom_->seb[seb]), cell_(sheet_.GetSprite(0, 0)), padding_(padding) {}
  // A copy would report the same bounds a second time when destroyed.
  DigitPen(const DigitPen&) = delete;
  DigitPen& operator=(const DigitPen&) = delete;
  ~DigitPen() {
    if (inked_.width > 0 && inked_.height > 0) {
      g_.NoteMark(static_cast<float>(inked_.x), static_cast<float>(inked_.y), static_cast<float>(inked_.width),
                  static_cast<float>(inked_.height));
    }
  }

  const Seb& Sheet() const { return sheet_; }
  int Pitch() const { return cell_.w + padding_; }
  // Padding lies between cells only: three cells of 8 with a padding of 2 take 28.
  int Width(int cells) const { return cells * Pitch() - padding_; }
  void Place(int x, int y, int width, int anchor) { at = Graphics::GetAnchorPosition(x, y, width, cell_.h, anchor); }

  void Stamp(int frame, int dx = 0, int dy = 0) {
    sheet_.DrawFrame(g_, at.x + dx, at.y + dy, apdat().resCom_->img, frame);
    Ink(GetBRectSeb(sheet_, at.x + dx, at.y + dy, frame));
  }
  void Put(int frame, int dy = 0) {
    Stamp(frame, 0, dy);
    at.x += Pitch();
  }
  void Write(const String& text) {
    for (const char16_t unit : text) {
      if (unit != ' ') Stamp(FrameOf(unit));
      at.x += Pitch();
    }
  }
  /// Hands `put` the digits of `value` from the most significant.
  template <typename Put>
  static void ForEachDigit(int64_t value, Put put) {
    if (value / 10 != 0) ForEachDigit(value / 10, put);
    // The sign is dropped digit by digit, because negating the lowest 64-bit value as a whole
    // would overflow.
    put(static_cast<int>(value < 0 ? -(value % 10) : value % 10));
  }

  Point at;

 private:
  /// Widens the figure's bounds to take in a cell just drawn.
  void Ink(const Box& cell) {
    if (cell.width <= 0 || cell.height <= 0) return;
    // The first cell replaces the empty bounds; merging with them would stretch the figure to the
    // origin.
    if (inked_.width <= 0) {
      inked_ = cell;
      return;
    }
    // Both far edges are needed before x and y move: bounds from 10 to 18 and a cell from 17 to 25
    // give a width of 15.
    const int right = std::max(inked_.x + inked_.width, cell.x + cell.width);
    const int bottom = std::max(inked_.y + inked_.height, cell.y + cell.height);
    inked_.x = std::min(inked_.x, cell.x);
    inked_.y = std::min(inked_.y, cell.y);
    inked_.width = right - inked_.x;
    inked_.height = bottom - inked_.y;
  }

  Graphics& g_;
  const Seb& sheet_;
  Sprite cell_;
  int padding_;
  Box inked_{};
};

/// Notes the bounds of a frame of a common picture as a mark.
void NoteSebMark(Graphics& g, int seb, int x, int y, int frame) {
  const Box bounds = GetBRectSeb(*apdat().resCom_->seb[seb], x, y, frame);
  g.NoteMark(static_cast<float>(bounds.x), static_cast<float>(bounds.y), static_cast<float>(bounds.width),
             static_cast<float>(bounds.height));
}

// Zero outside the table keeps a digit at rest before its turn comes and after its bounce ends.
int Bounce(std::span<const int> table, int frame) { return frame >= 0 && frame < std::ssize(table) ? table[frame] : 0; }

}  // namespace

void DrawNumImage(Graphics& g, int seb, int64_t value, int x, int y, int padding, int anchor) {
  DrawNumImage(g, seb, {}, value, {}, x, y, padding, anchor);
}

void DrawNumImage(Graphics& g, int seb, const String& header, int64_t value, const String& footer, int x, int y,
                  int padding, int anchor) {
  DigitPen pen(g, seb, padding);
  pen.Place(x, y, pen.Width(header.Length() + (value < 0 ? 1 : 0) + GetNumWidth(value) + footer.Length()), anchor);
  pen.Write(header);
  if (value < 0 && pen.Sheet().GetMaxFrame() > MINUS_FRAME) pen.Put(MINUS_FRAME);
  DigitPen::ForEachDigit(value, [&](int digit) { pen.Put(digit); });
  pen.Write(footer);
}

int DrawNumImage(Graphics& g, int seb, const String& value, int x, int y, int padding, int anchor) {
  DigitPen pen(g, seb, padding);
  const int width = pen.Width(value.Length());
  pen.Place(x, y, width, anchor);
  pen.Write(value);
  return width;
}

int DrawCommaNum(Graphics& g, int seb, int64_t value, int x, int y, int anchor) {
  DigitPen pen(g, seb);
  pen.Place(x, y, pen.Width((value < 0 ? 1 : 0) + GetNumWidth(value)), anchor);
  // The anchor decides only the horizontal place; y is taken as the top edge.
  pen.at.y = y;
  const int left = pen.at.x;
  if (value < 0) pen.Put(MINUS_FRAME);
  DigitPen::ForEachDigit(value, [&](int digit) { pen.Put(digit); });
  // The pen now stands behind the last digit, so the commas are counted back from there and take
  // no width. 1234567 gets them 3 and 6 cells back.
  for (int digits = 3; digits < GetNumWidth(value); digits += 3) pen.Stamp(COMMA_FRAME, -digits * pen.Pitch() - 1, 5);
  return left;
}

void DrawNumAnime(Graphics& g, const String& value, int seb, int x, int y, int padding, int anchor,
                  std::span<const int> table, int frame, bool reverse, int interval) {
  DigitPen pen(g, seb, padding);
  const int count = value.Length();
  pen.Place(x, y, pen.Width(count), anchor);
  if (reverse) pen.at.x += (count - 1) * pen.Pitch();
  // In reverse, a digit appears only when its turn comes: with frame 3 and interval 2 the last two
  // are drawn and the third from the end is not.
  for (int i = 0; i < count && (!reverse || frame >= 0); ++i, frame -= interval) {
    const char16_t unit = value[reverse ? count - 1 - i : i];
    if (unit == ' ') continue;
    pen.Stamp(FrameOf(unit), 0, -Bounce(table, frame));
    pen.at.x += reverse ? -pen.Pitch() : pen.Pitch();
  }
}

void DrawNumStar(Graphics& g, int val, int x, int y) {
  apdat().resCom_->DrawSeb(g, x, y, RESCOM_SEB_STAR, FILLED_STAR_FRAME);
  NoteSebMark(g, RESCOM_SEB_STAR, x, y, FILLED_STAR_FRAME);
  if (val > 1) DrawNumImage(g, RESCOM_SEB_NUM_MINI, val, x + 3, y - 1);
}

void DrawNewMark(Graphics& g, int x, int y) { DrawComMark(g, x, y, RESCOM_SEB_NEW); }

void DrawComMark(Graphics& g, int x, int y, int seb, int frame) {
  // A running counter picks the frame, as drawing does.
  const int frames = apdat().resCom_->seb[seb]->GetMaxFrame();
  // A sheet without frames would make the remainder below divide by zero.
  if (frames <= 0) return;
  apdat().resCom_->DrawSeb(g, x, y, seb, frame % frames);
  NoteSebMark(g, seb, x, y, frame % frames);
}

void DrawNumResearchIcon(Graphics& g, const data::Research& res, int x, int y, int num) {
  apdat().resWindowItem_->DrawSeb(g, x, y, RESWINDOW_RESEARCH_BASE, 0);
  res.DrawIcon(g, x + 1, y - 1);
  DrawNumImage(g, RESCOM_SEB_NUM_MINI, num, x + 11, y + 7);
}

void Lib::DrawNumAnime(Graphics& g, int64_t value, int x, int y, int anchor, int seb, int signFrame,
                       std::span<const int> table, int frame, int interval) {
  DigitPen pen(g, seb);
  // The sign takes its own sprite's width plus one pixel, as it need not match a digit's cell.
  const int signWidth = signFrame == NO_SIGN ? 0 : pen.Sheet().GetSprite(signFrame, 0).w + 1;
  pen.Place(x, y, signWidth + pen.Width(GetNumWidth(value)), anchor);
  if (signFrame != NO_SIGN) {
    pen.Stamp(signFrame, 0, Bounce(table, frame) + 2);
    pen.at.x += signWidth;
    // The sign uses up the first turn, so the first digit starts one interval later.
    frame -= interval;
  }
  DigitPen::ForEachDigit(value, [&](int digit) {
    pen.Put(digit, Bounce(table, frame));
    frame -= interval;
  });
}

}  // namespace orvanta
