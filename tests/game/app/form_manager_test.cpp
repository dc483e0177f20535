/*
 * Pushes sub-screens onto the one form manager and reads back the wait that its pre-update gives
 * the top one. The stack is not cleared between the steps, so each expected wait depends on the
 * screen and the speaker that the step before it left behind.
 */
#include "game/app/form_manager.h"

#include "game/screens/sub/sub_form.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class Talk final : public SubForm {
 public:
  Talk(SubFormType type, int speaker) : SubForm(type) { humanCharaIndex_ = speaker; }

 private:
  bool Process() override { return true; }
};

class FormManagerTest : public ApplicationTest {
 protected:
  /// Puts a sub-screen on top, and gives the wait that the form manager set it before its update.
  int Show(SubFormType type, int speaker) {
    top_ = std::make_shared<Talk>(type, speaker);
    forms_.Push(top_);
    return Wait();
  }
  int Wait() {
    // Cleared first, since a 5 from an earlier pre-update would otherwise be read back as a new
    // wait.
    top_->wait_ = 0;
    forms_.PreUpdate();
    return top_->wait_;
  }

  FormManager& forms_ = FormManager::GetInstance();
  std::shared_ptr<Talk> top_;
};

TEST_F(FormManagerTest, ANewSpeakerWaitsOnlyWhenATalkFollowsATalk) {
  forms_.PreUpdate();
  EXPECT_EQ(Show(TYPE_TALK, 1), 0) << "after a screen that is no sub-screen";
  EXPECT_EQ(Show(TYPE_TALK, 2), 5);
  EXPECT_EQ(Show(TYPE_TALK, 2), 0) << "the same speaker";
  EXPECT_EQ(Show(TYPE_DIALOG, 3), 0);
  EXPECT_EQ(Show(TYPE_TALK, 4), 0) << "after a dialog";
  top_->humanCharaIndex_ = 5;
  EXPECT_EQ(Wait(), 5) << "the same talk, with a new speaker";
}

TEST_F(FormManagerTest, IsOneAndAimsAtTwentyFramesASecond) {
  EXPECT_EQ(&FormManager::GetInstance(), &forms_);
  EXPECT_EQ(forms_.GetTargetFps(), 20);
}

}  // namespace
}  // namespace orvanta
