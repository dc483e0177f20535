#pragma once

#include <cstddef>
#include <new>

namespace orvanta {

/// Storage for a singleton that is made at its first use and never destroyed at exit, because what it holds uses other
/// singletons, but that a host running one application after another may discard, so that the next use makes it
/// afresh. `T` befriends it if its constructor is private.
template <class T>
class Discardable {
 public:
  T& Get() {
    if (instance_ == nullptr) instance_ = new (storage_) T();
    return *instance_;
  }
  /// Only while nothing uses it.
  void Discard() {
    if (instance_ == nullptr) return;
    instance_->~T();
    instance_ = nullptr;
  }

 private:
  alignas(T) std::byte storage_[sizeof(T)];
  T* instance_ = nullptr;
};

}  // namespace orvanta
