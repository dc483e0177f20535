#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace vomel {

[[noreturn]] void ThrowIndexOutOfRange(int index, int size);
[[noreturn]] void ThrowNegativeSize(int size);

/// The list and array type: a `std::vector` with `int` sizes, whose bad indexes throw `IndexOutOfRangeException`.
///
/// Emptying it keeps its storage. Walk it by index when the loop's body can change it.
template <typename T>
class Vector {
  using Items = std::vector<T>;

 public:
  using value_type = T;
  using iterator = typename Items::iterator;
  using const_iterator = typename Items::const_iterator;

  Vector() = default;
  Vector(std::initializer_list<T> items) : items_(items) {}
  explicit Vector(int size) : items_(CheckedSize(size)) {}
  Vector(int size, const T& value) : items_(CheckedSize(size), value) {}
  template <std::input_iterator It>
  Vector(It first, It last) : items_(first, last) {}
  explicit Vector(Items items) : items_(std::move(items)) {}

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  bool HasIndex(int index) const { return static_cast<size_t>(index) < items_.size(); }

  decltype(auto) operator[](int index) { return items_[Checked(index)]; }
  decltype(auto) operator[](int index) const { return items_[Checked(index)]; }
  decltype(auto) ElementAt(int index) { return (*this)[index]; }
  decltype(auto) ElementAt(int index) const { return (*this)[index]; }
  decltype(auto) FirstElement() { return (*this)[0]; }
  decltype(auto) FirstElement() const { return (*this)[0]; }
  decltype(auto) LastElement() { return (*this)[Size() - 1]; }
  decltype(auto) LastElement() const { return (*this)[Size() - 1]; }

  /// The index of the first element equal to `value`, or -1. A list of smart pointers is also searched by plain
  /// pointer.
  template <typename U = T>
  int IndexOf(const U& value) const {
    for (int i = 0; i < Size(); ++i) {
      if constexpr (std::is_pointer_v<U> && requires(const T& item) { item.get(); }) {
        if (items_[i].get() == value) return i;
      } else {
        if (items_[i] == value) return i;
      }
    }
    return -1;
  }
  template <typename U = T>
  bool Contains(const U& value) const {
    return IndexOf(value) >= 0;
  }

  void AddElement(T value) { items_.push_back(std::move(value)); }
  void Add(T value) { items_.push_back(std::move(value)); }
  /// Appends a range other than this list.
  template <typename Range>
  void AddAll(const Range& range) {
    items_.insert(items_.end(), std::begin(range), std::end(range));
  }
  /// Inserts before `index`, which may equal `Size()`.
  void InsertElementAt(T value, int index) {
    if (index != Size()) Checked(index);
    items_.insert(items_.begin() + index, std::move(value));
  }
  void SetElementAt(T value, int index) { (*this)[index] = std::move(value); }

  void RemoveElementAt(int index) { items_.erase(items_.begin() + Checked(index)); }
  /// Removes the first equal element, and says whether there was one.
  template <typename U = T>
  bool RemoveElement(const U& value) {
    const int index = IndexOf(value);
    if (index >= 0) RemoveElementAt(index);
    return index >= 0;
  }
  /// Removes the elements that `doomed` accepts, and says how many.
  template <typename Predicate>
  int RemoveIf(Predicate doomed) {
    return static_cast<int>(std::erase_if(items_, doomed));
  }
  void RemoveAllElements() { items_.clear(); }
  void Clear() { items_.clear(); }

  void Resize(int size) { items_.resize(CheckedSize(size)); }
  void Resize(int size, const T& value) { items_.resize(CheckedSize(size), value); }
  void Reserve(int capacity) { items_.reserve(CheckedSize(capacity)); }
  void Fill(const T& value) { items_.assign(items_.size(), T(value)); }

  // What range-for, `std::span` and the standard algorithms ask for.
  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  auto data() { return items_.data(); }
  auto data() const { return items_.data(); }
  size_t size() const { return items_.size(); }

  bool operator==(const Vector& other) const { return items_ == other.items_; }

 private:
  size_t Checked(int index) const {
    if (!HasIndex(index)) ThrowIndexOutOfRange(index, Size());
    return index;
  }
  static size_t CheckedSize(int size) {
    if (size < 0) ThrowNegativeSize(size);
    return size;
  }

  Items items_;
};

/// The name that lists on hot paths go by. `Vector` already refills without allocating.
template <typename T>
using FastVector = Vector<T>;

using Bytes = Vector<uint8_t>;

namespace JTool {

/// A rectangular nested array of default values: `MakeArray<int>(3, 4)` is three rows of four zeros.
template <typename T>
auto MakeArray(int count, auto... inner) {
  if constexpr (sizeof...(inner) == 0) {
    return Vector<T>(count);
  } else {
    auto row = MakeArray<T>(inner...);
    return Vector<decltype(row)>(count, row);
  }
}

}  // namespace JTool
}  // namespace vomel
