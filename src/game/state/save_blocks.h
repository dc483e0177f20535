#pragma once

// The byte blocks of a save.

#include <span>
#include <utility>

#include "framework/core/property.h"
#include "framework/core/streams.h"
#include "game/prelude.h"

namespace orvanta {

/// What `write`, a `void(OutputStream&)`, writes.
template <typename Writer>
Bytes MakeBlock(Writer write) {
  ByteArrayOutputStream os;
  write(os);
  return std::move(os).ToByteArray();
}

/// An absent block is an empty one. The view lasts until the block is replaced.
inline std::span<const uint8_t> BlockOf(const Property& save, int index) {
  const std::optional<Bytes>& block = save.bins[index];
  return block ? std::span<const uint8_t>(*block) : std::span<const uint8_t>();
}

}  // namespace orvanta
