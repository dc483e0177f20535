#pragma once

#include <utility>
#include <vector>

namespace vomel {

/// A piece of drawing state with a stack of saved values. It allocates only when the stack is deeper than ever.
template <typename T>
class Stacked {
 public:
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

  void Push() { saved_.push_back(value_); }

  /// Brings back the value saved last; false, with no change, when there is none.
  bool Pop() {
    if (saved_.empty()) return false;
    value_ = saved_.back();
    saved_.pop_back();
    return true;
  }

  /// Forgets the saved values too.
  void Reset(T value = {}) {
    saved_.clear();
    value_ = std::move(value);
  }

 private:
  T value_{};
  std::vector<T> saved_;
};

}  // namespace vomel
