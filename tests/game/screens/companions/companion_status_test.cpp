// The status, parting and capture screens, worked by keys over games of the fixture builder.
#include <gtest/gtest.h>

#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/player.h"
#include "support/sub_screen_test.h"

namespace orvanta {
namespace {

class CompanionScreensTest : public SubScreenTest {
 protected:
  void Enter(Stage stage) {
    EnterFixture(driver, stage);
    // Explanations would take the keys; the ones that the screens run are counted instead.
    SkipExplanations();
  }
  static int FirstOutsideParty() {
    for (int i = 0; i < player().enemyBox_.Size(); ++i) {
      if (!player().enemyBox_[i]->IsForce()) return i;
    }
    return -1;
  }
  /// A new creature of the first companion's species.
  static EnemyPtr Caught() { return apdat().enemyList_[player().enemyBox_[0]->GetSpecies().id_].GetInitEnemy(3); }
};

TEST_F(CompanionScreensTest, InABattleTheEquipmentPageOfACompanionWearingNothingDescribesNothing) {
  Enter(Stage::Middle);
  data::Enemy& member = *player().enemyBox_[0];
  while (!member.GetEquip().IsEmpty()) member.RemoveEquip(0);
  Open(CreateEnemyState({0}, 0, true, true));
  driver.Frames(5);
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
  Press("select");  // Changing equipment is refused.
  EXPECT_EQ(Top()->type_, TYPE_DIALOG);
}

TEST_F(CompanionScreensTest, UpOnTheFirstEquipmentRowTurnsToTheStateAndBackLandsOnTheLastRow) {
  Enter(Stage::Middle);
  Open(CreateEnemyState({0, 1}, 0, false, true));
  const int rows = [] {
    const data::Enemy& e = *player().enemyBox_[0];
    return e.GetEquip().Size() + (e.GetEquipSlot() < e.equipMax_ ? 1 : 0);
  }();
  ASSERT_GT(rows, 0);
  Press("up", rows);  // From the last row to the first, and off it.
  EXPECT_TRUE(form_->ToString().StartsWith("SubForm:33,"));
  Press("soft2");
  EXPECT_FALSE(IsOpen(form_));
}

TEST_F(CompanionScreensTest, PartingRemovesTheCompanionAndAMasterStaysBehindWhenAsked) {
  Enter(Stage::Late);
  const int outside = FirstOutsideParty();
  ASSERT_NE(outside, -1);
  const int box = player().enemyBox_.Size();
  const int masters = player().GetMasterSize();
  const EnemyPtr leaving = player().enemyBox_[outside];
  ASSERT_TRUE(player().CheckEventFlag(Player::FLAG_MASTER_OK));
  Open(CreateEnemyGoodBay(ENEMY_GOOD_BAY_MODE_DEL));
  Press("select");  // "Master" or "Part".
  Press("select");  // "Master".
  EXPECT_FALSE(IsOpen(form_));
  EXPECT_EQ(player().enemyBox_.Size(), box - 1);
  EXPECT_FALSE(player().enemyBox_.Contains(leaving));
  EXPECT_LE(player().GetMasterSize(), masters + 1);
  const bool taught = std::ranges::any_of(player().GetMaster(), [&](const Master& m) {
    return m.modelID == leaving->GetSpecies().id_ && m.lv == leaving->Lv_ && m.personality == leaving->personality_;
  });
  EXPECT_TRUE(taught);
}

TEST_F(CompanionScreensTest, ACompanionJoinsTheFirstFreeSlotOfTheParty) {
  Enter(Stage::Middle);
  const Vector<EnemyPtr> party = player().GetForce();
  ASSERT_EQ(party.Size(), 3);
  party[1]->RemoveForce();
  const EnemyPtr creature = Caught();
  Open(CreateCaptureEvent(creature));
  ASSERT_EQ(Top()->type_, TYPE_NEW_FRIEND);
  Press("select");  // "Keep".
  Press("right");   // Keeps the name.
  Press("select");
  EXPECT_TRUE(player().enemyBox_.Contains(creature));
  EXPECT_EQ(creature->GetForceID(), 1);
  driver.Frames(30);
  Press("select");
  EXPECT_FALSE(IsOpen(form_));
}

TEST_F(CompanionScreensTest, OneClickOnEitherAnswerOfTheNamingQuestionAnswersIt) {
  // A dialog's buttons take the touch without the marker: the button that the cursor is not on is chosen by one click.
  Enter(Stage::Middle);
  const EnemyPtr creature = Caught();
  const String name = creature->name_;
  Open(CreateCaptureEvent(creature));
  Press("select");  // "Keep".
  ASSERT_EQ(Top()->type_, TYPE_DIALOG);
  ASSERT_EQ(Top()->select_, 0) << "the question starts on Yes";
  driver.ClickText("No");
  driver.Frames(2);
  EXPECT_NE(Top()->type_, TYPE_DIALOG) << "the click only marked No";
  driver.Frames(30);
  Press("select");
  EXPECT_FALSE(IsOpen(form_));
  EXPECT_EQ(creature->name_, name);
}

TEST_F(CompanionScreensTest, TheWordBeforeANewCompanionFitsALotteryPrizeAsWellAsACapture) {
  Enter(Stage::Middle);
  data::FixEvent& word = apdat().eventList_[data::EV_CAPTURE_TALK];
  word.oneLimit_ = NO;
  Open(CreateCaptureEvent(Caught()));
  std::string said;
  for (int frame = 0; frame < 100 && said.find("join you") == std::string::npos; ++frame) {
    driver.Frames(1);  // The words come one letter after another.
    said.clear();
    for (const platform::DrawnText& text : driver.Texts()) said += text.text + " ";
  }
  EXPECT_NE(said.find("wants to join you"), std::string::npos) << said;
  EXPECT_EQ(said.find("wild"), std::string::npos) << "the lottery's creatures come by this word too: " << said;
}

TEST_F(CompanionScreensTest, TheFourthCompanionIsToldOnceWhereToPartWays) {
  // The fourth in the box opens the companion menu's row for parting, and the guide then says where that is.
  EnterFixture(driver, Stage::Early);
  data::FixEvent& told = apdat().eventList_[data::EV_GOOD_BAY_OK];
  const auto once = told.oneLimit_;
  SkipExplanations();
  told.oneLimit_ = once;
  told.exeNum_ = 0;
  while (player().enemyBox_.Size() < 3) player().AddEnemyBox(Caught());
  const auto keep = [this] {
    Open(CreateCaptureEvent(Caught()));
    Press("select");  // "Keep".
    Press("right");   // Keeps the name.
    Press("select");
    driver.Frames(30);
    Press("select");  // The scene ends, and what it starts is read to its end.
    std::string said;
    for (int i = 0; i < 40 && Top(); ++i) {
      driver.Frames(20);
      for (const platform::DrawnText& text : driver.Texts()) said += text.text + " ";
      driver.Key("select");
      driver.Frames(2);
    }
    return said;
  };
  const std::string fourth = keep();
  ASSERT_EQ(player().enemyBox_.Size(), 4);
  EXPECT_TRUE(player().CheckEventFlag(Player::FLAG_GOOD_BAY_OK));
  EXPECT_NE(fourth.find("Part Ways"), std::string::npos) << fourth;
  EXPECT_NE(fourth.find("Allies"), std::string::npos) << fourth;
  const std::string fifth = keep();
  EXPECT_EQ(fifth.find("Part Ways"), std::string::npos) << "said again: " << fifth;
}

TEST_F(CompanionScreensTest, ALetGoCreatureIsNotKept) {
  Enter(Stage::Middle);
  const int box = player().enemyBox_.Size();
  const EnemyPtr creature = Caught();
  Open(CreateCaptureEvent(creature));
  Press("right");  // "Let go".
  Press("select");
  driver.Frames(3);
  EXPECT_FALSE(IsOpen(form_));
  EXPECT_EQ(player().enemyBox_.Size(), box);
}

TEST_F(CompanionScreensTest, AFullBoxMakesTheNewCompanionWaitForAParting) {
  Enter(Stage::Late);
  while (player().enemyBox_.Size() < Player::ENEMY_BOX_MAX) player().AddEnemyBox(Caught());
  const EnemyPtr creature = Caught();
  Open(CreateCaptureEvent(creature));
  Press("select");  // "Keep": there is no room.
  ASSERT_EQ(Top()->type_, TYPE_ENEMY_GOOD_BAY);
  Press("soft2");  // Backing out asks again.
  ASSERT_EQ(Top()->type_, TYPE_NEW_FRIEND);
  Press("select");
  ASSERT_EQ(Top()->type_, TYPE_ENEMY_GOOD_BAY);
  const EnemyPtr parting = player().enemyBox_[FirstOutsideParty()];
  Press("select");  // "Master" or "Part".
  Press("right");
  Press("select");  // "Part".
  EXPECT_FALSE(player().enemyBox_.Contains(parting));
  EXPECT_TRUE(player().enemyBox_.Contains(creature));
  EXPECT_EQ(player().enemyBox_.Size(), Player::ENEMY_BOX_MAX);
  EXPECT_FALSE(creature->IsForce()) << "the party was full";
}

}  // namespace
}  // namespace orvanta
