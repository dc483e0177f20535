// The pictures and scroll bars that the game view draws for the screens.

#include <algorithm>
#include <array>

#include "framework/draw/graphics.h"
#include "game/view/game_view.h"
#include "game/view/texture_sheet.h"

namespace orvanta {
namespace {

/// Game units for each pixel of the sheet.
constexpr float PICTURE_SCALE = 0.75F;

// The row number is the picture's id, so rows and ids must keep the same order. In a row, the
// first two numbers shift the picture from the point it is drawn at, the next two are its corner
// on the sheet and the last two its size. Row 0 is shifted by -5 and -8 pixels, which GetImageRect
// turns into -3.75 and -6 game units.
constexpr auto TEXTURES = std::to_array<SheetPart>({
    {-5, -8, 0, 57, 15, 20},     // TEX_LEFT_ARW
    {-4, -8, 15, 57, 15, 20},    // TEX_RIGHT_ARW
    {-9, -12, 31, 57, 20, 26},   // TEX_LEFT_ARW_L
    {-6, -12, 52, 57, 20, 26},   // TEX_RIGHT_ARW_L
    {-11, -11, 1, 85, 22, 21},   // TEX_MINUS
    {-11, -11, 24, 85, 22, 21},  // TEX_PLUS
    {-14, -14, 47, 85, 28, 28},  // TEX_MINUS_L
    {-14, -14, 76, 85, 28, 28},  // TEX_PLUS_L
    {0, 0, 70, 1, 7, 26},        // TEX_MARKER_LEFT
    {0, 0, 78, 1, 8, 26},        // TEX_MARKER_CENTER
    {0, 0, 87, 1, 7, 26},        // TEX_MARKER_RIGHT
    {-2, -13, 73, 57, 9, 23},    // TEX_TRACK_BAR
    {-8, -15, 0, 0, 20, 18},     // TEX_UP_ARW
    {-8, 0, 0, 19, 20, 18},      // TEX_DOWN_ARW
    {-13, -15, 21, 0, 26, 19},   // TEX_UP_ARW_L
    {-13, -4, 21, 20, 26, 19},   // TEX_DOWN_ARW_L
});

TextureSheet& Sheet() {
  static TextureSheet sheet("buttoneffect.png", 128);
  return sheet;
}

constexpr int THUMB_GRABBED = Graphics::GetColorOfRGB(240, 130, 0);

/// The groove of a scroll bar, and the colours of a thumb at rest in it.
struct Track {
  Box groove;
  int body;
  int corners;
};

Track DrawDarkTrack(Graphics& g, int x, int y, int w, int h) {
  g.SetColor(72, 33, 35);
  g.FillRect(x - 1, y + 1, w + 3, h);
  g.FillRect(x, y + 2, w + 1, 1);
  g.FillRect(x, y + h - 3, w + 1, 1);
  constexpr int THUMB = Graphics::GetColorOfRGB(202, 204, 2);
  // One row of the bar stays free above and below the groove: for y = 10 and h = 100 the bar fills
  // rows 11 to 110 and the groove rows 12 to 109.
  return {{x, y + 2, w + 1, h - 2}, THUMB, THUMB};
}

Track DrawWoodenTrack(Graphics& g, int x, int y, int w, int h) {
  constexpr int WOOD = Graphics::GetColorOfRGB(202, 150, 66);
  g.SetColor(168, 95, 80);
  g.FillRect(x, y - 1, w + 2, h + 2);
  g.SetColor(WOOD);
  // Covers the darker rectangle except for its rightmost column and bottom row, which remain as an
  // edge, so it must be painted second.
  g.FillRect(x - 1, y - 1, w + 2, h + 1);
  g.FillRect(x, y, w, 1);
  g.FillRect(x, y + h - 3, w, 1);
  return {{x, y, w, h}, Graphics::GetColorOfRGB(243, 210, 114), WOOD};
}

}  // namespace

void GameView::Load(JarInflater& jar) { Sheet().Load(jar); }

GameView::ImageRect GameView::GetImageRect(int imgId) {
  // An id outside the table throws std::out_of_range here.
  const SheetPart& part = TEXTURES.at(imgId);
  return {part.x * PICTURE_SCALE, part.y * PICTURE_SCALE, part.w * PICTURE_SCALE, part.h * PICTURE_SCALE};
}

void GameView::DrawImage(Graphics& g, float x, float y, int imgId) {
  const ImageRect rect = GetImageRect(imgId);
  DrawScaledImage(g, x, y, rect.w, rect.h, imgId);
}

void GameView::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) {
  const ImageRect rect = GetImageRect(imgId);
  // The shift keeps its natural size whatever w and h are, so stretching a picture does not move
  // its top left corner.
  Sheet().Draw(g, TEXTURES.at(imgId), {x + rect.x, y + rect.y, w, h});
}

TouchEffect& GameView::AddEffect(int id, int x, int y, int imgId, const TouchComponent* c) {
  TouchEffectManager& effects = TouchEffectManager::GetInstance();
  // Without a picture the effect starts at the bare point; otherwise it starts where DrawImage
  // would put the same picture, at the same size.
  if (imgId == TEX_NONE) return effects.AddEffect(GetInstance(), id, x, y, c);
  const ImageRect rect = GetImageRect(imgId);
  return effects.AddEffect(GetInstance(), id, x + rect.x, y + rect.y, c,
                           Sheet().Cut(TEXTURES.at(imgId), rect.w, rect.h));
}

std::optional<GameView::Thumb> GameView::DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value,
                                                            int maximum, int largeChange, bool touch, int type) {
  const auto [groove, body, corners] = type == 0 ? DrawDarkTrack(g, x, y, w, h) : DrawWoodenTrack(g, x, y, w, h);
  // At least 1, because the divisions below need a divisor even for an empty list.
  const int rows = std::max({maximum + 1, largeChange, 1});
  // With a groove 100 high from 0, maximum 19 and largeChange 5 there are 20 rows, so value 10
  // gives top 50 and height 25. Multiplying before dividing keeps the integer result from
  // collapsing to 0.
  const int top = groove.y + value * groove.height / rows;
  // The second bound cuts the thumb at the groove's end: in the same example, value 18 gives top
  // 90 and height 10 instead of 25.
  const int height = std::min(largeChange * groove.height / rows, groove.y + groove.height - top);
  // The track is already painted by now, so the bar still shows, without a thumb.
  if (height < 1) return std::nullopt;

  g.SetColor(touch ? THUMB_GRABBED : body);
  g.FillRect(x, top, groove.width, height);
  // At rest in the wooden track the corner pixels take the wood's colour, which makes the thumb
  // look rounded.
  g.SetColor(touch ? THUMB_GRABBED : corners);
  for (const int cornerY : {top, top + height - 1}) {
    for (const int cornerX : {x, x + groove.width - 1}) g.FillRect(cornerX, cornerY, 1, 1);
  }
  return Thumb{top, height};
}

}  // namespace orvanta
