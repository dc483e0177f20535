#pragma once

#include <random>

#include "framework/core/vector.h"

// Saves changed in ways that a checksum would not catch, because they were changed before it was computed.

namespace support {

using Random = std::mt19937;

/// One change somewhere in `stored`: a bit flipped, a number made extreme, bytes cut off or repeated. It is never empty
/// afterwards unless it was before.
void Mutate(vomel::Bytes& stored, Random& random);

/// A copy of a saved `Property` with a change either in its framing or inside one of its blocks, so that every block's
/// own reader meets damage too.
vomel::Bytes Mutated(const vomel::Bytes& saved, Random& random);

}  // namespace support
