// Shortens a translator's pack.

#include <algorithm>
#include <map>
#include <set>

#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/jlocale.h"
#include "framework/core/log.h"
#include "framework/core/storage.h"
#include "framework/lang/language_state.h"
#include "framework/lang/scan.h"
#include "framework/lang/translator_pack.h"

namespace vomel::Language {
namespace {

struct Span {
  int begin = 0;
  int end = 0;
};

/// Where the value of a header key stands, inside any quotes.
std::optional<Span> FindHeaderValue(const String& text, const String& key) {
  for (int at = text.IndexOf(key); at >= 0; at = text.IndexOf(key, at + 1)) {
    int begin = at + key.Length();
    if (text.StartsWith("\"", begin)) ++begin;
    if (!text.StartsWith(",", begin++)) continue;
    if (text.StartsWith("\"", begin)) ++begin;
    const auto inValue = [](char16_t c) { return c != u'"' && c != u'\r' && c != u'\n'; };
    return Span{begin, begin + static_cast<int>(scan::RunAt(text.View(), begin, inValue).size())};
  }
  return std::nullopt;
}

String HeaderValue(const String& text, const String& key) {
  const Span span = FindHeaderValue(text, key).value_or(Span{});
  return text.SubstringJ(span.begin, span.end);
}

/// The pack of one other game that suits the locale best.
struct OtherPack {
  String folder;
  String name{};
  String text{};
  int score = 0;
};

/// The language code of another game's pack, whose "@language" row must end in a line feed.
String LanguageCode(const String& pack) {
  const int row = pack.IndexOf("@language");
  if (row < 0) return {};
  if (pack.IndexOf(u'\n', row) < 0) throw FormatException("The language row of a pack has no line end.");
  return HeaderValue(pack, "@language").ToLowerCase();
}

int LocaleScore(const String& pack) {
  const String code = LanguageCode(pack);
  const JLocale locale = JLocale::GetDefault();
  if (code == locale.ToString().ToLowerCase()) return 2;
  return code == locale.GetLanguage().ToLowerCase() ? 1 : 0;
}

/// Each folder of the archive holds the template and the packs of another game.
Vector<OtherPack> FindOtherPacks(const JarInflater& archive) {
  Vector<OtherPack> packs;
  for (const String& name : archive.GetFiles()) {
    const int slash = name.LastIndexOf(u'/');
    if (slash <= 0) continue;
    const String folder = name.SubstringJ(0, slash);
    if (std::ranges::count(packs, folder, &OtherPack::folder) == 0) packs.Add({.folder = folder});
    if (!name.EndsWith(".csv")) continue;

    OtherPack& best = *std::ranges::find(packs, folder, &OtherPack::folder);
    const String text = scan::WithoutCarriageReturns(scan::DecodeUnicode(archive.GetData(name).value()));
    if (const int score = LocaleScore(text); score > best.score) best = {folder, name, text, score};
  }
  packs.RemoveIf([](const OtherPack& pack) { return pack.score == 0; });
  return packs;
}

/// "fr" of "game/pack_fr.csv".
std::optional<String> LanguageSuffix(const String& name) {
  const int underscore = name.LastIndexOf(u'_');
  if (underscore < 0) return std::nullopt;
  const String letters(scan::RunAt(name.View(), underscore + 1, scan::IsLetter));
  if (letters.IsEmpty() || !name.EndsWith("_" + letters + ".csv")) return std::nullopt;
  return letters;
}

int CountCharacters(const LangPackRecord& record) {
  int count = 0;
  for (const String& line : *record.To) count += line.Length();
  return count;
}

String Formula(const NameElement& first, const NameElement& repeat) {
  const String key = RecordKey(first.Id);
  if (first.Footer.IsEmpty() && repeat.Footer.IsEmpty()) return "=" + key;
  return "=MID(" + key + ",1,-" + first.Footer.Length() + ")&'" + repeat.Footer + "'";
}

class Optimizer {
 public:
  Optimizer(const String& data, const String& templateSource) {
    const int firstRow = data.IndexOf("\n\"#");
    if (firstRow < 0) throw FormatException("The language pack has no records.");
    header_ = data.SubstringJ(0, firstRow);

    const LangPackTemplate source = ReadTemplate(templateSource);
    for (const auto& record : ReadLangPackRecords(data)) {
      if (!record) continue;
      if (const LangPackRecord* original = FindRecord(source.records, record->Id)) {
        record->File = original->File;
        record->From = original->From;
      } else {
        untemplated_.insert(record->Id);
      }
      before_ += CountCharacters(*record);
      records_.Add(record);
    }
  }

  void ReferToRepeatedTexts() {
    std::map<String, const LangPackRecord*> firstByText;
    for (const auto& record : records_) {
      if (record->From.Size() != 1 || record->To->Size() != 1) continue;
      const String& source = record->From.FirstElement();
      // The loader wraps such a text in its tags, and a wrapped formula would be shown as it is.
      if (source.StartsWith("<po=") || source.EndsWith("</po>")) continue;
      const NameElement element(record->Id, source);
      if (element.Text.IsEmpty()) continue;
      const LangPackRecord* first = firstByText.try_emplace(element.Text, record.get()).first->second;
      if (first == record.get()) continue;

      saved_ += CountCharacters(*record);
      *record->To = {Formula(NameElement(first->Id, first->From.FirstElement()), element)};
      record->RefRecord = first;
    }
  }

  void TakeTextsFrom(const OtherPack& pack, const LangPackTemplate& source) {
    for (const String key : {"@title", "@language", "@author"}) {
      if (const auto span = FindHeaderValue(header_, key)) {
        header_ = header_.SubstringJ(0, span->begin) + HeaderValue(pack.text, key) + header_.SubstringJ(span->end);
      }
    }

    const LangPackRecords translations = ReadLangPackRecords(pack.text);
    for (const auto& record : records_) {
      if (record->RefRecord) continue;
      if (untemplated_.contains(record->Id)) {
        throw FormatException(String("The record ") + record->Id + " of the pack has no template record.");
      }
      const auto same = std::ranges::find_if(source.records, [&](const auto& other) {
        return other && other->File == record->File && !other->From.IsEmpty() && other->From == record->From;
      });
      if (same == source.records.end()) continue;
      // The other game may not have translated it: the record is then left with no line, which Write refuses.
      const LangPackRecord* translated = FindRecord(translations, (*same)->Id);
      if (!record->RefOther) saved_ += CountCharacters(*record);
      record->To = translated ? translated->To : (*same)->To;
      record->RefOther = true;
    }
  }

  void Write(bool separate, OptimizedPack& out) const {
    String own;
    String copied;
    for (const auto& record : records_) {
      const LangPackRecord& deciding = record->RefRecord ? *record->RefRecord : *record;
      if (record->To->IsEmpty()) throw FormatException(String("The record ") + record->Id + " has no translation.");
      String& rows = separate && deciding.RefOther ? copied : own;
      String key = "\"" + RecordKey(record->Id) + "\"";
      for (const String& line : *record->To) rows += "\n" + std::exchange(key, {}) + ",\"" + line + "\"";
    }
    out.originalText = header_ + own;
    out.copyText = copied.IsEmpty() ? "" : header_ + copied;

    const int64_t percent = before_ == 0 ? 0 : saved_ * 100 / before_;
    Log::Info(String("言語パックの最適化:") + before_ + " => " + (before_ - saved_) + " 文字 (-" + percent + "%)");
  }

 private:
  String header_;
  Vector<std::shared_ptr<LangPackRecord>> records_;  ///< In the order of their ids.
  std::set<int> untemplated_;                        ///< The ids of records that their template lacks.
  int64_t before_ = 0;
  int64_t saved_ = 0;
};

}  // namespace

NameElement::NameElement(int id, const String& src) : Id(id) {
  int cut = src.Length();
  while (cut > 0 && !IsLocalize(src[cut - 1])) --cut;
  Text = src.SubstringJ(0, cut);
  Footer = src.SubstringJ(cut);
}

bool NameElement::IsLocalize(char16_t c) {
  return c != u'+' && c != u'-' && !scan::IsDigit(c) && (c < u'Ⅰ' || c > u'Ⅹ');
}

void OptimizeLanguagePack(const String& data, const String& templateSource, bool separate, OptimizedPack& out) {
  out = {};
  Optimizer optimizer(data, templateSource);
  optimizer.ReferToRepeatedTexts();
  if (const auto archiveData = Storage::Read(Storage::MEDIA_ASSETS, LANGUAGE_ARCHIVE)) {
    const JarInflater archive(*archiveData);
    for (const OtherPack& pack : FindOtherPacks(archive)) {
      const auto source = archive.GetData(pack.folder + "/" + TEMPLATE_JAPANESE);
      if (!source) throw IOException(pack.folder + " has no template.");
      const LangPackTemplate otherTemplate = ReadTemplate(*source);
      if (const auto suffix = LanguageSuffix(pack.name)) out.fileFooter = suffix;
      optimizer.TakeTextsFrom(pack, otherTemplate);
    }
  }
  optimizer.Write(separate, out);
}

}  // namespace vomel::Language
