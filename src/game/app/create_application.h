#pragma once

#include <memory>

namespace vomel {
class IApplication;
}

namespace orvanta {

/// Makes the game's application host. Call it once, after the window is open and the data folder is chosen.
std::unique_ptr<vomel::IApplication> CreateApplication();
/// Forgets the game's state once its application has ended, so that the next CreateApplication starts as it would in a
/// new process: for a host that runs one application after another, such as the tests.
void DiscardApplication();

}  // namespace orvanta
