#include "game/view/touch_areas.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "framework/core/exceptions.h"
#include "game/view/view_context.h"

namespace orvanta::view {
namespace {

constexpr TouchParams EXACT = {{}, true, true};
constexpr TouchParams EXACT_UNSPLIT = {{}, false, true};
constexpr TouchParams SCROLL_BAR = {{20, 40, 0, 0}, false, true};

constexpr std::array<TouchParams, GameView::ID_DRUG_SEL + 1> TOUCHPARAMS = [] {
  std::array<TouchParams, GameView::ID_DRUG_SEL + 1> params{};
  params.fill(EXACT);
  params[GameView::ID_TITLEMENU].margin = {10, 10, 10, 10};
  params[GameView::ID_DLGPAGE].margin = {120, 120, 120, 20};
  params[GameView::ID_DLGCMD].margin = {31, 31, 18, 18};
  params[GameView::ID_DLGSEL].margin = {16, 16, 8, 8};
  params[GameView::ID_MAINMENU].margin = params[GameView::ID_SUBMENU].margin = {40, 40, 10, 10};
  params[GameView::ID_LIST].margin = {240, 240, 10, 10};
  params[GameView::ID_SLIST].margin = {80, -10, 3, 3};
  params[GameView::ID_VSCROLLBAR] = params[GameView::ID_VSCROLLBAR2] = params[GameView::ID_VSCROLLBAR3] = SCROLL_BAR;
  params[GameView::ID_KEYCLICK] = params[GameView::ID_UNMARKER] = params[GameView::ID_CAMERA] = EXACT_UNSPLIT;
  params[GameView::ID_VSCROLLBTN] = params[GameView::ID_TRACKBAR] = {{}, false, false};
  params[GameView::ID_SIDE_KEY] = params[GameView::ID_NONE] = {{}, true, false};
  params[GameView::ID_SIDE_PAD_OPEN] = {{80, 0, 20, 40}, true, false};
  return params;
}();

/// Kinds 32 and 33 share the bits of kinds 0 and 1, and screens are laid out for the splits that result.
constexpr int KindBit(int id) { return static_cast<int>(1U << (id % 32)); }

int CollisionMask(const TouchComponent& c) {
  return (GetTouchParams(c.id).collides ? KindBit(c.id) : 0) | (c.option != nullptr ? c.option->collisionBits : 0);
}

bool Collide(const TouchComponent& a, const TouchComponent& b) {
  const bool kindsCollide = (CollisionMask(a) & KindBit(b.id)) != 0 || (CollisionMask(b) & KindBit(a.id)) != 0;
  return kindsCollide && a.GetPriority() == b.GetPriority() &&
         GameView::CheckHitRect(a.x, a.y, a.width, a.height, b.x, b.y, b.width, b.height);
}

/// Where an area starts and ends along one axis.
struct Span {
  int start;
  int end;
};

/// Moves the edge between two overlapping neighbours, the first ending and the second starting in it, to `parting`.
void Part(int parting, int firstStart, int& firstSize, int& secondStart, int& secondSize) {
  const int secondEnd = secondStart + secondSize;
  firstSize = parting - firstStart;
  secondStart = parting;
  secondSize = secondEnd - parting;
}

int FloorHalf(int n) { return n >= 0 ? n / 2 : -((1 - n) / 2); }

/// Where two overlapping neighbours along one axis part: halfway through their overlap. Where a kind reaches further
/// one way than the other (a list row's long left margin), that edge can fall inside one of the drawings and hand part
/// of a drawn cell to its neighbour; areas that know what they drew then part in the middle of `gap`, which runs from
/// the end of the first drawing to the start of the second (backwards where they overlap). Either way the two cover
/// together what they covered before.
int Parting(Span first, Span second, std::optional<Span> gap) {
  const int halved = first.end - (first.end - second.start) / 2;
  if (!gap || (halved >= std::min(gap->start, gap->end) && halved <= std::max(gap->start, gap->end))) return halved;
  return std::clamp(gap->start - FloorHalf(gap->start - gap->end), first.start, second.end);
}

bool KnowsDrawing(const TouchComponent& c) { return c.drawn.width >= 0 && c.drawn.height >= 0; }

int Bottom(const TouchComponent& c) { return c.y + c.height; }

/// The parts of a scrolling list among this frame's areas.
struct ScrollList {
  TouchComponent* first = nullptr;
  TouchComponent* last = nullptr;
  TouchComponent* bar = nullptr;
};

ScrollList FindScrollList(const SurfaceBase& surface) {
  const auto index = [](const TouchComponent* c) { return touch_value::Value(c->value); };
  ScrollList list;
  for (TouchComponent* c : surface.GetComponents()) {
    if (c->id == GameView::ID_VSCROLLBAR || c->id == GameView::ID_VSCROLLBAR3) list.bar = c;
    if (c->id != GameView::ID_SLIST) continue;
    if (list.first == nullptr || index(c) < index(list.first)) list.first = c;
    if (list.last == nullptr || index(c) > index(list.last)) list.last = c;
  }
  return list;
}

/// What the top and the bottom row of a list span, and which of them a finger is on.
struct EdgeRows {
  int left = INT_MAX;
  int right = INT_MIN;
  bool topTouched = false;
  bool bottomTouched = false;
};

EdgeRows WidenEdgeRows(const SurfaceBase& surface, int top, int bottom) {
  constexpr int REACH = 10;
  EdgeRows rows;
  for (TouchComponent* c : surface.GetComponents()) {
    const bool inTop = c->y == top;
    const bool inBottom = Bottom(*c) == bottom;
    if (c->id != GameView::ID_SLIST || !(inTop || inBottom)) continue;
    const bool touched = surface.CheckTouch(c->id, c->value);
    if (inTop) {
      c->y -= REACH;
      c->height += REACH;
      rows.topTouched |= touched;
    }
    if (inBottom) {
      c->height += REACH;
      rows.bottomTouched |= touched;
    }
    rows.left = std::min(rows.left, c->x);
    rows.right = std::max(rows.right, c->x + c->width);
  }
  return rows;
}

void AddAutoScrollAreas(SurfaceBase& surface, const ScrollList& list, const EdgeRows& rows) {
  const auto add = [&](bool rowTouched, int value, int y, int height) {
    if (!rowTouched && !surface.CheckTouch(GameView::ID_VSCROLLBTN, value)) return;
    surface.AddTouchComponent(GameView::ID_VSCROLLBTN, rows.left, y, rows.right - rows.left, height, value,
                              TouchOption::Create(list.bar->option->args));
  };
  add(rows.topTouched, list.bar->value, 0, list.first->y);
  add(rows.bottomTouched, list.bar->value | 1, Bottom(*list.last), GAME_SIDE);
}

void SetBarAside(const SurfaceBase& surface, TouchComponent& bar) {
  constexpr int SHIFT = 20;
  bar.option->flag |= TouchOption::FLAG_MIN_PRIORITY;
  bar.x += SHIFT;
  for (TouchComponent* c : surface.GetComponents()) {
    if (c->id == GameView::ID_SLIST) c->width += SHIFT;
  }
}

}  // namespace

const TouchParams& GetTouchParams(int id) { return TOUCHPARAMS.at(id); }

ScrollArgs ScrollArgs::Of(const TouchOption* option) {
  if (option == nullptr) throw ArgumentException("a scroll bar needs an option with its row counts");
  const Vector<int>& args = option->args;
  return {args[0], args[1], args.HasIndex(2) ? args[2] : NO_FOLLOWER};
}

void SplitOverlap(TouchComponent& added, TouchComponent& other) {
  if (!Collide(added, other)) return;
  TouchComponent& left = other.x < added.x ? other : added;
  TouchComponent& right = other.x < added.x ? added : other;
  TouchComponent& upper = other.y < added.y ? other : added;
  TouchComponent& lower = other.y < added.y ? added : other;
  const int across = left.x + left.width - right.x;
  const int down = Bottom(upper) - lower.y;

  const bool sameColumn = other.x == added.x && other.width == added.width;
  // A window's two page arrows face each other across its title, a few units apart in height; parted one above the
  // other, each would lose half of its own drawing to an area that lies beside the other arrow.
  const bool pageArrows = added.id == GameView::ID_DLGPAGE && other.id == GameView::ID_DLGPAGE;
  const bool sameRow = other.y == added.y && other.height == added.height;
  const bool drawn = KnowsDrawing(added) && KnowsDrawing(other);
  if (pageArrows || sameRow || (across < down && !sameColumn)) {
    const auto between = drawn ? std::optional(Span{left.drawn.x + left.drawn.width, right.drawn.x}) : std::nullopt;
    const int parting = Parting({left.x, left.x + left.width}, {right.x, right.x + right.width}, between);
    Part(parting, left.x, left.width, right.x, right.width);
  } else {
    const auto between = drawn ? std::optional(Span{upper.drawn.y + upper.drawn.height, lower.drawn.y}) : std::nullopt;
    const int parting = Parting({upper.y, Bottom(upper)}, {lower.y, Bottom(lower)}, between);
    Part(parting, upper.y, upper.height, lower.y, lower.height);
  }
}

void FinishScrollList(SurfaceBase& surface) {
  const ScrollList list = FindScrollList(surface);
  const EdgeRows rows = list.first != nullptr ? WidenEdgeRows(surface, list.first->y, Bottom(*list.last)) : EdgeRows();
  if (list.bar == nullptr) return;

  const ScrollArgs args = ScrollArgs::Of(list.bar->option);
  if (list.first != nullptr) AddAutoScrollAreas(surface, list, rows);
  if (args.total <= args.visible) SetBarAside(surface, *list.bar);
}

}  // namespace orvanta::view
