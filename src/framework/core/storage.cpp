/*
 * Sends whole-file operations to the medium that a Storage was opened for: a table in memory
 * shared by the process, the asset reader, or one of two folders below the data folder. File names
 * are converted first, so that a file is found under the name it was written with. The folder
 * media then build a byte path with PathOf and run the platform's operation inside OnDisk, which
 * translates its errors. The static calls open their medium anew each time and end in the same
 * members.
 */
#include "framework/core/storage.h"

#include <mutex>
#include <string>
#include <utility>

#include "framework/core/asset_reader.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "platform/engine/files.h"
#include "platform/engine/paths.h"

namespace vomel {
namespace {

namespace files = platform::files;

/// The in-memory medium. Names keep the order in which they were first written.
class Heap {
 public:
  std::optional<Bytes> Read(const String& name) {
    const std::scoped_lock lock(mutex_);
    const int index = heapName_.IndexOf(name);
    if (index < 0) return std::nullopt;
    // Hands out a copy made under the lock, so a later write to the same name does not change what
    // the caller holds.
    return heapData_[index];
  }

  void Write(const String& name, Bytes data) {
    const std::scoped_lock lock(mutex_);
    if (const int index = heapName_.IndexOf(name); index >= 0) {
      heapData_[index] = std::move(data);
    } else {
      heapName_.Add(name);
      heapData_.Add(std::move(data));
    }
  }

  Vector<String> Names() {
    const std::scoped_lock lock(mutex_);
    return heapName_;
  }

 private:
  std::mutex mutex_;
  // Runs parallel to heapData_: the data of the name at index i is at index i, so both must grow
  // under the same lock.
  Vector<String> heapName_;
  Vector<Bytes> heapData_;
};

Heap heap;

/// Stays in bytes, because the data folder's name need not be UTF-8.
std::string FolderOf(int media) {
  if (media == Storage::MEDIA_FILES) return platform::paths::DataFolder() + "/files";
  if (media == Storage::MEDIA_RECORDS) return platform::paths::DataFolder() + "/rs";
  return {};
}

std::string PathOf(int media, const String& name) {
  // On the records medium "1000" becomes the data folder plus "/rs/1000", while a name with a
  // colon skips the folder altogether.
  return name.Contains(u':') ? name.ToUtf8() : FolderOf(media) + "/" + name.ToUtf8();
}

/// Runs a file operation and turns its failure into the framework's errors.
template <typename Operation>
auto OnDisk(Operation operation) {
  try {
    return operation();
  } catch (const std::system_error& error) {
    if (!files::IsAccessDenied(error)) throw IOException(error.what());
    throw NotPermitException(NotPermitException::PermissionType::Storage, error.what(), &error);
  }
}

Storage OpenKnown(int media) {
  const std::optional<Storage> storage = Storage::Open(media);
  if (!storage) throw ArgumentException(String("unknown medium ") + media);
  return *storage;
}

}  // namespace

std::optional<Storage> Storage::Open(int media) {
  // The range check relies on the media numbers being contiguous: 0 and 5 give nothing, 1 to 4 go
  // on.
  if (media < MEDIA_FILES || media > MEDIA_RECORDS) return std::nullopt;
  // A heap that is switched off throws rather than giving nothing, so the static calls report it
  // as an IOException and not as an unknown medium.
  if (media == MEDIA_HEAP && !Config::USE_HEAP_STORAGE) throw IOException("media not found");
  return Storage(media);
}

String Storage::GetFolder(int media) { return FolderOf(media); }

std::optional<Bytes> Storage::Read(int media, const String& filename) { return OpenKnown(media).Read(filename); }

void Storage::Write(int media, const String& filename, std::span<const uint8_t> data) {
  OpenKnown(media).Write(filename, data);
}

bool Storage::Exists(int media, const String& filename) { return OpenKnown(media).Exists(filename); }

std::optional<Bytes> Storage::Read(const String& filename) const {
  const String name = Config::ConvertExtension(filename);
  if (media_ == MEDIA_HEAP) return heap.Read(name);
  if (media_ == MEDIA_ASSETS) return AssetReader::GetData(name);
  auto data = OnDisk([&] { return files::Read(PathOf(media_, name)); });
  if (!data) return std::nullopt;
  return Bytes(std::move(*data));
}

void Storage::Write(const String& filename, std::span<const uint8_t> data) const {
  const String name = Config::ConvertExtension(filename);
  if (media_ == MEDIA_ASSETS) return;
  if (media_ == MEDIA_HEAP) {
    heap.Write(name, Bytes(data.begin(), data.end()));
    return;
  }
  const std::string path = PathOf(media_, name);
  // A path that ends in "/" creates folders and ignores the data. The heap has no such case: there
  // the name becomes an ordinary entry.
  OnDisk([&] { path.ends_with('/') ? files::CreateFolders(path) : files::Write(path, data); });
}

void Storage::Write(const String& filename, std::span<const uint8_t> data,
                    const std::function<void()>& beforeReplacing) const {
  // Unlike the plain write, which ignores the assets, this one throws where there is no folder,
  // since the callback would otherwise be skipped without the caller knowing.
  if (media_ != MEDIA_FILES && media_ != MEDIA_RECORDS) throw InvalidOperationException("the medium has no folder");
  const std::string path = PathOf(media_, Config::ConvertExtension(filename));
  // The callback runs inside OnDisk too, so a system error that it lets out reaches the caller
  // translated like one of the write itself.
  OnDisk([&] { files::Write(path, data, beforeReplacing); });
}

bool Storage::Exists(const String& filename) const {
  const String name = Config::ConvertExtension(filename);
  if (media_ == MEDIA_HEAP) return heap.Names().Contains(name);
  if (media_ == MEDIA_ASSETS) return AssetReader::Exist(name);
  const std::string path = PathOf(media_, name);
  // The trailing "/" chooses the question, as it does in Write: with it only a folder counts,
  // without it a file whose size can be told.
  return OnDisk([&] { return path.ends_with('/') ? files::IsFolder(path) : files::Size(path).has_value(); });
}

void Storage::Move(const String& from, const String& to) const {
  if (media_ != MEDIA_FILES && media_ != MEDIA_RECORDS) throw InvalidOperationException("the medium has no folder");
  // Both names are converted as in Write, so a file moved here is found again by Read and Exists
  // under the target name.
  const std::string source = PathOf(media_, Config::ConvertExtension(from));
  const std::string target = PathOf(media_, Config::ConvertExtension(to));
  OnDisk([&] { files::Move(source, target); });
}

void Storage::RemoveLeftovers(const String& folder, bool (*isTarget)(const std::string& name)) const {
  if (media_ != MEDIA_FILES && media_ != MEDIA_RECORDS) return;
  // An empty name means the medium's own folder, without the trailing "/" that PathOf would add;
  // "previous/" on the records medium becomes "/rs/previous/" below the data folder.
  const std::string path = folder.IsEmpty() ? FolderOf(media_) : PathOf(media_, folder);
  OnDisk([&] { files::RemoveLeftovers(path, isTarget); });
}

int Storage::GetSize(const String& filename) const {
  if (media_ == MEDIA_HEAP || media_ == MEDIA_ASSETS) {
    // The size comes from reading the whole content. Read converts the name itself, so it is
    // passed on unconverted.
    const std::optional<Bytes> data = Read(filename);
    return data ? data->Size() : -1;
  }
  const std::string path = PathOf(media_, Config::ConvertExtension(filename));
  return static_cast<int>(OnDisk([&] { return files::Size(path); }).value_or(-1));
}

Vector<String> Storage::GetFiles() const {
  if (media_ == MEDIA_HEAP) return heap.Names();
  if (media_ == MEDIA_ASSETS) return {};
  const std::vector<std::string> names = OnDisk([&] { return files::List(FolderOf(media_)); });
  return {names.begin(), names.end()};
}

}  // namespace vomel
