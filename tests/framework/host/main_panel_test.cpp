/*
 * Drives MainPanel through a simulated window and compares its answers, messages and soft keys.
 * Open shows a panel whose callback appends to results_; Enter and Press then send input and run
 * two frames, so that its effect has arrived before the next check. A cancelled panel answers
 * std::nullopt, and results_ holds the answers in the order in which the panels closed.
 */
#include "framework/host/main_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/test_application.h"

namespace vomel {
namespace {

using testing::ElementsAre;

constexpr int MODE_CODE = 1;

class LanguageApp : public TestApplication {
 public:
  explicit LanguageApp(int language) : TestApplication(std::make_shared<FormBase>(0)), language_(language) {}

  void CreateConfig() override {
    TestApplication::CreateConfig();
    // Set after the base call, so that this value is the one that stands.
    Config::LANGUAGE = language_;
  }

 private:
  int language_;
};

class MainPanelTest : public testing::Test {
 protected:
  explicit MainPanelTest(int language = Config::LANGUAGE_JAPANESE)
      : driver_([language] { return std::make_unique<LanguageApp>(language); }, {.width = 900, .pixels = false}) {
    driver_.Frames(2);
  }

  /// Nobody but the open panel itself holds the panel.
  void Open(const String& text, int maxLength = MainPanel::DEFAULT_MAX_LENGTH, int mode = MainPanel::MODE_TEXT) {
    std::make_shared<MainPanel>("Label", text, maxLength, mode)->Show(canvas_, [this](std::optional<String> result) {
      results_.push_back(std::move(result));
    });
    driver_.Frames(2);
  }

  void Press(const char* key) {
    driver_.Key(key);
    driver_.Frames(2);
  }

  void Enter(const std::string& text) {
    driver_.Type(text);
    driver_.Frames(2);
  }

  // Typing commits the text, so the message shows without a further key. "select" then dismisses
  // the message, and a panel must be open again.
  void ExpectRefusal(const std::string& text, const std::string& message) {
    Enter(text);
    EXPECT_NO_THROW(driver_.ExpectText(message)) << text;
    Press("select");
    EXPECT_NE(FepPanel::Current(), nullptr);
  }

  TestDriver driver_;
  Canvas& canvas_ = Canvas::GetInstance();
  std::vector<std::optional<String>> results_;
};

// An untouched text comes back as it was opened, so "mine\b" keeps its single mark. Edited free
// text gains a trailing \b and keeps its outer spaces. MODE_CODE trims instead: "  12345678 "
// becomes eight characters, which just meets the limit of 8, and gets no mark.
TEST_F(MainPanelTest, OnlyEditedFreeTextIsMarked) {
  Open("island");
  Press("select");
  Open("mine\b");
  Press("select");
  Open("island");
  Enter(" ひらがなｶﾀｶﾅ ");
  Open("", 8, MODE_CODE);
  Enter("  12345678 ");
  Open("island");
  Press("escape");
  EXPECT_THAT(results_, ElementsAre(String("island"), String("mine\b"), String(" ひらがなｶﾀｶﾅ \b"), String("12345678"),
                                    std::nullopt));
  EXPECT_EQ(FepPanel::Current(), nullptr);
}

TEST_F(MainPanelTest, ARefusedTextIsExplainedAndComesBackForEditing) {
  Open("island");
  ExpectRefusal("   ", "名前を入力して下さい");
  // Forbidden characters are reported ahead of the length, and '; ahead of |, since this text and
  // the next break several rules at once.
  ExpectRefusal("far too long, with a |", "システムの都合上 / | < > は使えません");
  ExpectRefusal("far too long, with a | and ';", "システムの都合上 '; は使えません");
  // Eight full-width characters against a limit of seven.
  ExpectRefusal("あいうえおかきく", "全角7文字以内にして下さい");
  EXPECT_TRUE(driver_.HasText("あいうえおかきく"));
  EXPECT_TRUE(results_.empty());
  Press("escape");

  Open("", 4, MODE_CODE);
  ExpectRefusal("12345", "4文字以内にして下さい");
}

class MainPanelEnglishTest : public MainPanelTest {
 protected:
  MainPanelEnglishTest() : MainPanelTest(Config::LANGUAGE_ENGLISH) {}
};

TEST_F(MainPanelEnglishTest, TheLimitIsAWidth) {
  // The limit cuts what is drawn, not the value: four letters show, yet "select" returns all eight
  // because nothing was edited.
  Open("wwwwwwww", 4);
  EXPECT_TRUE(driver_.HasText("wwww"));
  EXPECT_FALSE(driver_.HasText("wwwww"));
  Press("select");
  Open("", 4);
  ExpectRefusal("wwwww", "Please make it shorter.");
  ExpectRefusal(" ", "Name");
  // Five narrow letters pass where five wide ones were refused.
  Enter("iiiii");
  EXPECT_THAT(results_, ElementsAre(String("wwwwwwww"), String("iiiii\b")));
}

TEST_F(MainPanelTest, TheSoftKeysAreBlankWhileItIsOpen) {
  canvas_.SetSoftLabel("Save", "Back", "Help");
  driver_.Frames();
  Open("island");
  EXPECT_EQ(canvas_.GetSoftLabelR(), String(""));
  EXPECT_EQ(canvas_.GetSoftLabel(SOFT_KEY_3), std::nullopt);
  Press("escape");
  EXPECT_EQ(canvas_.GetSoftLabelR(), String("Back"));
  EXPECT_EQ(canvas_.GetSoftLabel(SOFT_KEY_3), String("Help"));
}

TEST_F(MainPanelTest, TheBlockingFormAsksUntilItHasAnAnswerAndLeavesNothingOpen) {
  // Show without a callback blocks until it has an answer, so it is posted to run inside the
  // driver's frames. Called directly, it would not return to the lines that type.
  driver_.Post([this] { results_.push_back(std::make_shared<MainPanel>("Label", "")->Show()); });
  driver_.Frames(2);
  Enter("a/b");
  Press("select");
  Enter("ab");
  EXPECT_THAT(results_, ElementsAre(String("ab\b")));
  EXPECT_FALSE(driver_.IsDialogOpen());
}

}  // namespace
}  // namespace vomel
