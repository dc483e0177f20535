#include "game/world/search_course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include "drive/game/game_commands.h"
#include "drive/script.h"
#include "framework/core/exceptions.h"
#include "framework/core/streams.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/group.h"
#include "game/gamedata/island.h"
#include "game/gamedata/search_event.h"
#include "game/gamedata/survival.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "platform/engine/bitmap.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using Object = data::SearchEvent::Object;

/// A new game whose first course is set up by each test, with a run on it.
class SearchCourseTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    course_ = &apdat().courseList_[0];
    course_->surpriseEnemy_ = 0;
    course_->fixEvent_.Clear();
    course_->randomEvent_.Clear();
    player().researchPoint_[Player::POINT_FOOD] = 40;
    player().searchCourse_ = std::make_shared<SearchCourse>(*course_);
  }

  SearchCourse& Run() { return *player().searchCourse_; }

  /// A run already running, at x 0, with one event of that search event whose single object stands at x.
  void StandBefore(int eventIndex, int x) {
    Run().StartSearch();
    Run().event_.Clear();
    Run().event_.Add({eventIndex, apdat().searchEventList_[eventIndex].GetEventObj(x, 0)});
    Run().event_.Add({eventIndex, apdat().searchEventList_[eventIndex].GetEventObj(x + 400, 0)});
    Run().playerPosX_ = 0;
    Run().processStep_ = SearchCourse::STEP_RUN;
  }

  Vector<int> Opcodes() {
    Vector<int> ops;
    for (int i = 0; i < Run().script_.Size(); ++i) ops.Add(Run().script_[i][0]);
    return ops;
  }

  static Bytes Saved(const SearchCourse& run) {
    ByteArrayOutputStream os;
    run.Save(os);
    return os.ToByteArray();
  }

  data::Course* course_ = nullptr;
};

TEST_F(SearchCourseTest, PlacesItsEventsEvenlyInTheOrderOfTheirPositionsTheLastAtTheEnd) {
  struct Case {
    Vector<data::Course::FixedEvent> fixed;
    int drawn;
    Vector<int> events;
    Vector<int> xs;
  };
  course_->searchLength_ = 900;
  const Vector<Case> cases = {
      {{{80, 1}, {20, 2}}, 2, {2, 1}, {450, 900}},
      {{{70, 1}, {10, 2}, {40, 3}}, 3, {2, 3, 1}, {297, 594, 900}},
      // Fixed events that already reach the drawn count get no random or filler slot.
      {{{70, 1}, {10, 2}, {40, 3}}, 1, {2, 3, 1}, {297, 594, 900}},
      // Without a random pool every slot left is the filler, event 0.
      {{{50, 1}}, 3, {0, 1, 0}, {297, 594, 900}},
  };
  for (const Case& c : cases) {
    course_->fixEvent_ = c.fixed;
    course_->eventNum_ = {c.drawn, c.drawn};
    course_->eventInterval_ = {1, 1};
    Run().StartSearch();
    Vector<int> events;
    for (int k = 0; k < Run().event_.Size(); ++k) {
      const SearchCourse::Event& e = Run().event_[k];
      events.Add(e.index);
      EXPECT_EQ(e.objects, apdat().searchEventList_[e.index].GetEventObj(c.xs[k], 0));
    }
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(SearchCourseTest, AOneTimeEventThatHasRunIsLeftOutAndAnEventTooHighForTheAreaToo) {
  course_->eventNum_ = {1, 1};
  course_->eventInterval_ = {1, 1};
  course_->fixEvent_ = {{10, 3, -1}, {20, 1, 50}};
  apdat().searchEventList_[3].oneLimit_ = YES;
  apdat().searchEventList_[3].exeNum_ = 1;
  Run().StartSearch();
  ASSERT_EQ(Run().event_.Size(), 1);
  EXPECT_EQ(Run().event_[0].index, 0);  // The filler.
}

TEST_F(SearchCourseTest, TheLeaderWalksUntilTheEventIsWithinItsReach) {
  struct Case {
    int event;
    float reach;
  };
  for (const Case c : {Case{0, 50}, Case{1, 16}}) {
    StandBefore(c.event, 200);
    int steps = 0;
    while (Run().script_.IsEmpty() && steps < 1000) {
      Run().Control();
      ++steps;
    }
    EXPECT_NEAR(Run().playerPosX_, 1.625f * steps, 0.01f);
    EXPECT_LE(200 - Run().playerPosX_, c.reach);
    EXPECT_GT(200 - (Run().playerPosX_ - 1.625f), c.reach);
    EXPECT_EQ(Opcodes()[Opcodes().Size() - 1], SearchCourse::SCR_EVENT_END);
    EXPECT_TRUE(Run().event_[0].objects[0].inView);
  }
}

TEST_F(SearchCourseTest, AWaitOfNHoldsTheQueueForNMinusOneUpdates) {
  for (int wait : {1, 30}) {
    StandBefore(1, 200);
    Run().AddCommandWait(wait);
    Run().AddCommandEmotion(data::SearchEvent::EMOTION_ICON_HEART);
    int updates = 1;
    while (Run().Script() && !Run().script_.IsEmpty()) ++updates;
    EXPECT_EQ(updates, wait);
    EXPECT_EQ(Run().CheckEffectNum(SearchCourse::EFF_TYPE_EMOTION), 1);
  }
}

TEST_F(SearchCourseTest, AMealInsertsItsStepsAtTheHeadAndThenEatsAndRefills) {
  StandBefore(1, 200);
  Run().AddCommandWait(5);
  Run().InsertCommandDinner();
  ASSERT_TRUE(Run().Script());
  EXPECT_EQ(Opcodes(), (Vector<int>{SearchCourse::SCR_EMOTION, SearchCourse::SCR_WAIT, SearchCourse::SCR_ANIME,
                                    SearchCourse::SCR_EMOTION, SearchCourse::SCR_WAIT, SearchCourse::SCR_DINNER,
                                    SearchCourse::SCR_WAIT}));
  EXPECT_EQ(Run().script_[0][1], SearchCourse::EMOTION_MEAL);
  const int food = player().GetResearchPoint(Player::POINT_FOOD);
  const int eats = Run().GetEatNum();
  for (int i = 0; i < 200 && Run().script_.Size() > 1; ++i) {
    Run().Script();
    Run().UpdataEffect();
  }
  EXPECT_EQ(player().GetResearchPoint(Player::POINT_FOOD), food - eats);
  EXPECT_EQ(Run().playerHungry_, Run().GetHungryMax() * 30 / 100);
}

TEST_F(SearchCourseTest, HungerWithoutEnoughFoodBreaksTheRunOffAtTheNextPass) {
  StandBefore(1, 200);
  Run().playerHungry_ = 0;
  player().researchPoint_[Player::POINT_FOOD] = Run().GetEatNum() - 1;
  EXPECT_TRUE(Run().CheckHungry());
  EXPECT_EQ(Opcodes(), (Vector<int>{SearchCourse::SCR_SUSPEND}));
  EXPECT_FALSE(Run().Script());

  StandBefore(1, 200);
  Run().playerHungry_ = 2;
  EXPECT_FALSE(Run().CheckHungry());
  EXPECT_FALSE(Run().CheckHungry());
  player().researchPoint_[Player::POINT_FOOD] = Run().GetEatNum();
  EXPECT_TRUE(Run().CheckHungry());
  EXPECT_EQ(Opcodes(), (Vector<int>{SearchCourse::SCR_DINNER}));
}

TEST_F(SearchCourseTest, EachMemberEatsOneAndAnEighthOfItsLevelPastEight) {
  int expected = 1;
  const int levels[] = {5, 8, 30};
  int i = 0;
  for (const EnemyPtr& member : player().GetForce()) {
    member->Lv_ = levels[i % 3];
    expected += levels[i % 3] < 8 ? 1 : levels[i % 3] / 8;
    ++i;
  }
  ASSERT_GE(i, 1);
  EXPECT_EQ(Run().GetEatNum(), expected);
}

TEST_F(SearchCourseTest, DashEnemiesComeByTheCoursesRateAndNeverOnAQuietCourse) {
  course_->surpriseEnemy_ = 0;
  EXPECT_EQ(Run().GetDashEnemyNextTime(), SearchCourse::NEVER);
  course_->surpriseEnemy_ = 4;
  for (int i = 0; i < 50; ++i) {
    const int wait = Run().GetDashEnemyNextTime();
    EXPECT_GE(wait, 400);
    EXPECT_LE(wait, 500);
  }
}

TEST_F(SearchCourseTest, AGrowthQuestionLoadedWithoutItsDialogAsksAgain) {
  StandBefore(1, 200);
  apdat().areaList_[course_->areaIndex_].lv_ = 3;
  Run().AddCommand({SearchCourse::SCR_CHECK_GROW, 1});
  Run().dialog_ = nullptr;
  EXPECT_TRUE(Run().Script());
  EXPECT_EQ(Run().script_[0][1], 0);
  EXPECT_TRUE(Run().Script());
  ASSERT_NE(Run().dialog_, nullptr);
  EXPECT_EQ(Run().script_[0][1], 1);
}

TEST_F(SearchCourseTest, ARunSavedAndLoadedWritesTheSameBytes) {
  course_->eventNum_ = {3, 3};
  course_->fixEvent_ = {{10, 1}, {20, 0}, {30, 2}};
  Run().StartSearch();
  Run().playerPosX_ = 123.375f;
  Run().AddCommandDestructObj(34);
  Run().AddEffectGetPoint(0, 120, 5, 6);
  Run().dashEnemy_.Add({1, 40, 0, 0, -1, 7, 1});
  Run().dummyEvObj_.Add(Run().event_[1].objects);
  Run().casketInfo_ = Vector<int>{1, 2};
  Run().AddAchievePoint(3);
  const Bytes bytes = Saved(Run());
  ByteArrayInputStream in(bytes);
  const std::shared_ptr<SearchCourse> loaded = SearchCourse::Load(in);
  EXPECT_EQ(Saved(*loaded), bytes);
  EXPECT_EQ(loaded->event_.Size(), 3);
  EXPECT_EQ(loaded->playerPosX_, 123.375f);

  Bytes bad = bytes;
  bad[3] = 0x7F;  // The course's id.
  ByteArrayInputStream badIn(bad);
  EXPECT_THROW(SearchCourse::Load(badIn), Exception);
}

TEST_F(SearchCourseTest, TheSameCourseAgainKeepsTheBrokenOffRunAndAnotherStartsClean) {
  Player& me = player();
  me.searchCourse_ = nullptr;
  me.GoSearchArea(*course_);
  ASSERT_NE(me.searchCourse_, nullptr);
  EXPECT_EQ(me.state_, Player::STATE_GOING);
  const std::shared_ptr<SearchCourse> first = me.searchCourse_;
  me.StartSearch();
  me.AddReserveCasket(Player::CASKET_TYPE_RED, {1, 2});
  const int events = first->event_.Size();
  first->Suspend(true);
  EXPECT_FALSE(first->IsActive());
  EXPECT_FALSE(first->IsPerfect());

  me.GoSearchArea(*course_);
  EXPECT_EQ(me.searchCourse_, first);
  EXPECT_EQ(me.reserveCasket_.Size(), 1);
  const float x = first->playerPosX_;
  me.StartSearch();
  EXPECT_EQ(first->event_.Size(), events);
  EXPECT_EQ(first->playerPosX_, x - 20);

  me.GoSearchArea(apdat().courseList_[2]);
  EXPECT_NE(me.searchCourse_, first);
  EXPECT_TRUE(me.reserveCasket_.IsEmpty());
}

/// Runs the panel until it has walked past all but the last event, or until it is no longer active.
int RunToLastEvent(SearchCourse& run, int limit) {
  int frames = 0;
  while (run.IsActive() && run.event_.Size() > 1 && frames < limit) {
    player().ProSearch();
    ++frames;
  }
  return frames;
}

TEST_F(SearchCourseTest, ARunOpensWalksMeetsItsEventsAndSurvivesASaveAtAnyFrame) {
  course_->searchLength_ = 600;
  course_->eventNum_ = {3, 3};
  course_->fixEvent_ = {{10, 1}, {20, 0}, {30, 1}};
  player().reserveCasket_.Clear();
  Run().StartSearch();
  for (int frame = 0; frame < 19; ++frame) player().ProSearch();
  EXPECT_EQ(Run().openHeight_, SearchCourse::PANEL_HEIGHT);
  const Bytes start = Saved(Run());

  const int frames = RunToLastEvent(Run(), 5000);
  ASSERT_TRUE(Run().IsActive());
  ASSERT_EQ(Run().event_.Size(), 1);
  EXPECT_GE(Run().playerPosX_, 200 - 16);
  const int caskets = player().reserveCasket_.Size();
  EXPECT_GE(caskets, 1);

  // From a save at many frames of the way, the run goes on to the same point.
  for (int at = 1; at < frames; at += 37) {
    ByteArrayInputStream in(start);
    player().searchCourse_ = SearchCourse::Load(in);
    RunToLastEvent(Run(), at);
    const Bytes middle = Saved(Run());
    ByteArrayInputStream again(middle);
    player().searchCourse_ = SearchCourse::Load(again);
    RunToLastEvent(Run(), 5000);
    EXPECT_TRUE(Run().IsActive()) << at;
    EXPECT_EQ(Run().event_.Size(), 1) << at;
  }
}

TEST_F(SearchCourseTest, ThePartyWalksToTheAreaAndTheRunGoesOnThroughASavedGame) {
  apdat().eventList_.Clear();    // No scripted event screen stops the main screen.
  course_->searchLength_ = 400;  // Short enough to need no meal.
  course_->eventNum_ = {3, 3};
  course_->fixEvent_ = {{10, 1}, {20, 0}, {30, 1}};
  player().searchCourse_ = nullptr;
  player().GoSearchArea(*course_);
  for (int f = 0; f < 3000 && !Run().IsActive(); ++f) driver.Frames(1);
  ASSERT_TRUE(Run().IsActive());
  driver.Frames(100);
  EXPECT_GT(Run().playerPosX_, 0);
  EXPECT_EQ(Run().openHeight_, SearchCourse::PANEL_HEIGHT);

  const float x = Run().playerPosX_;
  const int events = Run().event_.Size();
  apdat().DeserializeGame(apdat().SerializeGame());
  ASSERT_NE(player().searchCourse_, nullptr);
  EXPECT_EQ(Run().playerPosX_, x);
  EXPECT_EQ(Run().event_.Size(), events);
  for (int f = 0; f < 3000 && Run().event_.Size() > 1; ++f) driver.Frames(1);
  EXPECT_EQ(Run().event_.Size(), 1);
  EXPECT_GT(Run().playerPosX_, x);
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

TEST_F(SearchCourseTest, ACreatureThatStepsOutStartsItsBattleInTheSameUpdate) {
  StandBefore(1, 30);
  Run().script_.Clear();
  Run().AddCommand({SearchCourse::SCR_NORMAL_BATTLE, 0, 0, 0, 0});
  for (int frame = 0; frame < 100 && !Run().script_.IsHead(SearchCourse::SCR_BATTLE); ++frame) Run().Script();
  ASSERT_TRUE(Run().script_.IsHead(SearchCourse::SCR_BATTLE));
  EXPECT_EQ(Run().script_[0][3], 1);  // Past its first step: the battle is on.
}

TEST_F(SearchCourseTest, ACreatureInASmokeStartsItsBattleAfterTheSmokeAndAStartledMark) {
  StandBefore(1, 30);
  Run().script_.Clear();
  Run().AddCommand({SearchCourse::SCR_SEARCH_BATTLE, 0, 0, 0, 0});
  // The mark joins the effects while the smoke is read: under the sanitizers a stale read of the smoke shows here.
  for (int frame = 0; frame < 400 && !Run().script_.IsHead(SearchCourse::SCR_BATTLE); ++frame) {
    Run().Script();
    Run().UpdataEffect();
  }
  ASSERT_TRUE(Run().script_.IsHead(SearchCourse::SCR_BATTLE));
  EXPECT_NE(Run().GetFirstEffect(SearchCourse::EFF_TYPE_EMOTION), nullptr);
}

// A tool of the area's rank does its work; a lower one leaves the rock, or the buried casket, where it stands, and
// the party walks past it.
TEST_F(SearchCourseTest, AToolOfTheAreasRankDoesItsWorkAndALowerOneLeavesTheThingStanding) {
  struct Case {
    int event;  ///< Of the search events' table.
    int toolPlace;
    int shown;
    int anime;  ///< What the leader does with the tool.
  };
  const Case cases[] = {
      {0, data::Survival::TYPE_BREAK_ROCK, data::SearchEvent::SHOW_OBJ_ROCK, RESBODY_SEB_HAMMER_RIGHT},  // An old rock.
      {7, data::Survival::TYPE_DIG, data::SearchEvent::SHOW_OBJ_BURIED, -1},  // A buried casket.
  };
  Run().GetArea().lv_ = 8;  // Rank 1.
  for (const Case& c : cases) {
    data::Survival* tool = nullptr;
    for (data::Survival& each : apdat().survivalList_) {
      if (each.searchPlace_ == c.toolPlace && tool == nullptr) tool = &each;
    }
    ASSERT_NE(tool, nullptr) << c.event;
    tool->Find();
    for (const int lv : {1, 0}) {
      tool->lv_ = lv;
      player().searchCourse_ = std::make_shared<SearchCourse>(*course_);
      StandBefore(c.event, 30);
      bool used = false;
      for (int frame = 0; frame < 3000 && Run().IsActive() && Run().event_.Size() > 1; ++frame) {
        player().ProSearch();
        used = used || Run().playerOverwriteSeb_ == c.anime;
      }
      ASSERT_EQ(Run().event_.Size(), 1) << c.event << " " << lv;
      EXPECT_EQ(Run().achievePoint_.IsEmpty(), lv == 0) << c.event << " " << lv;
      if (c.anime != -1) {
        EXPECT_EQ(used, lv == 1) << c.event << " " << lv;
      }
      // What the tool could not do stays where it stands while the party walks past it.
      ASSERT_EQ(Run().dummyEvObj_.Size(), lv == 1 ? 0 : 1) << c.event << " " << lv;
      if (lv == 0) {
        EXPECT_EQ(Run().dummyEvObj_[0][0].type, c.shown) << c.event;
      }
    }
  }
}

TEST_F(SearchCourseTest, PointsFoundRiseAsWhatTheStoreTakes) {
  // An odd mound that the leader searches gives food, three at a time.
  constexpr int MOUND = 12;
  course_->getPoint_ = {{100, Player::POINT_FOOD, 3, 3}};
  const int most = player().GetResearchPointMax(Player::POINT_FOOD);
  for (const int room : {5, 2, 0}) {
    player().researchPoint_[Player::POINT_FOOD] = most - room;
    const int found = player().foodPointTable_[Player::RESEARCH_ADD_OTHER][Player::PERIOD_MONTH][Player::FLOW_IN];
    player().searchCourse_ = std::make_shared<SearchCourse>(*course_);
    StandBefore(MOUND, 30);
    std::optional<int> shown;
    for (int frame = 0; frame < 3000 && Run().IsActive() && Run().event_.Size() > 1; ++frame) {
      player().ProSearch();
      for (const Vector<int>& effect : Run().effect_) {
        if (effect[0] == SearchCourse::EFF_TYPE_GET_POINT) shown = effect[2];
      }
    }
    ASSERT_TRUE(shown.has_value()) << room;
    EXPECT_EQ(*shown, std::min(room, 3)) << "with room for " << room;
    EXPECT_EQ(player().GetResearchPoint(Player::POINT_FOOD), most - room + std::min(room, 3)) << room;
    // The records count the find whole, what the store could not take included.
    EXPECT_EQ(player().foodPointTable_[Player::RESEARCH_ADD_OTHER][Player::PERIOD_MONTH][Player::FLOW_IN], found + 3)
        << room;
  }
}

// What the mascot says of a rock, a fallen tree or a buried thing is said once the tool has done its work: the thing
// is gone by then, and the talk, and the remark paired with it, say so.
TEST_F(SearchCourseTest, TheWordsOnAToolsWorkComeOnceTheWorkIsDone) {
  struct Case {
    int event;  ///< Of the search events' table.
    int toolPlace;
    int talk;
  };
  const Case cases[] = {
      {0, data::Survival::TYPE_BREAK_ROCK, data::EV_BREAK_STONE_ADD_TALK},  // An old rock.
      {6, data::Survival::TYPE_BREAK_WOOD, data::EV_BREAK_WOOD_ADD_TALK},   // A fallen log.
      {7, data::Survival::TYPE_DIG, data::EV_SHOVEL_ADD_TALK},              // A buried casket.
  };
  player().EventFlagOn(Player::FLAG_RESEARCH_OK);
  for (const Case& c : cases) {
    for (data::Survival& each : apdat().survivalList_) {
      if (each.searchPlace_ == c.toolPlace) each.Find();
    }
    data::FixEvent& talk = *apdat().eventList_.Find(c.talk);
    talk.exeNum_ = 0;
    player().searchCourse_ = std::make_shared<SearchCourse>(*course_);
    StandBefore(c.event, 30);
    bool said = false;
    for (int frame = 0; frame < 3000 && !said && Run().IsActive(); ++frame) {
      player().ProSearch();
      said = talk.exeNum_ > 0;
    }
    ASSERT_TRUE(said) << c.event;
    const Vector<int> left = Opcodes();
    EXPECT_FALSE(left.Contains(SearchCourse::SCR_DESTRUCT_OBJ) || left.Contains(SearchCourse::SCR_SHOVEL)) << c.event;
    for (const SearchCourse::Event& event : Run().event_) {
      for (const data::SearchEvent::Object& object : event.objects) {
        const bool thing =
            object.type == data::SearchEvent::SHOW_OBJ_ROCK || object.type == data::SearchEvent::SHOW_OBJ_WOOD;
        EXPECT_FALSE(thing && object.x == 30 && !object.hidden) << c.event << ": still drawn";
      }
    }
  }
}

// A rest at a warm spring and the watering of a seedling are spoken of once they are done: the party has healed, and
// the area has grown, when the mascot says so.
TEST_F(SearchCourseTest, TheWordsOnARestOrAWateringComeOnceItIsDone) {
  player().EventFlagOn(Player::FLAG_RESEARCH_OK);
  for (data::Survival& each : apdat().survivalList_) {
    if (each.searchPlace_ == data::Survival::TYPE_GROW) each.Find();
  }
  player().researchPoint_[Player::POINT_FOOD] = 400;
  data::Enemy& member = *player().GetForce()[0];
  data::Area& area = *course_->GetArea();
  const int exp = area.exp_;
  struct Case {
    int event;  ///< Of the search events' table.
    int talk;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {9, data::EV_HEAL_SPOT_MOKIRAN, [&] { return member.battleHP_ > 1; }},  // A warm spring.
      {10, data::EV_GROW_MOKIRAN, [&] { return area.exp_ > exp; }},           // A sprouting seed.
  };
  for (const Case& c : cases) {
    member.battleHP_ = 1;
    data::FixEvent& talk = *apdat().eventList_.Find(c.talk);
    talk.exeNum_ = 0;
    player().searchCourse_ = std::make_shared<SearchCourse>(*course_);
    StandBefore(c.event, 30);
    bool said = false;
    for (int frame = 0; frame < 3000 && !said && Run().IsActive(); ++frame) {
      if (Run().dialog_) Run().dialog_->result_ = 0;  // Yes to the food that the growth costs.
      player().ProSearch();
      said = talk.exeNum_ > 0;
    }
    ASSERT_TRUE(said) << c.event;
    EXPECT_TRUE(c.done()) << c.event << ": said before it was done";
    const Vector<int> left = Opcodes();
    for (const int op : {SearchCourse::SCR_SLEEP, SearchCourse::SCR_CHECK_GROW, SearchCourse::SCR_GROW}) {
      EXPECT_FALSE(left.Contains(op)) << c.event << ": " << op << " still to come";
    }
  }
}

// The driver's departure pays what the area asks, as its page does, and goes nowhere that the party is not.
TEST_F(SearchCourseTest, TheDriversDeparturePaysTheAreasFoodAndSetsOutFromTheIslandOnly) {
  vomel::Script script(driver);
  AddGameCommands(script);
  std::ostringstream out;
  const int cost = course_->GetArea()->GetDepartureCost();
  player().researchPoint_[Player::POINT_FOOD] = cost - 1;
  EXPECT_FALSE(script.Execute("expedition on " + std::to_string(course_->id_), out));
  EXPECT_EQ(player().state_, Player::STATE_NORMAL);
  EXPECT_EQ(player().GetResearchPoint(Player::POINT_FOOD), cost - 1);
  for (const data::Course& course : apdat().courseList_) {
    if (course.GetArea() == nullptr || course.GetArea()->GetIsLand().IsHome()) continue;
    EXPECT_FALSE(script.Execute("expedition on " + std::to_string(course.id_), out)) << course.id_;
    break;
  }
  EXPECT_EQ(player().state_, Player::STATE_NORMAL);
  player().researchPoint_[Player::POINT_FOOD] = cost + 5;
  EXPECT_TRUE(script.Execute("expedition on " + std::to_string(course_->id_), out)) << out.str();
  EXPECT_EQ(player().state_, Player::STATE_GOING);
  EXPECT_EQ(player().GetResearchPoint(Player::POINT_FOOD), 5);
}

// The reaction icons of an expedition, like the battle's balloons, draw the frame of the feelings sheet that their
// number names.
TEST(ReactionIconTest, EachIsTheFrameOfItsFeelingOnTheSheet) {
  using data::SearchEvent;
  const std::pair<int, int> icons[] = {
      {SearchEvent::EMOTION_ICON_TEAR, RESCOM_FRAME_FEEL_ICON_TEAR},
      {SearchEvent::EMOTION_ICON_HEART, RESCOM_FRAME_FEEL_ICON_HEART},
      {SearchEvent::EMOTION_ICON_HATENA, RESCOM_FRAME_FEEL_ICON_QUESTION},
      {SearchEvent::EMOTION_ICON_BIKKURI, RESCOM_FRAME_FEEL_ICON_EXCLAMATION},
      {SearchEvent::EMOTION_ICON_MEAT, RESCOM_FRAME_FEEL_ICON_MEAT},
      {SearchEvent::EMOTION_ICON_BATU, RESCOM_FRAME_FEEL_ICON_CROSS},
      {SearchEvent::EMOTION_ICON_GLASSES, RESCOM_FRAME_FEEL_ICON_GLASSES},
      {SearchEvent::EMOTION_ICON_IMPACT, RESCOM_FRAME_FEEL_ICON_IMPACT},
  };
  for (const auto& [icon, frame] : icons) EXPECT_EQ(icon, frame);
}

/// A run on the first course with an area, drawn, under way.
class DrawnSearchCourseTest : public GameTest {
 protected:
  DrawnSearchCourseTest() : GameTest({.pixels = true}) {}
};

TEST_F(DrawnSearchCourseTest, TheLeadersBubbleShowsWholeWhereTheStripRunsAlongTheTopOverABattle) {
  data::Course* course = nullptr;
  for (data::Course& each : apdat().courseList_) {
    if (course == nullptr && each.GetArea() != nullptr) course = &each;
  }
  ASSERT_NE(course, nullptr);
  Player& me = player();
  me.GoSearchArea(*course);
  me.StartSearch();
  // The strip opens while the main screen runs, with nothing over it.
  for (int i = 0; i < 60; ++i) {
    apdat().RemoveAllSubForms();
    driver.Frames(1);
  }
  StartSearchBattle(*course, (*apdat().groupList_.begin()).id_, 1, false);
  driver.Frames(40);
  ASSERT_TRUE(apdat().frmBattle_);
  apdat().RemoveAllSubForms();

  // The screens with and without the bubble differ only where it is drawn, over the strip at the top, which is 41
  // high; the battle below it moves.
  const auto shot = [&](bool bubble) {
    me.searchCourse_->ClearEffect();
    if (bubble) me.searchCourse_->AddEffectEmotion(RESCOM_FRAME_FEEL_ICON_EXCLAMATION);
    driver.Frames(1);
    return driver.Screen();
  };
  const platform::Bitmap with = shot(true);
  const platform::Bitmap without = shot(false);
  constexpr int STRIP_H = 41;
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  int top = with.height();
  int bottom = -1;
  for (int y = 0; y < static_cast<int>(STRIP_H * scale); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.At(x, y) == without.At(x, y)) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(bottom, 0) << "no bubble is drawn over the strip";
  const SpriteBounds bubble =
      apdat().resCom_->seb[RESCOM_SEB_FEEL_ICON]->GetBoundingRect(RESCOM_FRAME_FEEL_ICON_EXCLAMATION);
  EXPECT_GT(top, 0) << "the screen's edge cuts the bubble";
  EXPECT_NEAR(bottom - top + 1, bubble.h * scale, scale) << "the bubble shows whole";
}

TEST_F(DrawnSearchCourseTest, ThePartyWalksInARowBehindTheLeader) {
  data::Course* course = nullptr;
  for (data::Course& each : apdat().courseList_) {
    if (course == nullptr && each.GetArea() != nullptr) course = &each;
  }
  ASSERT_NE(course, nullptr);
  Player& me = player();
  const Vector<EnemyPtr> party = me.GetForce();
  ASSERT_FALSE(party.IsEmpty());
  me.GoSearchArea(*course);
  me.StartSearch();
  for (int i = 0; i < 60; ++i) {
    apdat().RemoveAllSubForms();
    driver.Frames(1);
  }
  // Far enough along that the view scrolls and keeps the leader 70 pixels from the strip's left edge.
  constexpr int LEADER_X = 70;
  SearchCourse& run = *me.searchCourse_;
  const auto shot = [&] {
    run.playerPosX_ = 100;
    driver.Frames(1);
    return driver.Screen();
  };
  const platform::Bitmap with = shot();
  const int slot = party[0]->GetForceID();
  party[0]->RemoveForce();
  const platform::Bitmap without = shot();
  party[0]->SetForceID(slot);

  // The first member walks behind the leader: the screens differ in the strip, and only left of the leader.
  constexpr int STRIP_H = 41;
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  const int stripTop = static_cast<int>((GameView::GetInstance().GetGameHeight() - STRIP_H) * scale);
  int top = with.height();
  int right = -1;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.At(x, y) == without.At(x, y)) continue;
      top = std::min(top, y);
      right = std::max(right, x);
    }
  }
  ASSERT_GE(right, 0) << "the party is not drawn";
  EXPECT_GE(top, stripTop) << "something above the strip changed with the party";
  EXPECT_LT(right, static_cast<int>(LEADER_X * scale)) << "a member walks beside or before the leader";
  EXPECT_GT(right, static_cast<int>((LEADER_X - 2 * 24) * scale)) << "the member lags far behind";
}

/// The same, in a window wider than tall, where the soft keys sit over the view's lower corners.
class WideSearchCourseTest : public GameTest {
 protected:
  WideSearchCourseTest() : GameTest({.width = 1200, .height = 720, .pixels = true}) {}

  /// The run on the first course with an area, its strip open, with nothing over the main screen.
  SearchCourse& Run() {
    data::Course* course = nullptr;
    for (data::Course& each : apdat().courseList_) {
      if (course == nullptr && each.GetArea() != nullptr) course = &each;
    }
    player().GoSearchArea(*course);
    player().StartSearch();
    for (int i = 0; i < 60; ++i) {
      apdat().RemoveAllSubForms();
      driver.Frames(1);
    }
    return *player().searchCourse_;
  }

  /// The columns, in window pixels, at which two screens differ within rows from `top` to the window's bottom.
  static std::pair<int, int> Changed(const platform::Bitmap& a, const platform::Bitmap& b, int top) {
    int left = a.width();
    int right = -1;
    for (int y = std::max(top, 0); y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        if (a.At(x, y) == b.At(x, y)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    return {left, right};
  }
};

TEST_F(WideSearchCourseTest, TheStripLiesBetweenTheSoftKeysAndItsGaugeFillsFromTheirEdge) {
  SearchCourse& run = Run();
  const GameView& view = GameView::GetInstance();
  const float scale = view.GetScaleRatio() / 100;
  const int side = view.GetSideSoftWidth();
  ASSERT_GT(side, 0) << "the soft keys stand beside the view";
  const int areaLeft = static_cast<int>(side * scale);
  const int areaRight = static_cast<int>((view.GetGameWidth() - side) * scale);
  const int height = driver.Screen().height();
  constexpr int STRIP_H = 41;
  const int stripTop = height - static_cast<int>(STRIP_H * scale);

  // Opened and closed, the screens' lowest rows differ only between the soft keys, and over the strip's whole width
  // there.
  const platform::Bitmap open = driver.Screen();
  run.openHeight_ = 0;
  driver.Frames(1);
  const platform::Bitmap closed = driver.Screen();
  run.openHeight_ = STRIP_H;
  const auto [left, right] = Changed(open, closed, stripTop - static_cast<int>(2 * scale));
  // A game pixel either way is the rounding of the soft keys' width.
  const int pixel = static_cast<int>(scale + 0.5F);
  EXPECT_GE(left, areaLeft - pixel) << "the strip reaches under the left soft key";
  EXPECT_LE(right, areaRight + pixel) << "the strip reaches under the right soft key";
  EXPECT_LE(left, areaLeft + pixel);
  EXPECT_GE(right, areaRight - pixel);

  // A tenth of the way along, the gauge's fill shows right of the left soft key, in the left half of the strip.
  const auto gauge = [&](int percent) {
    run.playerPosX_ = static_cast<float>(run.GetCourse().GetLength() * percent / 100);
    driver.Frames(1);
    return driver.Screen().Crop({0, 0, (areaLeft + areaRight) / 2, height});
  };
  const platform::Bitmap start = gauge(0);
  const platform::Bitmap tenth = gauge(10);
  const auto [fillLeft, fillRight] = Changed(start, tenth, stripTop + static_cast<int>(34 * scale));
  ASSERT_GE(fillRight, 0) << "no fill shows";
  EXPECT_GE(fillLeft, areaLeft);
  EXPECT_LE(fillLeft, areaLeft + static_cast<int>(3 * scale)) << "the fill starts under the soft key";
}

}  // namespace
}  // namespace orvanta
