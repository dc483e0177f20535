#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace vomel {

/// An integer that joins a `String` as its decimal text; characters and booleans are not numbers.
template <typename T>
concept Number = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char16_t>;

/// A text of UTF-16 units. Lengths and indexes count units, and a bad index throws `IndexOutOfRangeException`.
///
///     String label = String("Lv") + level + "★";
class String {
 public:
  String() = default;

  /// From UTF-8. Malformed bytes become U+FFFD.
  String(const char* utf8) : String(std::string_view(utf8)) {}
  String(const std::string& utf8) : String(std::string_view(utf8)) {}
  String(std::string_view utf8) { AppendUtf8(utf8); }
  String(std::nullptr_t) = delete;

  /// From UTF-16 units.
  String(const char16_t* units) : units_(units) {}
  String(std::u16string units) : units_(std::move(units)) {}
  explicit String(std::u16string_view units) : units_(units) {}
  String(int count, char16_t unit) : units_(count > 0 ? count : 0, unit) {}

  /// The text of a number, a unit or a boolean.
  template <typename T>
  static String ValueOf(const T& value) {
    return String() += value;
  }

  int Length() const { return static_cast<int>(units_.size()); }
  bool IsEmpty() const { return units_.empty(); }
  char16_t CharAt(int index) const {
    if (static_cast<size_t>(index) >= units_.size()) ThrowBadIndex(index);
    return units_[index];
  }
  char16_t operator[](int index) const { return CharAt(index); }

  /// Searches answer -1 when nothing is found.
  int IndexOf(char16_t unit, int from = 0) const;
  int IndexOf(const String& text, int from = 0) const;
  int LastIndexOf(char16_t unit) const;
  int LastIndexOf(const String& text) const;
  bool Contains(char16_t unit) const { return IndexOf(unit) >= 0; }
  bool Contains(const String& text) const { return IndexOf(text) >= 0; }
  bool StartsWith(const String& prefix, int offset = 0) const;
  bool EndsWith(const String& suffix) const { return units_.ends_with(suffix.units_); }
  bool EqualsIgnoreCase(const String& other) const;

  /// The units from `begin` up to, not including, `end`.
  String SubstringJ(int begin, int end) const;
  String SubstringJ(int begin) const { return SubstringJ(begin, Length()); }
  /// Replaces every occurrence in one pass from the left. An empty `from` changes nothing.
  String ReplaceAll(const String& from, const String& to) const;
  /// Without the white space at both ends.
  String Trim() const;
  /// Case is mapped for Latin, Greek, Cyrillic and full-width letters, whatever the locale.
  String ToLowerCase() const;
  String ToUpperCase() const;

  /// A lone surrogate becomes U+FFFD.
  std::string ToUtf8() const;
  /// Adds the UTF-8 form to `out`, for callers that reuse one buffer.
  void AppendUtf8To(std::string& out) const;
  std::u16string_view View() const { return units_; }
  auto begin() const { return units_.begin(); }
  auto end() const { return units_.end(); }

  /// Empties the text and keeps its storage.
  void Clear() { units_.clear(); }
  String& operator+=(const String& text) { return *this += text.View(); }
  String& operator+=(std::u16string_view units);
  String& operator+=(const std::u16string& units) { return *this += std::u16string_view(units); }
  String& operator+=(const char16_t* units) { return *this += std::u16string_view(units); }
  String& operator+=(const char* utf8) { return AppendUtf8(utf8); }
  String& operator+=(char16_t unit);
  String& operator+=(char ascii) { return *this += static_cast<char16_t>(ascii); }
  String& operator+=(float value);
  String& operator+=(double value);
  template <std::same_as<bool> T>
  String& operator+=(T value) {
    return *this += value ? "true" : "false";
  }
  template <Number T>
  String& operator+=(T value) {
    return AppendUtf8(std::to_string(value));
  }

  template <typename T>
  requires requires(String& text, const T& tail) { text += tail; }
  friend String operator+(const std::same_as<String> auto& text, const T& tail) {
    String joined = text;
    joined += tail;
    return joined;
  }
  friend String operator+(const char* head, const std::same_as<String> auto& text) { return String(head) + text; }
  template <typename T>
  requires std::is_arithmetic_v<T>
  friend String operator+(T head, const std::same_as<String> auto& text) { return ValueOf(head) + text; }

  friend bool operator==(const String&, const String&) = default;
  // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the defaulted comparison for a literal 0.
  friend std::strong_ordering operator<=>(const String&, const String&) = default;
  /// Compares with a literal without allocating.
  bool operator==(const char* utf8) const;

 private:
  String& AppendUtf8(std::string_view utf8);
  [[noreturn]] void ThrowBadIndex(int index) const;

  std::u16string units_;
};

std::ostream& operator<<(std::ostream& out, const String& text);

}  // namespace vomel

template <>
struct std::hash<vomel::String> {
  size_t operator()(const vomel::String& text) const { return hash<u16string_view>()(text.View()); }
};
