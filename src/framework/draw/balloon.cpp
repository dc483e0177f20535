/*
 * Draws a line of text inside a frame built from sprite pieces, or puts a copy of the balloon on
 * the target image's task list when the context is not drawing to the GUI. Draw sets up scale,
 * local coordinates and font, and only then measures the text, since the width depends on the
 * font. Measure turns that width into a Shape, and the clip area, the frame, the text and the side
 * spaces are all placed from it. The frame is painted first, then the text, then the callback, so
 * each lies over the one before.
 */
#include "framework/draw/balloon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/core/exceptions.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "framework/host/application.h"
#include "framework/host/scope_exit.h"
#include "framework/lang/language.h"
#include "framework/render/image.h"
#include "framework/render/offscreen.h"

namespace vomel {
namespace {

/// The balloon's animation in the application's resource set.
constexpr int BALLOON_SEB = 3;

/// The frames of that animation.
enum Piece { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, TAIL };

constexpr int ONE_TILE = -1;

/// How far the text may reach into the corners, on both sides together.
constexpr int TEXT_OVERLAP = 3;
// The distance from the frame's top edge down to the text's line, before any top space is added.
constexpr float TEXT_INSET = 4;
constexpr PointF TAIL_OFFSET{-5, -6};
// The frame's bottom edge stays this far above the balloon's point.
constexpr float TAIL_OVERHANG = 2;
/// The room around the balloon in which its callback may draw.
constexpr float CLIP_MARGIN = 200;

float F(int value) { return static_cast<float>(value); }

// Half the length of an open clip axis: it starts at -1,000,000 and is 2,000,000 long, so it ends
// at 1,000,000.
constexpr int ENDLESS = 1'000'000;

/// An image clip leaves an axis open with a NaN.
int WholeOr(float value, int open) { return std::isnan(value) ? open : static_cast<int>(value); }

/// An image clip as edges, an open axis reaching far enough both ways.
RectangleF ToEdges(const BoxF& clip) {
  const float x = F(WholeOr(clip.x, -ENDLESS));
  const float y = F(WholeOr(clip.y, -ENDLESS));
  return {x, y, x + F(WholeOr(clip.width, 2 * ENDLESS)), y + F(WholeOr(clip.height, 2 * ENDLESS))};
}

// Both the application and its resource set must exist before a balloon is made without a Seb of
// its own, because the lookup happens in the constructor.
std::shared_ptr<Seb> ApplicationBalloon() {
  const IApplication* const app = IApplication::GetCurrentApp();
  if (app == nullptr || app->GetResource() == nullptr) {
    throw InvalidOperationException("A balloon needs the application's resource set");
  }
  return app->GetResource()->seb[BALLOON_SEB];
}

}  // namespace

/// Where a balloon's frame lies.
struct Balloon::Shape {
  // The edges without the tail, in the unscaled coordinates of the point given to Measure.
  RectangleF outer;
  Rectangle border;  ///< The thickness of the frame on each side.
  int middleWidth;   ///< Between the borders.
  int middleHeight;
  float overlap;  ///< How far the text reaches into the border on each side.
};

Balloon::Balloon(const String& text, int color) : Balloon(text, color, ApplicationBalloon()) {}

Balloon::Balloon(const String& text, int color, std::shared_ptr<Seb> seb)
    : text_(Language::LT(text)), textColor_(color), seb_(std::move(seb)) {}

void Balloon::SetText(const String& text) { text_ = Language::LT(text); }

void Balloon::SetClip(int x, int y, int width, int height) {
  clip_ = RectangleF{F(x), F(y), F(x + width), F(y + height)};
}

// The arguments come as left, right, top, bottom, but the rectangle is filled as left, top, right,
// bottom. Each call also replaces the callback, so leaving `render` out removes an earlier one.
void Balloon::SetSpace(int left, int right, int top, int bottom, BalloonRender render) {
  space_ = {left, top, right, bottom};
  render_ = std::move(render);
}

void Balloon::Draw(Graphics& g, float x, float y, const platform::Matrix4& matrix, float scale2) const {
  if (!g.IsGUI()) {
    Record(g, x, y);
    return;
  }
  const PointF point{x, y};
  const auto scale = g.ScopedMatrix(Matrix::ScaleTemporary(scale_ * scale2, scale_ * scale2));
  // From here on the clip, frame and text are given in the balloon's own coordinates. The scopes
  // undo scale, coordinates and font when Draw returns.
  const auto local = g.ScopedLocalCoordination(x, y);
  const auto font = g.ScopedFont(fontSize_);

  // Markup is always drawn as markup, so it is measured that way whether or not automatic layout is on.
  const int textWidth = text_.Contains(u'<') ? g.GetFont().StringWidth2({}, text_) : g.StringWidth(text_);
  const Shape shape = Measure(textWidth, x, y);
  // The caller's image clip is in the caller's coordinates, not in the balloon's own: it would crop the frame in the
  // wrong place and leave the text whole. It crops the whole balloon as its clip instead.
  std::optional<RectangleF> kept = clip_;
  std::optional<Graphics::Scope> noImageClip;
  if (const auto imageClip = g.GetImageClip()) {
    // The balloon's own clip wins; the image clip counts only when none was set.
    if (!kept) kept = ToEdges(*imageClip);
    noImageClip.emplace(g.ScopedImageClip(NAN, NAN, NAN, NAN));
  }
  const RectangleF area = AllowedArea(shape, point, matrix, scale2, kept);
  const auto clip = g.ScopedClip(area.left * scale_, area.top * scale_, area.Width() * scale_, area.Height() * scale_);
  // Without a Seb or its manager there are no images to tile, so the text appears alone. DrawFrame
  // relies on this check, as it uses both without testing them.
  if (seb_ && seb_->GetManager() != nullptr) DrawFrame(g, shape, x, y);

  // The text starts `overlap` inside the left border and ends as far inside the right one, which
  // centres it between the spaces.
  const float textX = shape.outer.left + F(shape.border.left + space_.left) - shape.overlap;
  const float lineTop = shape.outer.top + TEXT_INSET + F(space_.top);
  // A smaller font is lowered by half the difference to keep it centred on the line: size 7 moves
  // down by (9 - 7) / 2 = 1. The callback still gets the unshifted line top.
  DrawText(g, textX, lineTop + F(DEFAULT_FONT_SIZE - fontSize_) / 2);
  if (render_) DrawSpaces(g, shape, textX, lineTop);
}

// Measures exactly as Draw does, so the two must change together. The result includes the
// balloon's own scale but not the `scale2` that Draw may be given.
RectangleF Balloon::GetFrame(Graphics& g, float x, float y) const {
  const auto font = g.ScopedFont(fontSize_);
  const int textWidth = text_.Contains(u'<') ? g.GetFont().StringWidth2({}, text_) : g.StringWidth(text_);
  const RectangleF outer = Measure(textWidth, x, y).outer;
  return {outer.left * scale_, outer.top * scale_, outer.right * scale_, outer.bottom * scale_};
}

Balloon::Shape Balloon::Measure(int textWidth, float x, float y) const {
  Shape shape{};
  if (seb_) {
    const SpriteBounds corner = seb_->GetBoundingRect(TOP_LEFT);
    shape.border = {corner.w, corner.h, seb_->GetBoundingRect(TOP_RIGHT).w, seb_->GetBoundingRect(BOTTOM_LEFT).h};
  }
  // An even width keeps the frame on whole pixels about its middle.
  const int innerWidth = std::max(textWidth - TEXT_OVERLAP, 0) & ~1;
  shape.overlap = F(textWidth - innerWidth) / 2;
  shape.middleWidth = innerWidth + space_.left + space_.right;
  // Only the extra space adds height here. Without it the middle is 0 high, the side and centre
  // pieces draw nothing, and the top and bottom borders meet.
  shape.middleHeight = space_.top + space_.bottom;
  const int width = shape.border.left + shape.middleWidth + shape.border.right;
  const int height = shape.border.top + shape.middleHeight + shape.border.bottom;
  // The integer division keeps the left edge a whole distance from x: a width of 61 runs from x -
  // 31 to x + 30.
  shape.outer = BoxF{x - F(width / 2) - 1, y - F(height) - TAIL_OVERHANG, F(width), F(height)}.ToEdges();
  return shape;
}

RectangleF Balloon::AllowedArea(const Shape& shape, PointF point, const platform::Matrix4& matrix, float scale2,
                                const std::optional<RectangleF>& kept) const {
  // The area is in units divided by `scale_`, because Draw multiplies it by `scale_` when it sets
  // the clip.
  RectangleF area{shape.outer.left / scale_ - CLIP_MARGIN, shape.outer.top / scale_ - CLIP_MARGIN,
                  shape.outer.right / scale_ + CLIP_MARGIN,
                  (shape.outer.bottom + TAIL_OVERHANG) / scale_ + CLIP_MARGIN};
  if (!kept) return area;

  // Maps a corner of the kept clip through the matrix and makes it relative to the balloon's
  // point. Draw's multiplication undoes one of the two divisions by `scale_`.
  const auto toLocal = [&](float x, float y) {
    const platform::Vector3 mapped = matrix.MultiplyPoint({x, y, 0});
    return PointF{(mapped.x - point.x / scale2) / scale_ / scale_, (mapped.y - point.y / scale2) / scale_ / scale_};
  };
  const PointF topLeft = toLocal(kept->left, kept->top);
  const PointF bottomRight = toLocal(kept->right, kept->bottom);
  area.right = std::min(area.right, bottomRight.x);
  area.bottom = std::min(area.bottom, bottomRight.y);
  // Right and bottom are settled first, so that left and top can be held to them. A clip wholly
  // outside the area then gives a size of 0 instead of a negative one: left 50 against right 30
  // becomes 30.
  area.left = std::min(std::max(area.left, topLeft.x), area.right);
  area.top = std::min(std::max(area.top, topLeft.y), area.bottom);
  return area;
}

void Balloon::DrawFrame(Graphics& g, const Shape& shape, float x, float y) const {
  const auto once = [&](Piece piece, float atX, float atY) {
    seb_->DrawFrame(g, atX, atY, seb_->GetManager()->img, piece);
  };
  const RectangleF& outer = shape.outer;
  const RectangleF inner{outer.left + F(shape.border.left), outer.top + F(shape.border.top),
                         outer.right - F(shape.border.right), outer.bottom - F(shape.border.bottom)};

  g.NoteBalloon(outer.left, outer.top, outer.Width(), outer.Height(), x, y);
  once(TOP_LEFT, outer.left, outer.top);
  DrawRepeat(g, inner.left, outer.top, shape.middleWidth, ONE_TILE, *seb_, TOP);
  once(TOP_RIGHT, inner.right, outer.top);
  DrawRepeat(g, outer.left, inner.top, ONE_TILE, shape.middleHeight, *seb_, LEFT);
  DrawRepeat(g, inner.left, inner.top, shape.middleWidth, shape.middleHeight, *seb_, CENTER);
  DrawRepeat(g, inner.right, inner.top, ONE_TILE, shape.middleHeight, *seb_, RIGHT);
  once(BOTTOM_LEFT, outer.left, inner.bottom);
  DrawRepeat(g, inner.left, inner.bottom, shape.middleWidth, ONE_TILE, *seb_, BOTTOM);
  once(BOTTOM_RIGHT, inner.right, inner.bottom);
  // The tail comes last because it overlaps the frame: it starts at y - 6, while the frame's
  // bottom edge is at y - 2.
  once(TAIL, x + TAIL_OFFSET.x, y + TAIL_OFFSET.y);
}

void Balloon::DrawRepeat(Graphics& g, float x, float y, int width, int height, const Seb& seb, int frame) {
  if (seb.GetLayersNum() == 0 || seb.GetManager() == nullptr) return;
  const Sprite tile = seb.GetSprite(frame, 0);
  // A tile without width or height would never advance the loops below.
  if (!tile.HasImage() || tile.w < 1 || tile.h < 1) return;
  if (width == ONE_TILE) width = tile.w;
  if (height == ONE_TILE) height = tile.h;

  const auto& image = seb.GetManager()->img[tile.texId];
  // With tiles 10 wide, a width of 25 gives columns at 0, 10 and 20, the last cut to 5. A width or
  // height of 0 draws nothing.
  for (int row = 0; row < height; row += tile.h) {
    for (int column = 0; column < width; column += tile.w) {
      g.DrawImage(image, x + F(column), y + F(row), tile.u, tile.v, std::min(tile.w, width - column),
                  std::min(tile.h, height - row));
    }
  }
}

void Balloon::DrawText(Graphics& g, float x, float y) const {
  const bool markedUp = text_.Contains(u'<');
  const auto draw = [&](const String& text, float drop) {
    if (markedUp) {
      g.DrawString2(text, x, y + drop);
    } else {
      g.DrawString(text, x, y + drop);
    }
  };
  {
    // Pictographs are hidden for the shadow only. The guard brings back the former setting at the
    // end of this block, before the real text is drawn, and also if drawing throws.
    const ScopeExit restore([were = TextLayout::IsPictographVisible()] { TextLayout::SetPictographVisible(were); });
    TextLayout::SetPictographVisible(false);
    // Colour tags would override the shadow's colour, so the shadow is drawn from a text without
    // them.
    const String uncolored = markedUp ? TextLayout::RemoveColorTag(text_) : String();
    g.SetColor(COLOR_SHADOW);
    for (const float drop : {0.5F, 0.25F}) draw(markedUp ? uncolored : text_, drop);
  }
  g.SetColor(textColor_);
  draw(text_, 0);
}

void Balloon::DrawSpaces(Graphics& g, const Shape& shape, float textX, float lineTop) const {
  const float top = shape.outer.top + F(shape.border.top) - 4;
  const float bottom = shape.outer.bottom - F(shape.border.bottom) + 5;
  // This equals `textX` plus the measured text width, so the right space begins where the text
  // ends, as the left one ends where it starts.
  const float textEnd = shape.outer.right - F(shape.border.right + space_.right) + shape.overlap;
  render_(g, lineTop, {textX - F(space_.left), top, textX, bottom}, {textEnd, top, textEnd + F(space_.right), bottom});
}

// Queues a copy, so later changes to this balloon do not reach the recorded one. Without a target
// image nothing is recorded.
void Balloon::Record(Graphics& g, float x, float y) const {
  Image* const target = g.GetRenderImage();
  if (target == nullptr) return;

  // The copy takes along the context's scale and clip, which are gone by the time it is drawn.
  constexpr BoxF PROBE{0, 0, 60, 20};
  const RectangleF mapped = g.GetTransRectGUI(PROBE.x, PROBE.y, PROBE.width, PROBE.height);
  auto copy = std::make_shared<Balloon>(*this);
  // The smaller ratio wins under uneven scaling: a probe mapped to 120 by 30 gives 2 and 1.5, so
  // the copy grows by 1.5.
  copy->scale_ *= std::min(mapped.Width() / PROBE.width, mapped.Height() / PROBE.height);
  // The context's clip goes before its image clip, and either replaces the balloon's own. With
  // neither, the copy keeps the clip it had.
  if (g.IsClipEnable()) {
    const Box clip = g.GetClip();
    copy->SetClip(clip.x, clip.y, clip.width, clip.height);
  } else if (const auto clip = g.GetImageClip()) {
    copy->SetClip(WholeOr(clip->x, -ENDLESS), WholeOr(clip->y, -ENDLESS), WholeOr(clip->width, 2 * ENDLESS),
                  WholeOr(clip->height, 2 * ENDLESS));
  }
  Offscreen* const offscreen = g.GetOffscreen();
  // The weak pointer lets the offscreen be destroyed while the task is still waiting.
  target->balloonRenderTasks_.Add(
      {std::move(copy), x, y, offscreen != nullptr ? offscreen->weak_from_this() : std::weak_ptr<Offscreen>()});
}

}  // namespace vomel
