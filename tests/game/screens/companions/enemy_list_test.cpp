// The companion list, worked by keys: choosing for the party, turning pages, feeding an item.
#include <gtest/gtest.h>

#include "game/app/form_manager.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "support/sub_screen_test.h"

namespace orvanta {
namespace {

using data::Consumables;

// Works the companion list in its uses: filling a formation slot, choosing a creature, using an
// item and equipping. Enter has to come first, because the creatures and items the tests hold
// belong to the game it sets up. The tests then set health and stock directly in that game's data,
// open the list and press keys. They read the outcome from the creature, the stock, the form's
// result or the drawn texts.
class EnemyListTest : public SubScreenTest {
 protected:
  void Enter(Stage stage) {
    EnterFixture(driver, stage);
    for (int id : {data::EV_FIRST_MENU_SELECT_BATTLE_MEMBAR, data::EV_FIRST_FRIEND_MOVE}) {
      apdat().eventList_[id].oneLimit_ = YES;
      apdat().eventList_[id].exeNum_ = 1;
    }
  }
  /// The box positions of the creatures outside the party, in box order.
  static Vector<int> Reserve() {
    // With the party at box positions 0, 1 and 2 of a box of six, this gives 3, 4, 5; the tests
    // expect list row n to show entry n.
    Vector<int> reserve;
    for (int i = 0; i < player().enemyBox_.Size(); ++i) {
      if (!player().enemyBox_[i]->IsForce()) reserve.Add(i);
    }
    return reserve;
  }
  // Hands back the game's own entry, not a copy, so a stock count written by a test is the one the
  // list works with.
  Consumables& ItemOfType(int type) {
    for (Consumables& item : apdat().consList_) {
      if (item.type_ == type) return item;
    }
    // This records the failure but does not leave the function, so some item must still be
    // returned.
    ADD_FAILURE() << "no item of type " << type;
    return *apdat().consList_.begin();
  }
};

TEST_F(EnemyListTest, AnEmptySlotOfTheFormationIsFilledFromTheList) {
  Enter(Stage::Middle);
  const EnemyPtr leaving = player().GetForce()[0];
  Open(CreateBattleEdit(BATTLE_EDIT_MODE_ALL));
  Press("soft1");
  ASSERT_FALSE(leaving->IsForce());
  // Taken after the removal, so it counts the creature that has just left, as the list does.
  const Vector<int> reserve = Reserve();
  ASSERT_GE(reserve.Size(), 2);
  Press("select");  // The list of those outside the party.
  Press("down");
  Press("select");
  // "down" moved to the second row, hence entry 1; the chosen creature takes slot 0, the one that
  // was emptied.
  EXPECT_EQ(player().enemyBox_[reserve[1]]->GetForceID(), 0);
  EXPECT_FALSE(leaving->IsForce());
  EXPECT_EQ(FormManager::GetInstance().GetCurrentForm(), form_);
}

TEST_F(EnemyListTest, PagesWrapAndAnEmptyRowChoosesNothing) {
  Enter(Stage::Late);
  const Vector<int> reserve = Reserve();
  // More than five creatures means at least two pages, so "left" really has to wrap.
  ASSERT_GT(reserve.Size(), 5);
  // Rounds up: 12 creatures give 16 / 5 = 3 pages, and the last one then holds 12 - 10 = 2.
  const int pages = (reserve.Size() + 4) / 5;
  Open(CreateEnemyListToChoose());
  Press("left");  // From the first page to the last.
  const int onLastPage = reserve.Size() - (pages - 1) * 5;
  // "up" from the first row wraps to the fifth, which is empty only on a page that is not full;
  // "down" then wraps back to the first row.
  if (onLastPage < 5) {
    Press("up");  // The last row of the page, which is empty.
    Press("select");
    ASSERT_TRUE(IsOpen());
    Press("down");
  }
  Press("select");
  ASSERT_FALSE(IsOpen());
  // The result is the creature's box ID, not its position in the box or its row.
  EXPECT_EQ(form_->result_, player().enemyBox_[reserve[(pages - 1) * 5]]->boxID_);
}

TEST_F(EnemyListTest, BackingOutAnswersNoCreature) {
  Enter(Stage::Middle);
  Open(CreateEnemyListToChoose());
  Press("soft2");
  ASSERT_FALSE(IsOpen());
  EXPECT_EQ(form_->result_, SubForm::NO_RESULT);
}

TEST_F(EnemyListTest, AHealingItemIsUsedUpOnlyOnAWoundedCompanionAndOnlyOnceAcknowledged) {
  Enter(Stage::Middle);
  Consumables& herb = ItemOfType(Consumables::TYPE_HP_HEAL);
  // Two units, so that using one still leaves stock and the list stays open at the end.
  herb.num_ = 2;
  const EnemyPtr first = player().GetForce()[0];
  const int hpMax = first->GetParam(data::Enemy::PARAM_HP_MAX, true);
  first->battleHP_ = hpMax;
  Open(CreateEnemyListToUse(herb));
  Press("select");  // Full health: no effect.
  EXPECT_EQ(herb.num_, 2);
  EXPECT_NE(FormManager::GetInstance().GetCurrentForm(), form_);
  Press("select");  // Closes the message.
  ASSERT_EQ(FormManager::GetInstance().GetCurrentForm(), form_);

  first->battleHP_ = 1;
  Press("select");
  // Lets the healing play out, so that the next "select" acknowledges the result.
  driver.Frames(80);
  EXPECT_GT(first->battleHP_, 1);
  EXPECT_LE(first->battleHP_, hpMax);
  EXPECT_EQ(herb.num_, 2) << "taken only once the player has seen the result";
  Press("select");
  EXPECT_EQ(herb.num_, 1);
  EXPECT_TRUE(IsOpen());
}

TEST_F(EnemyListTest, AHealSaysThePointsTheGaugeGainsWhichTheTopCuts) {
  Enter(Stage::Middle);
  Consumables& herb = ItemOfType(Consumables::TYPE_HP_HEAL);
  herb.num_ = 2;
  const EnemyPtr first = player().GetForce()[0];
  const int hpMax = first->GetParam(data::Enemy::PARAM_HP_MAX, true);
  const int room = 4;
  // Even the weakest effect must exceed the room, or the cut would not be tested: a 10-point heal
  // at 96 of 100 may report no more than 4.
  ASSERT_GT(herb.effectNum_.min, room);
  first->battleHP_ = hpMax - room;
  Open(CreateEnemyListToUse(herb));
  Press("select");
  const std::string prefix = "HP recovered by ";
  // Stands for "not seen yet", since a reported 0 must end the wait and fail the check below.
  int said = -1;
  driver.Until(
      [&] {
        for (const platform::DrawnText& text : driver.Texts()) {
          // stoi reads the leading digits and ignores anything after them.
          if (text.text.starts_with(prefix)) said = std::stoi(text.text.substr(prefix.size()));
        }
        return said >= 0;
      },
      prefix);
  driver.Frames(60);
  EXPECT_EQ(first->battleHP_, hpMax);
  // A resting companion also mends a little as the island's time runs, so the room may have shrunk meanwhile.
  EXPECT_GT(said, 0);
  EXPECT_LE(said, room) << "no more than the gauge had room for";
}

TEST_F(EnemyListTest, ASalveLeavesAKnockedOutCompanionAsItWasAndSaysSoInASentence) {
  Enter(Stage::Middle);
  Consumables& herb = ItemOfType(Consumables::TYPE_HP_HEAL);
  herb.num_ = 2;
  const EnemyPtr first = player().GetForce()[0];
  first->battleHP_ = 0;
  Open(CreateEnemyListToUse(herb));
  Press("select");
  EXPECT_EQ(first->battleHP_, 0);
  EXPECT_EQ(herb.num_, 2);
  std::string said;
  // Joins the drawn pieces, so the sentence is found even if it was drawn in several.
  for (const platform::DrawnText& text : driver.Texts()) said += text.text;
  EXPECT_NE(said.find("It has no effect on " + first->name_.ToUtf8() + "."), std::string::npos) << said;
}

TEST_F(EnemyListTest, TheMessageOfAnItemRisesIntoPlaceOnceAndStaysThere) {
  Enter(Stage::Middle);
  Consumables& herb = ItemOfType(Consumables::TYPE_HP_HEAL);
  herb.num_ = 2;
  player().GetForce()[0]->battleHP_ = 1;
  Open(CreateEnemyListToUse(herb));
  Press("select");
  std::vector<int> heights;
  for (int frame = 0; frame < 120; ++frame) {
    driver.Frames(1);
    for (const platform::DrawnText& text : driver.Texts()) {
      if (text.text.starts_with("HP recovered by")) heights.push_back(text.rect.y);
    }
  }
  // Also guards the front and back reads below against an empty list.
  ASSERT_GT(heights.size(), 40u) << "the message shows while it waits for the player";
  // Screen y grows downwards, so rising means values that fall or stay equal: 50, 46, 46 passes,
  // 50, 46, 48 does not.
  EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater<>())) << "it went down again to rise a second time";
  // A message that never moved would pass the order check, so it must also end higher than it
  // began.
  EXPECT_LT(heights.back(), heights.front());
}

TEST_F(EnemyListTest, TheLastUnitOfAnItemClosesTheList) {
  Enter(Stage::Middle);
  Consumables& herb = ItemOfType(Consumables::TYPE_HP_HEAL);
  // With no second unit left, the acknowledgement that takes this one also closes the list.
  herb.num_ = 1;
  player().GetForce()[0]->battleHP_ = 1;
  Open(CreateEnemyListToUse(herb));
  Press("select");
  driver.Frames(80);
  Press("select");
  EXPECT_EQ(herb.num_, 0);
  EXPECT_FALSE(IsOpen());
}

TEST_F(EnemyListTest, TheFootersOfUsingAndOfEquippingAreTranslatedAsWholeLines) {
  Enter(Stage::Middle);
  Consumables& herb = ItemOfType(Consumables::TYPE_HP_HEAL);
  herb.num_ = 3;
  Open(CreateEnemyListToUse(herb));
  driver.Frames(5);
  // The streamed text is evaluated only on failure, when there is a first element to read.
  EXPECT_TRUE(driver.UntranslatedTexts().empty()) << *driver.UntranslatedTexts().begin();
  Press("soft2");
  data::Equip& equip = *apdat().equipList_.begin();
  equip.num_ = 2;
  Open(CreateEnemyListToEquip(equip));
  driver.Frames(5);
  EXPECT_TRUE(driver.UntranslatedTexts().empty()) << *driver.UntranslatedTexts().begin();
}

}  // namespace
}  // namespace orvanta
