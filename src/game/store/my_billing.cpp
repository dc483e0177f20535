#include "game/store/my_billing.h"

#include "framework/core/stream_util.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "platform/engine/settings.h"

namespace orvanta {

MyBilling& MyBilling::GetInstance() {
  static MyBilling instance;
  return instance;
}

void MyBilling::NewGame(bool /*take*/) {
  const platform::Settings::Unlocks& unlocks = platform::Settings::Get().unlocks;
  if (unlocks.fastSpeed) player().EventFlagOn(Player::FLAG_HIGH_SPEED);
  if (unlocks.autoBattle) player().EventFlagOn(Player::FLAG_AUTO_BATTLE_OK);
  if (unlocks.eventCapture) player().EventFlagOn(Player::FLAG_CAPTURE_EVENT_GROUP);
}

void MyBilling::SerializeV3HikitsugiConsumeInfo(OutputStream& os) const { StreamUtil::WriteInt(os, 0); }

}  // namespace orvanta
