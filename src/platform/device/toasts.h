#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/device/skin.h"

namespace platform::overlay {

/// Short notices that appear near the bottom of the window, one after another, and go by themselves.
class Toasts {
 public:
  static Toasts& GetInstance();

  /// A text that is already showing or waiting is not added again.
  void Add(const std::string& text, bool longer);
  void Clear() { queue_.clear(); }
  void Draw(const Skin& skin);

 private:
  struct Toast {
    std::string text;
    int64_t micros;
    std::optional<int64_t> shownAt;
  };

  std::deque<Toast> queue_;
};

}  // namespace platform::overlay
