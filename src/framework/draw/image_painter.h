#pragma once

#include "framework/draw/graphics_state.h"
#include "framework/render/optimize_table.h"

namespace vomel {

/// Takes an image region through image clip, flip, drawing table, atlas and grey copy to the back end, and then
/// replays the texts and balloons that were drawn into the image. Made for one draw.
class ImagePainter {
 public:
  /// How many pixels wider and higher than asked every image is drawn.
  static inline float imageExpand = 0.2F;

  ImagePainter(Graphics& g, GraphicsState& state) : g_(g), state_(state) {}

  void DrawWhole(Image& image, float x, float y);
  /// Draws the part `source` of the image into `dest`.
  void DrawRegion(Image& image, BoxF dest, BoxF source);

 private:
  /// False when nothing is left.
  bool ApplyImageClip(const Image& image, BoxF& dest, BoxF& source) const;
  Graphics::Scope ScopedFlip(const BoxF& source);

  void DrawPieces(Image& image, const OptimizeTable& table, const BoxF& dest, const BoxF& source);
  /// `source` is relative to the block or sprite that the piece belongs to.
  void DrawPiece(Image& supplier, const OptimizeTable::Piece& piece, const BoxF& dest, const BoxF& source);

  void DrawBitmap(Image& image, BoxF dest, BoxF source);
  /// The image whose texture holds the pixels, or null. Moves `source` to where they lie in it.
  Image* FindPixels(Image& image, BoxF& source);
  void DrawQuad(Image& image, Image& sampled, const BoxF& dest, const BoxF& texels);
  /// The texels drawn over `dest`, grown by `imageExpand`.
  void DrawPart(Image& sampled, const RenderPasses& passes, const BoxF& dest, const BoxF& texels);
  static BoxF Expanded(const BoxF& dest);

  void ReplayTasks(const Image& image, const BoxF& dest, const BoxF& source);

  Graphics& g_;
  GraphicsState& state_;
};

}  // namespace vomel
