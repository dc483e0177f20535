/*
 * Opens dialogs, talks and events directly on the form manager and checks what they draw, which
 * keys or clicks they accept and what they leave behind. Time passes only as the tests run frames,
 * so text that types itself out or rolls open is caught halfway by running few frames and complete
 * by running more. The tests keep their pointer to a form after it closes, to ask whether it is
 * still open and which button was chosen. Layout is judged from the recorded texts and boxes, some
 * of it in several window sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

#include "drive/game/text_room.h"
#include "framework/core/string_util.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/gamedata/character.h"
#include "game/gamedata/client.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/talk.h"
#include "game/island/human.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/player.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class DialogsTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    driver.Key("select");
  }
  // The two frames let the form draw itself and become ready for keys and clicks.
  SubFormPtr Open(SubFormPtr form) {
    FormManager::GetInstance().Push(form);
    driver.Frames(2);
    return form;
  }
};

// Works on a form that has already left the screen, as long as the test still holds it.
bool IsOpen(const SubFormPtr& form) { return form->CheckUsable(); }

TEST_F(DialogsTest, ADialogGivesTheChosenButtonOrMinusOne) {
  // A tab separates the button labels, and the result is the index of the chosen one: right and
  // select give 1 here, a click on "Yes" gives 0, and backing out with soft2 gives -1.
  const SubFormPtr keys = Open(MakeDialog("Quit the game?", "はい\tいいえ"));
  driver.Key("right");
  driver.Key("select");
  driver.Frames(2);
  EXPECT_FALSE(IsOpen(keys));
  EXPECT_EQ(keys->result_, 1);

  const SubFormPtr mouse = Open(MakeDialog("Quit the game?", "はい\tいいえ", 1));
  driver.ClickText("Yes");
  driver.Frames(2);
  EXPECT_EQ(mouse->result_, 0);

  const SubFormPtr back = Open(MakeDialog("Quit the game?", "はい\tいいえ"));
  driver.Key("soft2");
  driver.Frames(2);
  EXPECT_FALSE(IsOpen(back));
  EXPECT_EQ(back->result_, -1);
}

TEST_F(DialogsTest, ButtonsThatTheTextsTranslateTogetherAreShownTranslated) {
  Open(MakeDialog("The party is halfway along the course.", "つづきから\tはじめから"));
  driver.ExpectText("Go on");
  driver.ExpectText("Start over");
  EXPECT_TRUE(driver.UntranslatedTexts().empty()) << *driver.UntranslatedTexts().begin();
}

// The question of an expedition walked to its end keeps its words half a line clear of its box's sides.
TEST_F(DialogsTest, TheResumeQuestionStandsClearOfItsBoxAtEverySize) {
  for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    driver.Resize(width, height);
    // The 100 fills the <0> of the text, which yields the "100%" that the search for the box looks
    // for.
    const SubFormPtr question =
        Open(MakeDialog(Language::LT("現在<0>%地点にいます", 100).Trim(), "つづきから\tはじめから", 0));
    driver.Frames(10);
    // The innermost box that it stands on, which is drawn last.
    const auto box = std::ranges::find_if(driver.Boxes() | std::views::reverse, [&](const platform::DrawnBox& b) {
      // The right side is left out of the match: a text running out over it still finds its box,
      // and then fails on the margin measured below.
      return std::ranges::any_of(driver.Texts(), [&](const platform::DrawnText& t) {
        return t.text.find("100%") != std::string::npos && t.rect.x >= b.rect.x && t.rect.y >= b.rect.y &&
               t.rect.y + t.rect.height <= b.rect.y + b.rect.height;
      });
    });
    ASSERT_NE(box, driver.Boxes().rend());
    for (const platform::DrawnText& line : driver.Texts()) {
      // Only lines lying wholly within the box's height are measured; the other texts on the
      // screen have no margin to keep.
      if (line.rect.y < box->rect.y || line.rect.y + line.rect.height > box->rect.y + box->rect.height) continue;
      SCOPED_TRACE(line.text);
      EXPECT_GE(line.rect.x - box->rect.x, line.rect.height / 2);
      EXPECT_GE(box->rect.x + box->rect.width - line.rect.x - line.rect.width, line.rect.height / 2);
    }
    driver.Key("soft2");
    driver.Frames(2);
    // A question left open would still be drawn in the next size and could be measured in place of
    // the new one.
    ASSERT_FALSE(IsOpen(question));
  }
}

/// Talks go with a game.
class TalkTest : public GameTest {};

TEST_F(TalkTest, ATalkTypesOutItsPageAndTurnsToTheNext) {
  const String first = "The tide brings driftwood every morning, and the gulls bring news.";
  const SubFormPtr talk = MakeTalkForm(data::Talk::TYPE_OPERATOR, first + "\tSecond page.", "");
  FormManager::GetInstance().Push(talk);
  driver.Frames(2);
  EXPECT_FALSE(driver.HasText("bring news.")) << "the page is still typing itself out";
  // The first select only completes the page being typed; the second one turns it. The 60 frames
  // after that let the next page type itself out without a key.
  driver.Key("select");
  driver.Frames(1);
  driver.ExpectText("bring news.");
  driver.Key("select");
  driver.Frames(60);
  driver.ExpectText("Second page.");
  EXPECT_TRUE(IsOpen(talk));
  driver.Click(240, 300);
  driver.Frames(2);
  EXPECT_FALSE(IsOpen(talk)) << "a tap on the last page closes it";
}

TEST_F(TalkTest, EveryKindOfSpeakerIsNamed) {
  const String species = apdat().enemyList_[0].name_;
  struct Case {
    int talkType;
    int index;
    String name;
    String shown;
  };
  // The index picks the entry within the kind's own list, and a name passed along takes
  // precedence: enemy 0 is shown by its species when the name is empty, and as "Bubbles" when that
  // is given.
  for (const Case& c : {
           Case{data::Talk::TYPE_OPERATOR, 0, {}, "zuvevi"},
           Case{data::Talk::TYPE_HERO, 0, {}, apdat().charList_[player().human_->characterIndex_].name_},
           Case{data::Talk::TYPE_MOKIRAN, 0, {}, "ﾓｷﾗﾝ少年"},
           Case{data::Talk::TYPE_CLIENT, 0, {}, apdat().clientList_[0].name_},
           Case{data::Talk::TYPE_ENEMY, 0, {}, species},
           Case{data::Talk::TYPE_ENEMY, 0, "Bubbles", "Bubbles"},
           Case{data::Talk::TALK_DEFAULT, 0, {}, apdat().charList_[0].name_},
       }) {
    const SubFormPtr talk = MakeTalkForm("Hello there.", "", c.talkType, c.index, c.name);
    FormManager::GetInstance().Push(talk);
    driver.Frames(3);
    // The table holds names as the game data has them, so they are translated before being sought
    // on the screen.
    driver.ExpectText(Language::TranslateText(c.shown).ToUtf8());
    // Closed directly, which spares the keys needed to finish the text and leaves the screen free
    // for the next speaker.
    talk->Pop();
    driver.Frames(2);
  }
}

TEST_F(TalkTest, AnEventTakesNoAnswerUntilItsTextHasRolledOpen) {
  const SubFormPtr event = MakeEvent(0, "The gulls are back.", "");
  FormManager::GetInstance().Push(event);
  driver.Frames(5);
  // This key comes after 5 frames and must be ignored. The next comes 17 frames later, when the
  // text is open, and closes the event.
  driver.Key("select");
  driver.Frames(2);
  EXPECT_TRUE(IsOpen(event)) << "still rolling open";
  driver.Frames(15);
  driver.Key("select");
  driver.Frames(2);
  EXPECT_FALSE(IsOpen(event));
}

TEST_F(TalkTest, ATalkWithoutASpeakerShowsItsTextAlone) {
  // In this form of the call no index is passed, and TALK_DEFAULT stands for no speaker; with an
  // index, as in the test above, the same type names a character.
  FormManager::GetInstance().Push(MakeTalkForm(data::Talk::TALK_DEFAULT, "Nobody in particular says this.", ""));
  driver.Frames(2);
  driver.Key("select");
  driver.Frames(1);
  driver.ExpectText("in particular");
}

/// Talks in each size of window that the layouts serve.
class TalkMarkerTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The window's size comes from the parameter. Only recorded texts and boxes are read, so no
  // pixels are asked for.
  TalkMarkerTest() : GameTest({.width = GetParam().first, .height = GetParam().second, .pixels = false}) {}
};

TEST_P(TalkMarkerTest, ThePageMarkerStandsClearOfAFullLastLine) {
  // Pages whose fourth line runs out to the right edge of the text, where the marker blinks once the page is shown.
  for (const char* page : {
           "The Palm Grove is the forest to the upper right. Drag the view there and click it to explore with your "
           "companion!",
           "A den gives a companion somewhere to sleep, and it works the plants right beside it: by timber trees, for "
           "wood.",
       }) {
    SCOPED_TRACE(page);
    const SubFormPtr talk = MakeTalkForm(data::Talk::TYPE_OPERATOR, page, "");
    FormManager::GetInstance().Push(talk);
    driver.Frames(2);
    driver.Key("select");
    driver.Frames(3);
    // Without a marker the check for misplaced texts would have nothing to find and would pass for
    // the wrong reason.
    EXPECT_TRUE(std::ranges::any_of(driver.Boxes(), [](const auto& box) { return box.mark; })) << "no marker drawn";
    for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
    talk->Pop();
    driver.Frames(2);
  }
}

TEST_P(TalkMarkerTest, EveryPageOfTheTalksKeepsTheTalksFont) {
  // A page too long for the box is set in a smaller font to fit, which reads as a different voice: none may be.
  const auto lineHeights = [this](const String& page) {
    const SubFormPtr talk = MakeTalkForm(data::Talk::TYPE_OPERATOR, page, "");
    FormManager::GetInstance().Push(talk);
    driver.Frames(80);  // Long enough for the longest page to type itself out.
    std::vector<int> heights;
    const std::string words = page.ToUtf8();
    for (const auto& text : driver.Texts()) {
      // Keeps only the lines of the page itself: other texts, such as the speaker's name, are not
      // part of its words, and single characters are dropped because they could match by chance.
      if (text.text.size() > 1 && words.find(text.text) != std::string::npos) heights.push_back(text.line.height);
    }
    talk->Pop();
    driver.Frames(2);
    return heights;
  };
  const std::vector<int> plain = lineHeights("Hello there.");
  // The short sample has to give exactly one line, whose height is then the measure for all pages.
  ASSERT_EQ(plain.size(), 1u);
  int pages = 0;
  for (const data::Talk& row : apdat().talkList_) {
    for (const String& page : StringUtil::Split(row.txt_, "\t", true)) {
      if (page.IsEmpty()) continue;
      ++pages;
      for (const int height : lineHeights(page)) {
        if (height != plain[0]) {
          ADD_FAILURE() << "set smaller, " << height << " for " << plain[0] << ": " << page.ToUtf8();
          // One report for each page is enough, even if all its lines are smaller.
          break;
        }
      }
    }
  }
  // Guards against passing on an empty or barely filled table, where the loops would compare next
  // to nothing.
  EXPECT_GT(pages, 100);
}

// Each TalkMarkerTest runs once for each size, one upright window and two wide ones, which makes
// six runs of the two tests.
INSTANTIATE_TEST_SUITE_P(Sizes, TalkMarkerTest,
                         testing::Values(std::pair{480, 657}, std::pair{1200, 720}, std::pair{1280, 720}));

}  // namespace
}  // namespace orvanta
