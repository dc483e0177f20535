#include "game/gameutil/geometry.h"

#include <algorithm>

#include "framework/draw/graphics.h"

namespace orvanta {

Box GetContainRect(const Box& first, const Box& second) {
  const Rectangle a = first.ToEdges();
  const Rectangle b = second.ToEdges();
  const int x = std::max(a.left, b.left);
  const int y = std::max(a.top, b.top);
  return {x, y, std::max(0, std::min(a.right, b.right) - x), std::max(0, std::min(a.bottom, b.bottom) - y)};
}

Box CompositeRect(const Box& first, const Box& second) {
  const Rectangle a = first.ToEdges();
  const Rectangle b = second.ToEdges();
  const int x = std::min(a.left, b.left);
  const int y = std::min(a.top, b.top);
  return {x, y, std::max(a.right, b.right) - x, std::max(a.bottom, b.bottom) - y};
}

Interval GetEvenlyDivisionArea(int left, int right, int padding, int index, int max) {
  if (max <= 1) return {left, right};
  const int width = (right - left - padding * (max - 1)) / max;
  const int start = left + index * (padding + width);
  return {start, start + width};
}

bool CheckPointInPolygon(int x, int y, std::span<const Point> aPoint) {
  int winding = 0;
  for (size_t i = 0; i < aPoint.size(); ++i) {
    const Point from = aPoint[i];
    const Point to = aPoint[(i + 1) % aPoint.size()];
    if ((from.y >= y) == (to.y >= y)) continue;
    const int crossing = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    if (crossing >= x) winding += from.y >= y ? -1 : 1;
  }
  return winding != 0;
}

std::optional<Box> Lib::ClipArea(const Box& clip, const Box& area) {
  const Box visible = GetContainRect(clip, area);
  if (visible.width == 0 || visible.height == 0) return std::nullopt;
  return visible;
}

std::optional<Box> Lib::ClipArea(const Graphics& g, const Box& area) {
  const int scale = std::max(static_cast<int>(g.GetScale()), 1);
  const Box clip = g.GetClip();
  return ClipArea({clip.x * 100 / scale - g.GetOriginX(), clip.y * 100 / scale - g.GetOriginY(),
                   clip.width * 100 / scale, clip.height * 100 / scale},
                  area);
}

}  // namespace orvanta
