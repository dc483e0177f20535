/*
 * Keeps a list of rectangles that the mouse draws, drags and removes, and paints them over a
 * surface. Update compares the buttons with their state in the previous call, so a press acts
 * once, and currentPaintRect_ holds the index of the rectangle being dragged until the button or
 * Shift is released. Each rectangle is stored as two unordered corners in game units; GetPaintRect
 * turns them into a whole-unit box for drawing, for finding handles and for GetRects. Draw changes
 * no rectangle, but it reads the mouse itself to light up the handle under it.
 */
#include "framework/host/measuring_tool.h"

#include <algorithm>
#include <utility>

#include "framework/draw/graphics.h"
#include "framework/host/scope_exit.h"
#include "framework/host/surface_base.h"
#include "platform/engine/input.h"

namespace vomel {
namespace {

using platform::Input;
using platform::MouseButton;

constexpr float GRAB_RADIUS = 6;
constexpr int LABEL_FONT_SIZE = 6;
constexpr int HANDLE_COLOR = Graphics::GetColorOfRGB(255, 150, 255);
constexpr int LABEL_BACK_COLOR = Graphics::GetColorOfRGB(0, 0, 0, 150);

PointF At(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The scale ratio is a percentage: at 200, a distance of 300 pixels is 150 units. It must not be
// zero.
PointF ToUnits(const SurfaceBase& surface, PointF pixels) {
  return {pixels.x * 100 / surface.GetScaleRatio(), pixels.y * 100 / surface.GetScaleRatio()};
}

PointF MouseOn(const SurfaceBase& surface) {
  const platform::InputPoint mouse = Input::GetInstance().GetMousePosition();
  const PointF origin = At(surface.GetX(), surface.GetY());
  return ToUnits(surface, {mouse.x - origin.x, mouse.y - origin.y});
}

PointF ClampTo(const SurfaceBase& surface, PointF point) {
  const PointF size = ToUnits(surface, At(surface.GetWidth(), surface.GetHeight()));
  return {std::max(std::min(point.x, size.x), 0.0F), std::max(std::min(point.y, size.y), 0.0F)};
}

// The background starts half a unit before the text and is one unit larger, which leaves an even
// margin.
void DrawLabel(Graphics& g, const String& text, PointF at) {
  const PointF size = At(g.StringWidth(text) + 1, g.GetFont().GetHeight() + 1);
  g.SetColor(LABEL_BACK_COLOR);
  g.FillRect(at.x - 0.5F, at.y - 0.5F, size.x, size.y);
  g.SetColor(Graphics::WHITE);
  g.DrawString(text, at.x, at.y);
}

void DrawLabels(Graphics& g, const Box& rect, int surfaceHeight) {
  const auto font = g.ScopedFont(LABEL_FONT_SIZE);
  const int height = g.GetFont().GetHeight();
  // The place goes above the rectangle, or to the surface's top edge when there is no room: with a
  // font height of 8, y = 20 puts it at 11 and y = 5 at 0.
  DrawLabel(g, String::ValueOf(rect.x) + "," + rect.y, At(rect.x, rect.y > height ? rect.y - height - 1 : 0));
  const String size = String::ValueOf(rect.width) + "x" + rect.height;
  const int below = std::min(rect.y + rect.height + 1, surfaceHeight - height);
  DrawLabel(g, size, At(rect.x + rect.width - g.StringWidth(size), below));
}

}  // namespace

void MeasuringTool::Update(const SurfaceBase& surface) {
  const Input& input = Input::GetInstance();
  // Both states are stored before the Shift test, so a button already held when Shift goes down
  // does not count as a new press.
  const bool leftWasHeld = std::exchange(leftHeld_, input.IsMouseHeld(MouseButton::Left));
  const bool rightWasHeld = std::exchange(rightHeld_, input.IsMouseHeld(MouseButton::Right));
  if (!input.IsShiftHeld() || surface.GetScaleRatio() <= 0) {
    currentPaintRect_.reset();
    return;
  }

  const PointF mouse = MouseOn(surface);
  const PointF inside = ClampTo(surface, mouse);
  if (leftHeld_ && !leftWasHeld) {
    // Handles can lie just outside the surface, so the search takes the unclamped mouse, while
    // stored corners are clamped.
    if (const std::optional<Handle> handle = GetSelectPaintPoint(mouse)) {
      Grab(*handle);
    } else {
      // The size before Add is the index that the new rectangle will get.
      currentPaintRect_ = paintRects_.Size();
      paintRects_.Add({inside, inside});
    }
  } else if (rightHeld_ && !rightWasHeld) {
    // Removes the rectangle being dragged, or else the newest.
    if (!paintRects_.IsEmpty()) paintRects_.RemoveElementAt(currentPaintRect_.value_or(paintRects_.Size() - 1));
    currentPaintRect_.reset();
  } else if (leftHeld_ && currentPaintRect_) {
    paintRects_[*currentPaintRect_].moving = inside;
  } else {
    currentPaintRect_.reset();
  }
}

void MeasuringTool::Grab(Handle handle) {
  const auto [left, top, right, bottom] = GetPaintRect(paintRects_[handle.rect]).ToEdges();
  const std::array corners{At(left, top), At(right, top), At(right, bottom), At(left, bottom)};
  // Adding 2 modulo 4 gives the opposite corner: dragging corner 3, the bottom left, fixes corner
  // 1, the top right.
  paintRects_[handle.rect] = {.fixed = corners[(handle.corner + 2) % 4], .moving = corners[handle.corner]};
  currentPaintRect_ = handle.rect;
}

Vector<Box> MeasuringTool::GetRects() const {
  Vector<Box> rects;
  for (const Corners& corners : paintRects_) rects.Add(GetPaintRect(corners));
  return rects;
}

Box MeasuringTool::GetPaintRect(const Corners& corners) {
  // The 0.1 keeps a value just short of a whole unit from falling to the one below: 11.95 becomes
  // 12, but 11.5 becomes 11.
  const auto whole = [](float value) { return static_cast<int>(value + 0.1F); };
  const auto [left, right] = std::minmax({whole(corners.fixed.x), whole(corners.moving.x)});
  const auto [top, bottom] = std::minmax({whole(corners.fixed.y), whole(corners.moving.y)});
  return {left, top, right - left, bottom - top};
}

std::array<PointF, 4> MeasuringTool::GetPaintHandlePoint(const Box& rect) {
  const auto [left, top, right, bottom] = rect.ToEdges();
  return {At(left - 1, top - 1), At(right, top - 1), At(right, bottom), At(left - 1, bottom)};
}

std::optional<MeasuringTool::Handle> MeasuringTool::GetSelectPaintPoint(PointF point) const {
  std::optional<Handle> nearest;
  // Distances stay squared, so the limit starts at 36; a handle 3 and 4 units away measures 25 and
  // becomes the new limit. On a tie the later rectangle wins, which is the one drawn on top.
  float limit = GRAB_RADIUS * GRAB_RADIUS;
  for (int rect = 0; rect < paintRects_.Size(); ++rect) {
    int corner = 0;
    for (const auto [x, y] : GetPaintHandlePoint(GetPaintRect(paintRects_[rect]))) {
      const float distance = (x - point.x) * (x - point.x) + (y - point.y) * (y - point.y);
      if (distance <= limit) {
        limit = distance;
        nearest = Handle{rect, corner};
      }
      ++corner;
    }
  }
  return nearest;
}

void MeasuringTool::Draw(Graphics& g, const SurfaceBase& surface) const {
  if (paintRects_.IsEmpty()) return;
  const ScopeExit restore([&g] {
    g.Scale(100);
    g.UpdateWorldMatrix();
    g.ClearRenderRect();
  });
  g.SetRenderRect(surface.GetX(), surface.GetY(), surface.GetWidth(), surface.GetHeight());
  g.Scale(surface.GetScaleRatio());
  g.UpdateWorldMatrix();

  const std::optional<Handle> hovered = currentPaintRect_ ? std::nullopt : GetSelectPaintPoint(MouseOn(surface));
  for (int i = 0; i < paintRects_.Size(); ++i) {
    const Box rect = GetPaintRect(paintRects_[i]);
    const PointF corner = At(rect.x - 1, rect.y - 1);
    const PointF size = At(rect.width + 1, rect.height + 1);
    g.SetColor(Graphics::RED);
    g.DrawRect(corner.x, corner.y, size.x, size.y);
    // An empty currentPaintRect_ differs from every index, so handles are left out only for a
    // rectangle being dragged, or without Shift.
    if (i != currentPaintRect_ && Input::GetInstance().IsShiftHeld()) DrawHandles(g, i, hovered);
    DrawLabels(g, rect, surface.GetGameHeight());
  }
}

void MeasuringTool::DrawHandles(Graphics& g, int rect, std::optional<Handle> hovered) const {
  int corner = 0;
  for (const auto [x, y] : GetPaintHandlePoint(GetPaintRect(paintRects_[rect]))) {
    g.SetColor(hovered == Handle{rect, corner++} ? Graphics::WHITE : HANDLE_COLOR);
    g.FillRect(x - 0.5F, y - 0.5F, 2, 2);
  }
}

}  // namespace vomel
