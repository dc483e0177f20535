// Setting out from the area select, coming home to the expedition's result, and coming home from another island.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drive/game/text_room.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/group.h"
#include "game/gamedata/island.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/world_chip_model.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/texts.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/hud.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/delay_event.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/world/search_course.h"
#include "game/world/world_map.h"
#include "generated/events.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_windowitem.h"
#include "platform/engine/gpu.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class TripsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The first visit's explanation would take the first update.
    apdat().eventList_.Find(data::EV_FIRST_SELECT_AREA)->exeNum_ = 1;
    for (const EnemyPtr& member : player().GetForce()) member->battleHP_ = 10;
  }

  /// The parent cell of an area of the home island with exactly one open course.
  MapChip& AreaChip() {
    Map& map = *player().GetCurrentMap();
    for (int y = 0; y < map.GetHeightNum(); ++y) {
      for (int x = 0; x < map.GetWidthNum(); ++x) {
        MapChip& chip = map.At(x, y);
        if (chip.GetArea() != nullptr && map.GetParentChip(&chip) == &chip &&
            chip.GetArea()->GetOpenCourse().Size() == 1) {
          return chip;
        }
      }
    }
    throw std::runtime_error("no area with one open course");
  }

  /// The name of the sub-screen on top, or empty.
  static std::string Top() {
    const auto sub = std::dynamic_pointer_cast<SubForm>(FormManager::GetInstance().GetTopForm());
    return sub ? std::string(KindOf(sub->type_).name) : std::string();
  }
};

TEST_F(TripsTest, DepartingPaysTheExactCostAndSetsOut) {
  MapChip& chip = AreaChip();
  data::Area& area = *chip.GetArea();
  const int cost = area.GetDepartureCost();
  for (const int food : {cost - 1, cost}) {
    player().researchPoint_[Player::POINT_FOOD] = food;
    FormManager::GetInstance().Push(CreateAreaSelect(chip));
    driver.Frames(3);
    driver.Key("select");
    driver.Frames(3);
    if (food < cost) {
      // The shortage is explained; nothing is paid and no expedition starts.
      EXPECT_EQ(player().GetResearchPoint(Player::POINT_FOOD), food);
      EXPECT_EQ(player().searchCourse_, nullptr);
      for (int i = 0; i < 40 && !Top().empty(); ++i) {
        driver.Key(Top() == "AreaSelect" ? "soft2" : "select");
        driver.Frames(2);
      }
      ASSERT_EQ(Top(), "");
      continue;
    }
    EXPECT_EQ(player().GetResearchPoint(Player::POINT_FOOD), 0);
    ASSERT_NE(player().searchCourse_, nullptr);
    EXPECT_EQ(&player().searchCourse_->GetArea(), &area);
    EXPECT_EQ(player().state_, Player::STATE_GOING);
    EXPECT_FALSE(area.IsNew());
    EXPECT_EQ(Top(), "DepartureEvent");
  }
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

TEST_F(TripsTest, OneTapOnAnyCourseOfTheListSetsOutOnIt) {
  // The course list's rows take the touch without the marker: a tap on a row that the cursor is not on departs at
  // once, as its footer "Click to set out" says.
  Map& map = *player().GetCurrentMap();
  MapChip* chip = nullptr;
  for (int y = 0; y < map.GetHeightNum() && chip == nullptr; ++y) {
    for (int x = 0; x < map.GetWidthNum() && chip == nullptr; ++x) {
      MapChip& c = map.At(x, y);
      if (c.GetArea() != nullptr && map.GetParentChip(&c) == &c && c.GetArea()->course_.Size() >= 2) chip = &c;
    }
  }
  ASSERT_NE(chip, nullptr);
  for (const int id : chip->GetArea()->course_) apdat().courseList_[id].hide_ = NO;
  const Vector<data::Course*> courses = chip->GetArea()->GetOpenCourse();
  player().researchPoint_[Player::POINT_FOOD] = chip->GetArea()->GetDepartureCost();
  FormManager::GetInstance().Push(CreateAreaSelect(*chip));
  driver.Frames(3);
  driver.Key("select");
  driver.Frames(3);
  ASSERT_EQ(Top(), "AreaSelect");
  driver.ClickText(courses[1]->name_.ToUtf8());
  driver.Frames(3);
  ASSERT_NE(player().searchCourse_, nullptr) << "the tap only marked the course";
  EXPECT_EQ(&player().searchCourse_->GetCourse(), courses[1]);
  EXPECT_EQ(Top(), "DepartureEvent");
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

TEST_F(TripsTest, APressHeldWhileTheDepartureClosesItselfActsOnNothingBeneath) {
  // No talk of the first expedition comes between.
  apdat().eventList_.Clear();
  apdat().RemoveAllSubForms();
  MapChip& chip = AreaChip();
  player().researchPoint_[Player::POINT_FOOD] = chip.GetArea()->GetDepartureCost();
  FormManager::GetInstance().Push(CreateAreaSelect(chip));
  driver.Frames(3);
  driver.Key("select");
  driver.Frames(3);
  ASSERT_EQ(Top(), "DepartureEvent");
  // Over the map, where a click on a finished building opens its information.
  constexpr int X = 240, Y = 400;
  driver.PressMouse(X, Y);
  driver.Until([] { return Top() != "DepartureEvent"; }, "the departure closing itself", 200);
  driver.Frames(2);
  driver.ReleaseMouse(X, Y);
  driver.Frames(6);
  EXPECT_EQ(Top(), "");
  // A click begun once the scene has gone is the map's.
  driver.Click(X, Y);
  driver.Frames(4);
  EXPECT_EQ(Top(), "ChipInfo");
}

TEST_F(TripsTest, APartyThatIsAllDownIsToldWhatHealsIt) {
  for (const EnemyPtr& member : player().GetForce()) member->battleHP_ = 0;
  FormManager::GetInstance().Push(CreateAreaSelect(AreaChip()));
  driver.Frames(3);
  driver.Key("select");
  driver.UntilText("too hurt to go");
  const int food = player().GetResearchPoint(Player::POINT_FOOD);
  std::string said;
  driver.Until(
      [&] {
        driver.Key("select");
        driver.Frames(10);
        said.clear();
        for (const platform::DrawnText& text : driver.Texts()) said += text.text;
        return said.find("by resting in a den of its own") != std::string::npos;
      },
      "the page that says what heals", 600);
  EXPECT_EQ(player().GetResearchPoint(Player::POINT_FOOD), food);
  EXPECT_EQ(player().state_, Player::STATE_NORMAL);
}

TEST_F(TripsTest, TheResultCountsEachMedalOnceAndPaysTheCasketsOnConfirmation) {
  data::Course& course = *AreaChip().GetArea()->GetOpenCourse()[0];
  data::Island& island = course.GetArea()->GetIsLand();
  island.achieveMax_ = 100;
  island.achieveNow_ = 38;
  island.achieveCol_.Clear();
  island.achieveCol_.Add({data::Island::COL_KILL_ENEMY, 4});
  for (Flag& taken : island.getGold_) taken = NO;
  data::Consumables& item = apdat().consList_[0];
  item.num_ = 99;
  Player& me = player();
  me.searchCourse_ = std::make_shared<SearchCourse>(course);
  me.searchCourse_->AddAchievePoint(data::Island::COL_KILL_ENEMY);
  me.reserveCasket_.Clear();
  me.reserveCasket_.Add({Player::CASKET_TYPE_RED, {data::Course::GET_EVENT_TYPE_ITEM, item.id_}});
  const int medals = me.GetResearchPoint(Player::POINT_GOLD);

  FormManager::GetInstance().Push(CreateSearchEnd(me.searchCourse_));
  driver.Frames(1);
  // The 40 % step is taken at once, and only once; nothing is paid before the confirmation.
  ASSERT_GE(island.getGold_.Size(), 2);
  EXPECT_EQ(island.getGold_[1], YES);
  EXPECT_EQ(island.getGold_[0], NO);
  EXPECT_EQ(me.GetResearchPoint(Player::POINT_GOLD), medals);
  driver.Until([&] { return island.achieveNow_ == 42 && Top() == "SearchEnd"; }, "the gauge's rise");
  driver.Frames(30);
  driver.Key("select");
  driver.Frames(2);
  EXPECT_EQ(me.GetResearchPoint(Player::POINT_GOLD), medals + 1);
  EXPECT_EQ(item.num_, 99);
  EXPECT_TRUE(item.IsFound());
  EXPECT_TRUE(me.reserveCasket_.IsEmpty());
  EXPECT_EQ(course.clearNum_, 1);
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

TEST_F(TripsTest, DetailsListsTheCasketsByKeyAndByClickAndWithNoneCloses) {
  data::Course& course = *AreaChip().GetArea()->GetOpenCourse()[0];
  Player& me = player();
  for (const int caskets : {1, 0}) {
    SCOPED_TRACE(caskets);
    me.searchCourse_ = std::make_shared<SearchCourse>(course);
    me.reserveCasket_.Clear();
    if (caskets > 0) me.reserveCasket_.Add({Player::CASKET_TYPE_RED, {data::Course::GET_EVENT_TYPE_MONEY, 500}});
    FormManager::GetInstance().Push(CreateSearchEnd(me.searchCourse_));
    driver.Until([&] { return driver.HasText("Details"); }, "the result's last step");
    driver.Key("soft1");
    driver.Frames(2);
    EXPECT_EQ(Top(), caskets > 0 ? "ShowReserveCasket" : "SearchEnd");
    if (caskets > 0) {
      driver.Key("soft2");
      driver.Frames(2);
      ASSERT_EQ(Top(), "SearchEnd");
      driver.ClickText("Details");
      driver.Frames(2);
      EXPECT_EQ(Top(), "ShowReserveCasket");
      driver.Key("soft2");
      driver.Frames(2);
    }
    driver.Key("select");
    driver.Frames(2);
    for (int i = 0; i < 20 && !Top().empty(); ++i) driver.Key("select");
  }
}

// The result's first bar is labelled with the course's name, which for an area's first course is the area's, and later
// with the island's: every area's and island's name of the tables stands whole on the plate of that label, in the tall
// window and in a wide one (1200 wide draws at the scale of 1280).
TEST_F(TripsTest, EveryAreaAndIslandNameFitsTheLabelOfTheResultsBar) {
  Player& me = player();
  for (const auto& [width, height] : {std::pair{480, 657}, {1280, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    driver.Resize(width, height);
    std::set<int> islands;
    for (const data::Area& area : apdat().areaList_) {
      ASSERT_FALSE(area.course_.IsEmpty()) << area.name_.ToUtf8();
      data::Course& course = apdat().courseList_[area.course_[0]];
      SCOPED_TRACE(area.name_.ToUtf8());
      ASSERT_EQ(course.name_, area.name_);
      me.searchCourse_ = std::make_shared<SearchCourse>(course);
      me.reserveCasket_.Clear();
      FormManager::GetInstance().Push(CreateSearchEnd(me.searchCourse_));
      driver.Frames(1);
      ASSERT_FALSE(driver.HasText("Caskets"));
      driver.Until([&] { return driver.HasText("Caskets"); }, "the course's rows");
      for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
      if (islands.insert(area.GetIsLand().id_).second) {
        driver.Until([&] { return driver.HasText("Explored"); }, "the island's rows");
        for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
      }
      apdat().RemoveAllSubForms();
    }
    EXPECT_EQ(islands.size(), apdat().islandList_.Size());
  }
}

TEST_F(TripsTest, TheCasketListsHeadingSaysMoreThanItsTitle) {
  player().reserveCasket_.Clear();
  player().reserveCasket_.Add({Player::CASKET_TYPE_RED, {data::Course::GET_EVENT_TYPE_MONEY, 500}});
  FormManager::GetInstance().Push(CreateShowReserveCasket());
  driver.Frames(5);
  const auto lower = [](std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  const std::string title = lower(Language::TranslateText("獲得宝箱").ToUtf8());
  const std::string heading = lower(Language::TranslateText("獲得宝箱一覧").ToUtf8());
  driver.ExpectText(Language::TranslateText("獲得宝箱一覧").ToUtf8());
  EXPECT_EQ(heading.find(title), std::string::npos) << "the heading \"" << heading << "\" repeats the title";
}

/// A route of one chip lands only after the usual limit has passed, and a route of none has nothing to land: both are
/// recorded, and the screen closes.
TEST_F(TripsTest, ARouteOfOneChipOrNoneIsRecordedAndCloses) {
  WorldMap& map = *apdat().worldMap_;
  const data::WorldChipModel* road = nullptr;
  const data::WorldChipModel* plain = nullptr;
  for (const data::WorldChipModel& model : apdat().worldChipModelList_) {
    if (model.IsRoad() && road == nullptr) road = &model;
    if (!model.IsRoad() && !model.IsRailroad() && plain == nullptr) plain = &model;
  }
  ASSERT_NE(road, nullptr);
  ASSERT_NE(plain, nullptr);
  for (auto& row : map.mapchips_) {
    for (WorldChip& chip : row) {
      const data::WorldChipModel* model = apdat().worldChipModelList_.Find(chip.modelId_);
      if (model != nullptr && model->IsRoad()) chip.modelId_ = plain->id_;
    }
  }
  const int islandID = apdat().islandList_[0].id_;
  for (const int chips : {1, 0}) {
    if (chips == 1) map.mapchips_[0][0].modelId_ = road->id_;
    if (chips == 0) map.mapchips_[0][0].modelId_ = plain->id_;
    player().eventFlag_[Player::FLAG_ROAD_OK] = NO;
    FormManager::GetInstance().Push(CreateOpenRoad(0, 0, islandID));
    for (int i = 0; i < 400 && Top() == "OpenRoad"; ++i) driver.Frames(1);
    for (int i = 0; i < 40 && !Top().empty(); ++i) driver.Key("select");
    EXPECT_EQ(player().eventFlag_[Player::FLAG_ROAD_OK], YES) << chips << " chips";
    EXPECT_NE(Top(), "OpenRoad") << chips << " chips";
  }
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

/// An area need not be one block: with a column and a ring that hold none of its cells, the discovery's flash and the
/// unlock's fade still sweep to its far side, and both screens end.
TEST_F(TripsTest, TheAnimationsOfAnAreaWithGapsEnd) {
  MapChip& parent = AreaChip();
  data::Area& area = *parent.GetArea();
  Map& map = *player().GetCurrentMap();
  MapChip& stray = map.At(0, 0);
  ASSERT_NE(stray.areaID_, parent.areaID_);
  stray.areaID_ = parent.areaID_;
  // The stray cell stands beyond both a column and a ring that are empty.
  std::set<int> columns;
  std::set<int> rings;
  for (const MapChip* chip : map.GetAreChips(&parent)) {
    columns.insert(chip->GetAX());
    rings.insert(std::abs(chip->GetAX() - parent.GetAX()) + std::abs(chip->GetAY() - parent.GetAY()));
  }
  ASSERT_LT(static_cast<int>(columns.size()), *columns.rbegin() - *columns.begin() + 1);
  ASSERT_LT(static_cast<int>(rings.size()), *rings.rbegin() + 1);

  const auto runToEnd = [&](const char* kind) {
    for (int i = 0; i < 1500 && Top() == kind; ++i) driver.Frames(1);
    EXPECT_NE(Top(), kind);
    for (int i = 0; i < 40 && !Top().empty(); ++i) driver.Key("select");
  };
  area.hide_ = YES;
  FormManager::GetInstance().Push(CreateFindArea(area));
  runToEnd("FindArea");
  EXPECT_FALSE(area.IsHide());
  area.searchEnd_ = NO;
  FormManager::GetInstance().Push(CreateBreakArea(area));
  runToEnd("BreakArea");
  EXPECT_TRUE(area.IsSearchEnd());
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

/// The campaign's areas that vanish, one as it is cleared and one by its event's line, leave no area behind: their
/// cells become plain land, and the island map stops showing the area.
TEST_F(TripsTest, AnAreaThatVanishesByItsClearingOrByItsEventLeavesPlainLand) {
  data::Area* brambles = nullptr;
  for (data::Area& area : apdat().areaList_) {
    if (area.IsRemovedWhenCleared() && area.GetIsLand().IsHome()) brambles = &area;
  }
  ASSERT_NE(brambles, nullptr);
  Map& map = *player().GetCurrentMap();
  std::vector<MapChip*> cells;
  for (int y = 0; y < map.GetHeightNum(); ++y) {
    for (int x = 0; x < map.GetWidthNum(); ++x) {
      if (map.At(x, y).areaID_ == brambles->id_) cells.push_back(&map.At(x, y));
    }
  }
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells.front()->GetArea(), brambles);
  const auto runToEnd = [&](const char* kind) {
    for (int i = 0; i < 1500 && Top() == kind; ++i) driver.Frames(1);
    for (int i = 0; i < 40 && !Top().empty(); ++i) driver.Key("select");
  };
  brambles->hide_ = YES;
  FormManager::GetInstance().Push(CreateFindArea(*brambles));
  runToEnd("FindArea");
  brambles->searchEnd_ = NO;
  FormManager::GetInstance().Push(CreateBreakArea(*brambles));
  runToEnd("BreakArea");
  EXPECT_TRUE(brambles->IsRemoved());
  for (const MapChip* cell : cells) EXPECT_EQ(cell->GetArea(), nullptr) << cell->GetAX() << "," << cell->GetAY();

  const data::FixEvent* tide = nullptr;
  int wreck = -1;
  for (const data::FixEvent& event : apdat().eventList_) {
    for (const Vector<int>& line : event.moveScript_) {
      if (line.Size() > 1 && line[0] == data::FixEvent::EVENT_TYPE_AREA_REMOVE) {
        tide = &event;
        wreck = line[1];
      }
    }
  }
  ASSERT_NE(tide, nullptr);
  ASSERT_FALSE(apdat().areaList_[wreck].IsRemoved());
  DelayEvent event(tide->id_);
  for (int i = 0; i < 20 && !event.IsFinished(); ++i) data::FixEvent::ExeEvent(event, true);
  EXPECT_TRUE(event.IsFinished());
  EXPECT_TRUE(apdat().areaList_[wreck].IsRemoved());
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

/// The choice of how to travel has no way out: the keys wrap round the buttons, a tap on one takes it at once, and a
/// single button is taken by a tap anywhere.
TEST_F(TripsTest, TheVehicleChoiceIsMadeByKeysOrAtOnceByATap) {
  for (data::Survival& tool : apdat().survivalList_) {
    if (tool.searchPlace_ == data::Survival::TYPE_MOVE_SEA || tool.searchPlace_ == data::Survival::TYPE_MOVE_SKY) {
      tool.Find();
    }
  }
  const String raft = player().GetSurvival(data::Survival::TYPE_MOVE_SEA)->name_;
  const Vector<int> both = {data::Survival::TYPE_MOVE_SKY, data::Survival::TYPE_MOVE_SEA};
  const auto choose = [&](const Vector<int>& tools, const std::function<void()>& act) {
    const SubFormPtr form = CreateVehicleSelect("Gull Rock", tools);
    FormManager::GetInstance().Push(form);
    driver.Frames(2);
    act();
    driver.Frames(2);
    EXPECT_NE(Top(), "VehicleSelect");
    return form->result_;
  };
  EXPECT_EQ(choose(both,
                   [&] {
                     driver.Key("soft2");  // No way back.
                     EXPECT_EQ(Top(), "VehicleSelect");
                     driver.Key("left");  // From the first button to the last.
                     driver.Key("select");
                   }),
            data::Survival::TYPE_MOVE_SEA);
  EXPECT_EQ(choose(both, [&] { driver.ClickText(raft.ToUtf8()); }), data::Survival::TYPE_MOVE_SEA);
  EXPECT_EQ(choose({data::Survival::TYPE_MOVE_SEA}, [&] { driver.Click(20, 20); }), data::Survival::TYPE_MOVE_SEA);
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

TEST_F(TripsTest, TheVehicleChoicesWideNamesStayInsideItsWindow) {
  for (data::Survival& tool : apdat().survivalList_) {
    if (tool.searchPlace_ == data::Survival::TYPE_VOMEL_MAN || tool.searchPlace_ == data::Survival::TYPE_MOVE_SEA) {
      tool.Find();
    }
  }
  FormManager::GetInstance().Push(
      CreateVehicleSelect("Gull Rock", {data::Survival::TYPE_VOMEL_MAN, data::Survival::TYPE_MOVE_SEA}));
  driver.Frames(2);
  const double scale = 480.0 / GameView::GetInstance().GetGameWidth();
  const auto rect = [&](const String& text) {
    const auto drawn = std::ranges::find_if(driver.Texts(), [&](const auto& t) { return t.text == text.ToUtf8(); });
    EXPECT_NE(drawn, driver.Texts().end()) << text.ToUtf8();
    return drawn == driver.Texts().end() ? platform::TextRect{} : drawn->rect;
  };
  // The window is 212 wide under its title; each name's bar reaches 5 beyond the name on either side.
  const platform::TextRect title = rect(Language::LT("メッセージ"));
  const double middle = title.x + title.width / 2.0;
  for (const int tool : {data::Survival::TYPE_VOMEL_MAN, data::Survival::TYPE_MOVE_SEA}) {
    const platform::TextRect name = rect(Language::LT(player().GetSurvival(tool)->name_));
    EXPECT_GE(name.x - 5 * scale, middle - 104 * scale) << name.x;
    EXPECT_LE(name.x + name.width + 5 * scale, middle + 104 * scale) << name.x;
  }
}

TEST_F(TripsTest, TheResultPausesLessAfterCasketsAndAHeldKeySkipsOnlyTheWaits) {
  data::Course& course = *AreaChip().GetArea()->GetOpenCourse()[0];
  data::Area& area = *course.GetArea();
  Player& me = player();
  // How many updates the result spends in each of its steps, up to its end.
  const auto stepLengths = [&](const SubFormPtr& form, bool held) {
    std::map<int, int> lengths;
    FormManager::GetInstance().Push(form);
    for (int i = 0; i < 2000; ++i) {
      // A key held from before the screen opened is not taken for held on it.
      if (held && i == 1) driver.PressKey("select");
      driver.Frames(1);
      const std::string text = form->ToString().ToUtf8();
      // "SubForm:kind,step,-1"
      const int step = std::stoi(text.substr(text.find(',') + 1));
      ++lengths[step];
      if (step == 8 && lengths[step] > 2) {
        driver.ReleaseKey("select");
        driver.Key("select");
        break;
      }
    }
    return lengths;
  };
  const int effect = 2 * std::max(apdat().resEffect_->seb[RESEFFECT_SEB_GET_EFFECT]->GetMaxFrame(), 1);
  const auto run = [&](int caskets, bool firstPerfect, bool held) {
    area.perfect_ = firstPerfect ? NO : YES;
    me.searchCourse_ = std::make_shared<SearchCourse>(course);
    me.searchCourse_->perfect_ = YES;
    me.reserveCasket_.Clear();
    for (int i = 0; i < caskets; ++i) {
      me.reserveCasket_.Add({Player::CASKET_TYPE_RED, {data::Course::GET_EVENT_TYPE_MONEY, 10}});
    }
    return stepLengths(CreateSearchEnd(me.searchCourse_), held);
  };
  // The pause before the island's gauge counts its rows from the number of caskets.
  EXPECT_EQ(run(0, false, false)[6], 4 * 9);
  EXPECT_EQ(run(3, false, false)[6], 9);
  // Held, the waits pass at once, but the stamp and the gauge take their time.
  std::map<int, int> held = run(0, true, true);
  EXPECT_LE(held[0], 1);
  EXPECT_LE(held[1], 1);
  EXPECT_LE(held[6], 4);
  EXPECT_EQ(held[4], effect + 41);
  EXPECT_GE(held[7], 6);
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

TEST_F(TripsTest, AGainAnnouncedWaitsForItsFramesAndKeepsTheStockWithinNinetyNine) {
  data::Consumables& item = apdat().consList_[0];
  for (const auto& [before, count, after] : {std::tuple{98, 5, 99}, {3, -5, 0}, {0, 2, 2}}) {
    item.num_ = static_cast<int8_t>(before);
    FormManager::GetInstance().Push(CreateGetEvent(0, data::FixEvent::EVENT_TYPE_GET_ITEM, item.id_, count));
    driver.Frames(2);
    driver.Key("select");  // Too early: ignored.
    EXPECT_EQ(Top(), "GameEvent");
    EXPECT_EQ(item.num_, before);
    driver.Frames(20);
    driver.Key("select");
    driver.Frames(1);
    EXPECT_NE(Top(), "GameEvent");
    EXPECT_EQ(item.num_, after) << before << " + " << count;
  }
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

TEST_F(TripsTest, AfterTheResultTheAreaNoLongerOffersToBreakOff) {
  apdat().eventList_.Clear();  // No scripted event screen stops the walk.
  MapChip& chip = AreaChip();
  data::Course& course = *chip.GetArea()->GetOpenCourse()[0];
  course.searchLength_ = 400;
  course.eventNum_ = {3, 3};
  course.fixEvent_ = {{10, 1}, {20, 0}, {30, 1}};
  course.surpriseEnemy_ = 0;
  player().researchPoint_[Player::POINT_FOOD] = 99;
  player().GoSearchArea(course);
  driver.Until(
      [&] {
        if (!Top().empty() && Top() != "SearchEnd") driver.Key("select");
        return Top() == "SearchEnd";
      },
      "the result", 6000);
  driver.Until(
      [&] {
        driver.Key("select");
        return Top().empty();
      },
      "the result's end");
  // The party still cheers on the strip, and then goes home.
  ASSERT_NE(player().searchCourse_, nullptr);
  ASSERT_EQ(player().state_, Player::STATE_SEARCH);

  FormManager::GetInstance().Push(CreateAreaSelect(chip));
  driver.Frames(2);
  EXPECT_FALSE(driver.HasText("Break off"));
  EXPECT_TRUE(driver.HasText("On the way"));
  driver.Key("select");
  EXPECT_FALSE(driver.IsDialogOpen());
  EXPECT_EQ(Top(), "AreaSelect");
  driver.Key("soft2");
  // It ends as a cleared run does: the area opens up, and everyone is home.
  driver.Until([] { return player().searchCourse_ == nullptr && Top().empty(); }, "the end of the run");
  EXPECT_EQ(player().state_, Player::STATE_NORMAL);
  EXPECT_TRUE(course.GetArea()->IsSearchEnd());
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

// Coming home from another island after a battle there: the question, then the fade that puts the leader and the
// party back at home; the island left behind is let go.
TEST_F(TripsTest, ComingHomeFromAnotherIslandAfterABattleBringsTheLeaderAndThePartyHome) {
  Player& me = player();
  const data::Island* away = nullptr;
  for (const data::Island& island : apdat().islandList_) {
    if (!island.IsHome() && away == nullptr) away = &island;
  }
  ASSERT_NE(away, nullptr);
  const auto onGameScreen = [] {
    return FormManager::GetInstance().GetTopForm().get() == static_cast<vomel::FormBase*>(apdat().frmGame_.get());
  };
  const auto answerUntil = [&](const std::function<bool()>& done, const std::string& what) {
    driver.Until(
        [&] {
          if (!onGameScreen()) driver.Key("select");
          return done();
        },
        what, 6000);
  };
  me.GoSearchMap(away->id_);
  answerUntil([&] { return me.IsCharSearchMap() && me.state_ == Player::STATE_NORMAL; }, "the arrival");

  data::Course* course = nullptr;
  for (data::Course& candidate : apdat().courseList_) {
    if (candidate.GetArea() && course == nullptr) course = &candidate;
  }
  ASSERT_NE(course, nullptr);
  StartSearchBattle(*course, (*apdat().groupList_.begin()).id_, 1, false);
  driver.Frames(2);
  answerUntil(onGameScreen, "the battle's end");
  ASSERT_TRUE(me.IsCharSearchMap());

  FormManager::GetInstance().Push(CreateReturnHome(true));
  driver.Frames(2);
  driver.Key("right");  // the second button: home
  driver.Key("select");
  driver.UntilText("Back home");
  EXPECT_TRUE(me.IsCharHomeMap());
  EXPECT_EQ(me.currentMapIndex_, Player::MAP_HOME);
  EXPECT_EQ(me.searchIslandIndex_, me.GetHomeIsland()->id_);
  EXPECT_EQ(me.map_[Player::MAP_SEARCH], nullptr);
  driver.Key("select");
  driver.Frames(20);
  int party = 0;
  for (const HumanPtr& creature : apdat().humans_[HUMAN_ENEMY]) {
    if (!creature->enemyModel_ || !creature->enemyModel_->IsForce()) continue;
    ++party;
    EXPECT_EQ(creature->map_, me.GetHomeMap());
    EXPECT_TRUE(creature->Visible());
    EXPECT_NE(creature->state_, Human::ENEMY_STATE_IN_PORT);
  }
  EXPECT_GT(party, 0);
  // The island goes on with its day, drawn all the while.
  driver.Frames(600);
}

TEST_F(TripsTest, TheLandingOnGullRockSaysHowToSailHomeAndThatWayLeads) {
  Player& me = player();
  const data::Island* rock = nullptr;
  for (const data::Island& island : apdat().islandList_) {
    if (island.GetName() == String("Gull Rock")) rock = &island;
  }
  ASSERT_NE(rock, nullptr);
  // Its cliffs, opened with the grove's clearing; its other areas open only as the cliffs are explored.
  for (data::Area& area : apdat().areaList_) {
    if (&area.GetIsLand() == rock && area.name_ == String("Gull Cliffs")) area.hide_ = NO;
  }
  // Each frame's lines, joined as they read: a talk wraps its sentences where the window ends.
  std::set<std::string> said;
  driver.WatchFrames([&] {
    std::string page;
    for (const platform::DrawnText& text : driver.Texts()) {
      for (const char c : " " + text.text) {
        if (c != ' ' || (!page.empty() && page.back() != ' ')) page += c;
      }
    }
    said.insert(page);
  });
  me.GoSearchMap(rock->id_);
  driver.Until(
      [&] {
        if (FormManager::GetInstance().GetTopForm().get() != apdat().frmGame_.get()) driver.Key("select");
        return me.IsCharSearchMap() && me.state_ == Player::STATE_NORMAL &&
               FormManager::GetInstance().GetTopForm().get() == apdat().frmGame_.get();
      },
      "the landing and its talk", 6000);
  driver.WatchFrames({});
  // What the talk's pages say: where to, and how: the one area open there, by its name and look.
  const auto saidPart = [&](const std::string& part) {
    return std::ranges::any_of(said, [&](const std::string& page) { return page.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(saidPart("When you want to sail home")) << "no page of the landing says how to sail home";
  EXPECT_TRUE(saidPart("forest of Gull Cliffs"));
  EXPECT_FALSE(saidPart("any area"));
  EXPECT_TRUE(saidPart("Go home."));
  // The landing's view does not reach the cliffs, so the page says to move it there.
  driver.Frames(2);
  const bool cliffsInView = std::ranges::any_of(driver.Texts(), [](const platform::DrawnText& text) {
    return text.text == "Gull Cliffs" && text.rect.x >= 0 &&
           text.rect.x + text.rect.width <= platform::window::DEFAULT_WIDTH;
  });
  EXPECT_TRUE(cliffsInView || saidPart("sail home, drag the")) << "the cliffs are out of sight on landing";

  // What the page says: the cliffs, a forest up and to the right of the wharf where the raft lands, and their Go home.
  Map& map = *me.GetCurrentMap();
  MapChip* area = nullptr;
  for (int y = 0; y < map.GetHeightNum() && area == nullptr; ++y) {
    for (int x = 0; x < map.GetWidthNum() && area == nullptr; ++x) {
      MapChip& chip = map.At(x, y);
      if (chip.GetArea() != nullptr && map.GetParentChip(&chip) == &chip && !chip.GetArea()->IsHide()) area = &chip;
    }
  }
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->GetArea()->name_.ToUtf8(), "Gull Cliffs");
  const MapChip* wharf = nullptr;
  for (int y = 0; y < map.GetHeightNum() && wharf == nullptr; ++y) {
    for (int x = 0; x < map.GetWidthNum() && wharf == nullptr; ++x) {
      if (map.At(x, y).GetModel().CheckOriginalType(data::ChipModel::TYPE_WHARF)) wharf = &map.At(x, y);
    }
  }
  ASSERT_NE(wharf, nullptr);
  EXPECT_LT(area->GetDrawY(), wharf->GetDrawY()) << "the cliffs are not up from the wharf";
  EXPECT_GT(area->GetDrawX(), wharf->GetDrawX()) << "the cliffs are not right of the wharf";
  EXPECT_FALSE(area->GetArea()->IsSearchEnd()) << "an area not explored yet, still drawn as forest";
  FormManager::GetInstance().Push(CreateAreaSelect(*area));
  driver.Frames(3);
  driver.ExpectText("Go home");
  driver.Key("left");
  driver.Key("select");
  driver.UntilText("go back to");
  driver.Key("right");
  driver.Key("select");
  driver.UntilText("Back home");
  EXPECT_TRUE(me.IsCharHomeMap());
  EXPECT_EQ(me.searchIslandIndex_, me.GetHomeIsland()->id_);
}

}  // namespace
}  // namespace orvanta
namespace orvanta {
namespace {

/// The result with its pictures drawn.
class TripsPictureTest : public GameTest {
 protected:
  explicit TripsPictureTest(DriverOptions options = {.pixels = true}) : GameTest(std::move(options)) {}

  /// The parent cell of the first area of the island shown that has an open course.
  static MapChip* AreaWithACourse() {
    Map& map = *player().GetCurrentMap();
    for (int y = 0; y < map.GetHeightNum(); ++y) {
      for (int x = 0; x < map.GetWidthNum(); ++x) {
        MapChip& each = map.At(x, y);
        if (each.GetArea() != nullptr && map.GetParentChip(&each) == &each &&
            !each.GetArea()->GetOpenCourse().IsEmpty()) {
          return &each;
        }
      }
    }
    return nullptr;
  }

  /// In the area box of a run under way, the expedition's tag leaves the run's ratio as it would be without it.
  void ExpectTheTagLeavesTheRatioReadable() {
    apdat().eventList_.Find(data::EV_FIRST_SELECT_AREA)->exeNum_ = 1;
    MapChip* chip = AreaWithACourse();
    ASSERT_NE(chip, nullptr);
    data::Area& area = *chip->GetArea();
    area.new_ = NO;
    Player& me = player();
    me.GoSearchArea(*area.GetOpenCourse()[0]);
    SearchCourse& run = *me.searchCourse_;
    const String title = area.name_ + " Lv" + static_cast<int>(area.lv_);
    const double scale = static_cast<double>(driver.Screen().width()) / GameView::GetInstance().GetGameWidth();
    // The ratio stands right-aligned at 93 + p over the track at 91; under way the tag of the expedition is drawn too,
    // on its way there it is not, and nothing else in that band differs between the two.
    for (const int ratio : {0, 7, 46, 99}) {
      run.playerPosX_ = static_cast<float>(run.GetCourse().GetLength() * ratio / 100 + 1);
      std::vector<platform::Bitmap> shots;
      int left = 0;
      int top = 0;
      for (const Player::State state : {Player::STATE_GOING, Player::STATE_SEARCH}) {
        me.state_ = state;
        FormManager::GetInstance().Push(CreateAreaSelect(*chip));
        driver.Frames(2);
        shots.push_back(driver.Screen());
        const auto drawn =
            std::ranges::find_if(driver.Texts(), [&](const auto& t) { return t.text == title.ToUtf8(); });
        ASSERT_NE(drawn, driver.Texts().end()) << title.ToUtf8();
        left = static_cast<int>(drawn->rect.x + drawn->rect.width / 2.0 - 146 * scale);
        top = static_cast<int>(drawn->rect.y - 51 * scale);
        apdat().RemoveAllSubForms();
        driver.Frames(1);
      }
      const int p = run.GetSearchRatio() * 112 / 100;
      int covered = 0;
      for (int y = top + static_cast<int>(90 * scale); y < top + static_cast<int>(99 * scale); ++y) {
        for (int x = left + static_cast<int>((93 + p - 22) * scale); x < left + static_cast<int>((93 + p + 7) * scale);
             ++x) {
          covered += shots[0].At(x, y) != shots[1].At(x, y) ? 1 : 0;
        }
      }
      EXPECT_EQ(covered, 0) << "the tag covers the ratio at " << run.GetSearchRatio() << " %";
    }
    me.state_ = Player::STATE_NORMAL;
    EXPECT_EQ(driver.Stats().caughtErrors, 0);
  }
};

TEST_F(TripsPictureTest, TheLastLevelsMarkBlinksWithItsPipAndThePlateIsOutlinedAllRound) {
  Player& me = player();
  data::Island* island = nullptr;
  for (data::Island& each : apdat().islandList_) {
    if (island == nullptr && !each.investEnvent_.IsEmpty() && !each.investEnvent_[0].IsEmpty()) island = &each;
  }
  ASSERT_NE(island, nullptr);
  me.heliGoIsland_ = island->id_;
  me.heliInvestType_ = 0;
  island->investEnventStep_[0] = island->investEnvent_[0].Size() - 1;
  const SubFormPtr form = CreateInvestIsland();
  FormManager::GetInstance().Push(form);
  driver.Frames(2);

  // The window stands in the middle of the view: the plate's top left corner, at (47, 39), is the first pixel of its
  // outline's colour, and the rest is found from there.
  constexpr uint32_t EDGE = 0xFFFFCCD9;
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  driver.Frames(10);
  const platform::Bitmap first = driver.Screen();
  int left = -1;
  int top = -1;
  for (int y = 0; y < first.height() && left < 0; ++y) {
    for (int x = 0; x < first.width() && left < 0; ++x) {
      if (first.At(x, y) == EDGE) left = x, top = y;
    }
  }
  ASSERT_GE(left, 0) << "no plate";
  const auto at = [&](const platform::Bitmap& screen, int x, int y) {
    return screen.At(left + static_cast<int>((static_cast<float>(x - 47) + 0.5f) * scale),
                     top + static_cast<int>((static_cast<float>(y - 39) + 0.5f) * scale));
  };
  for (const auto& [x, y] : {std::pair{47, 49}, {175, 49}, {100, 39}, {100, 59}}) {
    EXPECT_EQ(at(first, x, y), EDGE) << "the plate's edge at " << x << ", " << y;
  }

  const SpriteBounds mark = apdat().resCom_->seb[RESCOM_SEB_MAX]->GetBoundingRect();
  const int markX = 159 + mark.x + mark.w * 3 / 4;
  const int markY = 128 + mark.y + mark.h / 2;
  uint32_t last = at(first, markX, markY);
  int changes = 0;
  for (int frame = 0; frame < 600 && form->CheckUsable() && changes < 3; ++frame) {
    driver.Frames(1);
    if (const uint32_t now = at(driver.Screen(), markX, markY); now != last) {
      ++changes;
      last = now;
    }
  }
  // On with the new pip, off with it, and on for good.
  EXPECT_EQ(changes, 3) << "the mark did not blink";
  FormManager::GetInstance().Pop(form);
}

/// The colours of a gauge of `sebID` from the common set, drawn half full on black.
std::set<uint32_t> GaugeColours(int sebID) {
  platform::gpu::BeginFrame();
  Graphics g;
  g.Init();
  g.ResetRender();
  g.SetColor(Graphics::BLACK);
  g.FillRect(0, 0, 120, 40);
  DrawMater(g, *apdat().resCom_, sebID, 60, 20, 50);
  const platform::Bitmap screen = platform::gpu::ReadScreen();
  std::set<uint32_t> colours;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) colours.insert(screen.At(x, y));
  }
  colours.erase(0xFF000000);
  return colours;
}

TEST_F(TripsPictureTest, AnIslandsProgressIsTheGaugeOfTheResultAndTheMainScreen) {
  std::set<uint32_t> own = GaugeColours(RESCOM_SEB_MATER);
  for (const uint32_t colour : GaugeColours(RESCOM_SEB_DEVELOP_GAUGE)) own.erase(colour);
  ASSERT_FALSE(own.empty()) << "the two gauges look alike";

  WorldMap& chart = *apdat().worldMap_;
  WorldChip* away = nullptr;
  for (const data::Island& island : apdat().islandList_) {
    for (WorldChip* chip : island.IsHome() ? Vector<WorldChip*>() : chart.GetIslandGroup(island.id_)) {
      if (away == nullptr && chart.GetParentChip(chip) == chip) away = chip;
    }
  }
  ASSERT_NE(away, nullptr);
  FormManager::GetInstance().Push(CreateIslnadInfo(*away));
  driver.Frames(5);
  const platform::Bitmap screen = driver.Screen();
  // The gauge stands at x 130 on the label's line, the label at 95, and the figure of the percentage ends at 195.
  const platform::DrawnText* label = nullptr;
  for (const platform::DrawnText& text : driver.Texts()) {
    if (text.text == "Achieved") label = &text;
  }
  ASSERT_NE(label, nullptr);
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  bool shown = false;
  for (int y = label->rect.y - static_cast<int>(4 * scale); y < label->rect.y + label->rect.height; ++y) {
    for (int x = label->rect.x + static_cast<int>(33 * scale); x < label->rect.x + static_cast<int>(80 * scale); ++x) {
      shown = shown || own.contains(screen.At(x, y));
    }
  }
  EXPECT_TRUE(shown);
}

/// The same in a wide window.
class WideTripsPictureTest : public TripsPictureTest {
 protected:
  WideTripsPictureTest() : TripsPictureTest(DriverOptions{.width = 1280, .height = 720, .pixels = true}) {}
};

TEST_F(WideTripsPictureTest, TheArrivalsSeaRunsAcrossTheWholeBand) {
  FormManager::GetInstance().Push(CreateArriveIsland(apdat().islandList_[0], true));
  driver.Until([&] { return driver.HasText("Arrived at"); }, "the title");
  driver.Frames(10);
  const platform::Bitmap screen = driver.Screen();
  const GameForm& game = *apdat().frmGame_;
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  // The band is 66 high in the middle of the game screen, its fill showing only where the scene leaves it bare; the
  // sea lies on its lower half, also at the right end of a wide band.
  constexpr uint32_t FILL = 0xFF65A0B6;
  const int top = game.GetGameHeight() / 2 - 33;
  const int x = GameView::GetInstance().GetX() + static_cast<int>((game.GetGameWidth() - 4) * scale);
  for (int y = top + 34; y < top + 63; ++y) {
    const int row = GameView::GetInstance().GetY() + static_cast<int>(static_cast<float>(y) * scale);
    EXPECT_NE(screen.At(x, row), FILL) << "bare band at x " << x << ", y " << row;
  }
}

/// The store's counters hang over the island's view: the cells of an area that is found or cleared move beneath them.
TEST_F(TripsPictureTest, TheStoresCountersStayOverTheCellsOfAnAreaFoundOrCleared) {
  // The widest area of the home island, which reaches the top of the view when the camera stands on its middle.
  data::Area* area = nullptr;
  std::map<int, int> cells;
  const Map& map = *player().GetCurrentMap();
  for (int y = 0; y < map.GetHeightNum(); ++y) {
    for (int x = 0; x < map.GetWidthNum(); ++x) ++cells[map.At(x, y).areaID_];
  }
  for (data::Area& each : apdat().areaList_) {
    if (!each.GetIsLand().IsHome() || each.IsHide() || each.IsRemoved()) continue;
    if (area == nullptr || cells[each.id_] > cells[area->id_]) area = &each;
  }
  ASSERT_NE(area, nullptr);
  const GameView& view = GameView::GetInstance();
  const float scale = view.GetScaleRatio() / 100;
  const int shift = apdat().frmGame_->GetGameWidth() - 240;
  const auto across = [&](int x) { return view.GetX() + static_cast<int>(static_cast<float>(shift + x) * scale); };
  const auto down = [&](int y) { return view.GetY() + static_cast<int>(static_cast<float>(y) * scale); };
  // From the food's icon to the medals' gauge.
  const int left = across(106);
  const int right = across(239);
  const int top = down(GameForm::VIEW_Y);
  const int bottom = down(Hud::PointGaugesBottom());
  const auto counters = [&](const platform::Bitmap& screen) {
    std::vector<uint32_t> pixels;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) pixels.push_back(screen.At(x, y));
    }
    return pixels;
  };
  // The counters' own pixels are those that stay when the island moves beneath them.
  for (int i = 0; i < 100 && FormManager::GetInstance().GetTopForm() != apdat().frmGame_; ++i) driver.Key("select");
  driver.Frames(30);
  const std::vector<uint32_t> before = counters(driver.Screen());
  driver.Drag(240, 400, 300, 480);
  driver.Frames(2);
  const std::vector<uint32_t> moved = counters(driver.Screen());
  std::vector<size_t> own;
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i] == moved[i]) own.push_back(i);
  }
  ASSERT_GT(own.size(), before.size() / 2);

  // The area is found, its cells falling into place from above, and then cleared, the cells fading in.
  for (const SubFormType kind : {TYPE_FIND_AREA, TYPE_BREAK_AREA}) {
    SCOPED_TRACE(KindOf(kind).name);
    const auto animating = [kind] {
      const auto sub = std::dynamic_pointer_cast<SubForm>(FormManager::GetInstance().GetTopForm());
      return sub && sub->type_ == kind;
    };
    if (kind == TYPE_FIND_AREA) {
      area->hide_ = YES;
      FormManager::GetInstance().Push(CreateFindArea(*area));
    } else {
      area->searchEnd_ = NO;
      FormManager::GetInstance().Push(CreateBreakArea(*area));
    }
    size_t worst = 0;
    for (int i = 0; i < 1500 && animating(); ++i) {
      driver.Frames(1);
      const std::vector<uint32_t> now = counters(driver.Screen());
      worst = std::max(worst,
                       static_cast<size_t>(std::ranges::count_if(own, [&](size_t n) { return now[n] != before[n]; })));
    }
    EXPECT_FALSE(animating());
    // A few of the island's own pixels may have been alike in both places.
    EXPECT_LT(worst, own.size() / 100) << "of " << own.size() << " pixels of the counters";
    for (int i = 0; i < 40 && FormManager::GetInstance().GetTopForm() != apdat().frmGame_; ++i) driver.Key("select");
  }
}

/// Where the conquest stamp stands on the default screen.
std::vector<uint32_t> StampPixels(const platform::Bitmap& screen) {
  std::vector<uint32_t> pixels;
  for (int y = 384; y < 440; ++y) {
    for (int x = 236; x < 292; ++x) pixels.push_back(screen.At(x, y));
  }
  return pixels;
}

TEST_F(TripsPictureTest, TheConquestStampTellsAPerfectAreaFromAPlainOne) {
  data::Course* course = nullptr;
  for (data::Course& each : apdat().courseList_) {
    if (each.GetArea() != nullptr && &each.GetArea()->GetIsLand() == &apdat().islandList_[0]) course = &each;
  }
  ASSERT_NE(course, nullptr);
  std::vector<std::vector<uint32_t>> stamps;
  for (const Flag perfect : {YES, NO}) {
    // Already perfect or not perfect at all, so that the stamp stands in its row while the casket opens.
    course->GetArea()->perfect_ = perfect;
    Player& me = player();
    me.searchCourse_ = std::make_shared<SearchCourse>(*course);
    me.reserveCasket_.Clear();
    me.reserveCasket_.Add({Player::CASKET_TYPE_RED, {data::Course::GET_EVENT_TYPE_MONEY, 10}});
    const SubFormPtr form = CreateSearchEnd(me.searchCourse_);
    FormManager::GetInstance().Push(form);
    driver.Until([&] { return form->ToString().EndsWith(",5,-1"); }, "the caskets");
    stamps.push_back(StampPixels(driver.Screen()));
    driver.Until(
        [&] {
          driver.Key("select");
          return !driver.IsTopForm("SearchEndForm");
        },
        "the result's end");
  }
  EXPECT_NE(stamps[0], stamps[1]);
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

TEST_F(TripsPictureTest, AFirstPerfectRunsStampStandsOnItsBarAndClearOfTheNext) {
  data::Course* course = nullptr;
  for (data::Course& each : apdat().courseList_) {
    if (each.GetArea() != nullptr && &each.GetArea()->GetIsLand() == &apdat().islandList_[0]) course = &each;
  }
  ASSERT_NE(course, nullptr);
  course->GetArea()->perfect_ = NO;
  Player& me = player();
  me.searchCourse_ = std::make_shared<SearchCourse>(*course);
  me.searchCourse_->perfect_ = YES;
  me.reserveCasket_.Clear();
  me.reserveCasket_.Add({Player::CASKET_TYPE_RED, {data::Course::GET_EVENT_TYPE_MONEY, 10}});
  const SubFormPtr form = CreateSearchEnd(me.searchCourse_);
  FormManager::GetInstance().Push(form);

  // A first perfect run writes its rows without the stamp, and stamps it afterwards; what differs is the stamp.
  driver.Until([&] { return driver.HasText("Caskets"); }, "the rows");
  const platform::Bitmap before = driver.Screen();
  const auto label = [&](std::string_view text) {
    const auto drawn = std::ranges::find_if(driver.Texts(), [&](const auto& t) { return t.text == text; });
    EXPECT_NE(drawn, driver.Texts().end()) << text;
    return drawn == driver.Texts().end() ? platform::TextRect{} : drawn->rect;
  };
  const platform::TextRect area = label("Area");
  const platform::TextRect caskets = label("Caskets");
  driver.Until([&] { return form->ToString().EndsWith(",5,-1"); }, "the caskets");
  const platform::Bitmap after = driver.Screen();

  // The stamp stands at 105 to 129 of the window, whose left edge lies 4 left of the bars' left edge at 0.
  const double scale = 480.0 / GameView::GetInstance().GetGameWidth();
  const int left = static_cast<int>((GameView::GetInstance().GetGameWidth() - 214) / 2.0 * scale + 100 * scale);
  const int right = static_cast<int>(left + 34 * scale);
  // Labels stand centred on their bars; the stamp's row lies between the middles of the rows above and below.
  const double barMiddle = area.y + area.height / 2.0;
  const double pitch = caskets.y - area.y;
  ASSERT_GT(pitch, 0);
  int top = -1;
  int bottom = -1;
  for (int y = static_cast<int>(barMiddle - pitch); y < static_cast<int>(barMiddle + pitch); ++y) {
    for (int x = left; x < right; ++x) {
      if (before.At(x, y) == after.At(x, y)) continue;
      if (top < 0) top = y;
      bottom = y;
    }
  }
  ASSERT_GE(top, 0) << "no stamp";
  EXPECT_NEAR((top + bottom) / 2.0, barMiddle, 2 * scale);
  EXPECT_LT(bottom, barMiddle + pitch / 2) << "the stamp reaches across the gap to the next bar";
}

TEST_F(TripsPictureTest, TheExpeditionsTagLeavesTheRatioOfTheRunReadable) { ExpectTheTagLeavesTheRatioReadable(); }

TEST_F(WideTripsPictureTest, TheExpeditionsTagLeavesTheRatioOfTheRunReadable) { ExpectTheTagLeavesTheRatioReadable(); }

TEST_F(TripsPictureTest, AnExploredCoursesStripAndTheCostsLabelKeepToTheirPlaces) {
  apdat().eventList_.Find(data::EV_FIRST_SELECT_AREA)->exeNum_ = 1;
  MapChip* chip = AreaWithACourse();
  ASSERT_NE(chip, nullptr);
  data::Area& area = *chip->GetArea();
  // Seen before, so that no mark stands before the title.
  area.new_ = NO;
  const String title = area.name_ + " Lv" + static_cast<int>(area.lv_);

  // Unexplored, the strip is a grey gradient; explored, the course's far band, which is wider than the strip. Right of
  // the strip's frame, which ends at 206 of the window's 240, and inside the box, both look the same.
  std::vector<platform::Bitmap> shots;
  int left = 0;
  int top = 0;
  int costRight = 0;
  const double scale = 480.0 / GameView::GetInstance().GetGameWidth();
  for (const Flag explored : {NO, YES}) {
    area.searchEnd_ = explored;
    FormManager::GetInstance().Push(CreateAreaSelect(*chip));
    driver.Frames(3);
    shots.push_back(driver.Screen());
    const auto drawn = std::ranges::find_if(driver.Texts(), [&](const auto& t) { return t.text == title.ToUtf8(); });
    ASSERT_NE(drawn, driver.Texts().end()) << title.ToUtf8();
    // The title is centred on 146 of the window at 51.
    left = static_cast<int>(drawn->rect.x + drawn->rect.width / 2.0 - 146 * scale);
    top = static_cast<int>(drawn->rect.y - 51 * scale);
    const auto cost = std::ranges::find_if(driver.Texts(), [](const auto& t) { return t.text == "Cost"; });
    ASSERT_NE(cost, driver.Texts().end());
    costRight = cost->rect.x + cost->rect.width;
    driver.Key("soft2");
    driver.Frames(3);
  }
  int leaked = 0;
  for (int y = top + static_cast<int>(74 * scale); y < top + static_cast<int>(101 * scale); ++y) {
    for (int x = left + static_cast<int>(208 * scale); x < left + static_cast<int>(212 * scale); ++x) {
      leaked += shots[0].At(x, y) != shots[1].At(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(leaked, 0) << "the band runs out of the strip at " << left + static_cast<int>(208 * scale) << ", "
                       << top + static_cast<int>(74 * scale);
  // The cost's label stands left of its food icon at 37.
  EXPECT_LE(costRight, left + static_cast<int>(37 * scale)) << "the label runs into the icon";
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

/// The window-pixel left edge of a drawn text that contains `text`.
int LeftOf(const TestDriver& driver, std::string_view text) {
  for (const platform::DrawnText& drawn : driver.Texts()) {
    if (drawn.text.find(text) != std::string::npos) return drawn.rect.x;
  }
  ADD_FAILURE() << "\"" << text << "\" is not drawn";
  return 0;
}

TEST_F(TripsTest, AnIslandsNameKeepsClearOfTheIconOfItsKind) {
  WorldMap& map = *apdat().worldMap_;
  const data::Island* away = nullptr;
  WorldChip* chip = nullptr;
  for (const data::Island& island : apdat().islandList_) {
    if (island.IsHome() || island.IsUninhabited() || island.IsPirateShip() || island.IsColosseum()) continue;
    for (WorldChip* each : map.GetIslandGroup(island.id_)) {
      if (map.GetParentChip(each) == each) chip = each;
    }
    if (chip != nullptr) {
      away = &island;
      break;
    }
  }
  ASSERT_NE(chip, nullptr);
  FormManager::GetInstance().Push(CreateIslnadInfo(*chip));
  driver.Frames(3);

  // Two labels at known places of the window give its scale and origin.
  constexpr int ACHIEVED_X = 95;
  constexpr int EXPLORED_X = 112;
  const int achieved = LeftOf(driver, "Achieved");
  const int explored = LeftOf(driver, "Explored");
  ASSERT_GT(explored, achieved);
  const double scale = static_cast<double>(explored - achieved) / (EXPLORED_X - ACHIEVED_X);
  const double nameX = ACHIEVED_X + (LeftOf(driver, away->GetName().ToUtf8()) - achieved) / scale;

  const SpriteBounds icon = apdat().resWindowItem_->seb[RESWINDOW_INHABITED]->GetBoundingRect(0);
  const int iconRight = 8 + icon.x + icon.w;
  EXPECT_GE(nameX, iconRight + 1) << "a gap after the icon, which ends at " << iconRight;
  EXPECT_GE(nameX, 37.5) << "no further left than the layout's column";
}

/// The chip of the first island away from home where people live, or null.
WorldChip* InhabitedIslandAway() {
  WorldMap& map = *apdat().worldMap_;
  WorldChip* chip = nullptr;
  for (const data::Island& island : apdat().islandList_) {
    if (island.IsHome() || island.IsUninhabited() || island.IsPirateShip() || island.IsColosseum()) continue;
    for (WorldChip* each : map.GetIslandGroup(island.id_)) {
      if (map.GetParentChip(each) == each) chip = each;
    }
    if (chip != nullptr) return chip;
  }
  return nullptr;
}

TEST_F(TripsTest, TheInvestedLabelStandsAtItsOwnColumnAlsoInEnglish) {
  WorldChip* chip = InhabitedIslandAway();
  ASSERT_NE(chip, nullptr);
  FormManager::GetInstance().Push(CreateIslnadInfo(*chip));
  driver.Frames(3);

  // "Achieved" keeps the English column of its own, 4 left of the one that "Invested" shares with the Japanese.
  constexpr int ACHIEVED_X = 95;
  constexpr int EXPLORED_X = 112;
  constexpr int INVESTED_X = 99;
  const int achieved = LeftOf(driver, "Achieved");
  const double scale = static_cast<double>(LeftOf(driver, "Explored") - achieved) / (EXPLORED_X - ACHIEVED_X);
  EXPECT_NEAR(ACHIEVED_X + (LeftOf(driver, "Invested") - achieved) / scale, INVESTED_X, 0.5);
  for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
}

TEST_F(TripsTest, TheSumInvestedStandsOnTheLineBelowItsLabel) {
  WorldChip* chip = InhabitedIslandAway();
  ASSERT_NE(chip, nullptr);
  FormManager::GetInstance().Push(CreateIslnadInfo(*chip));
  driver.Frames(3);

  const platform::DrawnText* label = nullptr;
  for (const platform::DrawnText& text : driver.Texts()) {
    if (text.text == LT("投資").ToUtf8()) label = &text;
  }
  ASSERT_NE(label, nullptr);
  const platform::TextRect at = label->rect;
  // The sum is drawn in digit pictures right of its label, on the next line down: none of them shares the label's
  // line.
  int beside = 0;
  int below = 0;
  for (const platform::DrawnBox& box : driver.Boxes()) {
    if (!box.mark || box.rect.x <= at.x + at.width) continue;
    if (box.rect.y < at.y + at.height && at.y < box.rect.y + box.rect.height) ++beside;
    if (box.rect.y >= at.y + at.height && box.rect.y < at.y + 3 * at.height) ++below;
  }
  EXPECT_EQ(beside, 0) << "a figure beside \"" << label->text << "\" at " << at.x << ", " << at.y;
  EXPECT_GE(below, 1) << "the sum, below \"" << label->text << "\" at " << at.x << ", " << at.y;
}

TEST_F(TripsTest, EveryAreasTitleStaysOnItsBannerWithOrWithoutItsNewMark) {
  data::Area& area = *AreaChip().GetArea();
  const auto [name, lv, isNew] = std::tuple{area.name_, area.lv_, area.new_};
  int shown = 0;
  for (const data::Area& each : apdat().areaList_) {
    for (const Flag seen : {YES, NO}) {
      SCOPED_TRACE(each.name_.ToUtf8());
      // The area of the chosen cell takes the name and level of each one in turn.
      area.name_ = each.name_;
      area.lv_ = each.lv_;
      area.new_ = seen == YES ? NO : YES;
      for (const SubFormPtr& form : {CreateAreaSelect(AreaChip()), CreateFindArea(area)}) {
        FormManager::GetInstance().Push(form);
        driver.Frames(40);
        for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
        apdat().RemoveAllSubForms();
        driver.Frames(2);
        ++shown;
      }
    }
  }
  EXPECT_GE(shown, 4);
  area.name_ = name;
  area.lv_ = lv;
  area.new_ = isNew;
}

TEST_F(TripsTest, EachInvestmentsExplanationStaysInsideTheWindowOfTheChoice) {
  WorldMap& map = *apdat().worldMap_;
  data::Island* away = nullptr;
  WorldChip* chip = nullptr;
  for (data::Island& island : apdat().islandList_) {
    if (island.IsHome() || island.IsUninhabited() || island.IsPirateShip() || island.IsColosseum()) continue;
    for (WorldChip* each : map.GetIslandGroup(island.id_)) {
      if (map.GetParentChip(each) == each) chip = each;
    }
    if (chip != nullptr) {
      away = &island;
      break;
    }
  }
  ASSERT_NE(chip, nullptr);
  for (Flag& open : away->investOk_) open = YES;
  apdat().eventList_.Find(data::EV_FIRST_SELECT_INVEST)->exeNum_ = 1;
  FormManager::GetInstance().Push(CreateIslnadInfo(*chip));
  driver.Frames(3);
  driver.Key("select");  // Invest: the choice of what to invest in.
  driver.Frames(3);

  // The window of the choice is 146 wide, and its caption "Now" stands 31 from its left edge.
  constexpr int WINDOW_W = 146;
  constexpr int NOW_X = 31;
  constexpr int MARGIN = 5;
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  const float left = static_cast<float>(LeftOf(driver, "Now")) - NOW_X * scale;
  std::set<std::string> shown;
  for (int row = 0; row < away->investOk_.Size(); ++row) {
    for (const int kind : {0, 1, 2, 3}) {
      const std::string text = LT(data::Island::investExplain_[kind]).ToUtf8();
      for (const platform::DrawnText& drawn : driver.Texts()) {
        if (drawn.text != text) continue;
        shown.insert(text);
        EXPECT_GE(drawn.rect.x, left + MARGIN * scale) << text;
        EXPECT_LE(drawn.rect.x + drawn.rect.width, left + (WINDOW_W - MARGIN) * scale) << text;
      }
    }
    driver.Key("down");
    driver.Frames(2);
  }
  EXPECT_EQ(shown.size(), 4U) << "every kind was chosen in turn";
}

}  // namespace
}  // namespace orvanta
