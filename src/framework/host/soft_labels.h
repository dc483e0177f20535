#pragma once

#include <array>
#include <mutex>
#include <optional>

#include "framework/core/string.h"
#include "framework/core/vector.h"
#include "framework/host/keys.h"

namespace vomel {

/// The caption of a soft key. Empty shows a blank key; absent shows no key at all.
using SoftLabel = std::optional<String>;

/// The captions of the four soft keys: those that a form has asked for, and those on show.
/// Locked, because a form may initialise on a worker while the waiting screen is drawn.
class SoftLabels {
 public:
  using Set = std::array<SoftLabel, SOFT_KEY_COUNT>;

  void Request(Set labels);
  void ShowRequested();
  /// `id` is a SOFT_KEY_ index; any other throws.
  SoftLabel GetShown(int id) const;

  /// Makes `label`, in any case, one that the back key presses. Earlier ones are preferred.
  void RegistBackLabel(const String& label);
  /// The KEY_ bit of the soft key that shows a back label, if one does.
  std::optional<int> FindBackKey() const;

 private:
  mutable std::mutex mutex_;
  Set softLabel_{String(), String()};
  Set showSoftLabel_{String(), String()};
  Vector<String> backSoftLabels_;
};

}  // namespace vomel
