// The current language and the installed tables.

#include "framework/lang/language.h"

#include <atomic>
#include <mutex>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/jlocale.h"
#include "framework/core/storage.h"
#include "framework/core/string_util.h"
#include "framework/lang/language_state.h"
#include "framework/lang/scan.h"

namespace vomel::Language {
namespace {

// Differs from JAPANESE (0) and ENGLISH (1). In language_ it means not determined yet, in
// priorityLanguage_ that nothing overrides the normal choice.
constexpr int UNSET = -1;
constexpr const char* FOLDERS[] = {"Japanese.lproj", "English.lproj"};
constexpr const char* TABLE_ARCHIVE = "xls.dat";

std::atomic<int> language_ = UNSET;
std::atomic<int> priorityLanguage_ = UNSET;

// A published state is replaced, not edited, so a reader can go on using its snapshot without the
// lock while another thread installs a new one.
struct Published {
  std::mutex mutex;
  std::shared_ptr<const State> state = std::make_shared<State>();
};

Published& GetPublished() {
  static Published published;
  return published;
}

int LanguageOf(const JLocale& locale) {
  return locale == JLocale::JAPAN || locale == JLocale::JAPANESE ? JAPANESE : ENGLISH;
}

std::optional<Table> ReadTable(const JarInflater& archive, const String& name, bool lineFeeds) {
  const auto lines = StringUtil::LoadStringArray(archive, name);
  if (!lines) return std::nullopt;
  Table rows;
  // In files read with `lineFeeds`, a backslash followed by "n" stands for a line break within a
  // cell. It is replaced after the file has been cut into lines, so it cannot split a row.
  for (const String& line : *lines) rows.Add(scan::Split(lineFeeds ? line.ReplaceAll("\\n", "\n") : line, u'\t'));
  return rows;
}

}  // namespace

std::shared_ptr<const State> GetState() {
  Published& published = GetPublished();
  const std::scoped_lock lock(published.mutex);
  return published.state;
}

// Copies the state, lets `change` edit the copy and publishes it, all under one lock, so that
// concurrent changes do not overwrite each other. If `change` throws, the old state stays.
// `change` must not call GetState or ChangeState, because the mutex is not recursive.
void ChangeState(const std::function<void(State&)>& change) {
  Published& published = GetPublished();
  const std::scoped_lock lock(published.mutex);
  auto changed = std::make_shared<State>(*published.state);
  change(*changed);
  published.state = std::move(changed);
}

void Reset() {
  Published& published = GetPublished();
  const std::scoped_lock lock(published.mutex);
  published.state = std::make_shared<State>();
  language_ = UNSET;
  priorityLanguage_ = UNSET;
}

void SetPriorityLanguage(std::optional<int> language) { priorityLanguage_ = language.value_or(UNSET); }

// The override wins. Otherwise the language is worked out on the first call and kept, so a later
// change of the device's locale has no effect until Reset.
int Get() {
  if (const int priority = priorityLanguage_; priority != UNSET) return priority;
  if (language_ == UNSET) {
    language_ = Config::LANGUAGE == Config::LANGUAGE_BOTH ? LanguageOf(JLocale::GetDefault()) : Config::LANGUAGE;
  }
  return language_;
}

// Follows the given locale even in a build made for one language; only the override comes before
// it.
int Get(const JLocale& locale) {
  const int priority = priorityLanguage_;
  return priority != UNSET ? priority : LanguageOf(locale);
}

bool Japanese() { return Get() == JAPANESE; }

bool English() { return Get() == ENGLISH; }

String GetLanguageCode() {
  // Five units fit a string's own storage, so the fonts can ask for every text without allocating.
  const auto state = GetState();
  if (!state->pack.code.IsEmpty()) return state->pack.code;
  return Japanese() ? u"ja-JP" : u"en-US";
}

bool IsJapaneseStyleTextLayout() {
  const String code = GetLanguageCode().ToLowerCase();
  // The first two units are the language: "zh-TW" is lowered to "zh-tw" and compared as "zh".
  const scan::View language = code.View().substr(0, 2);
  return language == u"ja" || language == u"zh" || language == u"th" || language == u"ar";
}

String GetFolder() { return FOLDERS[Japanese() ? JAPANESE : ENGLISH]; }

Vector<String> GetLanguagePackFolders() { return GetState()->pack.folders; }

void SetTextTable(const Table& textTable) {
  // Built before ChangeState, which keeps the lock short. The current language is read here, so it
  // must be set before the table is installed; a later switch does not rebuild the table.
  const auto table = std::make_shared<TextTable>(MakeTextTable(textTable, !Japanese()));
  ChangeState([&](State& state) { state.textTable = table; });
}

void SetSoftLabelTable(const Table& softlabelTable) {
  const auto table = std::make_shared<TextTable>(MakeSoftLabelTable(softlabelTable));
  ChangeState([&](State& state) { state.softlabelTable = table; });
}

void ClearTextTable() {
  ChangeState([](State& state) { state.textTable.reset(); });
}

void ClearSoftLabelTable() {
  ChangeState([](State& state) { state.softlabelTable.reset(); });
}

Bytes ReadAsset(const String& name) {
  auto data = Storage::Read(Storage::MEDIA_ASSETS, name);
  if (!data) throw IOException(name + " is missing.");
  return std::move(*data);
}

void ReloadTranslateTables() {
  const JarInflater archive(ReadAsset(TABLE_ARCHIVE));
  // Both entries are read before either is installed, so an exception while reading leaves both
  // old tables in place. An entry that is absent leaves only its own table unchanged.
  const auto softLabels = ReadTable(archive, "softkey.txt", false);
  const auto texts = ReadTable(archive, "text.txt", true);
  if (softLabels) SetSoftLabelTable(*softLabels);
  if (texts) SetTextTable(*texts);
}

void LoadTranslateTable() {
  try {
    // An absent archive is a normal case and passes silently; a failure to read it is reported and
    // not thrown to the caller.
    if (Storage::Exists(Storage::MEDIA_ASSETS, TABLE_ARCHIVE)) ReloadTranslateTables();
  } catch (const std::exception& e) {
    ReportCaught(e, "Language::LoadTranslateTable");
  }
}

Bytes ConvertLanguagePack(const String& file, Bytes data) {
  const auto state = GetState();
  if (!state->pack.texts) return data;
  const String name = scan::WithoutCarriageReturns(file);
  if (!name.EndsWith(".txt")) return data;

  // The key is the file name without folder and extension, in lower case: "data/Quest.txt" gives
  // "quest". Without a slash the index is -1, and adding 1 starts at the beginning.
  const String key = name.SubstringJ(name.LastIndexOf(u'/') + 1, name.LastIndexOf(u'.')).ToLowerCase();
  const PackIndex& lines = state->pack.texts->lines;
  const auto format = state->langPackFormats.find(key);
  // Rewriting needs both lines in the pack for this key and a known format for the file; otherwise
  // the bytes go back unchanged.
  if (!lines.Covers(key) || format == state->langPackFormats.end()) return data;
  const std::string rewritten = lines.Rewrite(key, format->second, StringUtil::GetString(data)).ToUtf8();
  return {rewritten.begin(), rewritten.end()};
}

}  // namespace vomel::Language
