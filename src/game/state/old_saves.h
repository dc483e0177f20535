#pragma once

#include <functional>

#include "game/prelude.h"

namespace orvanta {

/// Gives the bytes of one of the previous generation's files, or nothing.
using OldSaveReader = std::function<std::optional<Bytes>(const String& name)>;

/// `AppData::RestorationData`, from any source. Files that cannot be converted leave the system save at its defaults.
void RestoreOldSaves(const OldSaveReader& read);

}  // namespace orvanta
