#pragma once

// Small pieces of data as text that players pass to each other.

#include <span>

#include "game/prelude.h"

namespace orvanta {

String PasswordEncode(std::span<const uint8_t> src);
/// Throws for a code that was mistyped or altered.
Bytes PassworDecode(const String& src);

}  // namespace orvanta
