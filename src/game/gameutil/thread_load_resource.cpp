#include "game/gameutil/thread_load_resource.h"

#include <algorithm>
#include <bit>
#include <map>
#include <utility>

#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/record_store.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/application.h"
#include "framework/render/image_atlas.h"
#include "game/gameutil/arrays.h"
#include "game/gameutil/thread_pool.h"
#include "game/state/constants.h"
#include "platform/engine/clock.h"

namespace orvanta {
namespace {

constexpr int MIN_ATLAS_SIZE = 256;

/// Waits for the `max` items that were queued, counting each as it ends.
void LoadWait(std::atomic<int>& count, int max) {
  const int start = count;
  while (ThreadPool::IsWork()) {
    const int pending = ThreadPool::GetWorkCount();
    count = start + max - pending;
    platform::Clock::WaitUntil([&] { return pending == 0 || ThreadPool::GetWorkCount() != pending; });
  }
  count = start + max;
}

/// One item on the pool for each image, as many at once as there are processors. The hints fix every image's place,
/// so the order in which they land does not matter.
void PlaceByHints(const ImageAtlasUtil& hints, const Vector<ThreadLoadResource::AtlasPack>& packs,
                  std::atomic<int>& loadCnt) {
  ThreadPool::SetThreadMax();
  int items = 0;
  for (const ThreadLoadResource::AtlasPack& pack : packs) {
    for (const auto& image : pack.images) {
      ThreadPool::QueueThread([image, id = hints.GetAtlasIndex(image->GetName())] { image->SetImageAtlasId(id); });
      ++items;
    }
  }
  LoadWait(loadCnt, items);
  for (const ThreadLoadResource::AtlasPack& pack : packs) loadCnt += pack.shared;
}

/// Fills atlases from `id` on, the largest image first, and gives the next free id.
int PackAnew(int id, int size, ImageList images, std::atomic<int>& loadCnt) {
  const auto createAtlas = [&] {
    ImageAtlasManager::GetInstance().CreateImageAtlas(id, size, size, Image::Format::ARGB32);
  };
  Lib::Sort(true, images, [](const auto& image) { return image->GetWidth() * image->GetHeight(); });
  createAtlas();
  for (const auto& image : images) {
    if (image->SetImageAtlasId(id) == Image::Result::Over) {
      ++id;
      createAtlas();
      // An image that does not fit even a fresh atlas stays outside.
      image->SetImageAtlasId(id);
    }
    ++loadCnt;
  }
  return id + 1;
}

}  // namespace

ThreadLoadResource::ThreadLoadResource(Vector<ResourcePack> list, GetResourceManager get, SetResourceManager set)
    : loadList_(std::move(list)), getRes_(std::move(get)), setRes_(std::move(set)) {
  // untranslated: errors of the programmer
  if (!getRes_ || !setRes_) throw ArgumentException("必須情報が設定されていません");
  for (ResourcePack& pack : loadList_) {
    if (!pack.UsesAtlas()) continue;
    if (pack.atlasSize < MIN_ATLAS_SIZE) {
      Log::Println("アトラスサイズは256以上に設定してください");  // untranslated: as above
      throw ArgumentException("");
    }
    const int adjusted = AdjustImgSize(pack.atlasSize);
    if (adjusted == pack.atlasSize) continue;
    Log::Println(String("rsId ") + pack.id + " のアトラスサイズ調整 " + pack.atlasSize + " → " + adjusted);
    pack.atlasSize = adjusted;
  }
  for (const ResourcePack& pack : loadList_) {
    if (std::ranges::count(loadList_, pack.id, &ResourcePack::id) > 1) {
      throw ArgumentException("リストの中に同じリソースIDがあります");  // untranslated: as above
    }
  }
}

void ThreadLoadResource::RegistLoadSound(int rsId, LoadSound sound) {
  rsSndId_ = rsId;
  loadSound_ = std::move(sound);
}

int ThreadLoadResource::AdjustImgSize(int size) {
  return size <= 0 ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(size)));
}

Bytes ThreadLoadResource::Load(const Bytes& atlasDat, std::atomic<int>& loadCnt, std::atomic<int>& loadMax) {
  ThreadPool::SetThreadMin();
  // Each item has its own copy of the loader, since quitting can end this thread before them.
  for (const ResourcePack& pack : loadList_) ThreadPool::QueueThread([*this, id = pack.id] { LoadResource(id); });
  LoadWait(loadCnt, loadList_.Size());

  const Vector<AtlasPack> packs = CollectAtlasPacks();
  ImageAtlasUtil hints;
  const bool hinted = hints.Load(atlasDat, loadList_) && std::ranges::all_of(packs, [&](const AtlasPack& pack) {
                        return hints.Check(pack.size, pack.images);
                      });

  int candidates = 0;
  for (const AtlasPack& pack : packs) candidates += pack.fitting.Size();
  const int keptCnt = candidates > 0 ? loadCnt.exchange(0) : loadCnt.load();
  const int keptMax = candidates > 0 ? loadMax.exchange(candidates) : loadMax.load();

  IApplication& app = *IApplication::GetCurrentApp();
  if (hinted) {
    Log::Println("[ use hint mode ]");
    app.RunOnUiThread([&] { hints.SetHint(); });
    PlaceByHints(hints, packs, loadCnt);
  } else {
    // Atlases belong to the UI thread, and packing goes one image after another, so one hand-over for all of them
    // beats one for each image.
    app.RunOnUiThread([&] {
      int id = 0;
      for (const AtlasPack& pack : packs) id = PackAnew(id, pack.size, pack.fitting, loadCnt);
    });
  }
  Bytes saved = app.RunOnUiThread([&] { return hints.Save(); });
  loadCnt = keptCnt;
  loadMax = keptMax;
  return saved;
}

void ThreadLoadResource::LoadResource(int rsId) const {
  if (ResourceManager* old = getRes_(rsId)) old->Dispose();
  auto res = std::make_shared<ResourceManager>();
  if (rsId == rsSndId_) {
    loadSound_(*res);
  } else if (loadImg_) {
    loadImg_(rsId, *res);
  } else {
    res->Load(RecordStore::ReadRecord(RS_RESOURCE, rsId));
  }
  setRes_(rsId, std::move(res));
}

Vector<ThreadLoadResource::AtlasPack> ThreadLoadResource::CollectAtlasPacks() const {
  Vector<AtlasPack> packs;
  std::map<String, int> nameCount;
  for (const ResourcePack& pack : loadList_) {
    if (!pack.UsesAtlas()) continue;
    packs.Add({pack.atlasSize, getRes_(pack.id)->img, {}});
    packs.LastElement().images.RemoveIf([](const auto& image) { return !image; });
    for (const auto& image : packs.LastElement().images) {
      // Once for each image of that name before it.
      for (int earlier = nameCount[image->GetName()]++; earlier > 0; --earlier) {
        Log::Println(String("rsId : ") + pack.id + " " + image->GetName() +
                     " は画像名が重複してるためアトラス化しません");
      }
    }
  }
  for (AtlasPack& pack : packs) {
    const int named = pack.images.Size();
    pack.images.RemoveIf([&](const auto& image) { return nameCount[image->GetName()] > 1; });
    pack.shared = named - pack.images.Size();
    for (const auto& image : pack.images) {
      if (image->GetWidth() < pack.size && image->GetHeight() < pack.size) pack.fitting.Add(image);
    }
  }
  return packs;
}

}  // namespace orvanta
