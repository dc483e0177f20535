#include "platform/engine/gl_device.h"

#include <GLES3/gl3.h>
// After the core header, which it needs.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/gl_raster.h"

namespace platform::gl {
namespace {

/// Between ARGB values and OpenGL's bytes R, G, B, A, in either direction.
uint32_t SwapRedAndBlue(uint32_t pixel) {
  static_assert(std::endian::native == std::endian::little);
  return (pixel & 0xFF00FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF);
}

GLenum TargetFormat(TextureFormat format) {
  switch (format) {
    case TextureFormat::ARGB4444:
      return GL_RGBA4;
    case TextureFormat::RGB565:
      return GL_RGB565;
    case TextureFormat::RGB24:
      return GL_RGB8;
    case TextureFormat::Alpha8:
      return GL_R8;
    case TextureFormat::ARGB32:
      break;
  }
  return GL_RGBA8;
}

void DescribeAttribute(GLuint attribute, int floats, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
  glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

/// Whether the context has an extension by that name.
bool HasExtension(std::string_view wanted) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))) == wanted) return true;
  }
  return false;
}

/// Whether the rasteriser is one of Mesa's in software, which draw in main memory: a frame read back is then a copy of
/// memory, and the pixels can be held and read in the window's order. A GPU would wait for a frame read back, and
/// turns rows over in its own copy for nothing.
bool RasterisesInMainMemory() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer.starts_with("llvmpipe") && !renderer.starts_with("softpipe")) return false;
  return HasExtension("GL_EXT_texture_format_BGRA8888") && HasExtension("GL_EXT_read_format_bgra");
}

/// Makes a texture that holds its pixels as the bytes B, G, R, A, and binds it.
GLuint MakeTextureInWindowOrder(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // That order has no sized format to store.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
  return texture;
}

GLuint MakeDepthAndStencil(int width, int height) {
  GLuint renderbuffer = 0;
  glGenRenderbuffers(1, &renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  return renderbuffer;
}

/// `shared_depth_stencil`, when not 0, is a renderbuffer of the target's size that it uses and does not own, and whose
/// depth and stencil it leaves as they are unless `fresh`.
void AttachFramebuffer(Names& names, const RenderTexture& target, bool alpha_held, GLuint shared_depth_stencil = 0,
                       bool fresh = true) {
  const bool depth_and_stencil = target.buffers() == RenderTexture::Buffers::ColourDepthAndStencil;
  GLuint depth_stencil = shared_depth_stencil;
  if (depth_and_stencil && depth_stencil == 0) {
    depth_stencil = names.depth_stencil = MakeDepthAndStencil(target.width(), target.height());
  }
  glGenFramebuffers(1, &names.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, names.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, names.texture, 0);
  if (depth_and_stencil) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_stencil);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(depth_and_stencil ? "OpenGL ES cannot make a render target with depth and stencil"
                                               : "OpenGL ES cannot make a render target");
  }
  const bool clears = depth_and_stencil && (shared_depth_stencil == 0 || fresh);
  ClearBoundFramebuffer({.color = TRANSPARENT_BLACK, .depth = clears, .stencil = clears}, std::nullopt, 0, alpha_held);
  if (depth_and_stencil) {
    // A software rasteriser clears part of a framebuffer that has depth and stencil several times slower than one
    // without, also where only the colour is cleared. Draws keep the whole framebuffer, which rasterises them as
    // before.
    glGenFramebuffers(1, &names.colour_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, names.colour_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, names.texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw std::runtime_error("OpenGL ES cannot make a render target");
    }
  }
}

bool DrawsNothing(const DrawState& state) {
  if (state.scissor && (state.scissor->width <= 0 || state.scissor->height <= 0)) return true;
  return state.texture != nullptr && (state.texture->width() == 0 || state.texture->height() == 0);
}

/// An Alpha8 texture holds the alpha in its red channel, and is sampled as white with that alpha.
bool KeepsOnlyAlpha(const Texture& texture) { return texture.format() == TextureFormat::Alpha8; }

void SampleRedAsWhiteAlpha() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

/// Reads the whole of a texture object, as ARGB pixels from the top row.
Bitmap ReadTextureObject(GLuint texture, int width, int height) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  Bitmap bitmap(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  for (uint32_t& pixel : bitmap.pixels()) pixel = SwapRedAndBlue(pixel);
  bitmap.FlipRows();
  return bitmap;
}

/// Clears the whole of a texture object that is not a render target.
void ClearTextureObject(GLuint texture, const Color& color) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  ClearBoundFramebuffer({.color = color});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
}

/// The area of a triangle, in pixels, that lies within `bounds` (counted from the bottom left, as vertices are).
double CoveredArea(const Vertex& a, const Vertex& b, const Vertex& c, const FloatRect& bounds) {
  struct Point {
    double x, y;
  };
  // The triangle is cut by each edge of the bounds in turn; a triangle cut four times has at most seven corners.
  std::array<Point, 8> corners{
      {{a.position.x, a.position.y}, {b.position.x, b.position.y}, {c.position.x, c.position.y}}};
  const auto [low_x, high_x] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
  const auto [low_y, high_y] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  if (high_x <= bounds.x || low_x >= bounds.x + bounds.width || high_y <= bounds.y ||
      low_y >= bounds.y + bounds.height) {
    return 0;
  }
  if (low_x >= bounds.x && high_x <= bounds.x + bounds.width && low_y >= bounds.y &&
      high_y <= bounds.y + bounds.height) {
    double twice_area = 0;
    for (size_t i = 0; i < 3; ++i) {
      twice_area += corners[i].x * corners[(i + 1) % 3].y - corners[(i + 1) % 3].x * corners[i].y;
    }
    return std::abs(twice_area) / 2;
  }
  std::array<Point, 8> cut{};
  size_t count = 3;
  const auto clip = [&](auto inside, auto crossing) {
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
      const Point& from = corners[i];
      const Point& to = corners[(i + 1) % count];
      if (inside(from)) cut[kept++] = from;
      if (inside(from) != inside(to)) cut[kept++] = crossing(from, to);
    }
    corners = cut;
    count = kept;
  };
  const auto along_x = [](double edge) {
    return [edge](const Point& from, const Point& to) {
      return Point{edge, from.y + (to.y - from.y) * (edge - from.x) / (to.x - from.x)};
    };
  };
  const auto along_y = [](double edge) {
    return [edge](const Point& from, const Point& to) {
      return Point{from.x + (to.x - from.x) * (edge - from.y) / (to.y - from.y), edge};
    };
  };
  const double left = bounds.x;
  const double right = bounds.x + bounds.width;
  const double bottom = bounds.y;
  const double top = bounds.y + bounds.height;
  clip([left](const Point& p) { return p.x >= left; }, along_x(left));
  clip([right](const Point& p) { return p.x <= right; }, along_x(right));
  clip([bottom](const Point& p) { return p.y >= bottom; }, along_y(bottom));
  clip([top](const Point& p) { return p.y <= top; }, along_y(top));
  double twice_area = 0;
  for (size_t i = 0; i < count; ++i) {
    const Point& from = corners[i];
    const Point& to = corners[(i + 1) % count];
    twice_area += from.x * to.y - to.x * from.y;
  }
  return std::abs(twice_area) / 2;
}

int64_t Area(const RenderTexture& target) { return static_cast<int64_t>(target.width()) * target.height(); }

}  // namespace

/// Clears the bound framebuffer, or only `area` of it, counted from the top left of its `height` rows.
void ClearBoundFramebuffer(const gpu::ClearOptions& what, const std::optional<PixelRect>& area, int height,
                           bool alpha_held) {
  if (area) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area->x, height - area->y - area->height, area->width, area->height);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  // Every channel is written, or a software rasteriser clears by drawing: a framebuffer that holds its alpha at one
  // is cleared to one.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  if (what.color) glClearColor(what.color->r, what.color->g, what.color->b, alpha_held ? 1.0F : what.color->a);
  glClear((what.color ? GL_COLOR_BUFFER_BIT : 0) | (what.depth ? GL_DEPTH_BUFFER_BIT : 0) |
          (what.stencil ? GL_STENCIL_BUFFER_BIT : 0));
}

/// The pixels of triangles that lie within a scissor, counted from the top left, and a target's `width` × `height`.
template <typename Index>
int64_t CoveredPixels(std::span<const Vertex> vertices, std::span<const Index> indices,
                      const std::optional<PixelRect>& scissor, int width, int height) {
  FloatRect bounds{0, 0, static_cast<float>(width), static_cast<float>(height)};
  if (scissor) {
    const PixelRect& area = *scissor;
    const float bottom = std::max(static_cast<float>(height - area.y - area.height), 0.0F);
    const float top = std::min(static_cast<float>(height - area.y), bounds.height);
    bounds = {std::max(static_cast<float>(area.x), 0.0F), bottom, 0, std::max(top - bottom, 0.0F)};
    bounds.width =
        std::max(std::min(static_cast<float>(area.x + area.width), static_cast<float>(width)) - bounds.x, 0.0F);
  }
  double area = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    area += CoveredArea(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], bounds);
  }
  return std::llround(area);
}

template int64_t CoveredPixels(std::span<const Vertex>, std::span<const uint16_t>, const std::optional<PixelRect>&, int,
                               int);
template int64_t CoveredPixels(std::span<const Vertex>, std::span<const uint32_t>, const std::optional<PixelRect>&, int,
                               int);

Device::Device(int screen_width, int screen_height) {
  GLint version = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &version);
  if (version < 3) throw std::runtime_error("OpenGL ES 3 is not available");

  glDisable(GL_DITHER);
  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  DescribeAttribute(Pipelines::POSITION, 3, offsetof(Vertex, position));
  DescribeAttribute(Pipelines::TEXCOORD, 2, offsetof(Vertex, u));
  DescribeAttribute(Pipelines::COLOR, 4, offsetof(Vertex, color));
  through_memory_ = RasterisesInMainMemory();
  reads_from_the_top_ = through_memory_ && HasExtension("GL_ANGLE_pack_reverse_row_order");
  ResizeScreen(screen_width, screen_height);
  Realize(*screen_);
}

Device::~Device() {
  // The textures live on, and will upload their pixels to the next context.
  graveyard_->RestoreAll([this](const Texture& texture) { texture.TakeBackSource(ReadSource(texture)); });
  screen_.reset();
  kept_.reset();
  DeleteBuried();
  DeleteWindowPicture();
  glDeleteRenderbuffers(1, &screen_depth_stencil_.renderbuffer);
  glDeleteBuffers(1, &index_buffer_);
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
}

void Device::ResizeScreen(int width, int height) {
  width = std::clamp(width, 1, RenderTexture::MAX_SIDE);
  height = std::clamp(height, 1, RenderTexture::MAX_SIDE);
  if (screen_ && screen_->width() == width && screen_->height() == height) return;
  Flush();
  if (std::exchange(keep_screen_, false)) kept_ = std::move(screen_);
  screen_.reset();
  SetScreenSize(width, height);
}

void Device::SetScreenSize(int width, int height) {
  if (screen_ && screen_->width() == width && screen_->height() == height) return;
  screen_ = std::make_unique<RenderTexture>(width, height, TextureFormat::RGB24);
}

void Device::WillWrite(const RenderTexture& target) {
  if (!keep_screen_ || &target != screen_.get()) return;
  // The copy below needs the kept frame's pixels.
  Flush();
  keep_screen_ = false;
  const int width = screen_->width();
  const int height = screen_->height();
  std::swap(screen_, kept_);
  SetScreenSize(width, height);
  stats_.pixels_copied += Area(*screen_);
  // Its pixels are now those of the kept frame, which were drawn by the same ops.
  ContentOf(screen_->storage_->id) = ContentOf(kept_->storage_->id);
  // The frame goes on where it was, on a copy.
  if (pixels_enabled_) {
    // Making a framebuffer binds it, so both are made before either is bound.
    const GLuint source = Realize(*kept_).framebuffer;
    const GLuint destination = Realize(*screen_).framebuffer;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    // The two share their depth and stencil, which hold the kept frame's still.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

const RenderTexture* Device::SetTarget(const RenderTexture* target) {
  if (target != target_) CloseBatch();
  return std::exchange(target_, target);
}

std::optional<PixelRect> Device::SetBounds(std::optional<PixelRect> bounds) {
  if (bounds != bounds_) CloseBatch();
  return std::exchange(bounds_, bounds);
}

void Device::BeginFrame() {
  Flush();
  stats_ = {};
  // What a target held some frames ago is no longer compared with: it has been drawn again, or is gone.
  ++frame_number_;
  std::erase_if(contents_, [this](const auto& entry) { return entry.second.last_frame + 8 < frame_number_; });
  const RenderTexture* previous = SetTarget(nullptr);
  if (std::exchange(keep_screen_, false)) {
    // The whole screen is cleared below, so nothing of the kept frame needs copying.
    const int width = screen_->width();
    const int height = screen_->height();
    std::swap(screen_, kept_);
    SetScreenSize(width, height);
  }
  Clear({.color = BLACK, .depth = true, .stencil = true});
  SetTarget(previous);
  DeleteBuried();
  // Programs are compiled when draws first need them, most of them in a screen's first frame.
  pipelines_.ReleaseCompiler();
}

void Device::CopyScreen(const RenderTexture* to, int width, int height) {
  Flush();
  stats_.pixels_copied += static_cast<int64_t>(width) * height;
  if (to != nullptr) {
    Content& content = ContentOf(to->storage_->id);
    content.known = false;
    content.Changed(++last_generation_, std::nullopt);
  }
  if (!pixels_enabled_) return;
  if (to == nullptr && through_memory_ && width == screen_->width() && height == screen_->height()) {
    return CopyScreenToWindowThroughMemory();
  }
  const GLuint destination = to != nullptr ? Realize(*to).framebuffer : 0;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Realize(*screen_).framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBlitFramebuffer(0, 0, screen_->width(), screen_->height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Device::CopyScreenToWindowThroughMemory() {
  const int width = screen_->width();
  const int height = screen_->height();
  const auto row = static_cast<size_t>(width);
  window_rows_.resize(row * static_cast<size_t>(height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Realize(*screen_).framebuffer);
  if (reads_from_the_top_) {
    // Each row goes where the window has it as it is read, and nothing is turned over after.
    glPixelStorei(GL_PACK_REVERSE_ROW_ORDER_ANGLE, GL_TRUE);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, window_rows_.data());
    glPixelStorei(GL_PACK_REVERSE_ROW_ORDER_ANGLE, GL_FALSE);
  } else {
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, window_rows_.data());
    // From the bottom row, as OpenGL reads them, to the window's, from the top.
    window_row_.resize(row);
    for (size_t top = 0, bottom = static_cast<size_t>(height) - 1; top < bottom; ++top, --bottom) {
      uint32_t* upper = window_rows_.data() + top * row;
      uint32_t* lower = window_rows_.data() + bottom * row;
      std::memcpy(window_row_.data(), upper, row * sizeof(uint32_t));
      std::memcpy(upper, lower, row * sizeof(uint32_t));
      std::memcpy(lower, window_row_.data(), row * sizeof(uint32_t));
    }
  }
  if (window_picture_.width != width || window_picture_.height != height) {
    DeleteWindowPicture();
    window_picture_ = {.texture = MakeTextureInWindowOrder(width, height), .width = width, .height = height};
    glGenFramebuffers(1, &window_picture_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, window_picture_.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, window_picture_.texture, 0);
  }
  glBindTexture(GL_TEXTURE_2D, window_picture_.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, window_rows_.data());
  // Its rows hold the picture from the top, as the window's do. OpenGL counts the window's rows from the bottom and
  // the picture's from the first, so the copy is given its rows the other way round, and moves each as it is.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, window_picture_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLuint Device::ScreenDepthAndStencil(const RenderTexture& screen) {
  SharedDepthStencil& shared = screen_depth_stencil_;
  if (shared.renderbuffer == 0 || shared.width != screen.width() || shared.height != screen.height()) {
    // A kept frame of the old size keeps the old one while it lives, as its framebuffer, unbound, holds it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &shared.renderbuffer);
    shared = {.renderbuffer = MakeDepthAndStencil(screen.width(), screen.height()),
              .width = screen.width(),
              .height = screen.height()};
  }
  return shared.renderbuffer;
}

bool& Device::DepthAndStencilUsed(const PendingOp& pending) {
  const unsigned shared = pending.shared_depth_stencil;
  if (shared != 0 && shared == screen_depth_stencil_.renderbuffer) return screen_depth_stencil_.used;
  return ContentOf(pending.target_id).depth_and_stencil_used;
}

void Device::DeleteWindowPicture() {
  glDeleteFramebuffers(1, &window_picture_.framebuffer);
  glDeleteTextures(1, &window_picture_.texture);
  window_picture_ = {};
}

void Device::Draw(const DrawState& given, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                  const Matrix4* transform) {
  DrawState state = given;
  if (bounds_) state.scissor = state.scissor ? Intersect(*state.scissor, *bounds_) : *bounds_;
  if (indices.empty() || DrawsNothing(state)) return;
  if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
    throw std::out_of_range("the indices do not make triangles of these vertices");
  }
  WillWrite(target());
  if (!CanMerge(state)) {
    if (HidesBatch(state, vertices, indices, transform)) DropBatch();
    OpenBatch(state);
  }

  const size_t first = batch_.vertices.size();
  batch_.vertices.insert(batch_.vertices.end(), vertices.begin(), vertices.end());
  for (const uint16_t index : indices) batch_.indices.push_back(static_cast<uint32_t>(first + index));
  if (transform != nullptr) {
    for (Vertex& vertex : std::span(batch_.vertices).subspan(first)) {
      vertex.position = transform->MultiplyPoint(vertex.position);
    }
  }
  CountCoverage(state, std::span(batch_.vertices).subspan(first), indices);
}

void Device::CountCoverage(const DrawState& state, std::span<const Vertex> vertices,
                           std::span<const uint16_t> indices) {
  const RenderTexture& drawn = target();
  const int64_t covered = CoveredPixels(vertices, indices, state.scissor, drawn.width(), drawn.height());
  (&drawn == screen_.get() ? stats_.screen_pixels_drawn : stats_.texture_pixels_drawn) += covered;
  batch_.covered += covered;
  batch_.covered_screen = &drawn == screen_.get();
}

bool Device::HidesBatch(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                        const Matrix4* transform) const {
  // The pending batch must write colour alone, and the draw every colour of an upright rectangle, whatever is there.
  const PipelineState& pending = batch_.state.pipeline;
  const bool writes_only_colour = pending.depth == DepthMode::Off || pending.depth == DepthMode::Test;
  if (batch_.indices.empty() || !writes_only_colour ||
      (pending.stencil != StencilMode::Off && pending.stencil != StencilMode::Inside)) {
    return false;
  }
  const PipelineState& pipeline = state.pipeline;
  if (pipeline.blend != Blend::Replace || pipeline.alpha_test != AlphaTest::Off || pipeline.depth != DepthMode::Off ||
      pipeline.stencil != StencilMode::Off || vertices.size() != 4 ||
      !std::ranges::equal(indices, std::array<uint16_t, 6>{0, 1, 2, 0, 2, 3})) {
    return false;
  }
  std::array<Vector3, 4> corners{};
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i] = transform != nullptr ? transform->MultiplyPoint(vertices[i].position) : vertices[i].position;
  }
  // Corners in order around an upright rectangle: each differs from the next in one coordinate alone.
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector3& from = corners[i];
    const Vector3& to = corners[(i + 1) % corners.size()];
    if ((from.x == to.x) == (from.y == to.y)) return false;
  }
  float left = std::min(corners[0].x, corners[2].x);
  float right = std::max(corners[0].x, corners[2].x);
  float bottom = std::min(corners[0].y, corners[2].y);
  float top = std::max(corners[0].y, corners[2].y);
  // On whole pixels no pixel's centre lies on an edge, where the rectangle might leave it to its neighbour; a scissor's
  // edges are whole.
  const auto whole = [](float edge) { return std::floor(edge) == edge; };
  if (state.scissor) {
    const PixelRect& area = *state.scissor;
    const auto height = static_cast<float>(target().height());
    left = std::max(left, static_cast<float>(area.x));
    right = std::min(right, static_cast<float>(area.x + area.width));
    bottom = std::max(bottom, height - static_cast<float>(area.y + area.height));
    top = std::min(top, height - static_cast<float>(area.y));
  }
  if (!whole(left) || !whole(right) || !whole(bottom) || !whole(top)) return false;
  return std::ranges::all_of(batch_.vertices, [&](const Vertex& vertex) {
    return vertex.position.x >= left && vertex.position.x <= right && vertex.position.y >= bottom &&
           vertex.position.y <= top;
  });
}

void Device::DropBatch() {
  (batch_.covered_screen ? stats_.screen_pixels_drawn : stats_.texture_pixels_drawn) -= batch_.covered;
  --stats_.draw_calls;
  batch_.vertices.clear();
  batch_.indices.clear();
}

bool Device::CanMerge(const DrawState& state) const {
  if (batch_.indices.empty() || state != batch_.state) return false;
  if (state.texture == nullptr) return true;
  return state.texture->storage_->id == batch_.texture_id && (!pixels_enabled_ || IsUpToDate(*state.texture));
}

void Device::OpenBatch(const DrawState& state) {
  CloseBatch();
  // A draw recorded before sees the texture as it was: it is rasterised before the texture takes new pixels.
  if (pixels_enabled_ && state.texture != nullptr && !IsUpToDate(*state.texture) &&
      IsRecorded(state.texture->storage_->id)) {
    Flush();
  }
  batch_.state = state;
  batch_.texture_id = state.texture != nullptr ? state.texture->storage_->id : 0;
  batch_.texture_name = state.texture != nullptr && pixels_enabled_ ? Realize(*state.texture).texture : 0;
  batch_.samples_target = dynamic_cast<const RenderTexture*>(state.texture) != nullptr;
  batch_.texture_generation = state.texture != nullptr ? GenerationOf(*state.texture) : 0;
  batch_.filter = state.texture != nullptr ? state.texture->filter() : TextureFilter::Point;
  // What can fail is done now, so that flushing is safe in a destructor.
  if (pixels_enabled_) {
    Realize(target());
    pipelines_.Prepare(state.pipeline, state.texture != nullptr);
  }
  ++stats_.draw_calls;
}

void Device::CloseBatch() {
  if (!batch_.indices.empty()) {
    const RenderTexture& drawn = target();
    PendingOp& pending = pending_.emplace_back();
    pending.op = {.kind = RecordedOp::Kind::Draw,
                  .state = batch_.state,
                  .texture_id = batch_.texture_id,
                  .texture_generation = batch_.texture_generation,
                  .filter = batch_.filter,
                  .first_vertex = static_cast<uint32_t>(pending_vertices_.size()),
                  .vertex_count = static_cast<uint32_t>(batch_.vertices.size()),
                  .first_index = static_cast<uint32_t>(pending_indices_.size()),
                  .index_count = static_cast<uint32_t>(batch_.indices.size())};
    pending.op.state.texture = nullptr;
    pending.target_id = drawn.storage_->id;
    pending.framebuffer = drawn.storage_->names.framebuffer;
    pending.texture_name = batch_.texture_name;
    pending.width = drawn.width();
    pending.height = drawn.height();
    pending.depth_and_stencil = drawn.buffers() == RenderTexture::Buffers::ColourDepthAndStencil;
    pending.alpha_held = drawn.storage_->in_window_order;
    pending.shared_depth_stencil = drawn.storage_->shared_depth_stencil;
    pending.on_screen = batch_.covered_screen;
    pending.samples_target = batch_.samples_target;
    pending.covered = batch_.covered;
    pending_vertices_.insert(pending_vertices_.end(), batch_.vertices.begin(), batch_.vertices.end());
    pending_indices_.insert(pending_indices_.end(), batch_.indices.begin(), batch_.indices.end());
    pending.op.reach = OpArea(pending.op, pending_vertices_, pending_indices_, pending.width, pending.height);
  }
  batch_.vertices.clear();
  batch_.indices.clear();
  batch_.covered = 0;
}

void Device::Flush() {
  CloseBatch();
  Resolve();
}

void Device::Clear(const gpu::ClearOptions& what) {
  CloseBatch();
  WillWrite(target());
  const RenderTexture& cleared = target();
  const PixelRect whole{0, 0, cleared.width(), cleared.height()};
  // Within bounds only they are cleared: nothing outside them is drawn, so nothing there reads depth or stencil.
  const PixelRect area = bounds_ ? Intersect(*bounds_, whole) : whole;
  if (IsEmpty(area) || !(what.color || what.depth || what.stencil)) return;
  stats_.pixels_cleared += AreaOf(area);
  if (pixels_enabled_) Realize(cleared);
  PendingOp& pending = pending_.emplace_back();
  pending.op = {.kind = RecordedOp::Kind::Clear, .clear = what, .area = area};
  pending.target_id = cleared.storage_->id;
  pending.framebuffer = cleared.storage_->names.framebuffer;
  pending.colour_framebuffer = cleared.storage_->names.colour_framebuffer;
  pending.width = cleared.width();
  pending.height = cleared.height();
  pending.depth_and_stencil = cleared.buffers() == RenderTexture::Buffers::ColourDepthAndStencil;
  pending.alpha_held = cleared.storage_->in_window_order;
  pending.shared_depth_stencil = cleared.storage_->shared_depth_stencil;
  pending.on_screen = &cleared == screen_.get();
}

Bitmap Device::ReadPixels(const PixelRect& area) {
  const RenderTexture& source = target();
  if (!PixelRect{0, 0, source.width(), source.height()}.Contains(area)) {
    throw std::out_of_range("pixels outside the render target");
  }
  Flush();
  Bitmap bitmap(area.width, area.height);
  glBindFramebuffer(GL_FRAMEBUFFER, Realize(source).framebuffer);
  glReadPixels(area.x, source.height() - area.y - area.height, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels().data());
  for (uint32_t& pixel : bitmap.pixels()) pixel = SwapRedAndBlue(pixel);
  bitmap.FlipRows();
  return bitmap;
}

void Device::RestoreSource(const Texture& texture) {
  if (std::this_thread::get_id() != owner_) {
    throw std::logic_error("only the drawing thread can read back a texture's pixels");
  }
  Flush();
  texture.TakeBackSource(ReadSource(texture));
  graveyard_->SetReleased(&texture, false);
}

Bitmap Device::ReadSource(const Texture& texture) {
  Bitmap pixels = ReadTextureObject(texture.storage_->names.texture, texture.width(), texture.height());
  if (KeepsOnlyAlpha(texture)) {
    // Read back as red, with no green or blue and full alpha.
    for (uint32_t& pixel : pixels.pixels()) pixel = (pixel & 0xFF0000) << 8 | 0xFFFFFF;
  }
  return pixels;
}

void Device::SetPixelsEnabled(bool enabled) {
  Flush();
  // Without pixels the targets hold nothing of what was drawn, so nothing is compared across the change.
  if (std::exchange(pixels_enabled_, enabled) != enabled) contents_.clear();
}

bool Device::IsUpToDate(const Texture& texture) {
  const Storage& storage = *texture.storage_;
  return storage.stale_top >= storage.stale_bottom && storage.filter == texture.filter();
}

const Names& Device::Realize(const Texture& texture) {
  Storage& storage = *texture.storage_;
  if (storage.graveyard.expired()) Allocate(texture);
  if (IsUpToDate(texture)) return storage.names;

  glBindTexture(GL_TEXTURE_2D, storage.names.texture);
  const GLint filter = texture.filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  storage.filter = texture.filter();
  if (storage.stale_top < storage.stale_bottom) Upload(texture);
  return storage.names;
}

void Device::Allocate(const Texture& texture) {
  // Not from GetSource, which would make a blank texture's pixels in main memory.
  const bool is_target = texture.IsTarget();
  // The screen has no alpha, so it can be held in the window's order with the alpha at one.
  const bool in_window_order = through_memory_ && (&texture == screen_.get() || &texture == kept_.get());
  Storage& storage = *texture.storage_;
  storage = {.id = storage.id,
             .graveyard = graveyard_,
             .in_window_order = in_window_order,
             .stale_bottom = is_target ? 0 : texture.height()};

  if (in_window_order) {
    storage.names.texture = MakeTextureInWindowOrder(texture.width(), texture.height());
  } else {
    glGenTextures(1, &storage.names.texture);
    glBindTexture(GL_TEXTURE_2D, storage.names.texture);
    // Pixels from main memory have been reduced to their format already.
    glTexStorage2D(GL_TEXTURE_2D, 1, is_target || KeepsOnlyAlpha(texture) ? TargetFormat(texture.format()) : GL_RGBA8,
                   texture.width(), texture.height());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (KeepsOnlyAlpha(texture)) SampleRedAsWhiteAlpha();
  if (is_target) {
    const auto& target = static_cast<const RenderTexture&>(texture);
    if (&texture == screen_.get() || &texture == kept_.get()) {
      const bool fresh =
          screen_depth_stencil_.width != target.width() || screen_depth_stencil_.height != target.height();
      storage.shared_depth_stencil = ScreenDepthAndStencil(target);
      AttachFramebuffer(storage.names, target, in_window_order, storage.shared_depth_stencil, fresh);
    } else {
      AttachFramebuffer(storage.names, target, in_window_order);
    }
  }
  if (const std::optional<Color> blank = texture.TakeBlank()) {
    ClearTextureObject(storage.names.texture, KeepsOnlyAlpha(texture) ? Color{blank->a, 0, 0, 1} : *blank);
    graveyard_->SetReleased(&texture, true);
  }
}

void Device::Upload(const Texture& texture) {
  Storage& storage = *texture.storage_;
  if (texture.IsSourceReleased()) {
    for (Texture::Block& block : texture.TakeAppliedBlocks()) {
      stats_.pixels_uploaded += int64_t{block.pixels.width()} * block.pixels.height();
      UploadPixels(texture, block.x, block.y, std::move(block.pixels));
    }
  } else {
    stats_.pixels_uploaded += int64_t{texture.width()} * (storage.stale_bottom - storage.stale_top);
    UploadPixels(
        texture, 0, storage.stale_top,
        texture.GetSource()->Crop({0, storage.stale_top, texture.width(), storage.stale_bottom - storage.stale_top}));
  }
  storage.stale_top = storage.stale_bottom = 0;
  ++stats_.texture_uploads;
  if (texture.ReleaseSource()) graveyard_->SetReleased(&texture, true);
}

void Device::UploadPixels(const Texture& texture, int x, int y, Bitmap pixels) {
  pixels.FlipRows();
  const int bottom = texture.height() - y - pixels.height();
  if (KeepsOnlyAlpha(texture)) {
    std::vector<uint8_t> alpha(pixels.pixels().size());
    std::ranges::transform(pixels.pixels(), alpha.begin(), [](uint32_t pixel) { return pixel >> 24; });
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, bottom, pixels.width(), pixels.height(), GL_RED, GL_UNSIGNED_BYTE,
                    alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return;
  }
  for (uint32_t& pixel : pixels.pixels()) pixel = SwapRedAndBlue(pixel);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, bottom, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.pixels().data());
}

void Device::DeleteBuried() {
  for (const Names& names : graveyard_->TakeAll()) {
    glDeleteFramebuffers(1, &names.framebuffer);
    glDeleteFramebuffers(1, &names.colour_framebuffer);
    glDeleteRenderbuffers(1, &names.depth_stencil);
    glDeleteTextures(1, &names.texture);
  }
}

}  // namespace platform::gl
