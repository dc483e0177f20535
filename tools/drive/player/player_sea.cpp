// The chart: the choice of map, voyages to the islands found, investment in them, and the way home.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "drive/player/player_common.h"
#include "drive/player/test_player.h"
#include "game/world/world_map.h"

namespace orvanta {

using vomel::DriverError;

bool TestPlayer::ShowMap(int type) {
  const auto shown = [] {
    if (Game().mode_ == GameForm::MODE_MAP) return int{Player::MAP_TYPE_WORLD};
    return player().currentMapIndex_ == Player::MAP_SEARCH ? int{Player::MAP_TYPE_SEARCH} : int{Player::MAP_TYPE_HOME};
  };
  // A screen that comes up meanwhile, such as the cash flight's landing, takes the click: then again.
  for (int tries = 0; Game().state_ != GameForm::STATE_MAP_SELECT; ++tries) {
    if (tries > 5) throw DriverError("the choice of maps does not open");
    ToMainScreen();
    if (shown() == type && type != Player::MAP_TYPE_WORLD) return true;
    // The left soft key offers the maps once the chart is open to the player.
    if (!driver_.HasText("Map")) return false;
    driver_.ClickText("Map");
    driver_.Frames(2);
  }
  for (int presses = 0; presses < 3 && Game().mapChangeSelect_ != type; ++presses) driver_.Key("right");
  if (Game().mapChangeSelect_ != type) {
    // The island visited is offered only while the party is on it: it may have gone home meanwhile.
    log_ << fmt::format("the choice of maps offers no map {} on {}\n", type, Date());
    ToMainScreen();
    return false;
  }
  driver_.Key("select");
  driver_.Until(
      [this] {
        return AnswerScreen() ? false : Game().state_ == GameForm::STATE_MAIN || Game().state_ == GameForm::STATE_MAP;
      },
      "the map chosen");
  driver_.Frames(2);
  return shown() == type;
}

bool TestPlayer::OpenIslandInfo(const data::Island& island) {
  if (!ShowMap(Player::MAP_TYPE_WORLD)) return false;
  const WorldChip* parent = IslandCell(island);
  if (parent == nullptr) throw DriverError("the chart has no cell of " + island.GetName().ToUtf8());
  if (!MoveCursorToPoint({parent->drawX_ + WorldMap::CHIP_W / 2, parent->drawY_ + WorldMap::CHIP_H / 2})) return false;
  driver_.Key("select");
  if (!Await([this] { return TopSubType() == TYPE_ISLAND_INFO; }, 300)) {
    log_ << fmt::format("the page of {} did not open on {}\n", island.GetName().ToUtf8(), Date());
    ToMainScreen();
    return false;
  }
  driver_.Frames(3);
  return true;
}

bool TestPlayer::SailTo(const data::Island& island) {
  if (!OpenIslandInfo(island)) return false;
  // An island that takes investments offers that first; its other command sets out.
  if (driver_.HasText("Invest")) {
    driver_.ClickText("Explore");
  } else {
    driver_.Key("select");
  }
  driver_.Until([this] { return driver_.HasText("Yes") || TopSubType() != TYPE_ISLAND_INFO; }, "the question");
  if (!driver_.HasText("Yes")) {
    ToMainScreen();
    log_ << fmt::format("could not sail for {} on {}\n", island.GetName().ToUtf8(), Date());
    return false;
  }
  driver_.ClickText("Yes");
  driver_.Frames(3);
  ToMainScreen();
  if (player().state_ == Player::STATE_NORMAL)
    throw DriverError("the party did not set out for " + island.GetName().ToUtf8());
  log_ << fmt::format("sailed for {} on {}\n", island.GetName().ToUtf8(), Date());
  Note("first voyage");
  return true;
}

bool TestPlayer::ReturnHome() {
  Player& me = player();
  if (!me.IsCharSearchMap() || me.state_ != Player::STATE_NORMAL) return false;
  // The page of any area of the island offers the way home in place of the party's formation.
  const data::Area* area = nullptr;
  for (const data::Area& a : apdat().areaList_) {
    if (area == nullptr && &a.GetIsLand() == me.GetSearchIsland() && !a.IsHide() && !a.IsRemoved()) area = &a;
  }
  if (area == nullptr || !OpenAreaPage(*area)) return false;
  driver_.Key("left");
  driver_.Key("select");
  driver_.Until([this] { return driver_.HasText("Go home"); }, "the question of going home");
  driver_.ClickText("Go home");
  driver_.Until([this] { return !player().IsCharSearchMap(); }, "the way home");
  ToMainScreen();
  log_ << "went home on " << Date() << '\n';
  return true;
}

bool TestPlayer::Invest() {
  Player& me = player();
  if (me.heliState_ != Player::HELI_STATE_NONE || me.state_ != Player::STATE_NORMAL) return false;
  // The cheapest step open on any island found, with money to spare for the shop.
  const int64_t spare = me.GetMoney() - INVEST_RESERVE;
  const data::Island* target = nullptr;
  int row = 0;
  int cheapest = 1 << 30;
  for (const data::Island& island : apdat().islandList_) {
    if (island.IsHome() || island.IsUninhabited() || !island.CheckInvest() || !CanSailTo(island)) continue;
    const Vector<int> open = island.GetOpenInvest();
    for (int i = 0; i < open.Size(); ++i) {
      const int kind = open[i];
      if (island.IsInvestMax(kind)) continue;
      const int cost = island.investEnvent_[kind][island.investEnventStep_[kind]].cost;
      if (cost > spare || cost >= cheapest) continue;
      cheapest = cost;
      target = &island;
      row = i;
    }
  }
  if (target == nullptr || investFailedAt_ == lastMonth_) return false;
  const int64_t before = me.GetMoney();
  if (!OpenIslandInfo(*target)) return false;
  driver_.ClickText("Invest");
  driver_.Frames(3);
  while (AnswerScreen()) {
  }
  for (int i = 0; i < row; ++i) driver_.Key("down");
  driver_.Key("select");
  driver_.Until([this] { return driver_.HasText("Yes"); }, "the question of investing");
  driver_.ClickText("Yes");
  // The cash flight takes off; select sends it.
  for (int tries = 0; TopSubType() == TYPE_ISLAND_INFO; ++tries) {
    if (tries > 300) throw DriverError("the cash flight does not take off");
    driver_.Key("select");
    driver_.Frames(1);
  }
  ToMainScreen();
  // A screen that came up meanwhile, such as a talk, may have taken a key: it is tried again next month.
  if (me.GetMoney() >= before) {
    log_ << fmt::format("the investment in {} was not paid on {}\n", target->GetName().ToUtf8(), Date());
    investFailedAt_ = lastMonth_;
    return false;
  }
  log_ << fmt::format("invested {} in {} on {}\n", before - me.GetMoney(), target->GetName().ToUtf8(), Date());
  Note("first investment");
  return true;
}

}  // namespace orvanta
