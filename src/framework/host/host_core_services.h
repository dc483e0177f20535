#pragma once

namespace vomel {

/// Connects the core library to the languages, the display and the device's preferences.
void InstallCoreServices();

}  // namespace vomel
