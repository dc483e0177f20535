#pragma once

#include "platform/engine/draw_state.h"

namespace platform::gl {

/// Turns a DrawState into OpenGL state, compiling each program when it is first needed.
///
/// There are only two programs, one that cuts fragments by their alpha and one that does not: the shading and the
/// alpha bounds are uniforms. A software rasteriser generates code for every program and state it meets, so few
/// programs keep its memory small. Draws without a texture sample a white texel.
class Pipelines {
 public:
  /// The vertex attributes that the shaders read.
  enum Attribute : unsigned { POSITION, TEXCOORD, COLOR };

  Pipelines() = default;
  Pipelines(const Pipelines&) = delete;
  Pipelines& operator=(const Pipelines&) = delete;
  ~Pipelines();

  /// Compiles what Use will need. Throws std::runtime_error on failure.
  void Prepare(const PipelineState& pipeline) { GetProgram(pipeline); }
  /// Sets everything but the framebuffer, the geometry and the texture binding.
  void Use(const DrawState& state, int target_width, int target_height);

 private:
  struct Program {
    unsigned name = 0;
    int pixel_size = -1;
    int tint = -1;
    int colored = -1;
    int kept_alpha = -1;
  };

  const Program& GetProgram(const PipelineState& pipeline);

  Program plain_;
  Program cut_;
};

}  // namespace platform::gl
