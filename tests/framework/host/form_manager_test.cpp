/*
 * Checks the order in which the form manager initializes, updates, draws and finishes its forms,
 * and how it saves, changes and captures. Frame() runs one frame and returns the calls in order,
 * so an expected list spells out the path of control through that frame. Execute is called
 * directly where a test needs an update without a draw, or wants to catch the error itself. In the
 * thread tests an initialization or a change runs on a worker while the frames go on.
 */
#include <filesystem>

#include "framework/core/exceptions.h"
#include "framework/core/jthread.h"
#include "framework/host/save_recorder.h"
#include "host_fixture.h"
#include "platform/engine/clock.h"
#include "platform/engine/files.h"

namespace vomel {
namespace {

using platform::Clock;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;
using testing::Return;
using testing::Throw;

using FormManagerTest = HostFixture;
using FormManagerThreadTest = HostFixture;

// The kind sits above the lower 16 bits, which hold the signed value. Make takes a kind either
// plain (6) or already in place (0x60007, whose low bits are dropped), and stores -1 as 0xFFFF.
TEST(TouchValueTest, PacksAKindAndASignedValue) {
  EXPECT_EQ(touch_value::Make(6, 1), 0x60001);
  EXPECT_EQ(touch_value::Make(0x60007, -1), 0x6FFFF);
  EXPECT_EQ(touch_value::Type(0x6FFFF), 0x60000);
  EXPECT_EQ(touch_value::Value(0x68000), -32768);
}

TEST_F(FormManagerTest, UpdatesOnceForEachDrawnFrameTwentyTimesASecond) {
  const int64_t begin = Clock::NowMillis();
  for (int i = 0; i < 60; ++i) ASSERT_THAT(Frame(), ElementsAre("main.Update", "main.Draw"));
  // Each of the 60 frames takes 50 ms, which makes twenty a second.
  EXPECT_EQ(Clock::NowMillis() - begin, 3000);
  EXPECT_EQ(forms.GetFps(), 19) << "the frame that closes a second is not counted";

  forms.Execute();
  forms.Execute();
  EXPECT_THAT(journal.Take(), ElementsAre("main.Update")) << "no second update without a draw";
}

TEST_F(FormManagerTest, PushedFormDrawsOverTheMainFormAndAloneIsUpdated) {
  const auto menu = Popup("menu");
  main->Push(menu);
  EXPECT_THAT(Frame(), ElementsAre("menu.Init", "menu.Update", "main.Draw", "menu.Draw"));
  EXPECT_EQ(main->continuousUpdate_, 0);

  const auto question = Popup("question");
  menu->Push(question);
  EXPECT_THAT(Frame(), ElementsAre("question.Init", "question.Update", "main.Draw", "menu.Draw", "question.Draw"));
  // The menu, now in the middle, is drawn in the first frame after the push and then left out,
  // until DrawAllForms asks for the whole stack again.
  EXPECT_THAT(Frame(), ElementsAre("question.Update", "main.Draw", "question.Draw"));
  forms.DrawAllForms();
  EXPECT_THAT(Frame(), Contains("menu.Draw"));

  question->onUpdate = [&] { return question->Pop(); };
  EXPECT_THAT(Frame(), ElementsAre("question.Update", "question.Finish", "menu.Update", "main.Draw", "menu.Draw"));
}

TEST_F(FormManagerTest, PushPlacesAFormByItsLivingAnchor) {
  const auto a = Popup("a");
  const auto b = Popup("b");
  const auto c = Popup("c");
  forms.Push(a);
  forms.Push(main, b);
  forms.Push(a, c, true);
  EXPECT_THAT(driver.Forms(), ElementsAre("c", "main", "b", "a")) << "a is not alive yet, so below it is the bottom";

  driver.Frames();
  // Now that a is alive, c moves from the bottom to the place right below it, without a second
  // Init.
  forms.Push(a, c, true);
  EXPECT_THAT(driver.Forms(), ElementsAre("main", "b", "c", "a"));
  EXPECT_THAT(Frame(), Not(Contains("c.Init")));
  EXPECT_THROW(forms.Push(nullptr), ArgumentException);
}

TEST_F(FormManagerTest, SoftLabelsFollowTheTopForm) {
  const Canvas& canvas = Canvas::GetInstance();
  const auto menu = Popup("menu");
  menu->SetSoftLabel("never", "pushed");
  // A label set before the push or after the pop is dropped; set inside Init, as below, it is
  // taken.
  EXPECT_EQ(menu->leftSoftLabel_, "");

  main->SetSoftLabel("Menu", "Save");
  menu->onInit = [&] { return menu->SetSoftLabel("", "Back"), true; };
  forms.Push(menu);
  driver.Frames();
  EXPECT_EQ(canvas.GetSoftLabelR(), "Back");

  menu->Pop();
  menu->SetSoftLabel("too", "late");
  driver.Frames();
  EXPECT_EQ(canvas.GetSoftLabelR(), "Save");
}

TEST_F(FormManagerTest, RefusalsAreAskedAgainAndOnlyTheFirstIsToasted) {
  const auto slow = Popup("slow");
  int inits = 0;
  int updates = 0;
  slow->onInit = [&] { return ++inits == 3; };
  slow->onUpdate = [&] { return ++updates >= 2; };
  forms.Push(slow);
  // A refused Init is asked once more in the same frame and then left to the next one. Until it
  // succeeds the form is not drawn, and main below it gets no update.
  EXPECT_THAT(Frame(), ElementsAre("slow.Init", "slow.Init", "main.Draw"));
  EXPECT_THAT(Frame(), ElementsAre("slow.Init", "slow.Update", "slow.Update", "main.Draw", "slow.Draw"));
  driver.ExpectText("slow の Init()");

  slow->onFinish = [] { return false; };
  slow->Pop();
  driver.Frames(200);
  // A form that refuses to finish is still on the stack after 200 frames.
  EXPECT_THAT(driver.Forms(), ElementsAre("main", "slow"));
  EXPECT_FALSE(driver.HasText("Finish()"));
}

TEST_F(FormManagerTest, ChangeFromUpdateTakesEffectInTheSameFrame) {
  const auto menu = Popup("menu");
  const auto next = Window("next");
  menu->onUpdate = [&] { return forms.ChangeCurrentForm(next); };
  next->onInit = [&] { return next->Push(Popup("intro")); };
  forms.Push(menu);
  // Finishing runs from the top down and before the new window's Init. The popup gets the update
  // as the top form, while next is just drawn.
  EXPECT_THAT(Frame(), ElementsAre("menu.Init", "menu.Update", "menu.Finish", "main.Finish", "next.Init", "intro.Init",
                                   "intro.Update", "next.Draw", "intro.Draw"));
}

TEST_F(FormManagerTest, ChangeKeepsALowerFormButRestartsTheRunningOne) {
  const auto menu = Popup("menu");
  menu->onUpdate = [&] { return forms.ChangeCurrentForm(main); };
  forms.Push(menu);
  EXPECT_CALL(services, SetGameState(false)).Times(2);
  // main was already on the stack, so it goes on without Init or Finish once the menu above it is
  // gone.
  EXPECT_THAT(Frame(), ElementsAre("menu.Init", "menu.Update", "menu.Finish", "main.Update", "main.Draw"));

  bool first = true;
  // The exchange yields true once, so the change is asked for in the first update alone and later
  // updates simply succeed. main is then initialized again without a Finish.
  main->onUpdate = [&] { return !std::exchange(first, false) || forms.ChangeCurrentForm(main); };
  EXPECT_THAT(Frame(), ElementsAre("main.Update", "main.Init", "main.Update", "main.Draw"));
}

TEST_F(FormManagerTest, OwnRateAndFrameSkipAddUpdateSteps) {
  const auto steps = [&] { return std::ranges::count(Frame(), "main.Update"); };
  main->updateFrameRate_ = 30;
  // 30 updates over 20 frames a second make 1.5 a frame, which comes out as 1, 2, 1, 2.
  for (const int expected : {1, 2, 1, 2}) EXPECT_EQ(steps(), expected);

  main->updateFrameRate_ = FormBase::FOLLOW_MANAGER;
  main->frameSkip_ = true;
  Clock::Sleep(70);
  // A delay of 70 ms is made up with a second step. One of 1000 ms is not made up at all, and
  // Deactivate drops what the 120 ms would have added.
  EXPECT_EQ(steps(), 2);
  Clock::Sleep(1000);
  EXPECT_EQ(steps(), 1);
  Clock::Sleep(120);
  forms.Deactivate();
  EXPECT_EQ(steps(), 1);
}

TEST_F(FormManagerTest, PauseStopsUpdatesAndResumeIsAskedUntilAccepted) {
  forms.SetPause(true);
  EXPECT_THAT(Frame(), ElementsAre("main.Draw"));
  forms.SetPause(false);

  int resumes = 0;
  main->onResume = [&] { return ++resumes == 2; };
  forms.Resume();
  driver.Frames(3);
  EXPECT_EQ(resumes, 2);
}

TEST_F(FormManagerTest, FailedDrawLosesOnlyTheFormsAbove) {
  forms.Push(Popup("menu"));
  main->onDraw = [](Graphics&) { throw IOException("no sprite"); };
  // The menu's draw is missing because drawing goes upwards and stops at the form that throws. The
  // next frame draws both again.
  EXPECT_THAT(Frame(), ElementsAre("menu.Init", "menu.Update", "main.Draw"));
  driver.ExpectError();
  main->onDraw = nullptr;
  EXPECT_THAT(Frame(), ElementsAre("menu.Update", "main.Draw", "menu.Draw"));
}

TEST_F(FormManagerTest, EscapePressesBackOrElseOffersTheExit) {
  const auto menu = Popup("menu");
  menu->onInit = [&] { return menu->SetSoftLabel("", "Back"), true; };
  // Without a pulse the first half is true and the update succeeds; with one the menu pops itself.
  menu->onUpdate = [&] { return !Canvas::GetInstance().CheckKeyPulse(KEY_SOFT2) || menu->Pop(); };
  forms.Push(menu);
  driver.Frames();
  driver.Key("escape");
  EXPECT_THAT(driver.Forms(), ElementsAre("main"));
  EXPECT_FALSE(driver.IsDialogOpen());

  driver.Key("escape");
  driver.ClickText("いいえ");
  EXPECT_THAT(Frame(), ElementsAre("main.Update", "main.Draw"));

  driver.Key("escape");
  driver.ExpectText("ゲームを終了します");
  journal.Take();
  driver.ClickText("はい");
  driver.Frames(3);
  EXPECT_FALSE(driver.IsRunning());
  EXPECT_FALSE(app.HasFailed());
  EXPECT_THAT(journal.Take(), ElementsAre("main.Exit", "main.Finish"));
}

TEST_F(FormManagerTest, ServiceTicksOnceAFrameAndMayPushAForm) {
  EXPECT_CALL(services, Update()).WillOnce([&] { forms.Push(Popup("connect")); });
  EXPECT_THAT(Frame(), ElementsAre("connect.Init", "connect.Update", "main.Draw", "connect.Draw"));
}

TEST_F(FormManagerTest, DeferredSaveIsTriedThreeTimes) {
  EXPECT_CALL(services, TakeDeferredSave())
      .WillOnce(Return(HostServices::DeferredSave::SaveAll))
      .WillRepeatedly(Return(HostServices::DeferredSave::None));
  EXPECT_CALL(services, SaveAll()).Times(3).WillRepeatedly(Throw(IOException("disk full")));
  const int64_t begin = Clock::NowMillis();
  driver.Frames();
  // The three attempts and the pauses between them fill 1000 ms within a single frame, and then
  // the error is reported.
  EXPECT_EQ(Clock::NowMillis() - begin, 1000);
  driver.ExpectError();
}

TEST_F(FormManagerTest, HeldBackSaveRunsBeforeAnErrorLeavesExecute) {
  main->onUpdate = []() -> bool { throw IOException("broken"); };
  const testing::InSequence inOrder;
  EXPECT_CALL(services, AllowDeferredSave());
  EXPECT_CALL(services, TakeDeferredSave()).WillOnce(Return(HostServices::DeferredSave::Save));
  EXPECT_CALL(services, Save());
  // Execute is called without the loop, so the error arrives here. The sequence shows that the
  // held save still runs although Update threw.
  EXPECT_THROW(forms.Execute(), IOException);
}

TEST_F(FormManagerTest, RecorderHoldsSavesBackUntilTheUpdatesAreOver) {
  struct Recorder : SaveRecorder {
    explicit Recorder(Journal& journal) : journal(journal) {}
    void OnSaveGame(bool autoSave) override {
      journal.Add(autoSave ? "auto save" : "manual save");
      if (!autoSave) throw IOException("disk full");
    }
    Journal& journal;
  } recorder(journal);
  main->onUpdate = [&] {
    recorder.SaveGame(true, false);
    recorder.SaveGame(false, false);
    journal.Add("asked");
    return true;
  };
  // Neither save runs inside the update. The manual one comes first, and its exception doesn't
  // keep the automatic one from running.
  EXPECT_THAT(Frame(), ElementsAre("main.Update", "asked", "manual save", "auto save", "main.Draw"));
  driver.ExpectError();
}

TEST_F(FormManagerThreadTest, AsynchronousChangeShowsTheWaitingScreen) {
  const auto next = Window("next");
  bool onUiThread = true;
  next->onInit = [&] {
    onUiThread = app.CheckUiThread();
    JThread::Sleep(500);
    return next->Push(Popup("intro"));
  };
  main->SetSoftLabel("Menu", "Save");
  forms.ChangeCurrentForm(next, true);
  driver.Frames(3);
  // The waiting screen aims at 120 frames a second, so three frames are over long before the 500
  // ms of Init.
  EXPECT_EQ(forms.GetTargetFps(), 120);
  EXPECT_EQ(Canvas::GetInstance().GetSoftLabelL(), "");
  EXPECT_THAT(journal.Take(), ElementsAre("main.Finish", "next.Init"));
  driver.ExpectText("Loading");

  driver.UntilForm("intro");
  EXPECT_FALSE(onUiThread);
  EXPECT_THAT(Frame(), ElementsAre("intro.Update", "next.Draw", "intro.Draw"));
  EXPECT_EQ(forms.GetTargetFps(), 20);
}

TEST_F(FormManagerThreadTest, ErrorOfAnAsynchronousInitReachesTheUiThread) {
  const auto next = Window("next");
  next->onInit = []() -> bool { throw IOException("damaged map"); };
  forms.ChangeCurrentForm(next, true);
  driver.UntilText("damaged map");
  driver.ExpectError();
}

TEST_F(FormManagerThreadTest, WorkerChangesTheFormWhileTheUiThreadIsParked) {
  JThread([this] { forms.ChangeCurrentForm(Window("next")); }).Start();
  driver.UntilForm("next");
  EXPECT_THAT(driver.Forms(), ElementsAre("next"));
}

class CaptureThreadTest : public HostFixture {
 protected:
  // Runs a capture to its end and returns the names it reported. The callback writes to a local
  // through a reference, so the wait for the end has to come before the return. Meanwhile the form
  // is drawn but not updated, and afterwards the height must be back at 657.
  Vector<String> Capture(Vector<String> table) {
    Vector<String> files;
    forms.Capture(
        app.view, std::move(table), [&](const Vector<String>& saved) { files = saved; }, false, true);
    EXPECT_THAT(Frame(), ElementsAre("main.Draw"));
    driver.Until([&] { return !forms.IsCapturing(); }, "the capture's end");
    EXPECT_THAT(Frame(), ElementsAre("main.Update", "main.Draw"));
    EXPECT_EQ(Canvas::GetInstance().GetHeight(), 657);
    return files;
  }

  platform::Bitmap Stored(const String& name) const {
    for (const auto& file : std::filesystem::recursive_directory_iterator(driver.DataDir())) {
      // Matches by the file's own name at the end of the given one, so the folder that holds the
      // picture doesn't matter.
      if (name.EndsWith(file.path().filename().string()) && file.is_regular_file()) {
        return platform::DecodePicture(*platform::files::Read(file.path()));
      }
    }
    throw IOException(name + " was not stored");
  }
};

TEST_F(CaptureThreadTest, PadsScalesAndCropsToEachSize) {
  constexpr uint32_t RED = 0xFFFF0000;
  main->onDraw = [](Graphics& g) {
    g.SetColor(255, 0, 0);
    g.FillRect(0, 0, 1000, 1000);
  };
  // Spaces around the size are ignored, and an entry without a size gives a picture 240 wide.
  const Vector<String> files = Capture({" 120:240 , _tall", "200:100,_wide", ",_view"});
  ASSERT_EQ(files.Size(), 3);
  EXPECT_THAT(files[0].ToUtf8(), EndsWith("_tall.png"));

  const platform::Bitmap tall = Stored(files[0]);
  EXPECT_EQ(std::pair(tall.width(), tall.height()), std::pair(120, 240));
  EXPECT_EQ(tall.At(60, 100), RED);
  // The view is less tall than 120:240, so the rest at the bottom is opaque black. The wide
  // picture is cropped instead and is filled down to its last rows.
  EXPECT_EQ(tall.At(60, 230), 0xFF000000);
  EXPECT_EQ(Stored(files[1]).At(100, 98), RED);
  EXPECT_EQ(Stored(files[2]).width(), 240);
}

TEST_F(CaptureThreadTest, UnreadableEntryEndsTheCaptureAndRestoresTheScreen) {
  // The first entry is readable, but the second fails the capture as a whole, so not even the
  // first name is reported.
  EXPECT_TRUE(Capture({"120:240,_first", "wide:high,_second"}).IsEmpty());
  driver.ExpectError();
}

}  // namespace
}  // namespace vomel
