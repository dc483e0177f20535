#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "drive/game/game_start.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// How the starter is led through a fight.
enum class Lead {
  Tactics,  ///< handed to the companions, each acting by the tactic that the tactics menu shows for it
  Auto,     ///< on the battle screen with Auto pressed, where every member attacks
};

struct GroveCase {
  int species;
  Lead lead;
};

std::string GroveCaseName(const testing::TestParamInfo<GroveCase>& info) {
  const int s = info.param.species;
  const char* name = s == 0 ? "Puffin" : s == 1 ? "Kit" : s == 2 ? "Newt" : "Bulbkin";
  return std::string(name) + (info.param.lead == Lead::Auto ? "OnAuto" : "ByTactics");
}

/// The very first fights of a new game: a starter alone at level 1, with the items that a new game gives, on the
/// tutorial grove's first path against every group that the path draws by day or by night.
class GroveFirstFightTest : public TitleTest, public testing::WithParamInterface<GroveCase> {
 protected:
  static constexpr int TRIES = 12;
  static constexpr int ENOUGH = 9;

  void SetUp() override {
    TitleTest::SetUp();
    EnterNewGame(driver, {.species = GetParam().species});
    apdat().RemoveAllSubForms();
    ASSERT_EQ(player().GetForce().Size(), 1);
    ASSERT_EQ(player().enemyBox_[0]->Lv_, 1);
    starter_ = *player().enemyBox_[0];
    box_ = player().enemyBox_;
    for (const data::Consumables& item : apdat().consList_) items_.Add(item.num_);
  }

  /// Each fight is the first: the starter as the new game made it, alone, and the items that the game gave.
  void Restore() {
    *player().enemyBox_[0] = starter_;
    player().enemyBox_ = box_;
    int i = 0;
    for (data::Consumables& item : apdat().consList_) item.num_ = static_cast<int8_t>(items_[i++]);
  }

  static data::Course& GrovePath() {
    for (data::Course& course : apdat().courseList_) {
      if (course.name_ == String("Grove Path")) return course;
    }
    throw std::runtime_error("no Grove Path");
  }

  /// A fight handed to the companions, run until it ends.
  bool WinByTactics(const std::shared_ptr<data::Course>& path, int group, int timeZone) {
    auto battle = std::make_shared<BattleForm>();
    player().frmBattle_ = battle;
    battle->SetArea(path, apdat().groupList_[group], timeZone);
    battle->Init();
    bool ended = false;
    for (int frame = 0; frame < 40000 && !ended; ++frame) ended = !battle->_updata();
    EXPECT_TRUE(ended) << "the fight against group " << group << " does not end";
    const bool won = battle->endState_ == BattleForm::END_STATE_WIN;
    battle->Finish();
    player().frmBattle_ = nullptr;
    apdat().RemoveAllSubForms();
    return won;
  }

  /// A fight on the battle screen with Auto pressed, every message read with select.
  bool WinOnAuto(const std::shared_ptr<data::Course>& path, int group, int timeZone) {
    auto battle = std::make_shared<BattleForm>();
    battle->SetArea(path, apdat().groupList_[group], timeZone);
    apdat().frmBattle_ = battle;
    FormManager::GetInstance().ChangeCurrentForm(battle);
    // Set once the screen has made the battle, as the soft key would at the first command.
    driver.Frames(1);
    battle->autoBattle_ = true;
    const auto over = [&] { return battle->state_ >= BattleForm::STATE_FADE_OUT; };
    for (int i = 0; i < 3000 && !over(); ++i) driver.Key("select");
    EXPECT_TRUE(over()) << "the fight against group " << group << " goes on";
    const bool won = battle->endState_ == BattleForm::END_STATE_WIN;
    for (int i = 0; i < 3000 && !driver.IsTopForm("GameForm"); ++i) driver.Key("select");
    EXPECT_TRUE(driver.IsTopForm("GameForm")) << "the fight against group " << group << " leaves its screen up";
    EXPECT_EQ(player().enemyBox_[0]->battleMP_, starter_.battleMP_) << "on Auto no skill is used";
    apdat().RemoveAllSubForms();
    return won;
  }

  int Wins(int group, int timeZone) {
    data::Course& course = GrovePath();
    const std::shared_ptr<data::Course> path(std::shared_ptr<data::Course>(), &course);
    int wins = 0;
    for (int i = 0; i < TRIES; ++i) {
      Randomize(2000 + i);
      Restore();
      const bool won =
          GetParam().lead == Lead::Auto ? WinOnAuto(path, group, timeZone) : WinByTactics(path, group, timeZone);
      if (won) ++wins;
    }
    return wins;
  }

  data::Enemy starter_;
  Vector<EnemyPtr> box_;
  Vector<int> items_;
};

TEST_P(GroveFirstFightTest, TheStarterAloneWinsNineFightsInTwelveOnTheGrovesFirstPathByDayAndByNight) {
  // Each group is fought as often as the path draws it: the path keeps a row when its chance reaches a draw of 0 to
  // 100, so each row comes in proportion to its chance + 1; by night the night's rows join the day's.
  constexpr int DAY = 1;
  constexpr int NIGHT = 3;
  const data::Course& course = GrovePath();
  ASSERT_FALSE(course.battleGroup_.IsEmpty());
  for (const int zone : {DAY, NIGHT}) {
    int won = 0;
    int fought = 0;
    const auto fight = [&](const data::Course::GroupChance& row) {
      won += Wins(row.group, zone) * (row.chance + 1);
      fought += TRIES * (row.chance + 1);
    };
    for (const data::Course::GroupChance& row : course.battleGroup_) fight(row);
    for (const data::Course::GroupChance& row : course.battleExtGroup_) {
      if (zone == NIGHT && row.timeZone == NIGHT) fight(row);
    }
    EXPECT_GE(won * TRIES, ENOUGH * fought) << won * 100 / fought << "% won " << (zone == DAY ? "by day" : "by night");
  }
}

constexpr int PUFFIN = 0;
constexpr int KIT = 1;
constexpr int NEWT = 2;
constexpr int BULBKIN = 7;

INSTANTIATE_TEST_SUITE_P(Starters, GroveFirstFightTest,
                         testing::Values(GroveCase{PUFFIN, Lead::Tactics}, GroveCase{PUFFIN, Lead::Auto},
                                         GroveCase{KIT, Lead::Tactics}, GroveCase{KIT, Lead::Auto},
                                         GroveCase{NEWT, Lead::Tactics}, GroveCase{NEWT, Lead::Auto},
                                         GroveCase{BULBKIN, Lead::Tactics}, GroveCase{BULBKIN, Lead::Auto}),
                         GroveCaseName);

/// What the guide says when the party is wiped out, as a new player with only the starter reads it.
class WipeOutTalkTest : public TitleTest {};

TEST_F(WipeOutTalkTest, AsksOnlyWhatAPartyOfOneCanDo) {
  EnterNewGame(driver);
  apdat().RemoveAllSubForms();
  ASSERT_EQ(player().GetForce().Size(), 1);
  data::Enemy& starter = *player().enemyBox_[0];
  starter.battleHP_ = 1;
  Randomize(7);
  data::Course* grove = nullptr;
  for (data::Course& course : apdat().courseList_) {
    if (course.name_ == String("Grove Path")) grove = &course;
  }
  ASSERT_NE(grove, nullptr);
  auto battle = std::make_shared<BattleForm>();
  battle->SetArea(std::shared_ptr<data::Course>(std::shared_ptr<data::Course>(), grove),
                  apdat().groupList_[grove->battleGroup_[0].group], 1);
  apdat().frmBattle_ = battle;
  FormManager::GetInstance().ChangeCurrentForm(battle);
  driver.Frames(1);
  battle->autoBattle_ = true;
  // Each page is read once it has been written out whole, then turned with select.
  std::string said;
  for (int i = 0; i < 400 && !(battle->state_ >= BattleForm::STATE_FADE_OUT && driver.IsTopForm("GameForm")); ++i) {
    driver.Frames(40);
    // A wrapped line keeps the space at which it broke.
    for (const platform::DrawnText& line : driver.Texts()) {
      said += line.text.substr(0, line.text.find_last_not_of(' ') + 1) + " ";
    }
    driver.Key("select");
  }
  ASSERT_EQ(battle->endState_, BattleForm::END_STATE_LOSE);
  EXPECT_NE(said.find("We lost this one"), std::string::npos) << said;
  EXPECT_NE(said.find("every win makes the party stronger"), std::string::npos) << said;
  EXPECT_EQ(said.find("stronger team"), std::string::npos) << "a starter alone has no team to change";
}

}  // namespace
}  // namespace orvanta
