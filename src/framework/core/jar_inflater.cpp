/*
 * Serves named files from an archive held in memory, from loose assets under a directory, or from
 * both. `Load` splits an archive into a table of entries, a lower-case name index and one block of
 * data. `Fetch` converts the requested name, prefers a loose file and otherwise cuts the entry's
 * bytes out of the block on request.
 */
#include "framework/core/jar_inflater.h"

#include <utility>

#include "framework/core/asset_reader.h"
#include "framework/core/config.h"
#include "framework/core/core_services.h"
#include "framework/core/exceptions.h"
#include "framework/core/jstring.h"
#include "framework/core/jsystem.h"
#include "framework/core/log.h"
#include "framework/core/stream_util.h"

namespace vomel {
namespace {

/// The asset that holds a loose file: it may ship with ".bytes" appended.
std::optional<String> FindLooseAsset(const String& file) {
  for (const String& name : {file, file + ".bytes"}) {
    if (AssetReader::Exist(name)) return name;
  }
  return std::nullopt;
}

std::optional<Bytes> ReadLooseAsset(const String& file) {
  const std::optional<String> asset = FindLooseAsset(file);
  return asset ? AssetReader::GetData(*asset) : std::nullopt;
}

}  // namespace

JarInflater::JarInflater(const Bytes& data) { Load(data); }

JarInflater::JarInflater(const String& directory) : directory_(directory.EndsWith("/") ? directory : directory + "/") {
  // For "data" or "data/" this tries "data.dat" and then "data/data.dat". Finding neither is no
  // error: the directory then serves loose files alone.
  const String archive = directory_.SubstringJ(0, directory_.Length() - 1) + ".dat";
  std::optional<Bytes> data = ReadLooseAsset(archive);
  if (!data) data = ReadLooseAsset(directory_ + archive);
  if (data) Load(*data);
}

std::optional<Bytes> JarInflater::GetData(const String& name) const {
  std::optional<Bytes> data = Fetch(name);
  if (!data && Config::PRINT) Log::Info("JarInflater.getData: [" + ConvertExtension(name) + "]が見つかりません");
  return data;
}

// Null when the file is not found, and unlike `GetData` it logs nothing.
std::unique_ptr<InputStream> JarInflater::GetInputStream(const String& name) const {
  std::optional<Bytes> data = Fetch(name);
  return data ? std::make_unique<ByteArrayInputStream>(std::move(*data)) : nullptr;
}

int64_t JarInflater::GetSize(const String& name) const {
  // Loose files come first, as in `Fetch`, and are read whole just to be measured. An archive
  // entry's size comes from the table without touching its data.
  if (const std::optional<Bytes> loose = ReadLooseFile(ConvertExtension(name))) return loose->Size();
  const FileInfo* entry = Search(name);
  return entry != nullptr ? entry->Size : -1;
}

bool JarInflater::Exist(const String& name) const {
  if (IsDirectoryMode()) return FindLooseAsset(directory_ + ConvertExtension(name)).has_value();
  return Search(name) != nullptr;
}

Vector<String> JarInflater::GetFiles() const {
  Vector<String> names;
  if (IsDirectoryMode()) return names;
  // The table holds one entry per lower-cased name, so no name appears twice.
  for (const FileInfo& entry : entries_) names.Add(entry.Name.ToLowerCase());
  return names;
}

// With a directory set, "Stage.INF" becomes "Stage.txt": the test ignores case, but the rest of
// the name keeps its own. A converted name passes through unchanged, which matters because
// `Search` converts again what `Fetch` has already converted.
String JarInflater::ConvertExtension(const String& file) const {
  String converted = Config::ConvertExtension(file);
  if (!IsDirectoryMode()) return converted;
  const String lowered = converted.ToLowerCase();
  if (!lowered.EndsWith(".inf") && !lowered.EndsWith(".ini")) return converted;
  return converted.SubstringJ(0, converted.LastIndexOf(u'.')) + ".txt";
}

void JarInflater::Close() {
  entries_ = {};
  files_ = {};
  data_ = {};
  directory_ = {};
}

// The layout is three ints, then the table stored by column (the names, then the offsets, the
// sizes and the flags), then the data block. The reads below must keep this order, because each
// begins where the last one ended.
void JarInflater::Load(const Bytes& archive) {
  ByteArrayInputStream stream(archive);
  // The first int is not used, but has to be consumed to reach the data size.
  StreamUtil::ReadInt(stream);
  const int dataSize = StreamUtil::ReadInt(stream);
  const int count = StreamUtil::ReadInt(stream);
  if (dataSize < 0 || count < 0) throw FormatException("the archive's header is damaged");

  // The table grows as names arrive, because the count may be a lie.
  Vector<FileInfo> table;
  for (int i = 0; i < count; ++i) table.Add({.Name = JString::New(StreamUtil::ReadBlock(stream))});
  for (FileInfo& entry : table) entry.Offset = StreamUtil::ReadInt(stream);
  for (FileInfo& entry : table) entry.Size = StreamUtil::ReadInt(stream);
  for (FileInfo& entry : table) entry.Flag = StreamUtil::ReadByte(stream);
  data_ = StreamUtil::Read(stream, dataSize);

  for (FileInfo& entry : table) {
    // When names differ only in case, the later entry takes over the earlier one's slot. After
    // "A.png" at index 0, "a.png" replaces it there and the table does not grow. The index offered
    // for a new name is the size before `Add`, which is where the entry then lands.
    const auto [slot, isNew] = files_.try_emplace(entry.Name.ToLowerCase(), entries_.Size());
    if (isNew) entries_.Add({});
    entries_[slot->second] = std::move(entry);
  }
}

const JarInflater::FileInfo* JarInflater::Search(const String& name) const {
  if (files_.empty()) return nullptr;
  // Tries the variants in the order given, and the first one in the index wins. The result points
  // into `entries_`, so it must not be kept across `Close`.
  for (const String& variant : AssetReader::GetAccessFilesList(ConvertExtension(name.Trim()).ToLowerCase())) {
    if (const auto found = files_.find(variant.ToLowerCase()); found != files_.end()) return &entries_[found->second];
  }
  return nullptr;
}

std::optional<Bytes> JarInflater::Fetch(const String& name) const {
  const String file = ConvertExtension(name);
  if (std::optional<Bytes> loose = ReadLooseFile(file)) return loose;
  const FileInfo* entry = Search(file);
  if (entry == nullptr) return std::nullopt;

  ByteArrayInputStream stream(data_);
  // Offsets come from the archive and count from the start of the data block, so they are checked
  // before use. Each points at an int length with the content behind it: offset 10 and length 5
  // mean the bytes 14 to 18.
  CheckRange(entry->Offset, sizeof(int), data_.Size());
  stream.SetPosition(entry->Offset);
  const int length = StreamUtil::ReadInt(stream);
  CheckRange(stream.GetPosition(), length, data_.Size());
  // An entry flagged as compressed is refused only when its size is above zero, so an empty one
  // still gets through.
  if ((entry->Flag & FLAG_DEFLATE) != 0 && entry->Size > 0) {
    // untranslated: a packaging fault, for developers
    throw IOException("JarInflater.getInputStream() 圧縮には対応していません");
  }
  // The language pack sees archive entries only; a loose file was returned above as it is.
  return CoreServices::Get().ConvertLanguagePack(file, StreamUtil::Read(stream, length));
}

std::optional<Bytes> JarInflater::ReadLooseFile(const String& file) const {
  return IsDirectoryMode() ? ReadLooseAsset(directory_ + file) : std::nullopt;
}

}  // namespace vomel
