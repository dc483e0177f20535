/*
 * Draws images, whole or by region, by cutting them down step by step to quads for the backend. A
 * region is first cropped to the image clip, then the flip is put in force, since its pivot
 * depends on the cropped size. An image with a table is drawn from pieces, which may lie in other
 * images; each piece, like an image without a table, ends in `DrawBitmap`. That turns the source
 * into real pixels, finds the image that holds them and draws the quad, and on a screen target it
 * replays the texts and balloons recorded in the image.
 */
#include "framework/draw/image_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/android/vomel_plugin.h"
#include "framework/core/config.h"
#include "framework/draw/balloon.h"
#include "framework/draw/draw_counters.h"
#include "framework/draw/string_painter.h"
#include "framework/draw/text_format.h"
#include "framework/draw/truncate.h"
#include "framework/render/image.h"
#include "framework/render/image_atlas.h"
#include "framework/render/offscreen.h"
#include "platform/engine/texture.h"

namespace vomel {
namespace {

/// A rectangle's start and size along one axis.
struct Span {
  // References into a box, so that the helpers below change the box itself, one axis at a time.
  // The box must outlive the span.
  float& start;
  float& size;
};

Span AlongX(BoxF& box) { return {box.x, box.width}; }
Span AlongY(BoxF& box) { return {box.y, box.height}; }

// An axis without a clip holds NaN, which equals nothing, itself included, and so needs `isnan`.
bool IsSet(Span clip) { return !std::isnan(clip.start) && !std::isnan(clip.size); }

/// Crops `dest` to `clip`, and `source` in proportion. False when nothing is left.
bool Crop(Span clip, Span dest, Span source, bool mirrored) {
  if (!IsSet(clip)) return true;
  const float start = std::max(dest.start, clip.start);
  const float end = std::min(dest.start + dest.size, clip.start + clip.size);
  // With `dest` 10 to 30, `source` 0 to 40 and a clip from 15 to 25, `first` is 5 / 20 * 40 = 10
  // and `last` is 30: the middle 20 texels land on the middle 10 units.
  const float first = source.start + (start - dest.start) / dest.size * source.size;
  const float last = source.start + (end - dest.start) / dest.size * source.size;
  // Written as a negation so that a NaN, which fails every comparison, counts as nothing left.
  if (!(end > start && last > first)) return false;

  const float texel = std::trunc(first);
  // The flip later mirrors the whole quad, so a mirrored crop takes its texels from the other end.
  // Where the plain crop of 0 to 40 would be 0 to 20, the mirrored one starts at 2 * 0 + 40 - (0 +
  // 20) = 20.
  source.start = mirrored ? std::trunc(2 * source.start + source.size - (texel + (last - first))) : texel;
  source.size = last - first;
  dest.start = start;
  dest.size = end - start;
  return true;
}

/// Cuts `source` down to what a piece at `offset` with `size` covers, and `dest` in proportion. Afterwards `source`
/// counts from the piece's own edge.
void CutToPiece(Span dest, Span source, int offset, int size) {
  // For a `dest` of 100 from 0, a `source` of 50 from 0 and a piece of 30 at 10, the scale is 2
  // and 10 texels go at either end: `dest` becomes 60 from 20, `source` 30 from 0. A piece that
  // misses the source leaves a size of zero or less, which `DrawBitmap` later drops.
  const float scale = dest.size / source.size;
  const float before = std::max(offset - source.start, 0.0F);
  const float after = std::max(source.start + source.size - (offset + size), 0.0F);
  dest.start += scale * before;
  dest.size -= scale * (before + after);
  source.start += before - offset;
  source.size -= before + after;
}

void ClampToTexture(Span source, int size) {
  // `exchange` sets the start to 0 and returns the old negative one, which shortens the size: a
  // start of -3 with size 10 becomes 0 with size 7.
  if (source.start < 0) source.size += std::exchange(source.start, 0);
  source.size = std::min(source.size, size - source.start);
}

void FromStandardResolution(Span source, int standardSize, int pixelSize) {
  // Without a standard size the span is already in pixels. Otherwise a standard size of 100 over
  // 200 real pixels doubles both values.
  if (standardSize <= 0) return;
  const float ratio = static_cast<float>(pixelSize) / standardSize;
  source.start *= ratio;
  source.size *= ratio;
}

/// Slightly inside the texels, so that a neighbouring sprite never bleeds in.
platform::FloatRect ToTextureCoordinates(const BoxF& texels, const platform::Texture& texture) {
  const RectangleF edges = texels.ToEdges();
  const RectangleF inner{edges.left + 0.005F, edges.top + 0.005F, edges.right - 0.01F, edges.bottom - 0.01F};
  const auto width = static_cast<float>(texture.width());
  const auto height = static_cast<float>(texture.height());
  // Texture coordinates run from 0 to 1 and upward, so the rectangle starts at its lower edge:
  // texels 0 to 16 of a texture 64 high start at (64 - 15.99) / 64, about 0.75.
  return {inner.left / width, (height - inner.bottom) / height, inner.Width() / width, inner.Height() / height};
}

void WarnOnceOfClippedSpriteTable() {
  static bool warned = false;
  // The flag is set only when `PRINT` is on, as `&&` stops before the exchange otherwise.
  if (Config::PRINT && !std::exchange(warned, true)) {
    // untranslated: a warning for developers
    VomelPlugin::ShowToast("sebを使って最適化した画像に ImageClip は使えません。");
  }
}

/// The transform of the layer that a balloon was drawn into, with y growing downward.
platform::Matrix4 LayerTransform(const Image::BalloonRenderTask& task) {
  // The task holds its layer weakly; once the layer is gone, the balloon is drawn with a default
  // matrix.
  const auto offscreen = task.Offscreen.lock();
  if (offscreen == nullptr) return {};
  platform::Matrix4 matrix = offscreen->GetDynamicsTransform();
  matrix.m[1][3] = -matrix.m[1][3];
  return matrix;
}

/// Which halves of a mixed image the texels of `sampled` hold pixels for, and where, in the texels of `sampled`; null
/// when that is not known.
std::optional<Image::Halves> HalvesIn(const Image& image, const Image& sampled, const BoxF& texels, bool grey) {
  // The point filter samples no pixel beyond the texels' edges; a grey copy has pixels of its own.
  if (grey) return std::nullopt;
  // Stays zero when the image is its own texture, so that the shifts below change nothing.
  Point offset;
  if (const AtlasRegion* region = image.GetAtlasRegion()) {
    offset = {region->X, region->Y};
  } else if (&image != &sampled) {
    return std::nullopt;
  }
  const platform::Texture* texture = sampled.GetImage();
  if (texture == nullptr || texture->filter() != platform::TextureFilter::Point) return std::nullopt;
  const RectangleF edges = texels.ToEdges();
  // Rounded outward, so that a texel covered only in part is counted too: 3.2 to 7.5 becomes 3 to
  // 8.
  const auto left = static_cast<int>(std::floor(edges.left));
  const auto top = static_cast<int>(std::floor(edges.top));
  const auto right = static_cast<int>(std::ceil(edges.right));
  const auto bottom = static_cast<int>(std::ceil(edges.bottom));
  // The image knows its halves in its own coordinates, so the atlas offset is taken off for the
  // question and added again to both areas of the answer.
  Image::Halves halves = image.GetHalvesIn({left - offset.x, top - offset.y, right - left, bottom - top});
  for (Box* area : {&halves.opaqueArea, &halves.translucentArea}) {
    area->x += offset.x;
    area->y += offset.y;
  }
  return halves;
}

bool IsWhole(float value) { return std::abs(value - std::round(value)) < 1e-3F; }

/// Whether the texels are drawn one to a pixel of the target, on its grid: a part of them is then drawn on the very
/// pixels, with the very texels, that drawing all of them gives it, as every pixel's centre lies far from the edges
/// between texels.
bool IsOneToOne(const GraphicsState& state, const BoxF& dest, const BoxF& texels) {
  if (dest.width != texels.width || dest.height != texels.height || !IsWhole(texels.x) || !IsWhole(texels.y) ||
      !IsWhole(texels.width) || !IsWhole(texels.height)) {
    return false;
  }
  // Maps the corner and one unit step along each axis. The steps must come out as (1, 0) and (0,
  // 1), either sign allowed, so a mirrored image passes while a scaled or quarter-turned one does
  // not.
  const PointF corner = state.transform.Map(dest.x, dest.y);
  const PointF across = state.transform.Map(dest.x + 1, dest.y);
  const PointF down = state.transform.Map(dest.x, dest.y + 1);
  const float ax = across.x - corner.x;
  const float ay = across.y - corner.y;
  const float dx = down.x - corner.x;
  const float dy = down.y - corner.y;
  return IsWhole(corner.x) && IsWhole(corner.y) && std::abs(std::abs(ax) - 1) < 1e-4F && std::abs(ay) < 1e-4F &&
         std::abs(dx) < 1e-4F && std::abs(std::abs(dy) - 1) < 1e-4F;
}

}  // namespace

void ImagePainter::DrawWhole(Image& image, float x, float y) {
  image.CheckUse();
  const OptimizeTable* table = image.GetOptimize();
  if (table == nullptr) {
    // In standard units where the image has them, because `DrawBitmap` converts the source to real
    // pixels itself.
    const float width = image.standardWidth_ > 0 ? image.standardWidth_ : image.GetWidth();
    const float height = image.standardHeight_ > 0 ? image.standardHeight_ : image.GetHeight();
    return DrawRegion(image, {x, y, width, height}, {0, 0, width, height});
  }

  const float width = table->GetBlockWidth();
  const float height = table->GetBlockHeight();
  for (int row = 0; row < table->GetRows(); ++row) {
    for (int column = 0; column < table->GetColumns(); ++column) {
      // Column 2 of blocks 64 wide takes its source from x = 128, from which `DrawPieces` finds
      // the column again as 128 / 64.
      const BoxF block{column * width, row * height, width, height};
      DrawRegion(image, {x + block.x, y + block.y, width, height}, block);
    }
  }
}

void ImagePainter::DrawRegion(Image& image, BoxF dest, BoxF source) {
  image.CheckUse();
  // Both rectangles are the method's own copies, which the clip may crop. The negated test also
  // turns away NaN sizes.
  if (!(source.width > 0 && source.height > 0) || !ApplyImageClip(image, dest, source)) return;

  // Named so that the flip stays in force until the drawing below is done.
  const auto flip = ScopedFlip(source);
  if (const OptimizeTable* table = image.GetOptimize()) {
    DrawPieces(image, *table, dest, source);
  } else {
    DrawBitmap(image, dest, source);
  }
}

bool ImagePainter::ApplyImageClip(const Image& image, BoxF& dest, BoxF& source) const {
  BoxF clip = *state_.imageClip;
  // One axis may be clipped alone; `Crop` leaves the other as it is.
  if (!IsSet(AlongX(clip)) && !IsSet(AlongY(clip))) return true;
  // A sprite table is searched by the whole source rectangle, so a cropped one would not be found.
  if (image.GetOptimize() != nullptr && image.GetOptimize()->IsSpriteTable()) {
    WarnOnceOfClippedSpriteTable();
    return true;
  }
  return Crop(AlongX(clip), AlongX(dest), AlongX(source), (state_.flipMode & Graphics::FLIP_HORIZONTAL) != 0) &&
         Crop(AlongY(clip), AlongY(dest), AlongY(source), (state_.flipMode & Graphics::FLIP_VERTICAL) != 0);
}

Graphics::Scope ImagePainter::ScopedFlip(const BoxF& source) {
  const int mode = state_.flipMode;
  if (mode == Graphics::FLIP_NONE) return {};
  // The pivot is the middle of the source as cropped, so the source must not change after this.
  const float px = source.width / 2;
  const float py = source.height / 2;
  if (mode == Graphics::FLIP_ROTATE_LEFT || mode == Graphics::FLIP_ROTATE_RIGHT) {
    return g_.ScopedMatrix(Matrix::RotateTemporary(-90, px, py));
  }
  // Each flag is tested by itself, so both together give -1 on both axes.
  const auto factor = [mode](int flip) { return (mode & flip) != 0 ? -1.0F : 1.0F; };
  return g_.ScopedMatrix(
      Matrix::ScaleTemporary(factor(Graphics::FLIP_HORIZONTAL), factor(Graphics::FLIP_VERTICAL), px, py));
}

void ImagePainter::DrawPieces(Image& image, const OptimizeTable& table, const BoxF& dest, const BoxF& source) {
  // Where the wanted region lies within its sprite or block. A sprite is found by its exact
  // rectangle and so starts at 0.
  BoxF within{0, 0, source.width, source.height};
  std::span<const OptimizeTable::Piece> pieces;
  if (table.IsSpriteTable()) {
    pieces = table.FindSprite(source.x, source.y, source.width, source.height);
  } else {
    const int x = Truncate(source.x);
    const int y = Truncate(source.y);
    // Only the block that holds the region's corner is looked up, so a region must not reach
    // beyond one block. With blocks 64 wide, x = 150 is in block 2, at 150 - 128 = 22.
    pieces = table.GetBlock(x / table.GetBlockWidth(), y / table.GetBlockHeight());
    within.x = x % table.GetBlockWidth();
    within.y = y % table.GetBlockHeight();
  }

  for (const OptimizeTable::Piece& piece : pieces) {
    if (piece.ref == OptimizeTable::SELF) {
      DrawPiece(image, piece, dest, within);
    } else if (const auto supplier = table.GetImage(piece.ref)) {
      // `DrawRegion` has done this for the image itself only, not for the images that its pieces
      // come from.
      supplier->CheckUse();
      DrawPiece(*supplier, piece, dest, within);
    }
  }
}

void ImagePainter::DrawPiece(Image& supplier, const OptimizeTable::Piece& piece, const BoxF& dest, const BoxF& source) {
  BoxF area = dest;
  BoxF texels = source;
  CutToPiece(AlongX(area), AlongX(texels), piece.x, piece.srcW);
  CutToPiece(AlongY(area), AlongY(texels), piece.y, piece.srcH);
  // The cut left the texels counting from the piece's edge; this moves them to where the piece
  // lies in its supplier.
  texels.x += piece.srcX;
  texels.y += piece.srcY;

  if (g_.CheckLocalMatrix()) {
    // The piece must turn about the corner of its sprite, not about its own.
    const auto offset = g_.ScopedMatrix(Matrix::TranslateTemporary(area.x - dest.x, area.y - dest.y));
    DrawBitmap(supplier, {dest.x, dest.y, area.width, area.height}, texels);
  } else {
    DrawBitmap(supplier, area, texels);
  }
  draw_counters::CountImage(supplier, piece.srcW * piece.srcH);
  supplier.MarkUsed();
}

void ImagePainter::DrawBitmap(Image& image, BoxF dest, BoxF source) {
  // Must come before `FindPixels`, which adds atlas offsets that are already in real pixels.
  FromStandardResolution(AlongX(source), image.standardWidth_, image.GetWidth());
  FromStandardResolution(AlongY(source), image.standardHeight_, image.GetHeight());
  Image* sampled = FindPixels(image, source);
  if (sampled == nullptr) return;

  // A clamped copy, because `ReplayTasks` derives its scale from the whole source.
  BoxF texels = source;
  ClampToTexture(AlongX(texels), sampled->GetWidth());
  ClampToTexture(AlongY(texels), sampled->GetHeight());
  if (!(texels.width > 0 && texels.height > 0)) return;

  const auto queue =
      image.renderQueue_ != 0 ? g_.ScopedRenderQueue(g_.GetRenderQueue() + image.renderQueue_) : Graphics::Scope();
  const DrawTransform::RenderMatrix bracket(state_.transform, dest.x, dest.y);
  DrawQuad(image, *sampled, dest, texels);
  if (state_.backend.IsScreen()) ReplayTasks(image, dest, source);
  draw_counters::CountImage(image, Truncate(texels.width * texels.height));
  image.MarkUsed();
}

// Returns the image to sample and rewrites `source` to count from that image's corner. Null, when
// there is nothing to sample, makes the caller draw nothing.
Image* ImagePainter::FindPixels(Image& image, BoxF& source) {
  Image* holder = &image;
  Point offset;
  if (const AtlasRegion* region = image.GetAtlasRegion()) {
    holder = region->Atlas != nullptr ? region->Atlas->GetImage().get() : nullptr;
    if (holder == nullptr) return nullptr;
    // `DrawQuad` reads the alpha type from the sampled image, so the atlas takes on that of the
    // image being drawn.
    holder->SetAlphaType(image.GetAlphaType());
    offset = {region->X, region->Y};
  }
  if (holder->GetImage() == nullptr) return nullptr;

  if (state_.blendMode->mode == Graphics::BLEND_GRAYSCALE && !holder->IsRenderTarget()) {
    // The 0.1 makes up for float error: 11.9999 gives 12, where truncation alone would give 11.
    const auto whole = [](float value) { return Truncate(value + 0.1F); };
    const Box region{whole(source.x), whole(source.y), whole(source.width), whole(source.height)};
    // The grey copy holds just the region, so its texels start at 0 and no atlas offset is added.
    source.x = source.y = 0;
    return state_.grayscaleImages.Find(image, region, *holder, offset);
  }
  source.x += offset.x;
  source.y += offset.y;
  return holder;
}

void ImagePainter::DrawQuad(Image& image, Image& sampled, const BoxF& dest, const BoxF& texels) {
  DrawBackend& backend = state_.backend;
  const int blend = state_.blendMode->mode;
  const bool plain = state_.renderMode->IsReplace() && !state_.transform.HasPushedMatrix() &&
                     (blend == Graphics::BLEND_NONE || blend == Graphics::BLEND_GRAYSCALE);
  // The short way, for a backend that draws at once and an image that needs no blending, special
  // render mode or pushed matrix.
  if (plain && backend.IsImmediate()) {
    backend.DrawPlainImage(sampled, image.GetAlphaType() == Image::ALPHATYPE_OPAQUE,
                           state_.transform.Map(Expanded(dest)), ToTextureCoordinates(texels, *sampled.GetImage()));
    return;
  }
  const bool twoHalves = !backend.IsImmediate() && sampled.GetAlphaType() == Image::ALPHATYPE_OPATRANS;
  RenderPasses passes(*state_.renderMode, *state_.blendMode, twoHalves);
  const std::optional<Image::Halves> halves =
      twoHalves ? HalvesIn(image, sampled, texels, blend == Graphics::BLEND_GRAYSCALE) : std::nullopt;
  // When the halves are unknown, or the passes cannot be cut down to them, the full quad is drawn
  // with all passes.
  if (!halves || !passes.KeepHalves(halves->opaque, halves->translucent)) {
    return DrawPart(sampled, passes, dest, texels);
  }
  // Each half leaves the target as it was wherever it has no pixels, so it is drawn over its own pixels alone, where
  // that gives every pixel the same texel.
  const bool crop = IsOneToOne(state_, dest, texels) && imageExpand >= 0 && imageExpand < 1;
  for (const int half : {RenderPass::OPAQUE_HALF, RenderPass::TRANSLUCENT_HALF}) {
    const Box& area = half == RenderPass::OPAQUE_HALF ? halves->opaqueArea : halves->translucentArea;
    if (!crop) {
      DrawPart(sampled, passes.OnlyHalf(half), dest, texels);
      continue;
    }
    // One texel is one pixel here, so the part's distance from the texels' corner is also its
    // distance in `dest`: texels from 40, a part from 44 and `dest` from 100 place it at 104.
    const BoxF part = ToFloat(area);
    DrawPart(sampled, passes.OnlyHalf(half),
             {dest.x + part.x - texels.x, dest.y + part.y - texels.y, part.width, part.height}, part);
  }
}

// Grows the quad by half of `imageExpand` on each side, about its middle: with 0.5, a span of 10
// to 20 becomes 9.75 to 20.25. The texels stay as they are and are stretched over it.
BoxF ImagePainter::Expanded(const BoxF& dest) {
  const float margin = imageExpand / 2;
  return {dest.x - margin, dest.y - margin, dest.width + imageExpand, dest.height + imageExpand};
}

void ImagePainter::DrawPart(Image& sampled, const RenderPasses& passes, const BoxF& dest, const BoxF& texels) {
  state_.backend.DrawImage(sampled, passes, state_.MapCorners(Expanded(dest)),
                           ToTextureCoordinates(texels, *sampled.GetImage()));
}

void ImagePainter::ReplayTasks(const Image& image, const BoxF& dest, const BoxF& source) {
  if (image.textRenderTasks_.IsEmpty() && image.balloonRenderTasks_.IsEmpty()) return;
  // The smaller ratio, so that under uneven stretching the text still fits both ways.
  const float scale = std::min(dest.width / source.width, dest.height / source.height);
  if (!(scale > 0)) return;
  const auto place = [&](const auto& task) {
    return PointF{dest.x + scale * (task.X - source.x), dest.y + scale * (task.Y - source.y)};
  };
  const auto clip = g_.ScopedClip(dest.x, dest.y, dest.width, dest.height);
  // The tasks were sized when they were recorded.
  const Font::LocalizeScope unshrunk(false);

  const int color = g_.GetColor();
  for (const Image::TextRenderTask& task : image.textRenderTasks_) {
    Font font = task.Font;
    // The 0.01 keeps a height such as 23.999 from being cut to 23.
    font.SetSize(Truncate(scale * font.GetHeight() + 0.01F), false);
    const auto taskFont = g_.ScopedFont(font);
    const PointF at = place(task);
    g_.SetColor(task.Color);
    StringPainter(g_, state_).Draw({}, task.Text, at.x, at.y, task.Anchor);
  }
  // The loop sets a colour for each text, so the caller's is put back before the balloons are
  // drawn.
  g_.SetColor(color);

  for (const Image::BalloonRenderTask& task : image.balloonRenderTasks_) {
    const PointF at = place(task);
    task.Balloon->Draw(g_, at.x, at.y, LayerTransform(task), scale);
  }
}

}  // namespace vomel
