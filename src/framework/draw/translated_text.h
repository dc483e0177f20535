#pragma once

#include <utility>
#include <vector>

#include "framework/core/string.h"
#include "framework/lang/language.h"

namespace vomel {

/// A text in the current language, for the length of one draw or measurement. The buffers of translations are
/// recycled, so texts that are drawn in every frame allocate nothing. `source` must outlive it.
class TranslatedText {
 public:
  explicit TranslatedText(const String& source)
      : storage_(TakeBuffer()), text_(Language::TranslateText(source, true, storage_)) {}
  ~TranslatedText() { spare_.push_back(std::move(storage_)); }
  TranslatedText(const TranslatedText&) = delete;
  TranslatedText& operator=(const TranslatedText&) = delete;

  const String& operator*() const { return text_; }

 private:
  static String TakeBuffer() {
    if (spare_.empty()) return {};
    String buffer = std::move(spare_.back());
    spare_.pop_back();
    return buffer;
  }

  static inline thread_local std::vector<String> spare_;

  String storage_;
  const String& text_;
};

}  // namespace vomel
