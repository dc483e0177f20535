#pragma once

// A fixture for tests that work one sub-screen with keys, over a game of the fixture builder.

#include "game/app/form_manager.h"
#include "game/gamedata/fix_event.h"
#include "game/screens/sub/sub_form.h"
#include "support/game_test.h"

namespace orvanta {

/// The title screen, with what a test of a sub-screen does to it: open the screen, press keys, and look at the stack.
class SubScreenTest : public TitleTest {
 protected:
  /// Pushes the screen onto the stack and lets it settle.
  void Open(const SubFormPtr& form) {
    form_ = form;
    FormManager::GetInstance().Push(form_);
    driver.Frames(3);
  }
  /// Each press is followed by two frames.
  void Press(const char* key, int times = 1) {
    for (int k = 0; k < times; ++k) {
      driver.Key(key);
      driver.Frames(2);
    }
  }
  static SubFormPtr Top() { return std::dynamic_pointer_cast<SubForm>(FormManager::GetInstance().GetCurrentForm()); }
  static bool IsOpen(const SubFormPtr& form) { return FormManager::GetInstance().GetForms().Contains(form); }
  bool IsOpen() const { return IsOpen(form_); }
  /// Marks every explanation that runs once as run, so that none takes the keys.
  static void SkipExplanations() {
    for (data::FixEvent& event : apdat().eventList_) {
      event.oneLimit_ = YES;
      event.exeNum_ = std::max(event.exeNum_, 1);
    }
  }

  SubFormPtr form_;
};

}  // namespace orvanta
