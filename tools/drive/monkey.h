#pragma once

#include <cstdint>

namespace vomel {

class Driver;

/// Gives the application random input for exactly this many frames, or until it ends. It never agrees to quit.
void PlayAtRandom(Driver& driver, uint64_t seed, int frames);

}  // namespace vomel
