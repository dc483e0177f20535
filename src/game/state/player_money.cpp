// The player's money, points and medals.

#include <algorithm>

#include "framework/core/log.h"
#include "framework/core/property.h"
#include "framework/server/clock_time.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/store/my_billing.h"

namespace orvanta {
namespace {

// What the island holds with no store built; the stores' capacity comes on top, and the sum is cut
// at POINT_LIMIT.
constexpr int BASE_STORAGE = 50;
constexpr int POINT_LIMIT = 999;
constexpr int UNKNOWN_KIND_STORAGE = 100;

/// Counts into this year and this month. An unknown row counts nowhere.
template <typename T>
void Count(Player::Statistics<T>& table, int row, T amount) {
  // The check keeps a caller's unknown row from indexing past the table.
  if (!table.HasIndex(row)) return;
  for (Vector<T>& period : table[row]) {
    if (amount < 0) {
      // Outflow is kept as a positive sum: an amount of -30 raises FLOW_OUT by 30 and leaves
      // FLOW_IN alone.
      period[Player::FLOW_OUT] -= amount;
    } else {
      period[Player::FLOW_IN] += amount;
    }
  }
}

}  // namespace

void Player::AddMoney(int type, int64_t val) {
  money_ += val;
  // The high score is raised only until the ending flag is set. The island's name is stored with
  // it, so both slots describe the same game.
  if (!CheckEventFlag(FLAG_ENDING) && money_ > apdat().GetMoneyHighScore()) {
    apdat().sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = islandName_;
    apdat().SetMoneyHighScore(money_);
  }
  Count(moneyTable_, type, val);
}

// Medals are the sum of earned and purchased ones, so the result can exceed GetResearchPointMax,
// which bounds only researchPoint_.
int Player::GetResearchPoint(int type) const {
  return researchPoint_[type] + (type == POINT_GOLD ? MyBilling::GetInstance().GetPurchaseMedal() : 0);
}

int Player::GetResearchPointMax(int type) const {
  switch (type) {
    case POINT_FOOD:
      return std::min(BASE_STORAGE + addFoodPointMax_, POINT_LIMIT);
    case POINT_WOOD:
      return std::min(BASE_STORAGE + addWoodPointMax_, POINT_LIMIT);
    case POINT_GOLD:
      return POINT_LIMIT;
    default:
      return UNKNOWN_KIND_STORAGE;
  }
}

// For a gain, returns the part that the free space takes: with 170 of 180 points, 25 gives 10. A
// stock at or over its limit gives 0. A cost or 0 comes back unchanged.
int Player::ResearchPointsThatFit(int type, int val) const {
  // Purchased medals are held apart and do not fill the store.
  return val <= 0 ? val : std::clamp(GetResearchPointMax(type) - researchPoint_[type], 0, val);
}

int Player::GetResearchPointRatio(int type) const {
  // Multiplies first, as the integer division would otherwise give 0 for a store that is not full.
  // 170 of 180 points give 17000 / 180 = 94.
  return std::min(researchPoint_[type] * 100 / GetResearchPointMax(type), 100);
}

void Player::AddResearchPoint(int addType, int type, int val, GET_COIN_TYPE eGetCoinType) {
  // Taken before any purchased medals are spent, because GetResearchPoint includes them and the
  // history needs the old total.
  const int before = GetResearchPoint(type);
  // Purchased medals are spent first.
  const int stored = type == POINT_GOLD && val < 0 ? -MyBilling::GetInstance().SubPurchaseMedal(-val) : val;
  // The stock stays between 0 and its limit: 170 of 180 points plus 25 becomes 180, and a cost
  // larger than the stock leaves 0. The caller is not told of the difference.
  researchPoint_[type] = std::clamp(researchPoint_[type] + stored, 0, GetResearchPointMax(type));

  // A change of 0, such as a call made only for the clamp, leaves no entry in the history.
  if (type == POINT_GOLD && val != 0)
    AddCoinHistory(ClockTime::GetTime(), eGetCoinType, before, GetResearchPoint(type));
  // The tables receive `stored`, the amount before the clamp, in the row that `addType` names.
  if (type == POINT_FOOD) Count(foodPointTable_, addType, stored);
  if (type == POINT_WOOD) Count(woodPointTable_, addType, stored);
  if (type == POINT_GOLD) Count(goldPointTable_, addType, stored);
}

String Player::GetPointName(int type) {
  switch (type) {
    case POINT_FOOD:
      return "食料";
    case POINT_WOOD:
      return "木材";
    case POINT_GOLD:
      return "ﾒﾀﾞﾙ";
    default:
      return {};
  }
}

void Player::AddCoinHistory(int64_t time, GET_COIN_TYPE eGetCoinType, int oldNum, int newNum) {
  // The newest entry stands first, so a full list drops its last and oldest one before the
  // insertion.
  if (coinHistory_.Size() >= COIN_HISTORY_MAX_NUM) coinHistory_.RemoveElementAt(coinHistory_.Size() - 1);
  coinHistory_.InsertElementAt({time, eGetCoinType, oldNum, newNum}, 0);
}

// Works the old number out from the present one, so call it after the medals have been added. With
// 12 medals now and an `addValue` of 5, the entry reads 7 to 12.
void Player::AddCoinHistory(int64_t time, GET_COIN_TYPE eGetCoinType, int addValue) {
  const int medals = GetResearchPoint(POINT_GOLD);
  AddCoinHistory(time, eGetCoinType, medals - addValue, medals);
}

// Rewrites in place each entry from which a product id can be taken; the rest stay as they are.
// ReadRecords runs it after each load.
void Player::ConvertMarketHistory() {
  for (String& entry : marketHistory_) {
    const std::optional<String> product = AppData::GetMarketProductId(entry);
    if (!product) continue;
    Log::Info("#### v2 productId/payload" + *product + "/" + entry);
    entry = *product;
  }
}

}  // namespace orvanta
