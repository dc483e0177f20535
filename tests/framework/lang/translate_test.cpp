/*
 * Checks how a text is looked up and put into English, from the spelling of the key to the tags of
 * the result. A lookup tries the tables the game has set, then the built-in ones, with soft labels
 * after texts, and a text that is not found comes back with only its markup normalized. Tables and
 * language are process-wide state, so each test starts from a reset. The last two tests cover
 * allocation and a table swap during lookups on another thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "framework/core/config.h"
#include "framework/core/jlocale.h"
#include "framework/lang/language.h"
#include "framework/lang/language_state.h"
#include "framework/lang/text_table.h"
#include "support/allocation_counter.h"

namespace vomel::Language {
namespace {

class TranslateTest : public ::testing::Test {
 protected:
  // Without the reset, tables set by one test would answer the lookups of the next.
  TranslateTest() {
    Reset();
    Config::LANGUAGE = Config::LANGUAGE_ENGLISH;
  }

  static void ExpectTranslations(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [text, expected] : cases) EXPECT_EQ(TranslateText(text), String(expected)) << text;
  }
};

TEST_F(TranslateTest, FindsBuiltInTextsThroughTagsAndLineBreaks) {
  const char* const oops = "Oh, dear... We <co=60,100,200>can't seem to contact</co> corporate HQ.";
  // All three kinds of line break find the same row, and a colour may be decimal or hex, since
  // 60,100,200 is 3C64C8. A backslash turns into a yen sign even in a text that no row matches,
  // and an unknown text still gets its colour in lower case.
  ExpectTranslations({
      {"はい", "Yes"},
      {"起動できません。", "You can not start."},
      {"<po=c>はい", "<po=c>Yes"},
      {"<po=c>はい</co></si>", "<po=c>Yes</co></si>"},
      {"はい</CO>", "はい</CO>"},
      {"は\bい\\", "はい¥"},
      {"システムの都合上 / | < > \\ は使えません", "Do not use: / | < > ¥"},
      {"アイテムが無事に\n届きました", "Your purchase is here!"},
      {"アイテムが無事に\r\n届きました", "Your purchase is here!"},
      {"アイテムが無事に<br>届きました", "Your purchase is here!"},
      {"おっと…<br>本部との<co=60,100,200>通信に失敗</co>してしまいました。", oops},
      {"おっと…<br>本部との<co=3C64C8>通信に失敗</co>してしまいました。", oops},
      {"<co=0,112,255><0>さん</co><br>を承認しました。", "<co=0070FF><0></co><br>added."},
      {"設定します", ""},
      {"該当 無し", "該当 無し"},
      {"ﾆｯｸﾈｰﾑ ", "nickname"},
      {"<co=FF00AA>Unknown\nText<co=", "<co=ff00aa>Unknown\nText<co="},
      {"", ""},
  });
}

TEST_F(TranslateTest, FilesGameRowsUnderEverySpellingOfTheirKey) {
  // The first of two equal keys wins, and a row with a single cell is ignored. A leading <po=c> is
  // optional in the lookup, and tags left open by a translation are closed. The two-colour row is
  // found with both colours closed or neither, but not with one. Unlike a built-in row, a game row
  // with a line break is not found through <br>.
  SetTextTable({{"<co=255, 0, 16>赤", "Red"},
                {"や～い", "Hey"},
                {"<po=c>中央", "<po=c><co=ff0000><si=8>Centre"},
                {"左\\t右", "Left\\tRight"},
                {"二\n行", "Two lines"},
                {"はい", "Aye"},
                {"はい", "Second"},
                {"欠け"},
                {"<co=128,128,128>灰<co=0,132,255>青", "Grey, blue"},
                {}});
  ExpectTranslations({
      {"<co=FF0010>赤", "Red"},
      {"<co=255,0,16>赤</co>", "Red"},
      {"<co=ff0010>赤</co>", "Red</co>"},
      {"や〜い", "Hey"},
      {"中央", "<co=ff0000><si=8>Centre</co></si>"},
      {"左\t右", "Left\tRight"},
      {"二\n行", "Two lines"},
      {"二<br>行", "二<br>行"},
      {"はい", "Aye"},
      {"欠け", "欠け"},
      {"<co=128,128,128>灰<co=0,132,255>青</co></co>", "Grey, blue"},
      {"<co=808080>灰<co=0084FF>青", "Grey, blue"},
      {"<co=128,128,128>灰<co=0,132,255>青</co>", "<co=128,128,128>灰<co=0,132,255>青</co>"},
  });
  // "はい" was answered with "Aye" just above, so a remembered answer has to go along with the
  // table.
  ClearTextTable();
  EXPECT_EQ(TranslateText("はい"), "Yes");
}

TEST_F(TranslateTest, TranslatesCellsOnlyWhenAsked) {
  // Splitting keeps empty cells and the trailing tab, and trims the blanks around each translated
  // cell. Unsplit, the whole string is one unknown key and keeps its blanks.
  EXPECT_EQ(TranslateText(" はい \t\tいいえ\t", true), "Yes\t\tNo\t");
  EXPECT_EQ(TranslateText(" はい \tいいえ", false), " はい \tいいえ");
}

TEST_F(TranslateTest, FillsPlaceholdersWithTranslatedArguments) {
  EXPECT_EQ(LT("ﾌﾟﾚｲ <0>時間<1>分", "2\t5"), "Play time: 2 hr 5 min");
  EXPECT_EQ(LT("ﾌﾟﾚｲ <0>時間<1>分"), "Play time: <0> hr <1> min");
  EXPECT_EQ(LT("<0>P", -5), "-5");
  // Tabs separate the arguments. A trailing \b keeps an argument from being translated and is
  // itself removed. Inserted text is not searched for placeholders again, as the last case shows.
  EXPECT_EQ(LT("<1>/<0>/<1>", "春\t春\b"), "春/Spring/春");
  EXPECT_EQ(LT("[<0>]", "a<0>"), "[a<0>]");
}

TEST_F(TranslateTest, SoftLabelsComeAfterTexts) {
  // TranslateText falls back to the soft labels only when no text row matches, so "決定" stays "OK"
  // whatever the soft table says. TranslateSoftLabel never consults the texts.
  EXPECT_EQ(TranslateText("決定"), "OK");
  EXPECT_EQ(TranslateSoftLabel("決定"), "Confirm");
  EXPECT_EQ(TranslateText("戻る"), "Back");
  EXPECT_EQ(TranslateSoftLabel("春"), "春");
  SetSoftLabelTable({{"戻る", "\\Return"}, {"決定", "Go"}});
  EXPECT_EQ(TranslateText("戻る"), "¥Return");
  EXPECT_EQ(TranslateText("決定"), "OK");
  EXPECT_EQ(TranslateSoftLabel("決定"), "Go");
}

TEST_F(TranslateTest, JapaneseUsesOnlyTheGamesTables) {
  Config::LANGUAGE = Config::LANGUAGE_JAPANESE;
  SetTextTable({{"島", "しま"}});
  ExpectTranslations({{"はい", "はい"}, {"戻る", "戻る"}, {"島", "しま"}, {"<co=3C64C8>\\", "<co=3c64c8>¥"}});
  EXPECT_EQ(GetLanguageCode(), "ja-JP");
  EXPECT_EQ(GetFolder(), "Japanese.lproj");
  EXPECT_TRUE(IsJapaneseStyleTextLayout());
  EXPECT_EQ(Get(JLocale("ja", "")), JAPANESE);
  EXPECT_EQ(Get(JLocale("ja", "US")), ENGLISH);
}

TEST_F(TranslateTest, ClosesOpenTagsInOpeningOrder) {
  // Two <co> and one <si> are open against a single </co>, which leaves one of each. They are
  // closed in the order they were opened, not nested. A closing tag before its opening one does
  // not count.
  EXPECT_EQ(AdjustMacroScope("<co=1><si=2><co=3>a</co>"), "<co=1><si=2><co=3>a</co></co></si>");
  EXPECT_EQ(AdjustMacroScope("</st><co=1>a</co><st=b>"), "</st><co=1>a</co><st=b></st>");
}

TEST_F(TranslateTest, EveryBuiltInRowIsFoundAndInEnglish) {
  for (const Table* table : {&BuiltInTextRows(), &BuiltInSoftLabelRows()}) {
    std::set<String> keys;
    for (const auto& row : *table) {
      EXPECT_TRUE(keys.insert(row[0]).second) << row[0];
      const String english = table == &BuiltInTextRows() ? TranslateText(row[0]) : TranslateSoftLabel(row[0]);
      EXPECT_EQ(english, NormalizeTranslation(row[1]).ReplaceAll("\\", "¥"));
      // Japanese characters lie above this range, so a translation that was left in Japanese fails
      // here.
      for (const char16_t c : english) EXPECT_TRUE(c < 0x100 || c == u'￥' || c == u'＄') << english;
      for (const char* placeholder : {"<0>", "<1>", "<2>"}) {
        EXPECT_EQ(row[0].Contains(placeholder), english.Contains(placeholder)) << english;
      }
    }
  }
}

TEST_F(TranslateTest, AllocatesNothingOnceWarm) {
  SetTextTable({{"島", "An island far out at sea"}});
  const String unchanged[] = {"A text that no table knows", "<po=c><co=ff0000>Tagged text</co>", "First line\nsecond",
                              "A cell\tand another"};
  const String key = "島";
  String storage;
  const auto translateAll = [&] {
    // An unchanged text must come back as the very object passed in, not as a copy. A translated
    // one is written to storage, which lives outside the lambda so that the second round can use
    // it again.
    for (const String& text : unchanged) EXPECT_EQ(&TranslateText(text, true, storage), &text);
    EXPECT_EQ(&TranslateText(key, true, storage), &storage);
  };
  translateAll();
  const support::AllocationCounter allocations;
  translateAll();
  EXPECT_EQ(allocations.Count(), 0);
}

using TranslateThreadTest = TranslateTest;

TEST_F(TranslateThreadTest, AWorkerSeesOneTableOrTheOther) {
  SetTextTable({{"島", "Island"}, {"海", "Sea"}});
  std::atomic<int> lookups = 0;
  std::jthread worker([&](const std::stop_token& stop) {
    for (; !stop.stop_requested(); ++lookups) {
      // The two cells must come from one table: "Island\tOcean" would mean that the swap fell
      // between them.
      const String text = TranslateText("島\t海");
      EXPECT_TRUE(text == "Island\tSea" || text == "Isle\tOcean") << text;
    }
  });
  // Waiting for a number of lookups, not of swaps, makes sure that the worker really ran
  // alongside. On leaving the test, the jthread asks its loop to stop and joins before lookups is
  // destroyed.
  while (lookups < 2000) {
    SetTextTable({{"島", "Isle"}, {"海", "Ocean"}});
    SetTextTable({{"島", "Island"}, {"海", "Sea"}});
  }
}

}  // namespace
}  // namespace vomel::Language
