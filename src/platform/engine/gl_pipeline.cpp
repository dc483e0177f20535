/*
 * Turns a draw's state into OpenGL calls, linking shader programs as they are first needed.
 * Pipelines::Use fetches a program through GetProgram, which assembles the fragment shader from
 * text on a miss and keeps the result for later draws. Use then uploads the uniforms and sets
 * viewport, blending, depth, stencil and scissor on each call, so a draw does not depend on what
 * the previous one left enabled. An OpenGL context must be current throughout, also for the
 * destructor.
 */
#include "platform/engine/gl_pipeline.h"

#include <GLES3/gl3.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform::gl {
namespace {

// Batched primitives begin near FAR_DEPTH, as little as 0.125 apart. Mapped evenly, that is 1.4 units of a 24-bit
// buffer, which rounding can eat. The square root spends the buffer where they are: 27 units for the first step.
static_assert(FAR_DEPTH == 1500000);
// Positions arrive in target pixels: with a width of 800, pixel_size.x is 0.0025, so x = 400 lands
// at 0 in clip space. Depth runs from -1 at z = 0 to 1 at FAR_DEPTH; z = 1125000 gives a nearness
// of 0.5 and so 0. The outer max keeps a negative z from being clipped away.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texcoord;
layout(location = 2) in vec4 color;
uniform vec2 pixel_size;
out vec2 uv;
out vec4 vertex_color;
void main() {
  float nearness = sqrt(max(1500000.0 - position.z, 0.0) / 1500000.0);
  gl_Position = vec4(position.xy * pixel_size - 1.0, max(1.0 - 2.0 * nearness, -1.0), 1.0);
  uv = texcoord;
  vertex_color = clamp(color, 0.0, 1.0);
}
)";

// Nothing here sets the sampler, so it keeps its initial value and reads from texture unit 0.
constexpr const char* FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform vec4 tint;
in vec2 uv;
in vec4 vertex_color;
out vec4 fragment;
)";

// Tint leaves the texel's alpha as it is, because both ends of the mix carry texel.a; tint.a only
// moves the colour towards tint.rgb, scaled by that alpha. Texel ignores the vertex colour.
const char* ShadingCode(Shading shading) {
  switch (shading) {
    case Shading::Texel:
      return "fragment = texel;\n";
    case Shading::Tint:
      return "fragment = mix(texel, vec4(tint.rgb, 1.0) * texel.a, tint.a) * vertex_color;\n";
    case Shading::Modulate:
      break;
  }
  return "fragment = texel * vertex_color;\n";
}

/// The alpha that a test keeps, from the first bound to the second. One program serves every test, so that the
/// rasteriser generates code for fewer of them; the bounds give the same cuts as comparing with each threshold.
std::array<float, 2> KeptAlpha(AlphaTest test) {
  // Shaded alphas lie between 0 and 1, so a bound of 2 or -2 cuts nothing on its side.
  constexpr float ABOVE_ALL = 2;
  switch (test) {
    case AlphaTest::Visible:  // a >= 0.01
      return {0.01F, ABOVE_ALL};
    case AlphaTest::Opaque:  // a > 0.99
      // The shader keeps an alpha equal to a bound, so a strict test has to start at the next
      // float. An alpha of exactly 0.99F thus passes Translucent and not Opaque, and no alpha
      // passes both.
      return {std::nextafter(0.99F, ABOVE_ALL), ABOVE_ALL};
    case AlphaTest::Translucent:  // a <= 0.99
      return {-ABOVE_ALL, 0.99F};
    case AlphaTest::Off:
      break;
  }
  return {-ABOVE_ALL, ABOVE_ALL};
}

// The cut comes after the shading, so it tests the alpha that would be written, with tint and
// vertex colour applied. Without a texture the texel is opaque white, which lets the same shading
// code serve both cases.
std::string FragmentShader(const PipelineState& pipeline, bool textured) {
  const bool cut = pipeline.alpha_test != AlphaTest::Off;
  return std::string(FRAGMENT_HEAD) + (cut ? "uniform vec2 kept_alpha;\n" : "") + "void main() {\n" +
         (textured ? "vec4 texel = texture(picture, uv);\n" : "vec4 texel = vec4(1.0);\n") +
         ShadingCode(pipeline.shading) +
         (cut ? "if (fragment.a < kept_alpha.x || fragment.a > kept_alpha.y) discard;\n" : "") + "}\n";
}

// Compile errors are not checked here: a shader that failed to compile makes the link fail, which
// Link reports. Deleting an attached shader only marks it, and it goes together with its program.
void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint Link(const std::string& fragment_shader) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
  Attach(program, GL_FRAGMENT_SHADER, fragment_shader.c_str());
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return program;

  std::array<char, 512> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  glDeleteProgram(program);
  throw std::runtime_error(std::string("cannot compile a shader: ") + log.data());
}

void Enable(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void SetBlend(Blend blend, bool alpha_held) {
  const GLboolean write = blend == Blend::Keep ? GL_FALSE : GL_TRUE;
  // Keep still lets a draw reach depth and stencil, but masks every colour channel. A target with
  // its alpha held never has that channel written, whatever the blend.
  glColorMask(write, write, write, alpha_held ? GL_FALSE : write);
  Enable(GL_BLEND, blend != Blend::Replace && blend != Blend::Keep);
  // Reverse subtraction takes the source from the target: a target of 0.8 under a source of 0.5
  // with alpha 0.4 becomes 0.6.
  glBlendEquation(blend == Blend::Subtract || blend == Blend::SubtractOver ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
  switch (blend) {
    case Blend::Alpha:
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Add:
    case Blend::Subtract:
      return glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    // The source colour plays no part; only its alpha darkens the target, so 0.8 under an alpha of
    // 0.25 becomes 0.6.
    case Blend::Dim:
      return glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::SubtractOver:
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Replace:
    case Blend::Keep:
      return;
  }
}

// OpenGL writes no depth while the depth test is disabled, so Write enables it with a comparison
// that always passes. The other modes use LEQUAL, which lets a later draw at equal depth cover an
// earlier one.
void SetDepth(DepthMode mode) {
  Enable(GL_DEPTH_TEST, mode != DepthMode::Off);
  glDepthFunc(mode == DepthMode::Write ? GL_ALWAYS : GL_LEQUAL);
  glDepthMask(mode == DepthMode::Test ? GL_FALSE : GL_TRUE);
}

// Inside draws where the stencil is not 0 and leaves it unchanged. Set writes 1, and any other
// enabled mode writes 0, only where the fragment also passes the depth test.
void SetStencil(StencilMode mode) {
  Enable(GL_STENCIL_TEST, mode != StencilMode::Off);
  const bool test = mode == StencilMode::Inside;
  glStencilFunc(test ? GL_NOTEQUAL : GL_ALWAYS, mode == StencilMode::Set ? 1 : 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, test ? GL_KEEP : GL_REPLACE);
}

void SetScissor(const std::optional<PixelRect>& area, int target_height) {
  Enable(GL_SCISSOR_TEST, area.has_value());
  // OpenGL counts rows from the bottom: in a target 100 high, an area at y = 10 with height 20
  // starts at row 70.
  if (area) glScissor(area->x, target_height - area->y - area->height, area->width, area->height);
}

}  // namespace

Pipelines::~Pipelines() {
  for (const Program& program : programs_) glDeleteProgram(program.name);
}

void Pipelines::Use(const DrawState& state, bool textured, int target_width, int target_height, bool alpha_held) {
  const Program& program = GetProgram(state.pipeline, textured);
  glUseProgram(program.name);
  glUniform2f(program.pixel_size, 2.0F / static_cast<float>(target_width), 2.0F / static_cast<float>(target_height));
  glUniform4f(program.tint, state.tint.r, state.tint.g, state.tint.b, state.tint.a);
  if (program.kept_alpha >= 0) {
    // Programs that cut are shared between alpha tests, so the bounds must be set on each use or
    // those of the last test would remain.
    const auto [low, high] = KeptAlpha(state.pipeline.alpha_test);
    glUniform2f(program.kept_alpha, low, high);
  }
  glViewport(0, 0, target_width, target_height);
  SetBlend(state.pipeline.blend, alpha_held);
  SetDepth(state.pipeline.depth);
  SetStencil(state.pipeline.stencil);
  SetScissor(state.scissor, target_height);
}

void Pipelines::ReleaseCompiler() {
  // Mesa keeps the compiler's built-in functions, about 8 MiB, until it is told that no more shaders are coming.
  if (std::exchange(compiled_, false)) glReleaseShaderCompiler();
}

const Pipelines::Program& Pipelines::GetProgram(const PipelineState& pipeline, bool textured) {
  const size_t variant = static_cast<size_t>(pipeline.shading) * 2 + (pipeline.alpha_test != AlphaTest::Off ? 1 : 0);
  // Shading value 1 with a cut and a texture gives variant 3 and slot 7 of 12. A shading value of
  // 3 or more would make at() throw until SHADINGS is raised.
  Program& program = programs_.at(variant * 2 + (textured ? 1 : 0));
  if (program.name == 0) {
    // If Link throws, the name stays 0 and the next request tries again.
    program.name = Link(FragmentShader(pipeline, textured));
    compiled_ = true;
    program.pixel_size = glGetUniformLocation(program.name, "pixel_size");
    program.tint = glGetUniformLocation(program.name, "tint");
    program.kept_alpha = glGetUniformLocation(program.name, "kept_alpha");
  }
  return program;
}

}  // namespace platform::gl
