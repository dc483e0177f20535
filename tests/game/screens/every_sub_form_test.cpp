// Opens every kind of sub-screen, works it a little and draws it, and finds no caught error and no untranslated text;
// then opens each again in every size of window that the layouts serve, and finds every text whole in its box.
// Each kind has one row: an opening, or a place in the list of the kinds that are not written yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "drive/game/fixture.h"
#include "drive/game/text_room.h"
#include "framework/core/property.h"
#include "framework/host/touch_component.h"
#include "framework/host/touch_option.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/group.h"
#include "game/gamedata/island.h"
#include "game/gamedata/news.h"
#include "game/gamedata/research.h"
#include "game/gamedata/survival.h"
#include "game/island/building.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/common/new_game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/screens/sub/trips/search_end_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/store/market.h"
#include "game/view/game_view.h"
#include "game/world/search_course.h"
#include "game/world/world_map.h"
#include "support/game_test.h"
#include "support/new_badges.h"

namespace orvanta {
namespace {

/// What a kind is opened over.
enum class Over { Title, NewGame, LateGame };

struct Opening {
  SubFormType type;
  Over over;
  /// Null where the game opens the screen itself.
  std::function<SubFormPtr()> make;
  /// For kinds that only other screens open: the keys that lead from the made screen to the one of the kind, which is
  /// then on top.
  std::vector<const char*> keys = {};
  bool reached = false;
};

/// The kinds that are not written yet, with the factory that will make them once they are, where there is one. Opening
/// one of these still throws; when a kind is written, move it to `Openings`.
struct Gap {
  SubFormType type;
  std::function<SubFormPtr()> make;
};

const std::vector<Gap>& Gaps() {
  static const std::vector<Gap> gaps = {};
  return gaps;
}

/// The parent cell of an area of the home island that has an open course.
MapChip& AreaChip() {
  Map& map = *player().GetHomeMap();
  for (int y = 0; y < map.GetHeightNum(); ++y) {
    for (int x = 0; x < map.GetWidthNum(); ++x) {
      MapChip& chip = map.At(x, y);
      if (chip.GetArea() != nullptr && map.GetParentChip(&chip) == &chip &&
          !chip.GetArea()->GetOpenCourse().IsEmpty()) {
        return chip;
      }
    }
  }
  throw std::runtime_error("no area with an open course");
}

/// The parent cell of the first island that is not home.
WorldChip& IslandAway() {
  WorldMap& map = *apdat().worldMap_;
  for (const data::Island& island : apdat().islandList_) {
    if (island.IsHome()) continue;
    for (WorldChip* chip : map.GetIslandGroup(island.id_)) {
      if (map.GetParentChip(chip) == chip) return *chip;
    }
  }
  throw std::runtime_error("no island away from home");
}

/// A piece of equipment, made owned.
data::Equip& OwnedEquip() {
  data::Equip& equip = apdat().equipList_[0];
  if (equip.num_ < 1) equip.num_ = 1;
  return equip;
}

/// Puts up a finished building of that type on the home island.
void BuildAtHome(int type) {
  const data::ChipModel* model = nullptr;
  for (const data::ChipModel& candidate : apdat().chipModel_) {
    if (candidate.CheckType(type)) model = &candidate;
  }
  if (model == nullptr) throw std::runtime_error("no such building");
  Map& map = *player().GetHomeMap();
  for (int y = 0; y < map.GetHeightNum(); ++y) {
    for (int x = 0; x < map.GetWidthNum(); ++x) {
      if (!map.At(x, y).CheckBuild(model)) continue;
      map.At(x, y).Build(model->id_);
      map.At(x, y).building_->build_ = NO;
      map.UpdataMapInfo(false);
      return;
    }
  }
  throw std::runtime_error("no room for the building");
}

/// Lets the party win a battle in the background, which leaves its result over the island. Gives no screen: the battle
/// opens it.
SubFormPtr WinInTheBackground() {
  for (data::Course& course : apdat().courseList_) {
    if (!course.GetArea()) continue;
    auto battle = std::make_shared<BattleForm>();
    player().frmBattle_ = battle;
    battle->SetArea({std::shared_ptr<data::Course>(), &course}, apdat().groupList_[(*apdat().groupList_.begin()).id_],
                    1);
    battle->Init();
    for (int frame = 0; frame < 20000 && battle->_updata(); ++frame) {
    }
    return nullptr;
  }
  throw std::runtime_error("no course with an area");
}

data::Research& FinishedStep() {
  for (data::Research& research : apdat().researchList_) {
    if (research.info_.IsEmpty()) continue;
    research.end_ = 0;
    research.progressPoint_ = research.GetCost();
    return research;
  }
  throw std::runtime_error("no research");
}

const std::vector<Opening>& Openings() {
  static const std::vector<Opening> openings = {
      // Over the title.
      {TYPE_DIALOG, Over::Title, [] { return MakeDialog("セーブデータがありません"); }},
      {TYPE_NO_MYMENU, Over::Title, [] { return MakeNoMymenu("読み込みに失敗しました。"); }},
      {TYPE_WAIT, Over::Title, [] { return MakeWait(3); }},
      {TYPE_SAVE_MENU, Over::Title,
       [] {
         return CreateSaveMenu({136, 152});
       }},
      {TYPE_NEWGAME, Over::Title, [] { return std::make_shared<NewGameForm>(); }},
      {TYPE_HTTP_CONNECT_ERR, Over::Title, [] { return CreateHttpConnectErr(); }},
      {TYPE_USER_AGREEMENT, Over::Title, [] { return CreateUserAgreement(); }},
      {TYPE_LINEUP, Over::Title, [] { return CreateLineupInfo(); }},
      {TYPE_TOTAL_RANK, Over::Title, [] { return CreateNetRanking(true); }},
      {TYPE_MARKET_NOTES, Over::Title, [] { return CreateMarketNotes(); }},
      {TYPE_AD_OFF_SHOP, Over::Title, [] { return CreateAdOffShop(); }},
      {TYPE_USER_SEND, Over::Title, [] { return CreateUserSend(); }},
      {TYPE_PASS_DECODE, Over::Title, [] { return CreatePassDecode(); }},
      {TYPE_RECOVERY_RECEIVE, Over::Title, [] { return CreateRecoveryReceive(); }},

      // Over the island of a new game.
      {TYPE_TALK, Over::NewGame, [] { return MakeTalkForm(0, SPEAKER_OF_TALK, 0); }},
      {TYPE_MAIN_MENU, Over::NewGame, [] { return CreateMainMenu(); }},
      {TYPE_SYSTEM_MENU, Over::NewGame,
       [] {
         return CreateSystemMenu({60, 40});
       }},
      {TYPE_ENEMY_MENU, Over::NewGame,
       [] {
         return CreateEnemyMenu({60, 40});
       }},
      {TYPE_ACTION_MENU, Over::NewGame,
       [] {
         return CreateActionMenu({60, 40});
       }},
      {TYPE_ITEM_MENU, Over::NewGame,
       [] {
         return CreateItemMenu({60, 40});
       }},
      {TYPE_INFO_MENU, Over::NewGame,
       [] {
         return CreateInfoMenu({60, 40});
       }},
      {TYPE_EVENT, Over::NewGame, [] { return MakeEvent(0, ""); }},
      {TYPE_MANUAL, Over::NewGame, [] { return CreateManual(); }},
      {TYPE_SAVE, Over::NewGame, [] { return CreateSave(); }},
      {TYPE_NEWS, Over::NewGame, [] { return MakeNews((*apdat().newsList_.begin()).id_, ""); }},
      {TYPE_BUILD, Over::NewGame, [] { return CreateBuild(); }},
      {TYPE_DEVELOP, Over::NewGame, [] { return CreateResearch(); }},
      {TYPE_RESEARCH_END, Over::NewGame, [] { return CreateResearchEnd(FinishedStep()); }},
      {TYPE_DEPARTURE_EVENT, Over::NewGame, [] { return CreateDepartureEvent("Grove Path"); }},
      {TYPE_GAME_EVENT, Over::NewGame, [] { return CreateMoneyGetEvent(0, 12345); }},
      {TYPE_VIEW_CHANGE, Over::NewGame, [] { return CreateMoveCamera(100, 100, 20); }},
      {TYPE_VEHICLE_SELECT, Over::NewGame,
       [] {
         return CreateVehicleSelect("Gull Rock", {0, 1});
       }},
      {TYPE_ARRIVE_ISLAND, Over::NewGame, [] { return CreateArriveIsland(apdat().islandList_[0], true); }},
      {TYPE_ISLAND_INFO, Over::NewGame, [] { return CreateIslnadInfo(IslandAway()); }},
      {TYPE_FIND_ISLAND, Over::NewGame, [] { return CreateFindIsland(IslandAway()); }},
      {TYPE_INVEST_ISLAND, Over::NewGame,
       [] {
         player().heliGoIsland_ = apdat().islandList_[0].id_;
         return CreateInvestIsland();
       }},
      {TYPE_AREA_SELECT, Over::NewGame, [] { return CreateAreaSelect(AreaChip()); }},
      {TYPE_BREAK_AREA, Over::NewGame, [] { return CreateBreakArea(*AreaChip().GetArea()); }},
      {TYPE_FIND_AREA, Over::NewGame, [] { return CreateFindArea(*AreaChip().GetArea()); }},
      {TYPE_SEARCH_END, Over::NewGame,
       [] {
         data::Course& course = *AreaChip().GetArea()->GetOpenCourse()[0];
         player().searchCourse_ = std::make_shared<SearchCourse>(course);
         return CreateSearchEnd(player().searchCourse_);
       }},
      {TYPE_SHOW_RESERVE_CASKET, Over::NewGame, [] { return CreateShowReserveCasket(); }},
      {TYPE_OPEN_ROAD, Over::NewGame, [] { return CreateOpenRoad(0, 0, apdat().islandList_[0].id_); }},
      {TYPE_CHIP_INFO, Over::NewGame, [] { return CreateChipInfo(AreaChip()); }},
      {TYPE_BATTLE_EDIT, Over::NewGame, [] { return CreateBattleEdit(BATTLE_EDIT_MODE_ALL); }},
      {TYPE_BATTLE_EDIT_CHANGE_MENU,
       Over::NewGame,
       [] { return CreateBattleEdit(BATTLE_EDIT_MODE_ALL); },
       {"select"},
       true},
      {TYPE_ENEMY_LIST, Over::NewGame, [] { return CreateEnemyList(); }},
      {TYPE_ENEMY_STATE, Over::NewGame, [] { return CreateEnemyState({0}, 0, false); }},
      {TYPE_ENEMY_GOOD_BAY, Over::NewGame, [] { return CreateEnemyGoodBay(ENEMY_GOOD_BAY_MODE_DEL); }},
      {TYPE_EQUIP_LIST, Over::NewGame, [] { return CreateEquipList(*player().enemyBox_[0], 0); }},
      {TYPE_CAPTURE_EVENT, Over::NewGame,
       [] { return CreateCaptureEvent(apdat().enemyList_[player().enemyBox_[0]->GetSpecies().id_].GetInitEnemy(3)); }},
      {TYPE_NEW_FRIEND,
       Over::NewGame,
       [] { return CreateCaptureEvent(apdat().enemyList_[player().enemyBox_[0]->GetSpecies().id_].GetInitEnemy(3)); },
       {},
       true},
      {TYPE_PICTURE_BOOK, Over::NewGame, [] { return CreatePictureBook(); }},
      {TYPE_SKILL_LIST, Over::NewGame, [] { return CreateSkillList(); }},
      {TYPE_OPERATIONS, Over::NewGame, [] { return CreateOperations(); }},
      {TYPE_MASTER_HOUSE, Over::NewGame, [] { return CreateMasterHouse(player().GetHomeMap()->At(0, 0)); }},
      {TYPE_ITEM_LIST, Over::NewGame, [] { return CreateItemList(ITEM_TAB_ALL); }},
      {TYPE_ITEM_LIST_USE_ITEM, Over::NewGame,
       [] {
         return CreateUseItemMenu(apdat().consList_[0], {60, 40});
       }},
      {TYPE_ITEM_LIST_EQUIP_MENU, Over::NewGame,
       [] {
         return CreateEquipMenu(OwnedEquip(), {60, 40});
       }},
      {TYPE_ITEM_CREATE, Over::NewGame, [] { return CreateItemCreate(apdat().consList_[0], 1); }},
      {TYPE_COMP_EQUIP, Over::NewGame, [] { return CreateCompEquip(OwnedEquip()); }},
      {TYPE_SMITH_EQUIP, Over::NewGame, [] { return CreateSmithEquip(OwnedEquip()); }},
      {TYPE_GACHA, Over::NewGame, [] { return CreateGacha(); }},
      {TYPE_GOLD_SHOP, Over::NewGame, [] { return CreateGoldShop(); }},
      {TYPE_ITEM_SHOP, Over::NewGame, [] { return CreateItemShop(); }},
      {TYPE_GOLD_GET_DIALOG, Over::NewGame, [] { return CreateGoldGetDialog(7, GOLD_GET_MODE_INSTALL_BONUS, false); }},
      {TYPE_PLAY_BONUS, Over::NewGame,
       [] {
         apdat().sysSave_->ints[SYSSAVEI_PLAY_BONUS_GOLD] = 3;
         return CreatePlayBonus();
       }},
      {TYPE_TROPHY, Over::NewGame, [] { return CreateTrophy(); }},
      {TYPE_CONFIG, Over::NewGame, [] { return CreateConfig(); }},
      {TYPE_MONEY_TABLE, Over::LateGame, [] { return CreateMoneyTable(); }},
      {TYPE_MY_ISLAND_INFO, Over::LateGame, [] { return CreateMyIslandInfo(); }},
      {TYPE_CLEARPOINT, Over::NewGame, [] { return CreateClearPoint(); }},
      {TYPE_REBUILD_PICTURE_BOOK, Over::LateGame, [] { return CreateRebuildPictureBook(); }},
      {TYPE_RECEIVED_MARKET, Over::NewGame,
       [] {
         MarketConvert::MarketConvertData pack;
         pack.type_ = MarketConvert::MarketConvertData::TYPE_MEDAL_35;
         pack.showNameJapanese_ = "ﾒﾀﾞﾙ35枚";
         pack.showNameEnglish_ = "35 Medals";
         return CreateRecivedMarket(pack);
       }},
      {TYPE_CHECK_MARKET_LIST, Over::NewGame, [] { return CreateCheckMarketList(); }},
      {TYPE_BONUS_OLDPURCHASE, Over::NewGame, [] { return CreateBonusOldPurchase(12); }},
      {TYPE_INSTALL_BONUS, Over::NewGame, [] { return CreateInstallBonus(); }},

      // Over the island of a game that has everything.
      {TYPE_SURVIVAL_LV_UP, Over::LateGame, [] { return CreateSurvivalLvUp(*apdat().survivalList_.begin()); }},
      {TYPE_POINT_CHECK_DIALOG, Over::NewGame,
       [] {
         // The shipped buildings have no medal exchange, so the lottery stall stands in for one.
         for (data::ChipModel& model : apdat().chipModel_) {
           if (model.CheckType(data::ChipModel::TYPE_GACHA_SHOP)) model.type_ = data::ChipModel::TYPE_GOLD_SHOP;
         }
         BuildAtHome(data::ChipModel::TYPE_GOLD_SHOP);
         return CreatePointCheckDialog(Player::POINT_GOLD);
       }},
      {TYPE_BATTLE_WIN, Over::LateGame, WinInTheBackground, {}, true},
      {TYPE_MASTER_LIST, Over::LateGame, [] { return CreateMasterList(MASTER_LIST_MODE_LIST); }},
      {TYPE_MASTER_MENU, Over::LateGame, [] { return CreateMasterList(MASTER_LIST_MODE_LIST); }, {"select"}, true},
  };
  return openings;
}

TEST(EverySubForm, EachKindIsOpenedOrAwaitsItsScreen) {
  std::multiset<int> listed;
  for (const Opening& opening : Openings()) listed.insert(opening.type);
  for (const Gap& gap : Gaps()) listed.insert(gap.type);
  for (const SubFormKind& kind : SubFormKinds()) {
    EXPECT_EQ(listed.count(kind.type), 1U) << kind.name;
    listed.erase(kind.type);
  }
  for (const int type : listed) ADD_FAILURE() << type << " is no kind of sub-screen";
}

/// Opens a kind over what it needs, and gives the sub-screen on top afterwards.
class SubFormStage : public TitleTest {
 protected:
  using TitleTest::TitleTest;

  void Enter(Over over) {
    switch (over) {
      case Over::Title:
        driver.Key("select");
        break;
      case Over::NewGame:
        EnterNewGame(driver);
        break;
      case Over::LateGame:
        EnterFixture(driver, Stage::Late);
        break;
    }
    if (over != Over::Title) WelcomeAndClose();
  }

  /// Lets the game's own first screens come and go, so that the kind opens over the island alone.
  void WelcomeAndClose() {
    driver.Frames(10);
    for (int i = 0; i < 100 && FormManager::GetInstance().GetTopForm() != apdat().frmGame_; ++i) {
      driver.Key("select");
      driver.Frames(3);
    }
    ASSERT_EQ(FormManager::GetInstance().GetTopForm(), apdat().frmGame_);
  }

  static std::shared_ptr<SubForm> Top() {
    return std::dynamic_pointer_cast<SubForm>(FormManager::GetInstance().GetTopForm());
  }

  /// Pages through the explanations that a screen gives when it is first opened.
  void SkipTalks() {
    for (int i = 0; i < 100 && Top() != nullptr && Top()->type_ == TYPE_TALK; ++i) {
      driver.Key("select");
      driver.Frames(3);
    }
  }

  /// Opens the kind and brings it to the top, and gives it.
  std::shared_ptr<SubForm> Open(const Opening& opening) {
    const SubFormPtr form = opening.make();
    if (form) FormManager::GetInstance().Push(form);
    driver.Frames(10);
    if (opening.type != TYPE_TALK) SkipTalks();
    for (const char* key : opening.keys) {
      driver.Key(key);
      driver.Frames(5);
      SkipTalks();
    }
    return opening.reached ? Top() : std::static_pointer_cast<SubForm>(form);
  }
};

class EverySubFormTest : public SubFormStage, public testing::WithParamInterface<Opening> {
 protected:
  void SetUp() override {
    SubFormStage::SetUp();
    Enter(GetParam().over);
  }
};

TEST_P(EverySubFormTest, OpensRunsAndDrawsCleanly) {
  const Opening& opening = GetParam();
  const auto top = Open(opening);
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->type_, opening.type);
  for (const char* key : {"down", "up", "right", "left"}) driver.Key(key);
  driver.Frames(5);
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
  EXPECT_TRUE(driver.UntranslatedTexts().empty()) << *driver.UntranslatedTexts().begin();
}

std::string KindName(const testing::TestParamInfo<Opening>& info) { return std::string(KindOf(info.param.type).name); }

INSTANTIATE_TEST_SUITE_P(Kinds, EverySubFormTest, testing::ValuesIn(Openings()), KindName);

/// The window sizes that the layouts are made for: the tall one of the phone's screen at double size, and two wide
/// ones, where the view fills the window.
struct WindowSize {
  int width, height;
};
const std::vector<WindowSize> WINDOW_SIZES = {{480, 657}, {1200, 720}, {1280, 720}};

/// Each kind again, drawn in a window of each size.
class TextFitTest : public SubFormStage, public testing::WithParamInterface<std::tuple<Opening, WindowSize>> {
 protected:
  TextFitTest()
      : SubFormStage(
            {.width = std::get<1>(GetParam()).width, .height = std::get<1>(GetParam()).height, .pixels = false}) {}
  void SetUp() override {
    SubFormStage::SetUp();
    Enter(std::get<0>(GetParam()).over);
  }
};

/// Clicks the middle of the first row that a first tap only marks; false where there is none.
bool MarkAnotherRow(Driver& driver) {
  const GameView& view = GameView::GetInstance();
  for (const TouchComponent* c : view.GetComponents()) {
    if (!c->Check(TouchOption::FLAG_MARKER) || c->drawn.width <= 0) continue;
    const float scale = view.GetScaleRatio() / 100;
    driver.Click(view.GetX() + static_cast<int>(static_cast<float>(c->drawn.x + c->drawn.width / 2) * scale),
                 view.GetY() + static_cast<int>(static_cast<float>(c->drawn.y + c->drawn.height / 2) * scale));
    return true;
  }
  return false;
}

/// What is misplaced on the screen, but the "NEW" badges of the lists whose rows' layout sets them across the list's
/// left edge.
std::vector<std::string> Misplaced(const Driver& driver, SubFormType type) {
  const bool onTheEdge =
      type == TYPE_ITEM_LIST || type == TYPE_EQUIP_LIST || type == TYPE_DEVELOP || type == TYPE_ITEM_SHOP;
  std::vector<std::string> faults = MisplacedTexts(driver);
  if (onTheEdge) std::erase_if(faults, [](const std::string& f) { return StandsOnTheLeftEdge(f, NewBadgeSize()); });
  return faults;
}

TEST_P(TextFitTest, EveryTextStaysWholeInItsBox) {
  const SubFormType type = std::get<0>(GetParam()).type;
  const auto top = Open(std::get<0>(GetParam()));
  ASSERT_NE(top, nullptr);
  driver.Frames(30);  // Windows that open with a flourish have settled.
  for (const std::string& fault : Misplaced(driver, type)) ADD_FAILURE() << fault;
  // The first row chosen, and the next, each draw the screen otherwise.
  driver.Key("down");
  driver.Frames(5);
  for (const std::string& fault : Misplaced(driver, type)) ADD_FAILURE() << fault;
  // And a row marked by a first tap shows the ring around it.
  if (MarkAnotherRow(driver)) {
    driver.Frames(3);
    for (const std::string& fault : Misplaced(driver, type)) ADD_FAILURE() << "with a row marked: " << fault;
  }
}

std::string KindAndSize(const testing::TestParamInfo<std::tuple<Opening, WindowSize>>& info) {
  const WindowSize size = std::get<1>(info.param);
  return std::string(KindOf(std::get<0>(info.param).type).name) + "_" + std::to_string(size.width) + "x" +
         std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextFitTest,
                         testing::Combine(testing::ValuesIn(Openings()), testing::ValuesIn(WINDOW_SIZES)), KindAndSize);

/// A screen that is no sub-screen, or a menu opened as the player opens it: over what, and the way there.
struct MainScreen {
  const char* name;
  std::optional<Over> over;  ///< None: the title's picture, as the boot leaves it.
  std::function<void(Driver&)> open;
};

/// The first course with an area.
data::Course& CourseWithArea() {
  for (data::Course& course : apdat().courseList_) {
    if (course.GetArea()) return course;
  }
  throw std::runtime_error("no course with an area");
}

/// Presses the key that many times, with the frames that each press takes to show.
void Press(Driver& driver, const char* key, int times = 1) {
  for (int i = 0; i < times; ++i) {
    driver.Key(key);
    driver.Frames(5);
  }
}

const std::vector<MainScreen>& MainScreens() {
  static const std::vector<MainScreen> screens = {
      {"Title", std::nullopt, [](Driver& driver) { Press(driver, "select"); }},
      {"NewIsland", Over::NewGame, [](Driver&) {}},
      {"LateIsland", Over::LateGame, [](Driver&) {}},
      {"MainMenu", Over::LateGame, [](Driver& driver) { Press(driver, "soft2"); }},
      // The system menu beside the main menu, and the rows of every menu of the main menu.
      {"SystemMenu", Over::LateGame,
       [](Driver& driver) {
         Press(driver, "soft2");
         Press(driver, "up", 2);
         Press(driver, "select");
       }},
      {"CompanionMenu", Over::LateGame,
       [](Driver& driver) {
         Press(driver, "soft2");
         Press(driver, "down");
         Press(driver, "select");
       }},
      {"InfoMenu", Over::LateGame,
       [](Driver& driver) {
         Press(driver, "soft2");
         driver.ClickText("Info");
         driver.Frames(5);
         driver.ExpectText("Trophies");
       }},
      {"Chart", Over::LateGame,
       [](Driver& driver) {
         driver.ClickText("Map");
         driver.Frames(20);
         if (driver.HasText("Next")) driver.ClickText("Next");
         driver.Frames(60);
       }},
      {"Expedition", Over::LateGame,
       [](Driver& driver) {
         driver.Post([] { player().GoSearchArea(CourseWithArea()); });
         driver.Frames(120);
       }},
      {"Battle", Over::LateGame,
       [](Driver& driver) {
         driver.Post([] { StartSearchBattle(CourseWithArea(), (*apdat().groupList_.begin()).id_, 1, false); });
         // Its opening and its talks, up to the first menu.
         for (int i = 0; i < 8; ++i) {
           driver.Frames(40);
           if (!apdat().IsTopForm(apdat().frmBattle_.get())) driver.Key("select");
         }
       }},
      {"BattleFight", Over::LateGame,
       [](Driver& driver) {
         driver.Post([] { StartSearchBattle(CourseWithArea(), (*apdat().groupList_.begin()).id_, 1, false); });
         for (int i = 0; i < 8; ++i) {
           driver.Frames(40);
           if (!apdat().IsTopForm(apdat().frmBattle_.get())) driver.Key("select");
         }
         Press(driver, "select");  // Fight: the commands of the first member.
       }},
      // The marks that stand beside words: the free slots on the equipment page's row to add, and the stock of an item
      // that is being used.
      {"FreeSlots", Over::NewGame,
       [](Driver& driver) {
         driver.Post([] { FormManager::GetInstance().Push(CreateEnemyState({0}, 0, false, true)); });
         driver.Frames(5);
       }},
      {"ItemStock", Over::NewGame,
       [](Driver& driver) {
         driver.Post([] {
           // The longest name makes the widest line.
           data::Consumables* item = &apdat().consList_[0];
           for (data::Consumables& each : apdat().consList_) {
             if (each.name_.Length() > item->name_.Length()) item = &each;
           }
           item->Add(3 - item->GetNum());
           FormManager::GetInstance().Push(CreateEnemyListToUse(*item));
         });
         driver.Frames(5);
       }},
      // An expedition's result that gives a medal: the medal's figure and its badge beside the achievement.
      // The houses of the build menu, where the den says how many companions have none, beside its "NEW" badge; and
      // the den's preview in placement, with the same count.
      {"BuildHouses", Over::NewGame,
       [](Driver& driver) {
         driver.Post([] { FormManager::GetInstance().Push(CreateBuild()); });
         driver.Frames(20);
         driver.ClickText("Building");
         driver.Frames(10);
       }},
      // The build menu as the player opens it, from the main menu's row, which shows beside it: the tabs' "NEW"
      // badges keep clear of the row's label behind and of the tabs' own captions.
      {"BuildFromMenu", Over::NewGame,
       [](Driver& driver) {
         Press(driver, "soft2");
         driver.ClickText("Build");
         driver.Frames(10);
         // The first opening's talk.
         const auto building = [] {
           const auto top = std::dynamic_pointer_cast<SubForm>(FormManager::GetInstance().GetTopForm());
           return top && top->type_ == TYPE_BUILD;
         };
         for (int i = 0; i < 20 && !building(); ++i) Press(driver, "select");
         ASSERT_TRUE(building());
       }},
      {"PlaceDen", Over::NewGame,
       [](Driver& driver) {
         driver.Post([] {
           for (const data::ChipModel& model : apdat().chipModel_) {
             if (model.type_ == data::ChipModel::TYPE_ENEMY_HOUSE) return apdat().frmGame_->BuildMode(model.id_);
           }
           throw std::runtime_error("no den");
         });
         driver.Frames(5);
       }},
      // A first perfect run's stamp and its "GET" badge, under the course's row with its level.
      {"FirstPerfect", Over::NewGame,
       [](Driver& driver) {
         SubFormPtr form;
         driver.Post([&form] {
           data::Course& course = *AreaChip().GetArea()->GetOpenCourse()[0];
           course.GetArea()->perfect_ = NO;
           player().searchCourse_ = std::make_shared<SearchCourse>(course);
           player().searchCourse_->perfect_ = YES;
           form = CreateSearchEnd(player().searchCourse_);
           FormManager::GetInstance().Push(form);
         });
         // The badge shows once the stamp's sparkle has begun.
         driver.Until(
             [&] {
               return form && form->ToString().EndsWith(String(",") +
                                                        int{SearchEndForm::SEARCH_END_STEP_FIRST_PERFECT} + ",-1");
             },
             "the stamp");
         driver.Frames(10);
       }},
      {"MedalGet", Over::NewGame,
       [](Driver& driver) {
         driver.Post([] {
           data::Course& course = *AreaChip().GetArea()->GetOpenCourse()[0];
           data::Island& island = apdat().islandList_[0];
           // One point short of the first fifth, which the course's first clear reaches.
           island.achieveNow_ = std::max(0, island.achieveMax_ / 5 - 1);
           player().searchCourse_ = std::make_shared<SearchCourse>(course);
           FormManager::GetInstance().Push(CreateSearchEnd(player().searchCourse_));
         });
         driver.Frames(600);
       }},
  };
  return screens;
}

/// Each of those in a window of each size.
class MainScreenTextFitTest : public SubFormStage,
                              public testing::WithParamInterface<std::tuple<MainScreen, WindowSize>> {
 protected:
  MainScreenTextFitTest()
      : SubFormStage(
            {.width = std::get<1>(GetParam()).width, .height = std::get<1>(GetParam()).height, .pixels = false}) {}
  void SetUp() override {
    SubFormStage::SetUp();
    if (const std::optional<Over> over = std::get<0>(GetParam()).over) Enter(*over);
  }
};

TEST_P(MainScreenTextFitTest, EveryTextStaysWholeInItsBox) {
  std::get<0>(GetParam()).open(driver);
  driver.Frames(30);
  EXPECT_FALSE(driver.Texts().empty());
  for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Screens, MainScreenTextFitTest,
                         testing::Combine(testing::ValuesIn(MainScreens()), testing::ValuesIn(WINDOW_SIZES)),
                         [](const testing::TestParamInfo<std::tuple<MainScreen, WindowSize>>& info) {
                           const WindowSize size = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) + "_" + std::to_string(size.width) + "x" +
                                  std::to_string(size.height);
                         });

/// The gaps that have a factory already.
std::vector<Gap> GapsWithFactory() {
  std::vector<Gap> gaps;
  std::ranges::copy_if(Gaps(), std::back_inserter(gaps), [](const Gap& gap) { return gap.make != nullptr; });
  return gaps;
}

/// A kind that is not written yet still says so; once it opens, it belongs among the openings.
class UnwrittenSubFormTest : public testing::TestWithParam<Gap> {};

TEST_P(UnwrittenSubFormTest, StillAwaitsItsScreen) {
  try {
    GetParam().make();
    ADD_FAILURE() << "it opens now: move it from the gaps to the openings";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("not written yet"), std::string::npos) << e.what();
  }
}

// Every kind with a factory may be written.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(UnwrittenSubFormTest);
INSTANTIATE_TEST_SUITE_P(Gaps, UnwrittenSubFormTest, testing::ValuesIn(GapsWithFactory()),
                         [](const testing::TestParamInfo<Gap>& info) {
                           return std::string(KindOf(info.param.type).name);
                         });

}  // namespace
}  // namespace orvanta
