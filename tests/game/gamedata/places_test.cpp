// Islands, areas, courses, the events of courses, and trophies.

#include <set>

#include "framework/core/exceptions.h"
#include "framework/core/property.h"
#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/install.h"
#include "game/gamedata/island.h"
#include "game/gamedata/search_event.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/trophy.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "own_rows.h"
#include "support/bytes.h"

namespace orvanta::data {
namespace {

using support::Hex;

// Rows go in through PutRow, which also calls NewGame on them, so a test starts from the row's own
// state and sets progress afterwards.
class Places : public OwnRowsTest {
 protected:
  /// An area of courses 0 and 1, at a level.
  Area& AreaAt(int id, int lv) {
    return PutRow(app.areaList_, String() + id + " A 1 1 10 " + lv + " 2 0 1 x -1 x -1 -1 0");
  }
  // A hide of 1 makes a course that is open from the start, and 0 one that starts hidden.
  Course& CourseOf(int id, const String& hide = "1") {
    return PutRow(app.courseList_, String() + id + " C " + hide + " 0 0 0 100 0 0 0 0 0 0 0 0 0 0 0 0 0");
  }
};

TEST_F(Places, AnAreaLevelsUpByItsCurveAndNeverFalls) {
  // The curve is a running total: level n needs 3 * n * (n + 1) / 2 points, so level 2 needs 9 and
  // level 99 needs 14850.
  EXPECT_EQ((std::array{Area::GetLvExp(1), Area::GetLvExp(2), Area::GetLvExp(10), Area::GetLvExp(99)}),
            (std::array{3, 9, 165, 14850}));
  Area& area = AreaAt(0, 1);
  EXPECT_EQ(area.exp_, 3);
  area.exp_ = 0;
  // 20 points lie between the 18 of level 3 and the 30 of level 4, so one call climbs two levels.
  // GetNextExp is the width of the level, 30 - 18 = 12, and GetNowExp the part gained in it, 20 -
  // 18 = 2.
  EXPECT_TRUE(area.AddExp(20));
  EXPECT_EQ(area.lv_, 3);
  EXPECT_EQ(area.GetNextExp(), 12);
  EXPECT_EQ(area.GetNowExp(), 2);
  // By the curve, level 5 needs 45 points. With just 1 the area still keeps the higher level.
  area.lv_ = 5;
  area.exp_ = 0;
  EXPECT_FALSE(area.AddExp(1));
  EXPECT_EQ(area.lv_, 5);
  // At level 99 the points are set to that level's total, and no rise is reported.
  area.lv_ = 99;
  EXPECT_FALSE(area.AddExp(1));
  EXPECT_EQ(area.exp_, 14850);
  // A rank is eight levels wide, so the pairs sit on its borders: 23 / 8 = 2, but 24 / 8 = 3.
  for (const auto& [lv, rank] : {std::pair{7, 0}, {8, 1}, {23, 2}, {24, 3}, {31, 3}, {32, 4}}) {
    area.lv_ = static_cast<int8_t>(lv);
    EXPECT_EQ(area.GetRankLv(), rank) << lv;
  }
}

TEST_F(Places, AnAreaIsClearedByItselfOrByACourse) {
  Area& area = AreaAt(0, 1);
  CourseOf(0);
  Course& hidden = CourseOf(1, "0");
  EXPECT_FALSE(area.IsClearCourse());
  EXPECT_EQ(area.GetOpenCourse().Size(), 1);
  // Course 1 is still hidden here, and yet its clear counts for the area.
  hidden.clearNum_ = 1;
  EXPECT_TRUE(area.IsClearCourse());
  area.forceBreak_ = YES;
  area.hide_ = YES;
  EXPECT_FALSE(area.IsHide());
  area.Load(*std::make_unique<ByteArrayInputStream>(Hex("00 01 05 00 01 0000002a 01 00 01")));
  EXPECT_EQ(SavedBytes(area), Hex("00 01 05 00 01 0000002a 01 00 01"));
  EXPECT_EQ(area.GetDepartureCost(), 10 + 0 + 1);
}

TEST_F(Places, ACourseOpenedInOneGameIsClosedInTheNext) {
  Course& course = CourseOf(0, "0");
  course.hide_ = NO;
  course.clearNum_ = 3;
  EXPECT_EQ(SavedBytes(course), Hex("01 00000003"));
  // NewGame takes hide_ back from the row, where 0 means hidden, and drops the clears.
  course.NewGame();
  EXPECT_TRUE(course.IsHide());
  EXPECT_EQ(course.clearNum_, 0);
}

TEST_F(Places, RewardsAndGroupsAreRolledFromTheirRows) {
  for (int i = 0; i < 50; ++i) {
    // A find is a chance, a kind and its values. A chance of 100 is sure to pass, and kind 0 gives
    // back the kind, the 2 and a number from 10 to 20.
    const Vector<int> points = *Course::GetInfo(Course::Finds{{100, 0, 2, 10, 20}});
    EXPECT_TRUE(points[0] == 0 && points[1] == 2 && points[2] >= 10 && points[2] <= 20);
  }
  EXPECT_EQ(Course::GetInfo(Course::Finds{{100, 4, 500, 0, 0}}), (Vector<int>{4, 500}));
  EXPECT_EQ(Course::GetInfo(Course::Finds{{100, 7, 1, 0, 0}}), std::nullopt);
  EXPECT_EQ(Course::GetInfo(Course::Finds{}), std::nullopt);
  EXPECT_EQ(Course::GetInfo(Course::Finds{{-1, 1, 1, 0, 0}}), std::nullopt);  // No row can pass: the roll ends.

  app.save_ = AppData::MakeDefaultSave();  // The groups of the time of day depend on its clock.
  // The list 1 2 3 100 holds one pair: group 3 with a chance of 100.
  const auto course = MakeRow<Course>("0 C 1 0 0 0 100 0 0 0 0 0 0 1 2 3 100 0 0 0 0 0 0");
  EXPECT_EQ(course->ChoiceEnemyGroupIndex(), (Course::GroupChoice{3, Course::ANY_TIME}));
  EXPECT_EQ(MakeRow<Course>("0 C 1 0 0 0 100 0 0 0 0 0 0 0 0 0 0 0 0 0")->ChoiceEnemyGroupIndex().group, -1);
  app.save_->ints[SAVEI_SEC] = 9 * 3600;  // In the day, the groups of the day join in.
  // The triples are a time of day, a group and a chance. At nine o'clock the time is 1, so group 8
  // joins group 3, while group 9, kept for time 2, must not turn up.
  const auto byDay = MakeRow<Course>("0 C 1 0 0 0 100 0 0 0 0 0 0 1 2 3 100 2 3 1 8 100 3 2 9 100 0 0 0 0 0");
  std::set<std::pair<int, int>> met;
  for (int i = 0; i < 200; ++i) {
    const Course::GroupChoice choice = byDay->ChoiceEnemyGroupIndex();
    met.insert({choice.group, choice.timeZone});
  }
  EXPECT_EQ(met, (std::set<std::pair<int, int>>{{3, -1}, {8, 1}}));
}

TEST_F(Places, AnIslandCountsItsClearedAreasAndAchievements) {
  for (int id = 0; id < 5; ++id) AreaAt(id, 1);
  CourseOf(0);
  CourseOf(1);
  // Five areas; achievements of 0 made into 1; two achievement events at 30 and 60 percent.
  Island& island = PutRow(app.islandList_,
                          "0 I 1 1 1 1 1 1 0 5 0 1 2 3 4 0 2 2 0 5 2 1 6 2 2 30 47 2 60 48 0 2 2 4 2 1 1 "
                          "1 2 2 100 49 2 200 50 2 2 40 51 2 100 52 1 0 1 0");
  EXPECT_EQ(island.achieveMax_, 1);
  EXPECT_EQ(island.GetAchievePoint({0, 1, 1}), 5 + 6 + 6);
  app.areaList_[0].searchEnd_ = app.areaList_[1].searchEnd_ = YES;
  EXPECT_EQ(island.GetClearAreaRatio(), 40);
  // 150 against a maximum of 1 is held at 100 percent, which makes the events at 30 and 60 both
  // due. Three calls below still queue them once each.
  island.achieveNow_ = 150;
  EXPECT_EQ(island.GetAchieveRatio(), 100);
  for (int id = 47; id <= 52; ++id) PutRow(app.eventList_, String() + id + " 0 0 0");
  island.StartAchieveEvent();
  island.StartAchieveEvent();
  island.StartAchieveEvent();
  EXPECT_EQ(player().delayEventStock_.Size(), 2);
  island.StartFrontierEvent(true);
  EXPECT_EQ(player().delayEventStock_.Size(), 3);  // Only the one at 40 percent is due.

  EXPECT_FALSE(island.CheckInvest());
  island.investOk_[0] = YES;
  EXPECT_EQ(island.GetOpenInvest(), (Vector<int>{0}));
  // The only kind has two steps, of 100 and 200. The third call finds none left and adds neither
  // money nor an event.
  island.AddLvInvest(0);
  island.AddLvInvest(0);
  island.AddLvInvest(0);
  EXPECT_TRUE(island.IsInvestMax(0));
  EXPECT_FALSE(island.IsInvestMax(7));
  EXPECT_EQ(player().delayEventStock_.Size(), 5) << "each step queues its event";
  EXPECT_EQ(island.GetTotalInvestMoney(), 300);
  EXPECT_EQ(island.GetTotalInvestRatio(), 100);
  island.addGuestNum_ = 1;
  for (int i = 0; i < 50; ++i) {
    const int guests = island.GetVehicleGuestNum();
    EXPECT_TRUE(guests >= 3 && guests <= 6) << guests;
  }
}

TEST_F(Places, AnIslandsStateHasItsLayoutAndANewGameForgetsTheGuests) {
  Island& island = PutRow(app.islandList_, "0 I 1 0 1 1 1 1 0 0 1 0 1 2 10 47 0 2 0 0 2 0 0 0 0 1 0 1 0");
  island.addGuestNum_ = 2;
  island.addGuestMove_ = 1;
  EXPECT_EQ(SavedBytes(island), Hex("00 00000001 01 00000000 00 00000005 01 01 01 01 01 01 00 00000002 00000001"
                                    "00 00000000 01 00 00000000 ffffffff ffffffff ffffffff ffffffff"
                                    "00 00000004 01 01 01 01"));
  // The island lists no areas, and its ratio is 0 instead of a division by zero.
  island.NewGame();
  EXPECT_EQ(island.addGuestNum_, 0);
  EXPECT_EQ(island.addGuestMove_, 0);
  EXPECT_EQ(island.GetClearAreaRatio(), 0);
  EXPECT_EQ(island.GetClearInfoStr(), "ｴﾘｱ完全制覇");
  EXPECT_TRUE(island.IsHideSea());
}

TEST_F(Places, AnIslandWithoutItsAchievementEventsCannotBeRead) {
  EXPECT_NO_THROW(MakeRow<Island>("0 I 1 0 1 1 1 1 0 0 1 0 0 0 2 0 0 2 0 0 0 0 1 0 1 0"));  // Empty is fine.
  // A count of -1 reads as no list, unlike 0, which reads as an empty one. This list is required,
  // so the row is refused.
  EXPECT_THROW(MakeRow<Island>("0 I 1 0 1 1 1 1 0 0 1 0 -1 0 2 0 0 2 0 0 0 0 1 0 1 0"), FormatException);
}

TEST_F(Places, TrophiesAreWonOnceByTheirCondition) {
  Trophy& rich = PutRow(app.trophyList_, "0 Rich;Man 1 2 2 2 100000 Save_<0>G -1 300 1");
  EXPECT_EQ(rich.name_, "Rich,Man");
  EXPECT_EQ(MakeRow<Trophy>("1 A;B<br><po=m>C 0 0 0 x -1 0 0")->name_, "A,B\nC");  // In English.
  EXPECT_FALSE(rich.IsFound());
  player().AddMoney(Player::MONEY_TYPE_OTHER, 99999 - player().GetMoney());
  EXPECT_FALSE(rich.CheckTerm());
  player().AddMoney(Player::MONEY_TYPE_OTHER, 1);
  EXPECT_TRUE(rich.CheckTerm());
  EXPECT_EQ(rich.GetExplainText(), "Save_100,000G");
  // The first time stays and the second call changes nothing. Year 3 and month 7 are kept as 3 *
  // 100 + 7 = 307, the 0x133 of the save.
  rich.SetClearTime(3, 7);
  rich.SetClearTime(4, 1);
  EXPECT_EQ(rich.GetClearYear() * 100 + rich.GetClearMonth(), 307);
  EXPECT_TRUE(rich.IsFound());
  EXPECT_FALSE(rich.CheckTerm());
  EXPECT_EQ(SavedBytes(rich), Hex("00 00 00000133"));

  const std::tuple<const char*, bool, const char*> CASES[] = {
      {"2 5 1", true, "1"},                                                                     // Trophy 0 is won.
      {"2 5 2", false, "2"}, {"2 15 0", false, ""}, {"2 17 0", false, ""}, {"1 1", false, ""},  // Only one number.
  };
  PutRow(app.eventList_, "0 0 0 0");
  for (const auto& [term, holds, value] : CASES) {
    // Trophy 1 is replaced for each case and so starts unwon, while trophy 0 stays won for the
    // conditions to count.
    Trophy& trophy = PutRow(app.trophyList_, String("1 T 0 0 ") + term + " <0> -1 0 0");
    EXPECT_EQ(trophy.CheckTerm(), holds) << term;
    EXPECT_EQ(trophy.GetExplainText(), value) << term;
  }
}

TEST_F(Places, AnInvestmentStepWithoutItsEventIsNotTaken) {
  // One kind of investment, whose only step of 100 names event 60, which the table lacks.
  Island& island = PutRow(app.islandList_, "0 I 1 0 1 1 1 1 0 0 1 0 0 0 2 0 0 2 0 0 1 1 2 100 60 0 0 0 0 0");
  // The event is looked up before the step is counted, so the failed call leaves level and money
  // alone, and the same step can be taken once event 60 exists.
  EXPECT_THROW(island.AddLvInvest(0), IndexOutOfRangeException);
  EXPECT_FALSE(island.IsInvestMax(0));
  EXPECT_EQ(island.GetTotalInvestMoney(), 0);
  PutRow(app.eventList_, "60 1 0 0");
  island.AddLvInvest(0);
  EXPECT_TRUE(island.IsInvestMax(0));
  EXPECT_EQ(island.GetTotalInvestMoney(), 100);
}

TEST_F(Places, ACourseEventPlacesItsObjects) {
  // A creature, one moved right, one moved right and up, a casket, one moved right, and a rock.
  const auto event = MakeRow<SearchEvent>("0 0 6 2 4 17 3 4 17 30 4 4 17 30 -8 1 7 2 7 12 1 2 0 0 0 0");
  // Objects stand at the given position plus their own offsets: 100 + 30 = 130 to the right, 0 - 8
  // = -8 upwards. An offset left out of the row counts as 0.
  const Vector<SearchEvent::Object> objects = event->GetEventObj(100, 0);
  EXPECT_EQ(objects[0].ToInts(), (Vector<int>{4, 100, 0, 0, 17, 0, 0, 1, 0, 0}));
  EXPECT_EQ(objects[1].x, 130);
  EXPECT_EQ((std::pair{objects[2].x, objects[2].y}), (std::pair{130, -8}));
  EXPECT_EQ((std::pair{objects[3].x, objects[4].x}), (std::pair{100, 112}));
  EXPECT_EQ(SearchEvent::Object::FromInts(objects[4].ToInts()), objects[4]);
  EXPECT_EQ(objects[5].type, SearchEvent::SHOW_OBJ_ROCK);
  EXPECT_THROW(SearchEvent::Object::FromInts({1, 2, 3}), FormatException);
  EXPECT_TRUE(event->Check());
  const auto once = MakeRow<SearchEvent>("1 0 0 0 0 0 0");
  once->exeNum_ = 1;
  EXPECT_FALSE(once->Check());
  EXPECT_EQ(SavedBytes(*once), Hex("00000001"));
}

TEST_F(Places, AToolTooWeakForTheAreaFailsItsCheck) {
  // Level 20 gives rank 20 / 8 = 2, which the tool's level has to reach.
  AreaAt(0, 20);
  Course& course = CourseOf(0);
  course.areaIndex_ = 0;
  // A tool that is too weak runs this event, so its row has to exist.
  PutRow(app.eventList_, String() + EV_FIRST_NOT_BREAK_STAR + " 1 0 0");
  Survival& tool = PutRow(app.survivalList_, "0 Hammer 0 0 0 -1 1 0 x 1 0 5 0 0");
  const auto dig = MakeRow<SearchEvent>("0 0 0 0 1 2 0 0 0 0");
  EXPECT_FALSE(dig->CheckTerm(course));  // Not found.
  tool.MarkFound();
  EXPECT_FALSE(dig->CheckTerm(course));  // Level 0 is below rank 2.
  EXPECT_EQ(app.eventList_[EV_FIRST_NOT_BREAK_STAR].exeNum_, 1);
  tool.lv_ = 2;
  EXPECT_TRUE(dig->CheckTerm(course));
  EXPECT_TRUE(MakeRow<SearchEvent>("0 0 0 0 1 2 7 0 0 0")->CheckTerm(course));
  EXPECT_TRUE(MakeRow<SearchEvent>("0 0 0 0 0 0 0")->CheckTerm(course));
  EXPECT_THROW(MakeRow<SearchEvent>("0 0 0 0 -1 0 0")->CheckTerm(course), FormatException) << "no list at all";
}

TEST_F(Places, AnInstallBonusRemembersWhenItWasTaken) {
  const auto bonus = MakeRow<Install>("14 5 7 1 2|Ja|En 2|ja.app|");
  EXPECT_EQ(bonus->getNum_.Get(), 5);
  EXPECT_FALSE(bonus->IsGet());
  bonus->getTime_.Set(-5);
  EXPECT_FALSE(bonus->IsGet());
  bonus->NewGame();
  EXPECT_EQ(SavedBytes(*bonus), Hex("00000000 00000000 00"));
  // A time above zero marks the bonus as taken. Loading then ends its being new, although the
  // saved last byte is 0.
  ByteArrayInputStream in(Hex("00000000 00000064 00"));
  bonus->Load(in);
  EXPECT_TRUE(bonus->IsGet());
  EXPECT_FALSE(bonus->IsNew());
  // Two names need two app ids. The second may be empty, as in the row above, but its place must
  // be there.
  EXPECT_THROW(MakeRow<Install>("0 5 7 0 2|Ja|En 1|ja.app"), FormatException);
}

}  // namespace
}  // namespace orvanta::data
