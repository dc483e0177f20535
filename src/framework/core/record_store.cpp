#include "framework/core/record_store.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <utility>

#include "framework/core/caught_errors.h"
#include "framework/core/core_services.h"
#include "framework/core/crc64.h"
#include "framework/core/encrypter.h"
#include "framework/core/numbers.h"
#include "framework/core/storage.h"
#include "framework/core/string_util.h"

namespace vomel {
namespace {

constexpr int RECORDS_PER_STORE = 1000;
constexpr bool BIG_ENDIAN_CHECKSUM = true;

/// Beside the record folder's files, and never counted as records: a name there begins with no digit.
const String PREVIOUS_FOLDER = "previous/";
const String DAMAGED_FOLDER = "damaged/";

std::optional<Vector<String>> resourceFiles;

/// Held by a write from the moment it looks at the file that it replaces.
std::mutex writing;
/// {store, record} of the latest files that their readers passed over in this process.
std::set<std::pair<int, int>> refused;
std::mutex refusing;

Storage RecordFolder() { return Storage::Open(Storage::MEDIA_RECORDS).value(); }

/// The payload of a record file as it is stored.
Bytes Unpack(Bytes file) {
  Encrypter::Decode(file);
  return CRC64::Strip(file, BIG_ENDIAN_CHECKSUM);
}

bool IsWhole(const Bytes& file) {
  try {
    Unpack(file);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool IsRefused(int rsId, int rcId) {
  const std::lock_guard lock(refusing);
  return refused.contains({rsId, rcId});
}

void Forget(int rsId, int rcId) {
  const std::lock_guard lock(refusing);
  refused.erase({rsId, rcId});
}

/// Where `file`, a copy of `name` that cannot be read, belongs in the folder "damaged": the name of a copy there with
/// the same bytes, else the first that no file has yet, of `name` itself and then `name` with "-2", "-3" and so on.
String DamagedNameFor(const Storage& folder, const String& name, const Bytes& file) {
  String candidate = DAMAGED_FOLDER + name;
  for (int copy = 2; folder.Exists(candidate); ++copy) {
    if (folder.GetSize(candidate) == file.Size() && folder.Read(candidate) == file) return candidate;
    candidate = DAMAGED_FOLDER + name + "-" + copy;
  }
  return candidate;
}

/// A copy with these bytes is in the folder "damaged": a reader refused them, in this run or an earlier one.
bool IsSetAside(const Storage& folder, const String& name, const Bytes& file) {
  return folder.Exists(DamagedNameFor(folder, name, file));
}

/// Copies `file` into the folder "damaged" unless a copy is there already.
void KeepDamaged(const Storage& folder, const String& name, const Bytes& file) {
  const String target = DamagedNameFor(folder, name, file);
  if (!folder.Exists(target)) folder.Write(target, file);
}

/// Moves the file `from`, a copy of `name` that cannot be read, into the folder "damaged".
void MoveDamaged(const Storage& folder, const String& from, const String& name) {
  const std::optional<Bytes> file = folder.Read(from);
  if (file) folder.Move(from, DamagedNameFor(folder, name, *file));
}

/// The names that the record folder's writes give: a record's, and in the folder "damaged" that name or its previous
/// generation's, with the number of a further copy.
bool IsRecordFileName(const std::string& name) {
  static const std::regex RECORD_FILE(R"([0-9]{4,}(\.previous)?(-[0-9]+)?)");
  return std::regex_match(name, RECORD_FILE);
}

Bytes ReadResource(const String& name) {
  return Storage::Read(Storage::MEDIA_ASSETS, name.EndsWith(".dat") ? name : name + ".dat").value_or(Bytes());
}

/// The preference already has the coded form of a record file.
void MovePreference(const String& key, int rsId, int rcId) {
  const Bytes file = CoreServices::Get().GetPreference(key);
  if (!RecordStore(rsId).ExistRecord(rcId) && !file.IsEmpty()) {
    RecordFolder().Write(RecordStore::GetFileName(rsId, rcId), file);
  }
  CoreServices::Get().RemovePreference(key);
}

}  // namespace

void RecordStore::SetResourceFiles(Vector<String> files) { resourceFiles = std::move(files); }

String RecordStore::GetFileName(int rsId, int rcId) {
  return String::ValueOf(rsId) + StringUtil::FormatString(String::ValueOf(rcId), 3, u'0');
}

void RecordStore::PreferencesToFile() {
  constexpr int MIN_KEYS_OF_AN_OLD_INSTALL = 4;
  const Vector<String> keys = CoreServices::Get().GetPreferenceKeys();
  if (keys.Size() < MIN_KEYS_OF_AN_OLD_INSTALL) return;
  for (const String& key : keys) {
    const std::optional<int> id = JInteger::TryParseInt(key);
    if (!id) continue;
    try {
      MovePreference(key, *id / RECORDS_PER_STORE, *id % RECORDS_PER_STORE);
    } catch (const std::exception& error) {
      ReportCaught(error, "RecordStore::PreferencesToFile");
    }
  }
}

void RecordStore::RemoveLeftovers() {
  const Storage folder = RecordFolder();
  for (const String& subfolder : {String(), PREVIOUS_FOLDER, DAMAGED_FOLDER}) {
    folder.RemoveLeftovers(subfolder, IsRecordFileName);
  }
}

Bytes RecordStore::ReadRecord(int rcId) const {
  if (IsResourceStore()) return ReadResource((*resourceFiles)[rcId]);
  Bytes file = RecordFolder().Read(GetFileName(rsId_, rcId)).value_or(Bytes());
  if (file.IsEmpty()) return file;
  return Unpack(std::move(file));
}

std::optional<Bytes> RecordStore::ReadPreviousRecord(int rcId) const {
  if (IsResourceStore()) return std::nullopt;
  std::optional<Bytes> file = RecordFolder().Read(PREVIOUS_FOLDER + GetFileName(rsId_, rcId));
  if (!file || file->IsEmpty()) return std::nullopt;
  return Unpack(std::move(*file));
}

void RecordStore::WriteRecord(int rcId, std::span<const uint8_t> data) const {
  if (IsResourceStore()) return;
  Bytes file = CRC64::Prepend(data, BIG_ENDIAN_CHECKSUM);
  Encrypter::Encode(file);

  const Storage folder = RecordFolder();
  const String name = GetFileName(rsId_, rcId);
  const std::lock_guard lock(writing);
  // The new file is on disk before anything else changes, and each step replaces one file whole or not at all, so
  // that a write stopped or failing anywhere loses no good copy.
  folder.Write(name, file, [&] {
    const std::optional<Bytes> replaced = folder.Read(name);
    if (!replaced || replaced->IsEmpty()) return;
    if (IsRefused(rsId_, rcId) || !IsWhole(*replaced) || IsSetAside(folder, name, *replaced)) {
      KeepDamaged(folder, name, *replaced);
      return;
    }
    // The generation before goes aside too where it cannot be read, rather than being written over.
    const String previous = PREVIOUS_FOLDER + name;
    const std::optional<Bytes> before = folder.Read(previous);
    if (before && !before->IsEmpty() && !IsWhole(*before))
      folder.Move(previous, DamagedNameFor(folder, name + ".previous", *before));
    folder.Write(previous, *replaced);
  });
  Forget(rsId_, rcId);
}

void RecordStore::SetAsideRecord(int rcId) const {
  if (IsResourceStore()) return;
  const Storage folder = RecordFolder();
  const String name = GetFileName(rsId_, rcId);
  const std::lock_guard lock(writing);
  MoveDamaged(folder, name, name);
  MoveDamaged(folder, PREVIOUS_FOLDER + name, name + ".previous");
  Forget(rsId_, rcId);
}

void RecordStore::Refuse(int rcId) const {
  {
    const std::lock_guard lock(refusing);
    refused.insert({rsId_, rcId});
  }
  RememberRefusal(GetFileName(rsId_, rcId), GetFileName(rsId_, rcId));
}

void RecordStore::RefusePrevious(int rcId) const {
  const String name = GetFileName(rsId_, rcId);
  RememberRefusal(PREVIOUS_FOLDER + name, name + ".previous");
}

void RecordStore::RememberRefusal(const String& file, const String& name) const {
  if (IsResourceStore()) return;
  // A file that its checksum passes and its reader refused is copied aside at once: a later run knows nothing of this
  // one's refusals, and would otherwise keep it as the generation to fall back on, and write over the good one.
  try {
    const Storage folder = RecordFolder();
    const std::lock_guard lock(writing);
    const std::optional<Bytes> refusedFile = folder.Read(file);
    if (refusedFile && !refusedFile->IsEmpty() && IsWhole(*refusedFile)) KeepDamaged(folder, name, *refusedFile);
  } catch (const std::exception& e) {
    // This run still knows; only a later one could keep the file.
    ReportCaught(e, "RecordStore::Refuse");
  }
}

bool RecordStore::ExistRecord(int rcId) const {
  return IsResourceStore() || RecordFolder().Exists(GetFileName(rsId_, rcId));
}

int RecordStore::GetRecordSize(int rcId) const {
  return IsResourceStore() ? 0 : RecordFolder().GetSize(GetFileName(rsId_, rcId));
}

int RecordStore::GetNumRecords() const {
  if (IsResourceStore()) return 0;
  int count = 0;
  for (const String& name : RecordFolder().GetFiles()) {
    if (name[0] != u'0' + rsId_) continue;
    const int dot = name.LastIndexOf(u'.');
    const std::optional<int> id = JInteger::TryParseInt(dot < 0 ? name : name.SubstringJ(0, dot));
    if (id) count = std::max(count, *id % RECORDS_PER_STORE + 1);
  }
  return count;
}

int RecordStore::AddRecord() const {
  if (IsResourceStore()) return -1;
  const int rcId = GetNumRecords();
  RecordFolder().Write(GetFileName(rsId_, rcId), {});
  return rcId;
}

bool RecordStore::IsResourceStore() const { return rsId_ == RESOURCE_STORE && resourceFiles.has_value(); }

}  // namespace vomel
