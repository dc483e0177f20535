// What opens to the player as the campaign goes on, one line each as it comes, and a line on the island's accounts
// each month: the evidence that something new keeps coming, and of what the final tally will be made.

#include <fmt/format.h>

#include <algorithm>

#include "drive/player/player_common.h"
#include "drive/player/test_player.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/trophy.h"
#include "game/gamedata/vehicle_model.h"
#include "game/world/vehicle.h"

namespace orvanta {

// Turns the state of the game into a set of text lines and logs what that set gains over time.
// Play calls LogNews on each turn of its loop; it takes a fresh snapshot from OpenedSoFar and
// compares it with opened_, which holds what has been seen before. The first snapshot is only the
// baseline, and later ones log each line not met yet. After that, LogNews writes one accounts line
// whenever the game's month differs from the one kept in accountsMonth_.
std::set<std::string> TestPlayer::OpenedSoFar() const {
  const AppData& app = apdat();
  std::set<std::string> opened;
  const auto add = [&](const char* kind, const String& name) {
    // The text is the identity: two entries of the same kind and name fall together in the set,
    // and a changed name counts as new.
    opened.insert(fmt::format("{} {}", kind, name.ToUtf8()));
  };
  for (const data::ChipModel& model : app.chipModel_) {
    if (model.IsFound()) add("building", model.name_);
  }
  for (const data::Research& project : app.researchList_) {
    if (project.IsFind()) add("research", project.name_);
    // One entry for each finished step, so end_ of 2 gives the project's name with 1 and with 2.
    // Repeatable projects are left out, or each repeat would count as news.
    for (int step = 1; step <= project.end_ && !project.IsRepeatable(); ++step) {
      add("research done", project.name_ + " " + step);
    }
  }
  for (const data::Survival& tool : app.survivalList_) {
    if (tool.IsFound()) add("tool", tool.name_);
  }
  for (const data::Equip& piece : app.equipList_) {
    if (piece.IsFound()) add("equipment", piece.name_);
  }
  for (const data::Island& island : app.islandList_) {
    if (!island.IsHome() && island.IsFindIsland()) add("island", island.GetName());
  }
  for (const data::Area& area : app.areaList_) {
    if (!area.IsHide()) add("area", area.name_);
  }
  for (const data::Course& course : app.courseList_) {
    if (!course.IsHide()) add("course", course.name_);
  }
  for (const data::Enemy& species : app.enemyList_) {
    if (species.IsCaptured()) add("companion", species.name_);
  }
  for (const data::Trophy& trophy : app.trophyList_) {
    if (trophy.IsClear()) add("trophy", trophy.name_);
  }
  const Player& me = player();
  for (const auto& vehicle : me.tourVehicle_) {
    // Model and island make up the entry, so a second vehicle of the same model from the same
    // island is not news.
    add("vehicle",
        app.vehicleList_[vehicle->modelID_].name_ + " from " + app.islandList_[vehicle->islandID_].GetName());
  }
  // The rank is part of the text, so a change to a rank not seen before makes a new entry.
  opened.insert(fmt::format("shop items rank {}", me.shoppingItemLv_));
  opened.insert(fmt::format("shop equipment rank {}", me.shoppingEquipLv_));
  opened.insert(fmt::format("shop buildings rank {}", me.shoppingChipLv_));
  return opened;
}

void TestPlayer::LogNews() {
  // OpenedSoFar reads the player, so this check has to come before it.
  if (!apdat().save_ || !apdat().player_) return;
  std::set<std::string> opened = OpenedSoFar();
  // What the game holds when this process first looks came at the start, or in a process before.
  if (!newsStarted_) {
    newsStarted_ = true;
    opened_ = std::move(opened);
    return;
  }
  const int fps = std::max(FormManager::GetInstance().GetTargetFps(), 1);
  const int seconds = Frames() / fps;
  for (const std::string& thing : opened) {
    // Entries are added and not taken out, so a thing that vanishes and comes back is logged once.
    if (opened_.insert(thing).second) {
      // 3725 seconds are written as 1:02:05.
      log_ << fmt::format("new {:<40} date {}  play time {}:{:02}:{:02}\n", thing, Date(), seconds / 3600,
                          seconds / 60 % 60, seconds % 60);
    }
  }

  // Year 2, month 3 gives 203, so the same month of another year differs.
  const int month = apdat().save_->ints[SAVEI_YEAR] * 100 + apdat().save_->ints[SAVEI_MONTH];
  if (month == accountsMonth_) return;
  accountsMonth_ = month;
  const Player& me = player();
  int trophies = 0;
  int64_t points = 0;
  for (const data::Trophy& trophy : apdat().trophyList_) {
    if (!trophy.IsClear()) continue;
    ++trophies;
    points += trophy.clearPoint_;
  }
  // This year's flows so far, as the island's income table shows them.
  const auto year = [](const auto& table, int row, int flow) -> int64_t {
    // A negative row sums the whole table, as for wood and food below; otherwise only that row
    // counts.
    int64_t sum = 0;
    for (int r = 0; r < table.Size(); ++r) {
      if (row < 0 || r == row) sum += table[r][Player::PERIOD_YEAR][flow];
    }
    return sum;
  };
  log_ << fmt::format(
      "accounts {}: money {}, guests {}, medals {}, trophies {} ({} points), wipe-outs {}; this year: guests paid {}, "
      "upkeep {}, other in {} out {}, wood in {}, food in {}\n",
      Date(), me.GetMoney(), me.allGuestVisitNum_, me.GetResearchPoint(Player::POINT_GOLD), trophies, points,
      me.destroyTeam_, year(me.moneyTable_, Player::MONEY_TYPE_GUEST, Player::FLOW_IN),
      year(me.moneyTable_, Player::MONEY_TYPE_RUNNING, Player::FLOW_OUT),
      year(me.moneyTable_, Player::MONEY_TYPE_OTHER, Player::FLOW_IN),
      year(me.moneyTable_, Player::MONEY_TYPE_OTHER, Player::FLOW_OUT), year(me.woodPointTable_, -1, Player::FLOW_IN),
      year(me.foodPointTable_, -1, Player::FLOW_IN));
}

}  // namespace orvanta
