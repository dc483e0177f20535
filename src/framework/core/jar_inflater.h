#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "framework/core/streams.h"
#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// A packed archive of named entries, held in memory. Lookups ignore case, map extensions, and prefer the variants
/// for the screen's density and the language. Several threads may read at once.
///
/// The file, in big-endian ints: an unused word, the data area's size, the entry count; each name as a block; the
/// offsets; the sizes; a flag byte for each entry; the data area, where each entry is a block.
class JarInflater {
 public:
  static constexpr uint8_t FLAG_DEFLATE = 1;

  /// From an archive's bytes; a damaged table throws.
  explicit JarInflater(const Bytes& data);
  /// Directory mode: the loose assets under `directory`, backed by the archive named after it if there is one.
  explicit JarInflater(const String& directory);

  /// The entry as the language pack rewrites it; nothing when it is missing. A deflated or damaged entry throws.
  std::optional<Bytes> GetData(const String& name) const;
  std::unique_ptr<InputStream> GetInputStream(const String& name) const;
  /// -1 when the entry is missing.
  int64_t GetSize(const String& name) const;
  /// In directory mode only loose files count.
  bool Exist(const String& name) const;
  /// The names in lower case and archive order; none in directory mode.
  Vector<String> GetFiles() const;
  /// Ends in "/"; empty for an archive made from bytes.
  const String& GetDirectory() const { return directory_; }
  /// The name under which `file` is looked up.
  String ConvertExtension(const String& file) const;

  /// Releases the contents early.
  void Close();

 private:
  struct FileInfo {
    String Name;
    int Offset = 0;
    int Size = 0;
    uint8_t Flag = 0;
  };

  void Load(const Bytes& archive);
  const FileInfo* Search(const String& name) const;
  std::optional<Bytes> Fetch(const String& name) const;
  std::optional<Bytes> ReadLooseFile(const String& file) const;
  bool IsDirectoryMode() const { return !directory_.IsEmpty(); }

  Vector<FileInfo> entries_;
  std::unordered_map<String, int> files_;  ///< From lower-case name to index.
  Bytes data_;
  String directory_;
};

}  // namespace vomel
