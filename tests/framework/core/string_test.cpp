/*
 * Checks a string that counts in UTF-16 units but takes and gives UTF-8: malformed input, joining,
 * searching, cutting and bad indexes.
 */
#include "framework/core/string.h"

#include <gtest/gtest.h>

#include "framework/core/exceptions.h"

namespace vomel {
namespace {

TEST(String, CountsUtf16UnitsAndGivesUtf8Back) {
  const String text = "aé島🏝";
  EXPECT_EQ(text.View(), u"aé島🏝");
  // The island needs a surrogate pair, so 1 + 1 + 1 + 2 = 5. The cut at 4 below leaves half the
  // pair, which becomes U+FFFD.
  EXPECT_EQ(text.Length(), 5);
  EXPECT_EQ(text.ToUtf8(), "aé島🏝");
  EXPECT_TRUE(text == "aé島🏝");
  EXPECT_FALSE(text == "aé島");
  EXPECT_EQ(text.SubstringJ(0, 4).ToUtf8(), "aé島\uFFFD");
}

TEST(String, ReplacesMalformedUtf8) {
  // A sequence that is merely cut off gives one U+FFFD for all its bytes. Where the second byte
  // cannot follow the first, as in an encoded surrogate (ED A0) or above U+10FFFF (F4 90), each
  // byte gives its own.
  const std::pair<const char*, const char16_t*> cases[] = {{"\x80z", u"\uFFFDz"},
                                                           {"\xE3\x81", u"\uFFFD"},
                                                           {"\xE3\x81z", u"\uFFFDz"},
                                                           {"\xC0\xAF", u"\uFFFD\uFFFD"},
                                                           {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                                                           {"\xF4\x90", u"\uFFFD\uFFFD"}};
  for (const auto& [bytes, units] : cases) EXPECT_EQ(String(bytes), String(units));
}

TEST(String, JoinsTextsAndNumbers) {
  const String name = "Pip";
  EXPECT_EQ("<" + name + ':' + -12 + u'★' + int64_t{1} * 5000000000 + 1.5f + true + name + std::string(">"),
            "<Pip:-12★50000000001.5truePip>");
  EXPECT_EQ(3 + name, "3Pip");
  EXPECT_EQ(String::ValueOf(uint8_t{200}), "200");
}

TEST(String, SearchesAndCuts) {
  const String text = "abcabc";
  EXPECT_EQ(text.IndexOf("bc", 2), 4);
  EXPECT_EQ(text.IndexOf('z'), -1);
  // An empty prefix matches even past the end, whereas a negative start throws.
  EXPECT_TRUE(text.StartsWith("", 9));
  EXPECT_TRUE(text.StartsWith("c", 5));
  EXPECT_FALSE(text.StartsWith("cd", 5));
  EXPECT_EQ(text.SubstringJ(6), "");
  // Inserted text is not searched again, unlike in StringUtil::Replace.
  EXPECT_EQ(text.ReplaceAll("a", "aa"), "aabcaabc");
  EXPECT_EQ(String(" \ta b\u3000").Trim(), "a b");
  EXPECT_TRUE(String("ÄBＣ").EqualsIgnoreCase("äbｃ"));
}

TEST(String, RefusesBadIndexes) {
  const String text = "abc";
  EXPECT_THROW(text[3], IndexOutOfRangeException);
  EXPECT_THROW(text[-1], IndexOutOfRangeException);
  EXPECT_THROW(text.SubstringJ(2, 1), IndexOutOfRangeException);
  EXPECT_THROW(text.SubstringJ(0, 4), IndexOutOfRangeException);
  EXPECT_THROW(text.StartsWith("a", -1), IndexOutOfRangeException);
}

}  // namespace
}  // namespace vomel
