/*
 * Checks the stored form of properties, how they load into an object that already has a shape, and
 * the masked values that stand in for plain ones. Plain and secure properties share the same
 * bytes, so either can read what the other wrote. What the receiving object holds before Load
 * decides how much it takes over. The last test runs a writer thread against a reader.
 */
#include "framework/core/property.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "support/bytes.h"

namespace vomel {
namespace {

using support::Hex;
using testing::ElementsAre;

TEST(Property, HasItsExactStoredFormWhetherMaskedOrNot) {
  const Bytes stored =
      Hex("00000005"
          "00000000 00000001 0000002C 00000005 0000000000000000 0000000100000000 0000000200000000 0000000300000000 "
          "0000000400000000"
          "00000001 00000002 00000001 FFFFFFFE"
          "00000002 00000001 0000000100000000"
          "00000003 00000001 00000002 6162"
          "00000004 00000002 FFFFFFFF 00000001 07");
  const Property plain{
      .pros = {Property()}, .ints = {1, -2}, .lngs = {1LL << 32}, .strs = {"ab"}, .bins = {std::nullopt, Hex("07")}};
  EXPECT_EQ(plain.ToByteArray(), stored);

  SecureProperty masked;
  masked.Load(stored);
  EXPECT_EQ(masked.ints[1].Get(), -2);
  EXPECT_EQ(masked.strs[0].Get(), "ab");
  EXPECT_EQ(masked.ToByteArray(), stored);

  masked.DisposeBin();
  // Disposing keeps the two places and leaves empty data in them, even where there was none
  // before.
  EXPECT_THAT(masked.bins, ElementsAre(Bytes(), Bytes()));
}

TEST(Property, FewerOrMoreValuesLoadIntoTheCurrentShape) {
  const Property older{.pros = {Property{.ints = {1, 2, 3}}, Property{.ints = {4}}},
                       .ints = {10, 20},
                       .lngs = {1, 2, 3},
                       .strs = {"dropped"},
                       .bins = {Hex("01")}};
  // The current sizes win. The third int keeps its -3 because the older data has only two, while
  // surplus longs and the second nested property are dropped. The nested ints are cut to two in
  // the same way.
  Property current{.pros = {Property{.ints = {0, 0}}}, .ints = {-1, -2, -3}, .lngs = {0}, .strs = Vector<String>()};
  current.Load(older.ToByteArray());

  ASSERT_EQ(current.Size(Property::TYPE_PROS), 1);
  EXPECT_THAT(current.pros[0].ints, ElementsAre(1, 2));
  EXPECT_THAT(current.ints, ElementsAre(10, 20, -3));
  EXPECT_THAT(current.lngs, ElementsAre(1));
  EXPECT_TRUE(current.strs.IsEmpty()) << "an empty section is still a shape";
  EXPECT_THAT(current.bins, ElementsAre(Hex("01"))) << "an absent section takes everything";
}

TEST(Property, ImpossibleCountsAndNestingAreDamagedData) {
  EXPECT_THROW(Property().Load(Hex("00000001 00000001 FFFFFFFF")), FormatException);
  // A huge positive count has a valid form, so it fails for lack of data, unlike the negative one
  // above.
  EXPECT_THROW(Property().Load(Hex("00000001 00000002 7FFFFFFF 00")), EOFException);

  Bytes nested = Property().ToByteArray();
  for (int i = 0; i < 100; ++i) {
    ByteArrayOutputStream parent;
    // One section, number 0, with one value: the block written next wraps the previous level. A
    // hundred levels must be refused by a depth limit, although each is well formed.
    parent.Write(Hex("00000001 00000000 00000001"));
    StreamUtil::WriteBlock(parent, nested);
    nested = parent.ToByteArray();
  }
  EXPECT_THROW(Property().Load(nested), FormatException);
}

TEST(SecureValues, NeverHoldThePlainValue) {
  for (const int64_t value : {int64_t{12345}, int64_t{-1}, INT64_MIN + 1}) {
    const SecureLong masked = value;
    EXPECT_EQ(masked.Get(), value);
    // Searches the object's own memory at each offset for the eight bytes of the plain value; null
    // means not found.
    EXPECT_EQ(memmem(&masked, sizeof masked, &value, sizeof value), nullptr);
  }
  EXPECT_EQ(SecureInt::Array(3)[2], 0);
  // The accented letter takes two bytes in UTF-8, C3 A9, and x adds 78.
  const SecureString text = SecureString("é") + "x";
  EXPECT_EQ(text.GetBytes(), Hex("C3A978"));
  EXPECT_TRUE(text == SecureString("éx"));
}

TEST(SecureValuesThreadTest, AReaderNeverMixesTwoAssignments) {
  SecureInt shared = 1;
  // Declared after the shared value, so its destructor stops and joins the writer before that
  // value goes away.
  const std::jthread writer([&](const std::stop_token& stop) {
    for (int i = 0; !stop.stop_requested(); ++i) shared = 1 + i % 2;
  });
  for (int i = 0; i < 100'000; ++i) {
    // Reads once into a local, so both comparisons judge the same read. Parts of two assignments
    // mixed together could unmask to something other than 1 or 2.
    const int seen = shared;
    ASSERT_TRUE(seen == 1 || seen == 2) << seen;
  }
}

}  // namespace
}  // namespace vomel
