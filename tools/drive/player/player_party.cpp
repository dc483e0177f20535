// The party: which companions fight, arranged by the party screen's keys at home.

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "drive/player/player_common.h"
#include "drive/player/test_player.h"

namespace orvanta {

using vomel::DriverError;

namespace {

constexpr int COLUMNS = 3;
constexpr int LIST_ROWS = 5;  ///< Rows on a page of the companion list.

/// The companion in a slot of the party, or null.
data::Enemy* InSlot(int slot) {
  for (const EnemyPtr& member : player().enemyBox_) {
    if (member->GetForceID() == slot) return member.get();
  }
  return nullptr;
}

}  // namespace

int TestPlayer::Strength(const data::Enemy& e) {
  using data::Enemy;
  return e.GetParam(Enemy::PARAM_HP_MAX) +
         3 * (e.GetParam(Enemy::PARAM_ATK_MAX) + e.GetParam(Enemy::PARAM_DEF_MAX) + e.GetParam(Enemy::PARAM_WISE)) +
         e.GetParam(Enemy::PARAM_SPD_MAX);
}

bool TestPlayer::Fit(const data::Enemy& e) { return e.battleHP_ * 10 >= e.GetParam(data::Enemy::PARAM_HP_MAX) * 8; }

int TestPlayer::StrengthAt(const data::Enemy& e, int level) {
  using data::Enemy;
  if (level <= e.Lv_ || e.Lv_ >= Enemy::LV_MAX) return Strength(e);
  // Each value grows evenly from what it is now to what the species reaches at the highest level; wits stay.
  const auto grown = [&e, level](int value, int limit) {
    const int growth = std::max(e.GetParam(limit, false) - e.GetParam(value, false), 0);
    return e.GetParam(value) + growth * (level - e.Lv_) / (Enemy::LV_MAX - e.Lv_);
  };
  return grown(Enemy::PARAM_HP_MAX, Enemy::PARAM_HP_LIMIT) +
         3 * (grown(Enemy::PARAM_ATK_MAX, Enemy::PARAM_ATK_LIMIT) +
              grown(Enemy::PARAM_DEF_MAX, Enemy::PARAM_DEF_LIMIT) + e.GetParam(Enemy::PARAM_WISE)) +
         grown(Enemy::PARAM_SPD_MAX, Enemy::PARAM_SPD_LIMIT);
}

std::vector<data::Enemy*> TestPlayer::Strongest() {
  std::vector<data::Enemy*> ranked;
  for (const EnemyPtr& member : player().enemyBox_) ranked.push_back(member.get());
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const data::Enemy* a, const data::Enemy* b) { return Strength(*a) > Strength(*b); });
  return ranked;
}

int TestPlayer::TeamLevel() const {
  const std::vector<data::Enemy*> ranked = Strongest();
  int sum = 0;
  const int count = std::min<int>(COLUMNS, ranked.size());
  for (int i = 0; i < count; ++i) sum += ranked[i]->Lv_;
  return count == 0 ? 0 : sum / count;
}

const data::Enemy* TestPlayer::Trainee() const {
  // One far below the strongest three whose kind grows into clearly more than the weakest of them at their level: a
  // player trains such a catch beside the two strongest until it can hold its own in front.
  if (options_.noTraining) return nullptr;
  const std::vector<data::Enemy*> ranked = Strongest();
  if (ranked.size() <= COLUMNS) return nullptr;
  const int level = TeamLevel();
  if (level < TRAINING_FROM) return nullptr;
  const int third = Strength(*ranked[COLUMNS - 1]);
  const data::Enemy* best = nullptr;
  int bestPromise = 0;
  for (size_t i = COLUMNS; i < ranked.size(); ++i) {
    const data::Enemy& e = *ranked[i];
    if (e.Lv_ + TRAINEE_LEVELS > level) continue;
    const int promise = StrengthAt(e, level);
    if (promise * 100 < third * TRAINEE_PROMISE || promise <= bestPromise) continue;
    best = &e;
    bestPromise = promise;
  }
  return best != nullptr && TrainingTrip(*best) ? best : nullptr;
}

std::optional<TestPlayer::Trip> TestPlayer::TrainingTrip(const data::Enemy& trainee) const {
  // A course walked before, without a guardian, whose creatures stand halfway between the trainee and the others:
  // they fell them quickly, and each battle won teaches the trainee several levels. The hardest of those, and one on
  // the island where the party is unless another's is a few levels better.
  const int level = TeamLevel();
  const int most = std::min((trainee.Lv_ + level) / 2, level - TRAINEE_LEVELS);
  const data::Island* here = PartyIsland();
  std::optional<Trip> best;
  int bestScore = 1 << 30;
  for (const data::Area& area : apdat().areaList_) {
    if (area.IsHide() || area.IsRemoved() || area.lv_ > most || !CanSailTo(area.GetIsLand())) continue;
    const int score = -area.lv_ + (&area.GetIsLand() == here ? 0 : ISLAND_STAY);
    if (score >= bestScore) continue;
    const Vector<data::Course*> open = area.GetOpenCourse();
    for (int i = 0; i < open.Size(); ++i) {
      if (open[i]->clearNum_ > 0 && !HasGuardian(*open[i])) {
        best = Trip{&area, i};
        bestScore = score;
        break;
      }
    }
  }
  return best;
}

bool TestPlayer::Training() const {
  const data::Enemy* trainee = Trainee();
  return trainee != nullptr && trainee->IsMainForce();
}

std::vector<data::Enemy*> TestPlayer::WantedParty() const {
  if (options_.newcomer) return NewcomerParty();
  // The strongest three fight. One of them who is hurt keeps their place, and the party rests at home until they
  // have healed in their den: one far weaker in their place would only fall, learn nothing, and make the party flee.
  // Only one nearly as strong, and whole, stands in meanwhile; or one half as strong for one who is down with
  // nothing in the bag to bring them round, since a den takes long over that.
  std::vector<data::Enemy*> ranked = Strongest();
  const size_t front = std::min<size_t>(ranked.size(), COLUMNS);
  // A catch worth training takes the place of the weakest of the three, while the two strongest are whole.
  if (const data::Enemy* trainee = Trainee(); trainee != nullptr && Fit(*ranked[0]) && Fit(*ranked[1])) {
    const auto at = std::find(ranked.begin(), ranked.end(), trainee);
    std::rotate(ranked.begin() + COLUMNS - 1, at, at + 1);
    ranked.resize(std::min<size_t>(ranked.size(), player().GetForceMax()));
    return ranked;
  }
  bool revival = false;
  for (const data::Consumables& item : apdat().consList_) {
    revival = revival || (item.type_ == data::Consumables::TYPE_REVIVE && item.GetNum() > 0 &&
                          item.limit_ != data::Consumables::USE_LIMIT_BATTLE);
  }
  for (size_t slot = 0; slot < front; ++slot) {
    if (Fit(*ranked[slot])) continue;
    const int share = ranked[slot]->IsDead() && !revival ? STAND_IN_FOR_DOWN : STAND_IN;
    for (size_t other = COLUMNS; other < ranked.size(); ++other) {
      if (Fit(*ranked[other]) && Strength(*ranked[other]) * 100 >= Strength(*ranked[slot]) * share) {
        std::swap(ranked[slot], ranked[other]);
        break;
      }
    }
  }
  // The bench learns a quarter of every battle won without fighting: it takes those whose kind promises most at the
  // level of the front, so that a fresh catch of a strong kind grows into its place. One who is hurt stays at home
  // to heal.
  const int level = TeamLevel();
  std::stable_sort(ranked.begin() + front, ranked.end(), [level](const data::Enemy* a, const data::Enemy* b) {
    if (Fit(*a) != Fit(*b)) return Fit(*a);
    return StrengthAt(*a, level) > StrengthAt(*b, level);
  });
  ranked.resize(std::min<size_t>(ranked.size(), player().GetForceMax()));
  return ranked;
}

bool TestPlayer::Arrange() {
  Player& me = player();
  if (options_.noTraining || me.state_ != Player::STATE_NORMAL || me.IsCharSearchMap() || me.frmBattle_) return false;
  const std::vector<data::Enemy*> wanted = WantedParty();
  const std::vector<data::Enemy*> wantedFront(wanted.begin(), wanted.begin() + std::min<size_t>(wanted.size(), 3));
  // A place on the bench goes to the first of those wanted there who is not in the party yet, when it is empty or held
  // by someone not wanted who is hurt or promises clearly less.
  const int level = TeamLevel();
  const auto benchNext = [&wanted] {
    for (size_t i = COLUMNS; i < wanted.size(); ++i) {
      if (!wanted[i]->IsForce()) return wanted[i];
    }
    return static_cast<data::Enemy*>(nullptr);
  };
  const auto replaced = [&wanted, level](const data::Enemy* here, const data::Enemy& next) {
    if (here == nullptr) return true;
    if (std::find(wanted.begin(), wanted.end(), here) != wanted.end()) return false;
    return !Fit(*here) || StrengthAt(*here, level) * 11 < StrengthAt(next, level) * 10;
  };
  // A new arrangement where one who should fight in front does not, or the bench has a place to give.
  bool changed =
      std::any_of(wantedFront.begin(), wantedFront.end(), [](const data::Enemy* e) { return !e->IsMainForce(); });
  if (const data::Enemy* next = benchNext()) {
    for (int slot = COLUMNS; slot < me.GetForceMax(); ++slot) changed = changed || replaced(InSlot(slot), *next);
  }
  if (!changed) return false;
  // An arrangement that did not come about is not tried again until the companions change.
  std::string companions;
  for (const EnemyPtr& member : me.enemyBox_) {
    companions += fmt::format("{}:{}:{}:{} ", member->boxID_, member->Lv_, Fit(*member), member->GetForceID());
  }
  if (companions == arrangedFor_) return false;
  arrangedFor_ = companions;

  const int start = Frames();
  if (!OpenMenu("Allies")) return false;
  if (!Await([this] { return TopSubType() == TYPE_ENEMY_MENU; }, 120)) {
    ToMainScreen();
    return false;
  }
  driver_.Frames(2);
  if (!driver_.HasText("Party")) {
    ToMainScreen();
    return false;
  }
  driver_.ClickText("Party");
  if (!Await([this] { return TopSubType() == TYPE_BATTLE_EDIT; }, 200)) {
    log_ << "the party screen did not open on " << Date() << '\n';
    ToMainScreen();
    return false;
  }
  driver_.Frames(3);
  editCursor_ = 0;
  std::string moves;
  // Each front slot that holds one not wanted there takes one who is, from the bench or from the box.
  for (int slot = 0; slot < COLUMNS && slot < static_cast<int>(wanted.size()); ++slot) {
    data::Enemy* here = InSlot(slot);
    if (here != nullptr && std::find(wantedFront.begin(), wantedFront.end(), here) != wantedFront.end()) continue;
    data::Enemy* next = nullptr;
    for (data::Enemy* e : wantedFront) {
      if (next == nullptr && !e->IsMainForce()) next = e;
    }
    if (next == nullptr) break;
    if (!next->IsForce()) {
      int empty = -1;
      for (int s = COLUMNS; s < me.GetForceMax() && empty < 0; ++s) empty = InSlot(s) == nullptr ? s : -1;
      if (empty < 0 && here != nullptr) {
        if (!RemoveFromParty(slot)) break;
        empty = slot;
      } else if (empty < 0) {
        empty = slot;
      }
      if (!FillSlot(empty, *next)) break;
    }
    if (next->GetForceID() != slot && !SwapSlots(next->GetForceID(), slot)) break;
    moves += fmt::format(" {} Lv{} to the front;", ShownName(next->name_), next->Lv_);
  }
  // The bench learns from every battle won.
  for (int slot = COLUMNS; slot < me.GetForceMax(); ++slot) {
    data::Enemy* here = InSlot(slot);
    data::Enemy* next = benchNext();
    if (next == nullptr) break;
    if (!replaced(here, *next)) continue;
    if (here != nullptr && !RemoveFromParty(slot)) break;
    if (!FillSlot(slot, *next)) break;
    moves += fmt::format(" {} Lv{} to the bench;", ShownName(next->name_), next->Lv_);
  }
  // Back closes the screen.
  for (int tries = 0; TopSubType() == TYPE_BATTLE_EDIT; ++tries) {
    if (tries > 20) throw DriverError("the party screen does not close");
    driver_.Key("soft2");
    Await([this] { return TopSubType() != TYPE_BATTLE_EDIT; }, 20);
  }
  ToMainScreen();
  std::string party;
  for (int slot = 0; slot < COLUMNS; ++slot) {
    if (const data::Enemy* e = InSlot(slot)) party += fmt::format(" {} Lv{}", ShownName(e->name_), e->Lv_);
  }
  log_ << fmt::format("arranged the party on {}:{} front{} ({} frames)\n", Date(), moves, party, Frames() - start);
  Note("first party arranged");
  // Nothing changed: it is not tried again until the party changes.
  return !moves.empty();
}

bool TestPlayer::EditReady() {
  // A talk, such as the one on a bonus of the front's attribute, may come over the screen.
  return Await([this] { return TopSubType() == TYPE_BATTLE_EDIT; }, 120);
}

void TestPlayer::MoveEditCursor(int to) {
  EditReady();
  const int size = player().GetForceMax();
  const int rows = (size + COLUMNS - 1) / COLUMNS;
  const auto length = [size](int row) { return std::min(COLUMNS, size - row * COLUMNS); };
  int row = editCursor_ / COLUMNS;
  int column = editCursor_ % COLUMNS;
  // Up and down change the row, and keep the column within the new row; left and right wrap within the row.
  while (row != to / COLUMNS) {
    driver_.Key("down");
    driver_.Frames(2);
    row = (row + 1) % rows;
    column %= length(row);
  }
  while (column != to % COLUMNS) {
    driver_.Key("right");
    driver_.Frames(2);
    column = (column + 1) % length(row);
  }
  editCursor_ = to;
}

bool TestPlayer::SwapSlots(int from, int to) {
  if (from < 0) return false;
  MoveEditCursor(from);
  driver_.Key("select");
  if (!Await([this] { return TopSubType() == TYPE_BATTLE_EDIT_CHANGE_MENU; }, 60)) return false;
  driver_.Frames(3);
  driver_.ClickText("Swap");
  if (!Await([this] { return TopSubType() == TYPE_BATTLE_EDIT; }, 60)) return false;
  driver_.Frames(3);
  // The target starts on the slot being moved, and moves by the same keys.
  data::Enemy* moved = InSlot(from);
  MoveEditCursor(to);
  driver_.Key("select");
  driver_.Frames(3);
  EditReady();
  return moved != nullptr && moved->GetForceID() == to;
}

bool TestPlayer::FillSlot(int slot, data::Enemy& e) {
  // The list offers those outside the party, in the order of the box, in pages.
  int index = 0;
  for (const EnemyPtr& member : player().enemyBox_) {
    if (member.get() == &e) break;
    index += member->IsForce() ? 0 : 1;
  }
  MoveEditCursor(slot);
  driver_.Key("select");
  if (!Await([this] { return TopSubType() == TYPE_ENEMY_LIST; }, 60)) {
    EditReady();
    return false;
  }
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
  EditReady();
  driver_.Frames(3);
  if (e.GetForceID() != slot) {
    log_ << fmt::format("{} did not join the party in slot {} on {}\n", ShownName(e.name_), slot, Date());
    return false;
  }
  return true;
}

bool TestPlayer::RemoveFromParty(int slot) {
  data::Enemy* leaving = InSlot(slot);
  MoveEditCursor(slot);
  // The left soft key takes the one under the cursor out of the party.
  driver_.Key("soft1");
  Await([leaving] { return leaving == nullptr || !leaving->IsForce(); }, 30);
  return leaving != nullptr && !leaving->IsForce();
}

}  // namespace orvanta
