#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drive/game/game_start.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/gamedata/island.h"
#include "game/gamedata/search_event.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

// Species of the starters.
constexpr int PUFFIN = 0;
constexpr int KIT = 1;
constexpr int NEWT = 2;
constexpr int BULBKIN = 7;

/// How the party is led through a fight.
enum class Lead {
  Tactics,  ///< handed to the companions, each acting by the tactic that the tactics menu shows for it
  Auto,     ///< on the battle screen with Auto pressed, where every member attacks
};

/// The battles of the first courses, fought whole with a party set up by each test.
class FightsTest : public TitleTest {
 protected:
  static constexpr int TRIES = 12;
  static constexpr int DAY = 1;
  static constexpr int NIGHT = 3;

  static data::Course& CourseNamed(const char* name) {
    for (data::Course& course : apdat().courseList_) {
      if (course.name_ == String(name)) return course;
    }
    throw std::runtime_error(std::string("no course ") + name);
  }

  static data::Island& IslandNamed(const char* name) {
    for (data::Island& island : apdat().islandList_) {
      if (island.name_ == String(name)) return island;
    }
    throw std::runtime_error(std::string("no island ") + name);
  }

  /// The party and the bag as they are, to begin each battle with.
  struct Kept {
    Vector<data::Enemy> members;
    Vector<EnemyPtr> box;
    Vector<int> bag;
  };

  static Kept Keep() {
    Kept kept;
    kept.box = player().enemyBox_;
    for (const EnemyPtr& member : kept.box) kept.members.Add(*member);
    for (const data::Consumables& item : apdat().consList_) kept.bag.Add(item.num_);
    return kept;
  }

  static void Restore(const Kept& kept) {
    player().enemyBox_ = kept.box;
    for (int k = 0; k < kept.box.Size(); ++k) {
      data::Enemy& member = *kept.box[k];
      member = kept.members[k];
      member.battleHP_ = member.GetParam(data::Enemy::PARAM_HP_MAX);
      member.battleMP_ = member.GetParam(data::Enemy::PARAM_MP_MAX);
    }
    for (int k = 0; k < kept.bag.Size(); ++k) apdat().consList_[k].num_ = static_cast<int8_t>(kept.bag[k]);
  }

  /// Whether the party wins a battle against `group` on `course`. By `Lead::Tactics` it fights as its tactics choose,
  /// with the attacks and the skills that the battle menu offers; by `Lead::Auto` on the battle screen with Auto
  /// pressed, every message read with select.
  bool Fight(const std::shared_ptr<data::Course>& course, int group, Lead lead, int timeZone) {
    const bool won = lead == Lead::Auto ? WinOnAuto(course, group, timeZone) : WinByTactics(course, group, timeZone);
    apdat().RemoveAllSubForms();
    return won;
  }

  /// Battles won of `TRIES` against `group` on `course`, each begun with the party and the bag as they are now.
  int Wins(const std::shared_ptr<data::Course>& course, int group, Lead lead = Lead::Tactics, int timeZone = DAY) {
    const Kept kept = Keep();
    int wins = 0;
    for (int i = 0; i < TRIES; ++i) {
      Randomize(1000 + i);
      Restore(kept);
      if (Fight(course, group, lead, timeZone)) ++wins;
    }
    return wins;
  }

  bool WinByTactics(const std::shared_ptr<data::Course>& course, int group, int timeZone) {
    auto battle = std::make_shared<BattleForm>();
    player().frmBattle_ = battle;
    battle->SetArea(course, apdat().groupList_[group], timeZone);
    battle->Init();
    bool ended = false;
    for (int frame = 0; frame < 40000 && !ended; ++frame) ended = !battle->_updata();
    EXPECT_TRUE(ended) << "the battle against group " << group << " does not end";
    const bool won = battle->endState_ == BattleForm::END_STATE_WIN;
    battle->Finish();
    player().frmBattle_ = nullptr;
    return won;
  }

  bool WinOnAuto(const std::shared_ptr<data::Course>& course, int group, int timeZone) {
    auto battle = std::make_shared<BattleForm>();
    battle->SetArea(course, apdat().groupList_[group], timeZone);
    apdat().frmBattle_ = battle;
    FormManager::GetInstance().ChangeCurrentForm(battle);
    // Set once the screen has made the battle, as the soft key would at the first command.
    driver.Frames(1);
    battle->autoBattle_ = true;
    const int mp = player().enemyBox_[0]->battleMP_;
    const auto over = [&] { return battle->state_ >= BattleForm::STATE_FADE_OUT; };
    for (int i = 0; i < 3000 && !over(); ++i) driver.Key("select");
    EXPECT_TRUE(over()) << "the battle against group " << group << " goes on";
    const bool won = battle->endState_ == BattleForm::END_STATE_WIN;
    EXPECT_EQ(player().enemyBox_[0]->battleMP_, mp) << "on Auto no skill is used";
    for (int i = 0; i < 3000 && !driver.IsTopForm("GameForm"); ++i) driver.Key("select");
    EXPECT_TRUE(driver.IsTopForm("GameForm")) << "the battle against group " << group << " leaves its screen up";
    return won;
  }

  /// The share in percent of the battles of `name` that the party wins, each group counted as often as the course
  /// draws it: the course picks a row at random and keeps it when its chance reaches a draw of 0 to 100, so each row
  /// comes in proportion to its chance + 1. By night the rows of the night join those of the whole day.
  int WinsAsDrawn(const char* name, bool night, Lead lead = Lead::Tactics) {
    data::Course& course = CourseNamed(name);
    const std::shared_ptr<data::Course> path(std::shared_ptr<data::Course>(), &course);
    int won = 0;
    int fought = 0;
    const auto fight = [&](const data::Course::GroupChance& row) {
      won += Wins(path, row.group, lead, night ? NIGHT : DAY) * (row.chance + 1);
      fought += TRIES * (row.chance + 1);
    };
    for (const data::Course::GroupChance& row : course.battleGroup_) fight(row);
    if (night) {
      for (const data::Course::GroupChance& row : course.battleExtGroup_) {
        if (row.timeZone == NIGHT) fight(row);
      }
    }
    return fought == 0 ? 0 : won * 100 / fought;
  }
};

/// The fights that a new player is led to next, after the grove's first path: the first path of the meadow that the
/// map offers then, and the waters of the island that the raft is first sent to.
class FirstFightsTest : public FightsTest {
 protected:
  void SetUp() override {
    FightsTest::SetUp();
    // The fire fox, whose element fares worst against the water met on both.
    EnterNewGame(driver, {.species = KIT});
    // What the grove's first path leaves: the fox a level up, and the puffin caught there.
    Player& p = player();
    p.enemyBox_[0]->ItemLvUp();
    const EnemyPtr puffin = apdat().enemyList_[PUFFIN].GetInitEnemy(1);
    puffin->LearnSkill(true);
    puffin->SetForceID(1);
    p.AddEnemyBox(puffin);
    ASSERT_EQ(p.GetForce().Size(), 2);
  }
};

TEST_F(FirstFightsTest, TheMeadowsFirstPathAndTheWatersOfTheFirstVoyageAreWonThreeTimesInFour) {
  constexpr int ENOUGH = TRIES * 3 / 4;
  data::Course& bank = CourseNamed("Brook Meadow");
  const std::shared_ptr<data::Course> path(std::shared_ptr<data::Course>(), &bank);
  for (const data::Course::GroupChance& row : bank.battleGroup_) {
    EXPECT_GE(Wins(path, row.group), ENOUGH) << "on Brook Meadow, group " << row.group;
  }
  for (const data::Course::GroupChance& row : bank.battleExtGroup_) {
    EXPECT_GE(Wins(path, row.group), ENOUGH) << "on Brook Meadow by night, group " << row.group;
  }
  // A sea battle's course, as the voyage makes it.
  const data::Island& gull = IslandNamed("Gull Rock");
  auto sea = std::make_shared<data::Course>();
  sea->areaTmpLv_ = gull.seaLv_;
  sea->attribute_ = 2;
  sea->battleBack_ = 12;
  sea->areaIndex_ = -1;
  ASSERT_FALSE(gull.seaEnemy_.IsEmpty());
  for (const data::Island::GroupChance& row : gull.seaEnemy_) {
    EXPECT_GE(Wins(sea, row.group), ENOUGH) << "in the waters of Gull Rock, group " << row.group;
  }
}

/// The very first fight of a new game: the starter chosen on the new-game screen, alone at level 1 and with the bag
/// that the game gives, meets it on the tutorial grove's first walk, led by its own tactics or on Auto.
struct FirstFight {
  int species;
  Lead lead;
};

std::string FirstFightName(const testing::TestParamInfo<FirstFight>& info) {
  const int s = info.param.species;
  const char* name = s == PUFFIN ? "Puffin" : s == KIT ? "Fox" : s == NEWT ? "Newt" : "Bulbkin";
  return std::string(name) + (info.param.lead == Lead::Auto ? "OnAuto" : "ByTactics");
}

class GroveFirstFightTest : public FightsTest, public testing::WithParamInterface<FirstFight> {
 protected:
  static constexpr int ENOUGH = 9;

  void SetUp() override {
    FightsTest::SetUp();
    EnterNewGame(driver, {.species = GetParam().species});
    apdat().RemoveAllSubForms();
    ASSERT_EQ(player().GetForce().Size(), 1);
    ASSERT_EQ(player().enemyBox_[0]->Lv_, 1);
  }

  struct Met {
    int group = -1;
    int timeZone = -1;
  };

  /// The battle that the grove's first walk of a new game meets first, the walk drawn from `seed`; with a `leader`, the
  /// first whose group that species leads, each battle before it let go for the walk to go on.
  Met FirstFightOfTheFirstWalk(int seed, int leader = -1) {
    // Each walk is the game's first: the events met once stay to be met, and the food eaten is there again.
    Vector<int> done;
    for (const data::SearchEvent& event : apdat().searchEventList_) done.Add(event.exeNum_);
    Player& me = player();
    const int food = me.researchPoint_[Player::POINT_FOOD];
    // Met in the background, where the walk hands the battle to the player's state before it is fought.
    const Flag autoBattle = me.autoBattleMode_;
    me.autoBattleMode_ = YES;
    Randomize(seed);
    me.searchCourse_ = std::make_shared<SearchCourse>(CourseNamed("Palm Grove"));
    SearchCourse& walk = *me.searchCourse_;
    walk.StartSearch();
    Met met;
    for (int frame = 0; frame < 60000 && walk.IsActive() && met.group == -1; ++frame) {
      me.ProSearch();
      const std::shared_ptr<BattleForm> battle = me.frmBattle_;
      if (!battle) continue;
      if (leader == -1 || battle->group_->GetGroupLeader() == leader) {
        met.group = battle->group_->id_;
        met.timeZone = battle->timeZone_;
      }
      // Let go, the walk takes up its way again.
      battle->Finish();
      me.frmBattle_ = nullptr;
    }
    me.searchCourse_ = nullptr;
    me.autoBattleMode_ = autoBattle;
    int k = 0;
    for (data::SearchEvent& event : apdat().searchEventList_) event.exeNum_ = done[k++];
    me.researchPoint_[Player::POINT_FOOD] = food;
    return met;
  }
};

TEST_P(GroveFirstFightTest, TheStarterAloneWinsTheGrovesFirstFightNineTimesInTwelve) {
  data::Course& grove = CourseNamed("Palm Grove");
  const std::shared_ptr<data::Course> path(std::shared_ptr<data::Course>(), &grove);
  const Kept kept = Keep();
  int wins = 0;
  std::string met;
  for (int i = 0; i < TRIES; ++i) {
    const Met first = FirstFightOfTheFirstWalk(3000 + i);
    ASSERT_NE(first.group, -1) << "the grove's first walk meets no battle";
    met += " " + std::to_string(first.group);
    Randomize(1000 + i);
    Restore(kept);
    if (Fight(path, first.group, GetParam().lead, first.timeZone)) ++wins;
  }
  EXPECT_GE(wins, ENOUGH) << "groups met:" << met;
}

// The first wild puffin is the starter's own match in every figure at level 1, so what decides is how it fights: it
// has no skill before level 3, unless it is of a rank above the grove's usual, and it guards as often as it attacks.
TEST_P(GroveFirstFightTest, TheStarterAloneWinsTheGrovesFirstPuffinMostTimes) {
  constexpr int WALKS = 24;
  data::Course& grove = CourseNamed("Palm Grove");
  const std::shared_ptr<data::Course> path(std::shared_ptr<data::Course>(), &grove);
  const Kept kept = Keep();
  int wins = 0;
  std::string met;
  for (int i = 0; i < WALKS; ++i) {
    const Met puffin = FirstFightOfTheFirstWalk(3000 + i, PUFFIN);
    ASSERT_NE(puffin.group, -1) << "the grove's first walk meets no puffin";
    met += " " + std::to_string(puffin.group);
    Randomize(1000 + i);
    Restore(kept);
    if (Fight(path, puffin.group, GetParam().lead, puffin.timeZone)) ++wins;
  }
  EXPECT_GT(wins, WALKS / 2) << "groups met:" << met;
}

INSTANTIATE_TEST_SUITE_P(Starters, GroveFirstFightTest,
                         testing::Values(FirstFight{PUFFIN, Lead::Tactics}, FirstFight{PUFFIN, Lead::Auto},
                                         FirstFight{KIT, Lead::Tactics}, FirstFight{KIT, Lead::Auto},
                                         FirstFight{NEWT, Lead::Tactics}, FirstFight{NEWT, Lead::Auto},
                                         FirstFight{BULBKIN, Lead::Tactics}, FirstFight{BULBKIN, Lead::Auto}),
                         FirstFightName);

/// A newcomer who caught nothing on the grove's path goes on with the starter alone, at level 1 or 2 after it, to the
/// meadow that the map offers next or to the grove's hollow that the guide names: the fire fox that both players who
/// went to the meadow had, the puffin and the bulbkin. (The newt, whose one skill at level 1 mends, is the starter
/// that a player picks for a slower start.)
struct LoneStarter {
  int species;
  int level;
};

/// The name of a case: the starter, then its level.
std::string LoneStarterName(const testing::TestParamInfo<LoneStarter>& info) {
  const char* name = info.param.species == KIT ? "Fox" : info.param.species == PUFFIN ? "Puffin" : "Bulbkin";
  return std::string(name) + "Level" + std::to_string(info.param.level);
}

class LoneStarterTest : public FightsTest, public testing::WithParamInterface<LoneStarter> {
 protected:
  static constexpr int ENOUGH = 75;

  void SetUp() override {
    FightsTest::SetUp();
    EnterNewGame(driver, {.species = GetParam().species});
    data::Enemy& starter = *player().enemyBox_[0];
    while (starter.Lv_ < GetParam().level) starter.ItemLvUp();
    // A player uses the skills that the battle menu offers, as the first battle's tip teaches.
    starter.battleAI_ = Fighter::ACTION_AI_SKILL;
    ASSERT_EQ(player().GetForce().Size(), 1);
  }
};

TEST_P(LoneStarterTest, WinsThreeBattlesInFourOnTheMeadowsFirstPath) {
  EXPECT_GE(WinsAsDrawn("Brook Meadow", false), ENOUGH) << "by day";
  EXPECT_GE(WinsAsDrawn("Brook Meadow", true), ENOUGH) << "by night";
}

INSTANTIATE_TEST_SUITE_P(Starters, LoneStarterTest,
                         testing::Values(LoneStarter{KIT, 1}, LoneStarter{KIT, 2}, LoneStarter{PUFFIN, 1},
                                         LoneStarter{PUFFIN, 2}, LoneStarter{BULBKIN, 1}, LoneStarter{BULBKIN, 2}),
                         LoneStarterName);

/// The hollow's wild kits, whose Ember hits a puffin or a bulbkin as hard as the fox's own, are the first catch of
/// many a fox: the fox alone wins there.
using LoneFoxTest = LoneStarterTest;

TEST_P(LoneFoxTest, WinsThreeBattlesInFourInTheHollow) { EXPECT_GE(WinsAsDrawn("Hollow", false), ENOUGH); }

INSTANTIATE_TEST_SUITE_P(Fox, LoneFoxTest, testing::Values(LoneStarter{KIT, 1}, LoneStarter{KIT, 2}), LoneStarterName);

}  // namespace
}  // namespace orvanta
