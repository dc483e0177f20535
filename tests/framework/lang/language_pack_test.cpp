/*
 * Checks the life of a language pack: loading, refusal, storage, choice at start-up, and the
 * writing of templates for translators. Init picks a language from the locale, the saved
 * preferences and the shipped archive, and SetLanguagePack then switches to another. The effect is
 * read back along two ways: ReadData for tables inside archives, and TranslateText or
 * TranslateSoftLabel for texts shown by the game. The language state and the preferences are
 * shared by the whole process, so the order of calls within a test matters.
 */
#include "framework/lang/language_pack.h"

#include <gmock/gmock.h>

#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/draw/font.h"
#include "framework/host/host_services.h"
#include "framework/lang/translator_pack.h"
#include "language_fixture.h"
#include "platform/engine/preferences.h"

namespace vomel::Language {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* LOCATION = "https://example.test/pack.csv";

platform::Preferences& Preferences() { return platform::Preferences::GetInstance(); }

class LanguagePackTest : public LanguageFixture {
 protected:
  static bool Load(const Bytes& pack) { return SetLanguagePack(LOCATION, pack, false); }

  // Both French packs translate record 4, so a test can tell which one wins, while record 7 is
  // found only in the supplement "fr(cpy).csv". The German pack lies in a folder and does not
  // appear among the packs offered.
  void ShipPacks(const char* config = "") {
    Ship("language.dat", PackArchive({{"config.inf", BytesOf(config)},
                                      {"fr(cpy).csv", PackFile("fr-FR", "#4,Ilot\n#7,Non")},
                                      {"fr.csv", PackFile("fr-FR", "#4,Île")},
                                      {"tw.csv", PackFile("zh-TW", "#4,島嶼")},
                                      {"other/de.csv", PackFile("de", "")}}));
  }
};

TEST_F(LanguagePackTest, APackChangesDataTextsAndButtonsUntilItIsLeft) {
  Init();
  EXPECT_EQ(TranslateText("上\n下"), "Up and down");
  // Record 2 is a formula: "Élixir+1" without its last two characters, followed by "+2". Record 3
  // continues on a second line for its second column, with doubled quotes standing for one. Record
  // 99 has no template entry and is dropped together with its continuation line.
  ASSERT_TRUE(Load(PackFile("FR-fr",
                            "#1,Élixir+1\n#2,=MID(#1,1,-2)&'+2'\n\n#3,Bouclier\n,\"qui \"\"pare\"\"\"\n"
                            "#4,Île\n#6,Oui\n#8,Retour\n#99,dropped\n,too\n\n")));
  EXPECT_EQ(ReadData("item.txt", ITEMS), "0\tÉlixir+1\t30\n1\tÉlixir+2\t60\n2\tBouclier\tqui \"pare\"\t90\n");
  // The same content under another extension is left alone.
  EXPECT_EQ(ReadData("item.bin", ITEMS), ITEMS);
  EXPECT_EQ(TranslateText("島\tはい"), "Île\tOui");
  EXPECT_EQ(TranslateSoftLabel("はい"), "Oui");
  EXPECT_EQ(TranslateSoftLabel("戻る"), "Retour") << "matched by its English";
  EXPECT_EQ(TranslateText("いいえ"), "No") << "left untranslated by the pack";
  EXPECT_EQ(GetLanguageCode(), "fr-FR");
  EXPECT_THAT(GetLanguagePackFolders(), ElementsAre("fr-FR", "fr"));

  // The new pack replaces the old one as a whole, so records it lacks fall back to English and not
  // to French. The code is also normalised, from "zh-hk" to "zh-HK".
  ASSERT_TRUE(Load(PackFile("zh-hk", "#6,是")));
  EXPECT_EQ(TranslateText("戻る\tはい\t島"), "Back\t是\tIsland");
  EXPECT_THAT(GetLanguagePackFolders(), ElementsAre("zh-HK", "zh-TW", "zh"));

  ASSERT_TRUE(SetLanguagePack(VOMEL_ENGLISH, std::nullopt, false));
  EXPECT_EQ(ReadData("item.txt", ITEMS), ITEMS);
  EXPECT_EQ(TranslateText("島\tはい\t釣り"), "Island\tYes\tFish");
}

TEST_F(LanguagePackTest, ARefusedPackLeavesThePreviousOneAndSaysWhy) {
  const int caught = CaughtErrorCount();
  Init();
  ASSERT_TRUE(Load(PackFile("fr", "#4,Île")));
  // A pack without a product number counts as one for another application, even when it is empty.
  // In the last case "Potion+1" has 8 characters, so a formula that starts at 9 lies past its end.
  const std::pair<Bytes, const char*> cases[] = {
      {BytesOf("@appli,26\n#4,Insel"), "The language packs for different applications."},
      {BytesOf("#4,Insel"), "different applications"},
      {Bytes(), "different applications"},
      {PackFile("de", "\"#4\",\""), "unclosed"},
      {PackFile("de", "#512,Insel"), "unknown record"},
      {PackFile("de", "#4,=MID(#1,9)"), "out of range"},
  };
  for (const auto& [pack, reason] : cases) {
    device_->dialogs.clear();
    EXPECT_FALSE(SetLanguagePack("bad pack", pack, true));
    // One dialog for each refusal, with the reason in it, and the French pack stays in use.
    EXPECT_THAT(device_->dialogs, ElementsAre(HasSubstr(reason)));
    EXPECT_EQ(TranslateText("島"), "Île");
    EXPECT_EQ(GetLanguageCode(), "fr");
  }
  EXPECT_EQ(GetLanguagePackFile(), LOCATION);
  EXPECT_EQ(GetCustomLanguagePackLocation(), std::nullopt);
  EXPECT_EQ(CaughtErrorCount(), caught);

  // This one fails only once it is current, while the game's table is read through it.
  Ship("language_pack_template_en.txt", BytesOf("4,text,0-5,Island"));
  EXPECT_FALSE(Load(PackFile("de", "#4,Insel")));
  EXPECT_EQ(GetLanguageCode(), "fr");
  EXPECT_EQ(ReadData("text.txt", "島\tIsland"), "島\tÎle");
}

TEST_F(LanguagePackTest, SurvivesAPackCutOffAnywhereAndOneInShiftJis) {
  Init();
  const Bytes whole = PackFile("fr", "\"#00004\",\"Île\"\r\n\"#00002\",\"=MID(#4,1,-1)&'x'\"\r\n");
  // Each length from 0 up is tried, including cuts inside a quoted field, a formula or the two
  // bytes of "Î". A pack either loads without a word or fails with exactly one dialog.
  for (int length = 0; length < whole.Size(); ++length) {
    device_->dialogs.clear();
    const bool loaded = Load(Bytes(whole.begin(), whole.begin() + length));
    EXPECT_EQ(device_->dialogs.size(), loaded ? 0U : 1U) << length;
  }
  // Packs are UTF-8, so other bytes show as replacement characters; data files may be in either encoding.
  ASSERT_TRUE(Load(PackFile("ja", "#4,\x93\x87\n#1,Elixir")));
  EXPECT_EQ(TranslateText("島"), "\uFFFD\uFFFD");
  EXPECT_EQ(ReadData("item.txt", "\x93\x87\tPotion+1"), "島\tElixir");
}

// A scale given by the pack is used as it stands for French, but lowered further for Thai, from 90
// to 76. Zero or a word counts as 100, and the word also keeps the long text from being measured.
// Without a scale the translation is compared with the English: twice the length gives about 50,
// while shorter or empty texts do not raise the scale above 100.
TEST_F(LanguagePackTest, SetsTheTextScale) {
  Init();
  const std::string twiceAsLong = std::string("#5,") + LONG_TEXT + LONG_TEXT;
  const std::tuple<const char*, std::string, int> cases[] = {
      {"fr", "@scale,85%", 85},   {"fr", "@scale,0", 100}, {"fr", "@scale,big\n" + twiceAsLong, 100},
      {"th-TH", "@scale,90", 76}, {"fr", "#5,", 100},      {"fr", "#5,Short", 100},
      {"fr", twiceAsLong, 50},
  };
  for (const auto& [code, body, scale] : cases) {
    ASSERT_TRUE(Load(PackFile(code, body)));
    EXPECT_NEAR(Font().GetFontScale(), scale, body == twiceAsLong ? 1 : 0) << body;
  }
  SetLanguagePack(VOMEL_ENGLISH, std::nullopt, false);
  EXPECT_EQ(Font().GetFontScale(), 100);
}

TEST_F(LanguagePackTest, KeepsTheDownloadedPackAndAsksOnceAboutSharing) {
  ShipPacks();
  Init();
  // Static because the services are installed by reference and stay installed after the test body
  // ends.
  static struct : HostServices {
    void TrackLanguagePageView(const Vector<String>& path) override { lastView = path; }
    Vector<String> lastView;
  } analytics;
  HostServices::Install(analytics);
  EXPECT_FALSE(SetLanguagePack("mine", std::nullopt, true)) << "nothing is stored yet";

  ASSERT_TRUE(SetLanguagePack("*", PackFile("de", "#4,Insel"), true));
  EXPECT_THAT(analytics.lastView, ElementsAre("de", "Foo", "*"));
  device_->answer = platform::ANSWER_NO;
  ASSERT_TRUE(SetLanguagePack(LOCATION, PackFile("de", "#4,Eiland"), true));
  ASSERT_TRUE(SetLanguagePack(LOCATION, std::nullopt, true));
  EXPECT_EQ(device_->dialogs.size(), 2U);
  // After the refusal to share, the view names the language alone, without author or location.
  EXPECT_THAT(analytics.lastView, ElementsAre("de"));

  // With false as the last argument the switch is not saved, so the following Init starts in the
  // downloaded pack again.
  SetLanguagePack(VOMEL_ENGLISH, std::nullopt, false);
  Init();
  EXPECT_EQ(TranslateText("島"), "Eiland");
}

TEST_F(LanguagePackTest, WithoutAnArchiveTheEnglishBuildOffersOnlyEnglish) {
  SetLocale("ja", "JP");
  // The saved choice is Japanese, which this build does not offer, so Init has to set it aside in
  // favour of English.
  Preferences().SetString("_language_pack", VOMEL_JAPANESE);
  Init();
  EXPECT_THAT(GetSystemLanguagePackFiles(), ElementsAre(LanguageEntry{"English", VOMEL_ENGLISH, "en-US"}));
  EXPECT_FALSE(IsLanguageSwitch());
  EXPECT_EQ(TranslateText("はい\t島"), "Yes\tIsland");
}

TEST_F(LanguagePackTest, StartsInThePackForTheLocaleWithItsSupplement) {
  SetLocale("fr", "CA");
  ShipPacks("[language settings]\ncode = zh\npriority = 3");
  Init();
  // A pack and its supplement form a single entry, with both file names joined by a comma. The
  // French entry shows the title from its pack, while the Chinese one shows a name of its own in
  // place of "Test".
  EXPECT_THAT(GetSystemLanguagePackFiles(), ElementsAre(LanguageEntry{"中文(繁體)", "tw.csv", "zh-TW"},
                                                        LanguageEntry{"English", VOMEL_ENGLISH, "en-US"},
                                                        LanguageEntry{"Test", "fr.csv,fr(cpy).csv", "fr-FR"}));
  // "Île" comes from the main pack, although the supplement has "Ilot" for the same record, and
  // "Non" comes from the supplement.
  EXPECT_EQ(TranslateText("島\tいいえ"), "Île\tNon");
  EXPECT_TRUE(IsLanguageSwitch());
}

// Each table is replaced only if its file is found. The first archive has no text.txt, so the text
// table set by hand stays; after the archive is removed both tables stay. Neither case counts as a
// caught error.
TEST_F(LanguagePackTest, AMissingTableFileLeavesTheInstalledTable) {
  const int caught = CaughtErrorCount();
  SetTextTable({{"海", "Sea"}});
  Ship("xls.dat", PackArchive({{"softkey.txt", BytesOf("釣り\tAngle")}}));
  LoadTranslateTable();
  EXPECT_EQ(TranslateSoftLabel("釣り"), "Angle");
  EXPECT_EQ(TranslateText("海"), "Sea");

  std::filesystem::remove(assets_ / "Data/xls.dat");
  LoadTranslateTable();
  EXPECT_EQ(TranslateText("海\t釣り"), "Sea\tAngle");
  EXPECT_EQ(CaughtErrorCount(), caught);
}

// Init saves the pack that suits the locale, but without the formats it cannot apply it. No pack
// is current, the code is the built-in en-US, and texts stay as they are in the source.
TEST_F(LanguagePackTest, WithoutTheFormatsTheChoiceIsMadeButNotSwitchedTo) {
  SetLocale("fr", "CA");
  ShipPacks();
  std::filesystem::remove(assets_ / "Data/language_pack_format.txt");
  Init();
  EXPECT_EQ(Preferences().GetString("_language_pack"), "fr.csv,fr(cpy).csv");
  EXPECT_EQ(GetLanguagePackFile(), "");
  EXPECT_EQ(GetLanguageCode(), "en-US");
  EXPECT_EQ(TranslateText("島"), "島");
}

TEST_F(LanguagePackTest, DropsASavedChoiceThatNoLongerHolds) {
  SetLocale("zh", "HK");
  ShipPacks("[language settings]\ncode = fr!");
  struct Case {
    const char* saved;
    int match;
    const char* locale;
    const char* started;
  };
  // The first row alone keeps its saved choice, with the match flag set and the locale equal to
  // the device's. A cleared flag or another locale leads to a new choice, which for zh-HK is the
  // Taiwanese pack. A file that the archive no longer holds leaves the choice empty.
  for (const Case& c : {Case{"*English", 1, "zh-HK", "*English"},
                        {"*English", 0, "zh-HK", "tw.csv"},
                        {"*English", 1, "en-US", "tw.csv"},
                        {"fr.csv,fr(cpy).csv", 1, "zh-HK", "tw.csv"},
                        {"gone.csv", 1, "zh-HK", ""}}) {
    // All three values are written for each case, because Init stores its own choice over the
    // previous one.
    Preferences().SetString("_language_pack", c.saved);
    Preferences().SetInt("_language_pack_match", c.match);
    Preferences().SetString("_language_pack_locale", c.locale);
    Init();
    EXPECT_EQ(GetLanguagePackFile(), c.started) << c.saved;
    EXPECT_EQ(Preferences().GetString("_language_pack"), c.started);
  }
  EXPECT_EQ(GetLanguageCode(), "en-US");
}

TEST_F(LanguagePackTest, ADamagedArchiveLeavesTheBuiltInLanguage) {
  Ship("language.dat", BytesOf("not an archive"));
  const int caught = CaughtErrorCount();
  Init();
  // The damage is caught once and recorded, and the start goes on.
  EXPECT_EQ(CaughtErrorCount() - caught, 1);
  EXPECT_EQ(TranslateText("はい\t島"), "Yes\tIsland");
}

// A build with both languages starts in Japanese on this device. A pack that is neither of the two
// runs on top of English, so "いいえ", which the pack lacks, turns into "No".
TEST_F(LanguagePackTest, AJapaneseDeviceRunsPacksOverEnglish) {
  SetLocale("ja", "JP");
  Config::LANGUAGE = Config::LANGUAGE_BOTH;
  ShipPacks();
  Init();
  EXPECT_EQ(TranslateText("いいえ"), "いいえ");
  ASSERT_TRUE(SetLanguagePack("tw.csv", std::nullopt, true));
  EXPECT_TRUE(English());
  EXPECT_EQ(TranslateText("いいえ\t島"), "No\t島嶼");
  ASSERT_TRUE(SetLanguagePack(VOMEL_JAPANESE, std::nullopt, true));
  EXPECT_TRUE(Japanese());
  EXPECT_EQ(GetLanguageCode(), "ja-JP");
}

using TranslatorPackTest = LanguagePackTest;

Vector<Bytes> NoLibrary() { return {}; }

TEST_F(TranslatorPackTest, AWrittenPackLoadsBackAndItsFormulasFollowTheTranslator) {
  // Adds talk to the formats, so that the two talk records are applied when talk.txt is read.
  Ship("language_pack_format.txt", BytesOf("item,10,9\ntalk,10,9"));
  Init();
  // The two library files are joined by number: 3 is "Yes" in one and "Oui" in the other, so the
  // template takes over "Oui". Number 4 has no second text, and "No" remains.
  const auto library = [] { return Vector<Bytes>{BytesOf(" 3,\"Yes\"\r\n4,No"), BytesOf("3,\"Oui\"")}; };
  const TranslatorPack pack = MakeLangPackTemplate(false, 204, true, library);
  EXPECT_EQ(pack.file, "output.csv");
  EXPECT_EQ(pack.copyData, std::nullopt);
  // The version 204 is written as 2.04. Record 2 comes out as a formula on record 1, because the
  // two texts differ only in their last two characters.
  EXPECT_THAT(pack.orgData.ToUtf8(), HasSubstr(R"("@appli","25 - Do not change"
"@version","2.04 - Do not change"
"@author","Your Name"
"#00001","Potion+1"
"#00002","=MID(#00001,1,-2)&'+2'"
"#00003","Iron shield"
,"that ""blocks"" arrows"
)"));

  ASSERT_TRUE(Load(BytesOf(pack.orgData.ToUtf8())));
  EXPECT_EQ(ReadData("item.txt", ITEMS), ITEMS);
  EXPECT_EQ(TranslateText("はい\tいいえ"), "Oui\tNo");

  // Only "Potion+1" is replaced, yet row 1 becomes "Trank+2": the formula cuts "Trank+1" to
  // "Trank" and adds "+2".
  const String translated = pack.orgData.ReplaceAll("Potion+1", "Trank+1").ReplaceAll("Hello", "Hallo");
  ASSERT_TRUE(Load(BytesOf(translated.ReplaceAll("en-US", "de-DE").ToUtf8())));
  EXPECT_TRUE(ReadData("item.txt", ITEMS).StartsWith("0\tTrank+1\t30\n1\tTrank+2\t60"));
  EXPECT_EQ(ReadData("talk.txt", "a\nb"), "<po=c>Hallo</po>\n<po=c>Hallo</po>");

  Config::DEBUG = true;
  // Written from the German pack now in use. Loading the result gives the same texts again, so a
  // translator can continue from it.
  const TranslatorPack again = MakeLangPackTemplate(false, 5, false, NoLibrary);
  EXPECT_EQ(again.file, "output_de_DE.csv");
  ASSERT_TRUE(Load(BytesOf(again.orgData.ToUtf8())));
  EXPECT_TRUE(ReadData("item.txt", ITEMS).StartsWith("0\tTrank+1\t30\n1\tTrank+2\t60"));
  EXPECT_EQ(ReadData("talk.txt", "a"), "<po=c>Hallo</po>");
}

// Records are matched by file and Japanese text, not by number: 40 of the other game is record 1
// here, because both are "薬+1" in item. Its 41 has the text of record 4 but belongs to talk, so
// "島" stays open. The pack for fr is preferred to the one for fr-CA.
TEST_F(TranslatorPackTest, TakesOverWhatAnotherGamesPackHasTranslated) {
  SetLocale("fr", "FR");
  Ship("language.dat",
       PackArchive({{"old/language_pack_template_ja.txt", BytesOf("40,item,0-0,薬+1\n41,talk,0-0,島\n42,text,0-0,森")},
                    {"old/pack_ca.csv", PackFile("fr-CA", "#40,Breuvage+1")},
                    {"old/pack_fr.csv", BytesOf("@title,Français\n@language,fr\n#40,Élixir+1\n#41,Île")}}));
  Init();
  const TranslatorPack pack = MakeLangPackTemplate(true, 204, true, NoLibrary);
  EXPECT_EQ(pack.file, "output_fr.csv");
  EXPECT_TRUE(pack.orgData.StartsWith("\"@title\",\"Français\"\n\"@language\",\"fr\"\n"));
  // What is still to be translated goes to orgData; what could be taken over goes to copyData,
  // together with the formula that depends on it.
  EXPECT_TRUE(pack.orgData.EndsWith("\"@author\",\"\"\n\"#00004\",\"島\"\n\"#00006\",\"はい\"\n\"#00007\",\"いいえ\""));
  ASSERT_TRUE(pack.copyData);
  EXPECT_TRUE(pack.copyData->EndsWith("\n\"#00001\",\"Élixir+1\"\n\"#00002\",\"=MID(#00001,1,-2)&'+2'\""));
}

TEST_F(TranslatorPackTest, StaysUnoptimisedWhenTheOptimiserFails) {
  // The archives fail in different ways: no template beside the pack, a matching record that the
  // pack does not translate, and a pack that holds nothing but its language.
  const std::vector<support::ArchiveEntry> failing[] = {
      {{"untemplated/pack_en.csv", PackFile("en", "")}},
      // The text of record 4 matches a record that the other game left untranslated.
      {{"old/language_pack_template_ja.txt", BytesOf("42,text,0-0,島")}, {"old/pack_en.csv", PackFile("en", "#1,x")}},
      {{"cut/language_pack_template_ja.txt", BytesOf("1,item,0-0,薬")}, {"cut/pack_en.csv", BytesOf("@language,en")}},
  };
  for (const auto& archive : failing) {
    SCOPED_TRACE(std::string(archive.front().name));
    Ship("language.dat", PackArchive(archive));
    const int caught = CaughtErrorCount();
    const TranslatorPack pack = MakeLangPackTemplate(true, 204, true, NoLibrary);
    // Record 2 keeps its plain text in place of a formula, and the failure is recorded as one
    // caught error.
    EXPECT_THAT(pack.orgData.ToUtf8(), HasSubstr("\"#00002\",\"薬+2\""));
    EXPECT_EQ(CaughtErrorCount() - caught, 1);
  }

  // A record of the pack that its own template lacks cannot be matched with another game's.
  Ship("language.dat", PackArchive({{"old/language_pack_template_ja.txt", BytesOf("40,item,0-0,薬+1")},
                                    {"old/pack_en.csv", PackFile("en", "#40,Potion+1")}}));
  OptimizedPack out;
  // Record 99 is in the pack but not in the template passed with it, so there is no Japanese text
  // to match it by, and the call throws.
  EXPECT_THROW(OptimizeLanguagePack("\"@title\",\"T\"\n\"#00001\",\"Potion+1\"\n\"#00099\",\"Stray\"",
                                    "1,item,0-1,薬+1", false, out),
               FormatException);
}

}  // namespace
}  // namespace vomel::Language
