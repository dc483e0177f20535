/*
 * Runs small scripted events and reads their effect from the player's food and wood points and
 * from delayEventStock_, which holds the events still running. AddEvent registers a script,
 * StartEvent puts it in the stock, and each ExeEvent call carries the stock on by one step. The
 * fixture's stores begin at zero, so a point total tells exactly which script lines have run.
 */
#include "game/gameutil/event_queue.h"

#include <gtest/gtest.h>

#include "framework/core/property.h"
#include "game/gamedata/fix_event.h"
#include "game/state/app_data.h"
#include "game/state/delay_event.h"
#include "game/state/player.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using data::FixEvent;

/// Events of its own, each of which hands out points, so that what ran shows in the stores.
class EventQueue : public ApplicationTest {
 protected:
  EventQueue() {
    apdat().InitSystemSaveData();
    apdat().save_ = AppData::MakeDefaultSave();
    apdat().player_ = std::make_shared<Player>(true);
    apdat().player_->researchPoint_ = {0, 0, 0};
  }

  // The reference stays good only while the event list holds the row, as the local pointer ends
  // with the call.
  static FixEvent& AddEvent(int id, Vector<Vector<int>> script, Flag once = NO) {
    auto row = std::make_shared<FixEvent>();
    row->id_ = id;
    row->oneLimit_ = once;
    row->moveScript_ = std::move(script);
    apdat().eventList_.Set(id, row);
    return *row;
  }
  static Vector<int> Food(int count) { return {FixEvent::EVENT_TYPE_GET_POINT, Player::POINT_FOOD, count}; }
  static Vector<int> Wood(int count) { return {FixEvent::EVENT_TYPE_GET_POINT, Player::POINT_WOOD, count}; }
  static Vector<int> Wait(int steps) { return {FixEvent::EVENT_TYPE_DELAY, steps}; }

  static int Points(int kind) { return player().GetResearchPoint(kind); }
  static void Steps(int n, int state = FORMID_GAME) {
    for (int i = 0; i < n; ++i) EXPECT_FALSE(ExeEvent(state));
  }
};

TEST_F(EventQueue, RunsTheOldestFirstAndOnlyTheMainScreenCountsWaitsDown) {
  AddEvent(1, {Food(1), Wait(3), Food(10)});
  AddEvent(2, {Wood(1)});
  ASSERT_TRUE(StartEvent(1));
  ASSERT_TRUE(StartEvent(2));
  // A new event goes in at the front of the stock, so the oldest one stands last.
  EXPECT_EQ(player().delayEventStock_.FirstElement()->eventID_, 2);

  Steps(1);
  EXPECT_EQ(Points(Player::POINT_FOOD), 1);
  EXPECT_EQ(Points(Player::POINT_WOOD), 1);
  ASSERT_EQ(player().delayEventStock_.Size(), 1);  // The second one has ended and gone.

  Steps(5, FORMID_SUB);  // A sub-screen lets the wait stand.
  // The step that reaches Wait(3) does not count towards it. Two main-screen steps leave one to
  // go, and the third runs Food(10) at once: 1 + 10 = 11.
  Steps(2);
  EXPECT_EQ(Points(Player::POINT_FOOD), 1);
  Steps(1);
  EXPECT_EQ(Points(Player::POINT_FOOD), 11);
  EXPECT_TRUE(player().delayEventStock_.IsEmpty());
}

TEST_F(EventQueue, AnEventThatRunsOnceIsRefusedTheSecondTime) {
  AddEvent(1, {Food(1)}, /*once=*/YES);
  EXPECT_FALSE(CheckEvent(1));
  EXPECT_TRUE(StartEvent(1));
  // The event counts as having run from its start on, before any step has carried it out.
  EXPECT_TRUE(CheckEvent(1));
  EXPECT_FALSE(StartEvent(1));
  EXPECT_FALSE(StartEvent(99));
  Steps(2);
  EXPECT_EQ(Points(Player::POINT_FOOD), 1);
}

TEST_F(EventQueue, TheEndOfTheMastersEventOpensTheMasters) {
  AddEvent(data::EV_MASTER_OK, {Wait(2)});
  AddEvent(1, {Wait(2)});
  StartEvent(1);
  StartEvent(data::EV_MASTER_OK);
  // Both waits begin in the first step and run out in the third, so after two steps the flag must
  // still be clear.
  Steps(2);
  EXPECT_FALSE(player().CheckEventFlag(Player::FLAG_MASTER_OK));
  Steps(1);
  EXPECT_TRUE(player().delayEventStock_.IsEmpty());
  EXPECT_TRUE(player().CheckEventFlag(Player::FLAG_MASTER_OK));
}

TEST_F(EventQueue, AWaitingEventGoesOnFromWhereItWasSaved) {
  AddEvent(1, {Food(1), Wait(5), Food(10)});
  StartEvent(1);
  Steps(3);
  const DelayEvent& running = *player().delayEventStock_.FirstElement();
  // The line already points past the wait, at Food(10). Of the 5 steps, two are used up, because
  // the first step only set the wait.
  EXPECT_EQ(running.exeLine_, 2);
  EXPECT_EQ(running.delayFrame_, 3);

  ByteArrayOutputStream os;
  // This must come before the Clear, since running refers to an element of the stock.
  running.Save(os);
  player().delayEventStock_.Clear();
  ByteArrayInputStream in(os.ToByteArray());
  auto loaded = std::make_shared<DelayEvent>();
  loaded->Load(in);
  player().delayEventStock_.Add(loaded);

  Steps(2);
  EXPECT_EQ(Points(Player::POINT_FOOD), 1);
  Steps(1);
  EXPECT_EQ(Points(Player::POINT_FOOD), 11);
}

}  // namespace
}  // namespace orvanta
