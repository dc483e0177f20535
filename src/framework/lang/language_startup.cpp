// Finds the offered languages and chooses the one to start in.

#include <algorithm>
#include <map>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/jlocale.h"
#include "framework/core/jthread.h"
#include "framework/core/log.h"
#include "framework/core/storage.h"
#include "framework/core/string_util.h"
#include "framework/host/dialog.h"
#include "framework/lang/language_state.h"
#include "framework/lang/scan.h"
#include "platform/engine/preferences.h"

namespace vomel::Language {
namespace {

// Holds 1 when the last automatic choice fitted the locale and 0 when it was only a fallback.
// ChooseLanguage writes it just when it chooses anew, so a kept choice leaves it alone.
constexpr const char* PREF_MATCH = "_language_pack_match";
constexpr const char* PREF_LOCALE = "_language_pack_locale";
constexpr const char* FORMAT_FILE = "language_pack_format.txt";
constexpr int PAUSE_AFTER_ERROR_MILLIS = 1000;

platform::Preferences& Preferences() { return platform::Preferences::GetInstance(); }

/// Files with the same title, code and author are one pack, whose copies come last.
void AddPacks(const JarInflater& archive, Vector<LanguageEntry>& entries) {
  // Positions in `entries`, not pointers, because adding an entry may move the others.
  // FindLanguages has put the two built-in languages in already, so the first pack is stored under
  // 2.
  std::map<String, int> indexes;
  for (const String& name : archive.GetFiles()) {
    if (name.Contains(u'/') || !name.ToLowerCase().EndsWith(".csv")) continue;
    const LanguagePackInfo info = GetLanguagePackInfo(archive.GetData(name).value());
    const auto [index, isNew] = indexes.try_emplace(info.Title + "." + info.Code + "." + info.Author, entries.Size());
    if (isNew) {
      entries.Add({info.Title, name, info.Code});
    } else {
      String& files = entries[index->second].files;
      // The main file ends up in front whichever the archive lists first: "fr.csv" and
      // "fr(cpy).csv" give "fr.csv,fr(cpy).csv" in both orders.
      files = name.Contains("(cpy)") ? files + "," + name : name + "," + files;
    }
  }
}

// Fills both arguments in place, so whatever was read before an exception stays in them. Without
// the archive neither is touched, and only the built-in languages remain.
void ReadLanguageArchive(LanguageConfig& config, Vector<LanguageEntry>& entries) {
  const auto data = Storage::Read(Storage::MEDIA_ASSETS, LANGUAGE_ARCHIVE);
  if (!data) return;
  const JarInflater archive(*data);
  if (const auto settings = archive.GetData("config.inf")) config.Load(*settings);
  config.enable_ = true;
  AddPacks(archive, entries);
}

void FindLanguages() {
  LanguageConfig config;
  Vector<LanguageEntry> entries;
  // GetTitle must know both codes, since its result is dereferenced unchecked.
  for (const auto& [files, code] : {std::pair{VOMEL_JAPANESE, "ja-JP"}, {VOMEL_ENGLISH, "en-US"}}) {
    entries.Add({*GetTitle(code), files, code});
  }
  // A damaged archive does not stop the start: the entries gathered so far, at least the two
  // built-in ones, are still sorted and published below.
  try {
    ReadLanguageArchive(config, entries);
  } catch (const std::exception& e) {
    ReportCaught(e, "Language::Init");
    if (Config::PRINT) {
      ShowDialog(Dialog::DIALOG_ERROR, "error", e.what());
      JThread::Sleep(PAUSE_AFTER_ERROR_MILLIS);
    }
  }

  // Highest priority first. The sort is stable, so equal priorities keep the order of insertion:
  // Japanese, English, then the packs as the archive lists them.
  std::ranges::stable_sort(entries, std::greater{}, [&](const LanguageEntry& entry) {
    return config.GetLanguageSettings(entry.code).priority_;
  });
  Vector<LanguageEntry> offered;
  Vector<LanguageEntry> disabled;
  for (const LanguageEntry& entry : entries) {
    const LanguageConfig::Settings settings = config.GetLanguageSettings(entry.code);
    if (settings.Check(LanguageConfig::Disable)) {
      disabled.Add(entry);
      continue;
    }
    offered.Add(entry);
    // One offered language with the flag is enough to turn it on for the whole system. Disabled
    // languages have left the loop by now and do not count.
    config.switchable_ |= settings.Check(LanguageConfig::Switch);
    config.creatable_ |= settings.Check(LanguageConfig::Create);
  }
  // One change publishes all three, so a reader cannot see the new list with the old
  // configuration.
  ChangeState([&](State& state) {
    state.langConfig = config;
    state.systemLangPackFiles = offered;
    state.disableLangPackFiles = disabled;
  });
}

/// Why the saved choice no longer counts, or null while it does.
const char* ReasonToDrop(const State& state, const String& saved, const JLocale& locale) {
  if (!state.langConfig.switchable_) return "the language cannot be switched";
  // A fallback is chosen anew at every start, so that a pack for the locale is taken as soon as there is one.
  if (Preferences().GetInt(PREF_MATCH) == 0 && (saved.IsEmpty() || saved.StartsWith("*"))) return "it was a fallback";
  if (String(Preferences().GetString(PREF_LOCALE)) != locale.ToString()) return "the locale has changed";
  // Compares the whole list of files, as ChooseLanguage saved it. A saved pack that is in neither
  // list passes here; if it cannot be loaded, Init turns to the built-in texts.
  const bool disabled = std::ranges::count(state.disableLangPackFiles, saved, &LanguageEntry::files) > 0;
  return disabled ? "it has been disabled" : nullptr;
}

const LanguageEntry* MatchLocale(const Vector<LanguageEntry>& entries, const JLocale& locale) {
  const String language = locale.GetLanguage().ToLowerCase();
  String country = locale.GetCountry().ToLowerCase();
  // Singapore counts as mainland China, and Hong Kong and Macau as Taiwan, so a zh-HK locale takes
  // a zh-TW pack as an exact match instead of just any Chinese one.
  if (language == "zh" && country == "sg") country = "cn";
  if (language == "zh" && (country == "hk" || country == "mo")) country = "tw";

  const LanguageEntry* exact = nullptr;
  const LanguageEntry* sameLanguage = nullptr;
  for (const LanguageEntry& entry : entries) {
    const String code = entry.code.ToLowerCase();
    if (code == language + "-" + country) exact = &entry;
    if (scan::Split(code, u'-').FirstElement() == language) sameLanguage = &entry;
  }
  // The result points into `entries` and is valid only as long as that list. A fr-CA locale with
  // only a fr-FR pack on offer gets that pack.
  return exact ? exact : sameLanguage;
}

std::optional<String> ChooseLanguage(const State& state) {
  const JLocale locale = JLocale::GetDefault();
  std::optional<String> choice = Preferences().Find(PREF_PACK);
  if (const char* reason = choice ? ReasonToDrop(state, *choice, locale) : nullptr) {
    Log::Info("The saved language " + *choice + " is dropped: " + reason);
    Preferences().DeleteKey(PREF_PACK);
    choice.reset();
  }
  // Must follow ReasonToDrop, which compares the locale stored at the previous start. Stored
  // earlier, the new locale would be compared with itself and a change would go unnoticed.
  Preferences().SetString(PREF_LOCALE, locale.ToString().ToUtf8());
  if (choice) return choice;

  const Vector<LanguageEntry>& offered = state.systemLangPackFiles;
  const LanguageEntry* match = MatchLocale(offered, locale);
  Preferences().SetInt(PREF_MATCH, match ? 1 : 0);
  if (offered.IsEmpty()) return std::nullopt;
  choice = (match ? *match : offered.FirstElement()).files;
  Preferences().SetString(PREF_PACK, choice->ToUtf8());
  return choice;
}

}  // namespace

void Init() {
  // The search runs only while both lists are empty, so a second call reuses the languages found,
  // and a call after Reset searches again.
  if (const auto state = GetState(); state->systemLangPackFiles.IsEmpty() && state->disableLangPackFiles.IsEmpty()) {
    FindLanguages();
  }
  // The temporary pointer from GetState keeps the state alive until the call returns, and the
  // choice is a copy.
  const std::optional<String> choice = ChooseLanguage(*GetState());

  const auto formatFile = Storage::Read(Storage::MEDIA_ASSETS, FORMAT_FILE);
  if (!formatFile) return;
  const LangPackFormats formats = ReadLangPackFormats(StringUtil::GetString(*formatFile));
  ChangeState([&](State& state) { state.langPackFormats = formats; });
  // The first call need not save, as ChooseLanguage has stored any new choice. If it fails, the
  // built-in texts take over, and this time the choice is remembered.
  if (!SetLanguagePack(choice, std::nullopt, false)) SetLanguagePack(std::nullopt, std::nullopt, true);
}

}  // namespace vomel::Language
