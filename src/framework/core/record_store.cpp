#include "framework/core/record_store.h"

#include <algorithm>
#include <optional>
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

std::optional<Vector<String>> resourceFiles;

Storage RecordFolder() { return Storage::Open(Storage::MEDIA_RECORDS).value(); }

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

Bytes RecordStore::ReadRecord(int rcId) const {
  if (IsResourceStore()) return ReadResource((*resourceFiles)[rcId]);
  Bytes file = RecordFolder().Read(GetFileName(rsId_, rcId)).value_or(Bytes());
  if (file.IsEmpty()) return file;
  Encrypter::Decode(file);
  return CRC64::Strip(file, BIG_ENDIAN_CHECKSUM);
}

void RecordStore::WriteRecord(int rcId, std::span<const uint8_t> data) const {
  if (IsResourceStore()) return;
  Bytes file = CRC64::Prepend(data, BIG_ENDIAN_CHECKSUM);
  Encrypter::Encode(file);
  RecordFolder().Write(GetFileName(rsId_, rcId), file);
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
