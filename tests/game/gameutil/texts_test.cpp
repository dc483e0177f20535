/*
 * Checks how amounts and counts are written in English and Japanese, by passing one table of
 * amounts through both languages. Speak has to come first in each test, as it loads the language
 * that the text functions use.
 */
#include "game/gameutil/texts.h"

#include <gtest/gtest.h>

#include "framework/core/config.h"
#include "framework/lang/language_state.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

struct Amount {
  const char* unit;
  int64_t value;
  const char* dollars;
  const char* english;
  const char* japanese;
};

// A dollar stands for 100 yen, cut towards zero: 199 gives $1. 万 is ten thousand, so 25万円 is
// 250,000 yen, written ¥250k or $2.5k.
constexpr Amount AMOUNTS[] = {
    {"円", 1234567, "$12,345", "¥1,234,567", "1,234,567円"},
    {"円", 199, "$1", "¥199", "199円"},
    {"円", -123456, "$-1,234", "¥-123,456", "-123,456円"},
    {"\\", 1500, "$15", "¥1,500", "\\1,500"},
    {"万円", 25, "$2.5k", "¥250k", "25万円"},
    {"万", -25, "$-2.5k", "¥-250k", "-25万"},
    {"万", -7, "$-0.7k", "¥-70k", "-7万"},
    {"G", 1200, "12G", "1,200G", "1,200G"},
};

class Texts : public testing::Test {
 protected:
  static void Speak(int language) {
    // The new language is set between Reset and Init, so that Init starts afresh with it.
    Language::Reset();
    Config::LANGUAGE = language;
    Config::ULVEX_EDITOR = false;
    Language::Init();
  }

  support::TempDataFolder data_;
};

TEST_F(Texts, InEnglishCountsLoseTheirUnits) {
  Speak(Config::LANGUAGE_ENGLISH);
  for (const Amount& a : AMOUNTS) {
    EXPECT_EQ(MoneyText(Currency::Dollar, a.unit, a.value, true), a.dollars);
    EXPECT_EQ(MoneyText(Currency::Yen, a.unit, a.value, true), a.english);
  }
  EXPECT_EQ(MoneyText(Currency::Yen, "円", 1000, false), "¥1000");
  EXPECT_EQ(UNI("人", 12), "12");
  // 300 times ten thousand is 3,000,000, written in thousands.
  EXPECT_EQ(UNI("万人", 300), "3,000k");
}

TEST_F(Texts, InJapaneseTheUnitsStay) {
  Speak(Config::LANGUAGE_JAPANESE);
  for (const Amount& a : AMOUNTS) EXPECT_EQ(MoneyText(Currency::Yen, a.unit, a.value, true), a.japanese);
  EXPECT_EQ(UNI("万人", 300), "300万人");
}

}  // namespace
}  // namespace orvanta
