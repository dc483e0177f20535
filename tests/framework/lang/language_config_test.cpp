/*
 * Checks how the language settings file is parsed and which values apply to a language code.
 * SettingsOf parses a text into a new LanguageConfig and returns priority and flag as a pair, so
 * the cases differ in the text and the code asked for.
 */
#include "framework/lang/language_config.h"

#include <gtest/gtest.h>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "support/bytes.h"

namespace vomel {
namespace {

using Result = std::pair<int, int>;

/// The priority and flag of `code` in the English build, with the archive present.
Result SettingsOf(const char* file, const char* code) {
  Config::LANGUAGE = Config::LANGUAGE_ENGLISH;
  LanguageConfig config;
  // Switched on by hand, as no archive is opened here.
  config.enable_ = true;
  config.Load(support::BytesOf(file));
  const auto settings = config.GetLanguageSettings(code);
  return {settings.priority_, settings.flag_};
}

TEST(LanguageConfigTest, FallsBackFromCodeToLanguageToGlobalToDefault) {
  const char* const file =
      "flag = nonsense before any header\n[Config]\nversion = 3\n; a comment\n[global settings]\nflag = switch\n"
      "[ language settings ]\r\ncode = zh\npriority = 2\ncode = zh-TW!\nflag = Create|\ncode = ko\ncode = ko\n";
  EXPECT_EQ(SettingsOf(file, "zh-HK"), Result(204, 1));
  // Codes match regardless of case and outer spaces.
  EXPECT_EQ(SettingsOf(file, " ZH-tw"), Result(2, 6));
  EXPECT_EQ(SettingsOf(file, "ko"), Result(0, 1));
  EXPECT_EQ(SettingsOf(file, "en-US"), Result(200, 1));
  EXPECT_EQ(SettingsOf("", "ja-JP"), Result(100, 4));
  EXPECT_EQ(SettingsOf("", "ko"), Result(0, 3));
  // An empty flag leaves the default of 3 in force, as with an empty file.
  EXPECT_EQ(SettingsOf("[language settings]\ncode=ko!\nflag=", "ko"), Result(0, 3));
}

TEST(LanguageConfigTest, ASectionForThisBuildWinsInEitherOrder) {
  EXPECT_EQ(SettingsOf("[global settings]\nflag=switch\n[global settings.en]\nflag=create", "fr").second, 2);
  EXPECT_EQ(SettingsOf("[global settings.en]\nflag=create\n[global settings]\nflag=switch", "fr").second, 2);
  // A section for another build is skipped unread, so its malformed line raises no error.
  EXPECT_EQ(SettingsOf("[global settings]\nflag=switch\n[global settings.ja]\nbroken", "fr").second, 1);
}

// The bad line is the fourth of the text and is reported with the number 3. Its tab shows as a
// space in the message.
TEST(LanguageConfigTest, NamesAMalformedLine) {
  for (const String line : {"no\tsetting", "priority = high", "flag = fly"}) {
    try {
      SettingsOf(("[language settings]\n\ncode = fr\n" + line).ToUtf8().c_str(), "fr");
      ADD_FAILURE() << line;
    } catch (const FormatException& e) {
      EXPECT_EQ(e.Message(), "Failed to load language setting.\r\n3:" + line.ReplaceAll("\t", " "));
    }
  }
  // A priority that comes before any code belongs to no language and is refused.
  EXPECT_THROW(SettingsOf("[language settings]\npriority = 1", "fr"), FormatException);
}

}  // namespace
}  // namespace vomel
