#pragma once

#include <span>

#include "framework/core/secure_values.h"
#include "game/prelude.h"

/// Bytes as a text for another app. It differs from `vomel::IntentUtil` in its keys and in the checksum's byte order.
namespace orvanta::exchange::IntentUtil {

SecureString PackSendData(std::span<const uint8_t> sendData);
/// Throws when the text was damaged or changed.
Bytes UnpackReceivedData(const String& receivedData);

}  // namespace orvanta::exchange::IntentUtil
