// Every row of the main menu and of the menus beside it leads somewhere, and the island comes back when that closes.
#include <gtest/gtest.h>

#include "drive/game/fixture.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/course.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

struct Row {
  const char* name;
  MenuId beside;  ///< The main menu's row that opens the menu of `row`, or `row` itself for the main menu's own.
  MenuId row;
  /// The screen behind the row is not written yet, so opening it still ends the game with an error.
  bool awaited = false;
  /// Makes the game show the row.
  std::function<void()> prepare = nullptr;
};

/// Companions fight by themselves on an expedition.
void StartBattleInTheBackground() {
  for (data::Course& course : apdat().courseList_) {
    if (!course.GetArea()) continue;
    StartSearchBattle(course, 1, 1, true);
    return;
  }
}

const Row ROWS[] = {
    {"Build", MAIN_MENU_BUILD, MAIN_MENU_BUILD},
    {"Bonus", MENU_BONUS, MENU_BONUS},
    {"Operations", MAIN_MENU_ENEMY, MENU_OPERATIONS},
    {"BattleEdit", MAIN_MENU_ENEMY, MENU_BATTLE_EDIT},
    {"EnemyList", MAIN_MENU_ENEMY, MENU_ENEMY_LIST},
    {"TeacherList", MAIN_MENU_ENEMY, MENU_TEACHER_LIST},
    {"BattleIn", MAIN_MENU_ENEMY, MENU_BATTLE_IN, false, StartBattleInTheBackground},
    {"GoodBye", MAIN_MENU_ENEMY, MENU_GOOD_BYE, false, [] { player().EventFlagOn(Player::FLAG_GOOD_BAY_OK); }},
    {"Research", MAIN_MENU_ACTION, MENU_RESEARCH},
    {"EquipShop", MAIN_MENU_ACTION, MENU_EQUIP_SHOP},
    // A creature drawn into a full box asks whom to let go; with room it simply joins.
    {"Gacha", MAIN_MENU_ACTION, MENU_GACHA, false, [] { player().GoodBayEnemy(player().enemyBox_.Size() - 1); }},
    {"GoldShop", MAIN_MENU_ACTION, MENU_GOLD_SHOP},
    {"VomelClub", MAIN_MENU_ACTION, MENU_VOMEL_CLUB},
    {"ItemSubEuip", MAIN_MENU_ITEM, MENU_ITEM_SUB_EUIP},
    {"ItemSubItem", MAIN_MENU_ITEM, MENU_ITEM_SUB_ITEM},
    {"ItemSubSurvival", MAIN_MENU_ITEM, MENU_ITEM_SUB_SURVIVAL},
    {"IslandInfo", MAIN_MENU_INFO, MENU_ISLAND_INFO},
    {"IncomeInfo", MAIN_MENU_INFO, MENU_INCOME_INFO},
    {"EnemyPictureBook", MAIN_MENU_INFO, MENU_ENEMY_PICTURE_BOOK},
    {"RebuildPictureBook", MAIN_MENU_INFO, MENU_REBUILD_PICTURE_BOOK},
    {"Trophy", MAIN_MENU_INFO, MENU_TROPHY},
    {"Save", MENU_SYSTEM, MENU_SAVE},
    {"MarketHistory", MENU_SYSTEM, MENU_MARKET_HISTORY},
    {"Config", MENU_SYSTEM, MENU_CONFIG},
    {"Tutorial", MENU_SYSTEM, MENU_TUTORIAL},
    {"Exit", MENU_SYSTEM, MENU_EXIT},
};

class MenuRowTest : public TitleTest, public testing::WithParamInterface<Row> {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Late);
    driver.Frames(10);
    CloseAll();
    ASSERT_TRUE(OnIsland());
  }

  static FormPtr Top() { return FormManager::GetInstance().GetTopForm(); }
  static bool OnIsland() { return Top() == apdat().frmGame_; }
  static std::shared_ptr<MenuForm> TopMenu() { return std::dynamic_pointer_cast<MenuForm>(Top()); }

  /// Moves the top menu's cursor down to the row, and chooses it.
  void Choose(MenuId row) {
    const std::shared_ptr<MenuForm> menu = TopMenu();
    ASSERT_NE(menu, nullptr);
    const int index = menu->Rows().IndexOf(row);
    ASSERT_GE(index, 0) << MenuForm::MENU_STR[row] << " is not a row of " << menu->ToString();
    for (int i = 0; i < index; ++i) driver.Key("down");
    driver.Key("select");
    driver.Frames(5);
  }

  /// Goes back, or through what only goes forward, until the island is on top.
  void CloseAll() {
    for (int i = 0; i < 60 && !OnIsland(); ++i) {
      const FormPtr before = Top();
      const auto sub = std::dynamic_pointer_cast<SubForm>(before);
      const bool forward = sub && (sub->type_ == TYPE_TALK || sub->type_ == TYPE_DIALOG || sub->type_ == TYPE_SAVE);
      driver.Key(forward || i % 3 == 2 ? "select" : "soft2");
      driver.Frames(4);
    }
  }
};

TEST_P(MenuRowTest, LeadsSomewhereThatClosesAgain) {
  const Row& row = GetParam();
  if (row.prepare) {
    row.prepare();
    driver.Frames(5);
  }
  driver.Key("soft2");
  driver.Frames(5);
  Choose(row.beside);
  if (row.row != row.beside) Choose(row.row);

  if (row.awaited) {
    EXPECT_NO_THROW(driver.ExpectError()) << "its screen opens now, so the row is awaited no longer";
    return;
  }
  EXPECT_EQ(TopMenu(), nullptr) << "the row does nothing";
  if (row.row == MENU_BATTLE_IN) {
    EXPECT_EQ(Top(), apdat().frmBattle_) << "the battle goes on in front";
    return;
  }
  CloseAll();
  EXPECT_TRUE(OnIsland()) << "left open: " << Top()->ToString();
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuRowTest, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvanta
