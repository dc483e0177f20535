#include "platform/engine/gl_pipeline.h"

#include <GLES3/gl3.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::gl {
namespace {

// Batched primitives begin near FAR_DEPTH, as little as 0.125 apart. Mapped evenly, that is 1.4 units of a 24-bit
// buffer, which rounding can eat. The square root spends the buffer where they are: 27 units for the first step.
static_assert(FAR_DEPTH == 1500000);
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

// Every shading is one formula: a tint whose alpha is 0 leaves the texel as it is, and without the vertex colour the
// texel is multiplied by 1. Both give the same bits as the shorter formulas.
constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform vec4 tint;
uniform bool colored;
in vec2 uv;
in vec4 vertex_color;
out vec4 fragment;
void main() {
  vec4 texel = texture(picture, uv);
  fragment = mix(texel, vec4(tint.rgb, 1.0) * texel.a, tint.a) * (colored ? vertex_color : vec4(1.0));
#ifdef CUT
  if (fragment.a < kept_alpha.x || fragment.a > kept_alpha.y) discard;
#endif
}
)";

/// The alpha that a test keeps, from the first bound to the second.
std::array<float, 2> KeptAlpha(AlphaTest test) {
  constexpr float ABOVE_ALL = 2;
  switch (test) {
    case AlphaTest::Visible:
      return {0.01F, ABOVE_ALL};
    case AlphaTest::Opaque:
      return {std::nextafter(0.99F, ABOVE_ALL), ABOVE_ALL};
    case AlphaTest::Translucent:
      return {-ABOVE_ALL, 0.99F};
    case AlphaTest::Off:
      break;
  }
  return {-ABOVE_ALL, ABOVE_ALL};
}

std::string FragmentShader(bool cut) {
  const std::string source = FRAGMENT_SHADER;
  const size_t body = source.find("uniform sampler2D");
  return source.substr(0, body) + (cut ? "#define CUT\nuniform vec2 kept_alpha;\n" : "") + source.substr(body);
}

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

void SetBlend(Blend blend) {
  const GLboolean write = blend == Blend::Keep ? GL_FALSE : GL_TRUE;
  glColorMask(write, write, write, write);
  Enable(GL_BLEND, blend != Blend::Replace && blend != Blend::Keep);
  glBlendEquation(blend == Blend::Subtract || blend == Blend::SubtractOver ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
  switch (blend) {
    case Blend::Alpha:
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Add:
    case Blend::Subtract:
      return glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    case Blend::Dim:
      return glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::SubtractOver:
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Replace:
    case Blend::Keep:
      return;
  }
}

void SetDepth(DepthMode mode) {
  Enable(GL_DEPTH_TEST, mode != DepthMode::Off);
  glDepthFunc(mode == DepthMode::Write ? GL_ALWAYS : GL_LEQUAL);
  glDepthMask(mode == DepthMode::Test ? GL_FALSE : GL_TRUE);
}

void SetStencil(StencilMode mode) {
  Enable(GL_STENCIL_TEST, mode != StencilMode::Off);
  const bool test = mode == StencilMode::Inside;
  glStencilFunc(test ? GL_NOTEQUAL : GL_ALWAYS, mode == StencilMode::Set ? 1 : 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, test ? GL_KEEP : GL_REPLACE);
}

void SetScissor(const std::optional<PixelRect>& area, int target_height) {
  Enable(GL_SCISSOR_TEST, area.has_value());
  if (area) glScissor(area->x, target_height - area->y - area->height, area->width, area->height);
}

}  // namespace

Pipelines::~Pipelines() {
  glDeleteProgram(plain_.name);
  glDeleteProgram(cut_.name);
}

void Pipelines::Use(const DrawState& state, int target_width, int target_height) {
  const Program& program = GetProgram(state.pipeline);
  glUseProgram(program.name);
  glUniform2f(program.pixel_size, 2.0F / static_cast<float>(target_width), 2.0F / static_cast<float>(target_height));
  const Shading shading = state.pipeline.shading;
  const Color tint = shading == Shading::Tint ? state.tint : TRANSPARENT_BLACK;
  glUniform4f(program.tint, tint.r, tint.g, tint.b, tint.a);
  glUniform1i(program.colored, shading == Shading::Texel ? 0 : 1);
  if (&program == &cut_) {
    const auto [low, high] = KeptAlpha(state.pipeline.alpha_test);
    glUniform2f(program.kept_alpha, low, high);
  }
  glViewport(0, 0, target_width, target_height);
  SetBlend(state.pipeline.blend);
  SetDepth(state.pipeline.depth);
  SetStencil(state.pipeline.stencil);
  SetScissor(state.scissor, target_height);
}

const Pipelines::Program& Pipelines::GetProgram(const PipelineState& pipeline) {
  const bool cut = pipeline.alpha_test != AlphaTest::Off;
  Program& program = cut ? cut_ : plain_;
  if (program.name == 0) {
    program.name = Link(FragmentShader(cut));
    program.pixel_size = glGetUniformLocation(program.name, "pixel_size");
    program.tint = glGetUniformLocation(program.name, "tint");
    program.colored = glGetUniformLocation(program.name, "colored");
    program.kept_alpha = glGetUniformLocation(program.name, "kept_alpha");
  }
  return program;
}

}  // namespace platform::gl
