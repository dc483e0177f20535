// How a `ResourceManager` fills itself from an archive.

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/log.h"
#include "framework/core/string_util.h"
#include "framework/draw/resource_list.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/ui_thread.h"
#include "framework/render/image_atlas.h"
#include "platform/engine/clock.h"
#include "platform/engine/system_info.h"
#include "platform/engine/texture.h"

namespace vomel {
namespace {

/// By `SoundFormat`.
constexpr std::array SOUND_EXT = {"mld", "mmf", "spf", "mid", "wav", "jet", "ogg"};

/// Decodes pictures on up to four threads of its own, in the order that they are given. It waits for them as it goes.
class Decoder {
 public:
  using Result = std::future<std::shared_ptr<platform::Texture2D>>;

  /// `background`: its threads run where the others leave room, for pictures decoded ahead of their need.
  explicit Decoder(bool background = false) : background_(background) {}
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() = default;

  Result Decode(Bytes data, Image::Format format, Image::Filter filter) {
    std::packaged_task<std::shared_ptr<platform::Texture2D>()> task(
        [data = std::move(data), format, filter] { return Image::DecodeByteArray(data, format, filter); });
    Result result = task.get_future();
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(task));
    if (working_ < MOST_THREADS) {
      ++working_;
      threads_.emplace_back([this] { Work(); });
    }
    return result;
  }

 private:
  static constexpr int MOST_THREADS = 4;
  const bool background_;

  void Work() {
    if (background_) platform::system_info::YieldToOtherThreads();
    for (;;) {
      std::packaged_task<std::shared_ptr<platform::Texture2D>()> task;
      {
        const std::scoped_lock lock(mutex_);
        if (queue_.empty()) {
          --working_;
          return;
        }
        task = std::move(queue_.front());
        queue_.pop_front();
      }
      // A failure goes to the result.
      task();
    }
  }

  std::mutex mutex_;
  std::deque<std::packaged_task<std::shared_ptr<platform::Texture2D>()>> queue_;
  int working_ = 0;
  /// Last, so that they are joined before what they use goes.
  std::vector<std::jthread> threads_;
};

/// A picture's bytes, with its palette laid over them.
Bytes ReadPictureBytes(const JarInflater& jar, const ImageEntry& entry) {
  std::optional<Bytes> data = jar.GetData(entry.file);
  if (!data) throw IOException("The archive has no " + entry.file);
  if (!entry.palette.IsEmpty()) {
    if (const auto palette = jar.GetData(entry.palette)) Image::OverwritePaletteData(*data, *palette);
  }
  return std::move(*data);
}

/// Identifies a picture's bytes among others, which their comparison then confirms.
size_t HashOf(const Bytes& data) {
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data.data()), data.Size()));
}

}  // namespace

/// What a preparation has read and decoded, for the loads to take.
class ResourceManager::Preparation::Pictures {
 public:
  explicit Pictures(Vector<Read> archives)
      : reader_([this, archives = std::move(archives)](const std::stop_token& stop) { ReadAll(stop, archives); }) {}

  ~Pictures() { reader_.request_stop(); }

  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  /// The decoding of these very bytes with this format and filter, once the archives have been read; taken once.
  std::optional<Decoder::Result> Take(const Bytes& data, Image::Format format, Image::Filter filter) {
    std::unique_lock lock(mutex_);
    read_.wait(lock, [this] { return allRead_; });
    const auto [first, last] = pictures_.equal_range(HashOf(data));
    for (auto picture = first; picture != last; ++picture) {
      if (picture->second.format != format || picture->second.filter != filter || picture->second.data != data) {
        continue;
      }
      // One still decoding at its low priority is left: the load decodes it sooner itself.
      if (picture->second.texture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
      Decoder::Result texture = std::move(picture->second.texture);
      pictures_.erase(picture);
      ++taken_;
      return texture;
    }
    return std::nullopt;
  }

  /// Waits until the archives are read and their pictures decoded.
  void Wait() const {
    std::unique_lock lock(mutex_);
    read_.wait(lock, [this] { return allRead_; });
    for (const auto& [hash, picture] : pictures_) picture.texture.wait();
  }

  int Taken() const {
    const std::scoped_lock lock(mutex_);
    return taken_;
  }

 private:
  struct Picture {
    Bytes data;
    Image::Format format;
    Image::Filter filter;
    Decoder::Result texture;
  };

  void ReadAll(const std::stop_token& stop, const Vector<Read>& archives) {
    platform::system_info::YieldToOtherThreads();
    for (const Read& read : archives) {
      if (stop.stop_requested()) break;
      try {
        ReadArchive(stop, read());
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the load meets it again, and reports it.
      }
    }
    const std::scoped_lock lock(mutex_);
    allRead_ = true;
    read_.notify_all();
  }

  /// Reads the pictures that a first load of the archive decodes, as it reads them.
  void ReadArchive(const std::stop_token& stop, const Bytes& archive) {
    JarInflater jar(archive);
    ResourceManager set;
    set.LoadReady(jar);
    for (const String& body : NumberedList::Parse(set.GetList(RES_IMAGE)).bodies) {
      if (stop.stop_requested()) return;
      if (!set.CheckFileEffective(body)) continue;
      const ImageEntry entry = ImageEntry::Parse(GetFileName(body));
      if (entry.res || entry.bin || !jar.Exist(entry.file)) continue;
      Bytes data = ReadPictureBytes(jar, entry);
      const size_t hash = HashOf(data);
      Decoder::Result texture = decoder_.Decode(data, entry.format, entry.filter);
      const std::scoped_lock lock(mutex_);
      pictures_.emplace(hash, Picture{std::move(data), entry.format, entry.filter, std::move(texture)});
    }
  }

  mutable std::mutex mutex_;
  mutable std::condition_variable read_;
  bool allRead_ = false;
  int taken_ = 0;
  std::unordered_multimap<size_t, Picture> pictures_;
  /// Its threads finish what they were given, so that no load that took a picture waits in vain.
  Decoder decoder_{true};
  /// Last, so that it ends before what it fills goes.
  std::jthread reader_;
};

namespace {

/// The preparation that loads take pictures from, if one lives.
std::mutex preparedLock;
ResourceManager::Preparation::Pictures* prepared = nullptr;

std::optional<Decoder::Result> TakePrepared(const Bytes& data, Image::Format format, Image::Filter filter) {
  const std::scoped_lock lock(preparedLock);
  return prepared != nullptr ? prepared->Take(data, format, filter) : std::nullopt;
}

/// Runs `load`; its failure is reported under `failure` and `file`, and does not end the set's load.
void LoadOrReport(const char* failure, const String& file, const auto& load) {
  try {
    load();
  } catch (const std::exception& e) {
    const String what = failure + file;
    Log::Error(what, e);
    ReportCaught(e, what.ToUtf8().c_str());
  }
}

}  // namespace

/// The steps of one load. They run on the UI thread. In real time the pictures are decoded on threads of their own
/// meanwhile, and the thread that loads the set waits for them after the last slice.
class ResourceManager::Loader {
 public:
  Loader(ResourceManager& set, const JarInflater& jar) : set_(set), jar_(jar) {
    // Under virtual time no thread may run that the clock does not know of.
    if (!platform::Clock::IsVirtual()) decoder_.emplace();
  }

  bool DecodesBeside() const { return decoder_.has_value(); }

  /// Waits for the pictures that are still decoding, without taking them.
  void WaitForDecoding() const {
    for (const Decoding& decoding : decoding_) decoding.texture.wait();
  }

  /// Takes the numbers off the entries, and makes a slot for each line.
  void MakeSlots() {
    for (int list = 0; list < LIST_COUNT; ++list) {
      numbers_[list] = NumberedList::Parse(set_.list_[list]);
      set_.list_[list] = numbers_[list].bodies;
    }
    set_.loadCnt_ = 0;
    set_.img.Resize(Count(RES_IMAGE));
    set_.seb.Resize(Count(RES_SEB));
    set_.sound.Resize(Count(RES_SOUND));
  }

  /// Loads one entry, counting through the images, the animations and the sounds; false after the last.
  bool LoadEntry(int position) {
    for (const List list : {RES_IMAGE, RES_SEB, RES_SOUND}) {
      if (position < Count(list)) {
        LoadEntry(list, position);
        return true;
      }
      position -= Count(list);
    }
    return false;
  }

  void Finish() {
    while (!decoding_.empty()) TakeOldestDecoding();
    if (!set_.loaded_) MoveToIndexes();
    LoadDrawingTables();
    PackAtlases();
    set_.loaded_ = true;
  }

 private:
  int Count(List list) const { return set_.list_[list].Size(); }
  bool KeepsName(int bit) const { return (set_.recordNameBits_ & bit) != 0; }

  Bytes Read(const String& file) const {
    auto data = jar_.GetData(file);
    if (!data) throw IOException("The archive has no " + file);
    return std::move(*data);
  }

  void LoadEntry(List list, int slot) {
    const String& entry = set_.list_[list][slot];
    if (set_.CheckFileEffective(entry)) {
      if (list == RES_IMAGE) LoadImage(slot, ImageEntry::Parse(GetFileName(entry)));
      if (list == RES_SEB) LoadSeb(slot, SebEntry::Parse(GetFileName(entry)));
      if (list == RES_SOUND) LoadSound(slot, Config::ConvertExtension(entry.ToLowerCase()));
    }
    ++set_.loadCnt_;
  }

  /// A picture that is decoded on a thread of its own while the slice goes on, and what its image is to be given.
  struct Decoding {
    int slot;
    ImageEntry entry;
    int alphaType;
    Decoder::Result texture;
  };

  void LoadImage(int slot, const ImageEntry& entry) {
    // untranslated: logged
    LoadOrReport("loadImageに失敗:", entry.file, [&] {
      if (entry.res && !entry.bin) {
        return Place(
            slot, entry,
            std::make_shared<Image>(jar_.GetDirectory() + entry.file, entry.palette, entry.format, entry.filter));
      }
      Bytes data = ReadPicture(entry);
      if (entry.bin) return Place(slot, entry, std::make_shared<Image>(std::move(data), entry.format, entry.filter));
      if (!decoder_) return Place(slot, entry, Image::Load(data, entry.format, entry.filter));
      const int alphaType = Image::GetAlphaType(data);
      std::optional<Decoder::Result> texture = TakePrepared(data, entry.format, entry.filter);
      if (!texture) texture = decoder_->Decode(std::move(data), entry.format, entry.filter);
      decoding_.push_back({slot, entry, alphaType, std::move(*texture)});
    });
  }

  Bytes ReadPicture(const ImageEntry& entry) const {
    if (set_.loaded_ && !jar_.Exist(entry.file)) throw IOException("The archive has no " + entry.file);
    return ReadPictureBytes(jar_, entry);
  }

  /// Waits for the picture that began decoding first, and gives its slot the image, or reports its failure.
  void TakeOldestDecoding() {
    Decoding decoding = std::move(decoding_.front());
    decoding_.pop_front();
    // untranslated: logged
    LoadOrReport("loadImageに失敗:", decoding.entry.file, [&] {
      auto image = std::make_shared<Image>(decoding.texture.get());
      image->SetAlphaType(decoding.alphaType);
      Place(decoding.slot, decoding.entry, std::move(image));
    });
  }

  void Place(int slot, const ImageEntry& entry, std::shared_ptr<Image> image) {
    image->SetStandardResolution(entry.standardWidth, entry.standardHeight);
    image->imageAtlasId_ = entry.atlasId;
    image->renderQueue_ = entry.renderQueue;
    if (KeepsName(NAME_IMAGES)) image->SetName(entry.file);
    set_.img[slot] = std::move(image);
  }

  void LoadSeb(int slot, const SebEntry& entry) {
    const int firstSlot = firstSebSlots_.try_emplace(entry.file, slot).first->second;
    // untranslated: logged
    LoadOrReport("loadSebに失敗:", entry.file, [&] {
      const Seb* const first = firstSlot == slot ? nullptr : set_.seb[firstSlot].get();
      auto animation = first != nullptr ? std::make_shared<Seb>(*first) : std::make_shared<Seb>(Read(entry.file));
      if (KeepsName(NAME_SEBS)) animation->SetName(entry.file);
      animation->manager_ = &set_;
      animation->Reverse(entry.reverseU, entry.reverseV);
      animation->SetCacheSize(entry.cacheSize);
      if (set_.seb[slot]) set_.seb[slot]->Dispose();
      set_.seb[slot] = std::move(animation);
    });
  }

  void LoadSound(int slot, const String& name) {
    const auto* const format = std::ranges::find_if(SOUND_EXT, [&](const char* ext) { return name.EndsWith(ext); });
    if (format == SOUND_EXT.end()) return;
    if (format != &SOUND_EXT[SOUND_OGG]) {
      if (KeepsName(NAME_SOUNDS)) Log::Error("loadSoundに失敗:" + name);
      return;
    }
    // untranslated: logged
    LoadOrReport("loadSoundに失敗:", name, [&] {
      std::shared_ptr<SoundBase> loaded = SoundOGG::Load(set_.directory_ + name);
      if (KeepsName(NAME_SOUNDS)) loaded->SetName(name);
      set_.sound[slot] = std::move(loaded);
    });
  }

  void MoveToIndexes() {
    for (int list = 0; list < LIST_COUNT; ++list) numbers_[list].Arrange(set_.list_[list]);
    numbers_[RES_IMAGE].Arrange(set_.img);
    numbers_[RES_SEB].Arrange(set_.seb);
    numbers_[RES_SOUND].Arrange(set_.sound);
  }

  void LoadDrawingTables() {
    for (int i = 0; i < set_.img.Size(); ++i) {
      if (!set_.img[i]) continue;
      const String file = Image::GetOptionFile(GetFileName(set_.list_[RES_IMAGE][i]));
      if (jar_.Exist(file)) set_.img[i]->LoadOptimize(Read(file), set_.img);
    }
  }

  void PackAtlases() {
    std::map<int, ImageList> groups;
    for (const auto& image : set_.img) {
      if (image && image->imageAtlasId_ != Image::NO_ATLAS) groups[image->imageAtlasId_].Add(image);
    }
    for (auto& [id, group] : groups) ImageAtlasManager::GetInstance().ImageToAtlas(id, 1, -1, std::move(group));
  }

  ResourceManager& set_;
  const JarInflater& jar_;
  std::array<NumberedList, LIST_COUNT> numbers_;
  std::unordered_map<String, int> firstSebSlots_;  ///< By file name: entries that name one file share its tables.
  /// The pictures still decoding, oldest first; all are taken before the set is numbered.
  std::deque<Decoding> decoding_;
  /// Last, so that its threads end before what they decode into goes.
  std::optional<Decoder> decoder_;
};

void ResourceManager::Load(JarInflater& jar) {
  LoadReady(jar);
  LoadStart(jar);
}

void ResourceManager::Load(const Bytes& data) {
  JarInflater jar(data);
  Load(jar);
}

void ResourceManager::Load(const String& directory) {
  const int dot = directory.LastIndexOf(u'.');
  JarInflater jar(dot < 0 ? directory : directory.SubstringJ(0, dot));
  Load(jar);
}

void ResourceManager::LoadReady(JarInflater& jar) {
  if (loaded_) return;
  Dispose();
  if (!jar.GetDirectory().IsEmpty()) directory_ = "Data/" + jar.GetDirectory();
  for (int list = 0; list < LIST_COUNT; ++list) {
    if (listFile_[list].IsEmpty()) continue;
    list_[list] = StringUtil::LoadStringArray(jar, listFile_[list]).value_or(Vector<String>());
    for (String& entry : list_[list]) entry = entry.Trim();
    loadNum_ += list_[list].Size();
  }
}

void ResourceManager::LoadStart(JarInflater& jar) {
  Loader loader(*this, jar);
  StartAsyncTask(YieldTime, [&](int position) {
    if (position == 0 && !loaded_) loader.MakeSlots();
    if (loader.LoadEntry(position)) return true;
    if (!loader.DecodesBeside()) loader.Finish();
    return false;
  });
  if (!loader.DecodesBeside()) return;
  // The UI thread goes on drawing while this thread waits for the pictures.
  loader.WaitForDecoding();
  OnUiThread([&] { loader.Finish(); });
}

ResourceManager::Preparation::Preparation(Vector<Read> archives) {
  if (platform::Clock::IsVirtual()) return;
  pictures_ = std::make_unique<Pictures>(std::move(archives));
  const std::scoped_lock lock(preparedLock);
  prepared = pictures_.get();
}

ResourceManager::Preparation::~Preparation() {
  if (!pictures_) return;
  const std::scoped_lock lock(preparedLock);
  if (prepared == pictures_.get()) prepared = nullptr;
}

int ResourceManager::Preparation::Taken() const { return pictures_ ? pictures_->Taken() : 0; }

void ResourceManager::Preparation::Wait() const {
  if (pictures_) pictures_->Wait();
}

}  // namespace vomel
