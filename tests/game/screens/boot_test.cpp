/*
 * Drives the boot screen through its course: first its static helper functions by themselves, then
 * the real form on its way to the terms, the title or an error dialog. The fixtures inherit a
 * driver that runs frames, presses keys and reports what is on the screen, while the tests read
 * the outcome from the shared state behind apdat(). Anything meant to spoil a boot, such as a
 * renamed or shortened archive, is set up before the test first calls the driver. The debug log
 * sink, the print flag and the asset folder outlive a test, so the code that changes them also
 * puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/config.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/host/canvas.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/main/game_form.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "game/world/world_map.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/files.h"
#include "platform/engine/paths.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

TEST(BootForm, TheBarNeverPassesItsSixtyFourPixels) {
  struct Case {
    int cnt, num, width;
  };
  // The width is the share of 64 pixels: 16 of 32 gives 32. A total of 0 must give 0 and not
  // divide, even with a count of 5, and 35 of 32, which would come to 70, is held at 64.
  for (const Case& c :
       {Case{0, 0, 0}, Case{5, 0, 0}, Case{0, 32, 0}, Case{16, 32, 32}, Case{32, 32, 64}, Case{35, 32, 64}}) {
    EXPECT_EQ(BootForm::BarWidth(c.cnt, c.num), c.width) << c.cnt << " of " << c.num;
  }
}

TEST(BootForm, DotsFollowThePacingFrameAndStopWhileTheMascotBows) {
  // Indexed by frame: the first dot comes at frame 5, the second at 9 and the third at 13.
  const char* const dots[] = {"", "", "", "", "", ".", ".", ".", ".", "..", "..", "..", "..", "...", "...", "..."};
  for (int frame = 0; frame < 16; ++frame) EXPECT_EQ(BootForm::Dots(frame, 0), dots[frame]) << frame;
  // Frame 15 would show three dots by the table above, so it is the second argument, the wait of
  // the bow, that silences them here.
  EXPECT_EQ(BootForm::Dots(15, 3), "");

  // The wait counts down while the picture moves on: 5 gives frame 0, 4 gives frame 1, and from 3
  // down to 1 the bow is held at frame 2.
  const int frames[] = {0, 1, 2, 2, 2};
  for (int wait = 5; wait >= 1; --wait) EXPECT_EQ(BootForm::BowFrame(wait), frames[5 - wait]) << wait;
}

TEST(BootForm, ReadsTheWeeklyRankingInOrderAndStopsAtAPartThatIsMissingOrNoNumber) {
  struct Case {
    const char* reply;
    int64_t top, rank, max;
    bool whole;
  };
  for (const Case c : {Case{"10,3,120", 10, 3, 120, true}, Case{"10,3", 10, 3, 0, false},
                       Case{"10,x,120", 10, 0, 0, false}, Case{"", 0, 0, 0, false}}) {
    // A fresh record for each case, so that a field the parser did not reach still shows its
    // initial 0.
    RankInfo read;
    bool whole = true;
    try {
      // The parser fills the record as it goes and throws at the first bad part, leaving what it
      // has read. With "10,x,120" the top score 10 stays, and the valid 120 behind the bad part is
      // not taken.
      BootForm::ParseRankInfo(c.reply, read);
    } catch (const std::exception&) {
      whole = false;
    }
    EXPECT_EQ(whole, c.whole) << c.reply;
    EXPECT_EQ(read.topScore, c.top) << c.reply;
    EXPECT_EQ(read.myRank, c.rank) << c.reply;
    EXPECT_EQ(read.max, c.max) << c.reply;
  }
}

/// The real boot on an empty data folder.
class FirstBootTest : public ApplicationTest {};

// The first boot packs the atlases anew and keeps hints of them; the next, whose hints are still of the packs as the
// first left them, packs anew again; the one after places the images by the hints, on as many workers as there are
// processors.
TEST_F(FirstBootTest, TheThirdBootPlacesTheImagesByTheHintsOnAWorkerForEachProcessor) {
  Vector<std::string> printed;
  platform::SetDebugLogSink([&](std::string_view line) { printed.Add(std::string(line)); });
  const bool print = std::exchange(Config::PRINT, true);
  const auto toTheTitle = [&] {
    driver.Until(
        [&] {
          // The terms are answered only if they appear, so the same helper serves the boot that
          // asks for them and the later ones that do not.
          if (driver.HasText("Agree to the Terms")) driver.ClickText("Agree to the Terms");
          return driver.IsTopForm("TitleForm");
        },
        "the title");
  };
  toTheTitle();
  for (int boot = 2; boot <= 3; ++boot) {
    FormManager::GetInstance().ChangeCurrentForm(apdat().frmBoot_);
    // Waiting for the boot form first keeps the title of the previous boot from being taken for
    // that of the new one.
    driver.UntilForm("BootForm");
    toTheTitle();
  }
  Config::PRINT = print;
  // The sink holds a reference to the local list of lines, so it must be taken out before the test
  // returns.
  platform::SetDebugLogSink({});
  const auto said = [&](std::string_view start) {
    return std::ranges::count_if(printed, [&](const std::string& line) { return line.starts_with(start); });
  };
  // Exactly one over three boots: a count of 2 would mean that the second boot had already trusted
  // the hints.
  EXPECT_EQ(said("[ use hint mode ]"), 1);
  EXPECT_EQ(said("processorCount = "), 1) << "the images were not placed on the workers";
  EXPECT_TRUE(apdat().resCom_);
}

TEST_F(FirstBootTest, MakesTheRecordsAsksForTheTermsOnceAndCountsTheBoot) {
  driver.UntilForm("UserAgreementForm");
  const RecordStore store(RS_SYSTEM);
  // Walks the record numbers from first to last inclusive, so it relies on the constants between
  // them being consecutive.
  for (int record = RSSYS_SYSSAVE; record <= RSSYS_AUTO2; ++record) EXPECT_TRUE(store.ExistRecord(record)) << record;
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_VER], APPLI_VERSION);

  // The form opens with agreeing chosen; up moves to the row that only shows the terms, and down
  // further below moves back.
  driver.Key("up");
  driver.Key("select");
  driver.Frames(5);
  EXPECT_TRUE(driver.IsTopForm("UserAgreementForm")) << "reading the terms does not close them";
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_USER_AGREEMENT], NO);

  driver.Key("down");
  driver.Key("select");
  driver.UntilForm("TitleForm");
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_USER_AGREEMENT], YES);
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_FIRST_BOOT], 1);
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_BOOT_COUNT], 1);
  EXPECT_FALSE(apdat().rankInfo_) << "no score, no ranking";
  EXPECT_TRUE(apdat().resCom_ && apdat().resSound_ && apdat().resChip_);

  // Reads the record back from the store, since the value in memory checked above does not tell
  // what was written.
  Property saved(*apdat().sysSave_);
  saved.Load(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE));
  EXPECT_EQ(saved.ints[SYSSAVEI_USER_AGREEMENT], YES) << "the agreement is stored";
}

/// The first boot in a wide window, where nothing but the frame holds the terms' rows in.
class WideFirstBootTest : public ApplicationTest {
 protected:
  // Only the positions of touch areas are checked, so the pictures need not be drawn.
  WideFirstBootTest() : ApplicationTest({.width = 1280, .height = 720, .pixels = false}) {}
};

TEST_F(WideFirstBootTest, TheRowsOfTheTermsAndTheirGlowStayInsideTheFrame) {
  driver.UntilForm("UserAgreementForm");
  driver.Frames(2);
  const GameView& view = GameView::GetInstance();
  // The frame runs from 12 to 228 across the centred square; a row's area has a finger's margin of 20 on each side.
  const int square = (view.GetGameWidth() - 240) / 2;
  int rows = 0;
  for (const TouchComponent* c : view.GetComponents()) {
    if (c->id != GameView::ID_DLGSEL) continue;
    ++rows;
    EXPECT_GE(c->x + 20, square + 12) << "row " << c->value;
    EXPECT_LE(c->x + c->width - 20, square + 228) << "row " << c->value;
  }
  // Without this count the loop would pass just as well if it found no rows at all.
  EXPECT_EQ(rows, 2);
}

/// The first boot with its pictures drawn.
class FirstBootPictureTest : public ApplicationTest {
 protected:
  FirstBootPictureTest() : ApplicationTest({.pixels = true}) {}

  /// The spread of brightness inside the box of a drawn text: how far its letters stand out from what is behind them.
  int Contrast(std::string_view text) const {
    const platform::DrawnText* found = nullptr;
    for (const platform::DrawnText& drawn : driver.Texts()) {
      // The search goes on after a match, so of several texts that contain the words the last one
      // listed is measured.
      if (drawn.text.find(text) != std::string::npos) found = &drawn;
    }
    if (found == nullptr) {
      ADD_FAILURE() << "\"" << text << "\" is not drawn";
      return 0;
    }
    const platform::Bitmap screen = driver.Screen();
    // Both limits start at the wrong end so that the first pixel sets them. A box wholly off the
    // screen leaves them untouched and gives -255, which fails any threshold for readability.
    int darkest = 255;
    int brightest = 0;
    const auto [x0, y0, w, h] = found->rect;
    // The box is clipped to the screen, as a text may reach past its edges and pixels out there
    // cannot be read.
    for (int y = std::max(y0, 0); y < std::min(y0 + h, screen.height()); ++y) {
      for (int x = std::max(x0, 0); x < std::min(x0 + w, screen.width()); ++x) {
        const uint32_t argb = screen.At(x, y);
        // The weights add up to 1000, so the result stays within 0 to 255; pure red gives 299 *
        // 255 / 1000 = 76. Alpha is left out.
        const int luma = (299 * (argb >> 16 & 0xFF) + 587 * (argb >> 8 & 0xFF) + 114 * (argb & 0xFF)) / 1000;
        darkest = std::min(darkest, luma);
        brightest = std::max(brightest, luma);
      }
    }
    return brightest - darkest;
  }
};

TEST_F(FirstBootPictureTest, BothRowsOfTheTermsStayReadableWhicheverIsChosenAndAsTheOtherOneGlows) {
  driver.UntilForm("UserAgreementForm");
  constexpr int READABLE = 70;
  for (const char* key : {"", "up"}) {
    if (*key != 0) driver.Key(key);
    int worst = 255;
    // The row that is not chosen glows in a pulse of 45 frames.
    for (int frame = 0; frame < 45; ++frame) {
      driver.Frames(1);
      // Keeps the lowest contrast of either row over the whole pulse, as a single sample could
      // miss the frame where the glow hides the letters most.
      worst = std::min({worst, Contrast("Read the Terms"), Contrast("Agree to the Terms")});
    }
    EXPECT_GE(worst, READABLE) << (*key != 0 ? "with the terms chosen" : "with agreeing chosen");
  }
}

/// A second boot, as after a change of language, reads every table again.
class RebootTest : public TitleTest {};

TEST_F(RebootTest, DropsTheGameThatPointsIntoTheOldTables) {
  SetUpNewGame();
  // Weak pointers watch the old objects without keeping them alive; a shared pointer held here
  // would itself stop them from expiring.
  const std::weak_ptr<Player> oldPlayer = apdat().player_;
  const std::weak_ptr<WorldMap> oldChart = apdat().worldMap_;
  const std::weak_ptr<BattleForm> oldBattle = apdat().frmBattle_;
  const std::weak_ptr<GameForm> oldGame = apdat().frmGame_;
  // Makes sure there is somebody to drop, or the check for empty lists after the reboot would
  // prove nothing.
  ASSERT_FALSE(apdat().humans_[HUMAN_ENEMY].IsEmpty()) << "the first friend walks the island";

  FormManager::GetInstance().ChangeCurrentForm(apdat().frmBoot_, false);
  driver.UntilForm("TitleForm");

  EXPECT_TRUE(oldPlayer.expired() && oldChart.expired()) << "the player and the chart are gone";
  EXPECT_TRUE(oldBattle.expired() && oldGame.expired()) << "and so are the battle and the main screen";
  EXPECT_FALSE(apdat().player_ || apdat().worldMap_ || apdat().save_) << "no game is in progress";
  for (const Vector<HumanPtr>& people : apdat().humans_) EXPECT_TRUE(people.IsEmpty());
  // The old screens have expired, so the ones found here must be new objects made by the reboot.
  ASSERT_TRUE(apdat().frmGame_ && apdat().frmBattle_) << "the resident screens are there for the next game";

  SetUpNewGame();
  EXPECT_TRUE(apdat().player_ && apdat().worldMap_) << "a game starts on the new tables";
}

TEST_F(RebootTest, SetsTheKeyIntervals) {
  // Set to a value other than the expected 4, so that only the boot can have brought it there.
  Canvas::GetInstance().SetKeyDoubleInterval(0);
  FormManager::GetInstance().ChangeCurrentForm(apdat().frmBoot_, false);
  driver.UntilForm("TitleForm");
  EXPECT_EQ(Canvas::GetInstance().GetKeyDoubleInterval(), 4);
}

/// The archive names with one of them missing.
void BreakArchive(const char* name) {
  Vector<String> names = {"xls",       "com",        "chip",          "map",         "title",       "sound",
                          "game",      "event",      "vehicle",       "body",        "effect",      "head",
                          "enemy",     "battle_far", "battle_ground", "battle_left", "battle_near", "battle",
                          "worldchip", "worldmap",   "search_back",   "skill",       "windowitem",  "mokiran",
                          "banner",    "lineup",     "install_bonus"};
  for (String& each : names) {
    // The name is replaced and not removed, so the other archives keep their places in the list. A
    // name that is not in the list changes nothing, and the boot would then not fail.
    if (each == String(name)) each = "missing";
  }
  RecordStore::SetResourceFiles(std::move(names));
}

TEST_F(FirstBootTest, ALoadFailureWithThePicturesLoadedShowsItsDialogAndEnds) {
  BreakArchive("xls");
  driver.Until([] { return apdat().frmBoot_->GetState() == BootForm::STATE_ERROR; }, "the failure");
  driver.UntilText("Failed to read");
  // The number after the colon is 4 while the form is in its error state.
  EXPECT_EQ(apdat().frmBoot_->ToString(), "BootForm:4");
  driver.ClickText("OK");
  driver.Until([] { return FormManager::GetInstance().GetFormsNum() == 0; }, "the end", 20);
  driver.ExpectError();
}

/// The shipped assets, with one archive cut off halfway, as by an interrupted copy.
class CutArchive {
 public:
  explicit CutArchive(const std::string& name) : previous_(platform::paths::AssetFolder()) {
    namespace fs = std::filesystem;
    fs::create_directories(folder_ / "Data");
    for (const fs::directory_entry& entry : fs::directory_iterator(previous_ + "/Data")) {
      const std::string file = entry.path().filename().string();
      // The archive to be cut gets no link: writing through one would overwrite the shipped file
      // itself.
      if (file != name) fs::create_symlink(entry.path(), folder_ / ("Data/" + file));
    }
    fs::create_symlink(previous_ + "/settings.toml", folder_ / "settings.toml");
    fs::create_symlink(previous_ + "/font.ttf", folder_ / "font.ttf");
    const std::vector<uint8_t> whole = platform::files::Read(previous_ + "/Data/" + name).value();
    // Half is rounded down: of 1001 bytes the first 500 are written.
    folder_.Write("Data/" + name, std::span(whole).first(whole.size() / 2));
    // Switched over last, when the folder is complete; the paths above are built from the previous
    // one.
    platform::paths::SetAssetFolder(folder_.Path());
  }
  // The body runs before the members are destroyed, so the asset folder no longer points at the
  // temporary one when that goes.
  ~CutArchive() { platform::paths::SetAssetFolder(previous_); }

 private:
  const std::string previous_;
  const support::TempFolder folder_;
};

TEST_F(FirstBootTest, ACutOffArchiveShowsTheLoadingError) {
  // Takes the file name with its extension, as it is compared with the directory entries, and must
  // live until the end of the test, because its destructor brings the whole assets back.
  const CutArchive cut("xls.dat");
  driver.Until([] { return apdat().frmBoot_->GetState() == BootForm::STATE_ERROR; }, "the failure");
  driver.UntilText("Failed to read");
  driver.ClickText("OK");
  driver.Until([] { return FormManager::GetInstance().GetFormsNum() == 0; }, "the end", 20);
  driver.ExpectError();
}

TEST_F(FirstBootTest, ALoadFailureBeforeThePicturesShowsANativeDialog) {
  BreakArchive("com");
  driver.Until([] { return apdat().frmBoot_->GetState() == BootForm::STATE_ERROR; }, "the failure");
  driver.Until([&] { return driver.IsDialogOpen(); }, "the native dialog", 20);
  // The common pictures never arrived, so the game has nothing to draw a dialog of its own with;
  // that is why the native one is awaited and not a text on the screen.
  EXPECT_FALSE(apdat().resCom_);
  driver.ClickText("OK");
  driver.Until([] { return FormManager::GetInstance().GetFormsNum() == 0; }, "the end", 20);
  driver.ExpectError();
}

}  // namespace
}  // namespace orvanta
