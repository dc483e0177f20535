#pragma once

namespace orvanta::OfferWallForm {

/// Opens the offer wall above the current form.
void ShowOfferwall();

}  // namespace orvanta::OfferWallForm
