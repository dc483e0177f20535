#pragma once

// The game's dice. UI thread only.

#include <cstdint>
#include <span>

#include "game/prelude.h"

namespace orvanta {

void Randomize(int64_t seed);
/// Starts the game's dice again from the master seed, as at the start of the process.
void ResetDice();
/// From 0 up to, not including, the magnitude of `range`; 0 when that is 0.
int GetRandInt(int range);
inline int GetRand(int range) { return GetRandInt(range); }
/// As `GetRandInt`, but a bound below 1 also goes into the error log.
int Random(int n);
/// Between the two bounds, both included, in either order.
int GetRand(int range1, int range2);
/// An index drawn by weight; -1 when there is nothing to draw.
int RandomChoice(std::span<const int> ratio);
int RandomChoice(std::span<const int> ratio, int ratioTotal);
/// Where the game's dice stand, and the helpers': two runs of one seed that part show it here first.
uint64_t DiceState();

/// The same over a generator of their own, so that they never shift the game's dice.
namespace Lib {

int Random(int range);
inline int GetRand(int range) { return Random(range); }
int GetRand(int range1, int range2);
/// The numbers from `min` up to, not including, `max`, shuffled; only `min` when the two are equal.
Vector<int> GetRandTable(int min, int max);
inline Vector<int> GetRandTable(int max) { return GetRandTable(0, max); }
/// Exchanges every element with one drawn from the whole list.
void Shuffle(Vector<int>& list);
/// `value` scaled by a random percentage. Only 0 gives 0.
int GetRatioValue(int value, int minRatio, int maxRatio);

}  // namespace Lib
}  // namespace orvanta
