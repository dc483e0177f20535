#pragma once

#include <optional>

#include "framework/core/string.h"
#include "framework/core/vector.h"
#include "framework/lang/language_config.h"

/// Choosing among the built-in languages, the packs of "language.dat" and the player's own pack.
///
/// A language is named by its files: one of the two names below, one or two entries of the archive ("fr.csv" or
/// "fr.csv,fr(cpy).csv", the main file first), or any other text as the location that the player's pack came from.
namespace vomel::Language {

inline constexpr const char* VOMEL_JAPANESE = "*Japanese";
inline constexpr const char* VOMEL_ENGLISH = "*English";

struct LanguageEntry {
  String title;
  String files;
  String code;

  bool operator==(const LanguageEntry&) const = default;
};

/// Switches to the language `file`, or without one to the built-in texts. `data` is the pack when the caller has it
/// already; `save` remembers the choice, and asks once whether the player's own pack may be shared.
///
/// False when the pack cannot be found or loaded. The previous one then stays, and a dialog says what is wrong with a
/// pack of the player's own. Call it on the UI thread.
bool SetLanguagePack(const std::optional<String>& file, const std::optional<Bytes>& data, bool save);

/// The offered languages, best first.
Vector<LanguageEntry> GetSystemLanguagePackFiles();
/// The files of the current language; empty when none was named.
String GetLanguagePackFile();
/// Where the player's stored pack came from.
std::optional<String> GetCustomLanguagePackLocation();

/// The settings of the current language.
LanguageConfig::Settings GetSettings();
bool IsLanguageSwitch();
bool IsLanguageCreate();

}  // namespace vomel::Language
