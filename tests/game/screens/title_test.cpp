/*
 * Drives the title screen and the new-game screen by keys, clicks and touch values, and checks
 * their state, drawn texts and pixels. The helpers of TitleScreenTest build on one another:
 * SkipIntro ends the intro, OpenSlots goes on to the save slots, and OpenNewGame goes on from the
 * empty first slot. Tests prepare slot summaries, the high score and a carried-over party by
 * writing straight into the system save that the screens show. The derived fixtures change the
 * window size or turn on real pixels, to check where things stand and what is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "framework/core/property.h"
#include "framework/core/stream_util.h"
#include "framework/core/streams.h"
#include "framework/draw/resource_manager.h"
#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/texts.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/sub/common/new_game_form.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/view/game_pad.h"
#include "game/view/game_view.h"
#include "game/view/pad_textures.h"
#include "generated/res_com.h"
#include "platform/engine/bitmap.h"
#include "support/game_test.h"
#include "support/screen_colours.h"

namespace orvanta {
namespace {

class TitleScreenTest : public TitleTest {
 protected:
  using TitleTest::TitleTest;
  TitleForm& title() { return *apdat().frmTitle_; }
  Property& sys() { return *apdat().sysSave_; }

  void SkipIntro() {
    // The intro has to be running still: once it is over, the same key opens the save slots
    // instead.
    driver.Key("select");
    ASSERT_TRUE(title().IsIntroOver());
  }
  void OpenSlots() {
    SkipIntro();
    driver.Key("select");
    ASSERT_EQ(title().GetState(), TitleForm::STATE_SAVESLOT);
  }
  // Writes only the summary in the system save, not a game record. The entries of the second slot
  // follow directly on those of the first, so slot 1 is the base index plus 1.
  void FillSlot(int slot, bool autosave, const String& name, int date, const String& money) {
    sys().ints[(autosave ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE) + slot] = date;
    sys().strs[(autosave ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME) + slot] = name;
    sys().strs[(autosave ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY) + slot] = money;
  }
  /// The new-game screen, opened from the empty manual row of the first slot.
  NewGameForm& OpenNewGame() {
    OpenSlots();
    driver.Key("select");
    driver.Frames(2);
    auto form = std::dynamic_pointer_cast<NewGameForm>(FormManager::GetInstance().GetTopForm());
    if (!form) throw std::runtime_error("no new-game screen");
    // The local pointer ends here, so the reference holds only as long as something else owns the
    // form.
    return *form;
  }
  // Builds the stream of a carried-over party: the number of members, then their ids. One member
  // with id 5 gives 1, 5. The number written can be set apart from the number of ids.
  static Bytes Party(std::initializer_list<int> ids, std::optional<int> count = std::nullopt) {
    ByteArrayOutputStream out;
    StreamUtil::WriteInt(out, count.value_or(static_cast<int>(ids.size())));
    for (const int id : ids) StreamUtil::WriteInt(out, id);
    return out.ToByteArray();
  }
  // Counts the candidates that a first start should offer from the species table, so that the
  // screen's own list can be checked against it.
  static int FirstFriendCount() {
    int count = 0;
    for (const data::Enemy& species : apdat().enemyList_) count += species.IsFirstFriend() ? 1 : 0;
    return count;
  }
};

TEST_F(TitleScreenTest, TheIntroRunsToTheMenuOrIsSkipped) {
  EXPECT_FALSE(title().IsIntroOver());
  // The three phases take 11, 21 and 61 frames; with 5 to spare that makes 98.
  driver.Frames(11 + 21 + 61 + 5);
  EXPECT_TRUE(title().IsIntroOver()) << "fade, pause and scroll";
  driver.ExpectText("Start");
}

TEST_F(TitleScreenTest, TheRankingBannerShowsTheWeekOnlyWhenTheBootGotIt) {
  SkipIntro();
  EXPECT_FALSE(driver.HasText("The top score now"));
  // A top score of 98765, with the player at place 3. The place 0 used further down means outside
  // the ranking, which is then shown as below its last place, 500.
  apdat().rankInfo_ = RankInfo{98765, 3, 500};
  sys().lngs[SYSSAVEL_HIGHSCORE] = 4321;
  driver.Frames(2);
  driver.ExpectText("98,765");
  driver.ExpectText("No. 3");
  driver.ExpectText("4,321");
  apdat().rankInfo_ = RankInfo{98765, 0, 500};
  driver.Frames(2);
  driver.ExpectText("below No. 500");
}

TEST_F(TitleScreenTest, HoldingPoundLongEnoughShowsTheStar) {
  SkipIntro();
  // A hold of 40 is too short to bring up the star, and the following one of 45 is long enough.
  driver.Key("pound", 40);
  EXPECT_FALSE(driver.HasText("☆"));
  driver.Key("pound", 45);
  driver.ExpectText("☆");
  driver.Frames(5);
  driver.ExpectText("☆");  // It stays until the title is entered again.
}

TEST_F(TitleScreenTest, KeysWorkTheSlotPanelAndBackLeavesIt) {
  OpenSlots();
  EXPECT_EQ(title().GetSelectedSaveType(), TitleForm::SAVE_TYPE_MANUAL);
  // There are two slots, so left from the first wraps round to the second.
  driver.Key("left");
  EXPECT_EQ(title().GetSelectedSlot(), 1);
  driver.Key("right");
  EXPECT_EQ(title().GetSelectedSlot(), 0);
  driver.Key("up");
  EXPECT_EQ(title().GetSelectedSaveType(), TitleForm::SAVE_TYPE_AUTO);
  driver.Key("down");
  EXPECT_EQ(title().GetSelectedSaveType(), TitleForm::SAVE_TYPE_MANUAL);
  driver.ExpectText("Empty Slot");
  driver.ExpectText("No Autosave");
  driver.Key("soft2");
  EXPECT_EQ(title().GetState(), TitleForm::STATE_MENU);
}

TEST_F(TitleScreenTest, TheSlotPanelListsDateNameAndMoneyOfEveryRecord) {
  // The times are seconds of the day: 9 * 3600 + 1800 shows as 09:30, and 23 * 3600 + 3000 as
  // 23:50.
  FillSlot(0, false, "Palmhaven", AppData::GetSaveTime(3, 7, 9 * 3600 + 1800), "12345");
  FillSlot(0, true, "Palmhaven", AppData::GetSaveTime(3, 7, 10 * 3600), "12000");
  FillSlot(1, false, "Coralby", AppData::GetSaveTime(12, 1, 0), "7");
  FillSlot(1, true, "Reefside", AppData::GetSaveTime(1, 2, 23 * 3600 + 3000), "0");
  OpenSlots();
  driver.ExpectText("Palmhaven");
  driver.ExpectText("09:30");
  driver.ExpectText("10:00");
  driver.ExpectText("12,345");
  // The panel shows both records of the chosen slot together, so the names of the second slot are
  // looked for only after moving to it.
  driver.Key("left");
  driver.ExpectText("Coralby");
  driver.ExpectText("Reefside");
  driver.ExpectText("23:50");
}

TEST_F(TitleScreenTest, ContinuesEachOfTheFourRecords) {
  // Each slot is saved with both arguments, which fills its manual and its automatic record.
  for (const int slot : {0, 1}) {
    SetUpNewGame({.slot = slot, .islandName = slot == 0 ? "Palmhaven" : "Coralby"});
    apdat().SaveGame(false);
    apdat().SaveGame(true);
  }
  // Drops the game in memory, so that the island names checked below have to come from the
  // records.
  apdat().save_.reset();
  OpenSlots();
  for (const int slot : {0, 1}) {
    for (const int row : {TitleForm::SAVE_TYPE_AUTO, TitleForm::SAVE_TYPE_MANUAL}) {
      // The panel need not open on the wanted record. With two slots and two rows, one press in
      // each direction is enough to reach it.
      if (title().GetSelectedSlot() != slot) driver.Key("left");
      if (title().GetSelectedSaveType() != row) driver.Key("up");
      driver.ExpectText(slot == 0 ? "Palmhaven" : "Coralby");
      driver.Key("select");
      // A manual record opens the slot menu first, while an autosave is continued at once.
      if (row == TitleForm::SAVE_TYPE_MANUAL) driver.ClickText("Continue");
      driver.UntilForm("GameForm");
      EXPECT_EQ(player().islandName_, slot == 0 ? "Palmhaven" : "Coralby");
      EXPECT_EQ(AppData::currentSaveSlot_, slot);
      // Entering the title again starts its intro anew, which is what OpenSlots expects to skip.
      FormManager::GetInstance().ChangeCurrentForm(apdat().frmTitle_);
      driver.UntilForm("TitleForm");
      OpenSlots();
    }
  }
}

TEST_F(TitleScreenTest, DeletingAManualSaveOnlyEmptiesItsDate) {
  FillSlot(1, false, "Coralby", AppData::GetSaveTime(12, 1, 0), "7");
  OpenSlots();
  driver.Key("left");
  driver.Key("select");
  ASSERT_TRUE(driver.IsTopForm("SubForm:13")) << "the slot menu";
  driver.ClickText("Delete");
  driver.Frames(2);
  driver.ClickText("Yes");
  driver.Frames(3);
  // A date of -1 alone makes the slot count as empty, whatever its summary still holds.
  EXPECT_EQ(sys().ints[SYSSAVEI_SAVE2_DATE], -1);
  EXPECT_EQ(sys().strs[SYSSAVES_SAVE2_NAME], "Coralby") << "the record and its summary stay";
  driver.ExpectText("Empty Slot");
}

TEST_F(TitleScreenTest, ANewGameStartsWithTheSecondCandidateAndDefaultNames) {
  // The choice starts on index 1, so there have to be at least two candidates.
  ASSERT_GE(FirstFriendCount(), 2);
  NewGameForm& form = OpenNewGame();
  EXPECT_FALSE(form.TakesData()) << "nothing is carried over on a first start";
  EXPECT_EQ(form.GetCandidates().Size(), FirstFriendCount());
  EXPECT_EQ(form.GetSelect(), 1);
  EXPECT_EQ(form.GetIslandName(), LT("とこなつ島"));

  driver.Key("up");
  EXPECT_EQ(form.GetFocus(), NewGameForm::ROW_START) << "the rows wrap";
  driver.Key("down");
  EXPECT_EQ(form.GetFocus(), NewGameForm::ROW_ISLAND);
  driver.Key("select");
  driver.Type("Palmhaven");
  driver.Frames(2);
  // The name can hold backspace characters after the typing; they are taken out before the
  // comparison.
  EXPECT_EQ(form.GetIslandName().ReplaceAll(String(u"\b"), ""), "Palmhaven");

  driver.Key("down");
  // From index 1 the first press reaches 0, and the second wraps to the last candidate.
  driver.Key("left");
  driver.Key("left");
  EXPECT_EQ(form.GetSelect(), form.GetCandidates().Size() - 1) << "left from the first wraps to the last";
  EXPECT_LE(form.GetScroll(), form.GetSelect());
  EXPECT_GT(form.GetScroll() + NewGameForm::VISIBLE_CANDIDATES, form.GetSelect()) << "and scrolls it into sight";

  driver.Key("soft2");
  EXPECT_LT(form.result_, 1) << "backing out starts nothing";
  EXPECT_TRUE(driver.IsTopForm("TitleForm"));
}

TEST_F(TitleScreenTest, EveryCandidatesDescriptionStaysBetweenTheFiguresBesideIt) {
  NewGameForm& form = OpenNewGame();
  driver.Key("down");
  ASSERT_EQ(form.GetFocus(), NewGameForm::ROW_FRIEND);
  // The window is drawn at twice its size; its title marks its middle, and the figures stand 82 points either side.
  constexpr int HALF_ROOM = 2 * 82;
  // The choice starts on the second candidate and wraps, so as many steps as there are candidates
  // show each of them once.
  for (int k = 0; k < form.GetCandidates().Size(); ++k) {
    const std::string description = apdat().enemyList_[form.GetCandidates()[form.GetSelect()]->id_].explain_.ToUtf8();
    SCOPED_TRACE(description);
    driver.Frames(2);
    // Compares the whole text, not a part of it. The pointer it gives is good only until the next
    // frame replaces the drawn texts, so each candidate is searched for anew.
    const auto find = [&](const std::string& text) -> const platform::DrawnText* {
      for (const platform::DrawnText& drawn : driver.Texts()) {
        if (drawn.text == text) return &drawn;
      }
      return nullptr;
    };
    const platform::DrawnText* title = find("New game");  // Not the settings screen's title, which it shares.
    const platform::DrawnText* hint = find(description);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(hint, nullptr);
    const int middle = title->rect.x + title->rect.width / 2;
    EXPECT_GE(hint->rect.x, middle - HALF_ROOM);
    EXPECT_LE(hint->rect.x + hint->rect.width, middle + HALF_ROOM);
    driver.Key("right");
  }
}

TEST_F(TitleScreenTest, TheArrowsBesideTheChoiceTakeTheMouseToEveryCandidate) {
  NewGameForm& form = OpenNewGame();
  const int n = form.GetCandidates().Size();
  ASSERT_GT(n, NewGameForm::VISIBLE_CANDIDATES) << "all would be in sight without the arrows";
  driver.Frames(2);
  // Where the window stands on the screen, from the label drawn at x 33, y 49 of it.
  const auto label = std::ranges::find_if(driver.Texts(), [](const auto& t) { return t.text == "Island"; });
  ASSERT_NE(label, driver.Texts().end());
  const platform::TextRect origin = label->rect;
  // Window pixels for one unit of the view: a view 240 wide gives 2.
  const double scale = 480.0 / GameView::GetInstance().GetGameWidth();
  // Clicks a point given in the units of the new-game window; 33, 49 is the corner of the label
  // itself.
  const auto at = [&](int x, int y) {
    driver.Click(static_cast<int>(origin.x + (x - 33) * scale), static_cast<int>(origin.y + (y - 49) * scale));
    driver.Frames(2);
  };
  // A click on the last box shown chooses it; the arrows stand 6 left and 60 right of the chosen box, at y 109.
  const auto box = [&] { return 27 + 57 * (form.GetSelect() - form.GetScroll()); };
  // The third box begins at 141, so this lands at x 168, well inside it.
  at(27 + 57 * 2 + 27, 97);
  ASSERT_EQ(form.GetFocus(), NewGameForm::ROW_FRIEND);
  ASSERT_EQ(form.GetSelect(), form.GetScroll() + 2);
  const auto arrow = [&](int x, int frame) {
    // The sprite's bounds are relative to the point where it is drawn, so adding them and half the
    // size puts the click on the middle of the arrow. Frame 1 is the right arrow, frame 0 the left
    // one.
    const SpriteBounds b = apdat().resCom_->seb[RESCOM_SEB_SCROLL_ARROW]->GetBoundingRect(frame);
    at(x + b.x + b.w / 2, 109 + b.y + b.h / 2);
  };
  // After n clicks the choice has gone round once, so n different indexes must have been seen; a
  // skipped candidate would leave the set smaller.
  std::set<int> chosen;
  for (int k = 0; k < n; ++k) {
    chosen.insert(form.GetSelect());
    const int before = form.GetSelect();
    arrow(box() + 60, 1);
    EXPECT_EQ(form.GetSelect(), (before + 1) % n) << "the right arrow";
  }
  EXPECT_EQ(static_cast<int>(chosen.size()), n);
  const int before = form.GetSelect();
  arrow(box() - 6, 0);
  // Adding n before the subtraction keeps the remainder from going negative: from 0 it gives n -
  // 1.
  EXPECT_EQ(form.GetSelect(), (before + n - 1) % n) << "the left arrow";
}

TEST_F(TitleScreenTest, ABadCarriedOverPartyCountsAsNone) {
  // The stream is not empty but its count is 0: the take-over question is still asked, yet there
  // is no party to take over, and the usual candidates are offered.
  sys().bins[SYSSAVEB_MAIN_MEMBAR] = Party({}, 0);
  // The take-over question comes first; yes asks for the party.
  OpenSlots();
  driver.Key("select");
  driver.Frames(2);
  driver.ClickText("Yes");
  driver.Frames(3);
  auto form = std::dynamic_pointer_cast<NewGameForm>(FormManager::GetInstance().GetTopForm());
  ASSERT_TRUE(form);
  EXPECT_FALSE(form->TakesData());
  EXPECT_EQ(form->GetCandidates().Size(), FirstFriendCount());
  EXPECT_FALSE(form->GetChoice().hard);
}

TEST_F(TitleScreenTest, OneCarriedOverMemberFillsTheFirstThreeBoxes) {
  const data::Enemy& species = *apdat().enemyList_.begin();
  sys().bins[SYSSAVEB_MAIN_MEMBAR] = Party({species.id_});
  OpenSlots();
  driver.Key("select");
  driver.Frames(2);
  driver.ClickText("Yes");
  driver.Frames(3);
  auto form = std::dynamic_pointer_cast<NewGameForm>(FormManager::GetInstance().GetTopForm());
  ASSERT_TRUE(form);
  ASSERT_TRUE(form->TakesData());
  // The one species is repeated in all three boxes, and the middle one is chosen at first.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(form->GetCandidates()[i]->id_, species.id_) << i;
  EXPECT_EQ(form->GetSelect(), 1);

  // A box without a candidate takes no choice.
  form->SetTouchValue(Tv(GameView::VALUE_SELECT, 999), 999);
  EXPECT_EQ(form->GetSelect(), 1);
  form->SetTouchValue(Tv(GameView::VALUE_HARD_SELECT, 1), 1);
  EXPECT_TRUE(form->GetChoice().hard);

  driver.Key("soft2");
  // Backing out leaves the slot panel open, so with the party emptied a single select leads
  // straight to the new-game screen.
  sys().bins[SYSSAVEB_MAIN_MEMBAR] = Bytes{};
  driver.Key("select");
  driver.Frames(3);
  ASSERT_TRUE(driver.IsTopForm("SubForm:14")) << "without carry-over no question is asked";
  EXPECT_FALSE(form->GetChoice().hard) << "a hard mode of an earlier opening is forgotten";
  EXPECT_EQ(form->GetScroll(), 0);
}

class WideTitleScreenTest : public TitleScreenTest {
 protected:
  WideTitleScreenTest() : TitleScreenTest({.width = 1280, .height = 720, .pixels = false}) {}

  /// An area in window pixels.
  static Box OnScreen(const TouchComponent& c) {
    // Components are placed in units of their surface, whose scale ratio is a percentage: at 300,
    // an x of 20 on a surface at 100 becomes 160.
    const float scale = c.surface->GetScaleRatio() / 100;
    return {c.surface->GetX() + static_cast<int>(c.x * scale), c.surface->GetY() + static_cast<int>(c.y * scale),
            static_cast<int>(c.width * scale), static_cast<int>(c.height * scale)};
  }
  static bool Overlap(const Box& a, const Box& b) {
    // Areas that only touch do not overlap: one that ends at x 10 and one that begins there are
    // apart.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
  /// Fails unless the area's middle lies in the middle 240 units of the view, and the soft keys cover none of it.
  static void ExpectInScene(const TouchComponent* c) {
    ASSERT_NE(c, nullptr);
    const GameView& view = GameView::GetInstance();
    // In a view 440 wide, the middle part runs from 100 to 340.
    const int left = (view.GetGameWidth() - 240) / 2;
    // The areas reach a little beyond what is drawn.
    EXPECT_GE(c->x + c->width / 2, left);
    EXPECT_LE(c->x + c->width / 2, left + 240);
    for (const int key : {GamePad::ID_SOFT1, GamePad::ID_WEB, GamePad::ID_SOFT2}) {
      // A soft key that has no component at the moment gives null and is passed over.
      if (const TouchComponent* soft = GamePad::GetInstance().GetComponentId(key)) {
        EXPECT_FALSE(Overlap(OnScreen(*c), OnScreen(*soft))) << "soft key " << key << " covers an area at y " << c->y;
      }
    }
  }
};

TEST_F(WideTitleScreenTest, TheSceneStandsInTheMiddleBetweenTheSoftKeys) {
  SkipIntro();
  driver.Frames(2);
  // The soft keys can cover the scene only while the pad lies over the view, so without this the
  // overlap checks would show nothing.
  ASSERT_TRUE(GamePad::GetInstance().IsOverlap());
  ASSERT_GT(GameView::GetInstance().GetGameWidth(), 240 + 2 * 82);
  for (int row = 0; row < TitleForm::MENU_END; ++row) {
    ExpectInScene(GameView::GetInstance().GetComponent(GameView::ID_DLGSEL, Tv(GameView::VALUE_SELMENU, row)));
  }

  driver.Key("select");
  driver.Frames(2);
  ExpectInScene(GameView::GetInstance().GetComponent(GameView::ID_DLGSEL,
                                                     Tv(GameView::VALUE_SELECT, TitleForm::SAVE_TYPE_MANUAL)));
  // The rows stand in the window, which is drawn in the middle of the view.
  const auto empty = std::ranges::find_if(driver.Texts(), [](const auto& t) { return t.text == "Empty Slot"; });
  ASSERT_NE(empty, driver.Texts().end());
  // The label's middle has to lie within 30 pixels of 640, the middle of the window.
  EXPECT_NEAR(empty->rect.x + empty->rect.width / 2, 1280 / 2, 3 * 10);
}

class DrawnTitleScreenTest : public TitleScreenTest {
 protected:
  DrawnTitleScreenTest() : TitleScreenTest({.pixels = true}) {}

  /// The new-game screen with three boxes of one carried-over species, as the screen shows it.
  platform::Bitmap ShowParty(int species) {
    // Expects the slot panel to be open and returns to it at the end, so that two species can be
    // shown one after the other.
    sys().bins[SYSSAVEB_MAIN_MEMBAR] = Party({species});
    driver.Key("select");
    driver.Frames(2);
    driver.ClickText("Yes");
    driver.Frames(3);
    EXPECT_TRUE(driver.IsTopForm("SubForm:14"));
    // Taken before backing out, while the boxes are still on the screen.
    platform::Bitmap screen = driver.Screen();
    // Where the window stands on the screen, from a label drawn at x 33, y 49 of it.
    const auto label = std::ranges::find_if(driver.Texts(), [](const auto& t) { return t.text == "Island"; });
    EXPECT_NE(label, driver.Texts().end());
    if (label != driver.Texts().end()) label_ = label->rect;
    driver.Key("soft2");
    return screen;
  }

  platform::TextRect label_;
};

TEST_F(DrawnTitleScreenTest, TheCandidatesStandInTheirBoxes) {
  auto species = apdat().enemyList_.begin();
  const int one = (*species).id_;
  const int another = (*++species).id_;
  OpenSlots();
  const platform::Bitmap first = ShowParty(one);
  const platform::Bitmap second = ShowParty(another);

  const double scale = static_cast<double>(first.width()) / GameView::GetInstance().GetGameWidth();
  // Turns a place in the new-game window into one on the screen, counted from where the label was
  // drawn.
  const auto screenX = [&](int x) { return static_cast<int>(label_.x + (x - 33) * scale); };
  const auto screenY = [&](int y) { return static_cast<int>(label_.y + (y - 49) * scale); };

  // Only the creatures differ between the two pictures; none may stand outside the row of boxes.
  int inside = 0;
  for (int y = screenY(66); y < screenY(124); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      // A pixel that is alike in both pictures belongs to the background or happens to match, so
      // it says nothing about a creature.
      if (first.At(x, y) == second.At(x, y)) continue;
      ASSERT_GE(x, screenX(27)) << "a creature drawn left of the boxes, at y " << y;
      // The third box ends at 27 + 114 + 55 = 196.
      ASSERT_LT(x, screenX(27 + 57 * 2 + 55)) << "a creature drawn right of the boxes, at y " << y;
      ++inside;
    }
  }
  // Without a single differing pixel the loop above would have checked nothing.
  EXPECT_GT(inside, 0) << "the two species look different";
}

class DrawnWideTitleScreenTest : public TitleScreenTest {
 protected:
  DrawnWideTitleScreenTest() : TitleScreenTest({.width = 1280, .height = 720, .pixels = true}) {}
};

TEST_F(DrawnWideTitleScreenTest, TheSceneRunsOutToBothEdgesAndTheMarkReadsOverIt) {
  SkipIntro();
  driver.Frames(2);
  const platform::Bitmap screen = driver.Screen();
  ASSERT_GT(GameView::GetInstance().GetGameWidth(), 240 + 2 * 82);
  constexpr uint32_t BLACK = 0xFF000000;
  // On a screen 1280 wide these are the columns 0, 160, 1120 and 1279.
  for (const int x : {0, screen.width() / 8, screen.width() - screen.width() / 8, screen.width() - 1}) {
    for (int y = 0; y < screen.height(); ++y)
      ASSERT_NE(screen.At(x, y), BLACK) << "black beside the scene at " << x << ", " << y;
  }

  // The copyright mark, as the pad lays it out over the view: its ink against what stands behind it, also where the
  // soft keys shrink beside a narrower view.
  for (const auto& [width, height] : {std::pair{1280, 720}, {700, 520}}) {
    driver.Resize(width, height);
    driver.Frames(2);
    const platform::Bitmap shown = driver.Screen();
    const GamePad& pad = GamePad::GetInstance();
    const bool small = pad.IsSmallSideView();
    const float scale = pad.GetScaleRatio() / 100;
    // The pad's height in its own units: 720 pixels at a ratio of 300 are 240.
    const int units = static_cast<int>(pad.GetHeight() * 100 / pad.GetScaleRatio());
    const auto mark = pad_textures::GetPart(pad_textures::TEX_COPYLIGHT_EN);
    const int left = pad.GetX() + static_cast<int>((small ? 1 : 13) * scale);
    // Measured up from the pad's lower end: with 240 units the mark begins 240 - 39 - 20 = 181
    // below the top, or 195 in the small side view.
    const int top = pad.GetY() + static_cast<int>(static_cast<float>(units - 39 - (small ? 6 : 20)) * scale);
    std::map<uint32_t, int> colours;
    for (int y = top; y < top + static_cast<int>(static_cast<float>(mark.h) * scale); ++y) {
      for (int x = left; x < left + static_cast<int>(static_cast<float>(mark.w) * scale); ++x)
        ++colours[shown.At(x, y)];
    }
    // A single colour would mean that no ink is drawn there at all.
    ASSERT_GT(colours.size(), 1U);
    // The colour that fills the most pixels is taken as the ground, and the strongest contrast of
    // the others against it as that of the ink. Blended edge pixels contrast less, so they do not
    // lower the result.
    const uint32_t ground = std::ranges::max_element(colours, {}, [](const auto& c) { return c.second; })->first;
    double best = 1;
    for (const auto& [colour, count] : colours) best = std::max(best, support::Contrast(colour, ground));
    EXPECT_GE(best, 4.5) << width << "x" << height;
  }
}

}  // namespace
}  // namespace orvanta
