#pragma once

#include <memory>
#include <optional>

#include "framework/core/string.h"
#include "framework/render/material_table.h"
#include "framework/render/shader.h"
#include "platform/engine/draw_state.h"

namespace vomel {

/// A shader with its image, blend colour and place in the drawing order. Two batched draws share a batch exactly when
/// they have the same Material object. It lives as long as its image. UI thread only.
class Material {
 public:
  Material(const Shader& shader, Image* image, std::optional<int> blendColor, int renderQueueOffset);
  Material(const Material&) = delete;
  Material& operator=(const Material&) = delete;

  const Shader& GetShader() const { return *shader_; }
  /// Null for shapes.
  Image* GetImage() const { return image_; }
  /// The shader's name, then the blend colour and the queue offset if there are any: "Vomel/Texture-Trans,q+10".
  String GetKey() const;
  int GetRenderQueueOffset() const { return renderQueueOffset_; }
  int GetRenderQueue() const { return shader_->renderQueue + renderQueueOffset_; }
  bool IsUntiColor() const { return (shader_->nameId & ShaderBuilder::NAMEBIT_UNTICOLOR) != 0; }

  /// The state to hand to `platform::gpu::Draw`, with the texture that the image has now.
  platform::DrawState SetPass() const;

  /// Whether the image has been disposed, so that nothing can be drawn with the material any more.
  bool IsBroken() const;
  /// A pointer that keeps the material and its image alive.
  std::shared_ptr<Material> Hold();

 private:
  const Shader* shader_;
  Image* image_;
  std::optional<int> blendColor_;
  int renderQueueOffset_;
};

/// Gives the same Material whenever the same image is drawn in the same state. UI thread only.
class MaterialManager {
 public:
  static MaterialManager& GetInstance();

  /// For a shape, say `GetMaterial(g, {.alpha = color.a})`. Allocates nothing when the material exists.
  Material& GetMaterial(const Graphics& g, const ShaderRequest& request);

 private:
  MaterialManager() = default;

  MaterialTable shapeMaterials_;
};

}  // namespace vomel
