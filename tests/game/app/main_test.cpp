/*
 * Runs the application under the test driver with small screens that throw or stand still, and
 * checks how the main loop reacts. A failing update leads to a dialog whose OK ends the game, or
 * opens the support screen if the pound key is held. An I/O error reaches the log in the system
 * save if a game is loaded, while a refused permission does not. The remaining tests cover the
 * jingle's end, the debug frame rates and suspending.
 */
#include "game/app/main.h"

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/property.h"
#include "framework/draw/sound.h"
#include "framework/lang/language.h"
#include "game/app/analytics.h"
#include "game/app/form_manager.h"
#include "game/screens/main/my_form_base.h"
#include "game/state/save_slots.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

/// Fails in an update, after as many that go well.
class FailingForm final : public MyFormBase {
 public:
  explicit FailingForm(int calmUpdates = 0) : MyFormBase(FORMID_DEBUG), calmUpdates_(calmUpdates) {}
  bool Update() override {
    // With 3, the updates that find 3, 2 and 1 succeed and the fourth, which finds 0, throws. With
    // the default 0 the first update throws.
    if (calmUpdates_-- > 0) return true;
    throw IOException("the bridge is out");
  }

 private:
  int calmUpdates_;
};

class RefusedForm final : public MyFormBase {
 public:
  RefusedForm() : MyFormBase(FORMID_DEBUG) {}
  bool Update() override {
    throw NotPermitException(NotPermitException::PermissionType::Storage, "the folder is locked");
  }
};

/// Stands still, so that nothing but the test presses or clears keys.
class IdleForm final : public MyFormBase {
 public:
  IdleForm() : MyFormBase(FORMID_DEBUG) {}
  bool Update() override { return true; }
};

class MainTest : public ApplicationTest {
 protected:
  /// Runs a screen that fails, closes the dialog, and gives the error log as it was saved.
  String FailAndReadLog() {
    // A fresh system save is stored before the failure, so the entry read at the end does not come
    // from an earlier run.
    apdat().InitSystemSaveData();
    apdat().SaveSystem();
    FormManager::GetInstance().ChangeCurrentForm(std::make_shared<FailingForm>());
    driver.Until([&] { return driver.IsDialogOpen(); }, "the error dialog");
    driver.ExpectError();
    driver.ClickText("OK");
    driver.Until([&] { return !driver.IsRunning(); }, "the end");
    // Read back from the record, so that an error noted only in memory would not pass for a saved
    // one.
    apdat().LoadSystem();
    return apdat().sysSave_->strs[SYSSAVES_ERROR];
  }
};

TEST_F(MainTest, AnErrorInAGameIsShownAndLoggedWithTheStack) {
  apdat().save_ = AppData::MakeDefaultSave();
  const String log = FailAndReadLog();
  EXPECT_TRUE(log.Contains("the bridge is out:")) << log.ToUtf8();
  EXPECT_TRUE(log.EndsWith("FailingForm\n")) << log.ToUtf8();
}

TEST_F(MainTest, AnErrorOutsideAGameLeavesTheSystemSaveAlone) {
  apdat().save_ = nullptr;
  EXPECT_EQ(FailAndReadLog(), "");
}

TEST_F(MainTest, AnErrorWithThePoundKeyHeldOpensTheSupportScreen) {
  // The support screen draws with the pictures that the boot loads.
  BootToTitle(driver);
  // A screen does not see keys that were held before it opened.
  FormManager::GetInstance().ChangeCurrentForm(std::make_shared<FailingForm>(3));
  driver.UntilForm("FailingForm");
  // Pressed during the three calm updates and held until the dialog is answered, so the key is
  // down both when the update fails and when OK is clicked.
  driver.PressKey("pound");
  driver.Until([&] { return driver.IsDialogOpen(); }, "the error dialog");
  driver.ExpectError();
  driver.ClickText("OK");
  driver.ReleaseKey("pound");
  driver.UntilForm("SpForm");
  driver.Frames(5);
  EXPECT_TRUE(driver.IsRunning());
  // One form means that the support screen replaced the failing one instead of lying over it,
  // where the failing form would still be in the stack.
  EXPECT_THAT(driver.Forms(), testing::SizeIs(1));
}

TEST_F(MainTest, ARefusedPermissionIsExplainedAndLeavesTheLogAlone) {
  apdat().InitSystemSaveData();
  apdat().SaveSystem();
  apdat().save_ = AppData::MakeDefaultSave();
  FormManager::GetInstance().ChangeCurrentForm(std::make_shared<RefusedForm>());
  driver.Until([&] { return driver.IsDialogOpen(); }, "the dialog");
  driver.ExpectError();
  driver.ExpectText(Language::TranslateText("起動できません。").ToUtf8());
  driver.ExpectText("the folder is locked");
  driver.ClickText("OK");
  driver.Until([&] { return !driver.IsRunning(); }, "the end");
  apdat().LoadSystem();
  EXPECT_EQ(apdat().sysSave_->strs[SYSSAVES_ERROR], "");
}

TEST_F(MainTest, TheMusicComesBackTwentyOneUpdatesAfterTheJingle) {
  // The overrides do nothing, so the jingle's state changes only when the test sets it.
  struct Jingle : SoundBase {
    Jingle() : SoundBase(nullptr, TYPE_MUSIC, LOOP_NONE) {}
    void Play(int, bool) override {}
    void SetVolume(int, bool) override {}
    void Stop() override {}
    State GetState() const override { return state; }
    State state = PLAYING;
  };
  apdat().InitSystemSaveData();
  FormManager::GetInstance().ChangeCurrentForm(std::make_shared<IdleForm>());
  driver.UntilForm("IdleForm");
  const auto jingle = std::make_shared<Jingle>();
  Main::SetJingle(jingle, Main::JINGLE_WAIT);
  // Longer than the 21 updates expected below, so a countdown that already ran during the playing
  // would have dropped the jingle by now.
  driver.Frames(30);
  EXPECT_EQ(Main::GetJingle(), jingle) << "while it plays";

  jingle->state = SoundBase::PAUSED;
  int updates = 0;
  // The limit ends the loop if the jingle is never dropped; the count is then 100 and the check
  // fails instead of hanging.
  while (Main::GetJingle() != nullptr && updates < 100) {
    driver.Frames();
    ++updates;
  }
  EXPECT_EQ(updates, 21);
}

TEST_F(MainTest, TheDebugSpeedsNeedADebugBuild) {
  FormManager::GetInstance().ChangeCurrentForm(std::make_shared<IdleForm>());
  driver.UntilForm("IdleForm");
  // The target is read while the key is still down. The two frames after the release let it fall
  // back, which the loop's last check for 20 needs.
  const auto targetWhileHeld = [this](const char* key) {
    driver.PressKey(key);
    driver.Frames(2);
    const int target = FormManager::GetInstance().GetTargetFps();
    driver.ReleaseKey(key);
    driver.Frames(2);
    return target;
  };
  for (const bool debug : {false, true}) {
    Config::DEBUG = debug;
    EXPECT_EQ(targetWhileHeld("4"), debug ? 400 : 20) << debug;
    EXPECT_EQ(targetWhileHeld("asterisk"), debug ? 2 : 20) << debug;
    EXPECT_EQ(FormManager::GetInstance().GetTargetFps(), 20);
  }
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

/// The game on a loopback server, which at first refuses page views.
class SuspendTest : public testing::Test {
 protected:
  SuspendTest() {
    folder_.WriteText("settings.toml", server_.SettingsText());
    driver_.emplace(CreateApplication, DriverOptions{.dataDir = folder_.Path(), .pixels = false});
    BootToTitle(*driver_);
  }

  // The driver is declared last and so destroyed first: the application ends while its server and
  // data folder still exist.
  support::LoopbackServer server_;
  support::TempFolder folder_;
  std::optional<TestDriver> driver_;
};

TEST_F(SuspendTest, BeingSuspendedSendsNoPageView) {
  analytics::TrackPageView(false, {"en", "suspend"});
  driver_->Frames(20);
  const size_t tried = server_.Seen("collect").size();
  // From here the server accepts page views, so one sent by the suspend call would raise the count
  // above the number already tried.
  server_.On("collect", "");
  driver_->GetApp<Main>().OnSuspend();
  driver_->Frames(20);
  EXPECT_EQ(server_.Seen("collect").size(), tried);
}

}  // namespace
}  // namespace orvanta
