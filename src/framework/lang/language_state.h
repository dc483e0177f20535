#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/lang/language_config.h"
#include "framework/lang/language_pack.h"
#include "framework/lang/pack_index.h"
#include "framework/lang/text_table.h"

/// The language system's state, for its own files only.
namespace vomel::Language {

struct BuiltInTables {
  TextTable texts;
  TextTable softLabels;
};

/// The translations of a loaded pack.
struct PackTexts {
  LangPackTemplate source;  ///< With the pack's lines in the records' `To`.
  PackIndex lines;
  BuiltInTables builtIn;
};

/// The current pack, or built-in language.
struct Pack {
  String code;
  String title;
  String author;
  int scale = AUTO_SCALE;
  Vector<String> folders;
  std::shared_ptr<const PackTexts> texts;  ///< Null for a built-in language.

  static constexpr int AUTO_SCALE = -1;
};

/// Never changed once published: a change publishes a copy, so a reader keeps one consistent view for as long as it
/// likes while another thread switches the language.
struct State {
  std::shared_ptr<const TextTable> textTable;
  std::shared_ptr<const TextTable> softlabelTable;
  Pack pack;
  String langPackFile;

  LanguageConfig langConfig;
  Vector<LanguageEntry> systemLangPackFiles;
  Vector<LanguageEntry> disableLangPackFiles;
  LangPackFormats langPackFormats;
};

std::shared_ptr<const State> GetState();
/// `change` edits the copy under a lock, so it must not call back into the language system.
void ChangeState(const std::function<void(State&)>& change);

/// Forgets the tables, the pack, the offered languages and the language worked out, as at the start of a process; for
/// a host that runs one application after another in one process.
void Reset();

/// Overrides the build's and the locale's language, or stops doing so.
void SetPriorityLanguage(std::optional<int> language);

/// Installs the tables of "xls.dat". Throws when the archive is missing or damaged.
void ReloadTranslateTables();

/// Makes a pack current, or without `data` the built-in language. `partialData` is a supplement that `data` overrides.
/// When it throws, the previous pack stays.
void LoadLanguagePack(const std::optional<Bytes>& data, const std::optional<Bytes>& partialData = std::nullopt);

/// Throws IOException when the asset is missing.
Bytes ReadAsset(const String& name);

inline constexpr const char* LANGUAGE_ARCHIVE = "language.dat";
inline constexpr const char* TEMPLATE_ENGLISH = "language_pack_template_en.txt";
inline constexpr const char* TEMPLATE_JAPANESE = "language_pack_template_ja.txt";
/// The preference that holds the chosen language's files.
inline constexpr const char* PREF_PACK = "_language_pack";

}  // namespace vomel::Language
