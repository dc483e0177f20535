#pragma once

#include <atomic>
#include <functional>

#include "game/gameutil/image_atlas_util.h"
#include "game/prelude.h"

namespace orvanta {

/// Loads the resource packs at boot and packs their images into atlases. Not for the UI thread, which it waits for.
class ThreadLoadResource {
 public:
  using GetResourceManager = std::function<ResourceManager*(int rsId)>;
  using SetResourceManager = std::function<void(int rsId, std::shared_ptr<ResourceManager> res)>;
  using LoadSound = std::function<void(ResourceManager& res)>;
  using LoadImage = std::function<void(int rsId, ResourceManager& res)>;

  /// `get` gives a pack's present set, or null, and `set` installs a new one; both are called on a worker. Atlas sizes
  /// are raised to a power of two. One below 256 throws, and so does a pack that is listed twice.
  ThreadLoadResource(Vector<ResourcePack> list, GetResourceManager get, SetResourceManager set);

  /// Has `sound` fill the set of this pack, and `img` those of all others, in place of their records.
  void RegistLoadSound(int rsId, LoadSound sound);
  void RegistLoadImage(LoadImage img) { loadImg_ = std::move(img); }

  /// Loads everything, using the saved hints in `atlasDat` when they still fit, and gives the hints to save. `loadCnt`
  /// gains one for each pack; in between, both counters count the atlas work. A pack's failure is thrown at the end.
  Bytes Load(const Bytes& atlasDat, std::atomic<int>& loadCnt, std::atomic<int>& loadMax);

  /// The smallest power of two that is not below `size`; 0 for 0 and less.
  static int AdjustImgSize(int size);

  /// The images of a pack that goes into atlases.
  struct AtlasPack {
    int size;
    ImageList images;  ///< Those with a name of their own, since hints go by name.
    ImageList fitting;
    int shared = 0;  ///< Images left out for a name that another image has too.
  };

 private:
  void LoadResource(int rsId) const;
  Vector<AtlasPack> CollectAtlasPacks() const;

  Vector<ResourcePack> loadList_;
  GetResourceManager getRes_;
  SetResourceManager setRes_;
  int rsSndId_ = -1;
  LoadSound loadSound_;
  LoadImage loadImg_;
};

}  // namespace orvanta
