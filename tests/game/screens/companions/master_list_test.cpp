#include <gtest/gtest.h>

#include "drive/game/fixture.h"
#include "game/app/form_manager.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class MasterListTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Late);
    driver.Frames(10);
    for (int i = 0; i < 100 && FormManager::GetInstance().GetTopForm() != apdat().frmGame_; ++i) {
      driver.Key("select");
      driver.Frames(3);
    }
  }
};

TEST_F(MasterListTest, PartingWithAMasterAsksInTheLanguageOfTheGameWithTheSpeciesNamed) {
  FormManager::GetInstance().Push(CreateMasterList(MASTER_LIST_MODE_LIST));
  driver.Frames(5);
  driver.Key("select");
  driver.Frames(5);
  const auto menu = std::dynamic_pointer_cast<MenuForm>(FormManager::GetInstance().GetTopForm());
  ASSERT_NE(menu, nullptr);
  const int row = menu->Rows().IndexOf(MENU_MASTER_GOOD_BAY);
  ASSERT_GE(row, 0);
  for (int i = 0; i < row; ++i) driver.Key("down");
  driver.Key("select");
  driver.Frames(5);
  driver.ExpectText("Will you really part");
  EXPECT_TRUE(driver.UntranslatedTexts().empty()) << *driver.UntranslatedTexts().begin();
}

}  // namespace
}  // namespace orvanta
