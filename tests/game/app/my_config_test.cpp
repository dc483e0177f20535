/*
 * Calls the game's server functions against a loopback server and checks both sides: the path,
 * fields and body of each request, and the value made from each reply. Each test first sets the
 * replies, then makes its calls on a worker thread while the driver keeps the application running,
 * and last looks at the requests seen. The server and several static settings outlive a single
 * test, so the fixture resets them around each one.
 */
#include "game/app/my_config.h"

#include <gmock/gmock.h>

#include <atomic>

#include "framework/core/asset_reader.h"
#include "framework/core/jthread.h"
#include "framework/lang/language_state.h"
#include "framework/server/analytics_tracker.h"
#include "framework/server/vomel_base.h"
#include "platform/engine/preferences.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "support/test_application.h"

namespace orvanta {
namespace {

using support::SeenRequest;
using support::ServerReply;
using testing::ElementsAre;
using testing::HasSubstr;

// Follows each character with a zero byte, so "3," becomes 33 00 2C 00 in hex. This holds for
// ASCII only, and no byte order mark is written.
std::string Utf16LittleEndian(const std::string& ascii) {
  std::string bytes;
  for (const char c : ascii) bytes += {c, '\0'};
  return bytes;
}

/// The game's own calls, against a server that reads them as the maker's scripts would.
class GameServerCallTest : public testing::Test {
 protected:
  // One server serves the whole suite. The constructor resets it for each test, so replies and
  // seen requests do not carry over.
  static void SetUpTestSuite() { sharedServer_ = new support::LoopbackServer(); }
  static void TearDownTestSuite() { delete sharedServer_; }

  GameServerCallTest() : server_(*sharedServer_) {
    server_.Reset();
    AnalyticsTracker::Reset();
    Language::Reset();
    // The framework's own pack is plain; a game that ran before in this process codes the others.
    AssetReader::SetSecurity({}, false);
    folder_.WriteText("settings.toml", server_.SettingsText());
    InstallServerServices();
    driver_.emplace([] { return std::make_unique<TestApplication>(std::make_shared<FormBase>(0)); },
                    DriverOptions{.dataDir = folder_.Path(), .pixels = false});
    driver_->Frames();
    // The English edition, which the test application is not.
    MyConfig::Assign();
    // Reset a second time because the edition has just changed, so that language state from the
    // application's start does not outlive the change.
    Language::Reset();
    package_ = driver_->GetApp().GetPackageName().ToUtf8();
  }
  ~GameServerCallTest() override {
    // The application ends before the language is set back, so it never runs under a half-restored
    // setting. The language is static and would otherwise leak into later tests.
    driver_.reset();
    Config::LANGUAGE = Config::LANGUAGE_JAPANESE;
    Language::Reset();
  }

  // Blocks until the work is done, so the work may capture the caller's locals by reference. An
  // exception is caught and reported as a failure, and the flag is still set, so the wait ends.
  void OnWorker(const std::function<void()>& work) {
    std::atomic<bool> done = false;
    JThread([&] {
      EXPECT_NO_THROW(work());
      done = true;
    }).Start();
    driver_->Until([&] { return done.load(); }, "the worker");
  }

  /// The package name as the gateway's body carries it, deciphered with the request's own key.
  static std::string PackageOf(const SeenRequest& request) {
    std::string name = support::DecodeBase64(request.body);
    const std::string key = support::DecodeBase64(request.plain.at("key"));
    // The key repeats every four bytes: byte 5 of the name is combined with key byte 1. XOR undoes
    // itself, so the same step would also encipher.
    for (size_t i = 0; i < name.size(); ++i) name[i] = static_cast<char>(name[i] ^ key.at(i % 4));
    return name;
  }

  std::string StoredPageViews() const { return platform::Preferences::GetInstance().GetString("_AnalyticsTracker"); }

  support::TempFolder folder_;
  support::LoopbackServer& server_;
  std::optional<TestDriver> driver_;
  std::string package_;

 private:
  static inline support::LoopbackServer* sharedServer_ = nullptr;
};

TEST_F(GameServerCallTest, CountersReachTheGatewayAndThePageViews) {
  server_.On("gate.php", "");
  OnWorker([] {
    MyConfig::ConnectAccessCounter("boot_204");
    MyConfig::ConnectShopAccessCounter("adoff", MyConfig::COUNT_STATE_PHP);
    MyConfig::ConnectShopAccessCounter("gacha_1", MyConfig::COUNT_STATE_ANALYTICS);
  });
  const auto seen = server_.Seen("gate.php");
  // Three calls make two gateway requests: the first counter goes to both places, the PHP one only
  // to the gateway and the analytics one only to the page views.
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_EQ(seen[0].path, "/android/dapso/php/gate.php");
  EXPECT_EQ(seen[0].plain.at("mode") + "," + seen[0].plain.at("param") + "," + seen[0].plain.at("newHost"),
            "5,en_boot_204,1");
  EXPECT_EQ(PackageOf(seen[0]), package_);
  EXPECT_EQ(seen[1].plain.at("param"), "en_adoff");
  EXPECT_NE(seen[0].plain.at("key"), seen[1].plain.at("key")) << "each request has a key of its own";

  const std::string views = StoredPageViews();
  EXPECT_THAT(views, HasSubstr("&dp=%2F" + package_ + "%2Fen%2Fcount%2Fboot_204&"));
  EXPECT_THAT(views, HasSubstr("&dp=%2F" + package_ + "%2Fen%2Fshop%2Fgacha_1&"));
  EXPECT_THAT(views, testing::Not(HasSubstr("adoff")));
}

TEST_F(GameServerCallTest, ACounterOnTheUiThreadLeavesTheRequestToAWorker) {
  std::atomic<bool> answered = false;
  // The reply is held back until the release below, so the three frames run while the request is
  // still open. A request made on the UI thread would stall them.
  server_.On("gate.php", [&](const SeenRequest&) {
    answered = true;
    return ServerReply{"", 200, true};
  });
  MyConfig::ConnectAccessCounter("shop", MyConfig::COUNT_STATE_PHP);
  driver_->Until([&] { return answered.load(); }, "the counter");
  driver_->Frames(3);
  server_.Release();
  // The flag is static, so the test waits for it to clear; a later test would otherwise find the
  // gateway busy.
  driver_->Until([] { return !MyConfig::useConnectPHP_; }, "the end of the counter");
}

TEST_F(GameServerCallTest, RankingsAreListsOfScores) {
  // The weekly list starts with a title line that is skipped, and the total list has none, so a
  // title there fails to parse. Spaces around a number are accepted, but a trailing newline leaves
  // an empty last line, which is no number. "NG" and an empty reply give an empty list, not a
  // failure.
  const struct {
    bool total;
    std::string reply;
    std::optional<Vector<int64_t>> scores;
  } cases[] = {
      {false, "Week 12\n10\n 20 ", Vector<int64_t>{10, 20}},
      {true, "10\n20", Vector<int64_t>{10, 20}},
      {true, "Week 12\n10\n20", std::nullopt},
      {true, "10\n20\n", std::nullopt},
      {false, "NG", Vector<int64_t>{}},
      {true, "", Vector<int64_t>{}},
  };
  for (const auto& c : cases) {
    server_.On("gate.php", c.reply);
    OnWorker([&] { EXPECT_EQ(MyConfig::GetRanking(c.total), c.scores) << c.reply; });
    EXPECT_EQ(server_.Seen("gate.php").back().plain.at("mode"), c.total ? "2" : "3");
    EXPECT_FALSE(server_.Seen("gate.php").back().plain.contains("param"));
  }
  server_.On("gate.php", [](const SeenRequest&) { return ServerReply{"", 500}; });
  OnWorker([] { EXPECT_EQ(MyConfig::GetRanking(false), std::nullopt); });
  EXPECT_FALSE(MyConfig::useConnectPHP_) << "a failed request frees the gateway";
}

TEST_F(GameServerCallTest, OneGatewayRequestAtATime) {
  // Set by hand to stand for a request under way. Both calls then give up at once without waiting,
  // and nothing reaches the server.
  MyConfig::useConnectPHP_ = true;
  OnWorker([] {
    EXPECT_EQ(MyConfig::ConnectPHP(MyConfig::PHP_MODE_COUNTER, "x"), std::nullopt);
    EXPECT_EQ(MyConfig::GetRanking(true), std::nullopt);
  });
  MyConfig::useConnectPHP_ = false;
  EXPECT_TRUE(server_.Seen("gate.php").empty());
}

TEST_F(GameServerCallTest, ScoresAreUploadedAsEightBytesAndAnsweredInUtf16) {
  server_.On("weekly_rank.php", Utf16LittleEndian("3,120,7"));
  server_.On("rank.php", Utf16LittleEndian("rank NG"));
  OnWorker([] {
    // Zero and negative scores are turned down before any request, which is why just one request
    // per script is counted below.
    EXPECT_EQ(MyConfig::SendWeeklyScore(0), std::nullopt);
    EXPECT_EQ(MyConfig::SendTotalScore(-5), std::nullopt);
    EXPECT_EQ(MyConfig::SendWeeklyScore(0x0102030405), String("3,120,7"));
    // Here the request is sent, and it is the "NG" in the answer that yields no value.
    EXPECT_EQ(MyConfig::SendTotalScore(9), std::nullopt);
  });
  const auto weekly = server_.Seen("weekly_rank.php");
  ASSERT_EQ(weekly.size(), 1U);
  EXPECT_EQ(weekly[0].path, "/android/dapso/php/ranking/weekly/weekly_rank.php");
  EXPECT_EQ(weekly[0].plain.at("newHost"), "1");
  // The score is sent with its highest byte first, so 0x0102030405 becomes 00 00 00 01 02 03 04
  // 05. The explicit length keeps the leading zeros, at which a plain C string would end.
  EXPECT_EQ(weekly[0].body, std::string("\0\0\0\1\2\3\4\5", 8));
  const auto total = server_.Seen("rank.php");
  ASSERT_EQ(total.size(), 1U);
  EXPECT_EQ(total[0].path, "/android/dapso/php/ranking/total/rank.php");
  EXPECT_EQ(total[0].body, std::string("\0\0\0\0\0\0\0\x09", 8));
}

}  // namespace
}  // namespace orvanta
