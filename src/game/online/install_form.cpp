/*
 * Shows a notice on the first update and pops the form on the next, whatever its type.
 */
#include "game/online/install_form.h"

#include "game/screens/sub/sub_forms.h"

namespace orvanta {

InstallForm::InstallForm(int /*type*/) : MyFormBase(FORMID_SUB) {}

bool InstallForm::Update() {
  MyFormBase::Update();
  if (std::exchange(noticeShown_, true)) return Pop();
  return PushDialog(MakeDialog("この機能はご利用頂けません"));
}

}  // namespace orvanta
