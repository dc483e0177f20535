// Opens every kind of sub-screen that is written, over the title or the island, works it a little and draws it.
// A kind joins its table once it can open.
#include <gtest/gtest.h>

#include "game/app/form_manager.h"
#include "game/gamedata/island.h"
#include "game/gamedata/news.h"
#include "game/island/map.h"
#include "game/screens/sub/common/new_game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

struct Opening {
  SubFormType type;
  std::function<SubFormPtr()> make;
};

const std::vector<Opening>& OverTheTitle() {
  static const std::vector<Opening> openings = {
      {TYPE_DIALOG, [] { return MakeDialog("セーブデータがありません"); }},
      {TYPE_NO_MYMENU, [] { return MakeNoMymenu("読み込みに失敗しました。"); }},
      {TYPE_WAIT, [] { return MakeWait(3); }},
      {TYPE_SAVE_MENU,
       [] {
         return CreateSaveMenu({136, 152});
       }},
      {TYPE_NEWGAME, [] { return std::make_shared<NewGameForm>(); }},
      {TYPE_HTTP_CONNECT_ERR, [] { return CreateHttpConnectErr(); }},
      {TYPE_USER_AGREEMENT, [] { return CreateUserAgreement(); }},
      {TYPE_LINEUP, [] { return CreateLineupInfo(); }},
  };
  return openings;
}

const std::vector<Opening>& OverTheIsland() {
  static const std::vector<Opening> openings = {
      {TYPE_TALK, [] { return MakeTalkForm(0, SPEAKER_OF_TALK, 0); }},
      {TYPE_SYSTEM_MENU,
       [] {
         return CreateSystemMenu({60, 40});
       }},
      {TYPE_ENEMY_MENU,
       [] {
         return CreateEnemyMenu({60, 40});
       }},
      {TYPE_ACTION_MENU,
       [] {
         return CreateActionMenu({60, 40});
       }},
      {TYPE_ITEM_MENU,
       [] {
         return CreateItemMenu({60, 40});
       }},
      {TYPE_INFO_MENU,
       [] {
         return CreateInfoMenu({60, 40});
       }},
      {TYPE_MANUAL, [] { return CreateManual(); }},
      {TYPE_SAVE, [] { return CreateSave(); }},
      {TYPE_NEWS, [] { return MakeNews((*apdat().newsList_.begin()).id_, ""); }},
      {TYPE_BUILD, [] { return CreateBuild(); }},
      {TYPE_DEVELOP, [] { return CreateResearch(); }},
      {TYPE_DEPARTURE_EVENT, [] { return CreateDepartureEvent("Grove Path"); }},
      {TYPE_GAME_EVENT, [] { return CreateMoneyGetEvent(0, 12345); }},
      {TYPE_VIEW_CHANGE, [] { return CreateMoveCamera(100, 100, 20); }},
      {TYPE_VEHICLE_SELECT,
       [] {
         return CreateVehicleSelect("Gull Rock", {0, 1});
       }},
      {TYPE_ARRIVE_ISLAND, [] { return CreateArriveIsland(apdat().islandList_[0], true); }},
      {TYPE_ISLAND_INFO,
       [] {
         // The first island that is not home, by its parent chip.
         WorldMap& map = *apdat().worldMap_;
         for (const data::Island& island : apdat().islandList_) {
           if (island.IsHome()) continue;
           for (WorldChip* chip : map.GetIslandGroup(island.id_)) {
             if (map.GetParentChip(chip) == chip) return CreateIslnadInfo(*chip);
           }
         }
         throw std::runtime_error("no island away from home");
       }},
      {TYPE_INVEST_ISLAND,
       [] {
         player().heliGoIsland_ = apdat().islandList_[0].id_;
         return CreateInvestIsland();
       }},
      {TYPE_BATTLE_EDIT, [] { return CreateBattleEdit(BATTLE_EDIT_MODE_ALL); }},
      {TYPE_MASTER_LIST, [] { return CreateMasterList(MASTER_LIST_MODE_LIST); }},
      {TYPE_GOLD_SHOP, [] { return CreateGoldShop(); }},
      {TYPE_TROPHY, [] { return CreateTrophy(); }},
      {TYPE_ENEMY_LIST, [] { return CreateEnemyList(); }},
      {TYPE_ENEMY_STATE, [] { return CreateEnemyState({0}, 0, false); }},
      {TYPE_ENEMY_GOOD_BAY, [] { return CreateEnemyGoodBay(ENEMY_GOOD_BAY_MODE_DEL); }},
      {TYPE_PICTURE_BOOK, [] { return CreatePictureBook(); }},
      {TYPE_SKILL_LIST, [] { return CreateSkillList(); }},
      {TYPE_OPERATIONS, [] { return CreateOperations(); }},
      {TYPE_MASTER_HOUSE, [] { return CreateMasterHouse(player().GetHomeMap()->At(0, 0)); }},
  };
  return openings;
}

class EverySubFormTest : public TitleTest, public testing::WithParamInterface<Opening> {};

TEST_P(EverySubFormTest, OpensRunsAndDrawsCleanly) {
  driver.Key("select");
  const SubFormPtr form = GetParam().make();
  ASSERT_EQ(form->type_, GetParam().type);
  FormManager::GetInstance().Push(form);
  driver.Frames(10);
  for (const char* key : {"down", "up", "right", "left"}) driver.Key(key);
  driver.Frames(5);
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
  EXPECT_TRUE(driver.UntranslatedTexts().empty()) << *driver.UntranslatedTexts().begin();
}

class EveryIslandSubFormTest : public GameTest, public testing::WithParamInterface<Opening> {};

TEST_P(EveryIslandSubFormTest, OpensRunsAndDrawsCleanly) {
  const SubFormPtr form = GetParam().make();
  ASSERT_EQ(form->type_, GetParam().type);
  FormManager::GetInstance().Push(form);
  driver.Frames(10);
  for (const char* key : {"down", "up", "right", "left"}) driver.Key(key);
  driver.Frames(5);
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
  EXPECT_TRUE(driver.UntranslatedTexts().empty()) << *driver.UntranslatedTexts().begin();
}

std::string KindName(const testing::TestParamInfo<Opening>& info) { return std::string(KindOf(info.param.type).name); }

INSTANTIATE_TEST_SUITE_P(OverTheTitle, EverySubFormTest, testing::ValuesIn(OverTheTitle()), KindName);
INSTANTIATE_TEST_SUITE_P(OverTheIsland, EveryIslandSubFormTest, testing::ValuesIn(OverTheIsland()), KindName);

}  // namespace
}  // namespace orvanta
