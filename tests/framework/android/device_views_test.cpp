/*
 * Plays a user working the dialogs, text and language panels and toasts over a game form that
 * counts its updates and the ones that see select. The fixture's driver runs the application by
 * frames; input enters through the driver or the synthetic input calls, and results are read back
 * as screen text, pixels, counters and return values. Calls that return an answer are posted to
 * the application, which leaves the test free to press the button that ends them. The Start panels
 * are called directly and polled for their result.
 */
#include <gtest/gtest.h>

#include "framework/android/vomel_plugin.h"
#include "framework/core/jthread.h"
#include "framework/host/form_base.h"
#include "platform/engine/synthetic_input.h"
#include "support/test_application.h"

namespace vomel {
namespace {

namespace input = platform::synthetic_input;
using namespace VomelPlugin;

// Too large for a signed int, so the constant wraps to a negative number; comparing it with a
// pixel needs the cast back to uint32_t.
constexpr int GREEN = 0xFF40C060;

/// Fills the screen and counts what reaches the game.
struct Backdrop : FormBase {
  Backdrop() : FormBase(0) {}
  bool Update() override {
    ++updates;
    if (Canvas::GetInstance().CheckKeyState(KEY_SELECT)) ++selects;
    return true;
  }
  void Draw(Graphics& g) override {
    g.SetColor(GREEN);
    g.FillRect(0, 0, 1000, 1000);
    // The callback is emptied before it runs, so it fires once even if Draw is entered again while
    // it is still waiting on a dialog.
    if (const auto interrupt = std::exchange(midDraw, nullptr)) interrupt();
  }

  int updates = 0;
  int selects = 0;
  std::function<void()> midDraw;
};

struct EnglishApplication : TestApplication {
  using TestApplication::TestApplication;
  void CreateConfig() override {
    // The base goes first so that it cannot overwrite the language. The tests find default buttons
    // by their English labels.
    TestApplication::CreateConfig();
    Config::LANGUAGE = Config::LANGUAGE_ENGLISH;
  }
};

class DeviceViewsTest : public ::testing::Test {
 protected:
  DeviceViewsTest() { driver_.Frames(5); }

  void OpenDialog(int type, const String& message, const String& buttons = {}) {
    answer_ = 0;
    // Copies the strings, since the posted call may outlive the parameters. The answer lands only
    // when ShowDialog returns, so 0 means that the dialog is still unanswered.
    driver_.Post([=, this] { answer_ = ShowDialog(type, "Title", message, buttons); });
    driver_.UntilText("Title");
  }
  void OpenPanel(const String& text) {
    StartFepPanel("Name your island", text, 2, "Confirm", "Back", 14);
    driver_.Frames();
  }
  void Tap(const char* key, bool withControl = false) {
    input::Key(key, true, withControl);
    input::Key(key, false, withControl);
    driver_.Frames();
  }

  // Must stay above the driver: the driver's factory uses the form, and posted calls write the
  // answer, so both have to be built before it and destroyed after it.
  std::shared_ptr<Backdrop> form_ = std::make_shared<Backdrop>();
  int answer_ = 0;
  TestDriver driver_{[this] { return std::make_unique<EnglishApplication>(form_); }};
};

TEST_F(DeviceViewsTest, EachButtonGivesItsAnswerByMouseAndByKeys) {
  struct Case {
    int type;
    const char* buttons;
    const char* label;
    std::vector<const char*> keys;
    int answer;
  };
  // An empty button list takes the labels of the type. The answer follows the button's place, not
  // the type: an info dialog with three buttons gives BUTTON_CANCEL for the third. Focus starts on
  // the first button and wraps, so one left reaches Three, and the Japanese yes and no labels
  // appear in English.
  const Case cases[] = {
      {DIALOG_INFO, "", "OK", {"escape"}, BUTTON_OK},
      {DIALOG_YESNO, "", "Yes", {"select"}, BUTTON_YES},
      {DIALOG_YESNO, "", "No", {"escape"}, BUTTON_NO},
      {DIALOG_INFO, "はい,いいえ", "No", {"right", "select"}, BUTTON_NO},
      {DIALOG_YESNOCANCEL, "", "No", {"tab", "select"}, BUTTON_NO},
      {DIALOG_INFO, "One,Two,Three", "Three", {"left", "select"}, BUTTON_CANCEL},
  };
  for (const Case& c : cases) {
    OpenDialog(c.type, "Question", c.buttons);
    driver_.ClickText(c.label);
    EXPECT_EQ(answer_, c.answer) << c.label;
    OpenDialog(c.type, "Question", c.buttons);
    for (const char* key : c.keys) driver_.Key(key);
    EXPECT_EQ(answer_, c.answer) << c.label;
  }
}

TEST_F(DeviceViewsTest, OnlyAPressAndReleaseOnOneButtonAnswers) {
  OpenDialog(DIALOG_INFO, "Question");
  const platform::TextRect ok = driver_.Texts().back().rect;
  // Release outside, press outside, then a whole click outside: none of them may close the dialog.
  driver_.Drag(ok.x, ok.y, 5, 5);
  driver_.Drag(5, 5, ok.x, ok.y);
  driver_.Click(5, 5);
  EXPECT_TRUE(driver_.IsDialogOpen());
}

TEST_F(DeviceViewsTest, TheGameStandsStillAndNeverSeesTheClosingKey) {
  OpenDialog(DIALOG_INFO, "Question");
  const int updates = form_->updates;
  driver_.Frames(10);
  EXPECT_EQ(form_->updates, updates);
  driver_.Key("select", 10);
  EXPECT_GT(form_->updates, updates);
  EXPECT_EQ(form_->selects, 0);
  // A fresh press does reach the game, which proves that the zero above comes from hiding the
  // closing key and not from a deaf form.
  driver_.Key("select", 2);
  EXPECT_GT(form_->selects, 0);
}

TEST_F(DeviceViewsTest, AKeyHeldFromBeforeTheDialogIsReleasedInTheGame) {
  driver_.PressKey("select");
  driver_.Frames(2);
  OpenDialog(DIALOG_INFO, "Question");
  driver_.ReleaseKey("select");
  driver_.ClickText("OK");
  // The release happened while the form was not being updated. If it were lost, select would still
  // seem held and the count would go on rising in the next frames.
  const int selects = form_->selects;
  driver_.Frames(5);
  EXPECT_EQ(form_->selects, selects);
}

TEST_F(DeviceViewsTest, ADialogInMidDrawDimsTheLastFrameOnceAndLeavesNoTrace) {
  const platform::Bitmap before = driver_.Screen();
  ASSERT_EQ(before.At(5, 5), static_cast<uint32_t>(GREEN));
  // Opens from inside Draw, after the fill, so the dialog has to wait in the middle of a frame.
  form_->midDraw = [] { ShowDialog(DIALOG_ERROR, "Title", "Trouble"); };
  driver_.UntilText("Trouble");
  const uint32_t dimmed = driver_.Screen().At(5, 5);
  EXPECT_NE(dimmed, before.At(5, 5));
  // Reads the green channel, 0xC0 before dimming. Halving it once would leave 0x60 and pass, while
  // halving it twice would leave 0x30 and fail.
  EXPECT_GT(dimmed >> 8 & 0xFF, 0x40U);
  driver_.Frames(5);
  EXPECT_EQ(driver_.Screen().At(5, 5), dimmed);

  driver_.Key("select");
  EXPECT_TRUE(driver_.Screen() == before);
}

TEST_F(DeviceViewsTest, ALongMessageWrapsAndScrollsAtAnyWindowSize) {
  // The run of 200 letters has no space to break at, and neither do the Japanese sentences, so
  // wrapping cannot rely on spaces.
  String message = "First " + String(200, u'w');
  for (int i = 0; i < 60; ++i) message += " some words, 日本語の文章です。";
  OpenDialog(DIALOG_INFO, message + "<br>Last");
  for (const auto& [width, height] : {std::pair{240, 329}, {900, 400}}) {
    driver_.Resize(width, height);
    EXPECT_FALSE(driver_.HasText("Last"));
    driver_.Wheel(width / 2, height / 2, -30);
    EXPECT_TRUE(driver_.HasText("Last"));
    // Back to the top, which also hides the last line again for the next window size.
    Tap("Home");
    EXPECT_TRUE(driver_.HasText("First"));
    EXPECT_TRUE(driver_.HasText("OK"));
    EXPECT_EQ(GetAppWidth(), width);
  }
  // The window is now 900 by 400, so the ratios are 3.75 and 2; the smaller one counts, as a
  // percentage.
  EXPECT_FLOAT_EQ(GetScaleRatio(240, 200), 200);
}

TEST_F(DeviceViewsTest, TheTextPanelEditsAnyScriptWhileTheGameSeesNoKeys) {
  OpenPanel("Old");
  input::Text("Île\t島😀x");
  for (const char* key : {"Backspace", "Left", "Backspace", "Home", "Delete"}) Tap(key);
  input::Text("I");
  driver_.Frames();
  EXPECT_FALSE(IsFepPanelFinish());
  driver_.Key("select", 3);
  ASSERT_TRUE(IsFepPanelFinish());
  EXPECT_TRUE(GetFepPanelResult().positive);
  EXPECT_EQ(GetFepPanelResult().text, "Ile😀");
  EXPECT_EQ(form_->selects, 0);

  OpenPanel("Kept");
  driver_.ClickText("Back");
  EXPECT_FALSE(GetFepPanelResult().positive);
  // Backing out still returns a text, the one the panel was opened with.
  EXPECT_EQ(GetFepPanelResult().text, "Kept");
}

TEST_F(DeviceViewsTest, TheTextViewCopiesAndThePanelPastesOneLine) {
  driver_.Post([] { ImeOnBlock("line one\nline\ttwo\n", 0, 1); });
  driver_.UntilText("line one");
  driver_.ClickText("Copy");
  EXPECT_TRUE(driver_.HasText("Copied"));
  driver_.ClickText("Close");

  FepPanelResult result;
  driver_.Post([&] { result = ShowFepPanel("Paste", "Old", 2, "Confirm", "Back", 14); });
  driver_.UntilText("Paste");
  Tap("V", true);
  driver_.ClickText("Confirm");
  // The inner line break turns into a space, the tab vanishes and the final line break leaves
  // nothing behind.
  EXPECT_EQ(result.text, "line one linetwo");
}

TEST_F(DeviceViewsTest, TheLanguagePanelPicksAnEntryOrNone) {
  const auto choose = [this](const std::function<void()>& act) {
    // Entry 1 is selected at the start, so one Down followed by Return gives 2.
    StartLanguagePanel({"English", "Deutsch", "Italiano"}, 1, "", 0);
    driver_.Frames();
    EXPECT_FALSE(IsLanguagePanelFinish());
    act();
    EXPECT_TRUE(IsLanguagePanelFinish());
    return GetLanguagePanelResult();
  };
  EXPECT_EQ(choose([this] { driver_.ClickText("English"); }), 0);
  EXPECT_EQ(choose([this] { Tap("Down"), Tap("Return"); }), 2);
  EXPECT_EQ(choose([this] { Tap("Escape"); }), std::nullopt);
}

TEST_F(DeviceViewsTest, ToastsComeInTurnAndTakeNoKeys) {
  ShowToast("First");
  ShowToast("Second");
  // The key is sent while the first toast is showing, and the game must still count it.
  driver_.Key("select", 2);
  EXPECT_GT(form_->selects, 0);
  EXPECT_TRUE(driver_.HasText("First"));
  EXPECT_FALSE(driver_.HasText("Second"));
  driver_.UntilText("Second");
  driver_.Frames(3 * TestApplication::FPS);
  EXPECT_TRUE(driver_.Texts().empty());
}

using DeviceViewsThreadTest = DeviceViewsTest;

TEST_F(DeviceViewsThreadTest, AWorkersDialogCoversTheTextPanelAndReturnsToTheWorker) {
  OpenPanel("Name");
  // Written by the worker and read by the test, hence atomic. The worker resumes in its own time
  // after the key, so the test waits for a value other than 0.
  std::atomic<int> answer = 0;
  JThread([&] { answer = ShowDialog(DIALOG_YESNO, "Title", "From a worker"); }).Start();
  driver_.UntilText("From a worker");
  driver_.Key("escape");
  driver_.Until([&] { return answer != 0; }, "the answer");
  EXPECT_EQ(answer, BUTTON_NO);
  // The escape belonged to the dialog on top; the panel beneath stays open and takes typing again.
  EXPECT_FALSE(IsFepPanelFinish());
  driver_.Type("Typed");
  EXPECT_EQ(GetFepPanelResult().text, "Typed");
}

}  // namespace
}  // namespace vomel
