#pragma once

#include <memory>

namespace vomel {
class IApplication;
}

namespace orvanta {

/// Makes the game's application host. Call it once, after the window is open and the data folder is chosen.
std::unique_ptr<vomel::IApplication> CreateApplication();

}  // namespace orvanta
