#pragma once

#include <compare>
#include <map>
#include <memory>

namespace vomel {

class Material;

struct MaterialKey {
  int nameId;
  /// 0 unless the shader uses it.
  int blendColor;
  int renderQueueOffset;

  friend auto operator<=>(const MaterialKey&, const MaterialKey&) = default;  // NOLINT(modernize-use-nullptr)
};

/// The materials of one image. A fade makes one for each of its colours, so there can be hundreds.
using MaterialTable = std::map<MaterialKey, std::unique_ptr<Material>>;

}  // namespace vomel
