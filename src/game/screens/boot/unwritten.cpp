// The start-up screens, not written yet.
#include "game/unwritten.h"

#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/sp_form.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/sub/sub_forms.h"

namespace orvanta {

BootForm::BootForm() : MyFormBase(FORMID_BOOT) {}
TitleForm::TitleForm() : MyFormBase(FORMID_TITLE) {}
SpForm::SpForm() : MyFormBase(FORMID_SUB) {}
SpForm::SpForm(const std::exception&) : MyFormBase(FORMID_SUB) {}
SubFormPtr CreateUserAgreement() { Unwritten("CreateUserAgreement"); }

}  // namespace orvanta
