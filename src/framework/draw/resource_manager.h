#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/core/string.h"
#include "framework/core/vector.h"
#include "framework/draw/rectangle.h"
#include "framework/draw/seb.h"
#include "framework/draw/sound.h"

namespace vomel {

class JarInflater;

/// Throws the error for using a resource that did not load.
[[noreturn]] void ThrowEmptyResourceSlot();

/// A shared pointer to a resource that may have failed to load: using an empty one throws.
template <typename T>
class ResourceSlot : public std::shared_ptr<T> {
 public:
  ResourceSlot() = default;
  ResourceSlot(std::shared_ptr<T> resource) : std::shared_ptr<T>(std::move(resource)) {}  // NOLINT(*-explicit-*)

  T* operator->() const {
    if (!this->get()) ThrowEmptyResourceSlot();
    return this->get();
  }
  T& operator*() const { return *operator->(); }
};

/// A resource set: the images, animations and sounds that the list files of one archive name, by index.
///
/// Loading and disposing may be asked from any thread. The caller waits while the UI thread does the work in slices,
/// so that frames go on. An entry that fails to load is reported and leaves only its own slot empty.
class ResourceManager {
 public:
  /// The lists of a set. The last four are only kept as text.
  enum List { RES_IMAGE, RES_SEB, RES_SOUND, RES_FIGURE, RES_ACT_TABLE, RES_TEXTURE, RES_GROUP, LIST_COUNT };

  /// The sound formats that a list may name. Only `SOUND_OGG` gives a sound.
  enum SoundFormat { SOUND_MLD, SOUND_MMF, SOUND_SPF, SOUND_MIDI, SOUND_WAVE, SOUND_JET, SOUND_OGG };

  /// The bits of `SetRecordNameBits`.
  static constexpr int NAME_IMAGES = 1;
  static constexpr int NAME_SEBS = 2;
  static constexpr int NAME_SOUNDS = 4;

  /// The length of one loading slice, in milliseconds.
  static constexpr int YieldTime = 150;

  /// The name of a list file: absent for the default ("img.inf", "seb.inf"…), empty to skip that list.
  using ListName = std::optional<String>;

  /// Does the work for one index, or answers false when there is no such index.
  using AsyncProcessMethod = std::function<bool(int index)>;

  explicit ResourceManager(const ListName& imgList = {}, const ListName& sebList = {}, const ListName& sndList = {},
                           const ListName& figList = {}, const ListName& actList = {}, const ListName& texList = {},
                           const ListName& grpList = {});
  ~ResourceManager();

  /// Animations point back at their set, so it stays where it was made.
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  /// Loads the set. A second load only fills the entries written "../name"; to load other content, dispose first.
  /// Throws when the archive is damaged, or when an index or a numeric option in a list is malformed.
  void Load(JarInflater& jar);
  /// Loads from the bytes of an archive.
  void Load(const Bytes& data);
  /// Loads from the shipped archive of a folder: "sound" or "sound.dat".
  void Load(const String& directory);

  /// The two halves of a load: reading the lists, then the resources. The resources are read in slices on the UI
  /// thread; in real time their pictures are decoded on threads of their own meanwhile, and the calling thread waits
  /// for them before the set is numbered and its atlases are packed, on the UI thread again.
  void LoadReady(JarInflater& jar);
  void LoadStart(JarInflater& jar);

  /// Disposes every resource. The set can then be loaded again.
  void Dispose(bool keepFileList = false);

  /// Chooses which kinds of resource keep their entry's name; all do by default. Call it before loading.
  ResourceManager& SetRecordNameBits(int bits) {
    recordNameBits_ = bits;
    return *this;
  }

  /// The image at `index`. Throws when the slot is empty or does not exist.
  Image& GetImage(int index) const;

  /// Draws an animation at its current frame.
  void DrawSeb(Graphics& g, float x, float y, int sebId) const;
  /// Draws an animation, or one line of it, at `frame` modulo its length.
  void DrawSeb(Graphics& g, float x, float y, int sebId, int frame, int layer = Seb::ALL_LINES) const;
  /// Draws a frame so that `anchor` places its bounding box at (x, y).
  void DrawSebAnchor(Graphics& g, float x, float y, int sebId, int frame, int anchor) const;

  /// Where to draw a frame so that `anchor` places its bounding box at (x, y).
  PointF GetSebAnchorPosition(float x, float y, int sebId, int frame, int anchor) const;

  /// The entries of a list by index, without their numbers.
  const Vector<String>& GetList(List list) const { return list_[list]; }
  bool IsLoaded() const { return loaded_; }

  /// Whether the next load would process `entry`.
  bool CheckFileEffective(const String& entry) const;
  /// The name under which `entry` is looked up in an archive.
  static String GetFileName(const String& entry);

  /// Runs `method` for 0, 1, 2… on the UI thread, in slices of `yieldTime` milliseconds, and waits for the end. From a
  /// worker, the UI thread draws a frame between two slices.
  static void StartAsyncTask(int64_t yieldTime, const AsyncProcessMethod& method);

  /// The archive in a record, kept open until the end of the draw pass. UI thread only.
  static JarInflater& OpenJarCache(int rsId, int rcId);
  /// Closes the cached archives. The host calls it at the end of every draw pass, and a worker's load waits for one
  /// between its slices.
  static void CloseJarCache();

  /// Decodes ahead, on threads of its own that run where the others leave room, the pictures that the loads of some
  /// archives will decode, so that those loads, made while it lives, find them decoded: a set can then load without
  /// waiting for its pictures. A load takes a picture only where its bytes, format and filter are those decoded, and
  /// once it is decoded, and its failure is the load's, so nothing that a set holds or reports depends on it. It reads
  /// the archives as a load with the default lists does. Under virtual time, where no thread may run that the clock
  /// does not know of, it does nothing.
  class Preparation {
   public:
    /// Gives the bytes of one archive.
    using Read = std::function<Bytes()>;

    /// Starts reading the archives in turn, and returns at once.
    explicit Preparation(Vector<Read> archives);
    /// Waits for what is being read or decoded.
    ~Preparation();
    Preparation(const Preparation&) = delete;
    Preparation& operator=(const Preparation&) = delete;

    /// The pictures that loads have taken from it so far.
    int Taken() const;
    /// Waits until it has read the archives and decoded their pictures.
    void Wait() const;

    /// What it has read and decoded; defined where the sets load.
    class Pictures;

   private:
    std::unique_ptr<Pictures> pictures_;
  };

  ImageList img;
  Vector<ResourceSlot<Seb>> seb;
  Vector<ResourceSlot<SoundBase>> sound;

 private:
  class Loader;

  void Init(bool keepFileList);

  std::array<String, LIST_COUNT> listFile_;
  std::array<Vector<String>, LIST_COUNT> list_;
  String directory_;  ///< The prefix of the sounds' resource names.
  int loadNum_ = 0;
  int loadCnt_ = 0;
  int recordNameBits_ = 0xFF;
  bool loaded_ = false;
};

}  // namespace vomel
