/*
 * Shows a single notice and closes: the first Update pushes a text chosen by type_, and the
 * following one pops the form.
 */
#include "game/store/billing_form.h"

#include "game/gameutil/texts.h"

namespace orvanta {

BillingForm::BillingForm(int type, bool bUpdateLabel)
    : MyFormBase(FORMID_BILLING), type_(type), updateLabel_(bUpdateLabel) {}

bool BillingForm::Init() {
  // A form that is initialised again shows its notice again.
  noticeShown_ = false;
  if (updateLabel_) SetSoftLabel(SOFT_NONE, SOFT_NONE);
  return MyFormBase::Init();
}

bool BillingForm::Update() {
  if (noticeShown_) return Pop();
  noticeShown_ = true;
  const bool sells = type_ == TYPE_GOLD_SHOP || type_ == TYPE_BILLING_ITEM;
  return Push(sells ? LT("このバージョンには\nストアがありません") : LT("購入したものはありません"));
}

}  // namespace orvanta
