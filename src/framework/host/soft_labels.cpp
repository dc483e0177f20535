/*
 * Holds requested captions apart from the shown ones until ShowRequested copies them, and finds
 * the soft key that the back key stands for.
 */
#include "framework/host/soft_labels.h"

#include <utility>

namespace vomel {

void SoftLabels::Request(Set labels) {
  const std::lock_guard lock(mutex_);
  softLabel_ = std::move(labels);
}

void SoftLabels::ShowRequested() {
  const std::lock_guard lock(mutex_);
  showSoftLabel_ = softLabel_;
}

SoftLabel SoftLabels::GetShown(int id) const {
  if (id < 0 || id >= SOFT_KEY_COUNT) ThrowIndexOutOfRange(id, SOFT_KEY_COUNT);
  const std::lock_guard lock(mutex_);
  return showSoftLabel_[id];
}

void SoftLabels::RegistBackLabel(const String& label) {
  const String lower = label.ToLowerCase();
  const std::lock_guard lock(mutex_);
  // Stored in lower case, so labels that differ only in case count as one.
  if (!backSoftLabels_.Contains(lower)) backSoftLabels_.Add(lower);
}

std::optional<int> SoftLabels::FindBackKey() const {
  const std::lock_guard lock(mutex_);
  // Labels form the outer loop, so an earlier label on the last key beats a later one on the
  // first.
  for (const String& back : backSoftLabels_) {
    for (int id = 0; id < SOFT_KEY_COUNT; ++id) {
      const SoftLabel& shown = showSoftLabel_[id];
      if (shown && shown->ToLowerCase() == back) return KEY_SOFT1 << id;
    }
  }
  return std::nullopt;
}

}  // namespace vomel
