#pragma once

#include <span>
#include <unordered_map>

#include "framework/core/string.h"
#include "platform/engine/draw_state.h"

namespace vomel {

class Graphics;
class Image;

/// The render state of one set of shader bits.
struct Shader {
  /// Batches are drawn in ascending queue.
  static constexpr int QUEUE_GEOMETRY = 2000;
  static constexpr int QUEUE_ALPHATEST = 2450;
  static constexpr int QUEUE_TRANSPARENT = 3000;

  int nameId = 0;
  String name;
  platform::PipelineState pipeline;
  int renderQueue = QUEUE_GEOMETRY;
};

/// What a draw asks for beside the state of its context.
struct ShaderRequest {
  /// The halves in which an image of class ALPHATYPE_OPATRANS is drawn.
  static constexpr int WHOLE = -1;
  static constexpr int OPAQUE_HALF = 1;
  static constexpr int TRANSLUCENT_HALF = 2;

  /// Null for shapes.
  Image* image = nullptr;
  /// The vertex colours, if they may be other than white.
  std::span<const platform::Color> colors{};
  float alpha = 1;
  /// The draw writes the stencil clip instead of colour.
  bool clipRegion = false;
  int opaTransOrder = WHOLE;
  bool clearDepth = false;
  bool clearColor = false;
  bool clearStencil = false;
};

/// Condenses the state of a draw into shader bits. Draws with equal bits share a shader, and so may share a batch.
struct ShaderBuilder {
  static constexpr int NAMEBIT_GUI = 1 << 0;
  static constexpr int NAMEBIT_SETCLIP = 1 << 1;
  static constexpr int NAMEBIT_USECLIP = 1 << 2;
  static constexpr int NAMEBIT_MASKMODE = 1 << 3;
  static constexpr int NAMEBIT_TEXTURE = 1 << 4;
  static constexpr int NAMEBIT_BLEND = 1 << 5;
  static constexpr int NAMEBIT_ADD = 1 << 6;
  static constexpr int NAMEBIT_SUB = 1 << 7;
  static constexpr int NAMEBIT_OPAQUE = 1 << 8;
  static constexpr int NAMEBIT_TRANSPARENT = 1 << 9;
  static constexpr int NAMEBIT_ALPHATEST = 1 << 10;
  static constexpr int NAMEBIT_OPATRANS1 = 1 << 11;
  static constexpr int NAMEBIT_OPATRANS2 = 1 << 12;
  static constexpr int NAMEBIT_INDEX0 = 1 << 13;  ///< the ratios sum to 255: one blending pass
  static constexpr int NAMEBIT_INDEX1 = 1 << 14;  ///< the pass that adds or subtracts
  static constexpr int NAMEBIT_INDEX2 = 1 << 15;  ///< the pass that dims the target first
  static constexpr int NAMEBIT_UNTICOLOR = 1 << 16;
  static constexpr int NAMEBIT_CLEAR_COLOR = 1 << 17;
  static constexpr int NAMEBIT_CLEAR_DEPTH = 1 << 18;
  static constexpr int NAMEBIT_CLEAR_STENCIL = 1 << 19;
  static constexpr int NAMEBIT_CLEAR = NAMEBIT_CLEAR_COLOR | NAMEBIT_CLEAR_DEPTH | NAMEBIT_CLEAR_STENCIL;

  /// Overwrites every field.
  void Init(const Graphics& g, const ShaderRequest& request);
  int GetNameId() const;

  static String GetName(int nameBits);
  static Shader ToShader(int nameBits);

  bool setClip = false;
  bool useClip = false;
  /// A stencil-writing draw takes its figure out of the clip.
  bool maskMode = false;
  bool useTexture = false;
  bool useBlendColor = false;
  int renderOperator = 0;
  int renderSrcAlpha = 255;
  int renderDstAlpha = 0;
  bool isGUI = false;
  int alphaType = -1;
  int opaTransOrder = ShaderRequest::WHOLE;
  /// Every vertex colour is white, so none is used.
  bool untiColor = false;
  bool clearDepth = false;
  bool clearColor = false;
  bool clearStencil = false;
};

/// Keeps one shader for each set of bits, for good. UI thread only.
class ShaderManager {
 public:
  static ShaderManager& GetInstance();

  /// Makes the shader on first use.
  const Shader& Get(int nameBits);

 private:
  ShaderManager() = default;

  std::unordered_map<int, Shader> shaders_;
};

}  // namespace vomel
