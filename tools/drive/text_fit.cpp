#include "drive/text_fit.h"

#include <fmt/format.h>

#include <algorithm>

namespace vomel {
namespace {

using platform::TextRect;

int Right(const TextRect& r) { return r.x + r.width; }
int Bottom(const TextRect& r) { return r.y + r.height; }

/// Whether `inner` lies inside `outer`, allowing `slack` on every side.
bool Inside(const TextRect& inner, const TextRect& outer, int slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && Right(inner) <= Right(outer) + slack &&
         Bottom(inner) <= Bottom(outer) + slack;
}

/// Whether the two overlap by more than `slack` both across and down.
bool Overlap(const TextRect& a, const TextRect& b, int slack) {
  return std::min(Right(a), Right(b)) - std::max(a.x, b.x) > slack &&
         std::min(Bottom(a), Bottom(b)) - std::max(a.y, b.y) > slack;
}

std::string Where(const TextRect& r) { return fmt::format("{},{} {}x{}", r.x, r.y, r.width, r.height); }

/// Whether a mark and a text meet: side by side with no gap between them, or over each other.
bool Meet(const TextRect& mark, const TextRect& text, int slack) {
  return std::min(Right(mark), Right(text)) - std::max(mark.x, text.x) >= 0 &&
         std::min(Bottom(mark), Bottom(text)) - std::max(mark.y, text.y) > slack;
}

/// The box that a text or mark is written on: the last one drawn before it that it overlaps. A frame stands on the
/// last one that it does not surround.
const platform::DrawnBox* BoxUnder(const TextRect& rect, int order, const std::vector<platform::DrawnBox>& boxes,
                                   int slack, bool frame = false) {
  const platform::DrawnBox* under = nullptr;
  for (const platform::DrawnBox& box : boxes) {
    if (frame && Inside(box.rect, rect, slack)) continue;
    if (!box.mark && box.order < order && Overlap(rect, box.rect, slack) &&
        (under == nullptr || box.order > under->order)) {
      under = &box;
    }
  }
  return under;
}

/// Whether a window or box drawn after `order` and before `before` lies over `rect`, hiding what was drawn there.
bool CoveredBetween(const TextRect& rect, int order, int before, const std::vector<platform::DrawnBox>& boxes,
                    int slack) {
  return std::ranges::any_of(boxes, [&](const platform::DrawnBox& box) {
    return !box.mark && box.order > order && box.order < before && Overlap(rect, box.rect, slack);
  });
}

/// Whether a mark and a text meet where both are seen: the one drawn first is not under a box drawn between them.
bool MeetInSight(const platform::DrawnBox& mark, const platform::DrawnText& text,
                 const std::vector<platform::DrawnBox>& boxes, int slack) {
  if (!Meet(mark.rect, text.line, slack)) return false;
  return mark.order < text.order ? !CoveredBetween(mark.rect, mark.order, text.order, boxes, slack)
                                 : !CoveredBetween(text.line, text.order, mark.order, boxes, slack);
}

/// Whether the box is a balloon whose speaker is not seen: outside the view, or under a box drawn over it, such as a
/// soft key over a corner of the view. A balloon over it may run out of the view as its speaker does.
bool SpeakerUnseen(const platform::DrawnBox& box, const std::vector<platform::DrawnBox>& boxes, const TextRoom& room) {
  if (!box.speaker) return false;
  const TextRect& at = *box.speaker;
  if (at.x < room.view.x || at.x >= Right(room.view) || at.y < room.view.y || at.y >= Bottom(room.view)) return true;
  return std::ranges::any_of(boxes, [&](const platform::DrawnBox& over) {
    return !over.mark && over.order > box.order && at.x >= over.rect.x && at.x < Right(over.rect) &&
           at.y >= over.rect.y && at.y < Bottom(over.rect);
  });
}

}  // namespace

std::vector<std::string> MisplacedTexts(const std::vector<platform::DrawnText>& texts,
                                        const std::vector<platform::DrawnBox>& boxes, const TextRoom& room) {
  std::vector<std::string> faults;
  for (const platform::DrawnBox& box : boxes) {
    // One wholly outside, such as a balloon over a person off the map's view, is not seen at all.
    if (!box.mark && !SpeakerUnseen(box, boxes, room) && Overlap(box.rect, room.view, room.slack) &&
        !Inside(box.rect, room.view, room.slack)) {
      faults.push_back(fmt::format("a box at {} runs past the view at {}", Where(box.rect), Where(room.view)));
    }
  }
  for (const platform::DrawnBox& mark : boxes) {
    if (!mark.mark) continue;
    const std::string where = std::string(mark.frame ? "a frame around " : "a mark at ") + Where(mark.rect);
    if (const platform::DrawnBox* box = BoxUnder(mark.rect, mark.order, boxes, room.slack, mark.frame)) {
      if (!Inside(mark.rect, box->rect, room.slack))
        faults.push_back(where + " runs past its box at " + Where(box->rect));
    } else if (!Inside(mark.rect, room.window, 0)) {
      faults.push_back(where + " runs past the window");
    }
    // A frame surrounds the words that it points out.
    if (mark.frame) continue;
    for (const platform::DrawnText& text : texts) {
      if (MeetInSight(mark, text, boxes, room.slack)) {
        faults.push_back(where + " meets \"" + text.text + "\" at " + Where(text.line));
      }
    }
  }
  for (const platform::DrawnText& text : texts) {
    const std::string quoted = "\"" + text.text + "\" at " + Where(text.line);
    // The upper and lower edges of a line are mostly empty, so a clip may graze them.
    const TextRect& line = text.line;
    const int grazed = std::max(room.slack, line.height / 4);
    const platform::DrawnBox* box = BoxUnder(text.line, text.order, boxes, room.slack);
    if (box != nullptr && SpeakerUnseen(*box, boxes, room)) continue;
    if (text.rect.x > line.x + room.slack || Right(text.rect) < Right(line) - room.slack ||
        text.rect.y > line.y + grazed || Bottom(text.rect) < Bottom(line) - grazed) {
      faults.push_back(quoted + " is cut to " + Where(text.rect));
      continue;
    }
    if (box != nullptr) {
      if (!Inside(line, box->rect, room.slack)) faults.push_back(quoted + " runs past its box at " + Where(box->rect));
    } else if (!Inside(line, room.window, 0)) {
      faults.push_back(quoted + " runs past the window");
    }
  }
  return faults;
}

}  // namespace vomel
