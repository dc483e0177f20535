#pragma once

#include <cstdint>
#include <span>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// Numbered records (0 to 999) in numbered stores (0 to 9). Each is a file of the record folder: the payload's `CRC64`
/// in 8 big-endian bytes, then the payload, all coded with `Encrypter`'s shared key. Writes go straight to disk.
class RecordStore {
 public:
  /// The store that `SetResourceFiles` makes read-only.
  static constexpr int RESOURCE_STORE = 1;

  explicit RecordStore(int rsId) : rsId_(rsId) {}
  static RecordStore OpenRecordStore(int rsId) { return RecordStore(rsId); }

  /// From now on record i of the resource store is the asset `files[i]`. Call it before workers start.
  static void SetResourceFiles(Vector<String> files);
  static String GetFileName(int rsId, int rcId);
  /// Moves the records that earlier builds kept in the device's preferences into files.
  static void PreferencesToFile();

  static Bytes ReadRecord(int rsId, int rcId) { return RecordStore(rsId).ReadRecord(rcId); }
  static void WriteRecord(int rsId, int rcId, std::span<const uint8_t> data) {
    RecordStore(rsId).WriteRecord(rcId, data);
  }

  /// The payload; empty when the record is missing. A damaged one throws `IllegalFileException`.
  Bytes ReadRecord(int rcId) const;
  /// A failed write throws and leaves the old record.
  void WriteRecord(int rcId, std::span<const uint8_t> data) const;
  bool ExistRecord(int rcId) const;
  /// The size of the file, checksum included; -1 when it is missing.
  int GetRecordSize(int rcId) const;
  /// One more than the highest record id.
  int GetNumRecords() const;
  /// Creates an empty record after the last and returns its id; -1 in the resource store.
  int AddRecord() const;

 private:
  bool IsResourceStore() const;

  int rsId_;
};

}  // namespace vomel
