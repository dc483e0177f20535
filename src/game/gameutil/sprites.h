#pragma once

// Ways to draw an animation's frame that the animation itself does not offer. All skip lines without a picture.

#include "framework/draw/seb.h"
#include "game/prelude.h"

namespace orvanta {

/// The sprite's region at its offset, neither mirrored nor blended.
void DrawSprite(Graphics& g, int x, int y, const ImageList& imgs, const Sprite& sprite);
/// The sprite repeated over `width` pixels to the right, or `height` pixels down. The last copy is cut.
void DrawSpriteRow(Graphics& g, int x, int y, const ImageList& imgs, Sprite sprite, int width);
void DrawSpriteColumn(Graphics& g, int x, int y, const ImageList& imgs, Sprite sprite, int height);
/// The sprite from `img`, mirrored as it says.
void DrawSebImage(Graphics& g, int x, int y, const Sprite& sp, Image& img);

/// For a width or height: the sprite's own.
constexpr int OWN_SIZE = -1;

/// The frame at thousandths of the given size: cut where that is smaller than a sprite, stretched where it is larger.
/// Gives the area covered. With a null context it only measures.
Box DrawSeb(Graphics* g, int x, int y, const Seb& seb, const ImageList& imgs, int frame, int w1000, int h1000,
            int maxWidth = OWN_SIZE, int maxHeight = OWN_SIZE);
/// The frame with all its sprites taken from `img`.
void DrawSeb(Graphics& g, int x, int y, const Seb& seb, Image& img, int frame);
/// The frame with its regions moved whole cells to the right or down, unless that reaches the image's edge.
void DrawSebU(Graphics& g, int x, int y, const Seb& seb, const ImageList& imgs, int frame, int ucnt);
void DrawSebU(Graphics& g, int x, int y, const Seb& seb, const ImageList& imgs, int frame, int layer, int ucnt);
void DrawSebV(Graphics& g, int x, int y, const Seb& seb, const ImageList& imgs, int frame, int vcnt);
/// The frame with its sprites' places mirrored about x. The pictures are not.
void DrawSebReverse(Graphics& g, int x, int y, const Seb& seb, int frame, const ImageList& imgs);
/// Every sprite of the frame stretched to one size. Offsets stay.
void DrawSebScale(Graphics& g, int x, int y, const Seb& seb, int frame, int width, int height);
/// The box around the frame when it is drawn at (x, y).
Box GetBRectSeb(const Seb& seb, int x, int y, int frame);
constexpr Box GetImageRect(const Image& /*img*/) { return {0, 0, 32, 32}; }

/// The frame repeated across 0 to `width`, scrolled by x.
void DrawRepeat(Graphics& g, const ResourceManager& res, int seb, int frame, int x, int y, int layer = Seb::ALL_LINES,
                int width = 240);
/// Whole copies of the frame from x until they cover `w` pixels.
void DrawLong(Graphics& g, const ResourceManager& res, int seb, int frame, int layer, int x, int y, int w);

namespace Lib {

/// The frame placed by the size of its bounding box. The short form draws the current frame.
void DrawAnchorSeb(Graphics& g, const ResourceManager& res, int x, int y, int seb, int frame, int layer, int anchor);
void DrawAnchorSeb(Graphics& g, const ResourceManager& res, int x, int y, int seb, int anchor);
/// The frame scaled about its origin.
void DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb, int frame, float scaleW,
                  float scaleH, int layer = Seb::ALL_LINES);
void DrawCenterSeb(Graphics& g, const ResourceManager& res, const Box& area, int seb, int frame);
/// A bar whose frames 0 to 2 are its left cap, middle and right cap.
void DrawWide(Graphics& g, const ResourceManager& res, int seb, int x, int y, int width, int anchor = 0);
/// The first sprite repeated over `w` pixels.
void DrawRepeat(Graphics& g, const ResourceManager& res, int seb, int x, int y, int w);
/// Bar number `imgOff` of a sheet of three-frame bars, cut to the height `imgH`, with a middle of `cenW` pixels.
void DrawRepeat(Graphics& g, const ImageList& img, const Seb& seb, int x, int y, int imgOff, int imgH, int cenW);
/// The frame tiled over the area, scrolled by `scroll`.
void DrawMoveBack(Graphics& g, const Box& area, const ResourceManager& res, int seb, int frame, Point scroll);
/// The frame, brightened in a band `shineW` wide that starts `moveX` from its origin.
void DrawSlashShining(Graphics& g, const ResourceManager& res, int x, int y, int seb, int frame, int shineW, int moveX);
/// The columns of `source`, placed at (x, y), that lie under the band from `moveX`.
void DrawSlashShiningImg(Graphics& g, Image& img, int x, int y, const Box& source, int shineW, int moveX);

}  // namespace Lib
}  // namespace orvanta
