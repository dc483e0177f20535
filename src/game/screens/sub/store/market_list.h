#pragma once

// The purchases of the market's log, as the purchase list shows them.

#include "game/store/market.h"

namespace orvanta {

/// A logged purchase, and whether it may still be taken into the game.
struct MarketEntry {
  Market::PurchaseSaveData purchase;
  bool receivable = false;

  /// The product type that the payload names; -1 when it names none.
  int GetType() const;
  /// The medals of its pack; -1 for a product that is no pack.
  int GetMedals() const { return MarketConvert::MarketConvertData::GetTypeToMedal(GetType()); }
};

/// The standing purchases of `log`, those that may be taken first, each group in the log's order. An advert removal
/// is never taken here; any other purchase may be taken while `history` lacks its payload.
Vector<MarketEntry> UpdataMarketInfo(const Vector<Market::PurchaseSaveData>& log, const Vector<String>& history);
/// The same for the market's log and the player's history.
Vector<MarketEntry> UpdataMarketInfo();

/// "4/07" for a purchase on 7 April: the month without, the day with a leading zero.
String PurchaseDate(int64_t buyTime);

}  // namespace orvanta
