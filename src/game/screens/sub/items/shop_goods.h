#pragma once

// What the item shop offers.

namespace orvanta {

/// Whether anything on the shop's list for buying is still marked as new.
bool ShopHasNewGoods();

}  // namespace orvanta
