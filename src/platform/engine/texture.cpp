/*
 * Keeps a picture's pixels in memory and tracks which rows the graphics side has yet to take over.
 * Writes are reduced to the texture's format and collected as a range of rows, and Apply turns
 * that range into stale rows and a new generation. The pixels in memory can be released; writes
 * then wait as blocks, and reading the pixels brings the picture back and pastes the blocks in.
 * Several const methods change this state, so a read can be costly.
 */
#include "platform/engine/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/engine/gl_storage.h"

namespace platform {
namespace {

constexpr uint32_t OPAQUE = 0xFF000000;

/// Widens the rows from `top` up to `bottom`, which may be none, to take in some more.
void IncludeRows(int& top, int& bottom, int more_top, int more_bottom) {
  // An empty addition must not stretch the range. Otherwise the result spans the gap as well: rows
  // 2 to 5 with rows 8 to 9 give 2 to 9.
  if (more_top >= more_bottom) return;
  const bool none = top >= bottom;
  top = none ? more_top : std::min(top, more_top);
  bottom = none ? more_bottom : std::max(bottom, more_bottom);
}

/// The channel at `shift`, rounded to what `bits` bits can hold.
uint32_t ReduceChannel(uint32_t argb, int shift, int bits) {
  const uint32_t top = (1U << bits) - 1;
  // Rounds to the nearest level and spreads the levels over 0 to 255 again: with 5 bits, 200
  // becomes level 24 and then 197. Reducing the result once more changes nothing.
  const uint32_t level = (((argb >> shift) & 0xFF) * top + 127) / 255;
  return (level * 255 + top / 2) / top << shift;
}

uint32_t Reduce(uint32_t argb, TextureFormat format) {
  switch (format) {
    case TextureFormat::RGB24:
      return OPAQUE | argb;
    case TextureFormat::RGB565:
      return OPAQUE | ReduceChannel(argb, 16, 5) | ReduceChannel(argb, 8, 6) | ReduceChannel(argb, 0, 5);
    case TextureFormat::ARGB4444:
      return ReduceChannel(argb, 24, 4) | ReduceChannel(argb, 16, 4) | ReduceChannel(argb, 8, 4) |
             ReduceChannel(argb, 0, 4);
    case TextureFormat::Alpha8:
      // Only alpha is kept; the colour reads as white.
      return (argb & OPAQUE) | 0xFFFFFF;
    case TextureFormat::ARGB32:
      break;
  }
  return argb;
}

Color Mix(const Color& a, const Color& b, float t) {
  return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format, TextureFilter filter)
    : width_(width), height_(height), format_(format), filter_(filter), storage_(std::make_unique<gl::Storage>()) {
  static std::atomic<uint64_t> last_id = 0;
  // The counter is atomic, so textures made on different threads get different ids, the first
  // being 1.
  storage_->id = ++last_id;
}

Texture::~Texture() {
  // The names are handed over only while the graveyard still exists.
  if (const auto graveyard = storage_->graveyard.lock()) graveyard->Add(this, storage_->names);
}

void Texture::Invalidate(int top, int bottom) {
  IncludeRows(storage_->stale_top, storage_->stale_bottom, top, bottom);
  // Goes up even when the range of rows is empty.
  ++storage_->generation;
}

void Texture::RestoreSource() const { gl::RestoreSource(*this); }

// Starts as blank and released, so no pixel memory is taken until someone reads the pixels.
Texture2D::Texture2D(int width, int height, TextureFormat format, TextureFilter filter)
    : Texture(width, height, format, filter), released_(true), blank_(true) {
  Bitmap::CheckSize(width, height);
  Invalidate(0, height);
}

Texture2D::Texture2D(Bitmap pixels, TextureFormat format, TextureFilter filter)
    : Texture(pixels.width(), pixels.height(), format, filter), pixels_(std::move(pixels)) {
  // Reduces the whole picture to the format and marks its rows as written, which Apply needs to
  // make them stale.
  OnWritten(pixels_.bounds());
  Apply();
}

const Bitmap& Texture2D::pixels() const {
  // Blank must be tested first, since a blank picture is also marked released but can be built
  // here without gl::RestoreSource.
  if (blank_) {
    TakeBackSource(Blank());
    blank_ = false;
  } else if (released_) {
    RestoreSource();
  }
  return pixels_;
}

Bitmap Texture2D::Blank() const { return Bitmap(width(), height(), Reduce(0, format())); }

std::optional<Color> Texture2D::TakeBlank() const {
  // Gives the colour once. The picture stays released but is no longer blank, so a later read goes
  // through RestoreSource.
  if (!std::exchange(blank_, false)) return std::nullopt;
  return Color::FromArgb(Reduce(0, format()));
}

bool Texture2D::ReleaseSource() const {
  // Pixels written and not yet applied are only here.
  if (keep_pixels_ || written_top_ < written_bottom_ || released_ || pixels_.pixels().empty()) return false;
  pixels_ = Bitmap();
  released_ = true;
  return true;
}

void Texture2D::TakeBackSource(Bitmap pixels) const {
  pixels_ = std::move(pixels);
  // Applied blocks are older than written ones, so this order lets the newest pixels win where
  // they overlap. The range of written rows stays, for the next Apply.
  for (auto* blocks : {&applied_blocks_, &written_blocks_}) {
    for (const Block& block : *blocks) pixels_.Paste(block.x, block.y, block.pixels);
    blocks->clear();
  }
  released_ = false;
}

std::vector<Texture::Block> Texture2D::TakeAppliedBlocks() const { return std::exchange(applied_blocks_, {}); }

Color Texture2D::Sample(float u, float v) const {
  const Bitmap& source = pixels();
  if (source.pixels().empty()) return TRANSPARENT_BLACK;
  // fmax and fmin, unlike clamp, also get rid of NaN.
  const auto position = [](float share, int size) {
    // Pixel centres lie at halves: in a picture 4 wide, a share of 0.5 gives 1.5, halfway between
    // pixels 1 and 2. Beyond the outer centres the edge pixel holds.
    return std::fmin(std::fmax(share * static_cast<float>(size) - 0.5F, 0.0F), static_cast<float>(size - 1));
  };
  const float x = position(u, width());
  // Rows count from the top while v counts from the bottom, so v = 1 is row 0.
  const float y = position(1 - v, height());
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const auto row = [&](int at) {
    const int right = std::min(left + 1, width() - 1);
    return Mix(Color::FromArgb(source.At(left, at)), Color::FromArgb(source.At(right, at)), x - std::floor(x));
  };
  return Mix(row(top), row(std::min(top + 1, height() - 1)), y - std::floor(y));
}

void Texture2D::SetPixels(int x, int y, const Bitmap& block) {
  // With no pixels to paste into, a copy of the block waits in written_blocks_.
  if (released_) return Write({x, y, block});
  pixels_.Paste(x, y, block);
  OnWritten({x, y, block.width(), block.height()});
}

void Texture2D::Fill(const PixelRect& area, uint32_t argb) {
  if (released_) {
    // Checked before the bitmap is made, so that a wrong area does not decide its size.
    CheckArea(area);
    return Write({area.x, area.y, Bitmap(area.width, area.height, argb)});
  }
  pixels_.Fill(area, argb);
  OnWritten(area);
}

void Texture2D::CheckArea(const PixelRect& area) const {
  if (!PixelRect{0, 0, width(), height()}.Contains(area)) throw std::out_of_range("pixels outside the picture");
}

void Texture2D::Write(Block block) {
  const PixelRect area{block.x, block.y, block.pixels.width(), block.pixels.height()};
  CheckArea(area);
  if (format() != TextureFormat::ARGB32) {
    for (uint32_t& pixel : block.pixels.pixels()) pixel = Reduce(pixel, format());
  }
  written_blocks_.push_back(std::move(block));
  IncludeRows(written_top_, written_bottom_, area.y, area.y + area.height);
}

void Texture2D::Apply() {
  if (released_) {
    // Appended in the order written, since later blocks must cover earlier ones.
    std::ranges::move(written_blocks_, std::back_inserter(applied_blocks_));
    written_blocks_.clear();
  }
  Invalidate(written_top_, written_bottom_);
  // An empty range again, which also lets ReleaseSource give up the pixels.
  written_top_ = written_bottom_ = 0;
}

void Texture2D::OnWritten(const PixelRect& area) {
  IncludeRows(written_top_, written_bottom_, area.y, area.y + area.height);
  if (format() == TextureFormat::ARGB32) return;
  for (int y = area.y; y < area.y + area.height; ++y) {
    // Touches only the written area; the rest was reduced when it was written.
    for (uint32_t& pixel : pixels_.Row(y).subspan(area.x, area.width)) pixel = Reduce(pixel, format());
  }
}

RenderTexture::RenderTexture(int width, int height, TextureFormat format, TextureFilter filter, Buffers buffers)
    : Texture(width, height, format, filter), buffers_(buffers) {
  // Each side must be from 1 to MAX_SIDE.
  if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE) {
    throw std::length_error("no render target can be " + std::to_string(width) + " x " + std::to_string(height));
  }
  if (format == TextureFormat::Alpha8) throw std::invalid_argument("no render target keeps only alpha");
}

}  // namespace platform
