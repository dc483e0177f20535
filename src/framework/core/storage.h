#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// Whole-file access on one of four media, from any thread. Names go through `Config::ConvertExtension`. A missing
/// file is no error; a denied access throws `NotPermitException` and any other failure `IOException`.
///
/// On the two folder media, a name with a ":" in it is a full path and is used as it stands.
class Storage {
 public:
  /// The data folder's "files".
  static constexpr int MEDIA_FILES = 1;
  /// Memory, for the life of the process.
  static constexpr int MEDIA_HEAP = 2;
  /// The shipped assets. Writes are ignored.
  static constexpr int MEDIA_ASSETS = 3;
  /// The data folder's "rs".
  static constexpr int MEDIA_RECORDS = 4;

  /// Nothing for an unknown medium.
  static std::optional<Storage> Open(int media);
  /// Empty for a medium without a folder.
  static String GetFolder(int media);

  // These open the medium for one call; an unknown one throws `ArgumentException`.
  static std::optional<Bytes> Read(int media, const String& filename);
  static void Write(int media, const String& filename, std::span<const uint8_t> data);
  static bool Exists(int media, const String& filename);

  std::optional<Bytes> Read(const String& filename) const;
  /// Replaces the file whole or not at all. A name that ends in "/" only creates the folder.
  void Write(const String& filename, std::span<const uint8_t> data) const;
  /// The same on a folder medium, running `beforeReplacing` once the new content is on disk and before it replaces the
  /// old; when that throws, the old content stays.
  void Write(const String& filename, std::span<const uint8_t> data, const std::function<void()>& beforeReplacing) const;
  bool Exists(const String& filename) const;
  /// Renames a file on a folder medium, replacing the target, as a whole or not at all.
  void Move(const String& from, const String& to) const;
  /// Removes, from one folder of a folder medium, the hidden temporary files of writes that were killed midway, where
  /// `isTarget` accepts the name that the write was for.
  void RemoveLeftovers(const String& folder, bool (*isTarget)(const std::string& name)) const;
  /// -1 when the file is missing.
  int GetSize(const String& filename) const;
  /// All files, those of subfolders too, relative to the medium. The assets cannot be listed.
  Vector<String> GetFiles() const;

 private:
  explicit Storage(int media) : media_(media) {}

  int media_;
};

/// The phone platform's scratch pad, which holds nothing here.
namespace ScratchPad {
inline std::optional<Bytes> ReadByteArray(int /*spid*/, int /*pos*/, int /*length*/) { return std::nullopt; }
inline void WriteByteArray(int /*spid*/, int /*pos*/, const Bytes& /*data*/) {}
inline int GetSPSize(int /*spid*/) { return 0; }
}  // namespace ScratchPad

}  // namespace vomel
