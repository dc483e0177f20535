/*
 * Finds or makes the material for a drawing state and turns it into the state that the GPU takes.
 * The manager builds a shader id from the graphics context and the request, then looks it up with
 * blend colour and queue in the image's own table, or in a shared one for shapes. Since the image
 * owns its materials, a batcher has to hold the image to keep a material alive.
 */
#include "framework/render/material.h"

#include <fmt/core.h>

#include "framework/draw/graphics.h"
#include "framework/render/image.h"

namespace vomel {

Material::Material(const Shader& shader, Image* image, std::optional<int> blendColor, int renderQueueOffset)
    : shader_(&shader), image_(image), blendColor_(blendColor), renderQueueOffset_(renderQueueOffset) {}

String Material::GetKey() const {
  String key = shader_->name;
  // The cast makes a negative colour print as eight hex digits: 0x80FF0000 gives ":80FF0000".
  if (blendColor_) key += String(fmt::format(":{:08X}", static_cast<uint32_t>(*blendColor_)));
  if (renderQueueOffset_ != 0) key += String(fmt::format(",q{:+}", renderQueueOffset_));
  return key;
}

platform::DrawState Material::SetPass() const {
  return {.pipeline = shader_->pipeline,
          .texture = image_ != nullptr ? image_->GetImage() : nullptr,
          .tint = blendColor_ ? platform::Color::FromArgb(*blendColor_) : platform::WHITE};
}

bool Material::IsBroken() const { return image_ != nullptr && image_->IsDisposed(); }

std::shared_ptr<Material> Material::Hold() {
  // The materials of shapes are never destroyed, and need no owner.
  return {image_ != nullptr ? image_->shared_from_this() : nullptr, this};
}

MaterialManager& MaterialManager::GetInstance() {
  static MaterialManager manager;
  return manager;
}

Material& MaterialManager::GetMaterial(const Graphics& g, const ShaderRequest& request) {
  ShaderBuilder builder;
  builder.Init(g, request);
  const int nameId = builder.GetNameId();
  // A colour that the shader does not use stays out of the key, so draws in different colours can
  // share a material and thus a batch.
  const std::optional<int> blendColor = builder.useBlendColor ? std::optional(g.GetBlendColor()) : std::nullopt;
  const int queue = g.GetRenderQueue();

  MaterialTable& table = request.image != nullptr ? request.image->materials_ : shapeMaterials_;
  // A new key yields an empty pointer, which is filled just below. Map entries do not move, so the
  // reference returned stays valid as the table grows.
  std::unique_ptr<Material>& material = table[{nameId, blendColor.value_or(0), queue}];
  if (!material) {
    material = std::make_unique<Material>(ShaderManager::GetInstance().Get(nameId), request.image, blendColor, queue);
  }
  return *material;
}

}  // namespace vomel
