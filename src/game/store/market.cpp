/*
 * Answers questions about market products: the medals in a pack, the name and price by language,
 * and the entry for a type and item id. The type queries first reduce debug and check variants to
 * the plain type. With listAry empty, the lookup gives null.
 */
#include "game/store/market.h"

#include <array>

#include "framework/core/string_util.h"
#include "framework/lang/language.h"

namespace orvanta {

Vector<String> Market::PurchaseSaveData::GetSplitDeveloperPayload() const {
  return StringUtil::Split(developerPayload_, "\t");
}

Market& Market::GetInstance() {
  static Market instance;
  return instance;
}

namespace MarketConvert {
namespace {

using Data = MarketConvertData;

/// By type.
constexpr std::array<int, 6> MEDALS = {-1, 10, 35, 100, 200, 500};

/// The type of which `type` is a variant, or -1 for an unknown one.
int PlainType(int type) {
  // The ranges are 0-5, 100-105 and 106-111. Type 108 is 8 past 100, too far, then 2 past 106, so
  // it is plain type 2, with 35 medals.
  for (const int first : {Data::TYPE_AD_OFF, Data::TYPE_DEBUG_FIRST, Data::TYPE_CHECK_FIRST}) {
    if (type >= first && type - first < std::ssize(MEDALS)) return type - first;
  }
  return -1;
}

}  // namespace

const Vector<Vector<MarketConvertList>> listAry;

int Data::GetTypeToMedal(int type) {
  const int plain = PlainType(type);
  return plain < 0 ? -1 : MEDALS[plain];
}

bool Data::IsAdOfftype(int type) { return PlainType(type) == TYPE_AD_OFF; }

const String& Data::GetName() const { return Language::Japanese() ? showNameJapanese_ : showNameEnglish_; }

const String& Data::GetPraice() const { return Language::Japanese() ? priceYen_ : priceDollar_; }

const MarketConvertData* GetMarketConvertData(int type, int id) {
  for (const auto& products : listAry) {
    for (const MarketConvertList& product : products) {
      // The pointer refers into listAry, which is constant, so it stays valid while that exists.
      if (product.GetData().type_ == type && product.itemID_ == id) return &product.GetData();
    }
  }
  return nullptr;
}

}  // namespace MarketConvert
}  // namespace orvanta
