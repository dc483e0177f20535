/*
 * Checks how a creature's level, parameters, skills, equipment and saved form depend on one
 * another. A fixture stores one species, two skills and two pieces of equipment as rows, and Make
 * derives a creature from the species for a given level and personality. Tests then change the
 * creature or the rows and read the results through its methods. Equipment stock and the found
 * marks of skills live in the shared rows, so acting on one creature also changes what the rows
 * report.
 */
#include "game/gamedata/enemy.h"

#include <set>

#include "framework/core/exceptions.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/skill.h"
#include "game/gamedata/skill_group.h"
#include "game/gamedata/survival.h"
#include "own_rows.h"
#include "support/bytes.h"

namespace orvanta::data {
namespace {

using Known = Vector<Enemy::KnownSkill>;

/// A flame species with a growth period from level 10 to 20, which learns skill 0 at once and skill 1 at level 3.
class Creature : public OwnRowsTest {
 protected:
  // The member initialisers below run before this body, so the species and equipment rows are
  // stored before the skills and the skill group.
  Creature() {
    for (const char* id : {"0", "1"}) PutRow(app.skillList_, String(id) + " S 0 0 0 2 1 1 0 0 100 x");
    PutRow(app.skillGroup_, "0 2 2 2 3 1 2 1 0 1 2 1 1");
  }

  EnemyPtr Make(int lv, int personality = Enemy::PERSONALITY_TYPE_NONE) {
    EnemyPtr creature = species.GetInitEnemy(lv);
    // The personality is set before AdjustParam so that the parameters are worked out with it;
    // LearnSkill comes last, when the level is settled.
    creature->personality_ = personality;
    creature->AdjustParam(lv);
    creature->LearnSkill(true);
    return creature;
  }

  Enemy& species = PutRow(app.enemyList_,
                          "0 Kit 0 7 1 1 10 8 92 14 10 500 0 50 0 990 0 99 0 99 0 990 0 990 "
                          "about crit dead 0 0 2 2 0 30 10 20");
  Equip& sword = PutRow(app.equipList_, "0 Sword 0 0 0 2 -1 7 40 0 25 0 0 0 9 0 0 1 2 7 0 -1 0 x 0");
  Equip& charm = PutRow(app.equipList_, "1 Charm 0 0 1 1 -1 7 0 0 0 0 0 0 0 2 2 20 0 1 -1 -1 0 -1 0 x 0");
};

TEST_F(Creature, ParametersFollowLevelPersonalityAndGrowth) {
  // HP runs from 10 to 500 over 99 levels: at level 1 that is 10 + 490 * 1 / 99 = 14, with the
  // fraction dropped.
  EXPECT_EQ(species.GetInitEnemy(1)->GetParam(Enemy::PARAM_HP_MAX), 14);
  EXPECT_EQ(species.GetInitEnemy(99)->GetParam(Enemy::PARAM_HP_MAX), 500);
  // The limit of 990 grows by 29 for each level from 10 to 19.
  EXPECT_EQ(Make(9)->GetParam(Enemy::PARAM_ATK_MAX), 90);
  EXPECT_EQ(Make(10)->GetParam(Enemy::PARAM_ATK_MAX), 1019 * 10 / 99);
  // Ten levels of growth are complete: 990 + 10 * 29 = 1280. The MP limit of 50 gains 1 a level
  // and ends at 60.
  EXPECT_EQ(Make(99)->GetParam(Enemy::PARAM_ATK_MAX), 1280);
  EXPECT_EQ(Make(99)->GetParam(Enemy::PARAM_MP_MAX), 60);

  const EnemyPtr worker = Make(99, Enemy::PERSONALITY_TYPE_WORK);
  // The personality raises work above the 1280 that growth alone gives, but leaves the work HP
  // there.
  EXPECT_EQ(worker->GetParam(Enemy::PARAM_WORK_MAX), 1287);
  EXPECT_EQ(worker->GetParam(Enemy::PARAM_WORK_HP_MAX), 1280);
  EXPECT_EQ(Make(1, Enemy::PERSONALITY_TYPE_WISE)->GetParam(Enemy::PARAM_WISE), 99);
  EXPECT_EQ(species.GetParamRank(Enemy::PARAM_RANK_MP), 2);
  EXPECT_EQ(species.GetParamRank(Enemy::PARAM_RANK_ATK), 5);
}

TEST_F(Creature, LevelsComeFromTheHundredfoldCounterAndTeachSkills) {
  const EnemyPtr kit = Make(1);
  kit->workExp_ = 1599;
  // 1599 / 100 is 15 with the fraction dropped, not yet enough for level 2; the 1000 passed in
  // does not alter that.
  EXPECT_EQ(kit->AddExp(1000), 0);
  EXPECT_EQ(kit->exp_, 15);
  EXPECT_FALSE(app.skillList_[1].IsFound());

  kit->battleHP_ = 1;
  // 4800 / 100 = 48 carries the creature from level 1 to level 3. Rising refills the life lowered
  // above, and level 3 teaches skill 1, which also marks that skill's row as found.
  kit->workExp_ = 4800;
  EXPECT_EQ(kit->AddExp(0), 2);
  EXPECT_TRUE(kit->IsLifeMax());
  EXPECT_EQ(kit->skill_, (Known{{0, -1}, {1, -1}}));
  EXPECT_TRUE(app.skillList_[1].IsFound());

  kit->exp_ = 49;
  // The item raises exp_ along with the level, here by 80, so that the two stay in step.
  kit->ItemLvUp();
  EXPECT_EQ(kit->Lv_, 4);
  EXPECT_EQ(kit->exp_, 129);
}

TEST_F(Creature, LevelsStopAtTheLimitOfThePlayersTool) {
  const EnemyPtr kit = Make(20);
  // Without the tool the limit is level 20, so neither the dojo nor the item moves the creature.
  EXPECT_FALSE(kit->DojoLvup(100000));
  kit->ItemLvUp();
  EXPECT_EQ(kit->exp_, 16000);

  PutRow(app.survivalList_, "0 Book 0 0 0 -1 14 0 x 1 0 -1 0 2 99 99").Find();
  // A gain near the top of the int range must end at the total for level 99 and not run past it.
  EXPECT_TRUE(kit->DojoLvup(2'000'000'000));
  EXPECT_EQ(kit->Lv_, 99);
  EXPECT_EQ(kit->exp_, 1940400);
  EXPECT_FALSE(kit->ChekcLimit());
}

TEST_F(Creature, EquipmentTakesSlotsAndStockAndGivesItsBonuses) {
  const EnemyPtr kit = Make(1);
  // The unstrengthened sword needs more slots than the creature has. Strengthening it once makes
  // it fit, so the next refusal is due to the empty stock alone.
  EXPECT_EQ(kit->CheckEquip(sword), Enemy::EQUIP_ERR_SLOT_OVER);
  sword.strengthen_ = 1;
  EXPECT_FALSE(kit->Equip(sword));
  sword.Add(2);
  ASSERT_TRUE(kit->Equip(sword));
  EXPECT_EQ(sword.GetNum(), 1);
  // One step of strengthening adds 3 to each bonus here: attack 25 + 3 = 28 and wisdom 9 + 3 = 12.
  EXPECT_EQ(kit->GetParam(Enemy::PARAM_ATK_MAX), 10 + 28);
  EXPECT_EQ(kit->GetParam(Enemy::PARAM_WISE), 92 + 12);
  EXPECT_EQ(kit->GetAttackAttribute(), ATTRIBUTE_WATER);
  EXPECT_EQ(kit->GetHitEffectSkl(), 7);
  EXPECT_EQ(kit->CheckEquip(sword), Enemy::EQUIP_ERR_WEPON_OVER);
  // With a position given, the piece there counts as replaced, so the sword already worn no longer
  // blocks a second weapon.
  EXPECT_EQ(kit->CheckEquip(sword, 0), Enemy::EQUIP_ERR_NO);

  // Life is filled while the sword is worn; after the swap it must not exceed the bare maximum of
  // 14.
  kit->battleHP_ = kit->GetParam(Enemy::PARAM_HP_MAX);
  charm.Add(1);
  kit->ChangeEquip(charm, 0);
  EXPECT_EQ(kit->battleHP_, 14);
  EXPECT_EQ(kit->SubAttackAttribute(ATTRIBUTE_WATER), 20);
  EXPECT_EQ(kit->GetHitEffectSkl(), 2);
  kit->Goodbay();
  // Both swords and the charm are back in stock: parting with a creature returns what it wears.
  EXPECT_EQ(sword.GetNum() + charm.GetNum(), 3);
}

TEST_F(Creature, TakingOffAPieceForgetsTheSkillsThatItTaught) {
  const EnemyPtr kit = Make(1);
  kit->equipMax_ = 5;
  sword.Add(1);
  charm.Add(1);
  kit->Equip(sword);
  kit->Equip(charm);
  ASSERT_EQ(kit->skill_, (Known{{0, -1}, {1, sword.id_}})) << "the charm's skill was known already";
  // The remaining pieces close up, so the charm moves to position 0 and the same call takes it off
  // next.
  kit->RemoveEquip(0);
  EXPECT_EQ(kit->skill_, (Known{{0, -1}})) << "the entry goes with the sword, though the charm teaches it too";
  EXPECT_EQ(sword.GetNum(), 1);
  kit->RemoveEquip(0);
  EXPECT_EQ(kit->skill_, (Known{{0, -1}}));
  kit->RemoveEquip(0);
  EXPECT_EQ(charm.GetNum(), 1) << "past the last piece nothing happens";
}

TEST_F(Creature, ElementsBeatEachOtherInARing) {
  // By the target's element, then the attack's.
  const char* const EXPECTED[] = {"033333", "421000", "402001", "410200", "400120", "400012"};
  // Element 0 stands outside the ring. Among the others, each target has exactly one attack that
  // gives 1: 2 against 1, 5 against 2, 1 against 3, 3 against 4 and 4 against 5, which closes the
  // circle. An attack of the target's own element gives 2, and one of element 0 gives 4.
  for (int target = 0; target < 6; ++target) {
    species.attribute_ = target;
    std::string found;
    for (int attack = 0; attack < 6; ++attack) found += std::to_string(species.CheckAttribute(attack));
    EXPECT_EQ(found, EXPECTED[target]);
  }
}

TEST_F(Creature, LotteryPrizesVaryAndMarkTheSpeciesAsMet) {
  std::set<int> slots, lowRacialLvs, highRacialLvs;
  // The draws are random; 400 of them make it very unlikely that one of the three values in a set
  // never turns up.
  for (int i = 0; i < 400; ++i) {
    const EnemyPtr prize = species.GetGachaEnemy(5, 1);
    slots.insert(prize->equipMax_);
    EXPECT_GE(prize->defParam_[Enemy::PARAM_HP_LIMIT], 500);
    EXPECT_LE(prize->defParam_[Enemy::PARAM_HP_LIMIT], 625);
    // The prize knows skill 1 alone, without the skill 0 that its species learns at once.
    EXPECT_EQ(prize->skill_, (Known{{1, -1}}));
    lowRacialLvs.insert(Enemy::GetRacialLv(0));
    highRacialLvs.insert(Enemy::GetRacialLv(200));
  }
  EXPECT_EQ(slots, (std::set{1, 2, 3}));
  EXPECT_EQ(lowRacialLvs, (std::set{0, 1, 2}));
  EXPECT_EQ(highRacialLvs, (std::set{2, 3, 4}));
  // The species row is saved here, not a prize: the draws leave their mark on the shared row.
  EXPECT_EQ(SavedBytes(species), support::Hex("ffffffff ffffffff 00000005 00000001 00 01 ffff"));
}

TEST_F(Creature, SaveBlockHasItsFixedLayout) {
  // Integers are stored high byte first: 0000000a is level 10, 0000000c the equipment 12 and
  // 00000010 the addWise_ of 16. Most values differ, so swapping two fields would show.
  const Bytes block = support::Hex(
      "00000001 00000001 4b 00000002 00000001 00000003 00000004 00 00000001 00000005 00000006 00000007 00000008"
      "00000009 00 ff 0000000a 0000000b 00000002 00000003 00000001 0000000c 01 00000004"
      "00000001 00 00000002 0000000d ffffffff 0000000e 0000000f 01 00000010 00000011 03");
  Enemy kit;
  ByteArrayInputStream in(block);
  kit.BoxLoad(in);
  EXPECT_EQ(kit.name_, "K");
  EXPECT_EQ(kit.boxID_, 9);
  EXPECT_FALSE(kit.IsForce());
  EXPECT_EQ(kit.Lv_, 10);
  EXPECT_EQ(kit.equip_, (Vector<int>{12}));
  EXPECT_EQ(kit.personality_, 4);
  EXPECT_EQ(kit.skill_, (Known{{13, -1}}));
  EXPECT_EQ(kit.addWise_, 16);

  ByteArrayOutputStream os;
  kit.BoxSave(os);
  EXPECT_EQ(os.ToByteArray(), block);
  // One byte short, the block must raise an error and not load with a made-up last field.
  ByteArrayInputStream cut(std::span(block.data(), block.size() - 1));
  EXPECT_THROW(kit.BoxLoad(cut), EOFException);
}

}  // namespace
}  // namespace orvanta::data
