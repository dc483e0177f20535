#include "framework/draw/resource_manager.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <utility>

#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/jsystem.h"
#include "framework/core/record_store.h"
#include "framework/draw/graphics.h"
#include "framework/host/scope_exit.h"
#include "framework/host/ui_thread.h"
#include "framework/render/image.h"
#include "platform/engine/clock.h"

namespace vomel {
namespace {

constexpr std::array LIST_FILE = {"img.inf", "seb.inf", "snd.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"};

constexpr int DISPOSE_SLICE_MILLIS = 200;

/// By record store and record.
std::map<std::pair<int, int>, JarInflater> jarCache;

/// Draw passes ended so far. The cache is closed at the end of every one, so that is where they are counted.
std::atomic<int> drawPasses = 0;

constexpr int64_t FRAME_POLL_MILLIS = 10;

/// On a worker: returns once the UI thread has drawn a frame since `passes` draw passes had ended. An application that
/// draws nothing still moves on after two of its updates.
void WaitForAFrame(const IApplication& app, int passes, int updates) {
  const auto drawn = [&] { return drawPasses.load() != passes || app.GetTotalFrames() - updates >= 2; };
  while (!platform::Clock::WaitUntil(drawn, FRAME_POLL_MILLIS)) {
  }
}

/// Whether an entry waits for a later load, from another archive.
bool IsDeferred(const String& entry) { return entry.StartsWith("../") || entry.StartsWith("..\\"); }

void DisposeInSlices(const auto& resources) {
  if (resources.IsEmpty()) return;
  ResourceManager::StartAsyncTask(DISPOSE_SLICE_MILLIS, [&](int index) {
    if (!resources.HasIndex(index)) return false;
    if (resources[index]) resources[index]->Dispose();
    return true;
  });
}

}  // namespace

void ThrowEmptyResourceSlot() { throw InvalidOperationException("The resource is not loaded"); }

ResourceManager::ResourceManager(const ListName& imgList, const ListName& sebList, const ListName& sndList,
                                 const ListName& figList, const ListName& actList, const ListName& texList,
                                 const ListName& grpList) {
  const std::array names = {&imgList, &sebList, &sndList, &figList, &actList, &texList, &grpList};
  for (int list = 0; list < LIST_COUNT; ++list) listFile_[list] = names[list]->value_or(LIST_FILE[list]);
}

ResourceManager::~ResourceManager() {
  // A balloon or a pictograph may keep an animation for longer than its set.
  for (const auto& animation : seb) {
    if (animation && animation->manager_ == this) animation->manager_ = nullptr;
  }
}

void ResourceManager::Init(bool keepFileList) {
  img.Clear();
  seb.Clear();
  sound.Clear();
  if (!keepFileList) list_ = {};
  loadNum_ = 0;
  loadCnt_ = 0;
  loaded_ = false;
}

void ResourceManager::Dispose(bool keepFileList) {
  DisposeInSlices(sound);
  DisposeInSlices(seb);
  DisposeInSlices(img);
  if (img.IsEmpty() && seb.IsEmpty() && sound.IsEmpty()) {
    Init(keepFileList);
  } else {
    OnUiThread([&] { Init(keepFileList); });  // A frame may be looking at the slots.
  }
}

Image& ResourceManager::GetImage(int index) const {
  if (!img[index]) ThrowEmptyResourceSlot();
  return *img[index];
}

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int sebId) const { seb[sebId]->Draw(g, x, y, img); }

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int sebId, int frame, int layer) const {
  const Seb& animation = *seb[sebId];
  if (animation.GetMaxFrame() > 0) animation.DrawFrame(g, x, y, img, frame % animation.GetMaxFrame(), layer);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int sebId, int frame, int anchor) const {
  Seb& animation = *seb[sebId];
  if (animation.GetMaxFrame() == 0) return;
  frame %= animation.GetMaxFrame();
  const PointF offset = GetSebAnchorPosition(0, 0, sebId, frame, anchor);
  animation.SetOffset(offset.x, offset.y);
  const ScopeExit clear([&] { animation.ClearOffset(); });
  animation.DrawFrame(g, x, y, img, frame);
}

PointF ResourceManager::GetSebAnchorPosition(float x, float y, int sebId, int frame, int anchor) const {
  const SpriteBounds box = seb[sebId]->GetBoundingRect(frame);
  return Graphics::GetAnchorPositionF(x - static_cast<float>(box.x), y - static_cast<float>(box.y),
                                      static_cast<float>(box.w), static_cast<float>(box.h), anchor);
}

bool ResourceManager::CheckFileEffective(const String& entry) const {
  return !entry.IsEmpty() && IsDeferred(entry) == loaded_;
}

String ResourceManager::GetFileName(const String& entry) {
  if (!IsDeferred(entry)) return entry.Trim();
  return entry.SubstringJ(std::max(entry.LastIndexOf(u'\\'), entry.LastIndexOf(u'/')) + 1).Trim();
}

void ResourceManager::StartAsyncTask(int64_t yieldTime, const AsyncProcessMethod& method) {
  const IApplication* const app = IApplication::GetCurrentApp();
  const bool fromWorker = app != nullptr && !app->CheckUiThread();
  int index = 0;
  int passes = 0;
  int updates = 0;
  const auto runSlice = [&] {
    const int64_t start = JSystem::CurrentTimeMillis();
    while (method(index)) {
      ++index;
      if (JSystem::CurrentTimeMillis() - start < yieldTime) continue;
      passes = drawPasses;
      if (app != nullptr) updates = app->GetTotalFrames();
      return true;
    }
    return false;
  };
  // The host runs its queue several times a frame. Waiting for a frame before handing over the next slice makes sure
  // that the screen is drawn between two slices.
  for (bool workRemains = OnUiThread(runSlice); workRemains; workRemains = OnUiThread(runSlice)) {
    if (fromWorker) WaitForAFrame(*app, passes, updates);
  }
}

JarInflater& ResourceManager::OpenJarCache(int rsId, int rcId) {
  const std::pair key(rsId, rcId);
  if (const auto cached = jarCache.find(key); cached != jarCache.end()) return cached->second;
  return jarCache.try_emplace(key, RecordStore::ReadRecord(rsId, rcId)).first->second;
}

void ResourceManager::CloseJarCache() {
  jarCache.clear();
  ++drawPasses;
  platform::Clock::Notify();
}

}  // namespace vomel
