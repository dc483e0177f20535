// Online screens that are not written yet.
#include "game/unwritten.h"

#include "game/online/install_form.h"
#include "game/online/offer_wall_form.h"

namespace orvanta {

InstallForm::InstallForm(int) : MyFormBase(FORMID_SUB) { Unwritten("InstallForm::InstallForm"); }
void OfferWallForm::ShowOfferwall() { Unwritten("OfferWallForm::ShowOfferwall"); }

}  // namespace orvanta
