/*
 * Runs a scripted form inside a driven application and checks how it reacts to focus, pause, quit,
 * errors, dialogs and calls from other threads. Most tests change one thing through the driver or
 * the loop, advance some frames and compare the journal of form calls in its exact order. The
 * thread tests let workers block on the application, so the frames run by the test are what lets
 * them go on. The last test builds its own engine and application and runs the loop until it
 * quits.
 */
#include <atomic>

#include "framework/core/exceptions.h"
#include "framework/core/jthread.h"
#include "framework/host/dialog.h"
#include "framework/host/scope_exit.h"
#include "host_fixture.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "support/temp_folder.h"

namespace vomel {
namespace {

using platform::Clock;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Return;

using ApplicationTest = HostFixture;
using ApplicationThreadTest = HostFixture;

TEST_F(ApplicationTest, IsFrozenWithoutTheFocus) {
  driver.Focus(false);
  EXPECT_FALSE(app.Focus());
  EXPECT_THAT(Frame(), ElementsAre("main.Draw"));
  driver.Focus(true);
  EXPECT_THAT(Frame(), ElementsAre("main.Update", "main.Draw"));
}

TEST_F(ApplicationTest, PauseReachesEveryFormFromTheTopEvenWhenOneFails) {
  const auto menu = Popup("menu");
  // ProcessEvent returns this value. With true the menu keeps Hidden and Resumed to itself, so
  // main logs neither, while Suspend and Resume still reach both forms.
  menu->consumesEvents = true;
  menu->onSuspend = []() -> bool { throw IOException("broken"); };
  forms.Push(menu);
  driver.Frames();

  EXPECT_CALL(services, ScheduleNotifications()).Times(2);  // At the pause, and at the quit.
  platform::loop::PostPause(true);
  EXPECT_THAT(Frame(), ElementsAre("menu.Hidden", "menu.Suspend", "main.Suspend", "main.Draw", "menu.Draw"));
  driver.ExpectError();

  EXPECT_CALL(services, CancelNotifications());
  platform::loop::PostPause(false);
  EXPECT_THAT(Frame(),
              ElementsAre("menu.Resumed", "menu.Resume", "main.Resume", "menu.Update", "main.Draw", "menu.Draw"));
}

TEST_F(ApplicationTest, ErrorInAnUpdateShowsTheErrorDialogAndEnds) {
  main->onUpdate = []() -> bool { throw IOException("no such row"); };
  driver.Frames();
  driver.ExpectText("ｴﾗｰ");
  driver.ExpectText("IOException: no such row");
  driver.ExpectError();

  EXPECT_CALL(services, Finish());
  driver.Key("select");
  driver.Frames(2);
  EXPECT_FALSE(driver.IsRunning());
  EXPECT_TRUE(app.HasFailed());
}

// Both workers terminate, yet a single Finish of the services is expected and the journal holds
// one Exit. There is no main.Finish, which a quit confirmed by the player does produce.
TEST_F(ApplicationThreadTest, TerminationHappensOnceAndFinishesNoForm) {
  EXPECT_CALL(services, Finish());
  for (int i = 0; i < 2; ++i) JThread([this] { app.Terminate(); }).Start();
  Clock::Settle();
  driver.Frames(2);
  EXPECT_FALSE(driver.IsRunning());
  EXPECT_THAT(journal.Take(), ElementsAre("main.Exit"));
}

TEST_F(ApplicationTest, QuitAndFocusWaitForAnOpenDialog) {
  driver.Post([] { ShowDialog(Dialog::DIALOG_INFO, "title", "first<br>second"); });
  driver.Frames();
  platform::loop::RequestQuit();
  driver.Focus(false);
  // While the dialog is open, main gets neither an update nor a draw. The lost focus is held back
  // as well, which is why Focus still answers true.
  EXPECT_THAT(Frame(), ElementsAre());
  EXPECT_TRUE(app.Focus());
  driver.ExpectText("second");
  EXPECT_FALSE(driver.HasText("<br>"));

  driver.Key("select");
  EXPECT_FALSE(driver.IsRunning());
}

TEST_F(ApplicationTest, DialogOpensOnlyAWebLinkAndOnlyOnYes) {
  const struct {
    const char* text;
    const char* key;
    bool opens;
  } cases[] = {
      {"Visit?\thttps://example.invalid/", "select", true},
      {"Visit?\thttp://example.invalid/", "escape", false},
      {"Visit?\tfile:///etc/passwd", "select", false},
      {"Visit?\tmailto:someone@example.invalid", "select", false},
  };
  for (const auto& [text, key, opens] : cases) {
    driver.Post([text = text] { ShowDialog(Dialog::DIALOG_YESNO, "title", text); });
    Frame();
    // The link follows the tab. The texts before it have no colon, so a colon on the screen would
    // mean that the link is shown.
    EXPECT_FALSE(driver.HasText(":")) << text;
    driver.Key(key);
    EXPECT_EQ(std::ranges::count(journal.Take(), "main.Browser"), opens ? 1 : 0) << text;
  }
}

TEST_F(ApplicationTest, QuitWaitsThreeFramesForABrowserJustOpened) {
  main->onUpdate = [&] {
    Canvas::OpenBrowser("https://example.invalid/");
    // With its forms gone the application wants to quit, but the browser opened in the same update
    // delays the request: it is absent after the third frame and there after the fourth.
    return forms.RemoveAllForms();
  };
  driver.Frames(3);
  EXPECT_FALSE(platform::loop::IsQuitRequested());
  driver.Frames();
  EXPECT_TRUE(platform::loop::IsQuitRequested());
}

TEST_F(ApplicationTest, UpdateTasksWaitForTheUpdateStep) {
  // Called outside the update step, RunOnUpdate queues the task and answers false. The inner call
  // happens within the step, so it runs its task at once and answers true.
  EXPECT_FALSE(app.RunOnUpdate([&] { EXPECT_TRUE(app.RunOnUpdate([&] { journal.Add("task"); })); }));
  EXPECT_THAT(Frame(), ElementsAre("task", "main.Update", "main.Draw"));
}

TEST_F(ApplicationTest, ScreenFactsFollowTheWindow) {
  EXPECT_EQ(app.GetScaleRatio(), 200);
  EXPECT_FALSE(app.IsSide());
  driver.Resize(1920, 1080);
  EXPECT_EQ(app.GetWidth(), 1920);
  EXPECT_EQ(driver.Screen().height(), 1080);
  EXPECT_EQ(app.GetScaleRatio(), 450);
  EXPECT_TRUE(app.IsSide());
  EXPECT_NEAR(app.GetHalfResolutionScaleRatio(), 66.67, 0.01);

  app.SetScaleRatio(300);
  app.SetResolutionScaleRatio(50);
  EXPECT_EQ(app.GetWidth(), 960);
  EXPECT_EQ(app.GetWidth2(), 1920);
  // Half the resolution turns the width of 1920 into 960 and the ratio of 300 into 150, while
  // GetWidth2 keeps the window's 1920.
  EXPECT_EQ(app.GetScaleRatio(), 150);
  for (int i = 0; i < 10; ++i) EXPECT_THAT(Frame(), Not(Contains("main.Draw")));
  EXPECT_THAT(Frame(), Contains("main.Draw"));
}

TEST_F(ApplicationThreadTest, WorkerGetsResultsAndErrorsFromTheUiThread) {
  std::atomic<bool> done = false;
  JThread([&] {
    EXPECT_FALSE(app.CheckUiThread());
    EXPECT_TRUE(app.RunOnUiThread([&] { return app.CheckUiThread(); }));
    EXPECT_THROW(app.RunOnUiThread([] { throw EOFException(); }), EOFException);
    // With false the worker doesn't wait, so it gets the default 0 instead of 7. An error thrown
    // by such a task has no caller to go to and is left with the driver.
    EXPECT_EQ(app.RunOnUiThread([] { return 7; }, false), 0);
    app.RunOnUiThread([] { throw EOFException(); }, false);
    for (int i = 0; i < 100; ++i) app.RunOnUiThread([] {});
    done = true;
  }).Start();
  driver.Frames();
  EXPECT_TRUE(done) << "the loop serves workers while it idles";
  EXPECT_EQ(driver.UnforgivenErrors(), 1) << "only the error that nobody waited for";
  driver.ExpectError();
  // On the UI thread itself the task runs at once even with false, so the real result comes back.
  EXPECT_EQ(app.RunOnUiThread([] { return 7; }, false), 7);
}

TEST_F(ApplicationThreadTest, WaitServesTheWorkerItWaitsFor) {
  std::atomic<bool> done = false;
  // The result is true only if the task runs while the UI thread is inside Wait; otherwise done
  // would stay false and Wait would reach its limit.
  JThread([&] { done = app.RunOnUiThread([&] { return app.IsWaiting(); }); }).Start();
  EXPECT_TRUE(app.Wait([&] { return done.load(); }, 10, 1000));
  EXPECT_FALSE(app.IsWaiting());

  const int64_t begin = Clock::NowMillis();
  EXPECT_FALSE(app.Wait([] { return false; }, 0, 30));
  // The limit of 30 has to be passed, not just reached, so the wait ends at 31. The two sleeps
  // below then take 50 ms together, although neither is given a positive time.
  EXPECT_EQ(Clock::NowMillis() - begin, 31);
  IApplication::Sleep(-1);
  IApplication::Sleep(0);
  EXPECT_EQ(Clock::NowMillis() - begin, 81);
}

TEST_F(ApplicationThreadTest, InterruptedWorkerTakesItsTaskBack) {
  bool ran = false;
  JThread worker([&] { EXPECT_THROW(app.RunOnUiThread([&] { ran = true; }), platform::Interrupted); });
  worker.Start();
  // Lets the worker queue its task and block on it. The interrupt must come before the next frame,
  // which would run a task still in the queue.
  Clock::Settle();
  worker.Interrupt();
  Clock::Settle();
  driver.Frames();
  EXPECT_FALSE(ran);
}

TEST_F(ApplicationThreadTest, WorkersDialogBlocksItAndReturnsTheButton) {
  std::atomic<int> answer = 0;
  JThread([&] {
    Dialog dialog(Dialog::DIALOG_YESNO, "title");
    dialog.SetText("");
    dialog.SetButtons({"Stay", "Leave"});
    answer = dialog.Show();
  }).Start();
  driver.Frames(30);
  // Show has not returned after thirty frames, so the answer keeps its initial 0. The second
  // button yields BUTTON_NO whatever its caption says.
  EXPECT_EQ(answer, 0);
  driver.ClickText("Leave");
  EXPECT_EQ(answer, Dialog::BUTTON_NO);
}

TEST_F(ApplicationThreadTest, QueuedRequestsAreSentByOneWorkerAndThenSaved) {
  ON_CALL(services, HasQueuedRequests()).WillByDefault(Return(true));
  EXPECT_CALL(services, SendQueuedRequests()).WillOnce([] {
    // Keeps the first worker busy past the second start, which comes one frame later; another
    // worker would break the single expected call. The exception then shows that Save follows even
    // a failed send.
    JThread::Sleep(200);
    throw IOException("offline");
  });
  EXPECT_CALL(services, Save()).WillOnce([&] { EXPECT_TRUE(app.CheckUiThread()); });
  app.StartAsyncConnectThread();
  driver.Frames();
  app.StartAsyncConnectThread();
  driver.Frames(10);
}

/// On the real clock, where the threads truly run side by side.
TEST(RealLoopThreadTest, QuitEndsWorkersThatSleepWaitOrChangeForms) {
  const support::TempDataFolder data;
  const platform::Engine engine({.headless = true});
  Journal journal;
  const auto first = std::make_shared<ScriptedForm>(journal, "first", true);
  const auto second = std::make_shared<ScriptedForm>(journal, "second", true);
  TestApplication app(first);

  std::atomic<int> ended = 0;
  const auto start = [&](std::function<void()> body) {
    JThread([&ended, body = std::move(body)] {
      // The loop below can only be left by an exception, so the count rises when one unwinds the
      // worker.
      const ScopeExit count([&] { ++ended; });
      while (true) body();
    }).Start();
  };
  first->onUpdate = [&] { return app.forms.ChangeCurrentForm(second, true); };
  second->onInit = [&] {
    start([] { JThread::Sleep(3'600'000); });
    start([&] { app.Wait([] { return false; }, 10, 0); });
    start([&] {
      const auto popup = std::make_shared<ScriptedForm>(journal, "popup", false);
      app.forms.Push(second, popup, true);
      app.forms.Pop(popup);
      JThread::Sleep(5);
    });
    JThread::Sleep(50);
    return true;
  };
  second->onUpdate = [&] {
    if (second->continuousUpdate_ == 3) platform::loop::RequestQuit();
    return true;
  };
  platform::loop::Run(app);
  // The workers hold references to locals of this test, so they must have ended by the time Run
  // returns.
  EXPECT_EQ(ended, 3);
}

}  // namespace
}  // namespace vomel
