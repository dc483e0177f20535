/*
 * Draws pseudo-random numbers by stepping a 64-bit state through SplitMix64; a named stream starts
 * from the master seed with its name mixed in.
 */
#include "framework/core/jrandom.h"

#include <atomic>
#include <limits>
#include <random>

#include "framework/core/exceptions.h"

namespace vomel {
namespace {

std::atomic<uint64_t>& MasterSeed() {
  static std::atomic<uint64_t> seed = std::random_device()();
  return seed;
}

/// SplitMix64.
uint64_t Next(uint64_t& state) {
  uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

}  // namespace

JRandom JRandom::Named(std::string_view name) {
  JRandom random(0);
  random.state_ = MasterSeed();
  for (const char c : name) random.state_ = Next(random.state_) ^ static_cast<uint8_t>(c);
  return random;
}

void JRandom::SetMasterSeed(uint64_t seed) { MasterSeed() = seed; }

int JRandom::NextInt() {
  while (true) {
    // The shift leaves 31 bits, so the value is not negative. The top one is drawn again, which
    // advances the state once more.
    const auto value = static_cast<int>(Next(state_) >> 33);
    if (value != std::numeric_limits<int>::max()) return value;
  }
}

int JRandom::NextInt(int n) {
  if (n == 0) throw ArgumentException("empty range of random numbers");
  // A remainder takes the sign of its left side, so -6 gives 0 to 5 just as 6 does.
  return NextInt() % n;
}

}  // namespace vomel
