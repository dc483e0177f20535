#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The log of purchases made in the platform's market. Without such a market it stays empty.
class Market {
 public:
  struct PurchaseSaveData {
    static constexpr int PURCHASED = 0;

    String productID_;
    int64_t buyTime_ = 0;  ///< In milliseconds.
    String developerPayload_;
    int purchaseState_ = PURCHASED;

    /// The product type, the item id and so on; none for an empty payload.
    Vector<String> GetSplitDeveloperPayload() const;
  };

  static Market& GetInstance();

  /// The purchases that stand, in the order logged.
  Vector<PurchaseSaveData> GetPurchaseList() const { return {}; }
  /// The log as text, a line for each record.
  Vector<String> GetPurchaseStringList() const { return {}; }

  /// Timers that debug builds show on the title screen.
  static inline int64_t checkRestoreTime = 0;
  static inline int64_t checkOrderRestoreTime = 0;

 private:
  Market() = default;
};

/// The products that the log can name.
namespace MarketConvert {

struct MarketConvertData {
  enum Type : int {
    TYPE_AD_OFF,
    TYPE_MEDAL_10,
    TYPE_MEDAL_35,
    TYPE_MEDAL_100,
    TYPE_MEDAL_200,
    TYPE_MEDAL_500,
    /// The same six again, for debugging and for checking the market.
    TYPE_DEBUG_FIRST = 100,
    TYPE_CHECK_FIRST = 106,
  };

  /// The medals in a pack; -1 for any other type.
  static int GetTypeToMedal(int type);
  static bool IsAdOfftype(int type);

  /// In the current language and its currency.
  const String& GetName() const;
  const String& GetPraice() const;

  int type_ = TYPE_AD_OFF;
  String showNameJapanese_;
  String showNameEnglish_;
  String priceYen_;
  String priceDollar_;
};

struct MarketConvertList {
  const MarketConvertData& GetData() const { return data_; }

  String productID_;
  int itemID_ = 0;
  MarketConvertData data_;
};

/// The products of each market. The desktop has none.
extern const Vector<Vector<MarketConvertList>> listAry;
/// The product of that type and item id, or null.
const MarketConvertData* GetMarketConvertData(int type, int id);

}  // namespace MarketConvert
}  // namespace orvanta
