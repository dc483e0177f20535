#include <gtest/gtest.h>

#include "game/app/form_manager.h"
#include "game/gamedata/talk.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class DialogsTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    driver.Key("select");
  }
  SubFormPtr Open(SubFormPtr form) {
    FormManager::GetInstance().Push(form);
    driver.Frames(2);
    return form;
  }
};

bool IsOpen(const SubFormPtr& form) { return form->CheckUsable(); }

TEST_F(DialogsTest, ADialogGivesTheChosenButtonOrMinusOne) {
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

/// Talks go with a game.
class TalkTest : public GameTest {};

TEST_F(TalkTest, ATalkTypesOutItsPageAndTurnsToTheNext) {
  const String first = "The tide brings driftwood every morning, and the gulls bring news.";
  const SubFormPtr talk = MakeTalkForm(data::Talk::TYPE_OPERATOR, first + "\tSecond page.", "");
  FormManager::GetInstance().Push(talk);
  driver.Frames(2);
  EXPECT_FALSE(driver.HasText("bring news.")) << "the page is still typing itself out";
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

TEST_F(TalkTest, ATalkWithoutASpeakerShowsItsTextAlone) {
  FormManager::GetInstance().Push(MakeTalkForm(data::Talk::TALK_DEFAULT, "Nobody in particular says this.", ""));
  driver.Frames(2);
  driver.Key("select");
  driver.Frames(1);
  driver.ExpectText("in particular");
}

}  // namespace
}  // namespace orvanta
