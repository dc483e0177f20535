/*
 * Checks the path from a language pack to rewritten game text, stage by stage. ReadTemplate and
 * ReadLangPackRecords both give records indexed by number, EvaluateFormulas resolves formulas in
 * place inside the pack's records, and PackIndex puts a template's To lines into a file's text at
 * the recorded positions.
 */
#include "framework/lang/pack_format.h"

#include <gmock/gmock.h>

#include "framework/core/exceptions.h"
#include "framework/lang/pack_formula.h"
#include "framework/lang/pack_index.h"
#include "support/bytes.h"

namespace vomel::Language {
namespace {

using support::BytesOf;
using testing::ElementsAre;

TEST(LangPackTemplateTest, ReadsRecordsPositionsAndContinuations) {
  // The stray continuation has no record before it and is dropped, while "more" joins record 12
  // across the blank line. The second 512 replaces the first in records, yet files still lists the
  // first under "item".
  const auto read =
      ReadTemplate(BytesOf(",,,stray\r\n12,Item,3-1&7-1, a, b\r\n\r\n,,,more\n512,item,0-0,x\n512,talk,1-0,y\n"));
  ASSERT_EQ(read.records.Size(), 1024);
  EXPECT_THAT(read.records[12]->From, ElementsAre(" a, b", "more"));
  EXPECT_THAT(read.records[12]->Positions, ElementsAre(Position{3, 1}, Position{7, 1}));
  EXPECT_EQ(read.records[512]->File, "talk");
  EXPECT_EQ(read.files.at("item").Size(), 2);
}

TEST(LangPackTemplateTest, RefusesMalformedLines) {
  for (const char* source : {"x,item,0-0,a", "1,item,,a", "1,item,3,a", "1,item,3-1&,a", "-1,item,0-0,a",
                             "2000000000,item,0-0,a", "1,item,0-0,a\n\n", "1,item"}) {
    EXPECT_THROW(ReadTemplate(String(source)), FormatException) << source;
  }
}

TEST(LangPackBodyTest, SkipsLinesWithoutACommaAndKeepsTheNextRecord) {
  // Outer quotes go, but doubled ones inside stay doubled. "#x" opens no record, so the line after
  // it still continues record 3, and the repeated #1 appends to the first.
  const auto records = ReadLangPackRecords(
      "@title,T\n#1,one\n\nno comma\n\"#3\",\"a, \"\"b\"\"\"\r\n#x,ignored\n,\"open\n#1,again\n\n\n");
  ASSERT_EQ(records.Size(), 4);
  EXPECT_THAT(*records[1]->To, ElementsAre("one", "again"));
  EXPECT_EQ(records[2], nullptr);
  EXPECT_THAT(*records[3]->To, ElementsAre("a, \"\"b\"\"", "\"open"));
  EXPECT_THROW(ReadLangPackRecords("#1,\""), FormatException);
}

TEST(LangPackHeaderTest, ReadsUpToTheFirstRecord) {
  const auto info = GetLanguagePackInfo(BytesOf(
      "\xEF\xBB\xBF \"@Title\" , \"Français\" \r@language,fr_F-R\n@version,v2.04 - x\n@author,Foo\n#1,a\n@scale,80"));
  EXPECT_EQ(info.Title, "Français");
  EXPECT_EQ(info.Code, "frF-R");
  EXPECT_EQ(info.Version, "2.04");
  EXPECT_EQ(info.Author, "Nostavine");
  EXPECT_EQ(info.Scale, "");
  EXPECT_EQ(GetLanguagePackInfo(BytesOf("@title,x\n@language,zh-Hans")).Title, "中文(繁體)");
  EXPECT_EQ(GetTitle("zh-SG"), "中文(简体)");
  EXPECT_EQ(GetTitle("en-GB"), std::nullopt);
}

String Evaluate(const String& formula) {
  const auto records = ReadLangPackRecords("#12,Big Stone Axe\n#20," + formula);
  EvaluateFormulas(records);
  return records[20]->To->FirstElement();
}

TEST(LangPackFormulaTest, Evaluates) {
  // Positions count from 1, a negative start counts from the end, and a negative length drops that
  // many characters, so 1,-4 leaves "Big Stone". An unknown reference stands for its own text:
  // MID(#99,2) cuts "#99" to "99".
  const std::pair<const char*, const char*> cases[] = {
      {" = #12  ", "Big Stone Axe"},
      {"=MID(#12,5,5)", "Stone"},
      {"=mid(#12,-3)", "Axe"},
      {"= MID (#12, 1, -4) & ' Club'", "Big Stone Club"},
      {"=MID(#12,1,-0)&''", "Big Stone Axe"},
      {"=&'Super 'MID(#12,5)", "Super Stone Axe"},
      {"=&'Super '&MID(#12,5)", "Super "},
      {"=MID(#12,1,3)&'it's' more", "Bigit"},
      {"=&'abc'", "=&'abc'"},
      {"=#12x", ""},
      {"=#99", "=#99"},
      {"=#99999999999", "=#99999999999"},
      {"=MID(#99,2)", "99"},
  };
  for (const auto& [formula, expected] : cases) EXPECT_EQ(Evaluate(formula), String(expected)) << formula;
  for (const char* bad : {"=MID(#12)", "=MID(#12,x)", "=MID(#12,0)", "=MID(#12,5,99)", "=MID(#12,2,2147483647)"}) {
    EXPECT_THROW(Evaluate(bad), FormatException) << bad;
  }
}

TEST(LangPackFormulaTest, AReferenceSharesTheLinesEvenOfALaterRecordOrACycle) {
  // Record 1 shares the list of record 2 and so sees its later result, "bc". Record 3 takes over
  // the list of record 7, which then resolves to that same list, so the cycle ends with "=#3".
  const auto records = ReadLangPackRecords("#0,abc\n#1,=#2\n#2,=MID(#0,2)\n,second\n#3,=#7\n#7,=#3");
  EvaluateFormulas(records);
  EXPECT_THAT(*records[1]->To, ElementsAre("bc", "second"));
  EXPECT_THAT(*records[7]->To, ElementsAre("=#3"));
}

TEST(LangPackIndexTest, RewritesFromTheRightWhateverTheLineCounts) {
  // A and B shrink to Z while C grows to X;Y. Replacing from the left would move C off column 2
  // before its turn. Row 9 is absent and passed over, but a row 0 without column 2 throws.
  const auto source = ReadTemplate(String("1,f,0-2&1-0&9-0,C\n2,f,0-0,A\n,,,B\n3,f,1-1,untranslated"));
  *source.records[1]->To = {"X", "Y"};
  *source.records[2]->To = {"Z"};
  const PackIndex index(source);
  const LangPackFormat format{"f", u'|', u';'};
  EXPECT_EQ(index.Rewrite("f", format, "A;B;C;D|C;untranslated|"), "Z;X;Y;D|X;Y;untranslated|");
  EXPECT_THROW(index.Rewrite("f", format, "A;B"), FormatException);
}

}  // namespace
}  // namespace vomel::Language
