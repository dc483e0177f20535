/*
 * Exercises the battle system through its own update loop, mostly without drawing or key input.
 * The tests share a fixture that starts a battle in the player's background slot, steps it with
 * _updata() until it ends or waits for commands, and reaches straight into fighters, queues and
 * states to set up a case. Random rules are checked either with a fixed seed or by counting many
 * draws against an expected share. The slot, the course and species tables and the party belong to
 * the running game rather than to a battle, so a test that fights several times in a row finishes
 * each battle and empties the slot before the next.
 */
#include <gtest/gtest.h>

#include "drive/game/fixture.h"
#include "framework/core/streams.h"
#include "framework/host/canvas.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/area.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/gamedata/skill.h"
#include "game/gameutil/isometric.h"
#include "game/gameutil/random.h"
#include "game/island/human.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// A game two years in, with its pictures loaded: the fighters' animations carry the cues on which hits land.
class BattleTest : public TitleTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since the fixture stage is laid over the game that it
    // starts.
    TitleTest::SetUp();
    SetUpFixture(Stage::Middle);
  }

  /// A background battle against `group` on the first course that has an area.
  std::shared_ptr<BattleForm> StartBattle(int group) {
    // The battle goes into the player's slot before SetArea() and Init() run, so it counts as a
    // background battle from its first step. The slot and the returned pointer share ownership, so
    // a test that wants the battle gone has to clear both.
    auto battle = std::make_shared<BattleForm>();
    player().frmBattle_ = battle;
    battle->SetArea(FirstCourse(), apdat().groupList_[group], 1);
    battle->Init();
    return battle;
  }

  // The returned pointer has an empty owner and merely points into courseList_, so letting go of
  // it deletes nothing. It stays valid only as long as the list keeps its elements in place.
  static std::shared_ptr<data::Course> FirstCourse() {
    for (data::Course& course : apdat().courseList_) {
      if (course.GetArea()) return {std::shared_ptr<data::Course>(), &course};
    }
    throw std::runtime_error("no course with an area");
  }

  /// Runs a background battle until it ends; the frames it took, or -1 when it did not end in `limit`.
  static int RunToEnd(BattleForm& battle, int limit = 20000) {
    // A false return from _updata() means the battle is over. Counting starts at 1, so a battle
    // that ends on its first update still gives a positive number, and callers can tell success
    // from the -1 of a stuck battle with a plain greater-than-zero check.
    for (int frame = 1; frame <= limit; ++frame) {
      if (!battle._updata()) return frame;
    }
    return -1;
  }

  /// Reads the result that a battle won in the background leaves over the screen, with select, until it closes.
  void ReadTheWin() {
    // A failed ASSERT here leaves this helper but not the test that called it. The limit of 300
    // key presses turns a window that refuses to close into a failure instead of an endless loop.
    ASSERT_TRUE(driver.IsTopForm("BattleWinForm"));
    for (int i = 0; i < 300 && driver.IsTopForm("BattleWinForm"); ++i) driver.Key("select");
    ASSERT_FALSE(driver.IsTopForm("BattleWinForm"));
  }

  // Gives the group's id rather than its position; StartBattle() hands it to groupList_ as the
  // lookup key.
  static int FirstGroup() { return (*apdat().groupList_.begin()).id_; }

  // Side 0 is the player's party and side 1 the enemies, the same numbering that force_ uses
  // throughout these tests.
  static Fighter& Member(BattleForm& battle, int side, int index) { return *battle.force_[side][index]; }
};

TEST_F(BattleTest, AThousandSeededAutomaticBattlesOverEveryGroupAllEnd) {
  Vector<int> groups;
  for (const data::Group& group : apdat().groupList_) groups.Add(group.id_);
  ASSERT_FALSE(groups.IsEmpty());
  Vector<int> skills;
  for (const data::Skill& skill : apdat().skillList_) skills.Add(skill.id_);
  ASSERT_FALSE(skills.IsEmpty());
  // The copied list holds shared pointers, so what the loop writes to a member reaches the
  // player's own creature, from which the next battle takes its fighters.
  const Vector<EnemyPtr> party = player().GetForce();
  int ends[3] = {0, 0, 0};
  int64_t totalFrames = 0;
  for (int i = 0; i < 1000; ++i) {
    // Reseeding with the loop number ties the random draws of a battle to the number printed when
    // it gets stuck.
    Randomize(i);
    // HP and MP carry over from battle to battle, so they are written afresh before each start.
    // Battles 1, 4, 7 and so on begin with 1 HP per member, the others with full HP.
    for (const EnemyPtr& member : party) {
      // Every third party starts worn out, so that battles are also lost.
      member->battleHP_ = i % 3 == 1 ? 1 : member->GetParam(data::Enemy::PARAM_HP_MAX);
      member->battleMP_ = member->GetParam(data::Enemy::PARAM_MP_MAX);
    }
    // Each skill of the table in turn, used by a member who prefers skills.
    party[0]->skill_ = {{.id = skills[i % skills.Size()]}};
    party[0]->battleAI_ = Fighter::ACTION_AI_SKILL;
    std::shared_ptr<BattleForm> battle = StartBattle(groups[i % groups.Size()]);
    const int frames = RunToEnd(*battle);
    totalFrames += frames;
    ASSERT_GT(frames, 0) << "battle " << i << " against group " << groups[i % groups.Size()] << " is stuck in state "
                         << battle->state_;
    // endState_ is used as an index into three counters, so it has to lie between 0 and 2 once the
    // battle has ended.
    ++ends[battle->endState_];
    // Finishing, emptying the slot and removing the sub forms keeps a result window of this battle
    // from lying over the next one.
    battle->Finish();
    player().frmBattle_ = nullptr;
    apdat().RemoveAllSubForms();
  }
  // Both outcomes have to turn up, or the thousand battles would have exercised just one way of
  // ending.
  EXPECT_GT(ends[BattleForm::END_STATE_WIN], 0);
  EXPECT_GT(ends[BattleForm::END_STATE_LOSE], 0);
}

TEST_F(BattleTest, AWonBattleCarriesHpOverAndSharesItsExperience) {
  Randomize(7);
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  // Steps the battle up to the point where it waits for commands. The frame limit guards against a
  // battle that doesn't get there, and the ASSERT that follows tells arrival from running out of
  // frames.
  for (int frame = 0; frame < 20000 && battle->state_ != BattleForm::STATE_MAIN_INPUT; ++frame) battle->_updata();
  ASSERT_EQ(battle->state_, BattleForm::STATE_MAIN_INPUT);
  // The enemies fall at once, so that the party surely wins.
  for (Fighter* enemy : battle->force_[1]) enemy->SetNowParam(Fighter::PARAM_HP, 1);
  Fighter& first = Member(*battle, 0, 0);
  data::Enemy& creature = first.Model();
  const int expBefore = creature.exp_;
  ASSERT_GT(RunToEnd(*battle), 0);
  ASSERT_EQ(battle->endState_, BattleForm::END_STATE_WIN);
  // The fighter's HP is copied back to the creature when the battle ends, with 0 as the lowest
  // value that is carried over.
  EXPECT_EQ(creature.battleHP_, std::max(first.GetNowParam(Fighter::PARAM_HP), 0));
  // The share and the condition are worked out while the battle still exists, because first is one
  // of its fighters and must not be touched after battle.reset(). The creature is read again
  // later, once the result has been gone through.
  const int share = WinExpShare(first, battle->totalExp_);
  // A fallen member or one at its level limit is left out of the final check on experience.
  const bool counts = !first.dead_ && !creature.IsLvLimit();
  // The result is read over the screen once the battle has ended, and outlives it.
  EXPECT_EQ(creature.exp_, expBefore);
  driver.Frames(1);
  // Finishing the battle and dropping both references before any key is pressed shows that the
  // result window keeps what it needs by itself.
  battle->Finish();
  player().frmBattle_ = nullptr;
  battle.reset();
  ReadTheWin();
  if (counts) {
    EXPECT_EQ(creature.exp_, expBefore + share);
  }
}

TEST_F(BattleTest, AMemberOneShortOfItsNextLevelGainsItAfterTheWin) {
  Randomize(11);
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  for (int frame = 0; frame < 20000 && battle->state_ != BattleForm::STATE_MAIN_INPUT; ++frame) battle->_updata();
  for (Fighter* enemy : battle->force_[1]) enemy->SetNowParam(Fighter::PARAM_HP, 1);
  Fighter& first = Member(*battle, 0, 0);
  data::Enemy& creature = first.Model();
  // Level 1 with one point less than level 2 asks for means that a share of a single point is
  // enough to rise. Full HP and a cleared dead_ flag matter as well, since a fallen member's share
  // is 0.
  creature.Lv_ = 1;
  creature.exp_ = data::Enemy::GetLvExp(2) - 1;
  first.SetNowParam(Fighter::PARAM_HP, first.GetMaxParam(Fighter::PARAM_HP));
  first.dead_ = false;
  ASSERT_GT(RunToEnd(*battle), 0);
  ASSERT_EQ(battle->endState_, BattleForm::END_STATE_WIN);
  const int share = WinExpShare(first, battle->totalExp_);
  // The level-up window of that member shows, and waits for select like the rest.
  driver.Frames(1);
  battle->Finish();
  player().frmBattle_ = nullptr;
  ASSERT_TRUE(driver.IsTopForm("BattleWinForm"));
  // The level-up text shows for just part of the reading, so it is looked for after each key press
  // and remembered once seen.
  bool levelWindow = false;
  for (int i = 0; i < 300 && driver.IsTopForm("BattleWinForm"); ++i) {
    driver.Key("select");
    levelWindow = levelWindow || driver.HasText("Reached LV");
  }
  EXPECT_TRUE(levelWindow);
  EXPECT_GE(creature.Lv_, 2);
  // Experience is a running total: rising a level subtracts nothing, so the share is simply added
  // to the value set before the win.
  EXPECT_EQ(creature.exp_, data::Enemy::GetLvExp(2) - 1 + share);
}

TEST_F(BattleTest, JoiningABackgroundBattleKeepsItAsItStands) {
  Randomize(5);
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  // Runs far enough for the battle to have a state, HP and positions of its own, which are noted
  // down before joining and compared afterwards.
  for (int frame = 0; frame < 300; ++frame) battle->_updata();
  const int state = battle->state_;
  const int enemies = battle->force_[1].Size();
  const int hp = Member(*battle, 1, 0).GetNowParam(Fighter::PARAM_HP);
  const float y = Member(*battle, 0, 0).y_;
  EXPECT_FALSE(battle->HasOffscreen()) << "a battle of the background is drawn into the game screen";
  // The exchange moves the battle from the player's background slot to the application's
  // foreground slot in one step, so it is not held by both at once.
  apdat().frmBattle_ = std::exchange(player().frmBattle_, nullptr);
  // PrepareToJoin() comes before the second Init(), which then has to leave the running battle as
  // it is. Had Init() built the sides anew, the state, the number of enemies or their HP would
  // differ.
  battle->PrepareToJoin();
  battle->Init();
  EXPECT_TRUE(battle->HasOffscreen()) << "the joined battle needs its layer on the battle screen";
  EXPECT_EQ(battle->state_, state);
  ASSERT_EQ(battle->force_[1].Size(), enemies) << "no fresh enemies";
  EXPECT_EQ(Member(*battle, 1, 0).GetNowParam(Fighter::PARAM_HP), hp);
  // The one thing expected to move is the layout: a party member stands 25 lower on the battle
  // screen than in the background.
  EXPECT_EQ(Member(*battle, 0, 0).y_, y + 25);
  battle->Finish();
}

TEST_F(BattleTest, AnExpeditionBattleNotWonBreaksOffTheRun) {
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "won" : "lost");
    Randomize(9);
    Player& me = player();
    me.searchCourse_ = std::make_shared<SearchCourse>(*FirstCourse());
    // The run is given marks that the end of the battle can wipe: it is active, has one effect
    // entry, and the cursor sits at the corner of the home map, so that a jump to the party's home
    // can be noticed.
    SearchCourse& run = *me.searchCourse_;
    run.active_ = YES;
    run.effect_.Add({0, 0, 0});
    me.SetCursor(Player::MAP_HOME, 0, 0);
    const int destroyed = me.destroyTeam_;
    // Full HP lets the party win once the enemies are cut down to 1 HP. With 0 HP the party has
    // nobody standing from the start, so the battle is lost without further help.
    for (const EnemyPtr& member : me.GetForce())
      member->battleHP_ = win ? member->GetParam(data::Enemy::PARAM_HP_MAX) : 0;
    std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
    if (win) {
      for (int frame = 0; frame < 20000 && battle->state_ != BattleForm::STATE_MAIN_INPUT; ++frame) battle->_updata();
      for (Fighter* enemy : battle->force_[1]) enemy->SetNowParam(Fighter::PARAM_HP, 1);
    }
    ASSERT_GT(RunToEnd(*battle), 0);
    ASSERT_EQ(battle->endState_, win ? BattleForm::END_STATE_WIN : BattleForm::END_STATE_LOSE);
    EXPECT_TRUE(run.effect_.IsEmpty()) << "the battle clears the run's effects either way";
    EXPECT_EQ(run.IsActive(), win);
    // The counter of beaten teams is compared with its value from before this pass, because it
    // belongs to the player and carries on from the first pass to the second.
    EXPECT_EQ(me.destroyTeam_, destroyed + (win ? 0 : 1));
    const Point home = GetCellCenter(me.human_->homeX_, me.human_->homeY_);
    if (!win) {
      EXPECT_EQ(me.GetCursor(), home) << "the view follows the party home";
    }
    battle->Finish();
    me.frmBattle_ = nullptr;
    apdat().RemoveAllSubForms();
  }
}

TEST_F(BattleTest, EqualSpeedsActInTheOrderTheExchangeSortLeavesAndAWipeOutOfBothSidesIsALoss) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  for (int frame = 0; frame < 20000 && battle->state_ != BattleForm::STATE_MAIN_INPUT; ++frame) battle->_updata();
  ASSERT_EQ(battle->force_[0].Size(), 3);
  Vector<Fighter*>& party = battle->force_[0];
  // With the enemies marked as fallen, the order of turns contains party members alone and can be
  // compared as a short list.
  for (Fighter* enemy : battle->force_[1]) enemy->dead_ = true;
  // The order that a turn with these speeds for the three members in line gets, by their places in the line.
  auto order = [&](std::array<int, 3> speeds) {
    // Speeds are written by place in the line, and the party's line itself is not reordered by the
    // turn: the result lands in process_, whose fighters are turned back into places with
    // IndexOf().
    for (int i = 0; i < 3; ++i) {
      party[i]->dead_ = false;
      party[i]->paramNow_[Fighter::PARAM_SPD] = speeds[i];
    }
    battle->script_.Clear();
    battle->firstActionState_ = BattleForm::FIRST_ACTION_STATE_NONE;
    battle->ChangeState(BattleForm::STATE_ACT_DECIDE);
    battle->_updata();
    Vector<int> places;
    for (Fighter* f : battle->process_) places.Add(party.IndexOf(f));
    return places;
  };
  // An exchange sort compares the first place with each later one and swaps on a greater speed.
  // With 5, 5, 7 the third member swaps with the first, giving 2, 1, 0, where a stable sort would
  // give 2, 0, 1. With 5, 7, 5 the first two swap and the last stays put.
  EXPECT_EQ(order({5, 5, 7}), (Vector<int>{2, 1, 0}));
  EXPECT_EQ(order({5, 7, 5}), (Vector<int>{1, 0, 2}));
  EXPECT_EQ(order({9, 3, 6}), (Vector<int>{0, 2, 1}));
  // The enemies have been down since the top of the test and order() revives just the party, so
  // from here on both sides are wiped out.
  for (Fighter* f : party) f->dead_ = true;
  battle->script_.Clear();
  battle->ChangeState(BattleForm::STATE_TURN_END);
  battle->_updata();
  EXPECT_EQ(battle->state_, BattleForm::STATE_LOSE) << "the party is looked at first";
}

TEST_F(BattleTest, PoisonBitesAtTheEndOfATurnByTheVictimsMaximumHp) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  for (int frame = 0; frame < 20000 && battle->state_ != BattleForm::STATE_MAIN_INPUT; ++frame) battle->_updata();
  Fighter& victim = Member(*battle, 0, 0);
  struct Case {
    int maxHp, least, most;
  };
  // For the larger cases the bounds are 5 in 100 of the maximum, give or take a tenth: 1000 gives
  // 50, so 45 to 55, and 5000 gives 250, so 225 to 275. For 99 the bite has to be at least 1 and
  // at most 5.
  for (const Case& c : {Case{99, 1, 5}, Case{1000, 45, 55}, Case{5000, 225, 275}}) {
    // The bite is random, so each maximum is tried a hundred times. A pass uses up HP, flags and
    // queues, which is why they are set again at its start.
    for (int i = 0; i < 100; ++i) {
      victim.paramMax_[Fighter::PARAM_HP] = c.maxHp;
      victim.SetNowParam(Fighter::PARAM_HP, c.maxHp);
      victim.dead_ = false;
      victim.bodyStateErrTime_[Fighter::BODY_STATE_POISON] = 3;
      victim.itemUseActNone_ = true;  // Its turn is over at once, so the poison follows.
      victim.poisonDamageCheck_ = false;
      // The queues are emptied so that the first command found on the victim afterwards is the
      // bite and not something left over.
      for (Fighter* f : battle->force_[0]) f->script_.Clear();
      for (Fighter* f : battle->force_[1]) f->script_.Clear();
      battle->script_.Clear();
      battle->effect_.Clear();
      battle->ChangeState(BattleForm::STATE_ACTION);
      battle->process_ = {&victim};
      battle->_updata();
      ASSERT_FALSE(victim.script_.IsEmpty());
      // A command is a row of numbers: the opcode first, then for damage the amount and the kind
      // of damage.
      const Command& bite = victim.script_[0];
      ASSERT_EQ(bite[0], Fighter::SCR_DAMAGE);
      EXPECT_EQ(bite[2], Fighter::DAMAGE_POISON);
      ASSERT_GE(bite[1], c.least) << "of " << c.maxHp;
      ASSERT_LE(bite[1], c.most) << "of " << c.maxHp;
    }
  }
  victim.script_.Clear();
}

TEST_F(BattleTest, ExperienceSharesFollowKnockOutPersonalityAndTheReserve) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  Fighter& f = Member(*battle, 0, 0);
  f.Model().personality_ = data::Enemy::PERSONALITY_TYPE_NONE;
  // A standing member gets at least 1 point, even from a total of 0.
  EXPECT_EQ(WinExpShare(f, 0), 1);
  EXPECT_EQ(WinExpShare(f, 50), 50);
  // In reserve a member gets a quarter, rounded down: 50 gives 12. A total of 3 would round to 0
  // and is lifted to the minimum of 1.
  f.enterBattle_ = 1;
  EXPECT_EQ(WinExpShare(f, 50), 12);
  EXPECT_EQ(WinExpShare(f, 3), 1);
  f.Model().personality_ = data::Enemy::PERSONALITY_TYPE_EXP;
  f.enterBattle_ = 0;
  // The experience personality adds a fifth, 50 × 1.2 = 60. A knock-out outweighs it and brings
  // the share to 0, below the usual minimum.
  EXPECT_EQ(WinExpShare(f, 50), 60);
  f.dead_ = true;
  EXPECT_EQ(WinExpShare(f, 50), 0);
}

TEST_F(BattleTest, RulesOfExperienceAuraParametersAndTexts) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  Fighter& enemy = Member(*battle, 1, 0);
  enemy.Model().Lv_ = 1;
  enemy.Model().racialLv_ = 0;
  enemy.Model().battleGetExp_ = 10;
  EXPECT_EQ(enemy.GetExp(), 4);  // trunc(10 × 0.6 × 0.6 + 1)
  enemy.Model().racialLv_ = 2;
  enemy.Model().Lv_ = 10;
  EXPECT_EQ(enemy.GetExp(), 73);  // trunc(10 × 6 × 1.2 + 1)

  enemy.Model().personality_ = data::Enemy::PERSONALITY_TYPE_NONE;
  // Starting at 98, the gain from damage would pass the end of the gauge, so it stops at 100.
  enemy.auraValue_ = 98;
  enemy.AddAuraValue(Fighter::ADD_AURA_TYPE_DAMAGE);
  EXPECT_EQ(enemy.auraValue_, 100);
  enemy.auraValue_ = 0;
  // A kind of gain that the rules don't know leaves the gauge unchanged.
  enemy.AddAuraValue(7);
  EXPECT_EQ(enemy.auraValue_, 0);
  enemy.Model().personality_ = data::Enemy::PERSONALITY_TYPE_ATTACK;
  enemy.AddAuraValue(Fighter::ADD_AURA_TYPE_ATTACK);
  EXPECT_EQ(enemy.auraValue_, 7);
  // The aura needs the full 100: at 99 the start is refused, while at 100 it succeeds, sets the
  // aura's time and empties the gauge.
  enemy.auraValue_ = 99;
  EXPECT_FALSE(enemy.StartAuraTime());
  enemy.auraValue_ = 100;
  EXPECT_TRUE(enemy.StartAuraTime());
  EXPECT_EQ(enemy.auraTime_, Fighter::AURA_TIME);
  EXPECT_EQ(enemy.auraValue_, 0);
  enemy.AddAuraValue(Fighter::ADD_AURA_TYPE_DAMAGE);
  EXPECT_EQ(enemy.auraValue_, 0) << "the gauge rests while the aura is on";

  // Setting and adding both keep HP between 0 and the fighter's maximum, so callers need not clamp
  // large hits or heals themselves.
  enemy.SetNowParam(Fighter::PARAM_HP, -5);
  EXPECT_EQ(enemy.GetNowParam(Fighter::PARAM_HP), 0);
  enemy.AddNowParam(Fighter::PARAM_HP, 1 << 20);
  EXPECT_EQ(enemy.GetNowParam(Fighter::PARAM_HP), enemy.GetMaxParam(Fighter::PARAM_HP));

  EXPECT_EQ(enemy.GetActErrStr(), "");
  EXPECT_EQ(enemy.GetActErrStr(7), "");
  EXPECT_NE(enemy.GetActErrStr(4), "");
  enemy.bodyStateErrTime_[Fighter::BODY_STATE_SLEEP] = 2;
  enemy.bodyStateErrTime_[Fighter::BODY_STATE_POISON] = 2;
  // Two marks at once, each in English: the joined line has no text of its own.
  EXPECT_EQ(enemy.GetActErrAllName(true), "<co=28,255,255>Slp</co> <co=254,0,254>Psn</co> ");
  // When sleep and poison are both on, the version without an argument picks the text for sleep.
  EXPECT_EQ(enemy.GetActErrReturnStr(), enemy.GetActErrReturnStr(Fighter::ERR_ACT_TYPE_SLEEP));
  EXPECT_FALSE(enemy.ActCheck());
  // The first enemy in line has the letter A after its name.
  EXPECT_TRUE(enemy.GetName().EndsWith(" A"));
}

TEST_F(BattleTest, DamageStaysInItsRandomBandAndNeverBelowOne) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  Fighter& attacker = Member(*battle, 0, 0);
  Fighter& target = Member(*battle, 1, 0);
  // The aura, attack and defence values are pinned so that the random factor is the one thing that
  // differs between draws.
  attacker.auraTime_ = 0;
  attacker.paramNow_[Fighter::PARAM_ATK] = 200;
  target.paramNow_[Fighter::PARAM_DEF] = 0;
  target.defence_ = 1;
  // The two extremes start outside any damage expected here, so the first draw replaces both.
  int low = 1 << 30;
  int high = 0;
  // Two thousand draws make it practically certain that both ends of the band turn up. Unscaled,
  // the ends are 180 and 220, and 220 × 90 equals 180 × 110; multiplying crosswise keeps the check
  // valid under a common factor and avoids division.
  for (int i = 0; i < 2000; ++i) {
    const int damage = attacker.GetDamage(target);
    low = std::min(low, damage);
    high = std::max(high, damage);
  }
  // B = R × 200 / 100 with R from 90 to 110, then the elements and the friends' bonus scale it alike.
  EXPECT_EQ(high * 90, low * 110) << low << " to " << high;
  // With defence far above the attack, the damage falls to its floor, which is 1 or 2 at random.
  target.paramNow_[Fighter::PARAM_DEF] = 1 << 20;
  for (int i = 0; i < 50; ++i) {
    const int damage = attacker.GetDamage(target);
    EXPECT_TRUE(damage == 1 || damage == 2) << damage;
  }
}

TEST_F(BattleTest, InHardModeASkillIgnoresDefenceButAnOrdinaryAttackDoesNot) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  Fighter& attacker = Member(*battle, 0, 0);
  Fighter& target = Member(*battle, 1, 0);
  attacker.auraTime_ = 0;
  attacker.paramNow_[Fighter::PARAM_ATK] = 200;
  target.paramNow_[Fighter::PARAM_DEF] = 1 << 20;
  // A skill of power 100 against a wall of defence: only hard mode lets it through.
  const struct {
    bool hard;
    int skillAttribute;
    bool through;
  } cases[] = {{false, -1, false}, {false, 0, false}, {true, -1, false}, {true, 0, true}};
  // The flag is set or cleared in each case, so a case doesn't depend on the one before. A result
  // above 2 counts as getting through, because a hit stopped by defence still does 1 or 2.
  for (const auto& c : cases) {
    if (c.hard) {
      player().EventFlagOn(Player::FLAG_HARD_MODE);
    } else {
      player().EventFlagOff(Player::FLAG_HARD_MODE);
    }
    const int damage = attacker.GetDamage(target, 100, c.skillAttribute);
    EXPECT_EQ(damage > 2, c.through) << "hard " << c.hard << ", attribute " << c.skillAttribute << ": " << damage;
  }
  player().EventFlagOff(Player::FLAG_HARD_MODE);
}

TEST_F(BattleTest, AnAttackOnAFallenOrMissingEnemyTurnsToTheFirstOneStanding) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  // On the battle screen, so that the member does what it was told rather than what its tactic says.
  player().frmBattle_ = nullptr;
  Vector<Fighter*>& enemies = battle->force_[1];
  // Just the last enemy is left standing. In a group of several, choice 0 then points at a fallen
  // enemy, while last + 5 lies past the end of the line; both have to end up at the last one.
  const int last = enemies.Size() - 1;
  for (int i = 0; i < last; ++i) enemies[i]->dead_ = true;
  Fighter& f = Member(*battle, 0, 0);
  f.bodyStateErrTime_.fill(0);
  f.dead_ = false;
  for (const int chosen : {0, last + 5}) {
    // The step and the decision flag are put back so that Action() starts the turn over for the
    // second choice.
    f.script_.Clear();
    f.actionStep_ = 0;
    f.actNoneDecide_ = false;
    f.mainCommand_ = Fighter::COMMAND_ATTACK;
    f.subCommand_ = chosen;
    // False means that the turn goes on. The corrected target shows up twice: in subCommand_ and
    // as the third number of the queued attack.
    EXPECT_FALSE(f.Action());
    EXPECT_EQ(f.subCommand_, last) << chosen;
    ASSERT_FALSE(f.script_.IsEmpty());
    EXPECT_EQ(f.script_[0][0], Fighter::SCR_ATTACK);
    EXPECT_EQ(f.script_[0][2], last);
  }
  f.script_.Clear();
  battle->Finish();
}

TEST_F(BattleTest, TheQueueRunsWhatACommandQueuesBeforeWhatWasAlreadyThere) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  Fighter& f = Member(*battle, 0, 0);
  f.script_.Clear();
  f.AddCommandDefence();
  f.AddCommandAuraUp(0);
  // Runs the defence at the head of the queue. If its follow-up commands were put at the back, the
  // aura command would now be first instead of the wait.
  f.Script(0, false);
  // The defence queued a wait of 10 and its motion right behind itself, ahead of the aura command.
  ASSERT_GE(f.script_.Size(), 2);
  EXPECT_EQ(f.script_[0][0], Fighter::SCR_WAIT);
  EXPECT_EQ(f.defence_, 0);
  f.script_.Clear();
  f.AddCommandWait(0);
  f.AddCommandEndWait();
  f.AddCommandDeleteTelop();
  // The three commands take no time when skipping is on, so one call has to empty the queue.
  // Handling one command per call would leave two behind.
  f.Script(0, true);
  EXPECT_TRUE(f.script_.IsEmpty()) << "a wait of 0 and a skipped end wait finish in the same update";
}

TEST_F(BattleTest, TheSetUpSetsTheKeyDoubleInterval) {
  // Zero is written first, so the 4 found afterwards can only come from starting the battle.
  Canvas::GetInstance().SetKeyDoubleInterval(0);
  StartBattle(FirstGroup());
  EXPECT_EQ(Canvas::GetInstance().GetKeyDoubleInterval(), 4);
}

TEST_F(BattleTest, AConfusedFighterWithNoStandingTargetEndsItsTurn) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  for (Fighter* side : battle->force_[0]) side->dead_ = true;
  for (Fighter* side : battle->force_[1]) side->dead_ = true;
  Fighter& f = Member(*battle, 1, 0);
  f.dead_ = false;
  f.bodyStateErrTime_[Fighter::BODY_STATE_CONFU] = 3;
  // Only itself stands: a draw on the player's side, where nobody stands, must end the turn rather than hang.
  int ended = 0;
  // A confused fighter draws the side it strikes, so the case is repeated until both draws have
  // surely come up: one finds itself and queues an attack, the other finds nobody and ends the
  // turn at once.
  for (int i = 0; i < 200; ++i) {
    f.script_.Clear();
    f.actionStep_ = 0;
    if (f.Action()) {
      EXPECT_TRUE(f.script_.IsEmpty()) << "an ended turn queues nothing";
      ++ended;
      continue;
    }
    ASSERT_FALSE(f.script_.IsEmpty());
    const Command& attack = f.script_[0];
    EXPECT_EQ(attack[0], Fighter::SCR_ATTACK);
    EXPECT_EQ(attack[1], f.type_) << "the other draw strikes the only one standing: itself";
    EXPECT_EQ(attack[2], 0);
  }
  // Both results have to appear among the 200 turns, otherwise one branch of the draw went
  // untested.
  EXPECT_GT(ended, 0);
  EXPECT_LT(ended, 200);
}

TEST_F(BattleTest, ASingleTargetSkillWithNobodyToAimAtStartsNoEffect) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  const data::Skill* single = nullptr;
  // No break is needed: any single-target attack skill will do, and the last one in the table is
  // taken.
  for (const data::Skill& skill : apdat().skillList_) {
    if (skill.type_ == data::Skill::TYPE_ATTACK && skill.range_ == data::Skill::RANGE_SINGLE) single = &skill;
  }
  ASSERT_NE(single, nullptr);
  Fighter& f = Member(*battle, 0, 0);
  f.Model().skill_ = {{.id = single->id_}};
  // One MP more than the skill costs, so that a lack of MP can't be the reason why no effect
  // starts.
  f.SetNowParam(Fighter::PARAM_MP, single->useMP_ + 1);
  for (Fighter* enemy : battle->force_[1]) enemy->dead_ = true;
  f.script_.Clear();
  f.AddCommandSkill(0, 0);
  bool ended = false;
  // The effect list is checked on each frame and not just at the end, since an effect could start
  // and vanish while the command runs.
  for (int frame = 0; frame < 600 && !ended; ++frame) {
    f.Updata(0, false);
    ASSERT_TRUE(battle->skillEffect_.IsEmpty()) << "frame " << frame;
    ended = f.script_.IsEmpty();
  }
  EXPECT_TRUE(ended);
}

TEST_F(BattleTest, TheDepthTableSortsFarthestFirstKeepsTiesInOrderAndGrowsByFifty) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  battle->ClearZSortObjects();
  // Enemies are added before the party: at one depth they keep that order. Damage numbers stand in front.
  battle->AddZObj(BattleForm::ZTYPE_ENEMY, 0, 0, 0, 0);
  battle->AddZObj(BattleForm::ZTYPE_PLAYER, 0, 0, 0, 0);
  // The type of the last argument matters: the int8_t value lands in the scale column, while the
  // plain 55 of the food item lands in the option column.
  battle->AddZObj(BattleForm::ZTYPE_EFFECT, 0, -100, 0, 0, int8_t{1});
  battle->AddZObj(BattleForm::ZTYPE_SKILL_EFFECT, 0, 42.9F, 0, 0);
  battle->AddZObj(BattleForm::ZTYPE_FOOD_ITEM, 7, 12, 0, 0, 55);
  battle->ZSort();
  const Vector<BattleForm::ZObj>& rows = battle->zObj();
  const std::vector<int> types = {rows[0][BattleForm::ZOBJ_TYPE], rows[1][BattleForm::ZOBJ_TYPE],
                                  rows[2][BattleForm::ZOBJ_TYPE], rows[3][BattleForm::ZOBJ_TYPE],
                                  rows[4][BattleForm::ZOBJ_TYPE]};
  EXPECT_EQ(types, (std::vector<int>{BattleForm::ZTYPE_SKILL_EFFECT, BattleForm::ZTYPE_FOOD_ITEM,
                                     BattleForm::ZTYPE_ENEMY, BattleForm::ZTYPE_PLAYER, BattleForm::ZTYPE_EFFECT}));
  // Depth is stored as a whole number with its fraction cut off, so 42.9 becomes 42.
  EXPECT_EQ(rows[0][BattleForm::ZOBJ_DEPTH], 42);
  EXPECT_EQ(rows[1][BattleForm::ZOBJ_OPT], 55);
  EXPECT_EQ(rows[4][BattleForm::ZOBJ_SCALE], 1);
  // The table starts with 100 rows, grows by 50 when full, and keeps what it held.
  EXPECT_EQ(rows.Size(), BattleForm::ZOBJ_ROWS);
  // Five rows are in use, so the loop adds rows 5 to 100 and stops at 101. The last of them
  // doesn't fit into 100 rows and makes the table grow to 150.
  for (int i = battle->zSize(); i < BattleForm::ZOBJ_ROWS + 1; ++i)
    battle->AddZObj(BattleForm::ZTYPE_ENEMY, i, 1, 0, 0);
  EXPECT_EQ(battle->zObj().Size(), BattleForm::ZOBJ_ROWS + BattleForm::ZOBJ_GROWTH);
  EXPECT_EQ(battle->zSize(), BattleForm::ZOBJ_ROWS + 1);
  EXPECT_EQ(battle->zObj()[0][BattleForm::ZOBJ_TYPE], BattleForm::ZTYPE_SKILL_EFFECT);
  battle->ClearZSortObjects();
  EXPECT_EQ(battle->zSize(), 0);
}

TEST_F(BattleTest, ASavedBattleGoesOnFromTheSameFrame) {
  Randomize(3);
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  for (int frame = 0; frame < 400; ++frame) battle->_updata();
  ByteArrayOutputStream out;
  battle->Save(out);
  auto loaded = std::make_shared<BattleForm>();
  ByteArrayInputStream in(out.ToByteArray());
  loaded->Load(in, player().enemyBox_);
  ByteArrayOutputStream again;
  loaded->Save(again);
  // Comparing the two saved streams catches whatever Load() loses among the things Save() writes.
  // State and HP are compared directly as well, since a value that Save() left out would go
  // unnoticed in the bytes.
  EXPECT_EQ(out.ToByteArray(), again.ToByteArray());
  EXPECT_EQ(loaded->state_, battle->state_);
  ASSERT_EQ(loaded->force_[1].Size(), battle->force_[1].Size());
  for (int i = 0; i < battle->force_[1].Size(); ++i) {
    EXPECT_EQ(loaded->force_[1][i]->GetNowParam(Fighter::PARAM_HP),
              battle->force_[1][i]->GetNowParam(Fighter::PARAM_HP));
  }
  battle->Finish();
  // The loaded battle takes over the slot and is fought to its end, which shows that it can run on
  // and not merely be read back.
  player().frmBattle_ = loaded;
  EXPECT_GT(RunToEnd(*loaded), 0);
  loaded->Finish();
  player().frmBattle_ = nullptr;
}

TEST_F(BattleTest, ASavedSeaBattleKeepsItsCourseAndACaptureThatHasLeftTheField) {
  Randomize(4);
  // This course is built by hand, has no area and isn't in the course table, so its level,
  // attribute and background can come back only from the saved data. The three values differ so
  // that a mix-up would show.
  auto sea = std::make_shared<data::Course>();
  sea->areaTmpLv_ = 7;
  sea->attribute_ = 3;
  sea->battleBack_ = 13;
  sea->areaIndex_ = -1;
  auto battle = std::make_shared<BattleForm>();
  player().frmBattle_ = battle;
  battle->SetArea(sea, apdat().groupList_[FirstGroup()], -1);
  battle->Init();
  for (int frame = 0; frame < 200; ++frame) battle->_updata();
  ASSERT_FALSE(battle->force_[1].IsEmpty());
  Fighter* caught = battle->force_[1][0];
  // A captured enemy moves to the capture box and leaves both its side's line and the order of
  // turns. The save then has to carry a fighter that neither of those lists holds any longer.
  battle->captureBox_.Add(caught);
  battle->force_[1].RemoveElement(caught);
  battle->process_.RemoveElement(caught);
  ByteArrayOutputStream out;
  battle->Save(out);
  auto loaded = std::make_shared<BattleForm>();
  ByteArrayInputStream in(out.ToByteArray());
  loaded->Load(in, player().enemyBox_);
  EXPECT_EQ(loaded->course_->GetArea(), nullptr);
  EXPECT_EQ(loaded->course_->areaTmpLv_, 7);
  EXPECT_EQ(loaded->course_->attribute_, 3);
  EXPECT_EQ(loaded->course_->battleBack_, 13);
  ASSERT_EQ(loaded->captureBox_.Size(), 1);
  EXPECT_EQ(loaded->force_[1].IndexOf(loaded->captureBox_[0]), -1) << "it stays off the field";
  EXPECT_EQ(loaded->captureBox_[0]->Model().id_, caught->Model().id_);
  EXPECT_EQ(loaded->captureBox_[0]->GetNowParam(Fighter::PARAM_HP), caught->GetNowParam(Fighter::PARAM_HP));
  ByteArrayOutputStream again;
  loaded->Save(again);
  EXPECT_EQ(out.ToByteArray(), again.ToByteArray());
  battle->Finish();
  player().frmBattle_ = nullptr;
  loaded->Finish();
}

TEST_F(BattleTest, ARankFourEnemysCaptureChanceJumpsToTwiceItsLimit) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  Fighter& enemy = Member(*battle, 1, 0);
  enemy.Model().racialLv_ = 4;  // L = 20
  enemy.Model().attribute_ = data::ATTRIBUTE_NONE;
  enemy.SetNowParam(Fighter::PARAM_HP, enemy.GetMaxParam(Fighter::PARAM_HP));
  enemy.bodyStateErrTime_.fill(0);
  data::Consumables food;
  food.type_ = data::Consumables::TYPE_CAPTURE;
  food.captureType_ = data::ATTRIBUTE_FLAME;
  // Both numbers are the same, so the food's own part of the sum is fixed at 12.
  food.effectNum_ = {12, 12};
  enemy.captureRatio_ = 19;
  enemy.CheckCapture(food);
  EXPECT_EQ(enemy.captureRatio_, 40) << "19 + 12 passes 30, so it becomes 2 × 20; full HP adds nothing";
  enemy.captureRatio_ = 20;
  enemy.CheckCapture(food);
  EXPECT_EQ(enemy.captureRatio_, 22) << "at its limit a food adds only 2";
  enemy.captureRatio_ = 0;
  // Missing HP raises the chance by a fifth of the missing percentage, in whole numbers. With a
  // maximum of 75, half is 37, which is 49 percent; 51 are missing, 51 / 5 gives 10, and the
  // chance becomes 22.
  enemy.SetNowParam(Fighter::PARAM_HP, enemy.GetMaxParam(Fighter::PARAM_HP) / 2);
  const int hp = enemy.GetNowParam(Fighter::PARAM_HP) * 100 / enemy.GetMaxParam(Fighter::PARAM_HP);
  enemy.CheckCapture(food);
  EXPECT_EQ(enemy.captureRatio_, 12 + (100 - hp) / 5);
}

TEST_F(BattleTest, ACriticalHitIsHalfAsMuchAgainOrFourToSixBelowTwo) {
  // A hit of 1 is the exception and becomes a random 4 to 6, so it ends up above the 3 that a hit
  // of 2 gives.
  for (int i = 0; i < 200; ++i) {
    const int weak = Fighter::CriticalDamage(1);
    ASSERT_GE(weak, 4);
    ASSERT_LE(weak, 6);
  }
  EXPECT_EQ(Fighter::CriticalDamage(2), 3);
  // Half of an odd number is rounded down: 3 becomes 4.5 and so 4.
  EXPECT_EQ(Fighter::CriticalDamage(3), 4);
  EXPECT_EQ(Fighter::CriticalDamage(10), 15);
}

TEST_F(BattleTest, TacticsChooseSkillsDefenceAndFlightInTheirShares) {
  Randomize(13);
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  Fighter& enemy = Member(*battle, 1, 0);
  const data::Skill* strike = nullptr;
  for (const data::Skill& skill : apdat().skillList_) {
    // A skill that costs MP is needed, because the cases below take one MP away from its cost to
    // make it unaffordable.
    if (skill.type_ == data::Skill::TYPE_ATTACK && skill.useMP_ > 0) strike = &skill;
  }
  ASSERT_NE(strike, nullptr);
  for (Fighter* f : battle->force_[0]) f->dead_ = false;
  enemy.Model().skill_ = {{.id = strike->id_}};
  // The share of 100,000 turns that queue each opcode first, near enough to tell 28 in 100 from 29.
  auto share = [&](int tactic, int mp, int opcode) {
    enemy.actionAI_ = tactic;
    enemy.paramNow_[Fighter::PARAM_MP] = mp;
    int hits = 0;
    for (int i = 0; i < 100000; ++i) {
      enemy.script_.Clear();
      enemy.SetActionAI(Fighter::TYPE_PLAYER, battle->force_[0]);
      // A turn that queues nothing still counts among the 100,000, so it lowers the share instead
      // of being left out.
      if (enemy.script_.IsEmpty()) continue;
      // A plain attack first fires a full aura, so it leads with that command.
      const int head = enemy.script_[0][0] == Fighter::SCR_START_AURA ? enemy.script_[1][0] : enemy.script_[0][0];
      hits += head == opcode ? 1 : 0;
    }
    enemy.script_.Clear();
    return hits / 1000.0;
  };
  const int mp = strike->useMP_;
  struct Case {
    int tactic, mp, opcode;
    double percent;
  };
  // Enough MP gives 29 percent skills under the attack tactic and 79 under the skill tactic; one
  // MP too few brings the share to 0. Without the skill, the defence tactic splits into 51 attacks
  // and 49 defences. The tolerance of 0.6 is more than three times the spread that chance gives at
  // this number of turns.
  for (const Case& c : {Case{Fighter::ACTION_AI_ATTACK, mp, Fighter::SCR_SKILL, 29},
                        Case{Fighter::ACTION_AI_SKILL, mp, Fighter::SCR_SKILL, 79},
                        Case{Fighter::ACTION_AI_ATTACK, mp - 1, Fighter::SCR_SKILL, 0},
                        Case{Fighter::ACTION_AI_DEFENCE, mp - 1, Fighter::SCR_ATTACK, 51},
                        Case{Fighter::ACTION_AI_DEFENCE, mp - 1, Fighter::SCR_DEFENCE, 49},
                        Case{Fighter::ACTION_ESCAPE, mp, Fighter::SCR_ENEMY_ESCAPE, 11},
                        Case{Fighter::ACTION_ESCAPE, mp, Fighter::SCR_DEFENCE, 0}}) {
    EXPECT_NEAR(share(c.tactic, c.mp, c.opcode), c.percent, 0.6) << "tactic " << c.tactic << ", opcode " << c.opcode;
  }
  // With nobody standing on the other side there is nothing to strike, so the fighter defends.
  for (Fighter* f : battle->force_[0]) f->dead_ = true;
  EXPECT_NEAR(share(Fighter::ACTION_AI_ATTACK, 0, Fighter::SCR_DEFENCE), 100, 0.01);
}

// Battles left to the companions, on a course at the party's level, fought the same forty times with each focus that
// the tactics screen sets: the skill focus spends the party's MP on skills, and so wins sooner.
TEST_F(BattleTest, TheTacticsFocusOnSkillsSpendsMpOnThemAndEndsBattlesSooner) {
  const Vector<EnemyPtr> party = player().GetForce();
  int level = 0;
  for (const EnemyPtr& member : party) level = std::max(level, member->Lv_);
  data::Course* course = nullptr;
  // Looks for the course whose area level lies closest to the party's strongest member. Courses
  // without an area or without battle groups are passed over, and on a tie the earlier course
  // stays.
  for (data::Course& each : apdat().courseList_) {
    if (each.GetArea() == nullptr || each.battleGroup_.IsEmpty()) continue;
    if (course == nullptr || std::abs(each.GetArea()->lv_ - level) < std::abs(course->GetArea()->lv_ - level)) {
      course = &each;
    }
  }
  ASSERT_NE(course, nullptr);
  struct Outcome {
    int64_t frames = 0;
    int mp = 0;
  };
  const auto fight = [&](int focus) {
    Outcome outcome;
    // Seeds 0 to 39, the groups and the full HP and MP are the same for both focuses, so a
    // difference in the totals comes from the focus.
    for (int i = 0; i < 40; ++i) {
      Randomize(i);
      int mp = 0;
      for (const EnemyPtr& member : party) {
        member->battleHP_ = member->GetParam(data::Enemy::PARAM_HP_MAX);
        member->battleMP_ = member->GetParam(data::Enemy::PARAM_MP_MAX);
        member->battleAI_ = static_cast<int8_t>(focus);
        mp += member->battleMP_;
      }
      auto battle = std::make_shared<BattleForm>();
      player().frmBattle_ = battle;
      const int group = course->battleGroup_[i % course->battleGroup_.Size()].group;
      battle->SetArea({std::shared_ptr<data::Course>(), course}, apdat().groupList_[group], 1);
      battle->Init();
      const int frames = RunToEnd(*battle);
      EXPECT_GT(frames, 0) << "battle " << i << " is stuck";
      outcome.frames += frames;
      // The MP left after the battle is taken off the party's starting sum, which leaves what was
      // spent.
      for (const EnemyPtr& member : party) mp -= member->battleMP_;
      outcome.mp += mp;
      battle->Finish();
      player().frmBattle_ = nullptr;
      apdat().RemoveAllSubForms();
    }
    return outcome;
  };
  const Outcome attacks = fight(Fighter::ACTION_AI_ATTACK);
  const Outcome skills = fight(Fighter::ACTION_AI_SKILL);
  // This has to hold for the next check to mean anything: if plain attackers spent nothing, twice
  // their MP would be 0 and any use of a skill would pass.
  EXPECT_GT(attacks.mp, 0) << "the party knows no skill it can afford";
  EXPECT_GT(skills.mp, 2 * attacks.mp);
  EXPECT_LT(skills.frames, attacks.frames * 94 / 100) << "a focus on skills is no quicker than plain attacks";
}

TEST_F(BattleTest, AnEnemyEatsByItsHpItsAppetiteAndHowManyOfItsKindAreKept) {
  Randomize(17);
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  Fighter& enemy = Member(*battle, 1, 0);
  data::Enemy& species = apdat().enemyList_[enemy.Model().id_];
  enemy.Model().attribute_ = data::ATTRIBUTE_NONE;
  enemy.Model().captureRatio_ = 20;
  enemy.bodyStateErrTime_.fill(0);
  enemy.SetNowParam(Fighter::PARAM_HP, enemy.GetMaxParam(Fighter::PARAM_HP));
  data::Consumables food;
  food.type_ = data::Consumables::TYPE_CAPTURE;
  food.captureType_ = data::ATTRIBUTE_FLAME;
  Vector<EnemyPtr>& box = player().enemyBox_;
  // The box is copied because the test changes the player's own list; it is put back at the end
  // together with the species' ratio. The checks in between are EXPECTs, so a failure doesn't skip
  // that.
  const Vector<EnemyPtr> kept = box;
  // With none of its kind in the box, crowding does not hold the enemy back, and the first rate
  // shows the other two rolls by themselves.
  box.RemoveIf([&](const EnemyPtr& e) { return e->id_ == species.id_; });
  auto rate = [&] {
    int eaten = 0;
    // Out of 200,000 tries, dividing by 2,000 gives a percentage. The first rate should come to
    // about 10.13.
    for (int i = 0; i < 200000; ++i) eaten += enemy.FoodEatCheck(food) ? 1 : 0;
    return eaten / 2000.0;
  };
  // At full HP the appetite roll passes on 31 of 100 draws and the last roll on 49 of 150.
  EXPECT_NEAR(rate(), 31.0 * 49 / 150, 0.25);
  // Five of its kind kept, with a species ratio of 20, bring the crowding limit to its floor of 5: 6 in 101.
  const int speciesRatio = species.captureRatio_;
  species.captureRatio_ = 20;
  for (int i = 0; i < 5; ++i) box.Add(species.GetInitEnemy(1));
  // The crowding roll multiplies the earlier rate: 6 / 101 of about 10.13 percent is roughly 0.6,
  // which is why the tolerance is tighter here.
  EXPECT_NEAR(rate(), 6.0 / 101 * 31 * 49 / 150, 0.1);
  species.captureRatio_ = speciesRatio;
  box = kept;
}

TEST_F(BattleTest, HitsLandOnTheirThresholdsOfTheHundredAndOneDraws) {
  std::shared_ptr<BattleForm> battle = StartBattle(FirstGroup());
  Fighter& attacker = Member(*battle, 0, 0);
  Fighter& target = Member(*battle, 1, 0);
  auto rate = [&](int attackerSpeed, int targetSpeed, bool aura) {
    attacker.paramNow_[Fighter::PARAM_SPD] = attackerSpeed;
    target.paramNow_[Fighter::PARAM_SPD] = targetSpeed;
    target.auraTime_ = aura ? 1 : 0;
    int hits = 0;
    for (int i = 0; i < 20000; ++i) hits += attacker.HitCheck(target) ? 1 : 0;
    return hits / 200.0;
  };
  struct Case {
    int a, b;
    bool aura;
    double expected;  // Hits on draws 0 to t, of 101.
  };
  // A threshold t hits on t + 1 of 101 draws, so equal speeds with 96 hits mean t = 95, or about
  // 95 percent. A faster target lowers it, to 91 hits at speed 149 and 71 at 250, and an aura on
  // the target brings equal speeds down to 81. An attacker with speed 0 still hits on 51.
  for (const Case& c :
       {Case{100, 100, false, 96 / 1.01}, Case{100, 149, false, 91 / 1.01}, Case{100, 100, true, 81 / 1.01},
        Case{100, 250, false, 71 / 1.01}, Case{0, 200, false, 51 / 1.01}}) {
    EXPECT_NEAR(rate(c.a, c.b, c.aura), c.expected, 1.5) << c.a << " against " << c.b;
  }
}

}  // namespace
}  // namespace orvanta
