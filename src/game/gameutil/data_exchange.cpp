#include "game/gameutil/data_exchange.h"

#include "framework/core/intent_util.h"
#include "platform/engine/settings.h"

namespace orvanta::exchange::IntentUtil {

SecureString PackSendData(std::span<const uint8_t> sendData) {
  return vomel::IntentUtil::Pack(sendData, platform::Settings::Get().keys.exchangeSend, /*bigEndian=*/false);
}

Bytes UnpackReceivedData(const String& receivedData) {
  return vomel::IntentUtil::Unpack(receivedData, platform::Settings::Get().keys.exchangeReceive, /*bigEndian=*/false);
}

}  // namespace orvanta::exchange::IntentUtil
