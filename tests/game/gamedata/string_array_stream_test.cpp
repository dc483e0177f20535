/*
 * Reads fields off one line of text in order, as the rows of the tables do, and checks what is
 * kept, what is trimmed and what is refused. Each getter takes up the fields it needs, so the
 * order of the calls has to match the text.
 */
#include "game/gamedata/string_array_stream.h"

#include <gtest/gtest.h>

#include "framework/core/exceptions.h"

namespace orvanta {
namespace {

TEST(StringArrayStream, KeepsEmptyFieldsAndTrimsOnlyNumbers) {
  StringArrayStream fields("+7\t 12 \t\t 12 \t200\t-3\r");
  EXPECT_EQ(fields.GetInt(), 7);
  EXPECT_EQ(fields.GetString(), " 12 ");
  EXPECT_EQ(fields.GetString(), "");
  EXPECT_EQ(fields.GetShort(), 12);
  // 200 does not fit a signed byte and wraps to 200 - 256 = -56. The carriage return after -3 is
  // trimmed as well.
  EXPECT_EQ(fields.GetByte(), -56);
  EXPECT_EQ(fields.GetLong(), -3);
  EXPECT_FALSE(fields.IsRead());
  EXPECT_THROW(fields.GetString(), FormatException);
  EXPECT_FALSE(StringArrayStream(String()).IsRead());
}

TEST(StringArrayStream, ReadsCountedArraysAndANegativeCountAsNone) {
  StringArrayStream fields("2/4/9/-1/2/1/5/0/1/1/-1/ 2 | x | y |z/-1/-1/0/a,,b, /end", "/");
  EXPECT_EQ(fields.GetIntArray(), (Vector<int>{4, 9}));
  EXPECT_EQ(fields.GetIntArray(), std::nullopt) << "and only its count is read";
  EXPECT_EQ(fields.GetDoubleArray(), (Vector<Vector<int>>{{5}, {}}));
  EXPECT_EQ(fields.GetByteDoubleArray(), (Vector<Vector<uint8_t>>{{255}}));
  // The count stands inside the field: 2 takes x and y, and the surplus z is dropped.
  EXPECT_EQ(fields.GetStringArray(), (Vector<String>{"x", "y"}));
  EXPECT_EQ(fields.GetDoubleArray(), std::nullopt);
  EXPECT_EQ(fields.GetStringArray(), std::nullopt);
  EXPECT_EQ(fields.GetIntArray(), Vector<int>());
  // Empty and blank pieces are left out.
  EXPECT_EQ(fields.GetSplit(","), (Vector<String>{"a", "b"}));
  EXPECT_EQ(fields.GetString(), "end");
}

TEST(StringArrayStream, RefusesMalformedFields) {
  for (const char* text : {"1.5", "0x10", "1,000", "5x", " ", "2147483648"}) {
    EXPECT_THROW(StringArrayStream(String(text)).GetInt(), FormatException) << text;
  }
  EXPECT_THROW(StringArrayStream("32768", "/").GetShort(), FormatException);
  // A negative count is fine for a whole list, but not for a row within one.
  EXPECT_THROW(StringArrayStream("1/-1", "/").GetDoubleArray(), FormatException);
  // The count must be checked against the fields left before room is made for it.
  EXPECT_THROW(StringArrayStream("2000000000/1", "/").GetIntArray(), FormatException);
  EXPECT_THROW(StringArrayStream("2|a", "/").GetStringArray(), FormatException);
}

}  // namespace
}  // namespace orvanta
