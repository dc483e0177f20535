/*
 * Turns trophy points, money and wipe-outs into score lines and a total, and grades a total. The
 * overload without arguments gathers the inputs from the running game for the other one.
 */
#include "game/screens/sub/records/clear_point.h"

#include <algorithm>

#include "game/gamedata/trophy.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {

ClearPoint CountClearPoint(int64_t trophyPoints, int64_t money, int destroyTeam) {
  ClearPoint score;
  score.lines[ClearPoint::LINE_TROPHY] = trophyPoints;
  score.lines[ClearPoint::LINE_MONEY] = std::max<int64_t>(money / 10, 0);
  score.lines[ClearPoint::LINE_WIPE_OUT] = int64_t{destroyTeam} * ClearPoint::WIPE_OUT_POINTS;
  for (const int64_t line : score.lines) score.total += line;
  // Only the total is clamped, so the lines may add up to less: 500, 1234 and -3000 give 0, not
  // -1266.
  score.total = std::max<int64_t>(score.total, 0);
  return score;
}

ClearPoint CountClearPoint() {
  int64_t trophies = 0;
  for (const data::Trophy& trophy : apdat().trophyList_) {
    if (trophy.IsClear()) trophies += trophy.clearPoint_;
  }
  return CountClearPoint(trophies, player().GetMoney(), player().destroyTeam_);
}

int GetClearPointRank(int64_t point) {
  constexpr int64_t BOUNDS[] = {250'000, 200'000, 150'000, 100'000};
  // The bounds fall, so the first one reached decides: 180,000 passes at index 2 and gets grade 3.
  for (int i = 0; i < 4; ++i) {
    if (point >= BOUNDS[i]) return 5 - i;
  }
  return 1;
}

}  // namespace orvanta
