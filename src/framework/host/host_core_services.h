#pragma once

namespace vomel {

/// Lets the core library reach the languages and the device.
void InstallCoreServices();

}  // namespace vomel
