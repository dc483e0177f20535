#pragma once

// The final score of a game, which the end-of-game tally shows and the online ranking compares.

#include <array>
#include <cstdint>

#include "game/prelude.h"

namespace orvanta {

/// The three lines of the final score and their total.
struct ClearPoint {
  enum Line : int { LINE_TROPHY, LINE_MONEY, LINE_WIPE_OUT, LINES };
  static constexpr int WIPE_OUT_POINTS = -1000;

  std::array<int64_t, LINES> lines{};
  int64_t total = 0;
};

/// The points of the trophies won, a tenth of the final money (nothing for a debt) and a penalty for every party wiped
/// out. The total is never negative.
ClearPoint CountClearPoint(int64_t trophyPoints, int64_t money, int destroyTeam);
/// The score of the game being played.
ClearPoint CountClearPoint();

/// The grade from 1 to 5 for a total.
int GetClearPointRank(int64_t point);

}  // namespace orvanta
