/*
 * Parses the language settings text and answers what applies to a given language code. Load walks
 * the lines, tracks which section it is in, and passes settings to ReadSetting, which fills the
 * version, the global flag or the list of languages. GetLanguageSettings later looks a code up in
 * that list and fills gaps from the global flag and from DefaultSettings. Those defaults depend on
 * the build's language and on `enable_`, which Load does not set.
 */
#include "framework/lang/language_config.h"

#include <optional>
#include <regex>
#include <set>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/string_util.h"
#include "framework/lang/language.h"
#include "framework/lang/scan.h"

namespace vomel {
namespace {

namespace scan = Language::scan;

/// Leaves room below each stated priority to rank equal ones in the file's order.
constexpr int PRIORITY_STEP = 100;
constexpr int PRIORITY_OWN_LANGUAGE = 200;
constexpr int PRIORITY_BUILT_IN = 100;

// The name of this build as section headers write it; "mu" covers a build that is neither English
// only nor Japanese only.
std::string BuildLanguageCode() {
  if (Config::LANGUAGE == Config::LANGUAGE_ENGLISH) return "en";
  return Config::LANGUAGE == Config::LANGUAGE_JAPANESE ? "ja" : "mu";
}

struct Header {
  std::string kind;    ///< "config", "global" or "language".
  std::string target;  ///< The build that the section is for; empty for any.
};

// Matches in lower case, so the case of a header does not matter. "[Language Settings.EN]" gives
// kind "language" and target "en"; "[global settings]" gives an empty target.
std::optional<Header> ReadHeader(const String& line) {
  static const std::regex CONFIG(R"(\[\s*config\s*\])");
  static const std::regex SETTINGS(R"(\[\s*(global|language)\s*settings\s*.?(ja|en|mu)?\s*\])");
  const std::string lower = line.ToLowerCase().ToUtf8();
  if (std::regex_search(lower, CONFIG)) return Header{"config", ""};
  if (std::smatch match; std::regex_search(lower, match, SETTINGS)) return Header{match[1], match[2]};
  return std::nullopt;
}

std::optional<int> TryReadInt(const String& value) { return value.IsEmpty() ? -1 : scan::TryParseInt(value); }

// Combines words separated by "|": "switch | create" gives 1 | 2 = 3. Nothing at all gives Empty,
// which leaves the decision to the fallbacks, and an unknown word gives nullopt, which makes the
// line malformed.
std::optional<int> TryReadFlag(const String& value) {
  if (value.IsEmpty()) return LanguageConfig::Empty;
  int flag = 0;
  for (const String& piece : scan::Split(value, u'|')) {
    const String word = piece.Trim().ToLowerCase();
    if (word == "switch") {
      flag |= LanguageConfig::Switch;
    } else if (word == "create") {
      flag |= LanguageConfig::Create;
    } else if (word == "disable") {
      flag |= LanguageConfig::Disable;
    } else if (!piece.IsEmpty()) {
      return std::nullopt;
    }
  }
  return flag;
}

// Leaves the field as it was when the value could not be read, and tells the caller so.
bool Assign(int& field, std::optional<int> value) {
  if (value) field = *value;
  return value.has_value();
}

}  // namespace

void LanguageConfig::Load(const Bytes& src) {
  settings_.Clear();
  flag_ = Empty;
  Section section = Section::Skipped;
  std::set<std::string> acceptedKinds;
  int lineNumber = 0;
  for (const String& piece : scan::Split(StringUtil::GetString(src), u'\n')) {
    if (!piece.IsEmpty()) ++lineNumber;
    const String line = piece.Trim();
    if (line.IsEmpty() || line.StartsWith(";")) continue;

    if (const auto header = ReadHeader(line)) {
      const auto& [kind, target] = *header;
      if (kind == "config") {
        section = Section::Config;
      } else if (target == BuildLanguageCode() || (target.empty() && !acceptedKinds.contains(kind))) {
        section = kind == "global" ? Section::Global : Section::Language;
        acceptedKinds.insert(kind);
      } else {
        section = Section::Skipped;
      }
    } else if (section != Section::Skipped && !ReadSetting(section, line)) {
      throw FormatException(String("Failed to load language setting.\r\n") + lineNumber + ":" +
                            line.ReplaceAll("\t", " "));
    }
  }
  // Ranks equal priorities by file order. Of three entries, the first two with "priority = 2"
  // become 200 + 3 and 200 + 2, so the earlier one comes first.
  for (int k = 0; k < settings_.Size(); ++k) settings_[k].priority_ += settings_.Size() - k;
}

bool LanguageConfig::ReadSetting(Section section, const String& line) {
  static const std::regex SETTING(R"(([a-zA-Z0-9]+)\s*=)");
  const std::string utf8 = line.ToUtf8();
  std::smatch match;
  // The key is the run of letters and digits before "=", and the rest is the value. Text without
  // such a key is malformed, whereas a key that no section knows is accepted and ignored.
  if (!std::regex_search(utf8, match, SETTING)) return false;
  const String key = String(match.str(1)).ToLowerCase();
  const String value = String(match.suffix().str()).Trim();

  if (section == Section::Config && key == "version") return Assign(version_, TryReadInt(value));
  if (section == Section::Global && key == "flag") return Assign(flag_, TryReadFlag(value));
  return section != Section::Language || ReadLanguageSetting(key, value);
}

bool LanguageConfig::ReadLanguageSetting(const String& key, const String& value) {
  if (key == "code") {
    // Each "code" line opens a new entry, and the "priority" and "flag" lines after it belong to
    // that entry. "de!" is stored as "de" with Disable.
    settings_.Add(
        {value.ReplaceAll("!", "").ToLowerCase().Trim(), NO_PRIORITY, value.Contains(u'!') ? Disable : Empty});
    return true;
  }
  if (key != "priority" && key != "flag") return true;
  const std::optional<int> number = key == "flag" ? TryReadFlag(value) : TryReadInt(value);
  // A "priority" or "flag" before the first "code" has no entry to go to and counts as malformed.
  if (!number || settings_.IsEmpty()) return false;

  Settings& entry = settings_.LastElement();
  if (key == "flag") {
    // Empty has all of its low bits set, so it must be replaced rather than combined. An entry
    // "de!" followed by "flag = switch" gets 4 | 1 = 5 and stays withheld.
    entry.flag_ = entry.flag_ == Empty ? *number : entry.flag_ | *number;
  } else {
    entry.priority_ = *number * PRIORITY_STEP;
  }
  return true;
}

LanguageConfig::Settings LanguageConfig::GetLanguageSettings(const String& code) const {
  const String wanted = code.ToLowerCase().Trim();
  const String language = scan::Split(wanted, u'-').FirstElement();
  // If no entry matches, this blank one goes on, and its priority and flag come from the fallbacks
  // below.
  Settings found{.code_ = wanted};
  // Later matches win, and the whole code wins over its language.
  for (const String& candidate : {language, wanted}) {
    for (const Settings& entry : settings_) {
      if (entry.code_ == candidate) found = entry;
    }
  }

  const Settings defaults = DefaultSettings(language);
  if (found.priority_ == NO_PRIORITY) found.priority_ = defaults.priority_;
  // The global flag goes before the build's default. The final 0 makes sure that Empty does not
  // remain, because Check would then report Switch, Create and Disable all as set.
  for (const int fallback : {flag_, defaults.flag_, 0}) {
    if (found.flag_ == Empty) found.flag_ = fallback;
  }
  return found;
}

LanguageConfig::Settings LanguageConfig::DefaultSettings(const String& language) const {
  // The answer for languages that this build does not offer, or cannot offer without the archive.
  const Settings withheld{language, 0, Disable};
  const bool current = language == (Language::Japanese() ? "ja" : "en");
  switch (Config::LANGUAGE) {
    case Config::LANGUAGE_JAPANESE:
      if (language != "ja") return withheld;
      return {language, enable_ ? PRIORITY_OWN_LANGUAGE : 0, 0};
    case Config::LANGUAGE_ENGLISH:
      if (!enable_) return language == "en" ? Settings{language, 0, 0} : withheld;
      // Japanese keeps a rank above other foreign languages in an English build, but its packs are
      // withheld unless the file gives a flag.
      if (language == "ja") return {language, PRIORITY_BUILT_IN, Disable};
      return {language, language == "en" ? PRIORITY_OWN_LANGUAGE : 0, Switch | Create};
    case Config::LANGUAGE_BOTH:
      if (current) return {language, PRIORITY_OWN_LANGUAGE, enable_ ? Switch | Create : 0};
      if (!enable_) return withheld;
      // With the archive present and English current, "en" ranks 200, "ja" 100 and "fr" 0.
      return {language, language == "ja" || language == "en" ? PRIORITY_BUILT_IN : 0, Switch | Create};
    default:
      return {language, 0, 0};
  }
}

}  // namespace vomel
