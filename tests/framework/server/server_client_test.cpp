/*
 * Runs the server client against a loopback HTTP server and checks both what it sends and how it
 * takes the replies. A test sets replies with `On`, makes its blocking requests on a worker thread
 * while its own thread keeps frames running, and then reads the requests the server recorded.
 * Restart carries state to a new client through the bytes that the last Save wrote. The server is
 * shared by the whole suite, so the constructor resets it, and the analytics tracker, before it
 * sets the default login and counter replies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/asset_reader.h"
#include "framework/core/compressor.h"
#include "framework/core/encrypter.h"
#include "framework/core/jstring.h"
#include "framework/core/jthread.h"
#include "framework/server/analytics_tracker.h"
#include "framework/server/clock_time.h"
#include "framework/server/lineup_manager.h"
#include "framework/server/vomel_base.h"
#include "platform/engine/bitmap.h"
#include "platform/engine/files.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "support/test_application.h"

namespace vomel {
namespace {

using support::Parts;
using support::SeenRequest;
using support::ServerReply;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr int64_t SERVER_TIME = 1'700'000'000'000;

std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

/// Keeps its block in memory.
class Client final : public VomelBase {
 public:
  Client() { BecomeInstance(); }
  void Save() override { saved = Write(); }
  void SaveAll() override {}

  Bytes saved;
};

class ServerThreadTest : public testing::Test {
 protected:
  // The settings are read once a process, so one server serves every test.
  static void SetUpTestSuite() { sharedServer_ = new support::LoopbackServer(); }
  static void TearDownTestSuite() { delete sharedServer_; }

  ServerThreadTest() : server_(*sharedServer_) {
    server_.Reset();
    AnalyticsTracker::Reset();
    folder_.WriteText("settings.toml", server_.SettingsText());
    // After OK come seven lines: version, time, user id, friend id, a number, a blank line and the
    // arguments. 0x1F is read as 31 and the unreadable x as 0, which gives the 5, 31, 0 that the
    // tests expect.
    server_.On("login.php", "OK\n204\n" + std::to_string(SERVER_TIME) + "\nuser-1\nfriend-1\n7\n\n5,0x1F,x");
    server_.On("counter.php", "OK");
    InstallServerServices();
    driver_.emplace([] { return std::make_unique<TestApplication>(std::make_shared<FormBase>(0)); },
                    DriverOptions{.dataDir = folder_.Path(), .pixels = false});
    driver_->Frames();
    package_ = driver_->GetApp().GetPackageName().ToUtf8();
    Restart();
  }
  ~ServerThreadTest() override { driver_.reset(); }

  /// A new client on what the last one saved.
  void Restart(const std::optional<String>& host = std::nullopt) {
    // The bytes are copied first because emplace destroys the old client. On the first call there
    // is none, and Init gets an empty block.
    const Bytes saved = client_ ? client_->saved : Bytes();
    client_.emplace();
    client_->Init(204, "", host.value_or(server_.Url()), saved, VomelBase::NETWORK_OPTIONAL);
  }

  /// Runs `work` on a worker, while frames go on.
  void OnWorker(const std::function<void()>& work) {
    std::atomic<bool> done = false;
    JThread([&] {
      // An exception is caught and reported here, so `done` is still set and the wait below ends.
      // That wait also keeps `done` alive until the worker has written it.
      EXPECT_NO_THROW(work());
      done = true;
    }).Start();
    driver_->Until([&] { return done.load(); }, "the worker");
  }

  void LogIn() {
    OnWorker([&] { EXPECT_TRUE(client_->ConnectLogin(false, false)); });
  }
  SeenRequest Last(const std::string& script) { return server_.Seen(script).at(server_.Seen(script).size() - 1); }
  std::string Standard() const { return "pid=25&ver=204&userid=user-1&pkg=" + package_; }

  static inline support::LoopbackServer* sharedServer_ = nullptr;
  support::TempFolder folder_;
  support::LoopbackServer& server_;
  std::optional<Client> client_;
  std::optional<TestDriver> driver_;
  std::string package_;
};

TEST_F(ServerThreadTest, ASignedLoginGivesAnIdThatSurvivesARestart) {
  LogIn();
  SeenRequest login = Last("login.php");
  EXPECT_EQ(login.path, "/android/gm25/cgi/login.php");
  EXPECT_TRUE(login.digestsMatch);
  EXPECT_THAT(login.query, EndsWith("pkg=" + package_ + "&r=0&pid=25&ver=204"));
  EXPECT_EQ(login.plain["hl"] + login.plain["log"] + login.plain["pkg"], "ja222" + package_);
  EXPECT_THAT(login.plain["_ts"], MatchesRegex("[0-9]{14}"));
  EXPECT_EQ(client_->GetArgumentsInt(), (Vector<int>{5, 31, 0}));
  EXPECT_NEAR(ClockTime::GetTime() - SERVER_TIME, 0, 1000);
  // The first login counts first_boot as well; the one after the restart reports boot alone, so
  // the saved block must remember that the first boot was counted.
  EXPECT_THAT(Last("counter.php").query, StartsWith("values=first_boot+1,boot+1&pkg="));

  Restart();
  EXPECT_EQ(client_->GetUserId() + client_->GetFriendId(), "user-1friend-1");
  LogIn();
  EXPECT_THAT(Last("login.php").query, StartsWith("userid=user-1&"));
  EXPECT_THAT(Last("counter.php").query, StartsWith("values=boot+1&"));
}

// Values read before the bad line stay in the client: in the second case 301 and user-3 are kept
// though `seven` is no number. In the third the time is unreadable, so the user id behind it is
// not reached. That the id is empty there, right after user-3, also shows that a failed login
// leaves no id in the saved block.
TEST_F(ServerThreadTest, ABadLoginReplyFailsAndKeepsOnlyTheLinesBeforeTheBadOne) {
  const struct {
    const char* reply;
    int version;
    const char* userId;
  } cases[] = {{"OK\n300\n1\nuser-2", 300, "user-2"},
               {"OK\n301\n1\nuser-3\nfriend\nseven", 301, "user-3"},
               {"OK\n302\nnoon\nuser-4\nfriend\n7", 302, ""},
               {"OK", 204, ""}};
  for (const auto& bad : cases) {
    Restart();
    server_.On("login.php", bad.reply);
    OnWorker([&] { EXPECT_THROW(client_->ConnectLogin(true, false), FormatException) << "enforced, it throws"; });
    EXPECT_FALSE(client_->IsLogin()) << bad.reply;
    EXPECT_EQ(client_->GetLatestVersion(), bad.version) << bad.reply;
    EXPECT_EQ(client_->GetUserId(), bad.userId) << bad.reply;
    // The start at network level 0 goes on without a login, as after a failed request, and does not end the boot.
    Restart();
    OnWorker([&] { client_->Start(); });
    EXPECT_FALSE(client_->IsLogin()) << bad.reply;
    client_->Finish();
  }
  server_.On("login.php", "<html>");
  OnWorker([&] { EXPECT_FALSE(client_->ConnectLogin(false, false)) << "a refused reply is a failed request"; });
}

// Both replies count as good logins. The first stops five lines after OK and leaves the earlier
// arguments alone; the second has all seven, and its 12 replaces the whole list instead of joining
// it.
TEST_F(ServerThreadTest, OnlyALoginReplyOfSevenLinesChangesTheArguments) {
  LogIn();
  server_.On("login.php", "OK\n204\n" + std::to_string(SERVER_TIME) + "\nuser-1\nfriend-1\n7");
  LogIn();
  EXPECT_EQ(client_->GetArgumentsInt(), (Vector<int>{5, 31, 0}));
  server_.On("login.php", "OK\n204\n" + std::to_string(SERVER_TIME) + "\nuser-1\nfriend-1\n7\n\n12");
  LogIn();
  EXPECT_EQ(client_->GetArgumentsInt(), (Vector<int>{12}));
}

TEST_F(ServerThreadTest, WithoutAHostRequestsFailAtOnce) {
  Restart("");
  OnWorker([&] {
    EXPECT_FALSE(client_->ConnectLogin(false, false));
    EXPECT_THAT([&] { client_->CgiTime(); }, testing::ThrowsMessage<IOException>("no connection"));
  });
}

// An NG reply gives its code on the second line and a text after it. Code 210 is kept, while 0 and
// the unreadable <b> fall back to -98; with <b>, both lines go into the text and the angle
// brackets turn round. A | in the text becomes a line break. The bytes 7F FF FF FF announce a part
// of 2147483647 bytes though a single byte follows, and the error names the announced size.
TEST_F(ServerThreadTest, EachBadReplyGivesItsErrorCodeAndText) {
  const struct {
    ServerReply reply;
    const char* message;
    int code;
    const char* text;
  } cases[] = {{{"OK", 503}, "HTTP 503", -98, nullptr},
               {{"O"}, "response 1 bytes", -98, nullptr},
               {{"NG\n210\nBack|soon"}, "", 210, "Back\nsoon"},
               {{"NG\n0"}, "", -98, nullptr},
               {{"NG\n<b>\nno"}, "", -98, "(b) no"},
               {{"OK\n\x7F\xFF\xFF\xFF!"}, "a part of 2147483647 bytes", -98, nullptr},
               {{"OK\n" + std::string(17 << 20, 'x')}, "the reply is too large", -98, nullptr},
               {{"OK", 200, true}, "timeout", -98, nullptr}};
  for (const auto& bad : cases) {
    // A late request may reach the shared server after this test has ended, so the handler keeps its own reply.
    server_.On("bad.php", [reply = bad.reply](const SeenRequest&) { return reply; });
    OnWorker([&] {
      HttpObject http(false);
      if (bad.reply.silent) http.timeoutMillis = 200;
      EXPECT_THAT([&] { http.Connect(server_.Url() + "bad.php", {}, true, true); },
                  testing::ThrowsMessage<IOException>(testing::StrEq(bad.message)));
      EXPECT_EQ(http.GetErrorCode(), bad.code);
      EXPECT_EQ(http.GetErrorText(), bad.text ? bad.text : HttpObject(false).GetErrorText());
      EXPECT_TRUE(http.GetErrorUrl().Contains("bad.php?_ts="));
    });
  }
}

TEST_F(ServerThreadTest, ARefusedConnectionOffersARetry) {
  // The temporary server is gone at the end of this statement, so nothing listens at its address
  // any more.
  const std::string closed = support::LoopbackServer().Url();
  std::atomic<bool> failed = false;
  // OnWorker would not do here, because the request blocks its thread on a question that this
  // thread must answer with clicks. The first button tries again and the question has to come
  // back; the second lets Connect throw.
  JThread([&] {
    EXPECT_THROW(HttpObject(true).Connect(closed, {}, true), IOException);
    failed = true;
  }).Start();
  driver_->UntilText("再接続");
  driver_->ClickText("再接続");
  driver_->Frames(20);
  EXPECT_FALSE(failed);
  driver_->ClickText("中止");
  driver_->Until([&] { return failed.load(); }, "the failure");
}

// The first upload carries boot+1 and fails after the handler has added 2 more, so the next must
// carry 1 + 2 = 3. Clearing the counts when an upload ends, or writing the old ones back over the
// new, would lose some.
TEST_F(ServerThreadTest, CountsMadeDuringAFailedUploadAreKept) {
  server_.On("counter.php", [&](const SeenRequest&) {
    client_->AccessCounter(VomelBase::ACCESS_COUNTER, "boot", 2, false);
    return ServerReply{"", 500};
  });
  client_->AccessCounter(VomelBase::USER_COUNTER, "shop", -2);
  LogIn();
  server_.On("counter.php", "OK");
  server_.On("user_counter.php", "OK");
  OnWorker([&] { client_->ConnectAccessCounter(); });
  EXPECT_THAT(Last("counter.php").query, StartsWith("values=first_boot+1,boot+3&"));
  EXPECT_EQ(Last("user_counter.php").query, "values=shop-2&" + Standard());
}

TEST_F(ServerThreadTest, AFailedDeferredRequestIsSentOnceAfterARestart) {
  VomelBase::ConnectAsync("later.php?n=1", Bytes{'h', 'i'}, 5, VomelBase::NO_LIMIT);
  LogIn();
  EXPECT_EQ(server_.Seen("later.php").size(), 1U);

  // The handler runs while the request is still open, so its check holds only if an entry leaves
  // the queue after the reply has come and not when it is sent.
  server_.On("later.php", [&](const SeenRequest&) {
    EXPECT_THAT(Text(client_->Write()), HasSubstr("later.php")) << "a save made meanwhile must hold it";
    return ServerReply{"OK"};
  });
  for (int restarts = 0; restarts < 2; ++restarts) {
    Restart();
    LogIn();
  }
  ASSERT_EQ(server_.Seen("later.php").size(), 2U);
  SeenRequest sent = Last("later.php");
  EXPECT_TRUE(sent.digestsMatch && sent.marked);
  EXPECT_EQ(sent.body + sent.plain["userid"], "hiuser-1");
}

TEST_F(ServerThreadTest, ABusyServerCostsNoTryButAnotherErrorDoes) {
  LogIn();
  VomelBase::ConnectAsync("first.php", {}, 1, VomelBase::NO_LIMIT);
  VomelBase::ConnectAsync("second.php", {}, 2, VomelBase::NO_LIMIT);
  const auto pass = [&](const char* reply) {
    server_.On("first.php", reply);
    OnWorker([] {
      const auto connection = VomelBase::ReadyConnection();
      VomelBase::ExecuteAsyncConnects();
    });
    return client_->GetAsyncConnectNum();
  };
  // A braced list is evaluated from left to right, so the passes run in this order. Two busy
  // replies, code 2, leave both entries in place; code 3 uses up the single try of first.php. The
  // counts fit a pass that stops at its first failure: second.php, which has no reply set, spends
  // its two tries in the last two passes.
  EXPECT_THAT((std::vector{pass("NG\n2"), pass("NG\n2"), pass("NG\n3"), pass(""), pass("")}),
              ElementsAre(2, 2, 1, 1, 0));
}

TEST_F(ServerThreadTest, SimpleCallsHaveTheirForms) {
  LogIn();
  server_.On("gift.php", "OK\n 3 medals \n\nThanks");
  server_.On("time.php", "OK\n1800000000000");
  server_.On("version.php", "OK\n205");
  server_.On("langpack.php", [](const SeenRequest& request) {
    return ServerReply{"OK\n" + (request.query.starts_with("mode=lib") ? Parts({"a", ""}) : "1")};
  });
  OnWorker([&] {
    EXPECT_EQ(client_->ConnectGift("a&b\b"), (Vector<String>{"3 medals", "Thanks"}));
    client_->ConnectTime();
    client_->ConnectVersion();
    EXPECT_TRUE(client_->ConnectLangPackCheck("fr", 2, -9));
    client_->ConnectLangPackSet("fr", 2, -9, "texte");
    EXPECT_EQ(client_->ConnectLangPackLib(), (Vector<Bytes>{{'a'}, {}}));
  });
  EXPECT_EQ(Last("gift.php").query, "pw=a&b&" + Standard());
  EXPECT_NEAR(ClockTime::GetTime() - 1'800'000'000'000, 0, 1000);
  EXPECT_EQ(client_->GetLatestVersion(), 205);
  // Index 1 is the upload, sent between the check and the library request. Its `ver` is the pack's
  // 2 and the client's own 204 is left out, so Standard() does not fit here.
  const SeenRequest upload = server_.Seen("langpack.php").at(1);
  EXPECT_EQ(upload.path, "/common/com/cgi/langpack.php");
  EXPECT_EQ(upload.query + upload.body,
            "mode=set&file=fr&ver=2&hash=-9&pid=25&userid=user-1&pkg=" + package_ + "texte");
}

TEST_F(ServerThreadTest, AfterAPauseTheClockAsksAgainUntilTheServerAnswersOrHasNoClock) {
  LogIn();
  std::atomic<int> asked = 0;
  // The first question fails with 500 and is repeated without another UpdateServerTime; the 404
  // further down ends the asking instead.
  server_.On("time.php", [&](const SeenRequest&) {
    return ++asked == 1 ? ServerReply{"", 500} : ServerReply{"OK\n1900000000000"};
  });
  ClockTime::UpdateServerTime();
  driver_->Until([&] { return ClockTime::GetTime() >= 1'900'000'000'000; }, "the second answer");
  EXPECT_EQ(asked, 2);
  driver_->Frames(20);  // The refresh ends just after the clock is set.

  server_.On("time.php", [](const SeenRequest&) { return ServerReply{"", 404}; });
  ClockTime::UpdateServerTime();
  driver_->Until([&] { return server_.Seen("time.php").size() == 3; }, "the third question");
  driver_->Frames(400);
  EXPECT_EQ(server_.Seen("time.php").size(), 3U) << "a missing clock is not asked again";
}

TEST_F(ServerThreadTest, CurrencyReportsAreAcceptedRefusedOrQueued) {
  LogIn();
  server_.On("virtual_currency.php", "OK\nhello");
  OnWorker([&] {
    EXPECT_EQ(client_->GetPaymentMoney(), 1);
    EXPECT_TRUE(client_->AddPaymentMoney("pack", "order", "token", 10, 1, false));
    EXPECT_EQ(client_->VerificationReceipt("pack", "order", "token", true), "hello");
    // The length is given because the zero bytes would end a plain C string: 3 characters and 4
    // bytes make 7. The value 2 in those bytes makes AddPaymentMoney throw.
    server_.On("virtual_currency.php", std::string("OK\n\0\0\0\2", 7));
    EXPECT_THROW(client_->AddPaymentMoney("pack", "order", "token", 10, 1, false), IllegalPurchaseException);
  });
  const auto seen = server_.Seen("virtual_currency.php");
  ASSERT_EQ(seen.size(), 4U);
  EXPECT_EQ(seen[0].path, "/payment/vc/cgi/virtual_currency.php");
  EXPECT_EQ(seen[0].body, "1,get_product,get_order," + package_ + ",0,0,-1, ");
  EXPECT_THAT(seen[1].body, MatchesRegex("2,order,pack," + package_ + ",10,1,17[0-9]{11},token,1"));
  EXPECT_THAT(seen[2].body, MatchesRegex("5,order,pack," + package_ + ",0,0,17[0-9]{11},token,1,1"));

  // Called on the test's own thread, this returns false before anything is sent;
  // ExecuteAsyncConnects on a worker then sends the queued report.
  EXPECT_FALSE(client_->UsePaymentMoney(3, 2, false)) << "the UI thread only queues";
  OnWorker([] { VomelBase::ExecuteAsyncConnects(); });
  EXPECT_EQ(Last("virtual_currency.php").plain["sus"], "1");
  EXPECT_THAT(Last("virtual_currency.php").body, MatchesRegex("3,,," + package_ + ",3,2,[0-9]+,ex"));
}

TEST_F(ServerThreadTest, TheLineupDrawsOnlySoundAdverts) {
  // The lineup's archives are coded as the game's are; the framework's own pack, read by later tests, is not.
  Encrypter::SetEncryptionKey(platform::Settings::Get().keys.record);
  AssetReader::SetSecurity({}, true);
  // A scope guard: the pointer itself is not used, but it must not be null, since unique_ptr calls
  // its deleter only for a non-null one. It puts the asset setting back even when the ASSERT below
  // leaves the test early.
  const std::unique_ptr<void, void (*)(void*)> plainAssets(this, [](void*) { AssetReader::SetSecurity({}, false); });
  server_.On("appli.php", "OK\n" + std::string("\0\0\0\1", 4) + Parts({"0,12\n1,5\n2,5\n3,-1\n40000,5"}));
  // Each advert but the last has one flaw. The picture name of 1 would become gm1/../../x.png and
  // climb out of its folder, 40000 is too large an id, and 3 has -1 in the application list above.
  // For 2 the suffix _b gives gm2_b.png, the file that is asked for.
  const Bytes list = Compressor::Compress(
      StringEx::GetBytes("1\tEscapes@pkg@/../../x@1@0,900\n40000\tToo large@pkg@@1@0,900\n3\tNot out@pkg@@1@0,900\n"
                         "2\tFine@https://example.org/@_b@0@0,0&25,1"));
  platform::WritePng(platform::Bitmap(2, 2), folder_ / "advert.png");
  const std::vector<uint8_t> picture = *platform::files::Read(folder_ / "advert.png");
  server_.On("lineup.php", [&](const SeenRequest& request) {
    const bool wantsList = request.query.starts_with("mode=list");
    return ServerReply{"OK\n" + (wantsList ? Parts({Text(list), "v1"}) : Parts({{picture.begin(), picture.end()}}))};
  });

  LineupManager lineup;
  OnWorker([&] {
    client_->Start();
    lineup.Start(1);
  });
  ASSERT_TRUE(lineup.CheckShowableLineup());
  EXPECT_EQ(lineup.GetShowableLineups()[0].GetURL(), "https://example.org/");
  EXPECT_THAT(Last("lineup.php").query, StartsWith("mode=img&files=gm2_b.png&"));
  EXPECT_EQ(lineup.Write(), (Bytes{0, 3, 0, 0, 1}));

  Restart();
  OnWorker([&] { lineup.Start(1); });
  EXPECT_THAT(Last("lineup.php").query, StartsWith("mode=list&time=v1&")) << "list of apps and picture are cached";
  EXPECT_EQ(lineup.Write(), (Bytes{0, 3, 0, 0, 2}));

  LineupManager wanting;
  OnWorker([&] { wanting.Start(2); });
  EXPECT_FALSE(wanting.CheckShowableLineup()) << "only one advert can be shown";
  EXPECT_EQ(wanting.Write(), (Bytes{0, 3, 0, 0, 0})) << "the counts grow with the list all the same";
}

TEST_F(ServerThreadTest, OnlyAWebAddressGoesToTheBrowserAndTheRestToTheStore) {
  const auto link = [](const char* given) { return LineupData(2, String("Ad@") + given + "@_b@0@0,1").GetURL(); };
  for (const char* web : {"https://example.org/a", "http://example.org/", "see http://example.org/"}) {
    EXPECT_EQ(link(web), web);
  }
  for (const char* other : {"com.maker.game", "HTTPS://example.org/"}) {
    EXPECT_THAT(link(other).ToUtf8(), StartsWith(std::string("market://details?id=") + other + "&referrer=")) << other;
  }
}

TEST_F(ServerThreadTest, PageViewsWaitInOrderUntilTheServiceAnswers) {
  const auto stored = [] { return platform::Preferences::GetInstance().GetString("_AnalyticsTracker"); };
  AnalyticsTracker::TrackPageView(false, "game", {"en", "a b"});
  driver_->Until([&] { return stored().find("\t1\t") != std::string::npos; }, "the failure of the first hit");
  EXPECT_THAT(stored(), HasSubstr("&dp=%2Fen%2Fa%20b&z="));

  server_.On("collect", "");
  AnalyticsTracker::DispatchPageView();
  driver_->Until([&] { return stored() == "1"; }, "an empty queue");
  auto seen = server_.Seen("collect");
  // One failed hit, then two views in order: the tracker puts its own install view ahead of the
  // first one tracked. Had the failure not held back the game's view, there would be more
  // requests.
  ASSERT_EQ(seen.size(), 3U);
  EXPECT_THAT(seen[1].plain["tid"] + seen[1].plain["dp"], StartsWith("install/" + package_ + "/noreferrer/"));
  EXPECT_EQ(seen[2].plain["v"] + seen[2].plain["t"] + seen[2].plain["tid"], "1pageviewgame");
  EXPECT_THAT(seen[2].plain["cid"],
              MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

// On the driver's clock the sending thread runs only while the UI thread waits there; a plain wait would never end.
TEST_F(ServerThreadTest, ForgettingThePageViewsWaitsForTheirSendingThread) {
  server_.On("collect", "");
  AnalyticsTracker::TrackPageView(false, "game", {"en"});
  AnalyticsTracker::DispatchPageView();
  // Nothing waits between the dispatch and this call, so the request can have been seen only if
  // Reset waits for the sending thread.
  AnalyticsTracker::Reset();
  EXPECT_FALSE(server_.Seen("collect").empty()) << "sent before the queue was forgotten";
}

// A thread that the exit unwound out of its request has ended too.
TEST_F(ServerThreadTest, ForgettingThePageViewsAfterTheExitCutTheirSendingShort) {
  server_.On("collect", [](const SeenRequest&) { return ServerReply{.body = "", .status = 200, .silent = true}; });
  AnalyticsTracker::TrackPageView(false, "game", {"en"});
  AnalyticsTracker::DispatchPageView();
  driver_->Until([&] { return !server_.Seen("collect").empty(); }, "a page view on its way");
  // The driver ends while the request still hangs without a reply. The test has no check after
  // this: it passes when Reset returns instead of waiting for a thread that is already gone.
  driver_.reset();
  server_.Release();
  AnalyticsTracker::Reset();
}

}  // namespace
}  // namespace vomel
