/*
 * Checks the list's index rules, its search for owned elements and the making of nested arrays.
 */
#include "framework/core/vector.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/core/exceptions.h"

namespace vomel {
namespace {

TEST(Vector, ABadIndexThrowsAndChangesNothing) {
  Vector<int> list = {1, 2};
  EXPECT_THROW(list[2], IndexOutOfRangeException);
  EXPECT_THROW(list.RemoveElementAt(-1), IndexOutOfRangeException);
  EXPECT_THROW(list.InsertElementAt(9, 3), IndexOutOfRangeException);
  EXPECT_THROW(Vector<int>().LastElement(), IndexOutOfRangeException);
  EXPECT_THROW(Vector<int>(-1), ArgumentException);
  // Inserting at the size itself appends, while one further throws. The comparison below also
  // shows that the failed calls left the list as it was.
  list.InsertElementAt(3, 2);
  EXPECT_EQ(list, (Vector<int>{1, 2, 3}));
}

TEST(Vector, FindsAnOwnedElementByPlainPointer) {
  Vector<std::unique_ptr<int>> list;
  list.Add(std::make_unique<int>(1));
  list.Add(std::make_unique<int>(2));
  // Equal in value to the second element but at another address, so it must not be found: the
  // search compares pointers, not what they point to.
  int stranger = 2;
  EXPECT_FALSE(list.RemoveElement(&stranger));
  EXPECT_TRUE(list.RemoveElement(list[0].get()));
  EXPECT_EQ(*list.FirstElement(), 2);
}

TEST(Vector, MakesNestedArrays) {
  EXPECT_EQ(JTool::MakeArray<int>(2, 3), (Vector<Vector<int>>{{0, 0, 0}, {0, 0, 0}}));
  Vector<bool> flags = JTool::MakeArray<bool>(2);
  flags[1] = true;
  EXPECT_EQ(flags.IndexOf(true), 1);
}

}  // namespace
}  // namespace vomel
