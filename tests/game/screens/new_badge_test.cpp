// Every list that marks its new rows with a "NEW" badge, with every row it lists new, in each size of window: the
// badges stand on their list's box, or on its left edge where the list's layout puts them there, and clear of the
// rows' words.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drive/game/text_room.h"
#include "game/app/form_manager.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/research.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/trophy.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "support/game_test.h"
#include "support/new_badges.h"

namespace orvanta {
namespace {

/// Marks every row of the table new; with `found`, each is found too, so that the lists show it.
template <typename Table>
void MarkNew(Table& table, bool found = false) {
  for (auto& row : table) {
    if (found) row.find_ = YES;
    row.new_ = YES;
  }
}

struct BadgeList {
  const char* name;
  /// Makes the rows new and opens the list.
  std::function<SubFormPtr()> open;
  /// The keys that lead from the opened screen to the list, each followed by a few frames.
  std::vector<const char*> keys = {};
  /// The badges stand across the left edge of the list's box, as the rows' layout places them: left of the box and
  /// of the rows' words alike.
  bool onTheEdge = false;
};

void OwnSome() {
  for (data::Equip& equip : apdat().equipList_) equip.num_ = std::max<int>(equip.num_, 1);
  for (data::Consumables& item : apdat().consList_) item.Add(std::max(0, 1 - item.GetNum()));
}

const std::vector<BadgeList>& Lists() {
  static const std::vector<BadgeList> lists = {
      {"Research",
       [] {
         MarkNew(apdat().researchList_);
         return CreateResearch();
       },
       {},
       true},
      {"ResearchPage",
       [] {
         MarkNew(apdat().researchList_);
         return CreateResearch();
       },
       {"down", "select"}},
      {"Build",
       [] {
         MarkNew(apdat().chipModel_);
         return CreateBuild();
       }},
      {"BuildHouses",
       [] {
         MarkNew(apdat().chipModel_);
         return CreateBuild();
       },
       {"right"}},
      {"ItemList",
       [] {
         OwnSome();
         MarkNew(apdat().equipList_, true);
         MarkNew(apdat().consList_, true);
         MarkNew(apdat().survivalList_, true);
         return CreateItemList(ITEM_TAB_ALL);
       },
       {},
       true},
      {"EquipList",
       [] {
         OwnSome();
         MarkNew(apdat().equipList_, true);
         return CreateEquipList(*player().enemyBox_[0], 0);
       },
       {},
       true},
      {"ItemShop",
       [] {
         MarkNew(apdat().equipList_);
         MarkNew(apdat().consList_);
         MarkNew(apdat().chipModel_);
         return CreateItemShop();
       },
       {"select"},
       true},
      {"Trophies",
       [] {
         for (data::Trophy& trophy : apdat().trophyList_) {
           if (trophy.IsClear()) trophy.new_ = YES;
         }
         return CreateTrophy();
       }},
      {"MainMenu",
       [] {
         MarkNew(apdat().researchList_);
         MarkNew(apdat().chipModel_);
         MarkNew(apdat().equipList_);
         MarkNew(apdat().consList_);
         MarkNew(apdat().survivalList_);
         return CreateMainMenu();
       }},
  };
  return lists;
}

struct WindowSize {
  int width, height;
};

class NewBadgeTest : public TitleTest, public testing::WithParamInterface<std::tuple<BadgeList, WindowSize>> {
 protected:
  NewBadgeTest()
      : TitleTest({.width = std::get<1>(GetParam()).width, .height = std::get<1>(GetParam()).height, .pixels = false}) {
  }
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Late);
    apdat().RemoveAllSubForms();
    for (data::FixEvent& event : apdat().eventList_) {
      event.oneLimit_ = YES;
      event.exeNum_ = std::max(event.exeNum_, 1);
    }
    driver.Frames(200);
  }
};

TEST_P(NewBadgeTest, EachBadgeStandsOnItsListAndClearOfItsWords) {
  const BadgeList& list = std::get<0>(GetParam());
  driver.Post([&list] { FormManager::GetInstance().Push(list.open()); });
  driver.Frames(30);
  for (const char* key : list.keys) {
    driver.Key(key);
    driver.Frames(20);
  }
  const BadgeSize badge = NewBadgeSize();
  int badges = 0;
  for (const platform::DrawnBox& box : driver.Boxes()) {
    badges += box.mark && box.rect.width == badge.width && box.rect.height == badge.height ? 1 : 0;
  }
  EXPECT_GT(badges, 0) << "no badge is drawn";
  int onTheEdge = 0;
  for (const std::string& fault : MisplacedTexts(driver)) {
    if (list.onTheEdge && StandsOnTheLeftEdge(fault, badge)) {
      ++onTheEdge;
    } else {
      ADD_FAILURE() << fault;
    }
  }
  if (list.onTheEdge) {
    EXPECT_EQ(onTheEdge, badges) << "a badge stands elsewhere than across the list's left edge";
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, NewBadgeTest,
                         testing::Combine(testing::ValuesIn(Lists()),
                                          testing::Values(WindowSize{480, 657}, WindowSize{1200, 720},
                                                          WindowSize{1280, 720})),
                         [](const testing::TestParamInfo<std::tuple<BadgeList, WindowSize>>& info) {
                           const WindowSize size = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) + "_" + std::to_string(size.width) + "x" +
                                  std::to_string(size.height);
                         });

}  // namespace
}  // namespace orvanta
