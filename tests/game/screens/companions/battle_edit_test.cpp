// The party formation, worked by keys over a game with a party of three.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "platform/engine/text.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

// Opens the formation screen over a middle-stage game, sends it keys, and checks who sits in which
// slot and which refusals ran. SetUp records the three members in slot order before the screen
// exists, so a test can follow a creature by its starting slot after it has moved or left. A
// refusal shows as one more run of a fixed event, so those tests read that count before pressing
// the key.
class BattleEditTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    // The explanations would take the keys.
    for (int id : {data::EV_FIRST_MENU_SELECT_BATTLE_MEMBAR, data::EV_FIRST_FRIEND_MOVE}) {
      apdat().eventList_[id].oneLimit_ = YES;
      apdat().eventList_[id].exeNum_ = 1;
    }
    // A fatal failure here also keeps the test body from running, so the tests can index slots 0
    // to 2 freely.
    ASSERT_GE(player().GetForce().Size(), 3);
    for (int slot = 0; slot < 3; ++slot) party_.Add(player().GetForce()[slot]);
  }

  void Open(int mode) {
    form_ = CreateBattleEdit(mode);
    FormManager::GetInstance().Push(form_);
    driver.Frames(3);
  }
  void Press(const char* key) {
    driver.Key(key);
    driver.Frames(2);
  }
  int Runs(int event) const { return apdat().eventList_[event].exeNum_; }

  Vector<EnemyPtr> party_;
  SubFormPtr form_;
};

// The cursor starts on slot 0 and "Swap" waits for a second slot, so IDs 0, 1, 2 become 1, 0, 2.
TEST_F(BattleEditTest, SwapsTwoMembersThroughTheChangeMenu) {
  Open(BATTLE_EDIT_MODE_ALL);
  Press("select");  // The change menu, on its first row.
  Press("select");  // "Swap".
  Press("right");
  Press("select");
  EXPECT_EQ(party_[0]->GetForceID(), 1);
  EXPECT_EQ(party_[1]->GetForceID(), 0);
  EXPECT_EQ(party_[2]->GetForceID(), 2);
  EXPECT_TRUE(form_->ToString().StartsWith("SubForm:19,0,")) << "back to choosing";
}

TEST_F(BattleEditTest, SwappingASlotWithItselfChangesNothing) {
  Open(BATTLE_EDIT_MODE_ALL);
  Press("select");
  Press("select");
  Press("select");
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(party_[slot]->GetForceID(), slot);
}

// Removing leaves a gap instead of closing up the row, so "right" still steps to slots 1 and 2.
TEST_F(BattleEditTest, RemovesMembersButNeverTheLast) {
  Open(BATTLE_EDIT_MODE_ALL);
  const int refusals = Runs(data::EV_BATTLE_EDIT_LAST_REMOVE);
  Press("soft1");
  EXPECT_FALSE(party_[0]->IsForce());
  Press("right");
  Press("soft1");
  EXPECT_FALSE(party_[1]->IsForce());
  Press("right");
  Press("soft1");
  EXPECT_TRUE(party_[2]->IsForce());
  EXPECT_EQ(Runs(data::EV_BATTLE_EDIT_LAST_REMOVE), refusals + 1);
}

// All three members are present, so the refusal comes from the mode and not from the rule about
// the last member.
TEST_F(BattleEditTest, AwayFromHomeRefusesToRemove) {
  Open(BATTLE_EDIT_MODE_SEARCH);
  const int refusals = Runs(data::EV_BATTLE_EDIT_MEMBER_NOT_REMOVE);
  Press("soft1");
  EXPECT_TRUE(party_[0]->IsForce());
  EXPECT_EQ(Runs(data::EV_BATTLE_EDIT_MEMBER_NOT_REMOVE), refusals + 1);
}

TEST_F(BattleEditTest, AwayTheFrontRowMustHaveSomeoneStanding) {
  player().state_ = Player::STATE_GOING;
  for (const EnemyPtr& member : party_) member->battleHP_ = 0;
  Open(BATTLE_EDIT_MODE_SEARCH);
  const int refusals = Runs(data::EV_BATTLE_EDIT_ALL_DEAD);
  Press("soft2");
  EXPECT_EQ(Runs(data::EV_BATTLE_EDIT_ALL_DEAD), refusals + 1);
  // One member with a single point, even in the last slot, is enough to let the screen close.
  party_[2]->battleHP_ = 1;
  // Reads the refusal through.
  for (int k = 0; k < 20 && FormManager::GetInstance().GetCurrentForm() != form_; ++k) Press("select");
  // Fails if the twenty presses ran out before the refusal closed.
  ASSERT_EQ(FormManager::GetInstance().GetCurrentForm(), form_);
  Press("soft2");
  EXPECT_NE(FormManager::GetInstance().GetCurrentForm(), form_);
  player().state_ = Player::STATE_NORMAL;
}

TEST_F(BattleEditTest, EachSlotsLevelStandsApartFromItsLvSign) {
  // Levels of one and of two digits: the sign and the figure on a slot's header must not run together.
  party_[0]->Lv_ = 7;
  party_[1]->Lv_ = 12;
  party_[2]->Lv_ = 99;
  Open(BATTLE_EDIT_MODE_ALL);
  std::vector<platform::TextRect> marks;
  for (const platform::DrawnBox& box : driver.Boxes()) {
    if (box.mark && !box.frame) marks.push_back(box.rect);
  }
  // Sorted by left edge, b never starts left of a, so only a's right edge matters below.
  std::ranges::sort(marks, {}, &platform::TextRect::x);
  int pairs = 0;
  for (size_t i = 0; i < marks.size(); ++i) {
    for (size_t j = i + 1; j < marks.size(); ++j) {
      const platform::TextRect& a = marks[i];
      const platform::TextRect& b = marks[j];
      // The vertical spans must overlap: y 10 and y 12, both 8 high, share a row, while y 10 and y
      // 18 only touch and do not.
      const bool sameRow = a.y < b.y + b.height && b.y < a.y + a.height;
      // Neighbours on one slot's header; the slots themselves stand far further apart.
      if (!sameRow || b.x > a.x + a.width + 40) continue;
      ++pairs;
      // Touching fails too: after a mark at x 100, 20 wide, the next must start at 121 or later.
      EXPECT_GT(b.x, a.x + a.width) << "marks at " << a.x << "," << a.y << " " << a.width << "x" << a.height << " and "
                                    << b.x << "," << b.y << " " << b.width << "x" << b.height << " meet";
    }
  }
  // Without this count the test would pass when no marks were found at all.
  EXPECT_GE(pairs, 3) << "each of the three slots shows its sign and its level";
}

}  // namespace
}  // namespace orvanta
