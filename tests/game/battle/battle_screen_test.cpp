#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "drive/game/fixture.h"
#include "drive/game/text_room.h"
#include "framework/core/property.h"
#include "framework/draw/font.h"
#include "framework/draw/resource_manager.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/group.h"
#include "game/gamedata/motion.h"
#include "game/gamedata/skill.h"
#include "game/gameutil/random.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/time_of_day.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/view/game_pad.h"
#include "game/view/game_view.h"
#include "generated/stages.h"
#include "platform/engine/bitmap.h"
#include "support/game_test.h"
#include "support/screen_colours.h"

namespace orvanta {
namespace {

/// A battle on the battle screen of a game two years in, played with keys and the mouse.
class BattleScreenTest : public FixtureScreenTest<Stage::Middle> {
 protected:
  using FixtureScreenTest::FixtureScreenTest;
  void SetUp() override {
    FixtureScreenTest::SetUp();
    for (data::Course& course : apdat().courseList_) {
      if (!course.GetArea()) continue;
      StartSearchBattle(course, (*apdat().groupList_.begin()).id_, 1, false);
      break;
    }
    driver.Frames(1);
    battle = apdat().frmBattle_;
    ASSERT_TRUE(battle);
    UntilMenu(BattleCommand::TYPE_MAIN_COMMAND);
  }

  /// Runs until the top menu is of that kind; talk windows over the battle are closed with select.
  void UntilMenu(int type) {
    driver.Until(
        [&] {
          if (!battle->command_.IsEmpty() && battle->command_[0]->type_ == type) return true;
          if (!apdat().IsTopForm(battle.get())) driver.Key("select");
          return false;
        },
        "a battle menu");
    // Its soft keys and rows are up once it has run and been drawn.
    driver.Frames(3);
  }

  void UntilState(int state) {
    driver.Until(
        [&] {
          if (battle->state_ == state) return true;
          if (!apdat().IsTopForm(battle.get())) driver.Key("select");
          return false;
        },
        "a battle state");
  }

  /// The drawn texts that show a markup tag as it is written.
  std::vector<std::string> Markup() const {
    std::vector<std::string> found;
    for (const auto& text : driver.Texts()) {
      if (text.text.find('<') != std::string::npos) found.push_back(text.text);
    }
    return found;
  }

  std::shared_ptr<BattleForm> battle;
};

TEST_F(BattleScreenTest, EveryMemberAttacksTheEnemyChosenWithKeys) {
  driver.Key("select");  // Fight.
  UntilMenu(BattleCommand::TYPE_INPUT);
  for (int member = 0; member < battle->force_[0].Size(); ++member) {
    driver.Frames(2);
    driver.Key("select");  // Attack,
    driver.Frames(2);
    driver.Key("select");  // the enemy under the cursor.
  }
  UntilState(BattleForm::STATE_ACTION);
  for (const Fighter* f : battle->force_[0]) {
    EXPECT_EQ(f->mainCommand_, Fighter::COMMAND_ATTACK);
    EXPECT_TRUE(f->inputCommand_);
  }
}

TEST_F(BattleScreenTest, ALongItemListTurnsItsPagesAndShowsWhichPageItIs) {
  Vector<String> usable;
  for (data::Consumables& item : apdat().consList_) {
    item.num_ = item.limit_ == data::Consumables::USE_LIMIT_MAIN ? 0 : 1;
    if (item.num_ > 0) usable.Add(item.name_);
  }
  ASSERT_GT(usable.Size(), 6);
  const int pages = (usable.Size() + 5) / 6;
  driver.Key("down");
  driver.Key("select");  // Items.
  UntilMenu(BattleCommand::TYPE_ITEM_SELECT);
  EXPECT_TRUE(driver.HasText(usable[0].ToUtf8()));
  EXPECT_FALSE(driver.HasText(usable[6].ToUtf8()));
  // From the right column, right turns to the next page.
  driver.Key("right");
  driver.Key("right");
  driver.Frames(2);
  EXPECT_TRUE(driver.HasText(usable[6].ToUtf8()));
  // From the left column of the first page, left turns back to the last.
  driver.Key("left");
  driver.Key("left");
  driver.Key("left");
  driver.Frames(2);
  EXPECT_TRUE(driver.HasText(usable[(pages - 1) * 6].ToUtf8()));
  // The arrow right of the page box turns from the last page back to the first.
  driver.Click(322, 393);
  driver.Frames(2);
  EXPECT_TRUE(driver.HasText(usable[0].ToUtf8()));
}

TEST_F(BattleScreenTest, AnItemsTargetMayBeTouchedOnlyWhereTheItemReaches) {
  using C = data::Consumables;
  ASSERT_GE(battle->force_[0].Size(), 2);
  battle->force_[0][1]->dead_ = true;
  struct Case {
    int type;
    int side;
    bool first, knockedOut;  // Whether member 0 (standing) and member 1 (knocked out) may be touched.
  };
  for (const Case& c : {Case{C::TYPE_HP_HEAL, 0, true, false}, Case{C::TYPE_REVIVE, 0, true, true},
                        Case{C::TYPE_CAPTURE, 1, true, false}, Case{C::TYPE_HP_ALL_HEAL, 0, true, true}}) {
    SCOPED_TRACE(c.type);
    bool stocked = false;
    for (C& item : apdat().consList_) {
      item.num_ = !stocked && item.type_ == c.type && item.limit_ != C::USE_LIMIT_MAIN ? 1 : 0;
      stocked = stocked || item.num_ > 0;
    }
    ASSERT_TRUE(stocked);
    Vector<Fighter*>& side = battle->force_[c.side];
    if (c.side == 1) {
      ASSERT_GE(side.Size(), 1);
      side[0]->dead_ = false;
    }
    driver.ClickText("Items");
    UntilMenu(BattleCommand::TYPE_ITEM_SELECT);
    const std::shared_ptr<BattleCommand> menu = battle->command_[0];
    EXPECT_FALSE(menu->CheckTouchTarget(0)) << "nobody is a target while the item is being chosen";
    driver.Key("select");
    driver.Frames(2);
    EXPECT_EQ(menu->CheckTouchTarget(0), c.first);
    if (c.side == 0) {
      EXPECT_EQ(menu->CheckTouchTarget(1), c.knockedOut);
    } else {
      side[0]->dead_ = true;
      EXPECT_FALSE(menu->CheckTouchTarget(0)) << "a knocked-out enemy eats nothing";
      side[0]->dead_ = false;
    }
    if (c.type != C::TYPE_HP_ALL_HEAL) {
      EXPECT_FALSE(menu->CheckTouchTarget(side.Size())) << "past the end of the side";
    }
    driver.Key("soft2");
    driver.Frames(2);
    driver.Key("soft2");
    UntilMenu(BattleCommand::TYPE_MAIN_COMMAND);
  }
}

TEST_F(BattleScreenTest, ThePartysListShowsAKnockedOutMemberInColourNotInMarkup) {
  using C = data::Consumables;
  ASSERT_GE(battle->force_[0].Size(), 2);
  battle->force_[0][1]->dead_ = true;
  // The party's list, for a salve: the member knocked out.
  bool stocked = false;
  for (C& item : apdat().consList_) {
    item.num_ = !stocked && item.type_ == C::TYPE_HP_HEAL && item.limit_ != C::USE_LIMIT_MAIN ? 1 : 0;
    stocked = stocked || item.num_ > 0;
  }
  ASSERT_TRUE(stocked);
  driver.ClickText("Items");
  UntilMenu(BattleCommand::TYPE_ITEM_SELECT);
  driver.Key("select");
  driver.Frames(2);
  driver.ExpectText("Badly hurt");
  EXPECT_EQ(Markup(), std::vector<std::string>{});
}

TEST_F(BattleScreenTest, TheEnemiesListShowsTheirConditionsInColourNotTheirMarkup) {
  ASSERT_GE(battle->force_[1].Size(), 1);
  battle->force_[1][0]->bodyStateErrTime_[Fighter::BODY_STATE_SLEEP] = 2;
  // The enemies' list, for an attack: the one asleep.
  driver.Key("select");  // Fight.
  UntilMenu(BattleCommand::TYPE_INPUT);
  driver.Frames(2);
  driver.Key("select");  // Attack.
  driver.Frames(2);
  driver.ExpectText("Slp");
  EXPECT_EQ(Markup(), std::vector<std::string>{});
}

TEST_F(BattleScreenTest, ASalveSaysThePointsItGivesWhichTheTopOfTheGaugeCuts) {
  using C = data::Consumables;
  const C* salve = nullptr;
  for (C& item : apdat().consList_) {
    item.num_ = !salve && item.type_ == C::TYPE_HP_HEAL && item.limit_ != C::USE_LIMIT_MAIN ? 1 : 0;
    if (item.num_ > 0) salve = &item;
  }
  ASSERT_TRUE(salve);
  ASSERT_GT(salve->effectNum_.min, 1);
  Fighter& member = *battle->force_[0][0];
  member.SetNowParam(Fighter::PARAM_HP, member.GetMaxParam(Fighter::PARAM_HP) - 1);
  driver.ClickText("Items");
  UntilMenu(BattleCommand::TYPE_ITEM_SELECT);
  driver.Key("select");
  driver.Frames(2);
  driver.Key("select");
  const std::string said = member.GetName().ToUtf8() + " recovered 1 HP";
  driver.Until([&] { return driver.HasText(said); }, said);
  driver.Frames(40);
  EXPECT_EQ(member.GetNowParam(Fighter::PARAM_HP), member.GetMaxParam(Fighter::PARAM_HP));
}

TEST_F(BattleScreenTest, ASkillsTargetMayBeTouchedWhereTheSkillReaches) {
  using S = data::Skill;
  auto find = [](int type, int range) -> const S* {
    for (const S& skill : apdat().skillList_) {
      if (skill.type_ == type && skill.range_ == range) return &skill;
    }
    return nullptr;
  };
  Fighter& member = *battle->force_[0][0];
  Fighter& enemy = *battle->force_[1][0];
  struct Case {
    const S* skill;
    bool fallenEnemy;  // Whether a knocked-out enemy may be touched.
  };
  for (const Case& c :
       {Case{find(S::TYPE_ATTACK, S::RANGE_SINGLE), false}, Case{find(S::TYPE_ATTACK, S::RANGE_ALL), true},
        Case{find(S::TYPE_HEAL, S::RANGE_SINGLE), true}}) {
    ASSERT_NE(c.skill, nullptr);
    SCOPED_TRACE(c.skill->id_);
    member.Model().skill_ = {{.id = c.skill->id_}};
    member.paramNow_[Fighter::PARAM_MP] = member.paramMax_[Fighter::PARAM_MP] = 99;
    enemy.dead_ = false;
    driver.ClickText("Fight");
    UntilMenu(BattleCommand::TYPE_INPUT);
    driver.ClickText("Skill");
    UntilMenu(BattleCommand::TYPE_SKILL);
    const std::shared_ptr<BattleCommand> menu = battle->command_[0];
    EXPECT_FALSE(menu->CheckTouchTarget(0)) << "nobody is a target while the skill is being chosen";
    // The first skill menu may open with a word of advice, which select closes too.
    constexpr int SELECT_TARGET = 2;
    driver.Until(
        [&] {
          if (menu->processStep_ == SELECT_TARGET) return true;
          driver.Key("select");
          return false;
        },
        "the skill's targets");
    driver.Frames(2);
    EXPECT_TRUE(menu->CheckTouchTarget(0));
    enemy.dead_ = true;
    EXPECT_EQ(menu->CheckTouchTarget(0), c.fallenEnemy);
    enemy.dead_ = false;
    driver.Key("soft2");
    driver.Frames(2);
    driver.Key("soft2");
    driver.Frames(2);
    driver.Key("soft2");
    UntilMenu(BattleCommand::TYPE_MAIN_COMMAND);
  }
}

TEST_F(BattleScreenTest, SelectOnAnEmptyCellLeavesASkillListOfOnePageAndNotALongerOne) {
  data::FixEvent& advice = apdat().eventList_[data::EV_FIRST_SELECT_SKILL];
  advice.oneLimit_ = YES;
  advice.exeNum_ = std::max(advice.exeNum_, 1);
  Fighter& member = *battle->force_[0][0];
  for (const int known : {1, 7}) {
    SCOPED_TRACE(known);
    member.Model().skill_.Clear();
    for (const data::Skill& skill : apdat().skillList_) {
      if (member.Model().skill_.Size() < known) member.Model().skill_.Add({.id = skill.id_});
    }
    driver.ClickText("Fight");
    UntilMenu(BattleCommand::TYPE_INPUT);
    driver.ClickText("Skill");
    UntilMenu(BattleCommand::TYPE_SKILL);
    const std::shared_ptr<BattleCommand> menu = battle->command_[0];
    // To the second cell of the page, which is empty on one page; with seven skills, on the second page.
    if (known == 7) {
      driver.Key("left");
      driver.Frames(2);
    } else {
      driver.Key("right");
      driver.Frames(2);
    }
    driver.Key("select");
    driver.Frames(3);
    if (known == 1) {
      EXPECT_NE(battle->command_[0], menu) << "an empty cell of a single page stands for back";
      UntilMenu(BattleCommand::TYPE_INPUT);
    } else {
      EXPECT_EQ(battle->command_[0], menu) << "past the first page an empty cell is only empty";
      driver.Key("soft2");
      driver.Frames(2);
    }
    driver.Key("soft2");
    UntilMenu(BattleCommand::TYPE_MAIN_COMMAND);
  }
}

TEST_F(BattleScreenTest, AClickOnFightOpensTheCommandInput) {
  driver.ClickText("Fight");
  UntilMenu(BattleCommand::TYPE_INPUT);
  driver.Frames(2);
  driver.ClickText("Guard");
  driver.Frames(3);
  EXPECT_EQ(battle->force_[0][0]->mainCommand_, Fighter::COMMAND_DEFENCE);
}

TEST_F(BattleScreenTest, ACaughtCreatureGoesOffToJoinTheParty) {
  // The capture's news comes next, so its going off must not read as a loss.
  Fighter& caught = *battle->force_[1][0];
  caught.AddCommandCaptureOk();
  driver.Until([&] { return driver.HasText("goes off to join you"); }, "the creature going off");
  EXPECT_TRUE(driver.HasText(caught.GetName().ToUtf8()));
}

TEST_F(BattleScreenTest, TheEscapeKeyAndYesEndTheBattleAsFled) {
  driver.Key("soft2");
  driver.Frames(3);
  // It asks, with Yes and No under it, and says that the party goes home.
  std::string asked;
  for (const platform::DrawnText& text : driver.Texts()) asked += text.text + " ";
  EXPECT_NE(asked.find("home?"), std::string::npos) << asked;
  for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
  driver.Key("select");  // "はい"
  UntilState(BattleForm::STATE_BATTLE_END);
  EXPECT_EQ(battle->endState_, BattleForm::END_STATE_ESCAPE);
}

TEST_F(BattleScreenTest, AutoBattleFightsToTheWinAndCountsTheExperience) {
  driver.Key("soft1");  // Auto.
  UntilMenu(BattleCommand::TYPE_WIN);
  // The victory, the counted experience and the last window each wait for a key.
  driver.Until(
      [&] {
        if (battle->state_ == BattleForm::STATE_BATTLE_END) return true;
        driver.Key("select");
        return false;
      },
      "the end of the battle");
  EXPECT_EQ(battle->endState_, BattleForm::END_STATE_WIN);
  EXPECT_GT(battle->totalExp_, 0);
}

TEST_F(BattleScreenTest, AnAutomaticFightLostLeavesNoReleaseKeyOverTheWipeOut) {
  for (Fighter* member : battle->force_[0]) member->SetNowParam(Fighter::PARAM_HP, 1);
  // Foes that nothing can hurt, and that strike first and hard.
  for (Fighter* enemy : battle->force_[1]) {
    for (const int param : {Fighter::PARAM_HP, Fighter::PARAM_ATK, Fighter::PARAM_DEF, Fighter::PARAM_SPD}) {
      enemy->paramMax_[param] = enemy->paramNow_[param] = 9999;
    }
  }
  driver.Key("soft1");  // Auto.
  UntilState(BattleForm::STATE_ACTION);
  driver.Frames(2);
  EXPECT_TRUE(driver.HasText("Release"));
  UntilState(BattleForm::STATE_LOSE);
  driver.Until([&] { return driver.HasText("Your party was wiped out"); }, "the wipe-out");
  EXPECT_FALSE(driver.HasText("Release"));
}

TEST_F(BattleScreenTest, ExchangedSlotsWalkOutAndComeBackInTheirNewOrder) {
  Fighter* first = battle->force_[0][0];
  Fighter* second = battle->force_[0][1];
  first->Model().forceID_ = 1;
  second->Model().forceID_ = 0;
  ASSERT_TRUE(PartyChanged(*battle));
  battle->PopBattleCommand();
  battle->AddCommandChangeChar();
  driver.Until(
      [&] {
        for (int i = 0; i < battle->script_.Size(); ++i) {
          if (battle->script_[i][0] == BattleForm::SCR_CHANGE_CHAR) return false;
        }
        return true;
      },
      "the end of the exchange");
  ASSERT_GE(battle->force_[0].Size(), 2);
  EXPECT_EQ(battle->force_[0][0], second);
  EXPECT_EQ(battle->force_[0][1], first);
  EXPECT_EQ(second->x_, 105 - 29 * battle->force_[0].Size());
  EXPECT_EQ(first->oldForceID_, 1);
  EXPECT_FALSE(PartyChanged(*battle));
}

TEST_F(BattleScreenTest, TheResultsWindowsShowEveryTextWholeInEverySizeOfWindow) {
  // A member knocked out before the win shows its balloon over its portrait.
  Fighter& knockedOut = *battle->force_[0][1];
  knockedOut.paramNow_[Fighter::PARAM_HP] = 0;
  knockedOut.dead_ = true;
  driver.Key("soft1");  // Auto.
  UntilMenu(BattleCommand::TYPE_WIN);
  const auto step = [&] { return battle->command_.IsEmpty() ? -1 : battle->command_[0]->processStep_; };
  const auto checkEverySize = [&](const char* title) {
    for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
      SCOPED_TRACE(testing::Message() << title << " at " << width << "x" << height);
      driver.Resize(width, height);
      driver.Frames(3);
      ASSERT_TRUE(driver.HasText(title));
      EXPECT_TRUE(driver.HasText("Knocked out"));
      for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
    }
  };
  driver.Until(
      [&] {
        if (step() == WinCommand::WIN_ADD_EXP && driver.HasText("Experience!")) return true;
        // The victory's message waits for a key.
        step() == WinCommand::WIN_TELOP ? driver.Key("select") : driver.Frames(1);
        return false;
      },
      "the experience window");
  checkEverySize("Experience!");
  driver.Until(
      [&] {
        if (step() == WinCommand::WIN_LOOK_LV) return true;
        driver.Key("select");
        return false;
      },
      "the last window");
  driver.Frames(3);
  checkEverySize("Battle Over");
}

TEST_F(BattleScreenTest, TheLevelUpWindowStandsOverTheExperienceWindowWithItsNamesClearOfTheirRises) {
  // The first member is one point short of its next level, so that the win lifts it.
  data::Enemy& creature = battle->force_[0][0]->Model();
  ASSERT_FALSE(creature.IsLvLimit());
  creature.exp_ = data::Enemy::GetLvExp(creature.Lv_ + 1) - 1;
  driver.Key("soft1");  // Auto.
  UntilMenu(BattleCommand::TYPE_WIN);
  const auto& win = *battle->command_[0];
  driver.Until(
      [&] {
        if (win.processStep_ == WinCommand::WIN_LVUP_CHECK) return true;
        // The victory's message and the counted experience wait for a key.
        if (win.processStep_ == WinCommand::WIN_TELOP || win.processStep_ == WinCommand::WIN_ADD_EXP) {
          driver.Key("select");
        } else {
          driver.Frames(1);
        }
        return false;
      },
      "the level-up window");
  driver.Frames(30);  // The rises slide into place.
  for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    driver.Resize(width, height);
    driver.Frames(2);
    ASSERT_TRUE(driver.HasText("Defence"));
    // The level-up window opens over the experience window, which stays with the gauges that filled.
    EXPECT_TRUE(driver.HasText("Experience!"));
    int rises = 0;
    for (const platform::DrawnText& rise : driver.Texts()) {
      if (!rise.text.starts_with("+")) continue;
      ++rises;
      // The name on its row, left of it.
      const platform::DrawnText* name = nullptr;
      for (const platform::DrawnText& t : driver.Texts()) {
        if (std::abs(t.line.y - rise.line.y) < rise.line.height / 2 && t.line.x < rise.line.x &&
            (name == nullptr || t.line.x > name->line.x)) {
          name = &t;
        }
      }
      ASSERT_NE(name, nullptr) << rise.text << " has no name beside it";
      EXPECT_LT(name->line.x + name->line.width, rise.line.x) << name->text << " runs into its " << rise.text;
    }
    EXPECT_GE(rises, 1);
  }
}

class DrawnBattleScreenTest : public BattleScreenTest {
 protected:
  DrawnBattleScreenTest() : BattleScreenTest({.pixels = true}) {}
};

// The figures' areas stood below the figures, over the list's lower rows, and cut them to slivers.
TEST_F(DrawnBattleScreenTest, EveryRowOfAnItemsTargetListTakesAClick) {
  using C = data::Consumables;
  const C* salve = nullptr;
  for (C& item : apdat().consList_) {
    item.num_ = !salve && item.type_ == C::TYPE_HP_HEAL && item.limit_ != C::USE_LIMIT_MAIN ? 1 : 0;
    if (item.num_ > 0) salve = &item;
  }
  ASSERT_TRUE(salve);
  const Vector<Fighter*>& party = battle->force_[0];
  ASSERT_GE(party.Size(), 2);
  Fighter& last = *party[party.Size() - 1];
  last.SetNowParam(Fighter::PARAM_HP, 1);
  driver.ClickText("Items");
  UntilMenu(BattleCommand::TYPE_ITEM_SELECT);
  driver.Key("select");
  driver.Frames(3);

  const TouchComponent* lastRow = nullptr;
  for (int row = 0; row < party.Size(); ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    const TouchComponent* area = nullptr;
    for (const TouchComponent* c : GameView::GetInstance().GetComponents()) {
      if (c->value == (GameView::VALUE_BATTLE_TARGET | row) && c->drawn.width == 99) area = c;
    }
    ASSERT_NE(area, nullptr) << "the row has no area";
    EXPECT_EQ(area->y, area->drawn.y);
    EXPECT_EQ(area->height, area->drawn.height);
    lastRow = area;
  }
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  driver.Click(static_cast<int>((static_cast<float>(lastRow->drawn.x) + 50) * scale),
               static_cast<int>((static_cast<float>(lastRow->drawn.y) + 8) * scale));
  driver.Until([&] { return last.GetNowParam(Fighter::PARAM_HP) > 1; }, "the salve on the clicked row");
}

TEST_F(DrawnBattleScreenTest, TheLineOfACapturedSpeciesShowsItsLastStarWholeAndItsAttributeClearOfTheLevel) {
  driver.Key("select");  // Fight.
  UntilMenu(BattleCommand::TYPE_INPUT);
  driver.Frames(2);
  driver.Key("select");  // Attack: the enemies, and the level and rank of the one under the cursor.
  driver.Frames(3);
  // A captured species shows its attribute first, which moves the rest of the line right.
  const auto rankEvery = [&](int rank) {
    for (Fighter* enemy : battle->force_[1]) {
      apdat().enemyList_[enemy->Model().id_].isCapture_ = YES;
      enemy->Model().racialLv_ = rank;
    }
    driver.Frames(2);
    return driver.Screen();
  };
  const platform::Bitmap low = rankEvery(0);
  const platform::Bitmap high = rankEvery(4);
  const auto rank = std::ranges::find_if(driver.Texts(), [](const auto& t) { return t.text == "Rank"; });
  ASSERT_NE(rank, driver.Texts().end());

  // Only the stars differ on the line of the rank, right of its caption.
  int rightmost = -1;
  for (int y = std::max(rank->rect.y - 10, 0); y < std::min(rank->rect.y + rank->rect.height + 20, low.height()); ++y) {
    for (int x = rank->rect.x + rank->rect.width; x < low.width(); ++x) {
      if (low.At(x, y) != high.At(x, y)) rightmost = std::max(rightmost, x);
    }
  }
  ASSERT_GE(rightmost, 0) << "the stars did not change";
  EXPECT_LT(rightmost, low.width() - 2) << "the screen's edge cuts the last star";

  // The attribute's name, left of "LV" on the same line, ends before it.
  const auto level = std::ranges::find_if(driver.Texts(), [](const auto& t) { return t.text == "LV"; });
  ASSERT_NE(level, driver.Texts().end());
  const platform::DrawnText* name = nullptr;
  for (const platform::DrawnText& t : driver.Texts()) {
    if (std::abs(t.rect.y - level->rect.y) < level->rect.height && t.rect.x < level->rect.x &&
        (name == nullptr || t.rect.x > name->rect.x)) {
      name = &t;
    }
  }
  ASSERT_NE(name, nullptr) << "no attribute is drawn";
  EXPECT_LT(name->rect.x + name->rect.width, level->rect.x) << name->text << " runs into LV";
}

TEST_F(DrawnBattleScreenTest, TheWidestNameOfAChosenTargetSitsWhollyOnItsPlate) {
  // The widest species name of the table, with the letter that tells two of a kind apart.
  const Font font;
  String widest;
  for (const data::Enemy& species : apdat().enemyList_) {
    if (font.StringWidth(species.name_) > font.StringWidth(widest)) widest = species.name_;
  }
  for (Fighter* enemy : battle->force_[1]) enemy->Model().name_ = widest;
  driver.Key("select");  // Fight.
  UntilMenu(BattleCommand::TYPE_INPUT);
  driver.Frames(2);
  driver.Key("select");  // Attack: the first enemy is chosen.
  driver.Frames(3);

  const std::string chosen = (widest + " A").ToUtf8();
  const auto label = std::ranges::find_if(driver.Texts(), [&](const auto& t) { return t.text == chosen; });
  ASSERT_NE(label, driver.Texts().end()) << chosen << " is not drawn";
  const platform::Bitmap screen = driver.Screen();
  const auto plate = static_cast<uint32_t>(COLOR_SELECT_BG);
  const int middle = label->rect.y + label->rect.height / 2;
  EXPECT_EQ(screen.At(label->rect.x + label->rect.width + 1, middle), plate) << "right of " << chosen;
  EXPECT_EQ(screen.At(label->rect.x + label->rect.width / 2, label->rect.y), plate) << "over the middle of " << chosen;
}

TEST_F(DrawnBattleScreenTest, InAWideWindowNothingOfTheStageRunsPastItsAreaAndTheSideKeysMeetIt) {
  constexpr uint32_t BLACK = 0xFF000000;
  const GameView& view = GameView::GetInstance();
  const auto column = [&](int units) {
    return view.GetX() + static_cast<int>(static_cast<float>(units) * view.GetScaleRatio() / 100);
  };
  const auto stageRows = [&] {
    std::vector<int> rows;
    for (int y = 56; y < 160; ++y) rows.push_back(view.GetY() + static_cast<int>(y * view.GetScaleRatio() / 100));
    return rows;
  };
  // In the frame after the window widens, the side keys' backgrounds are still sliding in, and beside the battle area
  // lies the dark of the view: the layers, the fighters and the near strip stop at the area's edges.
  driver.Resize(1280, 720);
  driver.Frames(1);
  ASSERT_TRUE(BattleForm::IsSide()) << "a wide window puts the battle between the side keys";
  platform::Bitmap screen = driver.Screen();
  const int right = (view.GetGameWidth() + 240) / 2;
  for (const int y : stageRows()) {
    ASSERT_EQ(screen.At(column(right + 4), y), BLACK) << "the stage is drawn at x " << column(right + 4) << ", y " << y;
  }

  // Once they are in, they meet the area without a dark column between, also where the area's edges split a pixel.
  for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}}) {
    driver.Resize(width, height);
    driver.Frames(10);
    screen = driver.Screen();
    const int left = (view.GetGameWidth() - 240) / 2;
    for (const int y : stageRows()) {
      for (const int x : {column(left) - 1, column(left), column(left + 240) - 1, column(left + 240)}) {
        ASSERT_NE(screen.At(x, y), BLACK) << width << "x" << height << ": dark at x " << x << ", y " << y;
      }
    }
  }
}

TEST_F(DrawnBattleScreenTest, InAWideWindowTheFlashLightsTheViewsWidthFromTheAreasLeftEdge) {
  constexpr uint32_t BLACK = 0xFF000000;
  const GameView& view = GameView::GetInstance();
  const auto at = [&](int x, int y) {
    return std::pair{view.GetX() + static_cast<int>((x + 0.5F) * view.GetScaleRatio() / 100),
                     view.GetY() + static_cast<int>((y + 0.5F) * view.GetScaleRatio() / 100)};
  };
  // In the frame after the window widens, beside the battle area lies the dark of the view, until the flash lights it
  // on the right, as far as the view reaches; the left stays dark.
  driver.Resize(1280, 720);
  BattleForm::flash_ = 2;
  driver.Frames(1);
  ASSERT_TRUE(BattleForm::IsSide());
  const platform::Bitmap screen = driver.Screen();
  const int left = (view.GetGameWidth() - 240) / 2;
  for (const int y : {60, 100, 150}) {
    const auto [rx, ry] = at(left + 240 + 4, y);
    EXPECT_NE(screen.At(rx, ry), BLACK) << "no flash right of the area at x " << rx << ", y " << ry;
    const auto [lx, ly] = at(left - 4, y);
    EXPECT_EQ(screen.At(lx, ly), BLACK) << "a flash left of the area at x " << lx << ", y " << ly;
  }
}

/// A battle on the stage of the cave, in a window so tall that the sky above the stage is at its tallest.
class CaveBattleTest : public FixtureScreenTest<Stage::Middle> {
 protected:
  CaveBattleTest() : FixtureScreenTest({.width = 480, .height = 900, .pixels = true}) {}
  void SetUp() override {
    FixtureScreenTest::SetUp();
    for (data::Course& course : apdat().courseList_) {
      if (!course.GetArea() || course.battleBack_ != data::STAGE_CAVE) continue;
      StartSearchBattle(course, (*apdat().groupList_.begin()).id_, 1, false);
      break;
    }
    driver.Frames(1);
    battle = apdat().frmBattle_;
    ASSERT_TRUE(battle);
    driver.Until(
        [&] {
          if (battle->state_ != BattleForm::STATE_BATTLE_IN) return true;
          if (!apdat().IsTopForm(battle.get())) driver.Key("select");
          return false;
        },
        "the stage after the opening");
    // Tall enough for the most sky above the stage with the game pad's keys below the view.
    ASSERT_EQ(GamePad::GetInstance().GetMode(), GamePad::MODE_PLAIN);
    ASSERT_GE(GameView::GetInstance().GetGameHeight(), 281 + SKY);
  }

  /// The battle area's pixels in the rows of the game view from `top` for `height`, drawn at that minute of the day.
  std::vector<uint32_t> Rows(int minute, int top, int height) {
    apdat().save_->ints[SAVEI_SEC] = minute * TIME_MINUTE;
    driver.Frames(2);
    const platform::Bitmap screen = driver.Screen();
    const GameView& view = GameView::GetInstance();
    const float scale = view.GetScaleRatio() / 100;
    std::vector<uint32_t> pixels;
    for (int y = top; y < top + height; ++y) {
      for (int x = 0; x < 240; x += 3) {
        pixels.push_back(screen.At(view.GetX() + static_cast<int>((x + 0.5F) * scale),
                                   view.GetY() + static_cast<int>((y + 0.5F) * scale)));
      }
    }
    return pixels;
  }

  static constexpr int SKY = BattleForm::SPACE_H_MAX;

  /// The top of the stage in the game view.
  static int StageTop() { return GameView::GetInstance().GetGameHeight() - 240 + 52; }

  std::shared_ptr<BattleForm> battle;
};

TEST_F(CaveBattleTest, NoSkyShowsAboveTheCaveWallAtAnyHour) {
  // Without the hour's wash the sky strips take the colour of the hour, which the rows above the stage show wherever
  // the wall leaves them bare: before dawn and at noon their colours differ.
  apdat().save_->ints[SAVEI_QUALITY] = 0;
  EXPECT_EQ(Rows(4 * 60 + 30, StageTop() - SKY, SKY + 43), Rows(12 * 60, StageTop() - SKY, SKY + 43));
}

TEST_F(CaveBattleTest, TheHoursWashIsLaidOverTheCaveAsOverEveryStage) {
  apdat().save_->ints[SAVEI_QUALITY] = 1;
  EXPECT_NE(Rows(0, StageTop() - SKY, SKY + 112), Rows(12 * 60, StageTop() - SKY, SKY + 112))
      << "midnight looks like noon";
}

TEST_F(DrawnBattleScreenTest, EveryAttributesNameReadsOnTheDarkPanel) {
  driver.Key("select");  // Fight.
  UntilMenu(BattleCommand::TYPE_INPUT);
  driver.Frames(2);
  driver.Key("select");  // Attack: the line of the chosen enemy, whose captured species shows its attribute.
  driver.Frames(3);
  data::Enemy& species = apdat().enemyList_[battle->force_[1][0]->Model().id_];
  species.isCapture_ = YES;
  for (int attribute = 0; attribute < data::Enemy::attributeStrList_.Size(); ++attribute) {
    species.attribute_ = attribute;
    driver.Frames(2);
    const std::string name = LT(data::Enemy::attributeStrList_[attribute]).ToUtf8();
    const auto text = std::ranges::find_if(driver.Texts(), [&](const auto& t) { return t.text == name; });
    ASSERT_NE(text, driver.Texts().end()) << name << " is not drawn";
    // The panel is the commonest colour around the letters, and the letters the colour that stands out most from it.
    const platform::Bitmap screen = driver.Screen();
    std::map<uint32_t, int> colours;
    for (int y = text->rect.y; y < text->rect.y + text->rect.height; ++y) {
      for (int x = text->rect.x; x < text->rect.x + text->rect.width; ++x) ++colours[screen.At(x, y)];
    }
    const uint32_t panel = std::ranges::max_element(colours, {}, [](const auto& c) { return c.second; })->first;
    double best = 1;
    for (const auto& [colour, count] : colours) best = std::max(best, support::Contrast(colour, panel));
    EXPECT_GE(best, 4.5) << name;
  }
}

/// Battles on the battle screen against every group of the tables, each at its largest draw: three foes at most.
class ThreeFoesTest : public FixtureScreenTest<Stage::Middle> {
 protected:
  ThreeFoesTest() : FixtureScreenTest({.pixels = true}) {}

  /// A motion and the frame of it to draw; motion -1 is the standing one.
  struct Pose {
    int motion;
    int frame;
  };
  static std::vector<Pose> Poses() {
    std::vector<Pose> poses = {{-1, 1}, {-1, 9}};
    for (const int motion : {data::Motion::DAMAGE, data::Motion::CRITICAL_DAMAGE}) {
      const int frames = apdat().resEnemy_->seb[apdat().motionList_[motion].seb_[Fighter::TYPE_ENEMY]]->GetMaxFrame();
      for (int frame = 1; frame < frames; ++frame) poses.push_back({motion, frame});
    }
    return poses;
  }
};

TEST_F(ThreeFoesTest, TheLastFoeOfEveryGroupStandsWhollyOnTheStageInEverySizeOfWindow) {
  data::Course* course = nullptr;
  for (data::Course& each : apdat().courseList_) {
    if (each.GetArea() != nullptr) {
      course = &each;
      break;
    }
  }
  ASSERT_NE(course, nullptr);
  const GameView& view = GameView::GetInstance();
  const std::vector<Pose> poses = Poses();
  int battles = 0;
  for (data::Group& group : apdat().groupList_) {
    SCOPED_TRACE(testing::Message() << "group " << group.id_);
    const Vector<data::Group::Member> kept = group.data_;
    int most = 0;
    for (data::Group::Member& member : group.data_) {
      member.count.min = member.count.max;
      most += member.count.max;
    }
    StartSearchBattle(*course, group.id_, 1, false);
    driver.Frames(1);
    const std::shared_ptr<BattleForm> battle = apdat().frmBattle_;
    ASSERT_TRUE(battle);
    driver.Until(
        [&] {
          if (!battle->command_.IsEmpty() && battle->command_[0]->type_ == BattleCommand::TYPE_MAIN_COMMAND)
            return true;
          if (!apdat().IsTopForm(battle.get())) driver.Key("select");
          return false;
        },
        "the first input");
    group.data_ = kept;
    ASSERT_EQ(battle->force_[1].Size(), most);
    for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
      SCOPED_TRACE(testing::Message() << width << "x" << height);
      driver.Resize(width, height);
      driver.Frames(2);
      // The last column of the battle area, in window pixels.
      const int left = BattleForm::IsSide() ? (view.GetGameWidth() - 240) / 2 : 0;
      const int edge = view.GetX() + static_cast<int>(static_cast<float>(left + 240) * view.GetScaleRatio() / 100) - 1;
      // Where the foes are drawn: what changes when they are hidden, in both of their standing frames and in every
      // frame of the flinch from a hit, which throws them back towards that edge. The flinch moves them on the stage
      // alone, which is the same at every size, so it is looked at in the first. Each update moves a frame on before
      // the stage is drawn, so the frame set here is the one before the frame drawn.
      for (const Pose& pose : poses) {
        if (pose.motion != -1 && width != 480) continue;
        const auto hold = [&](int hide) {
          for (Fighter* foe : battle->force_[1]) {
            foe->hide_ = hide;
            foe->overwriteMotion_ = pose.motion;
            foe->frame_ = pose.frame - 1;
          }
          driver.Frames(1);
          return driver.Screen();
        };
        const platform::Bitmap shown = hold(1);
        const platform::Bitmap hidden = hold(0);
        int reached = 0;
        for (int y = 0; y < shown.height(); ++y) reached += shown.At(edge, y) != hidden.At(edge, y);
        EXPECT_EQ(reached, 0) << "a foe reaches the battle area's right edge, x " << edge << ", in motion "
                              << pose.motion << ", frame " << pose.frame;
      }
      for (Fighter* foe : battle->force_[1]) foe->hide_ = 1;
    }
    ++battles;
    driver.Resize(480, 657);
    FormManager::GetInstance().ChangeCurrentForm(apdat().frmGame_);
    driver.Until([] { return apdat().IsTopForm(apdat().frmGame_.get()); }, "the island");
    driver.Frames(2);
  }
  EXPECT_EQ(battles, apdat().groupList_.Size());
}

}  // namespace
}  // namespace orvanta
