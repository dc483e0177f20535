#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/texture.h"

/// The inside of the GPU layer. Use gpu.h.
namespace platform::gl {

/// The OpenGL objects behind one texture; 0 where there is none.
struct Names {
  unsigned texture = 0;
  unsigned framebuffer = 0;
  unsigned depth_stencil = 0;
  /// The framebuffer's colour alone, where it has depth and stencil too.
  unsigned colour_framebuffer = 0;
};

/// Takes the objects of destroyed textures from any thread, for the drawing thread to delete. It also knows the
/// textures whose source only the GPU holds. It ends with its context.
class Graveyard {
 public:
  /// A texture has gone.
  void Add(const Texture* texture, const Names& names) {
    const std::lock_guard lock(mutex_);
    names_.push_back(names);
    released_.erase(texture);
  }

  std::vector<Names> TakeAll() {
    const std::lock_guard lock(mutex_);
    return std::exchange(names_, {});
  }

  void SetReleased(const Texture* texture, bool released) {
    const std::lock_guard lock(mutex_);
    if (released) {
      released_.insert(texture);
    } else {
      released_.erase(texture);
    }
  }

  /// Gives every texture whose source only the GPU holds to `restore`, which must bring it back.
  template <typename Restore>
  void RestoreAll(Restore restore) {
    const std::lock_guard lock(mutex_);
    for (const Texture* texture : std::exchange(released_, {})) restore(*texture);
  }

 private:
  std::mutex mutex_;
  std::vector<Names> names_;
  std::unordered_set<const Texture*> released_;
};

/// Brings back the source of a texture that only the GPU holds. Drawing thread only.
void RestoreSource(const Texture& texture);

/// A texture's side on the GPU.
struct Storage {
  /// Unlike an address, never shared with an earlier texture.
  uint64_t id = 0;
  /// Expired until the objects are made, and again once their context has gone.
  std::weak_ptr<Graveyard> graveyard{};
  Names names{};
  /// Each pixel held as the bytes B, G, R, A, the window's order, with the alpha kept at one: the screen's, where it is
  /// copied into the window through main memory.
  bool in_window_order = false;
  /// The depth and stencil that a render target shares with another and does not own, or 0.
  unsigned shared_depth_stencil = 0;
  std::optional<TextureFilter> filter{};
  /// Counts the changes of the pixels in main memory.
  uint64_t generation = 0;
  /// The rows, counted from the top, that wait for upload.
  int stale_top = 0;
  int stale_bottom = 0;
};

}  // namespace platform::gl
