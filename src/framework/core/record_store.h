#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <span>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// Numbered records (0 to 999) in numbered stores (0 to 9). Each is a file of the record folder: the payload's `CRC64`
/// in 8 big-endian bytes, then the payload, all coded with `Encrypter`'s shared key. Writes go straight to disk.
///
/// Each write keeps the file that it replaces, when that was whole, as the record's previous generation: a file of the
/// same name in the folder "previous", which readers fall back on. A file that was damaged, or that its reader refused,
/// is never kept so, nor written over: it goes to the folder "damaged" instead, where a refused one is copied as soon
/// as it is refused, so that later runs know it too. Neither folder is counted as records.
class RecordStore {
 public:
  /// Which copy of a record its reader took.
  enum class Generation { Latest, Previous };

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

  /// Removes the hidden temporary files of writes that were killed midway. For the start, before any write.
  static void RemoveLeftovers();

  /// The payload; empty when the record is missing. A damaged one throws `IllegalFileException`.
  Bytes ReadRecord(int rcId) const;
  /// Hands the payload to `reader`, which throws where it refuses it. When the record is damaged, missing or refused,
  /// hands it the previous generation instead; the next write sets the latest aside in either case. When that cannot
  /// be read either, throws what the latest failed with.
  template <typename Reader>
  Generation ReadRecordOrPrevious(int rcId, Reader&& reader) const;
  /// The generation that the last write replaced; nothing when there is none. A damaged one throws
  /// `IllegalFileException`.
  std::optional<Bytes> ReadPreviousRecord(int rcId) const;
  /// Keeps the file that it replaces as described above. A failed write throws and leaves both generations as they
  /// were.
  void WriteRecord(int rcId, std::span<const uint8_t> data) const;
  /// For a record of which no generation can be read: moves both into the folder "damaged", under names that no file
  /// there has yet, so that the record is missing afterwards. Deletes nothing.
  void SetAsideRecord(int rcId) const;
  bool ExistRecord(int rcId) const;
  /// The size of the file, checksum included; -1 when it is missing.
  int GetRecordSize(int rcId) const;
  /// One more than the highest record id.
  int GetNumRecords() const;
  /// Creates an empty record after the last and returns its id; -1 in the resource store.
  int AddRecord() const;

 private:
  bool IsResourceStore() const;
  /// The record's latest file was passed over by its reader.
  void Refuse(int rcId) const;
  /// The same for its previous generation.
  void RefusePrevious(int rcId) const;
  /// Keeps a copy of `file`, where it passes its checksum, in the folder "damaged" under `name`.
  void RememberRefusal(const String& file, const String& name) const;

  int rsId_;
};

template <typename Reader>
RecordStore::Generation RecordStore::ReadRecordOrPrevious(int rcId, Reader&& reader) const {
  std::exception_ptr latestFailure;
  try {
    reader(ReadRecord(rcId));
    return Generation::Latest;
  } catch (const std::exception&) {
    latestFailure = std::current_exception();
    // Whether or not a previous generation takes its place, it must never become one.
    Refuse(rcId);
  }
  try {
    const std::optional<Bytes> previous = ReadPreviousRecord(rcId);
    if (previous) {
      reader(*previous);
      return Generation::Previous;
    }
  } catch (const std::exception&) {
    // The latest copy's failure is the one to tell.
    RefusePrevious(rcId);
  }
  std::rethrow_exception(latestFailure);
}

}  // namespace vomel
