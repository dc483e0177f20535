#pragma once

#include <atomic>
#include <optional>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// Cancels and schedules the device's notifications as the game comes and goes, and keeps the values that arrived with
/// them until the game has used them. The values are for the UI thread.
class NotifyManager {
 public:
  enum class FilterLevel { None, Important, Middle, All };

  /// Null until the game has made its own.
  static NotifyManager* GetInstance();
  virtual ~NotifyManager();

  bool IsPushEnable() const { return pushEnable_; }
  void SetPushEnable(bool enable) { pushEnable_ = enable; }
  FilterLevel GetFilterLevel() const { return filterLevel_; }

  /// On coming back, and when a game begins.
  void DoCancel();
  /// On leaving.
  void DoNotify();

  /// Takes over the values that the device has received.
  void UpdateValues();
  int GetValuesNum() const { return values_.Size(); }
  std::optional<String> GetValue(int index) const;
  /// Repeated and unknown indexes do no harm.
  void RemoveValues(const Vector<int>& indicies);

 protected:
  /// Becomes the instance, with the values that the last run left.
  NotifyManager();

  /// Schedules the game's notifications.
  virtual void OnNotify() {}
  virtual void OnReceiveValue() {}

 private:
  void SaveValues() const;

  Vector<String> values_;
  std::atomic<bool> pushEnable_ = false;
  FilterLevel filterLevel_;
};

}  // namespace vomel
