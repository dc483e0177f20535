/*
 * Keeps numbers and texts XOR-masked under random masks and undoes that with the same XOR on
 * reading. A number's value and mask change together under its own spin lock; texts take no lock.
 */
#include "framework/core/secure_values.h"

#include <thread>

#include "framework/core/jrandom.h"
#include "framework/core/jstring.h"

namespace vomel {
namespace {

int NextMask() {
  // Sets bits 1 and 5, so the mask stays nonzero even when a text keeps only its low 16 bits.
  constexpr int NEVER_ZERO = 0x22;
  thread_local JRandom random = JRandom::Named("masks");
  return random.NextInt() | NEVER_ZERO;
}

/// A game holds thousands of masked numbers and locks each for two loads, so a flag serves better than a mutex.
class FlagLock {
 public:
  explicit FlagLock(std::atomic_flag& flag) : flag_(flag) {
    while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  FlagLock(const FlagLock&) = delete;
  FlagLock& operator=(const FlagLock&) = delete;
  ~FlagLock() { flag_.clear(std::memory_order_release); }

 private:
  std::atomic_flag& flag_;
};

std::u16string Masked(std::u16string_view text, char16_t mask) {
  std::u16string units(text);
  for (char16_t& unit : units) unit ^= mask;
  return units;
}

}  // namespace

SecureNumber& SecureNumber::operator=(const SecureNumber& other) {
  // The two locks are taken one after the other, so objects assigned to each other from two
  // threads cannot deadlock.
  if (this != &other) SetLong(other.GetLong());
  return *this;
}

void SecureNumber::SetLong(int64_t value) {
  const int mask = NextMask();
  const FlagLock lock(lock_);
  bitmask_ = mask;
  // With mask 0x22, 5 is stored as 0x27. A negative mask is sign-extended here and in GetLong
  // alike, so it cancels out.
  value_ = value ^ mask;
}

int64_t SecureNumber::GetLong() const {
  const FlagLock lock(lock_);
  return value_ ^ bitmask_;
}

void SecureString::Set(const String& value) {
  bitmask_ = static_cast<char16_t>(NextMask());
  value_ = Masked(value.View(), bitmask_);
}

String SecureString::Get() const { return Masked(value_, bitmask_); }

Bytes SecureString::GetBytes() const { return StringEx::GetBytes(Get()); }

}  // namespace vomel
