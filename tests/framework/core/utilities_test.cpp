/*
 * Checks sorting, copying of ranges and random numbers, with fixed inputs and seeds so that each
 * run gives the same result.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "framework/core/array_util.h"
#include "framework/core/exceptions.h"
#include "framework/core/jrandom.h"
#include "framework/core/jsystem.h"

namespace vomel {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Looks at the tens only, so 12 and 11 count as equal and their order shows what a sort does with
// ties.
int CompareTens(int x, int y) { return x / 10 - y / 10; }

TEST(ArrayUtil, SortKeepsTheOrderOfEquals) {
  Vector<int> list = {99, 31, 12, 30, 11};
  // Sorting begins at index 1, which leaves 99 in front, and the end of -1 reaches through the
  // last element.
  ArrayUtil::Sort(list, 1, -1, CompareTens);
  EXPECT_THAT(list, ElementsAre(99, 12, 11, 31, 30));
}

TEST(ArrayUtil, QuickSortMakesItsExactExchanges) {
  Vector<int> list = {50, 11, 40, 12, 30};
  Vector<std::pair<int, int>> exchanges;
  // The callback has to do the exchange itself. The list goes from 30 11 40 12 50 to 12 11 40 30
  // 50 to 12 11 30 40 50, so 11, once before its equal 12, ends up behind it.
  ArrayUtil::QuickSort(list, CompareTens, [&](int x, int y) {
    exchanges.Add({x, y});
    std::swap(list[x], list[y]);
  });
  EXPECT_THAT(list, ElementsAre(12, 11, 30, 40, 50));
  EXPECT_THAT(exchanges, ElementsAre(Pair(0, 4), Pair(0, 3), Pair(2, 3)));
}

TEST(ArrayUtil, QuickSortSortsListsFullOfRepeats) {
  JRandom random(3);
  for (int size = 0; size < 60; ++size) {
    Vector<int> list(size);
    for (int& value : list) value = random.NextInt(8);
    Vector<int> expected = list;
    std::ranges::sort(expected);
    ArrayUtil::QuickSort(list);
    EXPECT_EQ(list, expected);
  }
}

TEST(JSystem, ArraycopyHandlesOverlapAndChecksItsRanges) {
  Vector<int> list = {1, 2, 3, 4};
  // Copying forwards one by one would spread the first 1 over the whole list.
  JSystem::Arraycopy(list, 0, list, 1, 3);
  EXPECT_THAT(list, ElementsAre(1, 1, 2, 3));
  JSystem::Arraycopy(list, 2, list, 1, 2);
  EXPECT_THAT(list, ElementsAre(1, 2, 3, 3));
  EXPECT_THROW(JSystem::Arraycopy(list, 0, list, 2, 3), IndexOutOfRangeException);
  // INT32_MAX + 2 does not fit an int, so the range check must not wrap around.
  EXPECT_THROW(JSystem::Arraycopy(list, INT32_MAX, list, 0, 2), IndexOutOfRangeException);
}

TEST(JRandom, AStreamDependsOnlyOnTheSeedAndItsName) {
  const auto firstDraw = [](uint64_t seed, const char* name) {
    JRandom::SetMasterSeed(seed);
    return JRandom::Named(name).NextInt();
  };
  const int battle = firstDraw(1, "battle");
  EXPECT_NE(firstDraw(1, "island"), battle);
  EXPECT_NE(firstDraw(2, "battle"), battle);
  EXPECT_EQ(firstDraw(1, "battle"), battle);
  // Only the low 32 bits of this seed count.
  EXPECT_EQ(JRandom(5).NextInt(), JRandom(5 + (1LL << 32)).NextInt());
}

TEST(JRandom, CoversItsRangeEvenly) {
  JRandom random(1);
  Vector<int> counts(5);
  // A negative bound counts by its size, so -5 gives 0 to 4, about 2000 times each.
  for (int i = 0; i < 10'000; ++i) ++counts[random.NextInt(-5)];
  for (const int count : counts) EXPECT_NEAR(count, 2000, 200);
  EXPECT_THROW(random.NextInt(0), ArgumentException);
}

}  // namespace
}  // namespace vomel
