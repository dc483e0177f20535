#include "game/app/form_manager.h"

#include "game/gameutil/sounds.h"
#include "game/screens/sub/sub_form.h"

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
  FormManagerBase::Updated();
}

}  // namespace orvanta
