#pragma once

#include "framework/host/form_manager_base.h"
#include "game/app/discardable.h"
#include "game/prelude.h"

namespace orvanta {

/// The game's one form stack. It also pauses between two speakers, and plays each frame's sound effects.
class FormManager final : public FormManagerBase {
 public:
  static constexpr int TARGET_FPS = 20;

  static FormManager& GetInstance();
  /// Makes the next GetInstance start afresh. Only once the application has ended.
  static void Discard();

  void PreUpdate() override;
  void Updated() override;
  /// A yes also writes the autosave of a game in play, as the phone's back key never ended one without a save.
  bool DoTerminationDialog() override;
  /// A closed window keeps the game in play as a yes to the quit question does.
  void PrepareForClose() override;

 private:
  friend class Discardable<FormManager>;
  FormManager();

  void CountPlayTimeAwayFromTheIsland() const;

  int lastTopFormId_ = -1;
  int lastTopFormType_ = -1;  ///< Of the last sub-screen seen on top.
  int lastTopFormChara_ = 0;
};

/// Writes the automatic record of the game in play, when the island screen is among the forms, so that quitting keeps
/// what was played since the last save. A failed write is reported and does not stop the quit.
void SaveBeforeQuit();

}  // namespace orvanta
