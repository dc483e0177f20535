// Tending the companions between trips: salves and revivals from the bag, given by the item list.

#include <fmt/format.h>

#include <algorithm>

#include "drive/player/player_common.h"
#include "drive/player/test_player.h"

namespace orvanta {

namespace {

constexpr int LIST_ROWS = 5;  ///< Rows on a page of the companion list.

/// Whether the item can be given outside battle.
bool UsableAtRest(const data::Consumables& item) {
  return item.GetNum() > 0 && item.limit_ != data::Consumables::USE_LIMIT_BATTLE;
}

}  // namespace

bool TestPlayer::Tend() {
  using data::Consumables;
  using data::Enemy;
  Player& me = player();
  if (options_.noTraining || me.state_ != Player::STATE_NORMAL || me.frmBattle_) return false;
  // Until the shop can sell more, the few salves in the bag are kept for battle: the dens heal at home.
  if (CountOnHome(data::ChipModel::TYPE_ITEM_SHOP) == 0) return false;
  // Those of the front, the one most in need first: one who is down is brought round, one badly hurt gets the
  // smallest heal that does not go to waste, or the largest there is. At home the dens heal what is left.
  const int share = me.IsCharSearchMap() ? 60 : 50;
  Enemy* patient = nullptr;
  const Consumables* remedy = nullptr;
  for (const EnemyPtr& member : me.GetForce()) {
    if (!member->IsMainForce()) continue;
    const int most = member->GetParam(Enemy::PARAM_HP_MAX);
    if (member->battleHP_ * 100 >= most * share) continue;
    if (patient != nullptr && member->battleHP_ * patient->GetParam(Enemy::PARAM_HP_MAX) >= patient->battleHP_ * most) {
      continue;
    }
    const int type = member->IsDead() ? Consumables::TYPE_REVIVE : Consumables::TYPE_HP_HEAL;
    const int missing = most - member->battleHP_;
    const Consumables* best = nullptr;
    for (const Consumables& item : apdat().consList_) {
      if (item.type_ != type || !UsableAtRest(item)) continue;
      // What it gives on the mean; rolling it here would draw on the game's own chances.
      const auto mean = [](const Consumables& c) { return (c.effectNum_.min + c.effectNum_.max) / 2; };
      const int amount = mean(item);
      const bool fits = amount <= missing;
      if (best == nullptr) {
        best = &item;
      } else if (const bool bestFits = mean(*best) <= missing; fits != bestFits) {
        if (fits) best = &item;
      } else if (fits ? amount > mean(*best) : amount < mean(*best)) {
        best = &item;
      }
    }
    if (best == nullptr) continue;
    patient = member.get();
    remedy = best;
  }
  if (patient == nullptr || tendFailedAt_ == lastMonth_) return false;
  const int before = remedy->GetNum();
  const bool given = GiveItem(*remedy, *patient);
  ToMainScreen();
  if (!given || remedy->GetNum() >= before) {
    log_ << fmt::format("could not give {} to {} on {}\n", remedy->name_.ToUtf8(), ShownName(patient->name_), Date());
    tendFailedAt_ = lastMonth_;
    return false;
  }
  log_ << fmt::format("gave {} to {}, now {}/{} HP, on {}\n", remedy->name_.ToUtf8(), ShownName(patient->name_),
                      patient->battleHP_, patient->GetParam(Enemy::PARAM_HP_MAX), Date());
  Note("first companion tended");
  return true;
}

bool TestPlayer::GiveItem(const data::Consumables& item, const data::Enemy& patient) {
  // The list of companions for an item shows those of the party first, in their slots, then the others.
  int index = 0;
  bool found = false;
  for (const EnemyPtr& member : player().GetForce()) {
    if (member.get() == &patient) found = true;
    if (!found && member->GetForceID() < player().GetForceMax()) ++index;
  }
  if (!found) return false;
  const int before = item.GetNum();
  if (!OpenMenu("Items")) return false;
  if (!Await([this] { return TopSubType() == TYPE_ITEM_MENU; }, 120)) return false;
  driver_.Frames(2);
  // The row of consumables, drawn over the main menu's row of the same name.
  driver_.ClickText("Items");
  if (!Await([this] { return TopSubType() == TYPE_ITEM_LIST; }, 120)) return false;
  driver_.Frames(3);
  // The explanation below the list tells the row under the cursor.
  const std::string explain = item.explain_.ToUtf8();
  for (int presses = 0; !driver_.HasText(explain); ++presses) {
    if (presses > apdat().consList_.Size()) return false;
    driver_.Key("down");
    driver_.Frames(2);
  }
  driver_.Key("select");
  if (!Await([this] { return TopSubType() == TYPE_ITEM_LIST_USE_ITEM; }, 60)) return false;
  driver_.Frames(3);
  driver_.ClickText("Use");
  // A word on using items may come first; then the companions.
  if (!Await([this] { return TopSubType() == TYPE_ENEMY_LIST; }, 300)) return false;
  driver_.Frames(3);
  for (int page = 0; page < index / LIST_ROWS; ++page) {
    driver_.Key("right");
    driver_.Frames(2);
  }
  for (int row = 0; row < index % LIST_ROWS; ++row) {
    driver_.Key("down");
    driver_.Frames(2);
  }
  driver_.Key("select");
  // The item takes effect, its numbers roll, and select takes it from the bag.
  for (int frames = 0; frames < 400 && item.GetNum() >= before; frames += 5) {
    if (driver_.IsDialogOpen() || TopSubType() != TYPE_ENEMY_LIST) break;
    driver_.Frames(4);
    if (item.GetNum() >= before) driver_.Key("select");
  }
  // Such as the word that the item does nothing for them.
  if (driver_.IsDialogOpen()) driver_.Key("select");
  driver_.Frames(3);
  return item.GetNum() < before;
}

}  // namespace orvanta
