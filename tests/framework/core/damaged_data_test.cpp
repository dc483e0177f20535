/*
 * Feeds damaged data to the readers of properties, archives, compressed data and Base64. Each test
 * hands over one valid sample and a reading function; the sample must load, and its damaged copies
 * must then load or throw the framework's Exception while allocating little memory. Any other
 * exception type escapes and fails the test.
 */
#include <gmock/gmock.h>

#include <functional>

#include "framework/core/compressor.h"
#include "framework/core/config.h"
#include "framework/core/encode_util.h"
#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/jrandom.h"
#include "framework/core/jstring.h"
#include "framework/core/property.h"
#include "support/allocation_counter.h"
#include "support/bytes.h"

namespace vomel {
namespace {

using support::BytesOf;

/// Every truncation of `valid`, each extreme word at each place, random changes, and pure noise.
Vector<Bytes> DamagedCopies(const Bytes& valid) {
  Vector<Bytes> copies;
  for (int at = 0; at < valid.Size(); ++at) {
    // Runs from the empty prefix to the one lacking just the last byte.
    copies.Add(Bytes(valid.begin(), valid.begin() + at));
    // The extremes probe sign and overflow handling. Fifty million looks like a plausible count,
    // but a reader that reserves memory before checking it against the data would break the
    // allocation limit.
    for (const int word : {0, -1, -2, INT32_MIN, INT32_MAX, 50'000'000}) {
      Bytes copy = valid;
      const Bytes bytes = EncodeUtil::IntToByteAry(word, true);
      // Stops at the end of the copy, so at the last position only the first byte of the word is
      // written and the length stays the same.
      for (int i = 0; i < bytes.Size() && copy.HasIndex(at + i); ++i) copy[at + i] = bytes[i];
      copies.Add(copy);
    }
  }
  // A fixed seed, so a failing copy turns up again in the next run.
  JRandom random(7);
  for (int round = 0; round < 500; ++round) {
    Bytes changed = valid;
    for (int i = 0; i < 3; ++i) changed[random.NextInt(changed.Size())] = random.NextInt(256);
    copies.Add(changed);
    Bytes noise(random.NextInt(200));
    for (uint8_t& byte : noise) byte = random.NextInt(256);
    copies.Add(noise);
  }
  return copies;
}

/// The reader must end in a result or one of our errors, with no large allocation.
void ExpectSurvives(const Bytes& valid, const std::function<void(const Bytes&)>& read) {
  Config::PRINT = false;
  // If the intact sample were refused, refusals of its copies would prove nothing.
  ASSERT_NO_THROW(read(valid));
  int refused = 0;
  for (const Bytes& damaged : DamagedCopies(valid)) {
    // Created anew for each copy, after the copies exist, so it measures a single read.
    const support::AllocationCounter allocated;
    try {
      read(damaged);
    } catch (const Exception&) {
      ++refused;
    }
    ASSERT_LT(allocated.Bytes(), 1'000'000) << testing::PrintToString(damaged);
  }
  // At least one copy must be refused; otherwise the damage may not be reaching the reader's
  // checks.
  EXPECT_GT(refused, 0);
}

TEST(DamagedData, Property) {
  // Fills each of the five sections, including a nested property, so that damage can strike any
  // kind of value.
  const Property record{
      .pros = {Property{.ints = {1}}}, .ints = {1, 2}, .lngs = {3}, .strs = {"島"}, .bins = {BytesOf("b")}};
  ExpectSurvives(record.ToByteArray(), [](const Bytes& data) { Property().Load(data); });
}

TEST(DamagedData, JarInflater) {
  ExpectSurvives(support::PackArchive({{"a.txt", BytesOf("first")}, {"b/c.png", BytesOf("second")}}),
                 [](const Bytes& data) {
                   const JarInflater jar(data);
                   // Opening the archive is not enough: a wrong position or size may show only
                   // when the entry is fetched.
                   for (const String& name : jar.GetFiles()) jar.GetData(name);
                 });
}

TEST(DamagedData, Compressor) {
  ExpectSurvives(Compressor::Compress(BytesOf("an island of many creatures")), Compressor::Expand);
}

TEST(DamagedData, Base64) {
  ExpectSurvives(BytesOf("YW4gaXNsYW5kIQ=="), [](const Bytes& data) {
    // Decode reports bad text by an empty result, so it is turned into an exception to be counted
    // as a refusal.
    if (!Base64::Decode(JString::New(data))) throw FormatException();
  });
}

}  // namespace
}  // namespace vomel
