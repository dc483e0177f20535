#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// Coordinates saving with the frame: the form manager holds the save lock during its updates, and a save that is
/// asked for meanwhile can be held back until they are over. A recorder is registered for as long as it lives.
class SaveRecorder {
 public:
  virtual ~SaveRecorder();
  SaveRecorder(const SaveRecorder&) = delete;
  SaveRecorder& operator=(const SaveRecorder&) = delete;

  /// Null when the application has no recorder.
  static SaveRecorder* GetInstance();

  /// Saves on the UI thread and waits for it, or without `immediate` notes the wish for the next forced unlock.
  void SaveGame(bool autoSave, bool immediate);

  /// Takes the save lock, which its owner may take again.
  void Lock();
  /// With `forced`, frees the lock however often it was taken and runs the held-back saves, the manual one first.
  void Unlock(bool forced = false);

  /// Waits until no auto save runs.
  void CancelAutoSave();

 protected:
  SaveRecorder();

  virtual void OnSaveGame(bool autoSave) = 0;

  /// A subclass that auto-saves on a worker keeps asRunning_ set meanwhile, and gives up when it sees asCancel_.
  std::atomic<bool> asRunning_ = false;
  std::atomic<bool> asCancel_ = false;

 private:
  bool TryLock();
  void SaveNow(bool autoSave);

  std::array<std::atomic<bool>, 2> saveReserve_{};  ///< Manual, auto.
  std::mutex ownerLock_;
  std::thread::id lockThread_;
  int lockThreadCount_ = 0;
};

namespace RecordUtil {

/// A save of an earlier edition that waits to be migrated. There never is one on this platform.
inline std::optional<Bytes> GetOldSave(const String& /*path*/) { return std::nullopt; }

}  // namespace RecordUtil
}  // namespace vomel
