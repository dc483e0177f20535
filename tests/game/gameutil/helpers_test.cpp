/*
 * Pins down the exact results of the small helpers: array storage in saves, masked numbers, random
 * choice, arithmetic, geometry, text, worker threads and the checks of the resource loader. Most
 * tests stand alone and call a helper with edge values. Those that change global settings, the log
 * sink or the virtual clock depend on the order of their steps. OldSaveArrays needs a save,
 * because a value in it selects the older array layout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/property.h"
#include "framework/core/streams.h"
#include "game/gameutil/arrays.h"
#include "game/gameutil/data_exchange.h"
#include "game/gameutil/geometry.h"
#include "game/gameutil/housekeeping.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/random.h"
#include "game/gameutil/real_time.h"
#include "game/gameutil/save_arrays.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/thread_load_resource.h"
#include "game/gameutil/thread_pool.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "platform/engine/clock.h"
#include "platform/engine/debug_log.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

// A present array is a 0 byte, a four-byte length with the high byte first, then the elements; an
// absent one is a lone 1. Rows of a double array carry a presence byte and length of their own.
// Masked longs are stored as their plain value.
TEST(SaveArrays, HaveTheirExactBytes) {
  ByteArrayOutputStream os;
  Lib::WriteIntArray(os, Vector<int>{1, -1});
  Lib::WriteOptionalIntArray(os, std::nullopt);
  Lib::WriteByteDoubleArray(os, {{-2}, {}});
  Lib::WriteExLongArray(os, {ExLong(-1)});
  const Bytes expected = {0, 0, 0,   0, 2, 0, 0, 0, 1, 255, 255, 255, 255, 1,   0,   0,   0,   0,   2,   0,   0,  0,
                          0, 1, 254, 0, 0, 0, 0, 0, 0, 0,   0,   0,   1,   255, 255, 255, 255, 255, 255, 255, 255};
  EXPECT_EQ(os.ToByteArray(), expected);

  ByteArrayInputStream in(expected);
  // The defaults fill what the save is too short for: two stored numbers replace 7 and 8, and 9
  // stays.
  EXPECT_EQ(Lib::ReadIntArrayLength(in, {7, 8, 9}), (Vector<int>{1, -1, 9}));
  EXPECT_EQ(Lib::ReadIntArray(in), std::nullopt);
  EXPECT_EQ(Lib::ReadByteDoubleArray(in), (Lib::SavedRows<int8_t>{{Vector<int8_t>{-2}, Vector<int8_t>()}}));
  EXPECT_EQ(Lib::ReadExLongArray(in)->ElementAt(0).Get(), -1);
}

TEST(SaveArrays, KeepAnAbsentArrayOrRowApartFromAnEmptyOne) {
  // Absent, then an absent row and an empty one, then absent by any byte but 0.
  ByteArrayInputStream in(Bytes{1, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0});
  EXPECT_EQ(Lib::ReadIntArray(in), std::nullopt);
  EXPECT_EQ(Lib::ReadIntDoubleArray(in), (Lib::SavedRows<int>{{std::nullopt, Vector<int>()}}));
  EXPECT_EQ(Lib::ReadLongArray(in), std::nullopt);
  const Lib::SavedArray<ExInt> masked = Lib::ReadExIntArray(in);
  ASSERT_TRUE(masked);
  EXPECT_TRUE(masked->IsEmpty());
  // An absent array or row takes one byte and has no length after it; reading a length there would
  // shift all that follows.
  EXPECT_EQ(in.Available(), 0);
}

TEST(SaveArrays, RefuseALengthThatCannotFit) {
  // A length far beyond the data, a negative length, and one long of which a single byte is left.
  for (const Bytes& damaged :
       {Bytes{0, 127, 255, 255, 255, 1}, Bytes{0, 255, 255, 255, 255}, Bytes{0, 0, 0, 0, 1, 9}}) {
    ByteArrayInputStream in(damaged);
    EXPECT_THROW(Lib::ReadLongArray(in), IOException);
  }
}

class OldSaveArrays : public ApplicationTest {
 protected:
  OldSaveArrays() {
    apdat().save_ = AppData::MakeDefaultSave();
    // The readers look at this value in the save, so the save has to be made first.
    apdat().save_->ints[SAVEI_RESTORE_OLD_LOAD] = 1;
  }
};

TEST_F(OldSaveArrays, HaveNoPresenceBytesExceptTheMaskedOnes) {
  const Bytes stored = {0, 0, 0, 2, 0, 0, 0, 1, 255, 255, 255, 255, 0, 0, 0, 1, 0,
                        0, 0, 1, 7, 0, 0, 0, 0, 1,   0,   0,   0,   0, 0, 0, 0, 5};
  ByteArrayInputStream in(stored);
  EXPECT_EQ(Lib::ReadIntArray(in), (Vector<int>{1, -1}));
  EXPECT_EQ(Lib::ReadByteDoubleArray(in), (Lib::SavedRows<int8_t>{{Vector<int8_t>{7}}}));
  EXPECT_EQ(Lib::ReadExLongArray(in)->ElementAt(0).Get(), 5);
  EXPECT_EQ(in.Available(), 0);

  // The layout is chosen anew at each read, so clearing the value is enough to bring the presence
  // bytes back.
  apdat().save_->ints[SAVEI_RESTORE_OLD_LOAD] = 0;
  ByteArrayInputStream current(Bytes{1, 0, 0, 0, 0, 0});
  EXPECT_EQ(Lib::ReadIntArray(current), std::nullopt);
  EXPECT_EQ(Lib::ReadIntArray(current), Vector<int>());
}

TEST(MaskedNumbers, WrapAround) {
  ExByte small(100);
  // 200 does not fit a signed byte: 200 - 256 = -56.
  small.Add(100);
  EXPECT_EQ(small.ToString(), "-56");

  ExInt big(2147483647);
  big.Add(1);
  // The sum wraps at 32 bits before it is widened to a long.
  EXPECT_EQ(big.GetLong(), -2147483648LL);
  EXPECT_EQ(ExInt(-5).ToString(), "-5");
  EXPECT_EQ(ExLong().Get(), 0);

  const ExInt three(3);
  const ExInt otherThree(3);
  // Two objects that hold the same number hash differently, so the hash cannot be used to compare
  // values.
  EXPECT_NE(three.GetHashCode(), otherThree.GetHashCode());
}

TEST(Dice, ReachBothBoundsInEitherOrderAndNeverAnEmptyWeight) {
  std::set<int> spread;
  std::set<int> chosen;
  // Two hundred draws leave practically no chance that a possible value fails to come up.
  for (int i = 0; i < 200; ++i) {
    spread.insert(GetRand(2, -2));
    chosen.insert(RandomChoice(Vector<int>{0, 3, 0, 1}));
  }
  EXPECT_EQ(spread, (std::set{-2, -1, 0, 1, 2}));
  EXPECT_EQ(chosen, (std::set{1, 3}));
  // RandomChoice gives an index into the weights, or -1 when no weight is above zero.
  EXPECT_EQ(RandomChoice(Vector<int>{0, 0}), -1);
  EXPECT_EQ(Lib::GetRatioValue(-1, 50, 50), -1);
}

TEST(Maths, KeepTheirOddEdges) {
  // With the bounds crossed, 10 wins over 3.
  EXPECT_EQ(Clamp(5, 10, 3), 10);
  // A half is rounded away from zero.
  EXPECT_EQ(RoundFloat(-2.5F), -3);
  EXPECT_EQ(GetPageMax(21, 10), 3);
  // Only the digits count, not the sign.
  EXPECT_EQ(GetNumWidth(-100), 3);
  EXPECT_EQ(Lib::GetRatio(8, 10, 150), 150);
  // The remainder takes the sign of the dividend, as % does in C++.
  EXPECT_EQ(Lib::Col(Lib::COL_MOD, -7, 3), -1);
  EXPECT_EQ(Lib::Pow(-3, 5), 5);
  EXPECT_EQ(Lib::Bezier(0, 100, 0, 2048), 50);
  EXPECT_EQ(Lib::Sin(-30), -0.5F);
  EXPECT_EQ(RotaryMotion(210, 10), -5);
}

TEST(Arrays, SortLeavesEqualKeysInItsOwnOrder) {
  Vector<int> list = {21, 22, 10};
  // 21 and 22 share the key 2 and come out swapped, so callers cannot count on a stable sort.
  Lib::Sort(false, list, [](int value) { return value / 10; });
  EXPECT_EQ(list, (Vector<int>{10, 22, 21}));
  // Of -5 and 5, equal in size, the first one's index is given.
  EXPECT_EQ(GetMaxAbsIndex({2, -5, 5}), 1);
  EXPECT_EQ(GetInt2Array("1,2&3"), (Vector<Vector<int>>{{1, 2}, {3}}));
  EXPECT_EQ(SbyteArrayToInt(IntToByteArray({1, 2}), 3), (Vector<int>{1, 2, 0}));
}

TEST(Arrays, CheckLengthTakesTheRowLast) {
  const Vector<Vector<int>> rows = {{1}, {1, 2, 3}};
  // The column comes before the row: column 2 exists in row 1, which has three elements. Swapped,
  // the call asks for a row 2 that is not there.
  EXPECT_TRUE(Lib::CheckLength(rows, 2, 1));
  EXPECT_FALSE(Lib::CheckLength(rows, 1, 2));
  EXPECT_FALSE(Lib::CheckLength(rows, 1, 0));
  EXPECT_FALSE(Lib::CheckLength(rows, -1, 0));
  EXPECT_FALSE(Lib::CheckLength(Vector<int>(), 0));
  EXPECT_TRUE(CheckLength(rows, 1));
}

TEST(Geometry, PolygonsOwnTheirRightAndBottomEdges) {
  const Point square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // With only the right and bottom edges included, two squares side by side do not both claim a
  // point on their common edge.
  for (const Point in : {Point{5, 5}, {10, 5}, {5, 10}}) EXPECT_TRUE(CheckPointInPolygon(in.x, in.y, square));
  for (const Point out : {Point{15, 5}, {0, 5}, {5, 0}}) EXPECT_FALSE(CheckPointInPolygon(out.x, out.y, square));
  // The box runs from 90 to 110 and from -5 to 15; cut to the area, 10 by 15 remain. A box that
  // only touches the edge gives nothing.
  EXPECT_EQ(Lib::ClipArea({0, 0, 100, 100}, {90, -5, 20, 20}), (Box{90, 0, 10, 15}));
  EXPECT_EQ(Lib::ClipArea({0, 0, 100, 100}, {100, 0, 5, 5}), std::nullopt);
  EXPECT_EQ(GetEvenlyDivisionArea(0, 100, 4, 2, 3).right, 98);
}

TEST(Strings, SeparateEraseAndMask) {
  // The sign is not counted as a digit, so -123 gets no comma.
  EXPECT_EQ(CommaSeparate(-123) + " " + CommaSeparate(-1234567), "-123 -1,234,567");
  EXPECT_EQ(CommaSeparate(String("1200")) + " " + CommaSeparate(String("0.99")), "1,200 0.99");
  // <0> takes the argument "b"; the colour tags go, and so do the stray > and the unclosed tag at
  // the end.
  EXPECT_EQ(Lib::GetEraseTagStr("a<co=ff0000><0></co>>c<open", "b"), "abc");
  // 3725 is 3600 + 2 * 60 + 5, and a negative time shows as zero seconds.
  EXPECT_EQ(Lib::GetTimeStr(3725) + Lib::GetTimeStr(-10), "1時間02分05秒00秒");
  EXPECT_EQ(Lib::ConvBlockWord("クソ島"), "クソ島");
  // Masking depends on the language: the same word passed unchanged just before. Each blocked
  // character becomes one asterisk.
  Config::LANGUAGE = Config::LANGUAGE_JAPANESE;
  EXPECT_EQ(Lib::ConvBlockWord("クソ島クソ"), "**島**");
}

TEST(DataExchange, RefusesAChangedText) {
  const String text = exchange::IntentUtil::PackSendData(Bytes{1, 2, 3});
  EXPECT_EQ(exchange::IntentUtil::UnpackReceivedData(text), (Bytes{1, 2, 3}));
  // The replacement is picked to differ from the first character, so the text is sure to change.
  EXPECT_ANY_THROW(exchange::IntentUtil::UnpackReceivedData((text[0] == 'A' ? "B" : "A") + text.SubstringJ(1)));
}

TEST(FpsBoost, MakesUpForSlowFramesWithExtraUpdates) {
  platform::Clock::UseVirtualTime();
  Lib::FpsBoost boost;
  bool skipping = false;
  // A hundred slow frames of 72 ms come first, so that the measured rate has settled before the
  // updates are counted. The 14 frames then ask for 3 updates more than one each.
  for (int frame = 0; frame < 100; ++frame, platform::Clock::Sleep(72)) skipping = boost.CheckFpsBoost();
  int updates = 0;
  for (int frame = 0; frame < 14; ++frame) updates += boost.GetFpsSkipNum();
  EXPECT_TRUE(skipping);
  EXPECT_EQ(updates, 17);
}

TEST(ThreadPool, RaisesAFailureOnlyAfterAllItemsHaveRun) {
  std::atomic<bool> ran = false;
  ThreadPool::QueueThread([] { throw IOException("a broken pack"); });
  ThreadPool::QueueThread([&] { ran = true; });
  // Waiting for the count to reach zero lets the second item finish before IsWork throws the
  // failure kept from the first.
  platform::Clock::WaitUntil([] { return ThreadPool::GetWorkCount() == 0; });
  EXPECT_THROW(ThreadPool::IsWork(), IOException);
  EXPECT_TRUE(ran);
  platform::Clock::Shutdown();
}

TEST(ThreadPool, ReadsTheProcessorCountOnce) {
  Vector<std::string> printed;
  platform::SetDebugLogSink([&](std::string_view line) { printed.Add(std::string(line)); });
  Config::PRINT = true;
  // The old value is kept and put back below, so that later tests find the setting as it was.
  const bool debug = std::exchange(Config::DEBUG, false);
  ThreadPool::SetThreadMax();
  ThreadPool::SetThreadMax();
  ThreadPool::SetThreadMin();
  Config::DEBUG = debug;
  Config::PRINT = false;
  // The sink holds a reference to printed, so it must be removed before that list goes out of
  // scope.
  platform::SetDebugLogSink({});
  EXPECT_THAT(printed, ::testing::ElementsAre(::testing::StartsWith("processorCount = ")));
}

TEST(ResourceLoader, RefusesABadListAndForeignHints) {
  const auto loaderOf = [](Vector<ResourcePack> list) {
    ThreadLoadResource(
        std::move(list), [](int) { return nullptr; }, [](int, auto) {});
  };
  EXPECT_THROW(loaderOf({{1, 255}}), ArgumentException);
  EXPECT_THROW(loaderOf({{1}, {1, 512}}), ArgumentException);

  ImageAtlasUtil hints;
  const Bytes forPackTwo = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 2, 0};
  EXPECT_FALSE(hints.Load({0, 0, 0, 1}, {{2, 512}}));
  // Hints count only for the same pack at the same atlas size: these fit pack 2 at 512 and are
  // refused at 256.
  EXPECT_FALSE(hints.Load(forPackTwo, {{2, 256}}));
  EXPECT_TRUE(hints.Load(forPackTwo, {{2, 512}}));
}

TEST(ResourceLoader, ChecksEverySizeBeforeRepeatsAndLogsWhatItRaises) {
  Vector<std::string> printed;
  platform::SetDebugLogSink([&](std::string_view line) { printed.Add(std::string(line)); });
  Config::PRINT = true;
  const auto loaderOf = [](Vector<ResourcePack> list) {
    ThreadLoadResource(
        std::move(list), [](int) { return nullptr; }, [](int, auto) {});
  };
  try {
    // This list breaks both rules, so the message tells which check came first: it must not be the
    // one about repeats.
    loaderOf({{1, 512}, {1, 255}});
    ADD_FAILURE() << "a size below 256 passed";
  } catch (const ArgumentException& e) {
    EXPECT_THAT(e.what(), ::testing::Not(::testing::HasSubstr("同じ")));
  }
  // Only 300 is changed, to 512, and so only it is logged; the exact 512 and the default size pass
  // in silence.
  loaderOf({{2, 300}, {3, 512}, {4}});
  Config::PRINT = false;
  platform::SetDebugLogSink({});
  EXPECT_THAT(printed, ::testing::ElementsAre("アトラスサイズは256以上に設定してください",
                                              "rsId 2 のアトラスサイズ調整 300 → 512"));
}

}  // namespace
}  // namespace orvanta
