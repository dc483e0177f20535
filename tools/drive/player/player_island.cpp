// Building on the home island, research and the settings, by the menus and the island's cursor.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "drive/player/player_common.h"
#include "drive/player/test_player.h"

namespace orvanta {

using vomel::DriverError;

bool TestPlayer::MoveCursorTo(int column, int row) {
  const MapChip& chip = player().GetCurrentMap()->At(column, row);
  return MoveCursorToPoint({chip.GetDrawX() + 30, chip.GetDrawHeightY() + 15});
}

bool TestPlayer::MoveCursorToPoint(Point target) {
  const int state = Game().state_;
  const int mode = Game().mode_;
  // A key that does not move the cursor thrice over means the edge; once may be a key that something else took.
  int stuckX = 0;
  int stuckY = 0;
  for (int tries = 0, waited = 0; tries < 200; ++tries) {
    if (!OnMainScreen()) {
      // A talk or a battle that came up meanwhile does not count.
      if (++waited > 20000) throw DriverError("the main screen does not come back while the cursor moves");
      --tries;
      if (!AnswerScreen() && !PlayBattle()) driver_.Frames(1);
      continue;
    }
    // What came up may have turned the main screen elsewhere: the goal is given up.
    if (Game().state_ != state || Game().mode_ != mode) {
      log_ << fmt::format("the main screen turned away while the cursor moved, on {}\n", Date());
      ToMainScreen();
      return false;
    }
    const Point cursor = Game().camera_.GetCursor();
    // The cursor stops at the edges of the map: there it is as near as it gets.
    const int dx = stuckX >= 3 ? 0 : target.x - cursor.x;
    const int dy = stuckY >= 3 ? 0 : target.y - cursor.y;
    if (std::abs(dx) <= 4 && std::abs(dy) <= 3) return true;
    // A held key steps 3 pixels for three frames, 6 up to the twentieth and 12 after that.
    const auto hold = [](int distance) {
      int frames = 0;
      for (int moved = 0; moved + (frames < 3 ? 3 : frames < 20 ? 6 : 12) <= distance;) {
        moved += frames < 3 ? 3 : frames < 20 ? 6 : 12;
        ++frames;
      }
      return std::max(frames, 1);
    };
    if (std::abs(dx) > 4) {
      driver_.Key(dx > 0 ? "right" : "left", hold(std::abs(dx)));
      stuckX = Game().camera_.GetCursor().x == cursor.x ? stuckX + 1 : 0;
    } else {
      driver_.Key(dy > 0 ? "down" : "up", hold(std::abs(dy)));
      stuckY = Game().camera_.GetCursor().y == cursor.y ? stuckY + 1 : 0;
    }
  }
  throw DriverError(fmt::format("the cursor does not reach {},{}", target.x, target.y));
}

bool TestPlayer::Build(const std::string& name) {
  const data::ChipModel* model = nullptr;
  for (const data::ChipModel& m : apdat().chipModel_) {
    if (m.name_.ToUtf8() == name) model = &m;
  }
  if (model == nullptr) return false;
  // The free cell nearest to the leader's home.
  const Human& leader = *player().human_;
  const MapChip* best = NearestFree(*model, {leader.homeX_, leader.homeY_}, 2);
  return best != nullptr && BuildAt(*model, best->GetAX(), best->GetAY());
}

const MapChip* TestPlayer::NearestFree(const data::ChipModel& model, Point from, int nearest) const {
  const Map& home = *player().GetHomeMap();
  const MapChip* best = nullptr;
  int bestDistance = 1 << 30;
  for (int y = 0; y < home.GetHeightNum(); ++y) {
    for (int x = 0; x < home.GetWidthNum(); ++x) {
      const MapChip& chip = home.At(x, y);
      if (!chip.CheckBuild(&model)) continue;
      const int distance = std::abs(x - from.x) + std::abs(y - from.y);
      if (distance < nearest || distance >= bestDistance) continue;
      best = &chip;
      bestDistance = distance;
    }
  }
  return best;
}

bool TestPlayer::BuildAt(const data::ChipModel& target, int column, int row) {
  const data::ChipModel* model = &target;
  const std::string name = model->name_.ToUtf8();
  if (!model->IsFound()) return false;
  if (player().GetResearchPoint(Player::POINT_WOOD) < model->buildCost_) return false;
  const Map& home = *player().GetHomeMap();
  const MapChip* best = &home.At(column, row);
  if (!best->CheckBuild(model)) return false;
  const int before = best->GetModelID();

  if (!ShowMap(Player::MAP_TYPE_HOME)) return false;
  if (!OpenMenu("Build")) return false;
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_BUILD; }, "the build menu");
  driver_.Frames(4);
  // The menu lists the found facilities of each tab in their order, and puts the tools into the first tab: the
  // removal tool second, or first where the tab is empty.
  const int tab = model->IsRemovalTool() ? 0 : model->menuTypeID_;
  int index = 0;
  int listed = 0;
  for (const data::ChipModel& m : apdat().chipModel_) {
    if (m.IsRemovalTool() || !m.IsFound() || m.menuTypeID_ != tab) continue;
    ++listed;
    if (m.sortID_ < model->sortID_ || (m.sortID_ == model->sortID_ && m.id_ < model->id_)) ++index;
  }
  if (model->IsRemovalTool()) {
    index = std::min(1, listed);
  } else if (tab == 0) {
    if (index >= 1) ++index;
    if (player().GetSurvival(data::Survival::TYPE_MAPCHIP_CHANGE) != nullptr && index >= std::min(3, listed + 1)) {
      ++index;
    }
  }
  for (int i = 0; i < 2 * tab; ++i) driver_.Key("right");
  for (int i = 0; i < index / 2; ++i) driver_.Key("down");
  if (index % 2 == 1) driver_.Key("right");
  driver_.Frames(2);
  if (!model->IsRemovalTool() && !driver_.HasText(name)) throw DriverError("the build menu does not offer " + name);
  driver_.Key("select");
  driver_.Frames(3);
  while (AnswerScreen()) {
  }
  driver_.Until([this] { return OnMainScreen() && Game().IsBuildState(); }, "the building state");
  if (!MoveCursorTo(best->GetAX(), best->GetAY())) return false;
  driver_.Key("select");
  driver_.Frames(3);
  // A removal leaves the bare terrain, or sand on a beach, where the building stood.
  const int now = home.At(best->GetAX(), best->GetAY()).GetModelID();
  const bool built = model->IsRemovalTool() ? now != before : now == model->id_;
  ToMainScreen();
  if (!built) throw DriverError(fmt::format("{} was not built at {},{}", name, best->GetAX(), best->GetAY()));
  log_ << fmt::format("built {} at {},{} on {}\n", name, best->GetAX(), best->GetAY(), Date());
  return true;
}

TestPlayer::BusinessStep TestPlayer::NextBusiness() const {
  using data::ChipModel;
  const Map& home = *player().GetHomeMap();
  if (home.ports_[ChipModel::VEHICLE_PORT_WHARF].IsEmpty() || CountOnHome(ChipModel::TYPE_RESEARCH) == 0) return {};
  // The dearest of each kind that the menu offers: guests pay what it asks at each visit, and more where sights
  // around it make it pleasant.
  const ChipModel* bestShop = nullptr;
  const ChipModel* bestSight = nullptr;
  const ChipModel* bestHotel = nullptr;
  for (const ChipModel& model : apdat().chipModel_) {
    if (!model.IsFound() || model.IsLimited() || model.IsRemovalTool() || model.guestPrice_ <= 0) continue;
    const ChipModel*& best = model.CheckType(ChipModel::TYPE_HOTEL) ? bestHotel
                             : model.SpreadsParams()                ? bestSight
                                                                    : bestShop;
    if (best == nullptr || model.guestPrice_ > best->guestPrice_) best = &model;
  }
  // What stands, or is being built, for guests: the shops and sights they visit and the inns they stay at; and the
  // cheapest inn, which a far better one may take the place of.
  int shops = 0;
  int sights = 0;
  int hotels = 0;
  const MapChip* poorestHotel = nullptr;
  for (const MapChip& chip : home.mapchips_) {
    const ChipModel& model = chip.GetModel();
    if (model.CheckType(ChipModel::TYPE_HOTEL)) {
      ++hotels;
      if (poorestHotel == nullptr || model.guestPrice_ < poorestHotel->GetModel().guestPrice_) poorestHotel = &chip;
    } else if (model.guestPrice_ > 0) {
      ++(model.SpreadsParams() ? sights : shops);
    }
  }
  const int spots = shops + sights;
  if (spots < BUSINESS_SPOTS && (hotels * HOTEL_SPOTS > spots || bestHotel == nullptr)) {
    // A sight among every few shops.
    const ChipModel* next = bestSight != nullptr && sights * SIGHT_SHOPS < shops ? bestSight : bestShop;
    if (next != nullptr) return {.build = next, .wood = next->buildCost_ + BUSINESS_WOOD_RESERVE};
  }
  if (bestHotel == nullptr) return {};
  if (hotels * HOTEL_SPOTS < std::min(spots + 1, BUSINESS_SPOTS)) {
    return {.build = bestHotel, .wood = bestHotel->buildCost_ + BUSINESS_WOOD_RESERVE};
  }
  // The poorest inn makes way for a far better one, once there is wood to build it.
  if (poorestHotel != nullptr && spots >= BUSINESS_SPOTS &&
      bestHotel->guestPrice_ >= 2 * poorestHotel->GetModel().guestPrice_) {
    return {.remove = poorestHotel, .wood = bestHotel->buildCost_ + BUSINESS_WOOD_RESERVE};
  }
  return {};
}

bool TestPlayer::BusinessWaitsForWood() const {
  // Once ships bring guests, the study waits for the wood of the next building for them.
  if (player().tourVehicle_.IsEmpty()) return false;
  const BusinessStep step = NextBusiness();
  return (step.build != nullptr || step.remove != nullptr) && player().GetResearchPoint(Player::POINT_WOOD) < step.wood;
}

bool TestPlayer::BuildBusiness() {
  using data::ChipModel;
  const Map& home = *player().GetHomeMap();
  const int wood = player().GetResearchPoint(Player::POINT_WOOD);
  // The better buildings cost more wood than the first stores hold.
  if (CountOnHome(ChipModel::TYPE_RESEARCH) > 0 && wood * 10 >= player().GetResearchPointMax(Player::POINT_WOOD) * 8 &&
      home.woodStockPos_.Size() < WOOD_STORES && Build("Woodshed")) {
    return true;
  }
  const BusinessStep step = NextBusiness();
  if (wood < step.wood) return false;
  if (step.remove != nullptr) {
    for (const ChipModel& model : apdat().chipModel_) {
      if (model.IsRemovalTool()) return BuildAt(model, step.remove->GetAX(), step.remove->GetAY());
    }
  }
  if (step.build == nullptr) return false;
  // Where the guests come ashore: they visit the spots nearest to them first.
  const MapChip* cell = NearestFree(*step.build, home.ports_[ChipModel::VEHICLE_PORT_WHARF][0]->GetCell(), 1);
  return cell != nullptr && BuildAt(*step.build, cell->GetAX(), cell->GetAY());
}

bool TestPlayer::InvestmentPays() const {
  // Guests that an investment brings pay it back over many months, not in the last few.
  const Vector<int>& date = apdat().save_->ints;
  const int monthsLeft = (Player::GAME_END_YEAR + 1 - date[SAVEI_YEAR]) * 12 + 4 - date[SAVEI_MONTH];
  return monthsLeft >= INVEST_MONTHS;
}

int TestPlayer::LeastInvestment(const data::Research& project) {
  // Below this pace the study's report says the step failed, and the project falls back.
  return std::max((project.GetCost() * LEAST_PACE + 99) / 100, 1);
}

bool TestPlayer::Wanted(const data::Research& project) {
  // One that only repeats makes more of what the bag holds: it is wanted only while some of that runs short.
  if (!project.IsRepeatable() || project.IsExeNow()) return true;
  for (const data::Research::ResearchInfo::Find& find : project.GetNowInfo().findScript_) {
    if (find.kind == data::Research::ResearchInfo::GET_ITEM && apdat().consList_[find.id].GetNum() < STOCK) return true;
  }
  return false;
}

int TestPlayer::WoodFor(const data::Research& project, int wood) const {
  const int least = LeastInvestment(project);
  if (!project.IsExeNow()) {
    // Half the wood, up to a score, and never less than the pace that the step needs.
    const int amount = std::max(1 + std::min(wood / 2, 20), least);
    return amount <= wood ? amount : 0;
  }
  // A project under way gets more where it runs too slowly to succeed, or where the stores are nearly full and the
  // step would take long at its pace; the woodsheds come first, since they let more wood gather.
  const int slow = least - project.investPoint_;
  int spare = 0;
  if (wood * 10 >= player().GetResearchPointMax(Player::POINT_WOOD) * 8 &&
      player().GetHomeMap()->woodStockPos_.Size() >= WOOD_STORES) {
    const int remaining = project.GetCost() - project.progressPoint_;
    spare = std::min(wood / 2, (remaining + FINISH_HOURS - 1) / FINISH_HOURS - project.investPoint_);
  }
  const int amount = std::max(slow, spare);
  return amount <= wood ? amount : 0;
}

bool TestPlayer::Research() {
  if (!player().CheckEventFlag(Player::FLAG_RESEARCH_OK) || !player().IsReseachOk()) return false;
  const int wood = player().GetResearchPoint(Player::POINT_WOOD);
  if (wood < 12 || BusinessWaitsForWood() || researchFailedAt_ == lastMonth_) return false;
  // One project at a time: the one under way, or else the cheapest of those that find something new; one that only
  // repeats, when there is nothing else.
  const data::Research* project = nullptr;
  for (const data::Research& research : apdat().researchList_) {
    const auto rank = [](const data::Research& r) {
      return (r.IsExeNow() ? -(1 << 21) : 0) + (r.IsRepeatable() ? 1 << 20 : 0) + r.GetCost();
    };
    if (research.CheckStart() == data::Research::CHECK_STATE_OK && Wanted(research) &&
        (project == nullptr || rank(research) < rank(*project))) {
      project = &research;
    }
  }
  if (project == nullptr) return false;
  const int amount = WoodFor(*project, wood);
  if (amount <= 0) return false;
  // The study is on the home island, which an island visited does not always offer the way to: then it waits.
  if (player().currentMapIndex_ == Player::MAP_SEARCH && !driver_.HasText("Map")) return false;
  return PutWoodInto(*project, amount);
}

std::optional<int> TestPlayer::StudyRow(const data::Research& project) {
  int row = 0;
  for (const data::Research& research : apdat().researchList_) {
    if (!research.IsFind() ||
        (research.CheckStart() == data::Research::CHECK_STATE_ALL_END && !research.StaysListedWhenDone())) {
      continue;
    }
    if (&research == &project) return row;
    ++row;
  }
  return std::nullopt;
}

bool TestPlayer::PutWoodInto(const data::Research& project, int amount) {
  const bool topUp = project.IsExeNow();
  const int before = project.investPoint_;
  OpenActionMenu();
  driver_.ClickText("Research");
  // The study lists its projects as they stand when it opens. The news of a month that turns on the way there may
  // have found another project, or finished one, which moves the rows: the row is counted as the study opens.
  std::optional<int> row;
  driver_.Until(
      [&] {
        if (TopSubType() == TYPE_DEVELOP) {
          row = StudyRow(project);
          return true;
        }
        AnswerScreen();
        return false;
      },
      "the study's projects");
  driver_.Frames(3);
  while (AnswerScreen()) {
  }
  bool onPage = false;
  if (row) {
    for (int i = 0; i < *row; ++i) driver_.Key("down");
    driver_.Key("select");
    // Only a project with a step to take wood opens its page; the page names the project.
    for (int waited = 0; waited < PAGE_FRAMES && !onPage; ++waited) {
      if (AnswerScreen()) continue;
      onPage = driver_.HasText("Invest") && driver_.HasText(project.name_.ToUtf8());
      if (!onPage) driver_.Frames(1);
    }
  }
  if (onPage) {
    driver_.Key("select");
    driver_.Frames(3);
    if (options_.trace) {
      std::string shown;
      for (const platform::DrawnText& text : driver_.Texts()) shown += " | " + text.text;
      log_ << "  the study shows" << shown << '\n';
    }
    // The amount starts at one, and each press adds one.
    for (int i = 1; i < amount; ++i) driver_.Key("right");
    driver_.Key("select");
    driver_.Key("select");
  }
  const int added = project.investPoint_ - before;
  // The study shows the wood going in, then its list, which Back leaves.
  for (int tries = 0; tries < 200 && TopSubType() != -1 && !Idle(); ++tries) {
    if (AnswerScreen()) continue;
    if (driver_.HasText("Back")) {
      driver_.ClickText("Back");
    } else {
      driver_.Key("select");
    }
    driver_.Frames(3);
  }
  ToMainScreen();
  if (!onPage) {
    log_ << fmt::format("the study's page of {} did not open on {}\n", project.name_.ToUtf8(), Date());
    researchFailedAt_ = lastMonth_;
    return false;
  }
  // A talk that came up meanwhile, such as the party's hunger on its way, may have taken the keys: the study is tried
  // again next month.
  if (added != amount) {
    log_ << fmt::format("{} wood went into {}, not {}, on {}\n", added, project.name_.ToUtf8(), amount, Date());
    if (added <= 0) {
      researchFailedAt_ = lastMonth_;
      return false;
    }
  }
  log_ << fmt::format("put {} wood into {} {}{} on {}\n", amount, project.name_.ToUtf8(), project.end_ + 1,
                      topUp ? fmt::format(", {} an hour in all", project.investPoint_) : "", Date());
  Note(topUp ? "first research sped up" : "first research started");
  return true;
}

bool TestPlayer::SetFastSpeed() {
  if (apdat().save_->ints[SAVEI_GAME_SPEED] == 1) return false;
  if (!OpenMenu("System")) return false;
  driver_.Until([this] { return TopSubType() == TYPE_SYSTEM_MENU; }, "the system menu");
  driver_.ClickText("Options");
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_CONFIG; }, "the options");
  driver_.Frames(3);
  // The second row is the speed; its first choice is the fast one.
  driver_.Key("down");
  for (int presses = 0; presses < 2 && apdat().save_->ints[SAVEI_GAME_SPEED] != 1; ++presses) driver_.Key("left");
  driver_.ClickText("Back");
  ToMainScreen();
  if (apdat().save_->ints[SAVEI_GAME_SPEED] != 1) throw DriverError("the fast speed did not take");
  log_ << "set the fast speed on " << Date() << '\n';
  return true;
}

int TestPlayer::CountOnHome(int type) const {
  int count = 0;
  for (const MapChip& chip : player().GetHomeMap()->mapchips_) {
    count += chip.GetModel().CheckType(type) ? 1 : 0;
  }
  return count;
}

}  // namespace orvanta
