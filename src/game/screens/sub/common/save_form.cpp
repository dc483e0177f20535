/*
 * Runs a save one step per Process call: the first call just moves on, the second saves, and from
 * the third on the form waits to be closed. Save replaces text_, so the same message window shows
 * the waiting text first and the outcome afterwards.
 */
#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/host/keys.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/common/dialog_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"

namespace orvanta {
namespace {

/// Saves the game, and says how that went.
class SaveForm final : public DialogForm {
 public:
  SaveForm(bool saveAuto, bool saveNextGame)
      : DialogForm(TYPE_SAVE, "ゲームセーブ中", {}), saveAuto_(saveAuto), saveNextGame_(saveNextGame) {}

 private:
  /// The announcement gets a frame of its own, so that it is on the screen while the save blocks.
  enum class Step { Announce, Save, Report };

  bool Process() override {
    switch (saveState_) {
      case Step::Announce:
        saveState_ = Step::Save;
        break;
      case Step::Save:
        Save();
        saveState_ = Step::Report;
        break;
      case Step::Report:
        // Keys are looked at in this step alone, the same one in which Paint shows the buttons.
        if (IsPushSoftLabel(SOFT_MODORU, KEY_SELECT)) Pop();
        break;
    }
    return true;
  }

  // An exception skips the saves after it and goes no further than this method, so Process still
  // reaches Report and the player can close the form.
  void Save() {
    try {
      apdat().SaveGame(false);
      if (saveAuto_) apdat().SaveGame(true);
      if (saveNextGame_) apdat().SaveNextGame();
      text_ = "ゲームセーブ完了";
    } catch (const std::exception& e) {
      ReportCaught(e, "SaveForm::Save");
      text_ = LT("セーブに失敗しました【<0>】", apdat().saveLine_) + ExceptionText(e);
    }
  }

  void Paint(Graphics& g) override {
    DrawMessage(g);
    if (saveState_ == Step::Report) DrawButtons(g);
  }

  const bool saveAuto_;
  const bool saveNextGame_;
  Step saveState_ = Step::Announce;
};

}  // namespace

SubFormPtr CreateSave(bool saveAuto, bool saveNextGame) { return std::make_shared<SaveForm>(saveAuto, saveNextGame); }

}  // namespace orvanta
