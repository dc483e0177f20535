// The shops of the home island: the menu that leads to them from any island, and trading at the item shop.

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "drive/player/player_common.h"
#include "drive/player/test_player.h"

namespace orvanta {

using vomel::DriverError;

void TestPlayer::OpenActionMenu() {
  // Research and the shops stand on the home island, but the menu reaches them from any island.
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
  using data::Consumables;
  Player& me = player();
  if (!me.CheckEventFlag(Player::FLAG_ITEM_SHOP_OK) || CountOnHome(data::ChipModel::TYPE_ITEM_SHOP) == 0) return false;
  if (tradeRefusedAt_ == lastMonth_) return false;
  // The untrained player shops only at home, as it always has.
  if (options_.noTraining && me.IsCharSearchMap()) return false;
  // Bait, salves and something to bring a companion round, the cheapest on sale, and the strongest heal on sale for
  // the later islands' companions. The shop is visited once something runs low, and then fills up all of them, as far
  // as the money bears it; money stays for the islands. The untrained player keeps to bait and salves.
  std::vector<const Consumables*> goods;
  for (const int type : {Consumables::TYPE_CAPTURE, Consumables::TYPE_HP_HEAL, Consumables::TYPE_REVIVE}) {
    if (options_.noTraining && type == Consumables::TYPE_REVIVE) continue;
    if (const Consumables* item = Cheapest(type)) goods.push_back(item);
  }
  const Consumables* strongest = nullptr;
  for (const Consumables& item : apdat().consList_) {
    if (item.type_ != Consumables::TYPE_HP_HEAL || !item.IsBuy() || item.shopRank_ > me.shoppingItemLv_ ||
        item.limit_ == Consumables::USE_LIMIT_BATTLE) {
      continue;
    }
    if (strongest == nullptr || item.price_ > strongest->price_) strongest = &item;
  }
  if (!options_.noTraining && strongest != nullptr && std::find(goods.begin(), goods.end(), strongest) == goods.end()) {
    goods.push_back(strongest);
  }
  // In the shop's order, which is the table's.
  std::sort(goods.begin(), goods.end(), [](const Consumables* a, const Consumables* b) { return a->id_ < b->id_; });
  const bool low = std::any_of(goods.begin(), goods.end(), [&me](const Consumables* item) {
    return item->GetNum() < IN_HAND && me.GetMoney() >= item->price_ + TRADE_RESERVE;
  });
  if (!low) return false;
  std::vector<std::pair<const Consumables*, int>> list;
  int64_t budget = me.GetMoney() - TRADE_RESERVE;
  const int stock = options_.noTraining ? IN_HAND : STOCK;
  for (const Consumables* item : goods) {
    const int count = static_cast<int>(std::min<int64_t>(stock - item->GetNum(), budget / item->price_));
    if (count <= 0) continue;
    list.emplace_back(item, item->GetNum() + count);
    budget -= int64_t{count} * item->price_;
  }
  return !list.empty() && Buy(list);
}

bool TestPlayer::Buy(const std::vector<std::pair<const data::Consumables*, int>>& list) {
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
  std::string bought;
  int presses = 0;
  for (const auto& [item, hold] : list) {
    // The explanation below the list tells the row under the cursor; the goods stand in the list in this order.
    const std::string explain = item->explain_.ToUtf8();
    while (!driver_.HasText(explain) && presses <= SHOP_ROWS) {
      driver_.Key("down");
      driver_.Frames(1);
      ++presses;
    }
    if (!driver_.HasText(explain)) break;
    const int before = item->GetNum();
    while (item->GetNum() < hold) {
      const int held = item->GetNum();
      // The trade pauses the shop while its sparkle plays: select takes again once it is over.
      for (int frames = 0; frames < 200 && item->GetNum() == held && !driver_.HasText("Not enough money");
           frames += 4) {
        driver_.Key("select");
        driver_.Frames(3);
      }
      if (item->GetNum() == held) break;
    }
    if (item->GetNum() > before) bought += fmt::format(" {} {},", item->GetNum() - before, item->name_.ToUtf8());
  }
  // Back to the shop's menu, and out, where the merchant says goodbye.
  for (int tries = 0; TopSubType() == TYPE_ITEM_SHOP || AnswerScreen(); ++tries) {
    if (tries > 100) throw DriverError("the item shop does not close");
    if (TopSubType() == TYPE_ITEM_SHOP && driver_.HasText("Back")) driver_.ClickText("Back");
    driver_.Frames(5);
  }
  shopping_ = false;
  ToMainScreen();
  if (bought.empty()) {
    // A talk or the shop's balloon may have taken the key: the player comes back another month.
    log_ << fmt::format("nothing was bought at the item shop on {}\n", Date());
    tradeRefusedAt_ = lastMonth_;
    return false;
  }
  bought.pop_back();
  log_ << fmt::format("bought{} on {}{}\n", bought, Date(), player().IsCharSearchMap() ? ", away from home" : "");
  Note("first trade");
  if (player().IsCharSearchMap()) Note("first trade away from home");
  return true;
}

}  // namespace orvanta
