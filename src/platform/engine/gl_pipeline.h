#pragma once

#include <array>

#include "platform/engine/draw_state.h"

namespace platform::gl {

/// Turns a DrawState into OpenGL state, compiling each shader variant when it is first needed. A software rasteriser
/// generates code for every program and state that it meets, so the alpha tests share one program, with their bounds
/// as a uniform; the shadings keep their own, which it draws fastest.
class Pipelines {
 public:
  /// The vertex attributes that the shaders read.
  enum Attribute : unsigned { POSITION, TEXCOORD, COLOR };

  Pipelines() = default;
  Pipelines(const Pipelines&) = delete;
  Pipelines& operator=(const Pipelines&) = delete;
  ~Pipelines();

  /// Compiles what Use will need. Throws std::runtime_error on failure.
  void Prepare(const PipelineState& pipeline, bool textured) { GetProgram(pipeline, textured); }
  /// Sets everything but the framebuffer, the geometry and the texture binding. A target that holds its alpha at one
  /// is given no alpha.
  void Use(const DrawState& state, bool textured, int target_width, int target_height, bool alpha_held);
  /// Lets the driver free its compiler, when programs were compiled since the last call. A later compile brings it
  /// back, at the cost of a few milliseconds.
  void ReleaseCompiler();

 private:
  struct Program {
    unsigned name = 0;
    int pixel_size = -1;
    int tint = -1;
    int kept_alpha = -1;  ///< -1 for a program that does not cut
  };

  static constexpr size_t SHADINGS = 3;

  const Program& GetProgram(const PipelineState& pipeline, bool textured);

  /// By shading, cutting or not, and texture or none.
  std::array<Program, SHADINGS * 2 * 2> programs_;
  bool compiled_ = false;
};

}  // namespace platform::gl
