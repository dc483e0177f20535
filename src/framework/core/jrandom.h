#pragma once

#include <cstdint>
#include <string_view>

namespace vomel {

/// A pseudo-random source, for one thread at a time.
class JRandom {
 public:
  /// The stream called `name`. Its numbers depend only on the name and the master seed, so draws from one stream never
  /// shift another. Make each stream once and keep it: a second one of that name repeats the first.
  static JRandom Named(std::string_view name);
  /// Makes the streams that are made afterwards repeatable. Without it every run gets another seed.
  static void SetMasterSeed(uint64_t seed);

  /// Only the low 32 bits of a seed count.
  explicit JRandom(int64_t seed) { SetSeed(seed); }
  void SetSeed(int64_t seed) { state_ = static_cast<uint32_t>(seed); }

  /// Uniform over 0 to 2,147,483,646.
  int NextInt();
  /// From 0 up to, not including, the magnitude of `n`. Zero throws `ArgumentException`.
  int NextInt(int n);
  /// Where the stream stands: two runs whose streams stand alike have drawn alike.
  uint64_t State() const { return state_; }

 private:
  uint64_t state_ = 0;
};

}  // namespace vomel
