// Milestones of the campaign as they come, the checks that stop the player, and a line on the party each month.

#include <fmt/format.h>

#include <algorithm>

#include "drive/player/player_common.h"
#include "drive/player/test_player.h"
#include "game/world/search_course.h"

namespace orvanta {

using vomel::DriverError;

// Turns the polled state of the game into one-time milestones, battle tallies and monthly log
// lines. CheckMilestones compares counters with baselines kept in members, then runs WatchBattle
// and CheckIslands; all three report through Note, which drops a name it has already logged, so a
// condition that lasts can be reported at every poll. A change that comes and goes between two
// polls goes unseen. Check stands apart and throws DriverError to its caller, while LogMonth
// writes only when the month has changed.
void TestPlayer::Note(const std::string& milestone) {
  if (!reached_.insert(milestone).second) return;
  const int frames = Frames();
  // At least 1, so that a target rate of 0 cannot divide by zero.
  const int fps = std::max(FormManager::GetInstance().GetTargetFps(), 1);
  // At 60 frames a second, 225000 frames are 3750 seconds, printed as 1:02:30.
  const int seconds = frames / fps;
  milestones_.push_back({milestone, Date(), frames});
  log_ << fmt::format("milestone {:<24} date {}  frame {:>7}  play time {}:{:02}:{:02}\n", milestone, Date(), frames,
                      seconds / 3600, seconds / 60 % 60, seconds % 60)
       << std::flush;
}

void TestPlayer::CheckMilestones() {
  if (!apdat().save_ || !apdat().player_) return;
  const int buildings = std::stoi(GetGameValue("buildings"));
  // A negative baseline means none is taken yet: starting with 5 buildings, the first poll stores
  // 5 and only a sixth counts as built.
  if (buildingsAtStart_ < 0) buildingsAtStart_ = buildings;
  if (buildings > buildingsAtStart_) Note("first building");
  const int companions = player().enemyBox_.Size();
  if (companionsSeen_ >= 0 && companions > companionsSeen_) Note("first capture");
  // Keeps the peak, so a companion who leaves and is replaced does not look like a capture.
  companionsSeen_ = std::max(companionsSeen_, companions);
  WatchBattle();
  // Every project of the study that ends, ended: those that only repeat never do.
  bool studied = true;
  // One unfinished project settles the answer, and CheckStart is not asked for the rest; an empty
  // list would count as all done.
  for (const data::Research& project : apdat().researchList_) {
    studied = studied && (project.IsRepeatable() || project.CheckStart() == data::Research::CHECK_STATE_ALL_END);
  }
  if (studied) Note("every project done");
  const int wipeOuts = player().destroyTeam_;
  // Wipe-outs from before the first poll are skipped. After that each gets its own number: with 1
  // seen and 3 counted, the loop notes "wipe-out 2" and "wipe-out 3".
  if (wipeOutsSeen_ < 0) wipeOutsSeen_ = wipeOuts;
  while (wipeOutsSeen_ < wipeOuts) Note(fmt::format("wipe-out {}", ++wipeOutsSeen_));
  CheckIslands();
}

// Follows one battle across polls. The outcome is gathered while a form can be read and settled
// only after it is gone, so everything the settling needs must be kept in members.
void TestPlayer::WatchBattle() {
  if (!apdat().save_ || !apdat().player_) return;
  // A battle of the expedition runs in the bottom strip or on the battle screen.
  const BattleForm* battle = player().frmBattle_.get();
  if (battle == nullptr && driver_.IsTopForm("BattleForm")) battle = apdat().frmBattle_.get();
  // A battle that shows again cancels the countdown to its end.
  if (battle != nullptr) battleGoneAt_ = -1;
  if (battle != nullptr) {
    if (!inBattle_ && options_.trace) {
      std::string sides;
      for (int side = 0; side < 2; ++side) {
        sides += side == 0 ? " party" : " against";
        for (const Fighter* f : battle->force_[side]) {
          sides += fmt::format(" {} Lv{} HP{}/{}", f->Model().name_.ToUtf8(), f->Model().Lv_,
                               f->GetNowParam(Fighter::PARAM_HP), f->GetMaxParam(Fighter::PARAM_HP));
        }
      }
      log_ << "battle on " << Date() << ":" << sides << '\n';
    }
    if (!inBattle_) {
      // Cleared first, or an ordinary battle would be settled against the guardian of an earlier
      // one.
      guardianAt_.clear();
      guardianCourse_ = -1;
      if (battle->group_ != nullptr && battle->group_->IsEventBattle() && player().searchCourse_) {
        guardianAt_ = ShownName(player().searchCourse_->GetArea().GetIsLand().GetName());
        guardianCourse_ = player().searchCourse_->GetCourse().id_;
      }
    }
    inBattle_ = true;
    // Latched, because the form is no longer there when the battle is settled. If neither state
    // was seen, the battle is logged as "left" and adds to neither tally.
    battleWon_ = battleWon_ || battle->state_ == BattleForm::STATE_WIN;
    battleLost_ = battleLost_ || battle->state_ == BattleForm::STATE_LOSE;
  } else if (inBattle_ && battleGoneAt_ < 0) {
    // A battle may pass from the strip to the battle screen: it has ended only once neither shows it for a while.
    battleGoneAt_ = Frames();
  } else if (inBattle_ && Frames() - battleGoneAt_ >= BATTLE_GONE_FRAMES) {
    inBattle_ = false;
    battleGoneAt_ = -1;
    salvesUsed_ = 0;
    baitsThrown_ = 0;
    saidWeakening_.clear();
    // The next battle begins with its mana's worth of skills again.
    plainAttack_ = false;
    Note("first battle");
    if (battleWon_) {
      ++battlesWon_;
      Note("first battle won");
    } else if (battleLost_) {
      ++battlesLost_;
      Note("first battle lost");
    }
    log_ << fmt::format("battle {} on {}{}\n",
                        battleWon_    ? "won"
                        : battleLost_ ? "lost"
                                      : "left",
                        Date(), guardianAt_.empty() ? "" : ", against the guardian of " + guardianAt_);
    if (!guardianAt_.empty() && battleWon_) Note("guardian of " + guardianAt_ + " beaten");
    if (!guardianAt_.empty() && battleLost_) ++guardiansLost_;
    if (!guardianAt_.empty() && !battleWon_) {
      // Beaten, or fled: it trains before it tries again.
      int& level = guardianLevel_[guardianCourse_];
      // The bar never drops: if it stands at 20 and the team's level plus the training margin
      // gives 18, it stays at 20.
      level = std::max(level, TeamLevel() + GUARDIAN_TRAINING);
      guardianLostAt_[guardianCourse_] = trips_;
    }
    // Reset only after the last use above. The flags are otherwise only or-ed, so a win left
    // standing would count for the next battle too.
    battleWon_ = battleLost_ = false;
  }
}

// The early returns further down skip only the last milestone; a check added after them would be
// skipped as well.
void TestPlayer::CheckIslands() {
  const Player& me = player();
  if (me.state_ == Player::STATE_NORMAL && me.IsCharSearchMap() && me.GetSearchIsland() != nullptr) {
    Note("reached " + ShownName(me.GetSearchIsland()->GetName()));
  }
  // No baseline here: an island that can already be reached at the first poll is noted as found at
  // once.
  for (const data::Island& island : apdat().islandList_) {
    if (!island.IsHome() && CanSailTo(island)) Note("found " + ShownName(island.GetName()));
    if (island.GetAchieveRatio() >= 100) Note("achieved " + ShownName(island.GetName()));
  }
  // The last island of the chart that has areas.
  const data::Island* last = nullptr;
  for (const data::Island& island : apdat().islandList_) {
    if (!island.area_.IsEmpty()) last = &island;
  }
  if (last == nullptr || !last->IsFindIsland()) return;
  // Cleared once every area is explored and every course walked, the guardian's hidden one among them.
  for (const int id : last->area_) {
    const data::Area& area = apdat().areaList_[id];
    if (!area.IsSearchEnd()) return;
    for (const int course : area.course_) {
      if (apdat().courseList_[course].clearNum_ <= 0) return;
    }
  }
  Note("last island cleared");
}

// Errors come first, so an untranslated text is reported only when there are none, and just one
// text is named.
void TestPlayer::Check() const {
  if (driver_.UnforgivenErrors() > 0) throw DriverError("the game caught an error");
  if (!driver_.UntranslatedTexts().empty()) {
    throw DriverError("untranslated text: " + *driver_.UntranslatedTexts().begin());
  }
}

void TestPlayer::LogMonth() {
  if (!apdat().save_ || !apdat().player_) return;
  // Year 3, month 7 gives 307. The two digits for the month keep different months from sharing a
  // value.
  const int month = apdat().save_->ints[SAVEI_YEAR] * 100 + apdat().save_->ints[SAVEI_MONTH];
  if (month == lastMonth_) return;
  // ResearchAsNewcomer holds off while researchFailedAt_ equals this value, so moving it on also
  // lets research be tried again.
  lastMonth_ = month;
  const Player& me = player();
  std::string party;
  for (const EnemyPtr& member : me.GetForce()) {
    if (member->GetForceID() > 2) continue;
    // Multiplied before dividing: 45 of 60 gives 75, where 45 / 60 alone would be cut to 0.
    party += fmt::format(" Lv{} {}%", member->Lv_,
                         member->battleHP_ * 100 / std::max(member->GetParam(data::Enemy::PARAM_HP_MAX), 1));
  }
  std::string study;
  for (const data::Research& project : apdat().researchList_) {
    if (!project.IsExeNow()) continue;
    study += fmt::format(" {} {} at {}/{} by {} an hour", project.name_.ToUtf8(), project.end_ + 1,
                         project.progressPoint_, project.GetCost(), project.investPoint_);
  }
  std::string achieved;
  for (const data::Island& island : apdat().islandList_) {
    // The figures carry no names and follow the list's order, so an island that becomes reachable
    // may put its figure between the others.
    if (island.IsHome() || CanSailTo(island)) achieved += fmt::format(" {}%", island.GetAchieveRatio());
  }
  log_ << fmt::format("month {}: party{}, food {}/{}, wood {}, money {}, residents {}, achieved{}, study{}\n", Date(),
                      party, me.GetResearchPoint(Player::POINT_FOOD), me.GetResearchPointMax(Player::POINT_FOOD),
                      me.GetResearchPoint(Player::POINT_WOOD), me.GetMoney(), GetGameValue("residents"), achieved,
                      study.empty() ? " idle" : study);
}

}  // namespace orvanta
