#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A small key-value store in one file of the data folder. Keys and values may hold any bytes. Every change is
/// written at once; when that fails it throws std::system_error and changes nothing. Safe on any thread.
class Preferences {
 public:
  /// The engine's store, in the file "preferences".
  static Preferences& GetInstance();

  /// A separate store. The file is read on first use; damaged lines are skipped.
  explicit Preferences(std::string fileName);

  std::optional<std::string> Find(const std::string& key);
  bool HasKey(const std::string& key) { return Find(key).has_value(); }
  std::string GetString(const std::string& key, const std::string& fallback = "") {
    return Find(key).value_or(fallback);
  }
  int GetInt(const std::string& key, int fallback = 0);
  /// In ascending order.
  std::vector<std::string> Keys();

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
  void DeleteKey(const std::string& key);

 private:
  using Values = std::map<std::string, std::string>;

  const Values& Loaded();
  void Store(Values values);

  const std::string fileName_;
  std::mutex mutex_;
  std::string path_;  ///< The file that `values_` mirrors.
  Values values_;
};

}  // namespace platform
