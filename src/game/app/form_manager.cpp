#include "game/app/form_manager.h"

#include <algorithm>

#include "framework/core/caught_errors.h"
#include "game/battle/battle_form.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/time_of_day.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

constexpr int NEW_SPEAKER_WAIT = 5;

// The forms that it holds use other singletons.
Discardable<FormManager> instance;

}  // namespace

FormManager::FormManager() { SetTargetFps(TARGET_FPS); }

FormManager& FormManager::GetInstance() { return instance.Get(); }

void FormManager::Discard() { instance.Discard(); }

void FormManager::PreUpdate() {
  FormManagerBase::PreUpdate();
  const FormPtr top = GetTopForm();
  if (!top) return;

  if (auto* sub = dynamic_cast<SubForm*>(top.get())) {
    const bool talkGoesOn = lastTopFormId_ == FORMID_SUB && lastTopFormType_ == TYPE_TALK && sub->type_ == TYPE_TALK;
    if (talkGoesOn && sub->humanCharaIndex_ != lastTopFormChara_) sub->wait_ = NEW_SPEAKER_WAIT;
    lastTopFormType_ = sub->type_;
    lastTopFormChara_ = sub->humanCharaIndex_;
  }
  lastTopFormId_ = top->GetId();
}

void FormManager::Updated() {
  PlaySeFinal();
  CountPlayTimeAwayFromTheIsland();
  FormManagerBase::Updated();
}

void FormManager::CountPlayTimeAwayFromTheIsland() const {
  // The island screen counts play time in its own update, which does not run while a screen is open over it, nor
  // while the battle screen stands in its place; that time is play too, or the play time shown falls behind by every
  // minute spent in menus, shops and battles.
  const AppData& app = apdat();
  if (!app.save_ || !app.frmGame_ || app.frmGame_->IsTop()) return;
  const Vector<FormPtr> forms = GetForms();
  const bool inBattle = !forms.IsEmpty() && dynamic_cast<const BattleForm*>(forms[0].get()) != nullptr;
  if (!inBattle && !forms.Contains(app.frmGame_)) return;
  // While the bonus is on offer its medals stay as shown, so that Take gives what the offer said; a medal that falls
  // due meanwhile comes once it is closed.
  const bool offered = std::any_of(forms.begin(), forms.end(), [](const FormPtr& form) {
    const auto* sub = dynamic_cast<const SubForm*>(form.get());
    return sub && sub->type_ == TYPE_PLAY_BONUS;
  });
  if (PlayBonusCount(!offered)) ++player().playTime_;
}

bool FormManager::DoTerminationDialog() {
  if (!FormManagerBase::DoTerminationDialog()) return false;
  SaveBeforeQuit();
  return true;
}

void FormManager::PrepareForClose() { SaveBeforeQuit(); }

void SaveBeforeQuit() {
  AppData& app = apdat();
  if (!app.save_ || !app.frmGame_ || !FormManager::GetInstance().GetForms().Contains(app.frmGame_)) return;
  try {
    app.SaveGame(true);
  } catch (const std::exception& error) {
    ReportCaught(error, "SaveBeforeQuit");
  }
}

}  // namespace orvanta
