/*
 * Draws random numbers from two generators, one for the free functions and one for `Lib`. Both go
 * through `Below` and `Between`, where a range of 0 or two equal bounds take no number and so
 * leave the sequence where it was. `Randomize` seeds only the first generator, while `ResetDice`
 * restarts both.
 */
#include "game/gameutil/random.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "framework/core/jrandom.h"
#include "game/state/app_data.h"

namespace orvanta {
namespace {

JRandom& GameDice() {
  static JRandom random = JRandom::Named("game");
  return random;
}

JRandom& HelperDice() {
  static JRandom random = JRandom::Named("lib");
  return random;
}

int Below(JRandom& dice, int range) { return range == 0 ? 0 : dice.NextInt(range); }

int Between(JRandom& dice, int first, int second) {
  if (first == second) return first;
  const int low = std::min(first, second);
  return low + Below(dice, std::max(first, second) - low + 1);
}

}  // namespace

void Randomize(int64_t seed) { GameDice().SetSeed(seed); }

void ResetDice() {
  GameDice() = JRandom::Named("game");
  HelperDice() = JRandom::Named("lib");
}
int GetRandInt(int range) { return Below(GameDice(), range); }
int GetRand(int range1, int range2) { return Between(GameDice(), range1, range2); }

// The shift binds tighter than the XOR, so only the helpers' state is shifted and two equal states
// do not cancel out.
uint64_t DiceState() { return GameDice().State() ^ HelperDice().State() << 1; }

int Random(int n) {
  if (n < 1) apdat().AddErrorLog(String("random(") + n + ")");
  return GetRandInt(n);
}

int RandomChoice(std::span<const int> ratio) { return RandomChoice(ratio, std::reduce(ratio.begin(), ratio.end())); }

// Takes the weights off the draw one by one until it falls below 0. With {2, 3, 5} a draw of 4
// goes to 2, then to -1, and gives index 1. A `ratioTotal` above the sum of the weights leaves a
// chance of -1.
int RandomChoice(std::span<const int> ratio, int ratioTotal) {
  if (ratio.empty() || ratioTotal == 0) return -1;
  int draw = Random(ratioTotal);
  for (int i = 0; i < std::ssize(ratio); ++i) {
    if ((draw -= ratio[i]) < 0) return i;
  }
  return -1;
}

int Lib::Random(int range) { return Below(HelperDice(), range); }
int Lib::GetRand(int range1, int range2) { return Between(HelperDice(), range1, range2); }

Vector<int> Lib::GetRandTable(int min, int max) {
  Vector<int> table(std::max(std::abs(max - min), 1));
  std::iota(table.begin(), table.end(), std::min(min, max));
  Shuffle(table);
  return table;
}

void Lib::Shuffle(Vector<int>& list) {
  for (int& element : list) std::swap(element, list[Random(list.Size())]);
}

// Integer division can lose a small value: 3 at 20 percent comes to 0, and the clamp then gives 1,
// or -1 for a negative value.
int Lib::GetRatioValue(int value, int minRatio, int maxRatio) {
  const int scaled = value * GetRand(minRatio, maxRatio) / 100;
  return scaled != 0 ? scaled : std::clamp(value, -1, 1);
}

}  // namespace orvanta
