/*
 * Checks the rules for creatures that join the player and for the list of masters, through the
 * shared state behind `player()` and `apdat()`. Most tests start from the fixture's single
 * creature and add more of its species with `Join`, then read back box numbers, the people on the
 * map or the party. The masters test needs only the species number.
 */
#include "framework/core/exceptions.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/enemy.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class CompanionsTest : public RulesTest {
 protected:
  static int Species() { return player().enemyBox_[0]->id_; }
  // The slot is set before the creature is added, since joining already places its person by it.
  // Needs a creature at box index 0 to copy the species from.
  static EnemyPtr Join(int partySlot = data::Enemy::NO_FORCE) {
    EnemyPtr creature = apdat().enemyList_[Species()].GetInitEnemy(1);
    creature->SetForceID(partySlot);
    player().AddEnemyBox(creature);
    player().AddMapEnemy(creature);
    return creature;
  }
};

TEST_F(CompanionsTest, AReleasedNumberIsUsedAgain) {
  Join();
  // `Join` has already put this creature on the map, so the second call must not make another
  // person: 1 + 2 = 3.
  player().AddMapEnemy(Join());
  EXPECT_EQ(apdat().humans_[HUMAN_ENEMY].Size(), 3);
  player().GoodBayEnemy(1);
  EXPECT_EQ(apdat().humans_[HUMAN_ENEMY].Size(), 2);
  // Numbers 0 and 2 are still held, so the gap at 1 is filled first and the next creature gets 3.
  EXPECT_EQ(Join()->boxID_, 1);
  EXPECT_EQ(Join()->boxID_, 3);
}

TEST_F(CompanionsTest, ReleasingOneEvictsNobodyElse) {
  Join();
  const Human& leader = *player().human_;
  Human& leaving = *apdat().humans_[HUMAN_ENEMY].LastElement();
  // Both now claim the leader's house, so a release that cleared it without checking the occupant
  // would show.
  leaving.homeX_ = leader.homeX_;
  leaving.homeY_ = leader.homeY_;
  player().GoodBayEnemy(1);
  EXPECT_EQ(player().GetHomeMap()->At(leader.homeX_, leader.homeY_).building_->humanHouseID_, leader.id_);
}

TEST_F(CompanionsTest, ACreatureGetsOnePersonAndFollowsALeaderAtSea) {
  const EnemyPtr stayer = Join();
  player().AddMapEnemy(stayer);
  EXPECT_EQ(apdat().humans_[HUMAN_ENEMY].Size(), 2);
  EXPECT_EQ(apdat().humans_[HUMAN_ENEMY].LastElement()->state_, Human::ENEMY_STATE_HOME);

  // Set before the join, because the follower's state and position are read straight after it.
  player().human_->mapMoveMode_ = Human::MAP_MOVE_MODE_SEA;
  Join(1);
  const Human& follower = *apdat().humans_[HUMAN_ENEMY].LastElement();
  EXPECT_EQ(follower.state_, Human::ENEMY_STATE_GO_ISLAND);
  EXPECT_EQ(follower.processStep_, 1);
  const ChipList& wharves = player().GetHomeMap()->ports_[data::ChipModel::VEHICLE_PORT_WHARF];
  ASSERT_FALSE(wharves.IsEmpty());
  const Point wharf = wharves.FirstElement()->GetCenter();
  EXPECT_EQ((Point{static_cast<int>(follower.x_), static_cast<int>(follower.y_)}), (Point{wharf.x, wharf.y + 8}));
}

TEST_F(CompanionsTest, FriendshipTakesThreeLivingMainMembersOfOneAttribute) {
  const EnemyPtr reserve = Join(3);
  const EnemyPtr second = Join(1);
  // Slots 1 and 3 are filled but 2 is not, and slot 3 does not count towards the three.
  EXPECT_FALSE(player().SetEnemyFriend());

  const EnemyPtr third = Join(2);
  EXPECT_TRUE(player().SetEnemyFriend());
  EXPECT_TRUE(second->IsFriend());
  EXPECT_FALSE(reserve->IsFriend());
  // The reserve joined first yet comes last: the party is ordered by slot.
  EXPECT_EQ(player().GetForce().LastElement(), reserve);

  ++third->attribute_;
  EXPECT_FALSE(player().SetEnemyFriend());
  // Restored so that the zero HP alone causes the next refusal, which must also clear the
  // friendship granted earlier.
  --third->attribute_;
  third->battleHP_ = 0;
  EXPECT_FALSE(player().SetEnemyFriend());
  EXPECT_FALSE(second->IsFriend());
}

TEST_F(CompanionsTest, MastersAreUniqueAndPossible) {
  player().AddMaster(0, "", Species(), 10, 1, 5);
  player().AddMaster(2, "", Species(), 11, 1, 5);
  // Matches number 2 in species, level, personality and `wise`, so the count stays at 2.
  player().AddMaster(-1, "Twin", Species(), 11, 1, 5);
  EXPECT_EQ(player().GetMasterSize(), 2);
  // With 0 and 2 taken, -1 picks the free number 1.
  player().AddMaster(-1, "", Species(), 12, 1, 5);
  ASSERT_NE(player().GetMaster(1), nullptr);
  EXPECT_EQ(player().GetMaster(1)->lv, 12);

  // Each entry strays from `{Species(), 1, 0, 1}` in one value, so each throw has one cause.
  for (const Master& m : {Master{9999, 1, 0, 1}, Master{Species(), 100, 0, 1}, Master{Species(), 1, 7, 1},
                          Master{Species(), 1, -1, 1}, Master{Species(), 1, 0, 32767}}) {
    EXPECT_THROW(player().AddMaster(-1, "", m.modelID, m.lv, m.personality, m.wise), FormatException);
  }
  player().RemoveMaster(0);
  // Three masters less one: none of the refused entries was kept.
  EXPECT_EQ(player().GetMasterSize(), 2);
}

}  // namespace
}  // namespace orvanta
