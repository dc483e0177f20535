/*
 * Checks the text helpers: decoding Shift_JIS and telling it from UTF-8, splitting, replacing and
 * padding, parsing numbers, and URL coding. Most cases pair an input with its exact result, and
 * they pin down the odd corners that callers may depend on.
 */
#include <gmock/gmock.h>

#include "framework/core/core_services.h"
#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/jstring.h"
#include "framework/core/numbers.h"
#include "framework/core/string_util.h"
#include "framework/core/url_coding.h"
#include "support/bytes.h"

namespace vomel {
namespace {

using support::BytesOf;
using support::Hex;
using Texts = Vector<String>;

TEST(JString, TheShiftJisTableIsCodePage932WithoutTheUserArea) {
  const std::pair<uint16_t, char16_t> rows[] = {{0x5C, 0x5C},     {0x7E, 0x7E},     {0xA1, 0xFF61},   {0x815F, 0xFF3C},
                                                {0x8160, 0xFF5E}, {0x8161, 0x2225}, {0x817C, 0xFF0D}, {0x8740, 0x2460},
                                                {0xEAA4, 0x7199}, {0xED40, 0x7E8A}, {0xFC4B, 0x9ED1}, {0x80, 0},
                                                {0xF040, 0}};
  for (const auto& [code, unit] : rows) EXPECT_EQ(JString::GetUnicode(code), unit) << code;
  int mapped = 0;
  // 0 stands for no mapping, so counting over all 65536 codes finds a surplus or lost entry that
  // the rows above do not name.
  for (int code = 0; code <= 0xFFFF; ++code) mapped += JString::GetUnicode(code) != 0 ? 1 : 0;
  EXPECT_EQ(mapped, 7914);
}

TEST(JString, DecodesByTheEncodingsName) {
  EXPECT_EQ(JString::New(Hex("82A0 41"), "shift_jis"), "あA");
  // ED40 has an entry in the table, yet here ED gives a NUL and 40 is read by itself as @.
  EXPECT_EQ(JString::New(Hex("ED40"), "Shift_JIS"), String(1, u'\0') + "@");
  // A lead byte without its second byte throws here, whereas StringUtil::GetString gives U+FFFD
  // for it.
  EXPECT_THROW(JString::New(Hex("82"), "Shift_JIS"), IndexOutOfRangeException);
  EXPECT_THROW(JString::New(Hex("41"), "EBCDIC"), ArgumentException);
}

TEST(StringUtil, TellsUtf8FromShiftJis) {
  const struct {
    const char* bytes;
    const char* code;
    const char* text;
  } cases[] = {
      {"", "UTF-8", ""},
      {"E38182", "UTF-8", "あ"},
      {"82A0", "Shift_JIS", "あ"},
      {"41 EFBFBD", "UTF-8", "A\uFFFD"},  // The replacement character itself is well-formed.
      {"41 82", "Shift_JIS", "A\uFFFD"},  // Cut off after a lead byte.
      {"C0AF", "Shift_JIS", "ﾀｯ"},        // Over-long as UTF-8.
  };
  for (const auto& [bytes, code, text] : cases) {
    EXPECT_EQ(StringUtil::GetCode(Hex(bytes)), code) << bytes;
    EXPECT_EQ(StringUtil::GetString(Hex(bytes)), text) << bytes;
  }
}

TEST(StringUtil, Splits) {
  EXPECT_EQ(StringUtil::Split("a,,b,", ","), (Texts{"a", "", "b", ""}));
  // The blank piece is dropped and ASCII blanks are cut off, but the ideographic space before b
  // stays.
  EXPECT_EQ(StringUtil::Split(" a\t, ,　b", ",", true), (Texts{"a", "　b"}));
  EXPECT_EQ(StringUtil::Split(" a <> b", "<>", false, false, false), (Texts{" a ", " b"}));
  EXPECT_EQ(StringUtil::Split("", ","), Texts{});
  // An escaped comma does not split. The unknown escape \x vanishes together with its x, and so
  // does the lone backslash at the end.
  EXPECT_EQ(StringUtil::Split(R"(a\,b,c\\,d\t\n\xe\)", ",", false, false, true), (Texts{"a,b", "c\\", "d\t\ne"}));
  EXPECT_THROW(StringUtil::Split("a", ""), ArgumentException);
}

TEST(StringUtil, ReplaceSearchesAgainButAlwaysEnds) {
  EXPECT_EQ(StringUtil::Replace("a&&&&&b&&", "&&", "&"), "a&b&");
  EXPECT_EQ(StringUtil::Replace("aabb", "ab", ""), "");
  // The first step gives abca, which holds ab again and so becomes bcaca. With bbaa the search
  // could go on for ever, since aab turns into abbaa and then bbaabaa, which contains aab once
  // more; the result stays at abbaa.
  EXPECT_EQ(StringUtil::Replace("aab", "ab", "bca"), "bcaca");
  EXPECT_EQ(StringUtil::Replace("<name>!", "<name>", "I <name>"), "I <name>!");
  EXPECT_EQ(StringUtil::Replace("aab", "ab", "bbaa"), "abbaa");
  EXPECT_EQ(StringUtil::Replace("abc", "", "x"), "abc");
}

TEST(StringUtil, FillsPlaceholdersWithTranslatedArguments) {
  struct Shouting : CoreServices {
    String TranslateText(const String& text, bool /*tabCheck*/) override { return text.ToUpperCase(); }
  } services;
  CoreServices::Install(&services);
  // The arguments are "a<1>", "b" and an empty one. Filling <0> brings in a new <1>, which is
  // filled in turn, while <3> has no argument and stays.
  EXPECT_EQ(StringUtil::Replace("<0> and <2><3>", "a<1>\tb\t"), "AB and <3>");
  EXPECT_EQ(StringUtil::Replace("<0>", ""), "<0>");
  CoreServices::Install(nullptr);
}

TEST(StringUtil, PadsByUtf8Bytes) {
  EXPECT_EQ(StringUtil::FormatString("7", 3, '0'), "007");
  EXPECT_EQ(StringUtil::FormatString("7", 3, '0', true), "700");
  EXPECT_EQ(StringUtil::FormatString("1234", 3), "1234");
  // The kana has 3 bytes, so one space makes 4. Padding may overshoot: the wide space below takes
  // the length from 1 to 4 to 7 for a width of 5.
  EXPECT_EQ(StringUtil::FormatString("あ", 4), " あ");
  EXPECT_EQ(StringUtil::FormatString("a", 5, u'　'), "　　a");
}

TEST(StringUtil, LoadsUntrimmedLines) {
  const JarInflater jar(support::PackArchive({{"t.txt", BytesOf("a\r\nb\n")}}));
  // Only the line feed splits, so the carriage return stays. The final line feed leaves an empty
  // last line, which the flag drops.
  EXPECT_EQ(StringUtil::LoadStringArray(jar, "t.txt"), (Texts{"a\r", "b", ""}));
  EXPECT_EQ(StringUtil::LoadStringArray(jar, "t.txt", true), (Texts{"a\r", "b"}));
  EXPECT_FALSE(StringUtil::LoadStringArray(jar, "none.txt"));
}

TEST(Numbers, ParsesIntegers) {
  EXPECT_EQ(JInteger::ParseInt(" +42\r"), 42);
  EXPECT_EQ(JInteger::ParseInt("-2147483648"), INT32_MIN);
  // The 8 does not make this octal, which would give 10. Base 16 takes the 32 bits as they are, so
  // eight Fs are -1, and it refuses signs and blanks.
  EXPECT_EQ(JInteger::ParseInt("12", 8), 12);
  EXPECT_EQ(JInteger::ParseInt("FFFFffff", 16), -1);
  EXPECT_EQ(JInteger::ToHexString(-1), "ffffffff");
  EXPECT_EQ(JLong::ParseLong("-9000000000"), -9'000'000'000);
  for (const char* text : {"", " ", "+", "+-1", "1 2", "1.0", "0x1", "１"}) {
    EXPECT_THROW(JInteger::ParseInt(text), FormatException) << text;
  }
  for (const char* text : {"-1", " f", "100000000"}) EXPECT_FALSE(JInteger::TryParseInt(text, 16)) << text;
  EXPECT_THROW(JInteger::ParseInt("2147483648"), OverflowException);
  EXPECT_THROW(JShort::ParseShort("32768"), OverflowException);
}

TEST(Numbers, ParsesFloats) {
  // Commas between the digits before the point are skipped: -1234.5 * 10 = -12345. A number too
  // large for a float, such as 1e99, fails instead of becoming infinite.
  EXPECT_EQ(JFloat::ParseFloat(" -1,234.5e1 "), -12345.0f);
  EXPECT_EQ(JFloat::ParseFloat(".5"), 0.5f);
  for (const char* text : {"", "nan", "1.5f", ",1", "1.0,0", "1e99"}) EXPECT_FALSE(JFloat::TryParseFloat(text)) << text;
}

TEST(UrlCoding, EncodesLettersAndDigitsToo) {
  EXPECT_EQ(URLEncoder::Encode("a 1.*-_+あ😀"), "%61+%31.*-_%2B%E3%81%82%F0%9F%98%80");
  // The blank in "% 9" passes as an empty first digit, which leaves 9, a tab.
  EXPECT_EQ(URLDecoder::Decode("%61+b%e3%81%82😀% 9"), "a bあ😀\t");
  EXPECT_THROW(URLDecoder::Decode("a%4"), IndexOutOfRangeException);
  EXPECT_THROW(URLDecoder::Decode("%zz"), FormatException);
}

}  // namespace
}  // namespace vomel
