/*
 * Checks the online ranking form against a server on the local machine. Each test sets the reply
 * for the ranking address and usually the player's best, opens the form and waits until it shows
 * the list or a message. Covered are paging, the marked row, empty and failed replies, and a form
 * closed while its request is still out. The last test has no server and expects the connection to
 * fail.
 */
#include <gtest/gtest.h>

#include "framework/core/property.h"
#include "game/app/form_manager.h"
#include "game/screens/sub/records/net_ranking_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/save_slots.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

// Builds a reply with one score per line, falling by step: a count of 3, a best of 100 and a step
// of 10 give 100, 90 and 80. There is no newline after the last score.
std::string Scores(int count, int64_t best, int64_t step) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "\n" : "") + std::to_string(best - step * i);
  return text;
}

/// The title, with every host on a loopback server.
class NetRankingTest : public testing::Test {
 protected:
  NetRankingTest() {
    // The settings must be in the folder before the application is created with it, which is why
    // the driver is optional and built here. Being declared last it is also destroyed first, while
    // the server and the folder still exist.
    folder_.WriteText("settings.toml", server_.SettingsText());
    driver_.emplace(CreateApplication, DriverOptions{.dataDir = folder_.Path(), .pixels = false});
    BootToTitle(*driver_);
    driver_->Key("select");  // Past the intro, to the menu.
  }

  std::shared_ptr<NetRankingForm> Open(bool total) {
    auto ranking = std::static_pointer_cast<NetRankingForm>(CreateNetRanking(total));
    FormManager::GetInstance().Push(ranking);
    return ranking;
  }
  void UntilShown(const std::shared_ptr<NetRankingForm>& ranking) {
    driver_->Until([&] { return ranking->GetStep() == NetRankingForm::TOTAL_RANK_STEP_SHOW; }, "the list");
    // One more frame draws the list that the step has just announced.
    driver_->Frames(1);
  }
  bool IsOpen(const std::shared_ptr<NetRankingForm>& ranking) const {
    return FormManager::GetInstance().GetFormIndex(ranking) >= 0;
  }
  static int64_t& Best() { return apdat().sysSave_->lngs[SYSSAVEL_HIGHSCORE]; }

  support::LoopbackServer server_;
  support::TempFolder folder_;
  std::optional<TestDriver> driver_;
};

TEST_F(NetRankingTest, ListsTheScoresTenAtATimeAndWrapsAround) {
  server_.On("gate.php", Scores(25, 250'000, 1'000));
  Best() = 0;
  const auto ranking = Open(true);
  UntilShown(ranking);
  ASSERT_EQ(ranking->GetRanks()->Size(), 25);
  // The mode in the request tells the two rankings apart: 2 asks for all time, 3 for last week.
  EXPECT_EQ(server_.Seen("gate.php").back().plain.at("mode"), "2");
  driver_->ExpectText("All-Time Ranking");
  driver_->ExpectText("No. 10");
  driver_->ExpectText("250,000pt");
  EXPECT_FALSE(driver_->HasText("No. 11"));
  driver_->ExpectText("Best");
  driver_->ExpectText("0pt");

  // Ten presses select index 10, the eleventh row, while the window holds ten, so it scrolls by
  // one.
  for (int i = 0; i < 10; ++i) driver_->Key("down");
  EXPECT_EQ(ranking->GetSelect(), 10);
  EXPECT_EQ(ranking->GetScroll(), 1) << "past the tenth row the window moves by one";
  driver_->ExpectText("No. 11");
  // Fourteen of these fifteen presses reach the last row, index 24, and the fifteenth wraps around
  // to the first.
  for (int i = 10; i < 25; ++i) driver_->Key("down");
  EXPECT_EQ(ranking->GetSelect(), 0) << "down on the last row selects the first";
  EXPECT_EQ(ranking->GetScroll(), 0);

  driver_->Key("soft2");
  driver_->Frames(2);
  EXPECT_FALSE(IsOpen(ranking));
}

TEST_F(NetRankingTest, MarksOnlyTheFirstVisibleRowWithThePlayersBest) {
  // Ranks 4 and 5 both hold the best.
  server_.On("gate.php", "Week 7\n900\n800\n700\n600\n600\n" + Scores(15, 500, 10));
  Best() = 600;
  const auto ranking = Open(false);
  UntilShown(ranking);
  EXPECT_EQ(server_.Seen("gate.php").back().plain.at("mode"), "3");
  driver_->ExpectText("Last Week's Ranking");
  // The heading line is not counted as a score: 5 scores and 15 more make 20.
  EXPECT_EQ(ranking->GetRanks()->Size(), 20);
  EXPECT_EQ(ranking->GetPlayerRow(), 3);
  for (int i = 0; i < 13; ++i) driver_->Key("down");
  // Index 13 is the last of ten visible rows, so the window starts at 4 and the first matching
  // row, index 3, is out of sight. The player's row counts from the start of the list, not of the
  // window.
  ASSERT_EQ(ranking->GetScroll(), 4);
  EXPECT_EQ(ranking->GetPlayerRow(), 4) << "with rank 4 above the window, rank 5 is the player's";
}

TEST_F(NetRankingTest, AnEmptyListOrAFailureClosesWithAMessage) {
  const struct {
    std::string reply;
    int status;
    const char* message;
  } cases[] = {
      {"", 200, "There is no data yet."}, {"NG", 200, "There is no data yet."}, {"", 500, "Connection failed."}};
  for (const auto& c : cases) {
    // Setting the reply again in each round replaces the previous one. The handler refers to the
    // current case, so the request has to finish within the round.
    server_.On("gate.php", [&](const support::SeenRequest&) { return support::ServerReply{c.reply, c.status}; });
    const auto ranking = Open(true);
    driver_->UntilText(c.message);
    EXPECT_FALSE(IsOpen(ranking)) << c.reply;
    driver_->Key("select");
    driver_->Frames(2);
    EXPECT_FALSE(driver_->HasText(c.message));
  }
}

TEST_F(NetRankingTest, WaitsWithoutAWayOutAndClosingItMeanwhileLeavesNoTrace) {
  // The third value makes the server hold the reply back until Release, which keeps the form
  // waiting for as long as the test needs.
  server_.On("gate.php", [](const support::SeenRequest&) { return support::ServerReply{"100\n90", 200, true}; });
  const auto ranking = Open(true);
  driver_->UntilText("Connecting");
  driver_->Key("soft2");
  driver_->Key("escape");
  driver_->Frames(5);
  EXPECT_TRUE(IsOpen(ranking)) << "nothing closes it while it waits";
  EXPECT_TRUE(ranking->IsFetching());

  // Something else clears the stack above the title while the request is still out.
  ranking->Pop();
  driver_->Frames(3);
  ASSERT_FALSE(IsOpen(ranking));
  server_.Release();
  // The test's own pointer keeps the form alive after it has left the stack, so it can still be
  // asked about the request.
  driver_->Until([&] { return !ranking->IsFetching(); }, "the end of the request");
  driver_->Frames(5);
  // The one form left is the title; a message about the late reply would make it two.
  EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), 1) << "no message for a screen that is gone";
}

/// Without a server the request fails at once.
class NetRankingWithoutServerTest : public TitleTest {};

TEST_F(NetRankingWithoutServerTest, SaysThatTheConnectionFailed) {
  driver.Key("select");
  driver.ClickText("Past Weeks");
  driver.UntilText("Connection failed.");
  driver.Key("select");
  driver.Frames(2);
  // Once the message is dismissed the title must be on top again, with no empty ranking left above
  // it.
  EXPECT_TRUE(driver.IsTopForm("TitleForm"));
}

}  // namespace
}  // namespace orvanta
