#include "platform/engine/shared_library.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace platform {
namespace {

using Length = size_t (*)(const char*);

TEST(SharedLibraryTest, AMissingLibraryFindsNothingOfTheProgramsOwn) {
  SharedLibrary library("liborvanta-missing.so.0");
  // The program has this function: a lookup without a library would find it there.
  const Length length = library.Find("strlen");
  EXPECT_FALSE(library.IsOpen());
  EXPECT_EQ(length, nullptr);
  EXPECT_FALSE(library.FoundAll());
}

TEST(SharedLibraryTest, OneMissingFunctionFailsTheWholeLookup) {
  SharedLibrary library("libc.so.6");
  ASSERT_TRUE(library.IsOpen());
  Length length = library.Find("strlen");
  ASSERT_TRUE(library.FoundAll());
  EXPECT_EQ(length("four"), 4u);

  const Length missing = library.Find("orvanta_no_such_function");
  EXPECT_EQ(missing, nullptr);
  EXPECT_FALSE(library.FoundAll());
  // A function found after it does not make up for it.
  length = library.Find("strlen");
  EXPECT_NE(length, nullptr);
  EXPECT_FALSE(library.FoundAll());
}

}  // namespace
}  // namespace platform
