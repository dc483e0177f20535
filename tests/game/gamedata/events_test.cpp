// Fixed events: when they start, and what their scripts do.

#include "framework/core/exceptions.h"
#include "framework/core/property.h"
#include "game/app/form_manager.h"
#include "game/gamedata/area.h"
#include "game/gamedata/character.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/news.h"
#include "game/gamedata/research.h"
#include "game/gamedata/talk.h"
#include "game/gameutil/event_queue.h"
#include "game/island/human.h"
#include "game/state/delay_event.h"
#include "game/state/save_slots.h"
#include "own_rows.h"
#include "support/bytes.h"

namespace orvanta::data {
namespace {

// Stores one row of each kind that the scripts refer to, all with id 0, so that a 0 in a script
// names an existing row and any other id a missing one.
class Events : public OwnRowsTest {
 protected:
  Events() {
    app.save_ = AppData::MakeDefaultSave();
    PutRow(app.newsList_, "0 Headline Text");
    PutRow(app.consList_, "0 Salve 0 0 0 0 0 -1 0 0 0 0 0 0 x");
    PutRow(app.courseList_, "0 Path 0 0 0 0 100 0 0 0 0 0 0 0 0 0 0 0 0 0");
    PutRow(app.areaList_, "0 Grove 1 1 0 97 1 0 x -1 x -1 -1 0");
    // The texts of screens name the leader.
    PutRow(app.charList_, "0 Leader 0 1 0 0 1 0 1 0");
    player().human_ = std::make_shared<Human>(Human::TYPE_RESIDENT, 0);
  }

  // The fields are a repeat flag (0 for once only), the number of conditions, the conditions, the
  // number of script lines and the lines. Each condition and line begins with its own count of
  // integers: in "0 0 1 2 5 0" there are no conditions and one line of two integers, 5 and 0.
  FixEvent& Event(int id, const String& fields) { return PutRow(app.eventList_, String() + id + " " + fields); }

  /// The kinds of screen that each call gives, '-' for none, until the event ends.
  std::string Steps(DelayEvent& ev, bool delay = true) {
    // The cap of 20 ends the loop for an event that would never finish.
    std::string steps;
    while (!ev.IsFinished() && steps.size() < 20) steps += FixEvent::ExeEvent(ev, delay) ? '#' : '-';
    return steps;
  }

  Vector<std::shared_ptr<DelayEvent>>& queue = player().delayEventStock_;
};

TEST_F(Events, OnceOnlyEventsStartOnceAndCountWhenTheyStart) {
  FixEvent& once = Event(1, "0 0 0");
  // The start is counted here, before any script line has run, so a second start is refused even
  // while the first still waits in the queue.
  EXPECT_TRUE(once.StartEvent());
  EXPECT_TRUE(once.CheckEvent());
  EXPECT_FALSE(once.StartEvent());
  EXPECT_FALSE(once.ExeTutorial());
  FixEvent& again = Event(2, "1 0 0");
  EXPECT_TRUE(again.StartEvent(Talk::TYPE_CLIENT, 3, "x"));
  EXPECT_TRUE(again.StartEvent());
  EXPECT_EQ(again.exeNum_, 2);
  ASSERT_EQ(queue.Size(), 3);
  // The newest is first; the stepping goes from the back, so the oldest runs first.
  EXPECT_EQ(queue[2]->eventID_, 1);
  EXPECT_EQ(queue[1]->charType_, Talk::TYPE_CLIENT);
  EXPECT_EQ(*queue[1]->repParam_, "x");
  EXPECT_EQ(SavedBytes(again), support::Hex("00000002"));
  // An id without a row is refused quietly, not with an exception.
  EXPECT_FALSE(StartEvent(99));
  EXPECT_TRUE(CheckEvent(1));
}

TEST_F(Events, ConditionsCompareTheGameWithTheRow) {
  // One second short of seven hours: only full hours count, so a condition of 6 hours holds and
  // one of 7 does not.
  app.save_->ints[SAVEI_SEC] = 6 * 3600 + 3599;
  // Adding the difference makes the balance exactly 1000, whatever the player started with.
  player().AddMoney(Player::MONEY_TYPE_OTHER, 1000 - player().GetMoney());
  // In the money rows, which begin with 6, the last integer selects the comparison. 0 means
  // strictly more: 1000 fails against 1000 and passes against 999. 1 accepts an equal amount.
  const std::pair<const char*, bool> CASES[] = {
      {"0", false},  // No condition: it never starts by itself.
      {"1 3 6 1000 1", true},
      {"1 3 6 1000 0", false},
      {"1 3 6 999 0", true},
      {"1 3 6 1000 6", false},
      {"1 2 5 6", true},
      {"1 2 5 7", false},
      {"1 2 0 0", false},
      {"1 1 12", true},
      {"2 3 6 0 1 3 6 5000 1", false},  // Every row must hold.
      {"1 2 9 0", false},
      {"1 3 11 1 1", false},  // The box is empty.
  };
  Event(0, "0 0 0");
  for (const auto& [conditions, holds] : CASES) {
    // MakeRow builds a loose row that is not in the event list; Term needs only its conditions.
    EXPECT_EQ(FixEvent::Term(MakeRow<FixEvent>(String("0 0 ") + conditions + " 0")->termScript_), holds) << conditions;
  }
  // The condition {0, 0} was false in the table above and turns true once area 0 is fully
  // searched.
  app.areaList_[0].searchEnd_ = YES;
  EXPECT_TRUE(FixEvent::Term(MakeRow<FixEvent>("0 0 1 2 0 0 0")->termScript_));
  player().AddEnemyBox(app.enemyList_.Has(0) ? app.enemyList_[0].GetInitEnemy(12) : std::make_shared<Enemy>());
  // The level is set by hand, so the result does not depend on the species; 12 meets the 10 that
  // the condition asks for.
  player().enemyBox_[0]->Lv_ = 12;
  EXPECT_TRUE(FixEvent::Term(MakeRow<FixEvent>("0 0 1 3 11 10 1 0")->termScript_));
}

TEST_F(Events, AutomaticStartsNeedTheirConditionsUnlessTold) {
  FixEvent& rich = Event(3, "0 1 3 6 5000 1 0");
  EXPECT_FALSE(rich.ExeAutoEvent(false));
  EXPECT_FALSE(rich.ExeAutoEvent(true));
  // The second argument switches the conditions off, but not the once-only rule, which still
  // refuses the next call.
  EXPECT_TRUE(rich.ExeAutoEvent(true, false));
  EXPECT_FALSE(rich.ExeAutoEvent(true, false));
}

TEST_F(Events, GainsAreGrantedAtOnceUnlessAScreenShowsThem) {
  // Items: 1 at once; 5 at once; 5 at once with no message; skipped commands; a raise of 5 levels on level 97.
  DelayEvent ev(Event(6, "0 0 6 2 26 0 3 26 0 5 4 26 0 5 -1 1 30 1 -1 3 24 0 5").id_);
  // With no screen to wait for, a single call runs all six lines and ends the event.
  EXPECT_EQ(Steps(ev), "-");
  // 1 + 5 + 5 = 11; the two skipped lines add nothing.
  EXPECT_EQ(app.consList_[0].GetNum(), 11);
  // 97 + 5 would be 102; the level stops at 99 and the experience is set to match it.
  EXPECT_EQ(app.areaList_[0].lv_, 99);
  EXPECT_EQ(app.areaList_[0].exp_, Area::GetLvExp(Area::LV_MAX));

  // Three lines of one integer each: 21 raises the item level once, and 22 raises the chip level
  // twice.
  Event(7, "0 0 3 1 21 1 22 1 22");
  DelayEvent shop(7);
  Steps(shop);
  EXPECT_EQ(player().shoppingItemLv_, 1);
  EXPECT_EQ(player().shoppingChipLv_, 2);
}

TEST_F(Events, AFailingLineIsNotTriedAgain) {
  // Course 9 does not exist, so the first line throws.
  DelayEvent ev(Event(8, "0 0 2 2 5 9 2 6 0").id_);
  EXPECT_THROW(FixEvent::ExeEvent(ev, true), std::exception);
  // The line counter moves on before the line runs; otherwise a failing line would throw again on
  // every later call.
  EXPECT_EQ(ev.exeLine_, 1);
  EXPECT_THROW(FixEvent::ExeEvent(ev, true), std::exception);  // Research 0 does not exist either.
  EXPECT_EQ(Steps(ev), "-");
}

TEST_F(Events, AScriptRunsUpToEachScreenAndDelayCountsDownOnlyWhenStepped) {
  // Open course 0, show news 0, wait 3, show news 0.
  Event(4, "0 0 4 2 5 0 2 2 0 2 1 3 2 2 0");
  app.courseList_[0].hide_ = YES;
  DelayEvent ev(4);
  EXPECT_TRUE(FixEvent::ExeEvent(ev, true));
  EXPECT_FALSE(app.courseList_[0].IsHide());
  EXPECT_EQ(FixEvent::ExeEvent(ev, false), nullptr);  // The delay begins,
  EXPECT_EQ(FixEvent::ExeEvent(ev, false), nullptr);  // and only steps with `delay` count it down.
  EXPECT_EQ(ev.delayFrame_, 3);
  EXPECT_EQ(FixEvent::ExeEvent(ev, true), nullptr);
  EXPECT_EQ(FixEvent::ExeEvent(ev, true), nullptr);
  // Of the three counted steps, two give nothing; the third uses up the delay and goes straight on
  // to the news.
  EXPECT_TRUE(FixEvent::ExeEvent(ev, true));
  // A screen ends the call, even on the last line, so one more call is needed to find the end of
  // the script.
  EXPECT_FALSE(ev.IsFinished());
  EXPECT_EQ(FixEvent::ExeEvent(ev, true), nullptr);
  EXPECT_TRUE(ev.IsFinished());

  // An event without lines also takes one call to finish.
  DelayEvent empty(Event(5, "0 0 0").id_);
  EXPECT_EQ(Steps(empty), "-");
}

TEST_F(Events, MessagesChooseTheirScreenByKind) {
  app.eventMsgs_ = {"0\n0\nHappy", "1\n2\nOnly a text", "2\nx\nBroken"};
  DelayEvent ev(Event(9, "0 0 2 2 4 0 2 4 1").id_);
  // Only one of the two messages gives a screen; if both did, the steps would read "##-".
  EXPECT_EQ(Steps(ev), "#-");
  // Message 2 has a letter where the others have a number, so it cannot be read.
  DelayEvent broken(Event(10, "0 0 1 2 4 2").id_);
  EXPECT_THROW(FixEvent::ExeEvent(broken, true), std::exception);
}

TEST_F(Events, ATutorialStopsAtItsFirstDelay) {
  // News, delay 30, news: only the first page is pushed.
  FixEvent& tutorial = Event(11, "0 0 3 2 2 0 2 1 30 2 2 0");
  // The form manager is shared, so the test compares with the number of forms before the start.
  const int forms = FormManager::GetInstance().GetFormsNum();
  EXPECT_TRUE(tutorial.ExeTutorial());
  EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), forms + 1);
  EXPECT_EQ(tutorial.exeNum_, 1);
  // A tutorial pushes its page directly and bypasses the queue, yet its start is counted like any
  // other.
  EXPECT_TRUE(queue.IsEmpty());
}

TEST_F(Events, AnEventSavedDuringItsDelayGoesOnAfterLoading) {
  // News, a delay of 3, news.
  DelayEvent ev(Event(12, "0 0 3 2 2 0 2 1 3 2 2 0").id_);
  EXPECT_TRUE(FixEvent::ExeEvent(ev, true));
  EXPECT_EQ(FixEvent::ExeEvent(ev, true), nullptr);
  EXPECT_EQ(FixEvent::ExeEvent(ev, true), nullptr);
  ByteArrayOutputStream os;
  ev.Save(os);
  DelayEvent loaded;
  ByteArrayInputStream in(os.ToByteArray());
  loaded.Load(in);
  // The call that began the delay set 3 and counted nothing, and the next left 2. Those 2 are
  // saved, so the loaded event gives one empty step and then the news.
  EXPECT_EQ(FixEvent::ExeEvent(loaded, true), nullptr);
  EXPECT_TRUE(FixEvent::ExeEvent(loaded, true));
  EXPECT_EQ(Steps(loaded), "-");
}

}  // namespace
}  // namespace orvanta::data
