// The creature box, the party and the masters.

#include <algorithm>

#include "framework/core/exceptions.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/survival.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

/// The lowest number from 0 that `numberOf` gives for no element.
template <typename T, typename NumberOf>
int LowestFree(const Vector<T>& list, NumberOf numberOf) {
  // Numbers of removed elements are used again: 0, 1 and 3 give 2, and an empty list gives 0. The
  // loop ends because a list of n elements can occupy at most n numbers.
  int number = 0;
  while (std::ranges::find(list, number, numberOf) != list.end()) ++number;
  return number;
}

// Leaves out the id and the house, which differ between masters that teach the same. The defaulted
// == of Master compares those too, so it cannot serve here.
bool AreAlike(const Master& a, const Master& b) {
  return a.modelID == b.modelID && a.lv == b.lv && a.personality == b.personality && a.wise == b.wise;
}

}  // namespace

void Player::AddEnemyBox(const EnemyPtr& capture) {
  // The id is chosen before the creature joins the box, so its own old id does not count as taken.
  // AddMapEnemy later hands this id to the Human it makes.
  capture->boxID_ = LowestFree(enemyBox_, &data::Enemy::boxID_);
  enemyBox_.Add(capture);
}

Vector<EnemyPtr> Player::GetForce() const {
  // Works on a copy, so filtering and sorting leave the order of the box alone. The creatures
  // themselves are shared, and changes to them show in the box.
  Vector<EnemyPtr> force = enemyBox_;
  force.RemoveIf([](const EnemyPtr& creature) { return !creature->IsForce(); });
  data::Enemy::ForceIDSort(force, [](const EnemyPtr& creature) -> const data::Enemy& { return *creature; });
  return force;
}

int Player::GetForceMax() const {
  int places = FORCE_MAX;
  for (const data::Survival& tool : apdat().survivalList_) {
    // Each carrying tool already found adds places according to its present level, so several of
    // them add up.
    if (tool.IsFound() && tool.searchPlace_ == data::Survival::TYPE_CARRY) places += tool.GetLvData().searchEffect_.min;
  }
  return places;
}

bool Player::CheckEnemyTruck() const { return GetSurvival(data::Survival::TYPE_CARRY) != nullptr; }

// Gives the first found tool of that type, or null. The pointer refers to the entry in the shared
// list, so changes through it are lasting.
data::Survival* Player::GetSurvival(int type) const {
  for (data::Survival& tool : apdat().survivalList_) {
    if (tool.IsFound() && tool.searchPlace_ == type) return &tool;
  }
  return nullptr;
}

bool Player::SetEnemyFriend() {
  Vector<EnemyPtr> main = GetForce();
  main.RemoveIf([](const EnemyPtr& member) { return !member->IsMainForce(); });
  // The bonus needs a full main party, all alive and all with the attribute of its first member.
  // One member too few is enough to lose it.
  const bool friends = main.Size() == FORCE_MAX && std::ranges::all_of(main, [&](const EnemyPtr& member) {
                         return !member->IsDead() && member->attribute_ == main[0]->attribute_;
                       });
  // Writes the flag of every creature in the box, not just the party, so those who have left the
  // main force lose it.
  for (const EnemyPtr& creature : enemyBox_) creature->friend_ = ToFlag(friends && creature->IsMainForce());
  return friends;
}

void Player::AddMaster(int addIndex, const String& name, int modelID, int lv, int personality, int wise) {
  Master master{.modelID = modelID, .lv = lv, .personality = personality, .wise = wise};
  // Must come before the lookup in enemyList_ below, which needs an existing species.
  if (!master.IsPossible()) throw FormatException("no creature has these values");

  // A master with the same four values is not added twice; a different event tells the player so.
  if (std::ranges::any_of(masterList_, [&](const Master& known) { return AreAlike(known, master); })) {
    apdat().eventList_[data::EV_EQUAL_MASTER_PARAM].ExeEvent();
    return;
  }
  apdat().eventList_[data::EV_IS_MASTER].ExeEvent(name.IsEmpty() ? apdat().enemyList_[modelID].name_ : name);
  // An `addIndex` other than -1 is taken as it is, without a check that the id is free.
  master.id = addIndex != -1 ? addIndex : LowestFree(masterList_, &Master::id);
  masterList_.Add(master);
}

// The result points into masterList_, so do not keep it across an addition or removal.
Master* Player::GetMaster(int index) {
  const auto found = std::ranges::find(masterList_, index, &Master::id);
  return found != masterList_.end() ? &*found : nullptr;
}

// Masters without a house have -1 for both coordinates, so asking for (-1, -1) finds the first of
// them.
Master* Player::GetMaster(int ax, int ay) {
  const auto found = std::ranges::find_if(masterList_, [&](const Master& m) { return m.homeX == ax && m.homeY == ay; });
  return found != masterList_.end() ? &*found : nullptr;
}

void Player::RemoveMaster(int index) {
  // Passes a copy, because a reference to the element would refer into the list while the removal
  // shifts it. The comparison includes the id, so an otherwise equal master stays.
  if (const Master* master = GetMaster(index)) masterList_.RemoveElement(Master(*master));
}

}  // namespace orvanta
