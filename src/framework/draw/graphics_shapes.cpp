// The context's rectangles, lines and arcs.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "framework/draw/draw_counters.h"
#include "framework/draw/draw_transform.h"
#include "framework/draw/graphics.h"
#include "framework/draw/graphics_state.h"
#include "framework/draw/truncate.h"
#include "platform/engine/text.h"

namespace vomel {
namespace {

/// The band between four outer corners (0 to 3) and four inner ones (4 to 7).
constexpr std::array FRAME_INDICES{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};

constexpr float PIE_STEP_DEGREES = 8;
constexpr int MIN_RING_SEGMENTS = 16;
/// Smooth at any size that a screen can show, and within what one mesh can index.
constexpr int MAX_RING_SEGMENTS = 2048;

void DrawShape(GraphicsState& s, const char* name, std::span<const PointF> points, std::span<const int> indices) {
  if (!indices.empty()) {
    s.backend.DrawShape(name, RenderPasses(*s.renderMode, *s.blendMode), Graphics::ArgbToColor(s.color), points,
                        indices);
  }
  draw_counters::CountShape();
}

/// Calls `visit` with the start angle, then with multiples of `step`, and last with the end angle.
void WalkArc(float startAngle, float arcAngle, float step, auto visit) {
  const float sweep = std::clamp(arcAngle, -360.0F, 360.0F);
  float angle = std::fmod(startAngle, 360.0F);
  if (angle < 0) angle += 360;
  if (sweep < 0) angle += sweep;
  const float end = angle + std::abs(sweep);

  visit(angle);
  for (float next = step * std::trunc((angle + step) / step) + step; angle < end; next += step) {
    angle = std::min(next, end);
    visit(angle);
  }
}

/// The cosine and sine of an angle in degrees, as an ellipse's points take them.
struct Turn {
  float cos;
  float sin;
};

/// One body for the angles worked out ahead and for the rest, so that both give the same bits.
[[gnu::noinline]] Turn TurnOf(float degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

/// As TurnOf. A filled ellipse walks the multiples of the pie's step, the same in every frame, so theirs over the two
/// turns that an arc can reach are worked out once.
Turn TurnAt(float degrees) {
  static const auto steps = [] {
    std::array<Turn, 2 * 360 / static_cast<int>(PIE_STEP_DEGREES) + 1> turns{};
    for (size_t i = 0; i < turns.size(); ++i) turns[i] = TurnOf(static_cast<float>(i) * PIE_STEP_DEGREES);
    return turns;
  }();
  const float step = std::trunc(degrees / PIE_STEP_DEGREES);
  if (step >= 0 && step < static_cast<float>(steps.size())) {
    const auto i = static_cast<size_t>(step);
    // Bit for bit, so that a negative zero keeps the sine of its own sign.
    if (std::bit_cast<uint32_t>(static_cast<float>(i) * PIE_STEP_DEGREES) == std::bit_cast<uint32_t>(degrees)) {
      return steps[i];
    }
  }
  return TurnOf(degrees);
}

/// The point at an angle on the ellipse in `box`, or on one that lies `inset` inside it.
PointF MapEllipsePoint(const DrawTransform& transform, const BoxF& box, float degrees, float inset = 0) {
  const Turn turn = TurnAt(degrees);
  const float rx = box.width / 2;
  const float ry = box.height / 2;
  return transform.Map(box.x + rx + (rx - inset) * turn.cos, box.y + ry - (ry - inset) * turn.sin);
}

}  // namespace

void Graphics::FillRect(float x, float y, float width, float height) {
  const DrawTransform::RenderMatrix bracket(state_->transform, x, y);
  DrawShape(*state_, "* FillRect", state_->MapCorners({x, y, width, height}), DrawBackend::QUAD_INDICES);
}

void Graphics::DrawRect(float x, float y, float width, float height) {
  const DrawTransform::RenderMatrix bracket(state_->transform, x, y);
  std::array<PointF, 8> points;
  const auto inner = std::ranges::copy(state_->MapCorners({x, y, width + 1, height + 1}), points.begin()).out;
  std::ranges::copy(state_->MapCorners({x + 1, y + 1, width - 1, height - 1}), inner);
  DrawShape(*state_, "* DrawRect", points, FRAME_INDICES);
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  if (lineWidth == 1 && (dx == 0 || dy == 0)) return FillRect(x1, y1, dx + 1, dy + 1);

  const DrawTransform::RenderMatrix bracket(state_->transform, x1, y1);
  const float length = std::hypot(dx, dy);
  const PointF normal = length > 0 ? PointF{dy / length, -dx / length} : PointF{};
  const auto corner = [&](float along, float across) {
    return state_->transform.Map(x1 + dx * along + normal.x * across, y1 + dy * along + normal.y * across);
  };
  // The odd pixel of the width lies on the side of the normal.
  const float behind = -std::trunc(lineWidth * 0.5F);
  const float ahead = behind + lineWidth;
  const DrawBackend::Quad band{corner(0, behind), corner(1, behind), corner(1, ahead), corner(0, ahead)};
  DrawShape(*state_, "* DrawLine", band, DrawBackend::QUAD_INDICES);
}

void Graphics::DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle, float lineWidth) {
  GraphicsState& s = *state_;
  const DrawTransform::RenderMatrix bracket(s.transform, x, y);
  // Drawn at once, a ring without width is a hairline of one target pixel.
  if (lineWidth == 0 && IsRenderGUIMode() && GetScale() > 0) lineWidth = 100 / GetScale();
  const int segments =
      std::clamp(Truncate(((width + height) * 2 / 50 + 1) * 8 + 8), MIN_RING_SEGMENTS, MAX_RING_SEGMENTS);

  s.arcPoints.clear();
  s.arcIndices.clear();
  WalkArc(startAngle, arcAngle, 360.0F / segments, [&](float angle) {
    const int inner = static_cast<int>(s.arcPoints.size());
    s.arcPoints.push_back(MapEllipsePoint(s.transform, {x, y, width, height}, angle, lineWidth));
    s.arcPoints.push_back(MapEllipsePoint(s.transform, {x, y, width, height}, angle));
    if (inner > 0)
      s.arcIndices.insert(s.arcIndices.end(), {inner - 2, inner - 1, inner + 1, inner - 2, inner + 1, inner});
  });
  DrawShape(s, "* DrawArc", s.arcPoints, s.arcIndices);
}

void Graphics::FillArc(float x, float y, float width, float height, float startAngle, float arcAngle) {
  GraphicsState& s = *state_;
  const DrawTransform::RenderMatrix bracket(s.transform, x, y);
  s.arcPoints.assign(1, s.transform.Map(x + width / 2, y + height / 2));
  s.arcIndices.clear();
  WalkArc(startAngle, arcAngle, PIE_STEP_DEGREES, [&](float angle) {
    const int rim = static_cast<int>(s.arcPoints.size());
    s.arcPoints.push_back(MapEllipsePoint(s.transform, {x, y, width, height}, angle));
    if (rim > 1) s.arcIndices.insert(s.arcIndices.end(), {0, rim - 1, rim});
  });
  DrawShape(s, "* FillArc", s.arcPoints, s.arcIndices);
}

namespace {

/// The area of a box in window pixels, as it is noted.
platform::TextRect NotedRect(const Graphics& g, float x, float y, float width, float height) {
  const RectangleF area = g.GetTransRect(x, y, width, height);
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(area.left), round(area.top), round(area.right) - round(area.left),
          round(area.bottom) - round(area.top)};
}

}  // namespace

void Graphics::NoteBox(float x, float y, float width, float height) { Note(x, y, width, height, NoteKind::Box); }

void Graphics::NoteMark(float x, float y, float width, float height) { Note(x, y, width, height, NoteKind::Mark); }

void Graphics::NoteBalloon(float x, float y, float width, float height, float speakerX, float speakerY) {
  if (!state_->backend.IsScreen()) return;
  // Each is mapped about its own corner, as `Note` maps a box.
  const auto noted = [this](float left, float top, float w, float h) {
    const DrawTransform::RenderMatrix bracket(state_->transform, left, top);
    return NotedRect(*this, left, top, w, h);
  };
  platform::NoteBalloon(noted(x, y, width, height), noted(speakerX, speakerY, 0, 0));
}

void Graphics::NoteFrame(float x, float y, float width, float height) { Note(x, y, width, height, NoteKind::Frame); }

void Graphics::Note(float x, float y, float width, float height, NoteKind kind) {
  if (!state_->backend.IsScreen()) return;
  // Under local matrices the box, like a text, is mapped about its corner.
  const DrawTransform::RenderMatrix bracket(state_->transform, x, y);
  const platform::TextRect rect = NotedRect(*this, x, y, width, height);
  switch (kind) {
    case NoteKind::Box:
      platform::NoteBox(rect);
      break;
    case NoteKind::Mark:
      platform::NoteMark(rect);
      break;
    case NoteKind::Frame:
      platform::NoteFrame(rect);
      break;
  }
}

}  // namespace vomel
