// The shops of the home island: the menu that leads to them, and trading at the item shop.

#include <fmt/format.h>

#include <algorithm>

#include "drive/player/player_common.h"
#include "drive/player/test_player.h"

namespace orvanta {

using vomel::DriverError;

void TestPlayer::OpenActionMenu() {
  // Research and the shops are on the home island.
  if (!ShowMap(Player::MAP_TYPE_HOME)) throw DriverError("the home island cannot be shown");
  OpenMainMenu();
  driver_.ClickText("Action");
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_ACTION_MENU; }, "the menu of research");
  driver_.Frames(2);
}

bool TestPlayer::Trade() {
  Player& me = player();
  if (!me.CheckEventFlag(Player::FLAG_ITEM_SHOP_OK) || CountOnHome(data::ChipModel::TYPE_ITEM_SHOP) == 0) return false;
  // Bait, a few in hand, from the cheapest on sale; money stays for the islands.
  const data::Consumables* bait = nullptr;
  for (const data::Consumables& item : apdat().consList_) {
    if (item.type_ != data::Consumables::TYPE_CAPTURE || !item.IsBuy() || item.shopRank_ > me.shoppingItemLv_) continue;
    if (bait == nullptr || item.price_ < bait->price_) bait = &item;
  }
  if (bait == nullptr || bait->GetNum() >= BAIT_IN_HAND || me.GetMoney() < bait->price_ + TRADE_RESERVE) return false;

  OpenActionMenu();
  shopping_ = true;
  driver_.ClickText("Item Shop");
  // The merchant greets first; its menu of buying, selling and smithing follows.
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_ITEM_SHOP && driver_.HasText("Buy"); },
                "the item shop");
  // The menu's first row buys.
  driver_.Frames(3);
  driver_.Key("select");
  driver_.Frames(3);
  // The explanation below the list tells the row under the cursor.
  const std::string explain = bait->explain_.ToUtf8();
  for (int presses = 0; !driver_.HasText(explain); ++presses) {
    if (presses > 60) throw DriverError("the item shop does not offer " + bait->name_.ToUtf8());
    driver_.Key("down");
    driver_.Frames(1);
  }
  const int before = bait->GetNum();
  while (bait->GetNum() < BAIT_IN_HAND && me.GetMoney() >= bait->price_ + TRADE_RESERVE) {
    const int held = bait->GetNum();
    driver_.Key("select");
    // The trade pauses the shop while its sparkle plays.
    driver_.Until([&] { return bait->GetNum() != held || driver_.HasText("Not enough money"); }, "the trade", 200);
    if (bait->GetNum() == held) break;
    driver_.Frames(40);
  }
  // Back to the shop's menu, and out, where the merchant says goodbye.
  for (int tries = 0; TopSubType() == TYPE_ITEM_SHOP || AnswerScreen(); ++tries) {
    if (tries > 100) throw DriverError("the item shop does not close");
    if (TopSubType() == TYPE_ITEM_SHOP && driver_.HasText("Back")) driver_.ClickText("Back");
    driver_.Frames(5);
  }
  shopping_ = false;
  ToMainScreen();
  if (bait->GetNum() <= before) throw DriverError("nothing was bought at the item shop");
  log_ << fmt::format("bought {} {} on {}\n", bait->GetNum() - before, bait->name_.ToUtf8(), Date());
  Note("first trade");
  return true;
}

}  // namespace orvanta
