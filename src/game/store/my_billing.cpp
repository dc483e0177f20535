/*
 * Keeps the one store object and turns the unlocks in the settings into event flags of the player.
 * NewGame acts on whatever player() returns at that moment, so the new game's player must be in
 * place first.
 */
#include "game/store/my_billing.h"

#include "framework/core/stream_util.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "platform/engine/settings.h"

namespace orvanta {

namespace {
Discardable<MyBilling> instance;
}  // namespace

MyBilling& MyBilling::GetInstance() { return instance.Get(); }

void MyBilling::Discard() { instance.Discard(); }

void MyBilling::NewGame(bool /*take*/) {
  const platform::Settings::Unlocks& unlocks = platform::Settings::Get().unlocks;
  bool delivered = false;
  for (const auto& [listed, flag] : {std::pair(unlocks.fastSpeed, Player::FLAG_HIGH_SPEED),
                                     std::pair(unlocks.autoBattle, Player::FLAG_AUTO_BATTLE_OK),
                                     std::pair(unlocks.eventCapture, Player::FLAG_CAPTURE_EVENT_GROUP)}) {
    // A flag that is already on is skipped, so a call that changes nothing does not write the
    // system save.
    if (!listed || player().CheckEventFlag(flag)) continue;
    player().EventFlagOn(flag);
    delivered = true;
  }
  // Like a delivery, it lasts at once, also when this game is never saved.
  if (delivered) apdat().SaveSystem();
}

void MyBilling::SerializeV3HikitsugiConsumeInfo(OutputStream& os) const { StreamUtil::WriteInt(os, 0); }

}  // namespace orvanta
