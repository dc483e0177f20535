/*
 * Drives people on the island by hand and checks what becomes of them. Tests queue commands with
 * the AddCommand methods or let Control choose them from the person's state, then call Script or
 * Update, one call standing for one frame. Update returns false once the person is removed.
 * People, islands, events and save counters come from the shared app data and player, which the
 * tests overwrite before they act. Loops that wait for a result have an upper bound, so a person
 * that never finishes fails an assertion instead of hanging the run.
 */
#include "game/island/human.h"

#include <gtest/gtest.h>

#include "framework/core/exceptions.h"
#include "framework/core/property.h"
#include "framework/core/streams.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/talk.h"
#include "game/gameutil/isometric.h"
#include "game/gameutil/maths.h"
#include "game/island/building.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/island/route_grid.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/world/world_map.h"
#include "generated/events.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class HumanTest : public RulesTest {
 protected:
  /// A resident on the home island, away from everybody's queue.
  static HumanPtr Stranger() {
    // It borrows the leader's character, map and position. It is not put into a list of people
    // here, so the tests step it themselves.
    auto human = std::make_shared<Human>(Human::TYPE_RESIDENT, player().human_->characterIndex_);
    human->SetMap(player().GetHomeMap());
    human->SetPosition(player().human_->GetPosition(), DIR_UP);
    return human;
  }

  // Writes the person to bytes and reads them into an empty Human. Only Load runs here: the second
  // stage, DeserializeFinal, is left to the caller, and a load error passes straight out as an
  // exception.
  static HumanPtr Reload(const Human& human) {
    ByteArrayOutputStream out;
    human.Save(out);
    ByteArrayInputStream in(std::move(out).ToByteArray());
    auto loaded = std::make_shared<Human>();
    loaded->Load(in);
    return loaded;
  }
};

TEST_F(HumanTest, ASavedPersonResumesItsCommandInItsPhase) {
  Human& leader = *player().human_;
  leader.ClearScript();
  // The last value of the work command is its phase. Raising it from 0 to 1 below stands for a
  // save in the middle of the work, so the reloaded command must read 17, 1 and not begin again at
  // 0.
  leader.AddCommand({Human::SCR_WORK, 17, 0});
  leader.AddCommandHarvest(Player::POINT_WOOD, 125, -1, 2);
  (*leader.script_.Head())[2] = 1;
  leader.workX_ = 3;
  leader.workArea_[0][2] = 0;
  leader.moveHP_ = 9;

  const HumanPtr loaded = Reload(leader);
  loaded->DeserializeFinal();
  EXPECT_EQ(loaded->id_, leader.id_);
  EXPECT_EQ(loaded->map_, player().GetHomeMap());
  EXPECT_EQ(loaded->GetPosition(), leader.GetPosition());
  EXPECT_EQ(loaded->moveHP_, 9);
  EXPECT_EQ(loaded->workX_, 3);
  EXPECT_EQ(loaded->workArea_[0][2], 0);
  ASSERT_EQ(loaded->script_.Size(), 2);
  EXPECT_EQ(loaded->script_[0], (Command{Human::SCR_WORK, 17, 1}));
  // A harvest is stored with one value more than the arguments it was queued with. It is still 0
  // here, because the command waits behind the work.
  EXPECT_EQ(loaded->script_[1], (Command{Human::SCR_HARVEST, Player::POINT_WOOD, 125, -1, 2, 0}));
}

TEST_F(HumanTest, ALoadFailsOnAKindOrACommandThatCannotBe) {
  const HumanPtr human = Stranger();
  human->type_ = Human::TYPE_END;
  EXPECT_THROW(Reload(*human), IllegalFileException);

  // The valid type is put back first, so that the second throw can only come from the command.
  human->type_ = Human::TYPE_RESIDENT;
  human->AddCommand({Human::SCR_MOVE_ROUTE, 10, 10});
  EXPECT_THROW(Reload(*human), IllegalFileException);
}

// Gathers 5 wood against three amounts of free room. With room for 9 the figure shows 5 and the
// store ends 4 short of full; with room for 2 it shows 2, and with none it shows 0, and both times
// the store ends full.
TEST_F(HumanTest, AHarvestRisesAsWhatTheStoreTakes) {
  const int most = player().GetResearchPointMax(Player::POINT_WOOD);
  for (const int room : {9, 2, 0}) {
    player().researchPoint_[Player::POINT_WOOD] = most - room;
    // The month's figure carries over from one round to the next, so each round measures its gain
    // from what it finds.
    const int harvested = player().woodPointTable_[Player::RESEARCH_ADD_HARVEST][Player::PERIOD_MONTH][Player::FLOW_IN];
    const HumanPtr human = Stranger();
    human->AddCommandHarvest(Player::POINT_WOOD, 5, -1, 2);
    // One call is enough to put up the rising figure. The stock itself is compared only after the
    // script has run out.
    ASSERT_TRUE(human->Script(0));
    ASSERT_TRUE(human->workGetEffect_.has_value());
    // The icon, the sign, then the digits.
    const Vector<Vector<int>>& glyphs = *human->workGetEffect_;
    // Three glyphs mean a single digit, which holds because the amount shown is at most 5.
    ASSERT_EQ(glyphs.Size(), 3) << room;
    EXPECT_EQ(glyphs[2][1], std::min(room, 5)) << "with room for " << room;
    for (int i = 0; i < 100 && !human->script_.IsEmpty(); ++i) human->Script(0);
    EXPECT_EQ(player().GetResearchPoint(Player::POINT_WOOD), most - room + std::min(room, 5)) << room;
    // The records count the harvest as it was gathered, what the store could not take included.
    EXPECT_EQ(player().woodPointTable_[Player::RESEARCH_ADD_HARVEST][Player::PERIOD_MONTH][Player::FLOW_IN],
              harvested + 5)
        << room;
  }
}

TEST_F(HumanTest, InstantCommandsRunTogetherAndAWaitHoldsTheRest) {
  const HumanPtr human = Stranger();
  human->AddCommandState(Human::STATE_WORK);
  human->AddCommandHide(0);
  human->AddCommandWait(3);
  human->AddCommandState(Human::STATE_HOME);

  // This call changes the state, hides the person and also spends the first of the three waiting
  // updates. The next call only waits, so the state is still STATE_WORK after it.
  EXPECT_TRUE(human->Script(0));
  EXPECT_EQ(human->state_, Human::STATE_WORK);
  EXPECT_FALSE(human->Visible());
  EXPECT_TRUE(human->Script(0));
  EXPECT_EQ(human->state_, Human::STATE_WORK);
  // The third update ends the wait, and runs what follows in the same update.
  EXPECT_TRUE(human->Script(0));
  EXPECT_EQ(human->state_, Human::STATE_HOME);
  EXPECT_TRUE(human->script_.IsEmpty());
}

TEST_F(HumanTest, ARemovalEndsTheUpdateAndDropsWhatFollows) {
  const HumanPtr human = Stranger();
  human->AddCommandRemove();
  human->AddCommandState(Human::STATE_WORK);
  // Update is called rather than Script because its false result is what reports the removal. The
  // state change queued behind must not run, even within the same call.
  EXPECT_FALSE(human->Update(0));
  EXPECT_NE(human->state_, Human::STATE_WORK);
}

TEST_F(HumanTest, TurningAboutPassesASideAndPauses) {
  const HumanPtr human = Stranger();
  human->dir_ = DIR_UP;
  human->AddCommandRotate(DIR_DOWN);
  // Up and down are opposites, so the turn goes by way of DIR_RIGHT: the first call turns there,
  // the second holds it, and the third reaches DIR_DOWN and ends the command.
  human->Script(0);
  EXPECT_EQ(human->dir_, DIR_RIGHT);
  human->Script(0);
  EXPECT_EQ(human->dir_, DIR_RIGHT);
  human->Script(0);
  EXPECT_EQ(human->dir_, DIR_DOWN);
  EXPECT_TRUE(human->script_.IsEmpty());
}

TEST_F(HumanTest, WalksAreLegsThatEndAFrameLate) {
  const HumanPtr human = Stranger();
  const Point start = human->GetPosition();
  // Move returns true on arrival. Ten pixels are more than this call covers, so it only sets off,
  // at the default speed.
  EXPECT_FALSE(human->Move(static_cast<float>(start.x + 10), static_cast<float>(start.y), 0));
  EXPECT_FLOAT_EQ(human->vx_, Human::DEFAULT_SPEED);
  // A target closer than half a pixel counts as reached, and the person stays where it is.
  EXPECT_TRUE(human->Move(human->x_ + 0.4F, human->y_, 0));
  // With -1 as the last argument the person arrives in a single call. Halves are drawn rounded
  // away from zero: -2.5 becomes -3 and 2.5 becomes 3.
  EXPECT_TRUE(human->Move(-2.5F, 2.5F, -1));
  EXPECT_EQ(human->drawX_, -3);
  EXPECT_EQ(human->drawY_, 3);

  // Directions follow the isometric axes, where a step goes 30 across for 15 down. No distance at
  // all counts as DIR_UP.
  EXPECT_EQ(Human::GetDirect(0, 0, 30, 15), DIR_RIGHT);
  EXPECT_EQ(Human::GetDirect(0, 0, -30, 15), DIR_DOWN);
  EXPECT_EQ(Human::GetDirect(0, 0, 0, 0), DIR_UP);
}

TEST_F(HumanTest, ARouteWalkEndsOnItsGoalAndAWalkToWhereOneStandsIsNone) {
  const HumanPtr human = Stranger();
  const Point here = human->GetPosition();
  // MoveStart returns where the walk will end, which is the goal with humanMoveOffset_ added to
  // its y. Taking the offset off beforehand makes that end the spot the person already stands on,
  // so nothing is queued.
  EXPECT_EQ(human->MoveStart(here.x, here.y - Human::humanMoveOffset_), here);
  EXPECT_TRUE(human->script_.IsEmpty());

  const Point cell = GetCellLocation(here.x, here.y);
  // The goal is the centre of a cell two columns on, so this time there is a way to walk and
  // commands must be queued.
  const Point goal = GetCellCenter(cell.x + 2, cell.y);
  EXPECT_EQ(human->MoveStart(goal.x, goal.y), (Point{goal.x, goal.y + Human::humanMoveOffset_}));
  EXPECT_FALSE(human->script_.IsEmpty());
}

TEST_F(HumanTest, AVoyageCrossesTheChartToTheIslandTravelledTo) {
  Player& me = player();
  Human& leader = *me.human_;
  const WorldMap& world = *apdat().worldMap_;
  const Point home = *world.GetPortPoint(me.GetHomeMap()->id_);
  // The island travelled to has no map of its own until the party lands.
  me.searchIslandIndex_ = -1;
  // The loop does not stop at the first match, so the last island away from home that has a port
  // is taken. If none has one, the -1 set above stays and the assertion below reports it.
  for (const data::Island& island : apdat().islandList_) {
    if (!island.IsHome() && world.GetPortPoint(island.id_)) me.searchIslandIndex_ = island.id_;
  }
  ASSERT_NE(me.searchIslandIndex_, -1);
  const Point port = *world.GetPortPoint(me.searchIslandIndex_);
  // Two ports on the same point would leave no distance to sail, and the length checked below has
  // to be above 0.
  ASSERT_NE(port, home);

  leader.ClearScript();
  leader.moveState_ = C3TYPE_SEA;
  leader.AddCommandSailing();
  leader.Script(0);

  EXPECT_EQ(leader.mapMoveMode_, Human::MAP_MOVE_MODE_SEA);
  EXPECT_EQ(leader.GetPosition(), home);
  ASSERT_FALSE(leader.script_.IsEmpty());
  // However the route is split up, its last command has to carry the destination port, as its
  // second and third values.
  const Command& last = leader.script_[leader.script_.Size() - 1];
  EXPECT_EQ((Point{last[1], last[2]}), port);
  EXPECT_GT(me.sailingMoveLengthMax_, 0);
  EXPECT_TRUE(me.IsSailing());
}

TEST_F(HumanTest, AVoyageFromAnIslandWithoutAPortSetsOutFromThePortItMakesFor) {
  Player& me = player();
  Human& leader = *me.human_;
  const WorldMap& world = *apdat().worldMap_;
  // Clearing mapIndex_ parts the leader's map from its island, so the map no longer leads to a
  // port. The same loop takes the destination from the other islands, the last one with a port
  // winning.
  for (data::Island& island : apdat().islandList_) {
    if (island.mapIndex_ == leader.map_->id_)
      island.mapIndex_ = -1;
    else if (world.GetPortPoint(island.id_))
      me.searchIslandIndex_ = island.id_;
  }
  ASSERT_EQ(world.GetPortPoint(*leader.map_), std::nullopt);
  const Point port = *world.GetPortPoint(me.searchIslandIndex_);

  leader.ClearScript();
  leader.moveState_ = C3TYPE_SKY;
  leader.AddCommandSailing();
  leader.Script(0);
  // With no port to leave from, the leader is placed on the destination's port, so the start and
  // the end coincide and the length is 0.
  EXPECT_EQ(leader.GetPosition(), port) << "not the chart's corner";
  EXPECT_EQ(me.sailingMoveLengthMax_, 0);
}

TEST_F(HumanTest, TheIdCounterIsLeftAtAnIdThatNobodyHas) {
  Vector<int>& ints = apdat().save_->ints;
  // The counter holds the id that is handed out next. Set to the leader's id, it gives that id to
  // the newcomer as well; the rule checked is that it then moves on and does not stay at an id in
  // use.
  ints[SAVEI_HUMAN_COUNT] = player().human_->id_;
  const HumanPtr human = Stranger();
  EXPECT_EQ(human->id_, player().human_->id_);
  EXPECT_NE(ints[SAVEI_HUMAN_COUNT], player().human_->id_);
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// Puts guests in line at the leader's house. The line has no container of its own: each guest
// carries its place and the cell it queues for, and the guests stand together in the shared guest
// list.
class GuestQueueTest : public HumanTest {
 protected:
  /// A guest who has chosen the leader's house cell as its spot, and stands at its front.
  static HumanPtr Guest(int place) {
    auto guest = std::make_shared<Human>(Human::TYPE_GUEST, player().human_->characterIndex_);
    guest->SetMap(player().GetHomeMap());
    const Human& leader = *player().human_;
    guest->SetPosition(GetCellCenter(leader.homeX_, leader.homeY_), DIR_UP);
    guest->ChangeState(Human::GUEST_STATE_GO_VISIT);
    // These fields describe the chosen spot and have to agree with the map, so the model id is
    // read from the very cell the guest is sent to.
    guest->visitChipAx_ = leader.homeX_;
    guest->visitChipAy_ = leader.homeY_;
    guest->visitModelID_ = static_cast<int16_t>(player().GetHomeMap()->At(leader.homeX_, leader.homeY_).GetModelID());
    // Place 0 is the front of the line, and -1 means that the guest has no place yet.
    guest->visitQueueIndex_ = static_cast<int16_t>(place);
    apdat().humans_[HUMAN_GUEST].Add(guest);
    return guest;
  }
};

TEST_F(GuestQueueTest, TheSixthInLineGivesUpAndTheRestCloseUp) {
  // Places 1 to 4 are taken and the front is left empty. The newcomer, still without a place, gets
  // none: it shows its balloon and forgets the cell it had chosen.
  for (int place = 1; place <= 4; ++place) Guest(place);
  const HumanPtr sixth = Guest(-1);
  sixth->AddCommandVisitQueueWait();
  sixth->Script(0);
  EXPECT_EQ(sixth->fukidashiNo_, BALLOON_MANINKA);
  EXPECT_EQ(sixth->visitChipAx_, -1) << "it has left the line";

  // With nobody at the front, the first in line moves up once it stands at its place, and those behind follow.
  const HumanPtr second = apdat().humans_[HUMAN_GUEST][0];
  second->ClearScript();
  second->AddCommandVisitQueueWait();
  // The loop stops in the update that changes the place, so the checks see the first move up: this
  // guest goes from 1 to 0 and the one behind it from 2 to 1.
  for (int i = 0; i < 200 && second->visitQueueIndex_ == 1; ++i) second->Update(0);
  EXPECT_EQ(second->visitQueueIndex_, 0);
  EXPECT_EQ(apdat().humans_[HUMAN_GUEST][1]->visitQueueIndex_, 1);
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

TEST(PathSmoothing, KeepsOnlyTheCornersOfAnAxisPath) {
  // The repeated (30, 15) goes, and so does (60, 30), which lies on the straight way to (90, 45).
  // The first point stays, although the start (0, 0) lies on the same line.
  Vector<Point> straight = {{30, 15}, {30, 15}, {60, 30}, {90, 45}};
  Human::Smooth(straight, 0, 0);
  EXPECT_EQ(straight, (Vector<Point>{{30, 15}, {90, 45}}));

  Vector<Point> fromStart = {{0, 0}, {60, 30}};
  Human::Smooth(fromStart, 0, 0);
  EXPECT_EQ(fromStart, (Vector<Point>{{60, 30}})) << "the start itself is dropped";
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

TEST_F(HumanTest, ATiredResidentRestsAtHomeUntilItsStaminaIsFull) {
  Human& leader = *player().human_;
  MapChip* house = leader.GetHouseChip();
  ASSERT_NE(house, nullptr);
  // A house with build_ set to YES is still a building site, so the leader's is marked as finished
  // before the rest.
  house->building_->build_ = NO;
  leader.ClearScript();
  leader.ChangeState(Human::STATE_HOME);
  leader.moveHP_ = 1;
  leader.Control();
  ASSERT_TRUE(leader.script_.IsHead(Human::SCR_REST_HOUSE));
  // Only Script runs here. Control could queue new commands, and the script would then not be seen
  // to run out at the end of the rest.
  for (int i = 0; i < 100000 && !leader.script_.IsEmpty(); ++i) leader.Script(0);
  EXPECT_TRUE(leader.script_.IsEmpty());
  EXPECT_EQ(leader.moveHP_, leader.GetMoveHPMax());
}

TEST_F(HumanTest, AHomelessCreatureSaysSoAndLooksForAHouse) {
  const HumanPtr creature = apdat().humans_[HUMAN_ENEMY][0];
  creature->ClearScript();
  creature->ChangeState(Human::ENEMY_STATE_HOME);
  // A home cell of -1, -1 stands for having no house.
  creature->homeX_ = creature->homeY_ = -1;
  creature->moveHP_ = creature->GetMoveHPMax();
  // Only Control is called, so the balloon, the search queued as the third command and the stamina
  // cut from full to half are all its doing.
  creature->Control();
  ASSERT_FALSE(creature->script_.IsEmpty());
  EXPECT_EQ(creature->script_[0], (Command{Human::SCR_FUKIDASHI, BALLOON_BOKUJOU_NAI, 40}));
  EXPECT_EQ(creature->SearchScript(Human::SCR_SEARCH_HOUSE_OR_REST), 2);
  EXPECT_EQ(creature->moveHP_, creature->GetMoveHPMax() / 2);
}

using CompanionRestTest = StageTest<Stage::Middle>;

// A companion that comes home with its stamina whole rests in its den until its wounds are healed, whether or not
// it finds work nearby; the party waits at home on it.
TEST_F(CompanionRestTest, AHurtCompanionWithItsStaminaWholeHealsInItsDen) {
  const HumanPtr creature = apdat().humans_[HUMAN_ENEMY][0];
  data::Enemy& model = *creature->enemyModel_;
  ASSERT_NE(creature->GetHouseChip(), nullptr);
  const int hpMax = model.GetParam(data::Enemy::PARAM_HP_MAX, true);
  for (const int hp : {0, hpMax / 2}) {
    SCOPED_TRACE(hp);
    // Wounds are kept on the enemy model and not on the Human, so each round has to set them
    // again: first knocked out, then at half health.
    model.battleHP_ = hp;
    creature->ClearScript();
    creature->ChangeState(Human::ENEMY_STATE_HOME);
    // Full stamina rules out tiredness, which leaves the wounds as the reason to rest.
    creature->moveHP_ = creature->GetMoveHPMax();
    creature->Control();
    EXPECT_TRUE(creature->script_.IsHead(Human::SCR_REST_HOUSE));
    // The loop ends as soon as the health is whole, so the magic points checked below must be full
    // by that same update.
    for (int i = 0; i < 100000 && model.battleHP_ != hpMax; ++i) {
      creature->Control();
      creature->Update(0);
    }
    EXPECT_EQ(model.battleHP_, hpMax);
    EXPECT_EQ(model.battleMP_, model.GetParam(data::Enemy::PARAM_MP_MAX, true));
  }
}

// The first rest of a knocked-out companion comes as soon as it has a den, even a building site where it cannot be
// yet: what the guide says then is true of a companion that rests wherever it stands.
TEST_F(CompanionRestTest, TheFirstRestOfAKnockedOutCompanionIsToldTrueWhileItsDenIsStillASite) {
  const HumanPtr creature = apdat().humans_[HUMAN_ENEMY][0];
  data::Enemy& model = *creature->enemyModel_;
  MapChip* den = creature->GetHouseChip();
  ASSERT_NE(den, nullptr);
  den->building_->build_ = YES;
  data::FixEvent& first = *apdat().eventList_.Find(data::EV_FIRST_MAIN_HEAL_DEAD);
  // With its count at 0 the event reads as not yet told. CheckEvent turning true is the sign that
  // the rest has begun.
  first.exeNum_ = 0;
  model.battleHP_ = 0;
  creature->ClearScript();
  creature->ChangeState(Human::ENEMY_STATE_HOME);
  creature->moveHP_ = creature->GetMoveHPMax();
  for (int i = 0; i < 1000 && !first.CheckEvent(); ++i) {
    creature->Control();
    creature->Update(0);
  }
  ASSERT_TRUE(first.CheckEvent()) << "the knocked-out companion never began to rest";
  // The den must still be a site at this point, or the rest would not be the case under test.
  EXPECT_TRUE(den->building_->IsBuild());
  int pages = 0;
  for (const data::Talk& talk : apdat().talkList_) {
    if (!talk.txt_.Contains(String("knocked-out companion")) || !talk.txt_.Contains(String("Rest is part"))) continue;
    ++pages;
    EXPECT_FALSE(talk.txt_.Contains(String("in its den"))) << talk.txt_.ToUtf8();
  }
  // Exactly one page has to match. Without this count, a rewording of the talk would leave the
  // loop with nothing to check and the test would pass regardless.
  EXPECT_EQ(pages, 1);
}

}  // namespace
}  // namespace orvanta
