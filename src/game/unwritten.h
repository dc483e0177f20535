#pragma once

#include <stdexcept>
#include <string>

namespace orvanta {

/// Marks an operation whose body is not written yet, so that the game links while it is being built. Every call
/// throws; a file of these goes once its owner writes the real bodies.
[[noreturn]] inline void Unwritten(const char* what) {
  throw std::logic_error(std::string(what) + " is not written yet");
}

}  // namespace orvanta
