/*
 * Checks the prize lottery in two layers. The first tests call the draw functions directly with a
 * fixed random seed and look at many results, to see which rows and levels each course can give.
 * The GachaTest cases then play the form by key or touch: they set the medals, note the Holdings,
 * open the lottery, choose a course and a box, and follow the pages to the prize. Payment and
 * prize must both be in place once the save is announced, before the box is opened.
 */
#include <gtest/gtest.h>

#include <set>

#include "drive/game/text_room.h"
#include "game/app/form_manager.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gameutil/random.h"
#include "game/screens/sub/records/gacha_draw.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using data::Enemy;

class GachaDrawTest : public StageTest<Stage::Middle> {};

TEST_F(GachaDrawTest, EachCourseDrawsOnlyFromItsOwnRows) {
  // A fixed seed makes the draws repeatable, so a failure comes back on the next run.
  Randomize(11);
  int topKnown = -1;
  std::set<int> known;
  for (const Enemy& enemy : apdat().enemyList_) {
    if (!enemy.IsFind()) continue;
    known.insert(enemy.id_);
    // The list is walked in order, so this ends as the id of the last creature met. Both it and
    // the set are later compared with a prize's row, which takes an enemy's id to be its row.
    topKnown = enemy.id_;
  }
  ASSERT_FALSE(known.empty());
  std::set<int> kinds;
  for (int i = 0; i < 3000; ++i) {
    // Odd draws are deluxe, which gives each course 1,500 of the 3,000.
    const bool deluxe = i % 2 == 1;
    const GachaPrize prize = ChoiceGachaItem(deluxe);
    kinds.insert(prize.kind);
    switch (prize.kind) {
      case GachaPrize::KIND_ENEMY:
        if (deluxe) {
          // The deluxe course may offer creatures not yet met, but none beyond the last one that
          // was. The bargain course is held to the exact set.
          EXPECT_LE(prize.row, topKnown) << "beyond the last creature met";
        } else {
          EXPECT_TRUE(known.contains(prize.row)) << "the bargain course offers only creatures met";
        }
        break;
      case GachaPrize::KIND_EQUIP: {
        const data::Equip& equip = apdat().equipList_[prize.row];
        // Row 0 is exempt because it is also what the bargain course gives when no row qualifies,
        // as the next test shows.
        if (!deluxe && prize.row != 0) {
          EXPECT_TRUE(equip.IsFound() && equip.slot_ <= 3) << equip.name_.ToUtf8();
        }
        break;
      }
      case GachaPrize::KIND_ITEM: {
        const data::Consumables& item = apdat().consList_[prize.row];
        // Row 0 is left out of the checks here as well. For the others a price is required in both
        // courses, and a shop rank only in the bargain one.
        if (prize.row != 0) {
          EXPECT_GT(item.price_, 0);
          if (!deluxe) {
            EXPECT_GE(item.shopRank_, 0) << "the bargain course offers only what the shop sells";
          }
        }
        break;
      }
      default:
        ADD_FAILURE() << "a box left empty";
    }
  }
  EXPECT_EQ(kinds.size(), 3u) << "companions, equipment and consumables all come up";
}

TEST_F(GachaDrawTest, TheBargainCourseGivesTheFirstEquipmentWhenNoneSmallWasObtained) {
  // With nothing marked as found, no equipment qualifies for the bargain course.
  for (data::Equip& equip : apdat().equipList_) equip.find_ = NO;
  Randomize(3);
  int equipment = 0;
  for (int i = 0; i < 600; ++i) {
    const GachaPrize prize = ChoiceGachaItem(false);
    if (prize.kind != GachaPrize::KIND_EQUIP) continue;
    ++equipment;
    EXPECT_EQ(prize.row, 0);
  }
  // Without this count the test would also pass if no equipment had come up at all.
  EXPECT_GT(equipment, 0);
}

TEST(GachaRules, ACompanionJoinsAtAQuarterOrAHalfOfItsDrawnLevel) {
  // The division drops the remainder and the result is at least 1. In the bargain course 7 / 4
  // gives 1 and 99 / 4 gives 24; in the deluxe course 3 / 2 gives 1 and 99 / 2 gives 49. A drawn
  // level of 1 would come to 0 and is raised to 1.
  const struct {
    int drawn;
    bool deluxe;
    int joins;
  } cases[] = {{1, false, 1}, {7, false, 1}, {8, false, 2}, {99, false, 24},
               {1, true, 1},  {3, true, 1},  {4, true, 2},  {99, true, 49}};
  for (const auto& c : cases) EXPECT_EQ(GachaPrizeLv(c.drawn, c.deluxe), c.joins) << c.drawn << " " << c.deluxe;
}

TEST(GachaRules, RacialLevelsStayWithinEachCoursesWeights) {
  Randomize(5);
  std::set<int> bargain;
  std::set<int> deluxe;
  for (int i = 0; i < 2000; ++i) {
    bargain.insert(GachaRacialLv(false));
    deluxe.insert(GachaRacialLv(true));
  }
  // Comparing whole sets tests both directions: no level outside the range may appear, and each
  // level inside it must come up at least once in 2,000 draws.
  EXPECT_EQ(bargain, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(deluxe, (std::set<int>{0, 1, 2, 3, 4}));
}

/// The lottery over the main screen of a middle game.
class GachaTest : public TitleTest {
 protected:
  // Pixels are drawn only when the environment variable for screenshots is set; otherwise the
  // tests work from texts and state alone.
  GachaTest() : TitleTest(DriverOptions{.pixels = std::getenv("ORVANTA_SHOTS") != nullptr}) {}

  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Middle);
  }

  void Open() {
    // The form is kept in a member so that a test can still ask it whether it has closed.
    form_ = CreateGacha();
    FormManager::GetInstance().Push(form_);
    // The clerk greets a first visit before the courses are shown.
    for (int page = 0; page < 20 && !driver.HasText("Bargain"); ++page) {
      driver.Frames(30);
      // The text is looked for again after the frames, because a press made once the courses are
      // shown would already choose one.
      if (!driver.HasText("Bargain")) driver.Key("select");
    }
    driver.UntilText("Bargain");
  }

  /// What the player holds of every prize: consumables, equipment and companions waiting to be introduced.
  static int Holdings() {
    // Any prize that is kept raises this sum by exactly one, whatever its kind, so tests need not
    // know what was drawn.
    int total = player().captureEnemy_.Size();
    for (const data::Equip& equip : apdat().equipList_) total += equip.num_;
    for (const data::Consumables& item : apdat().consList_) total += item.num_;
    return total;
  }

  void Shot(const char* name) const {
    if (const char* dir = std::getenv("ORVANTA_SHOTS")) driver.Shot(std::string(dir) + "/" + name + ".png");
  }

  SubFormPtr form_;
};

TEST_F(GachaTest, TooFewMedalsGiveTheShortageDialogAndTakeNothing) {
  // One medal short of the 5 that the bargain course costs.
  player().researchPoint_[Player::POINT_GOLD] = 4;
  const int held = Holdings();
  Open();
  driver.Key("select");
  driver.UntilText("Not enough Medals");
  driver.Key("select");
  driver.Frames(3);
  EXPECT_TRUE(driver.IsTopForm("GachaForm"));
  driver.ExpectText("Bargain");
  EXPECT_EQ(player().GetGoldPoint(), 4);
  EXPECT_EQ(Holdings(), held);
}

TEST_F(GachaTest, ADeluxeDrawByKeysIsPaidAndSavedBeforeTheReveal) {
  player().researchPoint_[Player::POINT_GOLD] = 30;
  const int held = Holdings();
  Open();
  driver.ExpectText("5 Medals");
  driver.Key("right");
  driver.Frames(1);
  driver.ExpectText("12 Medals");
  Shot("gacha_course");
  driver.Key("select");
  driver.UntilText("Pick any number");
  Shot("gacha_boxes");
  driver.Key("left");
  driver.Key("left");  // From the middle box, over the first, to the last.
  driver.Key("select");
  driver.UntilText("Game saved");
  // 30 medals less the deluxe price of 12 leaves 18. The same two checks follow again on the next
  // page, so that nothing is charged or given twice.
  EXPECT_EQ(player().GetGoldPoint(), 18);
  EXPECT_EQ(Holdings(), held + 1);
  driver.Key("select");
  driver.UntilText("let's open it");
  Shot("gacha_ready");
  EXPECT_EQ(player().GetGoldPoint(), 18);
  EXPECT_EQ(Holdings(), held + 1);
  driver.Key("select");
  driver.Frames(20);
  Shot("gacha_lift");

  // What the disk holds is what a game killed now would load.
  apdat().LoadGame(AppData::currentSaveSlot_, false);
  EXPECT_EQ(player().GetGoldPoint(), 18);
  EXPECT_EQ(Holdings(), held + 1);
  apdat().LoadGame(AppData::currentSaveSlot_, true);
  EXPECT_EQ(player().GetGoldPoint(), 18) << "the autosave too";
}

TEST_F(GachaTest, ABargainDrawByTouchEndsWithThePrizeNamed) {
  player().researchPoint_[Player::POINT_GOLD] = 5;
  const int held = Holdings();
  Open();
  driver.ClickText("Bargain");
  driver.UntilText("Pick any number");
  driver.ClickText("Pick any number");  // Not a box: nothing happens.
  driver.Frames(2);
  driver.ExpectText("Pick any number");
  EXPECT_EQ(player().GetGoldPoint(), 5);

  // The boxes stand 60 points apart above the message, and the window is drawn at twice its size.
  const auto* message = &driver.Texts().back();
  for (const auto& text : driver.Texts()) {
    if (text.text.find("Pick any number") != std::string::npos) message = &text;
  }
  const int centre = message->rect.x + message->rect.width / 2;
  // At twice the size, 60 points are 120 pixels, so this taps the box to the left of the middle
  // one.
  driver.Click(centre - 120, message->rect.y - 96);
  driver.UntilText("Game saved");
  EXPECT_EQ(player().GetGoldPoint(), 0);
  EXPECT_EQ(Holdings(), held + 1);
  driver.ClickText("OK");
  driver.UntilText("let's open it");
  // The text is checked before each tap, because one tap too many would close the lottery before
  // the prize could be read.
  for (int i = 0; i < 4 && !driver.HasText("You got"); ++i) {
    driver.Click(240, 300);
    driver.Frames(i == 0 ? 30 : 50);
  }
  driver.UntilText("You got");
  Shot("gacha_prize");
  driver.Click(240, 300);
  driver.Frames(5);
  EXPECT_FALSE(form_->CheckUsable()) << "a tap on the prize closes the lottery";
}

TEST_F(GachaTest, AnItemPrizeBeyondTheMostThatCanBeHeldIsSaidToBeLost) {
  // Every stack is at 99, so any item or equipment drawn has to be lost and only a companion can
  // be received.
  for (data::Equip& equip : apdat().equipList_) equip.num_ = 99;
  for (data::Consumables& item : apdat().consList_) item.num_ = 99;
  player().researchPoint_[Player::POINT_GOLD] = 99;
  // Most boxes hold companions, which are kept: draw until the chosen box holds an item or a piece of equipment.
  bool lost = false;
  // Twelve bargain draws cost 60 of the 99 medals, so the money cannot run out before the loop
  // does.
  for (int draw = 0; draw < 12 && !lost; ++draw) {
    const int waiting = player().captureEnemy_.Size();
    Open();
    driver.Key("select");
    driver.UntilText("Pick any number");
    driver.Key("select");
    driver.UntilText("Game saved");
    driver.Key("select");
    for (int i = 0; i < 8 && !driver.HasText("You got") && !driver.HasText("is lost"); ++i) {
      driver.Key("select");
      driver.Frames(30);
    }
    lost = driver.HasText("is lost");
    if (lost) {
      driver.ExpectText("No room: ");
      EXPECT_FALSE(driver.HasText("You got"));
      for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
      // A lost prize must not turn up as a companion instead.
      EXPECT_EQ(player().captureEnemy_.Size(), waiting);
      Shot("gacha_lost");
    } else {
      driver.ExpectText("You got");
      EXPECT_EQ(player().captureEnemy_.Size(), waiting + 1) << "only a companion is said to be got";
    }
    driver.Key("select");
    driver.Frames(5);
  }
  EXPECT_TRUE(lost) << "no draw gave an item or a piece of equipment";
  // The counts must still be 99 after all the draws, neither raised beyond the limit nor reduced.
  for (const data::Equip& equip : apdat().equipList_) EXPECT_EQ(equip.num_, 99);
  for (const data::Consumables& item : apdat().consList_) EXPECT_EQ(item.num_, 99);
}

}  // namespace
}  // namespace orvanta
