#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drive/game/game_start.h"
#include "framework/lang/language.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/group.h"
#include "game/gamedata/talk.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// What the guide, the help and the item list say of biscuits, held against what a creature does with one.
class BaitTipTest : public GameTest {
 protected:
  static const data::Consumables& Biscuit() {
    for (const data::Consumables& item : apdat().consList_) {
      if (item.name_ == String("Biscuit")) return item;
    }
    throw std::runtime_error("no biscuit");
  }

  /// The words that the battle shows once a wild creature's hit points run low, without its name.
  static String Weakening() {
    const String line = vomel::Language::LT("<0>は弱ってきた", "X");
    return line.SubstringJ(1);
  }

  static data::Course& CourseNamed(const char* name) {
    for (data::Course& course : apdat().courseList_) {
      if (course.name_ == String(name)) return course;
    }
    throw std::runtime_error(std::string("no course ") + name);
  }
};

TEST_F(BaitTipTest, WhatIsSaidOfBiscuitsNamesTheWordsThatTheBattleShowsWhenOneWillWork) {
  const String weakening = Weakening();
  ASSERT_EQ(weakening, String(" is weakening"));
  int pages = 0;
  for (const data::Talk& talk : apdat().talkList_) {
    if (!talk.txt_.Contains(String("biscuit"))) continue;
    ++pages;
    EXPECT_TRUE(talk.txt_.Contains(String("is weakening"))) << talk.txt_.ToUtf8();
  }
  EXPECT_GT(pages, 0) << "no talk tells of biscuits";
  // The help tells it in what the battle shows: its menu row, the item by the name that the list gives it, and when.
  const String items = vomel::Language::LT("どうぐ");
  int help = 0;
  for (const String& page : apdat().helpText_) {
    if (!page.Contains(String("join you"))) continue;
    ++help;
    EXPECT_TRUE(page.Contains(items) && page.Contains(Biscuit().name_) && page.Contains(String("is weakening")))
        << page.ToUtf8();
  }
  EXPECT_GT(help, 0) << "no help page tells how a creature joins";
  EXPECT_TRUE(Biscuit().explain_.Contains(String("weakening"))) << Biscuit().explain_.ToUtf8();
}

TEST_F(BaitTipTest, ABiscuitThrownOnceTheBattleSaysACreatureIsWeakeningOftenWinsItOver) {
  // Every creature of the first courses, as the battle makes it there: on the grove's path, in the hollow and on the
  // meadow's first path. Just below the share of its hit points at which the battle says it is weakening, a third of
  // the biscuits thrown or more win it over (more for the lowest rank), three times as many as at full strength,
  // which is why the tip names the moment.
  const data::Consumables& biscuit = Biscuit();
  for (const char* name : {"Palm Grove", "Hollow", "Brook Meadow"}) {
    data::Course& course = CourseNamed(name);
    const std::shared_ptr<data::Course> path(std::shared_ptr<data::Course>(), &course);
    Vector<data::Course::GroupChance> rows = course.battleGroup_;
    for (const data::Course::GroupChance& row : course.battleExtGroup_) rows.Add(row);
    for (const data::Course::GroupChance& row : rows) {
      Randomize(row.group);
      auto battle = std::make_shared<BattleForm>();
      player().frmBattle_ = battle;
      battle->SetArea(path, apdat().groupList_[row.group], 1);
      battle->Init();
      Fighter& creature = *battle->force_[1][0];
      const auto won = [&](int hpPercent) {
        creature.SetNowParam(Fighter::PARAM_HP, creature.GetMaxParam(Fighter::PARAM_HP) * hpPercent / 100);
        int joined = 0;
        for (int i = 0; i < 1000; ++i) {
          creature.captureRatio_ = 0;
          if (creature.FoodEatCheck(biscuit) && creature.CheckCapture(biscuit)) ++joined;
        }
        return joined / 10;
      };
      const std::string who = creature.GetName().ToUtf8() + " on " + name;
      const int weak = won(30);
      const int whole = won(100);
      EXPECT_GE(weak, 30) << who << ", weakening";
      EXPECT_GE(weak, 3 * whole) << who << ", whole";
      battle->Finish();
      player().frmBattle_ = nullptr;
      apdat().RemoveAllSubForms();
    }
  }
}

}  // namespace
}  // namespace orvanta
