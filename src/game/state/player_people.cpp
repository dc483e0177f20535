// Settling the leader, residents and companions on the home island.

#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/random.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

constexpr int LEADER_CHARACTER = 0;
/// How far below a cell's centre people stand.
constexpr int STANDING_OFFSET = 8;
// Around a home at (10, 7) the cells drawn keep x within 8 to 12 and y within 5 to 9.
constexpr int NEAR_HOME_RADIUS = 2;
// Bounds the search, which would not end where all cells near the home are water or off the map.
constexpr int NEAR_HOME_TRIES = 1000;

void StandAt(Human& human, Point centre) { human.SetPosition(centre.x, centre.y + STANDING_OFFSET, DIR_DOWN); }

void StandBeside(Human& human, const Human& leader) { human.SetPosition(leader.x_, leader.y_, DIR_DOWN); }

// Sets both sides of the link: the person's home cell and the tenant id in the building. MoveOut
// clears the building's side, so the two must stay in step.
void MoveIn(Human& human, MapChip& house) {
  human.homeX_ = house.GetAX();
  human.homeY_ = house.GetAY();
  house.building_->humanHouseID_ = human.id_;
}

// -1 marks no home and no workplace. Callers do this before they look for a house, so a failed
// search leaves a clear state.
void MakeHomeless(Human& human) { human.homeX_ = human.homeY_ = human.workX_ = human.workY_ = -1; }

Point DrawDryCellNear(const Map& map, Point home) {
  for (int i = 0; i < NEAR_HOME_TRIES; ++i) {
    const int x = GetRand(home.x - NEAR_HOME_RADIUS, home.x + NEAR_HOME_RADIUS);
    const int y = GetRand(home.y - NEAR_HOME_RADIUS, home.y + NEAR_HOME_RADIUS);
    const MapChip* chip = map.GetAryMapChip(x, y);
    // A null chip means that the draw fell outside the map.
    if (chip != nullptr && !chip->IsWater()) return {x, y};
  }
  // After the last try the home cell itself is used, so callers always get a position.
  return home;
}

void MoveOut(const Human& human, Map& map) {
  MapChip* home = map.GetAryMapChip(human.homeX_, human.homeY_, /*force=*/true);
  if (home == nullptr) return;
  // The house may have been rebuilt since, and given to someone else.
  if (home->building_ && home->building_->humanHouseID_ == human.id_) home->building_->humanHouseID_ = -1;
  // Runs after the tenant has been cleared, so the check meets the house already vacated.
  map.RebuildCheck(home, /*circle=*/true);
}

}  // namespace

// Needs a leader who has a home. The person stands STANDING_OFFSET below the centre, but the plain
// centre is returned, which AddMapResident uses to look for a house.
Point Player::PlaceNearLeaderHome(Human& human) const {
  const Point cell = DrawDryCellNear(*GetHomeMap(), {human_->homeX_, human_->homeY_});
  const Point centre = GetCellCenter(cell.x, cell.y);
  StandAt(human, centre);
  return centre;
}

void Player::InitHuman() {
  // The leader must have a house, and the first one in the list is taken. The check also protects
  // FirstElement on an empty list.
  if (GetHomeMap()->housePos_.IsEmpty()) throw Exception("住居がありません");
  MapChip& house = *GetHomeMap()->housePos_.FirstElement();
  const Point centre = house.GetCenter();

  human_ = std::make_shared<Human>(Human::TYPE_RESIDENT, LEADER_CHARACTER);
  MoveIn(*human_, house);
  human_->SetPosition(centre.x, centre.y, DIR_DOWN);
  // The cursor is moved up by VIEW_Y from the centre of the house, while the leader stands at the
  // centre itself, without STANDING_OFFSET.
  SetCursor(MAP_HOME, centre.x, centre.y - GameForm::VIEW_Y);
  human_->ChangeState(Human::STATE_HOME);
  human_->SetMap(GetHomeMap());
  // The leader is also an ordinary resident. Save stores him as his index in this list, so he has
  // to be in it.
  apdat().humans_[HUMAN_RESIDENT].Add(human_);
}

data::Character& Player::GetCharacter() const { return apdat().charList_[human_->characterIndex_]; }

void Player::AddMapResident(int index) {
  const auto resident = std::make_shared<Human>(Human::TYPE_RESIDENT, index);
  // If no house is found near the place below, the resident stays homeless and is still added to
  // the list.
  MakeHomeless(*resident);
  resident->ChangeState(Human::STATE_HOME);
  resident->moveHP_ = resident->GetMoveHPMax();
  resident->SetMap(GetHomeMap());

  // Placement comes first, because the search for a house starts from the place that was drawn.
  const Point centre = PlaceNearLeaderHome(*resident);
  if (MapChip* house = GetHomeMap()->GetNearHumanHouse(centre.x, centre.y)) MoveIn(*resident, *house);
  apdat().humans_[HUMAN_RESIDENT].Add(resident);
}

void Player::AddMapEnemy(const EnemyPtr& e) {
  Vector<HumanPtr>& companions = apdat().humans_[HUMAN_ENEMY];
  for (const HumanPtr& companion : companions) {
    // A creature has at most one companion on the map, so a repeated call changes nothing, not
    // even `work_`.
    if (companion->enemyModel_ == e) return;
  }

  e->work_ = YES;
  const auto human = std::make_shared<Human>(Human::TYPE_ENEMY, e->boxID_);
  // Added before a place is sought, so that a failure in settling does not cost the player the
  // companion.
  companions.Add(human);
  MakeHomeless(*human);
  human->enemyModel_ = e;
  human->moveHP_ = human->GetMoveHPMax();
  human->ChangeState(Human::ENEMY_STATE_HOME);
  human->SetMap(GetHomeMap());

  try {
    // Settling comes first, as SendCompanionAfterLeader may then move a party member from its
    // house to the leader or the wharf.
    SettleCompanion(*human);
    if (e->IsForce()) SendCompanionAfterLeader(*human);
  } catch (const std::exception& error) {
    ReportCaught(error, "Player::AddMapEnemy");
    Log::Info("仲間追加エラーデフォルトを設定");
    // Puts the companion back into a plain home state, since settling may have stopped halfway.
    // The leader is tested again because his absence is one of the causes that lead here.
    MakeHomeless(*human);
    human->ChangeState(Human::ENEMY_STATE_HOME);
    if (human_) StandBeside(*human, *human_);
  }
}

void Player::SettleCompanion(Human& human) const {
  // The leader's home is the fallback place, so nothing can be settled without him. AddMapEnemy
  // catches this.
  if (!human_) throw InvalidOperationException("there is no leader");
  // A copy, as the occupied houses are struck from it and the map's own list must stay whole.
  ChipList vacant = GetHomeMap()->enemyHousePos_;
  vacant.RemoveIf([](const MapChip* house) { return !house->building_->IsEmptyHouse(); });
  // Has to come before the random pick, which needs at least one house to choose from.
  if (vacant.IsEmpty()) {
    PlaceNearLeaderHome(human);
    return;
  }
  MapChip& house = *vacant[GetRandInt(vacant.Size())];
  MoveIn(human, house);
  StandAt(human, house.GetCenter());
}

// Three cases. With the leader at home and no search under way, the companion stays visible where
// it was settled. With him at home during STATE_SEARCH, it is hidden beside him. Otherwise it is
// hidden at the first wharf, in the state of travelling to the island.
void Player::SendCompanionAfterLeader(Human& human) const {
  const bool leaderOnHomeIsland = IsCharHomeMap() && human_->mapMoveMode_ == Human::MAP_MOVE_MODE_NONE;
  if (leaderOnHomeIsland && state_ != STATE_SEARCH) return;

  human.hide_ = YES;  // It is away with the party.
  if (leaderOnHomeIsland) {
    StandBeside(human, *human_);
    return;
  }
  const ChipList& wharves = GetHomeMap()->ports_[data::ChipModel::VEHICLE_PORT_WHARF];
  // Without a wharf it keeps the position it was given when settled.
  if (!wharves.IsEmpty()) StandAt(human, wharves.FirstElement()->GetCenter());
  // State and step are set directly, so the trip is entered at step 1.
  human.state_ = Human::ENEMY_STATE_GO_ISLAND;
  human.processStep_ = 1;
}

void Player::GoodBayEnemy(int index) {
  // Holds its own pointer, so the creature outlives its removal from the box and can still be
  // compared in the loop.
  const EnemyPtr leaving = enemyBox_[index];
  leaving->Goodbay();

  Vector<HumanPtr>& companions = apdat().humans_[HUMAN_ENEMY];
  // Runs backwards, so that a removal does not shift companions still to be visited.
  for (int i = companions.Size() - 1; i >= 0; --i) {
    if (companions[i]->enemyModel_ != leaving) continue;
    // The house is given up before the removal, which may destroy the Human that holds its cell.
    MoveOut(*companions[i], *GetHomeMap());
    companions.RemoveElementAt(i);
  }
  enemyBox_.RemoveElementAt(index);
}

}  // namespace orvanta
