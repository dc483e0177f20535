#pragma once

#include "game/screens/main/my_form_base.h"

namespace orvanta {

class BillingItem;

/// The store's screen. With no store to open, it shows one notice that says so, and closes.
class BillingForm final : public MyFormBase {
 public:
  static constexpr int FORMID_BILLING = 900;
  enum Type : int {
    TYPE_GOLD_SHOP = 3,
    TYPE_BILLING_ITEM = 4,
    TYPE_MEDAL_HISTORY = 5,
    TYPE_RECEIVED_MARKET_NEW_GAME = 7,
  };

  /// With `bUpdateLabel` it clears the soft labels of the screen below.
  BillingForm(int type, bool bUpdateLabel);

  bool Init() override;
  bool Update() override;
  bool CheckMainWindow() override { return false; }

  /// Whether this is a step at which a code may be typed.
  bool CheckPassWordState() const { return type_ == TYPE_MEDAL_HISTORY; }

  /// The area of the advert-removal button, if one is drawn. There are no adverts to remove, so none is.
  static std::optional<BoxF> DrawAdOffButtoan(Graphics& /*g*/, float /*x*/, float /*y*/, float /*w*/, float /*h*/,
                                              int /*frame*/) {
    return std::nullopt;
  }

  const int type_;
  const BillingItem* item_ = nullptr;  ///< What `TYPE_BILLING_ITEM` offers.

 private:
  bool updateLabel_;
  bool noticeShown_ = false;
};

}  // namespace orvanta
