#include "platform/engine/camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/gpu.h"
#include "platform/engine/texture.h"

namespace platform {
namespace {

struct Registration {
  int order;
  std::weak_ptr<Camera> camera;
};

/// In rendering order.
std::vector<Registration> registered;
/// Made since the last step began. They wait here so that `registered` holds still while it is walked.
std::vector<Registration> newcomers;

template <typename Step>
void ForEachCamera(Step step) {
  std::erase_if(registered, [](const Registration& entry) { return entry.camera.expired(); });
  for (Registration& entry : newcomers) {
    registered.insert(std::ranges::upper_bound(registered, entry.order, {}, &Registration::order), std::move(entry));
  }
  newcomers.clear();
  for (const Registration& entry : registered) {
    if (const auto camera = entry.camera.lock()) step(*camera);
  }
}

}  // namespace

std::shared_ptr<Camera> Camera::Create(int order) {
  auto camera = std::make_shared<Camera>();
  newcomers.push_back({order, camera});
  return camera;
}

void Camera::RunAll() {
  ForEachCamera([](const Camera& camera) {
    if (camera.on_late_update) camera.on_late_update();
  });
  ForEachCamera([](const Camera& camera) { camera.Render(); });
}

void Camera::Render() const {
  const std::shared_ptr<RenderTexture> texture = target;  // The callback may take it away.
  if (!texture) return;
  const gpu::TargetScope scope(texture.get());
  const gpu::BoundsScope bounds(drawn_area);
  gpu::Clear({.color = background, .depth = true, .stencil = true});
  if (on_render) on_render();
}

}  // namespace platform
