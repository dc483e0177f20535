// How the screens' touch areas are drawn, shaped and registered on the game view.

#include <algorithm>
#include <array>
#include <climits>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/draw/seb.h"
#include "framework/host/dialog.h"
#include "framework/host/scope_exit.h"
#include "framework/render/fast_math.h"
#include "game/view/game_view.h"
#include "game/view/touch_areas.h"
#include "game/view/view_context.h"

namespace orvanta {

using namespace view;

// Draws the widgets and highlights of a screen's touch areas and registers the areas as
// components. The AddTouch overloads all end in _addTouch, which passes one request through
// DrawWidget, DrawHighlights, GetReach and Register; the order matters, because drawing may change
// the box and both drawing and GetReach may add flags that Register needs. A null result means
// that nothing was registered, though the widget may have been drawn. Markers are only queued
// along the way, and EndTouchRegist paints them and empties the queue.
struct GameView::Request {
  bool Has(int flag) const { return option != nullptr && (option->flag & flag) != 0; }
  // Guarantees an option afterwards. If the caller passed one, the flags go into that very object.
  void AddFlags(int flags) {
    if (option == nullptr) option = TouchOption::Create();
    option->flag |= flags;
  }

  int id;
  // Relative to the drawing origin at first, absolute once _addTouch has added the origin.
  // DrawWidget may shrink it to a thumb or knob, or widen it for a drag.
  Box box;
  int value;
  TouchOption* option;
};

namespace {

constexpr int HIGHLIGHT = Graphics::GetColorOfRGB(239, 154, 22);

Point OriginOf(const Graphics& g) { return {g.GetOriginX(), g.GetOriginY()}; }
void Fill(Graphics& g, const Box& box) { g.FillRect(box.x, box.y, box.width, box.height); }
bool IsCovered() { return Forms().GetCurrentForm() != Forms().GetTopForm(); }

/// A covered form takes no touches, unless it is a menu under a menu.
bool CurrentFormTakesTouches() {
  return !IsCovered() || (IsMenu(Forms().GetCurrentForm()) && IsMenu(Forms().GetTopForm()));
}

void ComplainOfValue(int value) {
  ShowDialog(Dialog::DIALOG_ERROR, "GameTouch._addTouch",
             String("valueの値が不正です(value=") + value + ")");  // untranslated: for developers
  App().Terminate();
}

/// Draws a slider, and narrows `box` to its knob.
void DrawTrackBar(Graphics& g, Box& box, int position, const TouchOption* option) {
  if (option == nullptr || !option->dragCell) throw ArgumentException("a slider needs an option with a drag cell");
  const int y = box.y + (box.height - 4) / 2;
  g.SetColor(30, 30, 30);
  g.FillRect(box.x + 1, y, box.width - 2, 4);
  g.FillRect(box.x, y + 1, box.width, 2);

  // With a width of 102 and 11 cells a step is 10, so position 3 puts the knob 30 from the left.
  // The inner maximum prevents a division by zero for a single cell.
  const int step = (box.width - 2) / std::max(option->dragCell->xcells - 1, 1);
  const int knob = box.x + position * step;
  GameView::DrawImage(g, knob, y + 2, GameView::TEX_TRACK_BAR);
  box.x = knob - 15;
  box.width = 32;
}

/// Keeps an auto-scroll area off a dialog's buttons and rows.
void AvoidDialog(const SurfaceBase& surface, Rectangle& edges, int direction) {
  // Only components the surface already holds can trim the area, so buttons and rows must be
  // registered before it. Scrolling down (1) gives up the part from the button's top on, scrolling
  // up (0) the part above its lower edge.
  for (const TouchComponent* c : surface.GetComponents()) {
    if (c->id != GameView::ID_DLGCMD && c->id != GameView::ID_DLGSEL) continue;
    if (!GameView::CheckHitRect(edges.left, edges.top, edges.Width(), edges.Height(), c->x, c->y, c->width,
                                c->height)) {
      continue;
    }
    if (direction == 1) edges.bottom = c->y;
    if (direction == 0) edges.top = c->y + c->height;
  }
}

/// The marker's three pieces around an area, `grow` units further out on every side.
void DrawMarkerFrame(Graphics& g, const Box& area, int grow) {
  const int left = area.x - grow;
  const int width = area.width + 2 * grow;
  const int top = area.y - 3 - grow;
  const int height = area.height + 6 + 2 * grow;
  // The pieces meet without overlapping: for an area from 0 to 100 they span -3 to 2, 2 to 98 and
  // 98 to 103. An overlap would show as a brighter strip, as the marker is drawn additively.
  GameView::DrawScaledImage(g, left - 3, top, 5, height, GameView::TEX_MARKER_LEFT);
  GameView::DrawScaledImage(g, left + 2, top, width - 4, height, GameView::TEX_MARKER_CENTER);
  GameView::DrawScaledImage(g, left + width - 2, top, 5, height, GameView::TEX_MARKER_RIGHT);
}

/// The marker, with a ripple that spreads and fades. That of a large area lies inside it, and is slower.
void DrawMarker(Graphics& g, Box area, int frame) {
  constexpr std::array ALPHAS = {255, 224, 192, 160, 128, 96};
  const bool large = area.width > 30 && area.height > 30;
  if (large) area = {area.x + 4, area.y + 3, area.width - 8, area.height - 6};
  // Each phase lasts 2 frames, or 3 for a large area. Frame 7 thus gives phase 3 with alpha 160,
  // or phase 2 with alpha 192. The phase is also the distance of the ripple.
  const int phase = frame / (large ? 3 : 2) % std::ssize(ALPHAS);

  const auto mode = g.ScopedRenderMode(Graphics::OP_ADD, ALPHAS[phase]);
  // What the ring surrounds, so that the fit check sees it stand on the row or cell that was marked.
  g.NoteFrame(static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
              static_cast<float>(area.height));
  DrawMarkerFrame(g, area, 0);
  // In phase 0 the ripple would lie exactly on the ring and add its light twice.
  if (phase > 0) DrawMarkerFrame(g, area, phase);
}

}  // namespace

TouchComponent* GameView::AddTouch(int id, int value, TouchOption* opt) {
  GameView& self = GetInstance();
  return self._addTouch(nullptr, {id, {0, 0, self.GetGameWidth(), self.GetGameHeight()}, value, opt});
}

TouchComponent* GameView::AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value, TouchOption* opt) {
  return GetInstance()._addTouch(&g, {id, {x, y, w, h}, value, opt});
}

TouchComponent* GameView::AddTouch(Graphics& g, int id, Image& img, int x, int y, int u, int v, int w, int h, int value,
                                   TouchOption* opt) {
  g.DrawImage(img, x, y, u, v, w, h);
  TouchComponent* c = AddTouch(g, id, x, y, w, h, value, opt);
  // Replaces the position set by Register, which is the corner of the box, with that of the image.
  if (c != nullptr) c->SetPaint(x + g.GetOriginX(), y + g.GetOriginY());
  return c;
}

TouchComponent* GameView::AddTouch(Graphics& g, int id, int x, int y, Seb& seb, int frame, int value,
                                   TouchOption* opt) {
  const SpriteBounds bounds = seb.GetBoundingRect(frame);
  Box box = {x + bounds.x, y + bounds.y, bounds.w, bounds.h};

  if (id == ID_DLGPAGE || id == ID_ARROW || id == ID_ARROW_PRESS) {
    const bool left = IsLeftArrowFrame(frame);
    const Texture pressed = left ? TEX_LEFT_ARW_L : TEX_RIGHT_ARW_L;
    const Texture arrow = GetInstance().CheckTouch(id, value) ? pressed : left ? TEX_LEFT_ARW : TEX_RIGHT_ARW;
    const ImageRect r = GetImageRect(arrow);
    // Puts the centre of the arrow texture on the centre of the frame's bounds. With centres at 20
    // and 15, `x` moves by 5. The frame itself is not drawn for these ids; it gives only the place
    // and the side.
    x += static_cast<int>(static_cast<float>(bounds.x + bounds.w / 2) - (r.x + r.w * 0.5F));
    y += static_cast<int>(static_cast<float>(bounds.y + bounds.h / 2) - (r.y + r.h * 0.5F));
    box = {static_cast<int>(x + r.x), static_cast<int>(y + r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
    // Widens the area by 30 on the side the arrow points to and by 10 on the others.
    if (id != ID_DLGPAGE) box = {box.x - (left ? 30 : 10), box.y - 10, box.width + 40, box.height + 20};
    DrawImage(g, x, y, arrow);
  }

  TouchComponent* c = GetInstance()._addTouch(&g, {id, box, value, opt});
  if (c != nullptr) c->SetPaint(x + g.GetOriginX(), y + g.GetOriginY(), frame);
  return c;
}

TouchComponent* GameView::_addTouch(Graphics* g, Request area) {
  if (area.id == ID_DLGCMD) area.AddFlags(TouchOption::FLAG_SAME_ID);
  // A widget shows even where it cannot be touched.
  if (g != nullptr) DrawWidget(*g, area);
  if (!CurrentFormTakesTouches() || area.Has(TouchOption::FLAG_CANCEL_COMPONENT)) return nullptr;
  // A negative value ends the application when Config::PRINT is on; otherwise it is passed along.
  if (area.value < 0 && Config::PRINT) {
    ComplainOfValue(area.value);
    return nullptr;
  }

  const Point origin = g != nullptr ? OriginOf(*g) : Point();
  area.box.x += origin.x;
  area.box.y += origin.y;
  // Must follow the shift by the origin, since DrawHighlights draws in absolute units. Highlights
  // appear even while registration is closed.
  if (g != nullptr && area.option != nullptr) DrawHighlights(*g, area, origin);
  if (!IsRegistTouch()) return nullptr;

  // Must come before Register, as it may add priority flags to the option that Register hands on.
  const Rectangle reach = GetReach(area);
  return Register(area, reach, g != nullptr ? g->GetScale() : GetScaleRatio(), origin);
}

void GameView::DrawWidget(Graphics& g, Request& area) {
  const Box& box = area.box;
  const int middle = box.y + box.height / 2;
  if (IsScrollBar(area.id)) {
    DrawScrollBar(g, area);
  } else if (area.id == ID_TRACKBAR) {
    DrawTrackBar(g, area.box, Get(area.value), area.option);
  } else if (area.id == ID_PLUS) {
    DrawImage(g, box.x + 15, middle, CheckTouch(area.id, area.value) ? TEX_PLUS_L : TEX_PLUS);
  } else if (area.id == ID_MINUS) {
    DrawImage(g, box.x + box.width - 15, middle, CheckTouch(area.id, area.value) ? TEX_MINUS_L : TEX_MINUS);
  }
}

void GameView::DrawScrollBar(Graphics& g, Request& area) {
  const ScrollArgs args = ScrollArgs::Of(area.option);
  const bool grabbed = args.visible < args.total && CheckFirstTouch(area.id, area.value);
  if (grabbed) ClearMarker();
  // Kept for GetReach, which widens an ID_SLIST area by it, so the scroll bar has to be added
  // before its list.
  addScrollMargin_ = area.Has(TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN);
  if (area.id == ID_VSCROLLBAR3) return;

  const auto [x, y, w, h] = area.box;
  const std::optional<Thumb> thumb = DrawVerticalScroll(g, x, y, w, h, Get(area.value), args.total - 1, args.visible,
                                                        grabbed, area.id == ID_VSCROLLBAR ? 0 : 1);
  if (!thumb) return;
  if (!grabbed) {
    area.box = {x, thumb->top, 5, thumb->height};
    return;
  }

  area.AddFlags(TouchOption::FLAG_MAX_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT);
  // With one row visible, the bar is divided into `total` cells and a drag names a row. Otherwise
  // a drag counts steps: a bar of 200 with a thumb of 50, for 20 rows with 5 visible, moves a row
  // every 10 units. `grabbed` ensures that the divisor is above zero.
  if (args.visible == 1) {
    area.option->dragCell = DragCell{x + g.GetOriginX(), y + g.GetOriginY(), w, h, 0, args.total};
  } else {
    const float step = static_cast<float>(h - thumb->height) / static_cast<float>(args.total - args.visible);
    area.option->dragGridH = step > 0 ? step : 1;
  }
  // The drag goes on however far the finger strays up or down.
  area.box = {x - 30, -1000, 125, 2000};
}

void GameView::DrawHighlights(Graphics& g, const Request& area, Point origin) {
  const auto absolute = g.ScopedOrigin(0, 0, false);
  const ScopeExit restoreColor([&g, color = g.GetColor()] { g.SetColor(color); });
  const Box& box = area.box;
  const auto lit = [&, &args = area.option->args]() -> Box {
    // The option's arguments can light another rectangle than the touched one. They are relative
    // to the origin, which is zero while drawing here, so it is added back.
    return args.IsEmpty() ? box : Box{args[0] + origin.x, args[1] + origin.y, args[2], args[3]};
  };

  if (area.Has(TouchOption::FLAG_MARKER) && CheckMarker(area.id, area.value) && !IsTouch()) AddDelayPaintBuffer(g, box);
  // Pulses on areas whose value is not the current one, and always for a value of 0. The angle
  // runs from 0 to 176 in steps of 4, so the pulse repeats every 45 frames.
  if (area.Has(TouchOption::FLAG_TOUCH_F_RECT) && (area.value == 0 || Get(area.value) != (area.value & 0xFFFF))) {
    const auto pulse = g.ScopedRenderMode(Graphics::OP_ADD, static_cast<int>(FastMath::Sin(loopFrame_ % 45 * 4) * 96));
    g.SetColor(HIGHLIGHT);
    Fill(g, lit());
  }
  if (area.Has(TouchOption::FLAG_TOUCH_RECT)) {
    const int inset = loopFrame_ / 12 % 2;
    g.SetColor(HIGHLIGHT);
    g.DrawRect(box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset);
  }
  if (area.Has(TouchOption::FLAG_TOUCH_LIGHT) && CheckTouch(area.id, area.value)) {
    const auto light = g.ScopedRenderMode(Graphics::OP_ADD, 64, 255);
    g.SetColor(Graphics::WHITE);
    Fill(g, lit());
  }
}

Rectangle GameView::GetReach(Request& area) const {
  // An option's own margin replaces the default of the id; the two are not added.
  const bool ownMargin = area.option != nullptr && area.option->margin;
  const TouchMargin margin = ownMargin ? *area.option->margin : GetTouchParams(area.id).margin;
  const Rectangle drawn = area.box.ToEdges();
  Rectangle reach = {drawn.left - margin.left, drawn.top - margin.top, drawn.right + margin.right,
                     drawn.bottom + margin.bottom};

  switch (area.id) {
    case ID_MAINMENU:
      // While both menus show, each gives up its margin towards the other, so that neither takes
      // touches meant for its neighbour.
      if (IsCovered()) reach.right = drawn.right;
      break;
    case ID_SUBMENU:
      if (GetComponentId(ID_MAINMENU) != nullptr) reach.left = drawn.left;
      break;
    case ID_SLIST:
      if (addScrollMargin_) reach.right += 120;
      break;
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR3:
      // A held bar already has the wide box from DrawScrollBar and needs priority instead of more
      // height.
      if (CheckFirstTouch(area.id, area.value)) {
        area.AddFlags(TouchOption::FLAG_TOP_PRIORITY);
      } else {
        reach.top -= 20;
        reach.bottom += 20;
      }
      break;
    case ID_VSCROLLBTN:
      AvoidDialog(*this, reach, touch_value::Value(area.value));
      break;
    case ID_TRACKBAR:
      if (CheckFirstTouch(area.id, area.value)) {
        area.AddFlags(TouchOption::FLAG_TOP_PRIORITY);
        // A held slider takes the whole game area, so the finger may leave the knob without losing
        // it.
        reach = {0, 0, GetGameWidth(), GetGameHeight()};
      }
      break;
    default:
      break;
  }
  return reach;
}

TouchComponent* GameView::Register(const Request& area, Rectangle reach, float scale, Point origin) {
  if (GetTouchParams(area.id).clipped && !area.Has(TouchOption::FLAG_CANCEL_SCREEN_LIMIT)) {
    reach = {std::max(reach.left, 0), std::max(reach.top, 0), std::min(reach.right, ToUnits(GetWidth(), scale)),
             std::min(reach.bottom, ToUnits(GetHeight(), scale))};
  }

  // The form may be drawing at another scale than the view's own.
  const auto convert = [factor = double{scale} / GetScaleRatio()](int length) {
    return static_cast<int>(length * factor);
  };
  TouchComponent* added =
      AddTouchComponent(area.id, origin.x + convert(reach.left - origin.x), origin.y + convert(reach.top - origin.y),
                        convert(reach.Width()), convert(reach.Height()), area.value, area.option);
  if (added == nullptr) return nullptr;
  added->SetPaint(area.box.x, area.box.y);
  // The area without margins, converted like the reach; DoEvent tests mouse clicks against it.
  added->drawn = {origin.x + convert(area.box.x - origin.x), origin.y + convert(area.box.y - origin.y),
                  convert(area.box.width), convert(area.box.height)};
  for (TouchComponent* other : GetComponents()) {
    if (other != added) SplitOverlap(*added, *other);
  }
  return added;
}

// The scale is stored with the area because painting happens later, when `g` may have another one.
void GameView::AddDelayPaintBuffer(const Graphics& g, const Box& area) { delayPaintBuffer_.Add({area, g.GetScale()}); }

void GameView::EndTouchRegist(Graphics& g) {
  // Runs on leaving the function, even by an exception: the queue is emptied only after
  // PaintMarkers has read it, and the base class closes registration only after the area below is
  // added.
  const ScopeExit close([&] {
    delayPaintBuffer_.Clear();
    loopFrame_ = (loopFrame_ + 1) % INT_MAX;
    SurfaceBase::EndTouchRegist(g);
  });
  FinishScrollList(*this);
  // Covers the whole game area whenever an area can be marked, so that OnTouchUnMarker hears of
  // touches beside the marked one.
  if (std::ranges::any_of(GetComponents(), [](auto* c) { return c->Check(TouchOption::FLAG_MARKER); })) {
    AddTouchComponent(ID_UNMARKER, 0, 0, GetGameWidth(), GetGameHeight(), 0,
                      TouchOption::Create(TouchOption::FLAG_THROUGH));
  }
  PaintMarkers(g);
}

void GameView::PaintMarkers(Graphics& g) {
  const float appScale = App().GetScaleRatio();
  const auto origin = g.ScopedOrigin(ToUnits(GetX(), appScale), ToUnits(GetY(), appScale), false);
  const ScopeExit restoreScale([&g, scale = g.GetScale()] { g.Scale(scale); });
  for (const DelayPaint& marker : delayPaintBuffer_) {
    g.Scale(marker.scale);
    DrawMarker(g, marker.area, markComponentFrame_);
    // Advances once for each marker painted, not once for each call, and wraps before it could
    // turn negative, which would break the index into the alphas.
    markComponentFrame_ = (markComponentFrame_ + 1) % INT_MAX;
  }
}

}  // namespace orvanta
