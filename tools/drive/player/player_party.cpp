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

int TestPlayer::FrontWorth(const data::Enemy& e) { return Fit(e) ? Strength(e) : Strength(e) / 4; }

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

std::vector<data::Enemy*> TestPlayer::WantedParty() const {
  // The strongest stand in front; one who is hurt counts for a quarter, since the party would wait for them to heal
  // in their den, and one who is whole takes their place meanwhile where it is worth more. One less than half as
  // strong as the strongest would only fall and make the party flee: it fights only where too few others are left.
  std::vector<data::Enemy*> ranked = Strongest();
  const int strongest = ranked.empty() ? 0 : Strength(*ranked.front());
  std::stable_sort(ranked.begin(), ranked.end(), [strongest](const data::Enemy* a, const data::Enemy* b) {
    const bool weakA = Strength(*a) * 2 < strongest;
    const bool weakB = Strength(*b) * 2 < strongest;
    if (weakA != weakB) return weakB;
    return FrontWorth(*a) > FrontWorth(*b);
  });
  ranked.resize(std::min<size_t>(ranked.size(), player().GetForceMax()));
  return ranked;
}

bool TestPlayer::Arrange() {
  Player& me = player();
  if (options_.noTraining || me.state_ != Player::STATE_NORMAL || me.IsCharSearchMap() || me.frmBattle_) return false;
  const std::vector<data::Enemy*> wanted = WantedParty();
  const auto worth = [](const std::vector<data::Enemy*>& front) {
    int sum = 0;
    for (const data::Enemy* e : front) sum += e == nullptr ? 0 : FrontWorth(*e);
    return sum;
  };
  std::vector<data::Enemy*> front;
  for (int slot = 0; slot < COLUMNS; ++slot) front.push_back(InSlot(slot));
  const std::vector<data::Enemy*> wantedFront(wanted.begin(), wanted.begin() + std::min<size_t>(wanted.size(), 3));
  bool emptyReserve = false;
  int outside = 0;
  for (int slot = COLUMNS; slot < me.GetForceMax(); ++slot) emptyReserve = emptyReserve || InSlot(slot) == nullptr;
  for (const EnemyPtr& member : me.enemyBox_) outside += member->IsForce() ? 0 : 1;
  // A new arrangement only where it is clearly better, or a place on the bench stands empty.
  const bool better = worth(wantedFront) * 20 > worth(front) * 21;
  if (!better && !(emptyReserve && outside > 0)) return false;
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
  // Empty places on the bench take the strongest of the rest: they learn a little from every battle won.
  for (int slot = COLUMNS; slot < me.GetForceMax(); ++slot) {
    if (InSlot(slot) != nullptr) continue;
    data::Enemy* best = nullptr;
    for (const EnemyPtr& member : me.enemyBox_) {
      if (!member->IsForce() && (best == nullptr || Strength(*member) > Strength(*best))) best = member.get();
    }
    if (best == nullptr || !FillSlot(slot, *best)) break;
    moves += fmt::format(" {} Lv{} to the bench;", ShownName(best->name_), best->Lv_);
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
