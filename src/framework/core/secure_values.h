#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// A number kept XOR-masked in memory, under a fresh mask for each assignment. One thread may set it while another
/// reads it; a read followed by a write is not one step.
class SecureNumber {
 public:
  SecureNumber(const SecureNumber& other) { SetLong(other.GetLong()); }
  SecureNumber& operator=(const SecureNumber& other);

  String ToString() const { return String::ValueOf(GetLong()); }

 protected:
  SecureNumber() = default;
  explicit SecureNumber(int64_t value) { SetLong(value); }
  ~SecureNumber() = default;

  void SetLong(int64_t value);
  int64_t GetLong() const;

 private:
  int64_t value_ = 0;
  int bitmask_ = 0;
  mutable std::atomic_flag lock_;
};

class SecureInt : public SecureNumber {
 public:
  SecureInt() = default;
  SecureInt(int value) : SecureNumber(value) {}
  static Vector<SecureInt> Array(int n) { return Vector<SecureInt>(n); }

  int Get() const { return static_cast<int>(GetLong()); }
  void Set(int value) { SetLong(value); }
  operator int() const { return Get(); }
};

class SecureLong : public SecureNumber {
 public:
  SecureLong() = default;
  SecureLong(int64_t value) : SecureNumber(value) {}
  static Vector<SecureLong> Array(int n) { return Vector<SecureLong>(n); }

  int64_t Get() const { return GetLong(); }
  void Set(int64_t value) { SetLong(value); }
  operator int64_t() const { return Get(); }
};

/// A text kept XOR-masked in memory, for one thread at a time.
class SecureString {
 public:
  SecureString() = default;
  SecureString(const String& value) { Set(value); }
  SecureString(const char* utf8) { Set(utf8); }

  void Set(const String& value);
  String Get() const;
  String ToString() const { return Get(); }
  operator String() const { return Get(); }

  int Length() const { return static_cast<int>(value_.size()); }
  /// The plain text in UTF-8.
  Bytes GetBytes() const;
  bool Equals(const String& text) const { return Get() == text; }
  bool StartsWith(const String& prefix) const { return Get().StartsWith(prefix); }
  bool EndsWith(const String& suffix) const { return Get().EndsWith(suffix); }
  int IndexOf(char16_t ch) const { return Get().IndexOf(ch); }

  bool operator==(const std::same_as<SecureString> auto& other) const { return Equals(other.Get()); }
  friend SecureString operator+(const std::same_as<SecureString> auto& head, const String& tail) {
    return head.Get() + tail;
  }

 private:
  std::u16string value_;
  char16_t bitmask_ = 0;
};

}  // namespace vomel
