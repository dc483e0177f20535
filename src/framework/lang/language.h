#pragma once

#include <cstdint>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {
class JLocale;
}

/// The current language, and the translation of every text that reaches the screen.
///
/// Texts are written in Japanese and are their own keys. A text is looked for in the game's texts, the built-in texts,
/// the game's soft labels and the built-in soft labels, in that order; the built-in rows are skipped in Japanese.
/// Any thread may translate, also while another replaces the tables. Packs are chosen through language_pack.h.
namespace vomel::Language {

inline constexpr int JAPANESE = 0;
inline constexpr int ENGLISH = 1;

/// Anywhere in a text, keeps it from being translated; translation removes it. Marks what the player typed.
inline constexpr char16_t NO_TRANSLATION_MARK = u'\b';

/// Rows of {key, translation}. Further columns are ignored and shorter rows are skipped.
using Table = Vector<Vector<String>>;

/// Finds the offered languages and switches to the player's choice, or else to the best match for the locale.
void Init();

/// JAPANESE or ENGLISH. A language pack runs as ENGLISH.
int Get();
int Get(const JLocale& locale);
bool Japanese();
bool English();
/// Such as "en-US": the code of the pack, or of the built-in language.
String GetLanguageCode();
/// Whether lines may break between any two characters rather than only at spaces.
bool IsJapaneseStyleTextLayout();
/// The folder of the current language's assets.
String GetFolder();
/// The pack's asset folders, which are searched in order before `GetFolder()`; empty without a pack.
Vector<String> GetLanguagePackFolders();

/// The text to show for `text`. A backslash becomes "¥" and colour tags are put in lower case, found or not. With
/// `tabCheck`, a text with tabs that has no row of its own is translated cell by cell.
String TranslateText(const String& text, bool tabCheck = true);
/// The same for drawing code: returns `text` itself, without allocating, when it needs no change, else `storage`.
const String& TranslateText(const String& text, bool tabCheck, String& storage);
/// Translates `text` and fills "<0>", "<1>", … with the tab-separated parts of `arg`, each translated too.
String LT(const String& text, const String& arg = {});
String LT(const String& text, int64_t arg);
/// Looks only among the soft labels, some of which differ from the text of the same key.
String TranslateSoftLabel(const String& softlabel);

/// `src` followed by the closing tags of the colour, size and style tags it leaves open, in the order they opened.
String AdjustMacroScope(const String& src);

void SetTextTable(const Table& textTable);
void SetSoftLabelTable(const Table& softlabelTable);
void ClearTextTable();
void ClearSoftLabelTable();
/// Installs "softkey.txt" and "text.txt" of the asset "xls.dat". What is missing or unreadable changes nothing.
void LoadTranslateTable();

/// The archive entry `file` with the current pack's translations written into it; `data` itself when none apply.
Bytes ConvertLanguagePack(const String& file, Bytes data);

}  // namespace vomel::Language
