// The context's images and the image clip.

#include <cmath>

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/draw/graphics.h"
#include "framework/draw/graphics_state.h"
#include "framework/draw/image_painter.h"
#include "framework/render/image.h"

namespace vomel {
namespace {

// The shared null check of the drawing calls: a null image makes them return without drawing, and
// is logged only when PRINT is on.
bool IsPresent(ImageRef image) {
  if (image.get() == nullptr && Config::PRINT) Log::Info("[drawImage] image=null");
  return image.get() != nullptr;
}

}  // namespace

void Graphics::DrawImage(ImageRef image, float x, float y) {
  if (IsPresent(image)) ImagePainter(*this, *state_).DrawWhole(*image.get(), x, y);
}

void Graphics::DrawImage(ImageRef image, float dx, float dy, int sx, int sy, int width, int height) {
  // Source and destination get the same size, so the region is not stretched. The null check is
  // left to DrawScaledImage, which keeps a missing image from being logged twice.
  DrawScaledImage(image, dx, dy, width, height, sx, sy, width, height);
}

void Graphics::DrawScaledImage(ImageRef image, float dx, float dy, float width, float height, int sx, int sy,
                               int swidth, int sheight) {
  if (!IsPresent(image)) return;
  ImagePainter(*this, *state_).DrawRegion(*image.get(), {dx, dy, width, height}, ToFloat({sx, sy, swidth, sheight}));
}

void Graphics::ImageCheckUse(ImageRef image) {
  // Null is passed over silently here, without the log entry that a draw would make.
  if (image.get() != nullptr) image.get()->CheckUse();
}

void Graphics::SetFlipMode(int flipmode) { state_->flipMode = flipmode; }

int Graphics::GetFlipMode() const { return state_->flipMode; }

void Graphics::LinearFilter(bool enable) { state_->linearFilter = enable; }

bool Graphics::IsLinearFilter() const { return state_->linearFilter; }

// Stored in a static of the painter, so it outlasts this context and ResetRender does not restore
// it.
void Graphics::SetImageExpand(float expand) { ImagePainter::imageExpand = expand; }

// The values are stored as given; neither origin nor scale is applied at this point.
void Graphics::SetImageClip(float x, float y, float width, float height) { *state_->imageClip = {x, y, width, height}; }

void Graphics::ClearImageClip() { *state_->imageClip = GraphicsState::NO_IMAGE_CLIP; }

std::optional<BoxF> Graphics::GetImageClip() const {
  // Only x is tested, as the mark of no clip. A clip with a NaN in y alone is still returned, so
  // callers have to check that axis themselves.
  if (std::isnan(state_->imageClip->x)) return std::nullopt;
  return *state_->imageClip;
}

Graphics::Scope Graphics::ScopedImageClip(float x, float y, float width, float height) {
  PushImageClip(x, y, width, height);
  return {*this, &Graphics::PopImageClip};
}

void Graphics::PushImageClip() { state_->imageClip.Push(); }

void Graphics::PushImageClip(float x, float y, float width, float height) {
  // Pushing before setting keeps the previous clip on the stack for PopImageClip.
  PushImageClip();
  SetImageClip(x, y, width, height);
}

void Graphics::PopImageClip() { state_->imageClip.Pop(); }

}  // namespace vomel
