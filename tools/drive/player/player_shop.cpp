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

const data::Consumables* TestPlayer::Cheapest(int type) const {
  const data::Consumables* cheapest = nullptr;
  for (const data::Consumables& item : apdat().consList_) {
    if (item.type_ != type || !item.IsBuy() || item.shopRank_ > player().shoppingItemLv_) continue;
    if (cheapest == nullptr || item.price_ < cheapest->price_) cheapest = &item;
  }
  return cheapest;
}

bool TestPlayer::Trade() {
  Player& me = player();
  if (!me.CheckEventFlag(Player::FLAG_ITEM_SHOP_OK) || CountOnHome(data::ChipModel::TYPE_ITEM_SHOP) == 0) return false;
  // Bait and salves, a few of each in hand, the cheapest on sale; money stays for the islands.
  for (const int type : {data::Consumables::TYPE_CAPTURE, data::Consumables::TYPE_HP_HEAL}) {
    const data::Consumables* item = Cheapest(type);
    if (item != nullptr && item->GetNum() < IN_HAND && me.GetMoney() >= item->price_ + TRADE_RESERVE) return Buy(*item);
  }
  return false;
}

bool TestPlayer::Buy(const data::Consumables& item) {
  Player& me = player();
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
  const std::string explain = item.explain_.ToUtf8();
  for (int presses = 0; !driver_.HasText(explain); ++presses) {
    if (presses > 60) throw DriverError("the item shop does not offer " + item.name_.ToUtf8());
    driver_.Key("down");
    driver_.Frames(1);
  }
  const int before = item.GetNum();
  while (item.GetNum() < IN_HAND && me.GetMoney() >= item.price_ + TRADE_RESERVE) {
    const int held = item.GetNum();
    driver_.Key("select");
    // The trade pauses the shop while its sparkle plays.
    driver_.Until([&] { return item.GetNum() != held || driver_.HasText("Not enough money"); }, "the trade", 200);
    if (item.GetNum() == held) break;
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
  if (item.GetNum() <= before) throw DriverError("nothing was bought at the item shop");
  log_ << fmt::format("bought {} {} on {}\n", item.GetNum() - before, item.name_.ToUtf8(), Date());
  Note("first trade");
  return true;
}

}  // namespace orvanta
