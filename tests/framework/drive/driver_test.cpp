/*
 * Runs script commands against a small game and compares their written answers with what the game
 * itself noticed. Run feeds lines to the script, returns its output and keeps its verdict in
 * passed; a command that succeeds ends its output with "ok", and one that fails answers with
 * "error:" and a reason. CounterForm counts key input and the fixture collects touch events, so a
 * test can tell whether input really arrived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/script.h"
#include "framework/android/vomel_plugin.h"
#include "framework/core/exceptions.h"
#include "framework/host/dialog.h"
#include "platform/engine/files.h"
#include "support/test_application.h"

namespace vomel {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

/// Draws one line of text on a touch area, and counts its input.
class CounterForm final : public FormBase {
 public:
  CounterForm() : FormBase(0) {}

  bool Update() override {
    Canvas& canvas = Canvas::GetInstance();
    // A pulse counts a press once, while the state below counts each frame in which the key is
    // held.
    if (canvas.CheckKeyPulse(KEY_SELECT)) ++presses;
    if (canvas.CheckKeyState(KEY_UP)) ++heldFrames;
    return true;
  }
  void Draw(Graphics& g) override {
    g.SetColor(0, 0, 255);
    g.FillRect(20, 40, 100, 30);
    g.SetColor(255, 255, 255);
    g.DrawString(label + presses, 30, 50);
    SurfaceManagerBase::CurrentSurface()->AddTouchComponent(1, 20, 40, 100, 30);
    // The hook is emptied before it is called, so it runs once even if it throws or if the form is
    // drawn again while a dialog it opened is still waiting.
    if (onDraw) std::exchange(onDraw, nullptr)();
  }

  String label = "Pressed ";
  int presses = 0;
  int heldFrames = 0;
  std::function<void()> onDraw;
};

class DriverTest : public testing::Test {
 protected:
  explicit DriverTest(const DriverOptions& options = {})
      : driver([this] { return std::make_unique<TestApplication>(form); }, options) {
    driver.GetApp<TestApplication>().view.onTouch = [this](const TouchEvent& event) { touches.push_back(event.type); };
  }

  std::string Run(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    // Holds the verdict of the latest Run only, so a test has to check it before it runs more
    // lines.
    passed = script.Run(in, out);
    return out.str();
  }

  // The order of these members matters: the driver's application uses the form, its touch handler
  // fills the list, and the script refers to the driver.
  std::shared_ptr<CounterForm> form = std::make_shared<CounterForm>();
  std::vector<TouchEvent::Type> touches;
  TestDriver driver;
  Script script{driver};
  bool passed = false;
};

TEST_F(DriverTest, AnswersEveryCommandAndSkipsComments) {
  EXPECT_EQ(Run("# a comment\n\nuntil-form CounterForm\nkey select # twice\nkey select\nkey up 7\n"
                "expect-text Pressed 2\nforms\n"),
            "ok\nok\nok\nok\nok\nCounterForm\nok\n");
  EXPECT_TRUE(passed);
  EXPECT_EQ(form->heldFrames, 7);
  EXPECT_THAT(Run("texts"), MatchesRegex("60 [0-9]+ [0-9]+ [0-9]+ Pressed 2\nok\n"));
  EXPECT_THAT(Run("stats"), MatchesRegex("frames 13\ndraw_calls [1-9]\ncaught_errors 0\nuntranslated_texts 0\nok\n"));
}

TEST_F(DriverTest, SaysWhyACommandFailedAndGoesOn) {
  driver.Frames();
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown command"},
      {"frames", "usage: frames N"},
      {"frames -1", "negative"},
      {"click 1 two", "\"two\" is not a number"},
      {"click 1 2 3", "unexpected \"3\""},
      {"key sideways", "no key is named"},
      {"resize 10x10", "a window is from"},
      {"type Hello", "no text panel is open"},
      {"click-text Start", "forms: [CounterForm]; texts: \"Pressed 0\""},
      {"until-form Counter", "after 2000 frames"},
      {"expect-error", "no error was caught"},
  };
  for (const auto& [line, why] : cases) {
    // The harmless second command shows that the script goes on after an error, while its success
    // does not make up for the failure.
    const std::string answer = Run(std::string(line) + "\nframes 0");
    EXPECT_THAT(answer, AllOf(StartsWith("error: "), HasSubstr(why), EndsWith("\nok\n"))) << line;
    EXPECT_FALSE(passed) << line;
  }
}

TEST_F(DriverTest, CaughtErrorFailsTheScriptUnlessExpected) {
  // The game catches the exception, so the command still answers "ok" and the error shows in the
  // verdict alone. It stays on record for the next Run, where expect-error accepts it.
  form->onDraw = [] { throw IOException("no sprite"); };
  EXPECT_EQ(Run("frames 2"), "ok\n");
  EXPECT_FALSE(passed);
  EXPECT_EQ(Run("expect-error"), "ok\n");
  EXPECT_TRUE(passed);
}

TEST_F(DriverTest, MouseReachesTheTouchAreas) {
  // This point lies outside the form's touch area, so no event may arrive.
  Run("frames 1\nclick 400 400");
  EXPECT_TRUE(touches.empty());
  Run("click-text Pressed");
  EXPECT_THAT(touches, Contains(TouchEvent::TYPE_CLICK));
  EXPECT_TRUE(passed);
}

TEST_F(DriverTest, WorksADialogThatOpensInMidDraw) {
  int answer = 0;
  // ShowDialog returns only when it is answered, in the middle of a draw. The script must still be
  // able to run frames and press the key meanwhile, or neither side would get any further.
  form->onDraw = [&] { answer = ShowDialog(Dialog::DIALOG_YESNO, "Title", "Question"); };
  Run("until-text Question\nframes 5\nkey select\nexpect-text Pressed 0");
  EXPECT_TRUE(passed) << "the key that closed the dialog does not reach the game";
  EXPECT_EQ(answer, Dialog::BUTTON_YES);
}

TEST_F(DriverTest, TypedTextIsNotUntranslated) {
  // The posted call waits in the text panel until the script types. The form then adds its count
  // of presses to the label, hence the 0 after the name.
  driver.Post([&] { form->label = "Hello " + VomelPlugin::ShowFepPanel("Name", "old", 2, "OK", "Cancel", 8).text; });
  Run("until-text Name\ntype たろう\nexpect-text Hello たろう0");
  EXPECT_TRUE(passed);
  EXPECT_EQ(driver.Stats().untranslatedTexts, 0);

  // The typed name is excused, but this longer text was not typed as it stands and is reported.
  form->label = "たろうさん";
  EXPECT_EQ(Run("frames 3\nuntranslated"), "ok\nたろうさん0\nok\n");
}

TEST_F(DriverTest, ShotHoldsTheFrameAtTheWindowsSize) {
  const std::string file = driver.DataDir() + "/shot.png";
  Run("resize 700x900\nshot " + file);
  const platform::Bitmap shot = platform::DecodePicture(*platform::files::Read(file));
  EXPECT_EQ(std::pair(shot.width(), shot.height()), std::pair(700, 900));
  // A form pixel covers two window pixels here, so the box drawn from (20, 40) begins at (40, 80):
  // 42 lies inside it and 38 just to its left.
  EXPECT_EQ(shot.At(42, 82), 0xFF0000FF);
  EXPECT_EQ(shot.At(38, 82), 0xFF000000);
}

TEST_F(DriverTest, TakesCommandsOfItsOwner) {
  // The first word names the command and the rest describes its argument. The handler writes its
  // own line, and the script adds the "ok".
  script.AddCommand("get NAME", [&](Arguments& args, std::ostream& out) { out << args.Word() << " 5\n"; });
  EXPECT_EQ(Run("get money"), "money 5\nok\n");
}

TEST_F(DriverTest, InputFailsOnceTheGameHasEnded) {
  // Escape opens the exit dialog and the click confirms it. Waiting for the end succeeds, and only
  // the key after it is refused.
  EXPECT_EQ(Run("frames 1\nkey escape\nclick-text はい\nuntil-quit\nkey up"),
            "ok\nok\nok\nok\nerror: the game has ended\n");
}

class DriverWithoutPixelsTest : public DriverTest {
 protected:
  DriverWithoutPixelsTest() : DriverTest({.pixels = false}) {}
};

// A script runs the frames that only lead up to its pictures without the rasteriser, and turns it on for those.
TEST_F(DriverWithoutPixelsTest, PixelsTurnedOnDrawTheNextFrame) {
  const std::string file = driver.DataDir() + "/shot.png";
  EXPECT_THAT(Run("frames 2\nshot " + file), HasSubstr("error: there is no picture while pixels are off"));
  // Turning pixels on does not bring back frames that were already run; a frame has to be drawn
  // before there is a picture. Turning them off again takes the picture away, as the last check
  // shows.
  EXPECT_EQ(Run("pixels on\nframes 1\nshot " + file), "ok\nok\nok\n");
  EXPECT_EQ(platform::DecodePicture(*platform::files::Read(file)).At(42, 82), 0xFF0000FF);
  EXPECT_THAT(Run("pixels off\nframes 1\nshot " + file), HasSubstr("error: there is no picture"));
}

TEST_F(DriverWithoutPixelsTest, MonkeyPressesEverythingButNeverQuits) {
  EXPECT_EQ(Run("monkey 3000"), "ok\n");
  // The full count shows that the game did not end early, although the monkey opened the exit
  // dialog. The list of untranslated texts serves as the record of that meeting.
  EXPECT_EQ(driver.Stats().frames, 3000);
  EXPECT_GT(form->presses, 20);
  EXPECT_THAT(touches, Contains(TouchEvent::TYPE_CLICK));
  EXPECT_THAT(driver.UntranslatedTexts(), Contains("ゲームを終了します")) << "the exit dialog was met";
}

/// The names of this process's threads.
std::vector<std::string> ThreadNames() {
  std::vector<std::string> names;
  // Linux keeps a directory here for each thread of the process, with the thread's name in its
  // file "comm".
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::getline(comm, names.emplace_back());
  }
  return names;
}

// The software rasteriser's own thread could go on signalling a fence that the drawing thread had already freed, and
// so wrote into the heap now and then.
TEST(DriverRasteriserTest, DrawsInTheCallingThreadUnlessToldOtherwise) {
  // Cleared before the driver is built, so that a value from the environment cannot decide the
  // number of threads in place of the driver's default.
  unsetenv("LP_NUM_THREADS");
  TestDriver driver([] { return std::make_unique<TestApplication>(std::make_shared<CounterForm>()); });
  driver.Frames(3);
  // Without a draw call, the missing threads would prove nothing.
  EXPECT_GT(driver.Stats().drawCalls, 0);
  EXPECT_THAT(ThreadNames(), Not(Contains(StartsWith("llvmpipe"))));
}

}  // namespace
}  // namespace vomel
