// Expeditions: which course the party walks next, on which island, and setting out for it.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "drive/player/player_common.h"
#include "drive/player/test_player.h"
#include "game/gamedata/search_event.h"
#include "game/world/search_course.h"
#include "game/world/world_map.h"

namespace orvanta {

using vomel::DriverError;

int TestPlayer::PartyLevel() const {
  int sum = 0;
  int count = 0;
  for (const EnemyPtr& member : player().GetForce()) {
    if (member->GetForceID() > 2) continue;
    sum += member->Lv_;
    ++count;
  }
  return count == 0 ? 0 : sum / count;
}

int TestPlayer::FrontLine() const {
  int count = 0;
  for (const EnemyPtr& member : player().GetForce()) count += member->GetForceID() <= 2 ? 1 : 0;
  return count;
}

int TestPlayer::PartyHealth() const {
  int64_t now = 0;
  int64_t most = 0;
  for (const EnemyPtr& member : player().GetForce()) {
    if (member->GetForceID() > 2) continue;
    now += member->battleHP_;
    most += member->GetParam(data::Enemy::PARAM_HP_MAX);
  }
  return most == 0 ? 0 : static_cast<int>(now * 100 / most);
}

bool TestPlayer::AnyoneDown() const {
  for (const EnemyPtr& member : player().GetForce()) {
    if (member->GetForceID() <= 2 && member->battleHP_ <= 0) return true;
  }
  return false;
}

bool TestPlayer::HasGuardian(const data::Course& course) {
  for (const data::Course::FixedEvent& fixed : course.fixEvent_) {
    const data::SearchEvent* event = apdat().searchEventList_.Find(fixed.event);
    if (event == nullptr) continue;
    for (const Vector<int>& line : OrEmpty(event->findScript_)) {
      if (!line.IsEmpty() && line[0] == data::SearchEvent::EVENT_TYPE_EX_BATTLE) return true;
    }
  }
  return false;
}

int TestPlayer::GuardianHealth() const {
  // At home the dens are near; from an island visited, a voyage home and back costs more than a little risk.
  return player().IsCharSearchMap() ? GUARDIAN_HEALTH_AWAY : GUARDIAN_HEALTH;
}

bool TestPlayer::GuardianAhead(const SearchCourse& run) {
  // What the party sees coming along the path: the next events, nearest first.
  for (int i = 0; i < std::min(run.event_.Size(), GUARDIAN_EVENTS_AHEAD); ++i) {
    for (const Vector<int>& line : OrEmpty(apdat().searchEventList_[run.event_[i].index].findScript_)) {
      if (!line.IsEmpty() && line[0] == data::SearchEvent::EVENT_TYPE_EX_BATTLE) return true;
    }
  }
  return false;
}

bool TestPlayer::ReadyForGuardian(const data::Course& course) const {
  if (options_.noTraining) return true;
  // Training that has brought no level up for long, as at the levels' cap, has done what it can: after a good many
  // trips more since it lost, the party tries again. (A loss of an earlier process counts from the first trip here.)
  const auto lost = guardianLevel_.find(course.id_);
  if (lost == guardianLevel_.end() || TeamLevel() >= lost->second) return true;
  const auto since = guardianLostAt_.find(course.id_);
  const int trips = since == guardianLostAt_.end() ? trips_ : trips_ - since->second;
  return tripsWithoutLevel_ >= STALE_TRIPS && trips >= GUARDIAN_RETRY_TRIPS;
}

bool TestPlayer::PartyRested() const {
  // At home the party waits until it is nearly whole; on an island visited it walks on while it is half.
  const int share = player().IsCharSearchMap() ? 5 : 8;
  for (const EnemyPtr& member : player().GetForce()) {
    if (member->GetForceID() > 2) continue;
    if (member->battleHP_ * 10 < member->GetParam(data::Enemy::PARAM_HP_MAX) * share) return false;
  }
  return true;
}

const data::Island* TestPlayer::PartyIsland() const {
  if (player().IsCharSearchMap()) return player().GetSearchIsland();
  return player().GetHomeIsland();
}

bool TestPlayer::CanSailTo(const data::Island& island) const {
  if (island.IsHome()) return true;
  if (!island.IsFindIsland() || !player().CheckEventFlag(Player::FLAG_WORLD_MAP_OK)) return false;
  const WorldChip* parent = IslandCell(island);
  return parent != nullptr && parent->IsSelect(false);
}

std::optional<TestPlayer::Trip> TestPlayer::ChooseTrip() const {
  // A course not yet walked, of the lowest level; where the party is not strong enough yet, it trains on the hardest
  // course that it has walked. Of two alike, the one on the island where the party is, since a voyage takes long:
  // another island's course is taken only where it is a few levels better. The level is that of the strongest three,
  // whoever fights this time, so that the choice holds while the front line changes. A trainee in front walks the
  // course of its training.
  if (const data::Enemy* trainee = Trainee(); trainee != nullptr && trainee->IsMainForce()) {
    return TrainingTrip(*trainee);
  }
  const int level = TeamLevel();
  const data::Island* here = PartyIsland();
  std::optional<Trip> best;
  int bestScore = 1 << 30;
  bool unwalked = false;
  for (const data::Area& area : apdat().areaList_) {
    if (area.IsHide() || area.IsRemoved() || !CanSailTo(area.GetIsLand())) continue;
    const Vector<data::Course*> open = area.GetOpenCourse();
    for (int i = 0; i < open.Size(); ++i) {
      // Training that brings no level up for long makes a full party bolder.
      const bool ready = area.lv_ <= level + 1 + (FrontLine() == 3 ? tripsWithoutLevel_ / STALE_TRIPS : 0) &&
                         ReadyForGuardian(*open[i]);
      const bool walked = open[i]->clearNum_ > 0;
      unwalked = unwalked || !walked;
      if (walked && options_.noTraining) continue;
      int score = 3000 + area.lv_;
      if (!walked && (ready || options_.noTraining)) {
        score = area.lv_;
      } else if (walked && area.lv_ <= level) {
        score = 1000 - area.lv_;
      } else if (walked) {
        score = 2000 + area.lv_;
      }
      score = score * 2 + (&area.GetIsLand() == here ? 0 : 2 * ISLAND_STAY);
      if (score >= bestScore) continue;
      bestScore = score;
      best = Trip{&area, i};
    }
  }
  // Once every course open has been walked, there is nothing left to train for: the party rests until more open.
  return unwalked ? best : std::nullopt;
}

bool TestPlayer::Explore() {
  Player& me = player();
  if (me.state_ != Player::STATE_NORMAL) return false;
  const bool away = me.IsCharSearchMap();
  // The party heals in its dens at home.
  if (!PartyRested()) return away && ReturnHome();
  const std::optional<Trip> trip = ChooseTrip();
  if (!trip) return false;
  const data::Area& area = *trip->area;
  const data::Island& island = area.GetIsLand();
  const data::Course& next = *area.GetOpenCourse()[trip->course];
  // A guardian is met with the strongest in front: while some of them heal, the party waits for them a while.
  if (!options_.noTraining && HasGuardian(next) && PartyLevel() < TeamLevel()) {
    if (guardianWaitFrom_ < 0) guardianWaitFrom_ = Frames();
    if (Frames() - guardianWaitFrom_ < GUARDIAN_WAIT_FRAMES) return false;
  }
  guardianWaitFrom_ = -1;
  // And whole: a course broken off near its guardian is taken up again only once the party has healed for it.
  if (me.searchCourse_ && &me.searchCourse_->GetCourse() == &next && GuardianAhead(*me.searchCourse_) &&
      PartyHealth() < GuardianHealth()) {
    return away && ReturnHome();
  }
  if (&island != PartyIsland()) return away ? ReturnHome() : SailTo(island);
  if (me.GetResearchPoint(Player::POINT_FOOD) < area.GetDepartureCost() + 10) return false;
  const int course = trip->course;
  const std::string name = area.GetOpenCourse()[course]->name_.ToUtf8();
  if (!OpenAreaPage(area)) return false;
  driver_.Frames(3);
  driver_.Key("select");
  driver_.Frames(3);
  // A course broken off goes on from where the party left it; another one starts over.
  bool resumed = false;
  if (driver_.HasText("Start over")) {
    resumed = me.searchCourse_ && &me.searchCourse_->GetCourse() == area.GetOpenCourse()[trip->course];
    driver_.ClickText(resumed ? "Go on" : "Start over");
    driver_.Frames(3);
  }
  if (!resumed && area.GetOpenCourse().Size() > 1 && me.state_ == Player::STATE_NORMAL) {
    for (int i = 0; i < course; ++i) driver_.Key("down");
    driver_.Key("select");
    driver_.Frames(3);
  }
  // The caskets that an earlier trip left on another course are given up.
  while (AnswerScreen()) {
  }
  if (driver_.HasText("caskets will be lost")) {
    driver_.ClickText("Yes");
    driver_.Frames(3);
  }
  if (me.state_ == Player::STATE_NORMAL) {
    // Refused: a talk says why, and the page stays open.
    while (AnswerScreen()) {
    }
    log_ << fmt::format("could not set out for {} on {}\n", name, Date());
    ToMainScreen();
    return false;
  }
  // A trip that trains a catch is not one that the strongest learn from.
  const data::Enemy* trainee = Training() ? Trainee() : nullptr;
  const int sum = TeamLevel();
  if (trainee == nullptr) tripsWithoutLevel_ = sum > levelAtLastTrip_ ? 0 : tripsWithoutLevel_ + 1;
  ++trips_;
  levelAtLastTrip_ = std::max(levelAtLastTrip_, sum);
  log_ << fmt::format(
      "{} {} on {}{}\n", resumed ? "went on along" : "set out for", name, Date(),
      trainee == nullptr ? "" : fmt::format(", to train {} Lv{}", ShownName(trainee->name_), trainee->Lv_));
  Note("first expedition");
  return true;
}

bool TestPlayer::OpenAreaPage(const data::Area& area) {
  if (!ShowMap(area.GetIsLand().IsHome() ? Player::MAP_TYPE_HOME : Player::MAP_TYPE_SEARCH)) return false;
  const MapChip* parent = nullptr;
  for (const MapChip* chip : player().GetCurrentMap()->areaParent_) {
    if (chip->GetArea() == &area) parent = chip;
  }
  if (parent == nullptr) throw DriverError("no cell of the map shows the area " + area.name_.ToUtf8());
  ToMainScreen();
  if (!MoveCursorTo(parent->GetAX(), parent->GetAY())) return false;
  driver_.Key("select");
  // A screen that comes up meanwhile, such as a road that opens, may take the key: the goal is given up.
  if (!Await([this] { return TopSubType() == TYPE_AREA_SELECT; }, 300)) {
    log_ << fmt::format("the page of {} did not open on {}\n", area.name_.ToUtf8(), Date());
    ToMainScreen();
    return false;
  }
  driver_.Frames(3);
  return true;
}

bool TestPlayer::BreakOff() {
  Player& me = player();
  if (me.state_ != Player::STATE_SEARCH || !me.searchCourse_ || me.searchCourse_->IsEnding()) return false;
  if (me.frmBattle_ || driver_.IsTopForm("BattleForm")) return false;
  // The expedition may end while the player is on its way to the page: it holds on to it meanwhile.
  const std::shared_ptr<SearchCourse> run = me.searchCourse_;
  // Once the party has come upon what lies ahead, it meets it: a break-off that cuts into a guardian's challenge
  // leaves the game's view stuck on its way home.
  for (const data::SearchEvent::Object& thing :
       run->event_.IsEmpty() ? Vector<data::SearchEvent::Object>() : run->event_[0].objects) {
    if (thing.inView) return false;
  }
  const int health = PartyHealth();
  const int ratio = run->GetSearchRatio();
  const bool guardianNear = GuardianAhead(*run);
  if (!AnyoneDown() && health >= WORN_HEALTH && !(guardianNear && health < GuardianHealth())) return false;
  const std::string name = run->GetCourse().name_.ToUtf8();
  if (!OpenAreaPage(run->GetArea())) return false;
  if (me.searchCourse_ != run || me.state_ != Player::STATE_SEARCH) {
    // It ended meanwhile, and the page would set out anew.
    ToMainScreen();
    return false;
  }
  driver_.Key("select");
  // The page asks whether to break off; a battle or the course's end may come first, and it asks nothing.
  if (Await([this] { return driver_.HasText("Break off"); }, 30)) {
    driver_.ClickText("Yes");
    driver_.Frames(3);
  }
  // The party stops at its next step, and turns home.
  const bool stopped = Await([&me] { return me.state_ != Player::STATE_SEARCH; }, 600);
  ToMainScreen();
  if (!stopped) {
    log_ << fmt::format("could not break off {} on {}\n", name, Date());
    return false;
  }
  log_ << fmt::format("broke off {} at {}% with {}% of its strength on {}\n", name, ratio, health, Date());
  Note("first expedition broken off");
  return true;
}

}  // namespace orvanta
