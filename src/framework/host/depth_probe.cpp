/*
 * Chooses the depth precision by trying it out. ProbeDepthBits stores the deep setting,
 * KeepsDrawOrder renders overlapping squares with it, and RowsAlternate reads the picture back. If
 * the stripes are missing, the shallow setting replaces it.
 */
#include "framework/host/depth_probe.h"

#include <array>
#include <memory>

#include "framework/android/vomel_plugin.h"
#include "framework/core/config.h"
#include "framework/draw/graphics.h"
#include "framework/render/image.h"
#include "framework/render/offscreen.h"

namespace vomel {
namespace {

constexpr int DEEP = 24;
constexpr int SHALLOW = 16;
constexpr int SIZE = 10;

void SetDepthBits(int bits) {
  Offscreen::DepthBits = bits;
  Graphics::DepthBits = bits;
}

std::shared_ptr<Image> MakeSquare(int color) {
  std::shared_ptr<Image> image = Image::CreateImage(SIZE, SIZE, Image::Format::RGB24);
  image->Clear(color);
  return image;
}

bool RowsAlternate(const Image& image) {
  const Vector<int> column = image.GetARGBPixels(SIZE / 2, 0, 1, SIZE);
  for (int row = 1; row < SIZE; ++row) {
    // The mask leaves out alpha and compares colour only. One pair of equal neighbours fails the
    // test.
    if (((column[row] ^ column[row - 1]) & 0xFFFFFF) == 0) return false;
  }
  return true;
}

/// Draws red and green squares in turn, each a row lower. They are batched by colour, so only the depth buffer can
/// put them in order and make stripes.
bool KeepsDrawOrder() {
  const std::shared_ptr<Image> target = Image::CreateImage(SIZE, SIZE, Image::Format::RGB24);
  const std::array squares{MakeSquare(Graphics::RED), MakeSquare(Graphics::LIME)};
  Offscreen::Render(*target, [&squares](Graphics& g, Offscreen& offscreen) {
    offscreen.Clear(Graphics::BLACK);
    // Each square covers all rows from its own down, so row 3 should show the fourth square. If
    // lime simply covered red, rows 1 to 9 would be equal.
    for (int row = 0; row < SIZE; ++row) g.DrawImage(squares[row % 2], 0, static_cast<float>(row));
    return true;
  });
  const bool striped = RowsAlternate(*target);
  squares[1]->Dispose();
  squares[0]->Dispose();
  target->Dispose();
  return striped;
}

}  // namespace

void ProbeDepthBits() {
  if (VomelPlugin::SupportsDepth24() && !Config::LOWDEPTH_TEST) {
    // Must precede KeepsDrawOrder, which tests the setting in force.
    SetDepthBits(DEEP);
    if (KeepsDrawOrder()) return;
  }
  SetDepthBits(SHALLOW);
}

}  // namespace vomel
