#pragma once

#include <functional>
#include <optional>

#include "framework/core/string.h"
#include "framework/core/vector.h"

/// Writing the pack that a translator starts from. Safe on a worker.
namespace vomel::Language {

struct TranslatorPack {
  String file;                     ///< The name to offer it under.
  String orgData;                  ///< The pack.
  std::optional<String> copyData;  ///< A supplement with what another game's pack has translated already.
};

/// Downloads the server's translations of the built-in rows: a block of sources and a block of translations, both in
/// lines of "index,text". It may return no block at all.
using LibraryFetcher = std::function<Vector<Bytes>()>;

/// Writes a pack that holds every source text of the Japanese or the English template, optimised when that succeeds.
/// A debug build with a pack loaded writes that pack's translations instead. `version` 204 is written as 2.04.
/// `fetchLibrary` is asked only for a fresh English pack; `separate` applies only to a Japanese one.
TranslatorPack MakeLangPackTemplate(bool japanese, int version, bool separate, const LibraryFetcher& fetchLibrary);

struct OptimizedPack {
  std::optional<String> fileFooter;  ///< The language suffix of the other game's pack that was drawn on.
  String originalText;
  String copyText;  ///< Empty unless `separate` moved records here.
};

/// Spares the translator work: texts that differ only in a trailing number become formulas on the first of them, and
/// texts that another game's pack for this locale holds are taken from it. On an error, `out` has only its footer.
void OptimizeLanguagePack(const String& data, const String& templateSource, bool separate, OptimizedPack& out);

/// A source text cut before its trailing signs, digits and Roman numerals: "Potion" and "+2".
struct NameElement {
  NameElement(int id, const String& src);

  static bool IsLocalize(char16_t c);
  String ToString() const { return Text + Footer; }

  int Id;
  String Text;
  String Footer;
};

/// Such as "#00012".
String RecordKey(int id);

}  // namespace vomel::Language
