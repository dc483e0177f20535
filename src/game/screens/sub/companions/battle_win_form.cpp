// The result of a battle won in the background, shown over the game screen while the battle itself fades out.

#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"

namespace orvanta {
namespace {

class BattleWinForm final : public SubForm {
 public:
  explicit BattleWinForm(std::shared_ptr<BattleCommand> command)
      : SubForm(TYPE_BATTLE_WIN), command_(std::move(command)), battle_(command_->Battle()) {}

 private:
  void SetUp() override { command_->Init(); }

  bool Process() override {
    if (apdat().frmGame_) apdat().frmGame_->layers_.refreshTopBar_ = true;
    if (!command_->Updata()) return Pop();
    return true;
  }

  void Paint(Graphics& g) override { command_->Draw(g, 0, 0); }

  int ProcessStep() const override { return command_->processStep_; }

  std::shared_ptr<BattleCommand> command_;
  /// The command works on the battle's fighters, which must outlive it also once the battle has ended.
  std::shared_ptr<BattleForm> battle_;
};

}  // namespace

SubFormPtr CreateBattleWin(std::shared_ptr<BattleCommand> com) {
  return std::make_shared<BattleWinForm>(std::move(com));
}

}  // namespace orvanta
