#include "game/online/offer_wall_form.h"

#include "game/app/form_manager.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"

namespace orvanta::OfferWallForm {

// This edition has no offer wall: it says so and pays nothing.
void ShowOfferwall() {
  const FormPtr notice = MakeDialog("この機能はご利用頂けません");
  FormManager::GetInstance().Push(notice);
}

}  // namespace orvanta::OfferWallForm
