/*
 * Switches the game to a built-in language or to a language pack, and remembers the choice.
 * SetLanguagePack first settles the base language, then either activates a built-in language or
 * fetches, loads and records a pack. Packs come from the caller's bytes, from the language archive
 * or from the copy kept of the player's own pack. The outcome is published through ChangeState,
 * and the preferences are written only when `save` is set. The getters at the end read that
 * published state and the preferences.
 */
#include "framework/lang/language_pack.h"

#include <algorithm>

#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/log.h"
#include "framework/core/storage.h"
#include "framework/core/url_coding.h"
#include "framework/host/dialog.h"
#include "framework/host/host_services.h"
#include "framework/lang/language_state.h"
#include "framework/lang/scan.h"
#include "platform/engine/preferences.h"

namespace vomel::Language {
namespace {

constexpr const char* PREF_LOCATION = "_language_pack_location";
constexpr const char* PREF_SEND = "_language_pack_send";
constexpr const char* CUSTOM_PACK_FILE = "_custom_lang_pack.csv";

platform::Preferences& Preferences() { return platform::Preferences::GetInstance(); }

// Accepts a non-empty stem of letters, digits and "_-()" followed by exactly ".csv". "fr_(2).csv"
// passes; "packs/fr.csv" does not, because the slash ends the stem.
bool IsArchiveEntryName(const String& name) {
  const auto allowed = [](char16_t c) {
    return scan::IsLetter(c) || scan::IsDigit(c) || scan::View(u"_-()").find(c) != scan::NOT_FOUND;
  };
  const size_t stem = scan::RunAt(name.View(), 0, allowed).size();
  return stem > 0 && name.View().substr(stem) == u".csv";
}

// One or two archive names joined by a comma denote a system pack, such as "fr.csv,extra.csv". Any
// other non-empty text is taken as the location of the player's own pack; an empty one is neither.
bool IsCustomPack(const String& file) {
  const Vector<String> names = scan::Split(file, u',');
  return !file.IsEmpty() && !(names.Size() <= 2 && std::ranges::all_of(names, IsArchiveEntryName));
}

/// Every pack runs over the English texts, also on a Japanese device.
void ChooseBaseLanguage(const String& file) {
  // The old override has to go first, or Japanese() and English() below would report it instead of
  // the language underneath.
  SetPriorityLanguage(std::nullopt);
  if (file == VOMEL_JAPANESE || (Japanese() && file.IsEmpty())) {
    if (English()) SetPriorityLanguage(JAPANESE);
    ClearSoftLabelTable();
    ClearTextTable();
  } else if (Japanese()) {
    // Must come before the tables are loaded, because SetTextTable builds its table for the
    // language that is current at that moment.
    SetPriorityLanguage(ENGLISH);
    if (file == VOMEL_ENGLISH) LoadTranslateTable();
  }
}

void SaveChoice(const std::optional<String>& file) {
  if (file) {
    Preferences().SetString(PREF_PACK, file->ToUtf8());
  } else {
    // Removing the key records that no choice was made, which differs from a saved empty string.
    Preferences().DeleteKey(PREF_PACK);
  }
}

void SetCurrentFile(const String& file) {
  ChangeState([&](State& state) { state.langPackFile = file; });
}

void TrackPageView(const Vector<String>& path, bool dispatch, const char* logLine) {
  HostServices::Get().TrackLanguagePageView(path);
  // The view is recorded in either case, but sent at once only when the choice is being saved.
  if (!dispatch) return;
  Log::Info(logLine);
  HostServices::Get().DispatchPageView();
}

void SwitchToBuiltIn(const String& file, bool save) {
  if (save) SaveChoice(file);
  SetCurrentFile(file);
  TrackPageView({file}, save, "DispatchPageView[SetLanguagePack    MultiType]");
  LoadLanguagePack(std::nullopt);
}

struct PackFiles {
  std::optional<Bytes> main;
  std::optional<Bytes> supplement;
};

PackFiles FetchPack(const String& file) {
  // The location itself is not opened here: without bytes from the caller, the player's pack is
  // read from the copy that KeepCustomPack wrote.
  if (IsCustomPack(file)) return {Storage::Read(Storage::MEDIA_FILES, CUSTOM_PACK_FILE), std::nullopt};
  const JarInflater archive(ReadAsset(LANGUAGE_ARCHIVE));
  const Vector<String> names = scan::Split(file, u',');
  // The first name is the pack, the second an optional supplement to it.
  return {archive.GetData(names[0]), names.Size() > 1 ? archive.GetData(names[1]) : std::nullopt};
}

void KeepCustomPack(const String& location, const Bytes& data) {
  // The player is asked only when the location is new. Loading again from the saved location keeps
  // the earlier answer.
  if (GetCustomLanguagePackLocation() != location) {
    const int answer =
        ShowDialog(Dialog::DIALOG_YESNO, "Message",
                   "Data downloaded.\nUpload language pack and creator's name to Nostavine for sharing?\n"
                   "No personal data will be sent.");
    Preferences().SetInt(PREF_SEND, answer == Dialog::BUTTON_YES ? 1 : 0);
  }
  Storage::Write(Storage::MEDIA_FILES, CUSTOM_PACK_FILE, data);
  // Written after the file, so if storing the pack throws, the new location is not recorded and
  // the question comes up again next time.
  Preferences().SetString(PREF_LOCATION, location.ToUtf8());
}

bool SwitchToPack(const std::optional<String>& chosen, const std::optional<Bytes>& data, bool save) {
  const String file = chosen.value_or("");
  const bool custom = IsCustomPack(file);
  PackFiles files{data, std::nullopt};
  // Bytes from the caller take the place of fetching. With neither bytes nor a name, no pack data
  // is passed on to LoadLanguagePack.
  if (!data && !file.IsEmpty()) {
    files = FetchPack(file);
    // Mends a system pack that the archive lacks, which would switch to the build's own texts and report success.
    if (!files.main) return false;
  }
  // Comes before anything is saved: if loading throws, the stored choice and the kept copy stay as
  // they were.
  LoadLanguagePack(files.main, files.supplement);
  if (!custom) {
    // System packs are shown with a title looked up by their code, falling back to the one in the
    // pack, and with a fixed author.
    ChangeState([](State& state) {
      state.pack.title = GetTitle(state.pack.code).value_or(state.pack.title);
      state.pack.author = SYSTEM_AUTHOR;
    });
  }

  // `files.main` has a value here: a custom pack has a non-empty name, so its data was either
  // passed in or fetched and checked above.
  if (save && custom) KeepCustomPack(file, *files.main);
  if (save) SaveChoice(chosen);

  const Pack pack = GetState()->pack;
  Vector<String> path{pack.code};
  // The author and the location are reported only if the player agreed to share; otherwise just
  // the code is.
  if (custom && Preferences().GetInt(PREF_SEND) == 1) path = {pack.code, pack.author, URLEncoder::Encode(file)};
  TrackPageView(path, save, "DispatchPageView[SetLanguagePack]");
  SetCurrentFile(file);
  return true;
}

void ReportFailure(const String& file, const std::exception& e) {
  if (!IsCustomPack(file)) return ReportCaught(e, "Language::SetLanguagePack");
  // The player's own pack is input like any other: it is refused, and nothing has gone wrong in the game.
  Log::Info(e);
  const String message = String(e.what()).Trim();
  ShowDialog(Dialog::DIALOG_INFO, "Error", message.IsEmpty() ? "An error has occurred." : message);
}

}  // namespace

bool SetLanguagePack(const std::optional<String>& file, const std::optional<Bytes>& data, bool save) {
  Log::Info("SetLanguagePack[" + file.value_or("null") + "]");
  // Without a file name the base language stays as it is.
  if (file) ChooseBaseLanguage(*file);
  if (file == VOMEL_JAPANESE || file == VOMEL_ENGLISH) {
    SwitchToBuiltIn(*file, save);
    return true;
  }
  try {
    // A failed switch reaches the caller as false and not as an exception. ReportFailure decides
    // whether the player sees a message or the error is reported.
    return SwitchToPack(file, data, save);
  } catch (const std::exception& e) {
    ReportFailure(file.value_or(""), e);
    return false;
  }
}

Vector<LanguageEntry> GetSystemLanguagePackFiles() { return GetState()->systemLangPackFiles; }

String GetLanguagePackFile() { return GetState()->langPackFile; }

std::optional<String> GetCustomLanguagePackLocation() { return Preferences().Find(PREF_LOCATION); }

// Looks up the code of the active pack, or of the built-in language without one, so the two checks
// below are about the language in use now.
LanguageConfig::Settings GetSettings() { return GetState()->langConfig.GetLanguageSettings(GetLanguageCode()); }

bool IsLanguageSwitch() { return GetSettings().Check(LanguageConfig::Switch); }

bool IsLanguageCreate() { return GetSettings().Check(LanguageConfig::Create); }

}  // namespace vomel::Language
