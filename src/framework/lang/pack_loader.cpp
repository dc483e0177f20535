// Makes a language pack current.

#include <algorithm>
#include <map>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/string_util.h"
#include "framework/draw/font.h"
#include "framework/lang/language_state.h"
#include "framework/lang/pack_formula.h"
#include "framework/lang/scan.h"

namespace vomel::Language {
namespace {

using RecordList = Vector<std::shared_ptr<LangPackRecord>>;

constexpr int FULL_SCALE = 100;
/// Thai stacks its marks above and below the line.
constexpr int THAI_SCALE = 85;
constexpr int MIN_SAMPLE_LENGTH = 50;
constexpr int MAX_SAMPLE_LENGTH = 199;
constexpr int SAMPLE_COUNT = 20;

Pack BuiltInPack(bool japanese) {
  Pack pack;
  pack.code = japanese ? "ja-JP" : "en-US";
  pack.title = *GetTitle(pack.code);
  pack.author = SYSTEM_AUTHOR;
  return pack;
}

/// Lays pack files over a template's records and over the header's defaults.
class PackReader {
 public:
  PackReader(Pack& pack, const LangPackRecords& records) : pack_(pack), records_(records) {}

  void Read(const Bytes& file) {
    current_ = nullptr;
    const String text = scan::WithoutCarriageReturns(scan::DecodeUnicode(file));
    for (const auto& [key, value] : ReadPackLines(text, DoubledQuotes::ReadAsOne)) {
      if (key.StartsWith("@")) {
        ReadHeader(key, value);
      } else if (key.StartsWith("#")) {
        if (const auto id = scan::TryParseInt(key.SubstringJ(1))) BeginRecord(*id, value);
      } else if (key.IsEmpty()) {
        AddLine(value);
      }
    }
  }

  /// The product that the pack was made for.
  std::optional<int> appli() const { return appli_; }

 private:
  void ReadHeader(const String& key, const String& value) {
    if (key == "@author") pack_.author = value;
    if (key == "@language") pack_.code = CleanLanguageCode(value);
    if (key == "@title") pack_.title = value;
    if (key == "@scale") {
      const String scale = value.EndsWith("%") ? value.SubstringJ(0, value.Length() - 1) : value;
      pack_.scale = scale.EqualsIgnoreCase("auto") ? Pack::AUTO_SCALE : scan::TryParseInt(scale).value_or(FULL_SCALE);
    }
    if (key == "@appli") {
      const scan::View digits = scan::FirstRun(value.View(), scan::IsDigit);
      if (!digits.empty()) appli_ = scan::TryParseInt(String(digits));
    }
  }

  void BeginRecord(int id, const String& firstLine) {
    if (!records_.HasIndex(id)) throw FormatException(String("The language pack has an unknown record: #") + id);
    current_ = records_[id].get();
    if (current_) current_->To->Clear();
    AddLine(firstLine);
  }

  /// Translators never see the position tags around a source text, so they are put back here.
  void AddLine(const String& line) {
    if (!current_) return;
    const String& source = current_->From.FirstElement();
    const String prefix(source.View().substr(0, scan::PositionPrefixLength(source.View())));
    current_->To->Add(prefix + line + (source.EndsWith("</po>") ? "</po>" : ""));
  }

  Pack& pack_;
  const LangPackRecords& records_;
  LangPackRecord* current_ = nullptr;
  std::optional<int> appli_;
};

String CanonicalCode(const String& code) {
  const Vector<String> parts = scan::Split(code, u'-');
  return parts.Size() == 2 ? parts[0].ToLowerCase() + "-" + parts[1].ToUpperCase() : code;
}

Vector<String> AssetFolders(const String& code) {
  Vector<String> folders{code};
  if (code == "zh-SG") folders.Add("zh-CN");
  if (code == "zh-HK" || code == "zh-MO") folders.Add("zh-TW");
  if (const int hyphen = code.IndexOf(u'-'); hyphen >= 0) folders.Add(code.SubstringJ(0, hyphen));
  return folders;
}

/// Pairs the built-in rows with a pack's records for them. A record serves as many rows as it has positions.
class BuiltInMatcher {
 public:
  explicit BuiltInMatcher(const RecordList& records) {
    for (const auto& record : records) unused_.Add({record.get(), record->Positions.Size()});
    const String japanese = scan::WithoutCarriageReturns(StringUtil::GetString(ReadAsset(TEMPLATE_JAPANESE)));
    for (const TemplateLine& line : ReadTemplateLines(japanese)) {
      if (line.id.IsEmpty() || line.file.ToLowerCase() != BUILTIN_FILE_KEY) continue;
      idsByKey_[NormalizeKey(line.text)].Add(scan::ParseInt(line.id));
    }
  }

  /// The rows with the pack's text in place of the English wherever it has one.
  Table Translate(Table rows) {
    for (Vector<String>& row : rows) {
      const int index = Select(row[0], row[1]);
      if (index < 0) continue;
      const Vector<String>& lines = *unused_[index].record->To;
      if (!lines.IsEmpty()) row[1] = lines.FirstElement();
      if (--unused_[index].uses == 0) unused_.RemoveElementAt(index);
    }
    return rows;
  }

 private:
  struct Candidate {
    const LangPackRecord* record;
    int uses;
  };

  int Select(const String& key, const String& english) const {
    if (const auto ids = idsByKey_.find(NormalizeKey(key)); ids != idsByKey_.end()) {
      for (const int id : ids->second) {
        for (int i = 0; i < unused_.Size(); ++i) {
          if (unused_[i].record->Id == id) return i;
        }
      }
      return -1;
    }
    for (int i = unused_.Size() - 1; i >= 0; --i) {
      const LangPackRecord& record = *unused_[i].record;
      if (record.From.FirstElement() == english && !record.To->IsEmpty()) return i;
    }
    return -1;
  }

  Vector<Candidate> unused_;
  std::map<String, Vector<int>> idsByKey_;
};

BuiltInTables TranslateBuiltInRows(const LangPackTemplate& source) {
  // Mends the texts of a pack left behind staying in the built-in rows: each load starts from the build's own rows.
  Table texts = BuiltInTextRows();
  Table softLabels = BuiltInSoftLabelRows();
  if (const auto records = source.files.find(BUILTIN_FILE_KEY); records != source.files.end()) {
    BuiltInMatcher matcher(records->second);
    texts = matcher.Translate(texts);
    softLabels = matcher.Translate(softLabels);
  }
  return {MakeTextTable(texts, true), MakeSoftLabelTable(softLabels)};
}

void ReadPack(Pack& pack, const Bytes& data, const std::optional<Bytes>& partialData) {
  const auto texts = std::make_shared<PackTexts>();
  texts->source = ReadTemplate(ReadAsset(TEMPLATE_ENGLISH));
  PackReader reader(pack, texts->source.records);
  if (partialData) reader.Read(*partialData);
  reader.Read(data);
  EvaluateFormulas(texts->source.records);
  if (reader.appli() != Config::PID) throw Exception("The language packs for different applications.");

  pack.code = CanonicalCode(pack.code);
  if (pack.title.IsEmpty()) pack.title = pack.code;
  pack.folders = AssetFolders(pack.code);
  texts->lines = PackIndex(texts->source);
  texts->builtIn = TranslateBuiltInRows(texts->source);
  pack.texts = texts;
}

/// The scale at which the pack's longer texts take, on average, the room of their English.
int MeasureScale(const RecordList& records) {
  Vector<const LangPackRecord*> samples;
  for (const auto& record : records) {
    const int length = record->From.FirstElement().Length();
    const bool oneLine = record->From.Size() == 1 && record->To->Size() == 1;
    if (oneLine && length >= MIN_SAMPLE_LENGTH && length <= MAX_SAMPLE_LENGTH) samples.Add(record.get());
  }
  const Font font;
  int sum = 0;
  int count = 0;
  for (int i = 0; i < samples.Size(); i += std::max(1, samples.Size() / SAMPLE_COUNT)) {
    const int translatedWidth = font.StringWidth(samples[i]->To->FirstElement());
    if (translatedWidth == 0) continue;
    sum += font.StringWidth(samples[i]->From.FirstElement()) * FULL_SCALE / translatedWidth;
    ++count;
  }
  return count == 0 ? FULL_SCALE : std::min(sum / count, FULL_SCALE);
}

void ApplyTextScale(const Pack& pack) {
  Font::SetScale(FULL_SCALE);
  Font::SetOffset(0);
  if (!pack.texts) return;

  int scale = pack.scale;
  const auto& files = pack.texts->source.files;
  if (scale == Pack::AUTO_SCALE && files.contains("text")) scale = MeasureScale(files.at("text"));
  if (scale < 1) scale = FULL_SCALE;
  if (pack.code.ToLowerCase().StartsWith("th")) scale = static_cast<int>(int64_t{scale} * THAI_SCALE / FULL_SCALE);
  Font::SetScale(scale);
  ChangeState([scale](State& state) { state.pack.scale = scale; });
}

}  // namespace

void LoadLanguagePack(const std::optional<Bytes>& data, const std::optional<Bytes>& partialData) {
  const auto previous = GetState();
  Pack pack = BuiltInPack(previous->langPackFile == VOMEL_JAPANESE);
  if (data) ReadPack(pack, *data, partialData);

  // The tables are read through the new pack, so it has to be current before it is known to be sound.
  ChangeState([&](State& state) { state.pack = pack; });
  try {
    ReloadTranslateTables();
    ApplyTextScale(pack);
  } catch (const std::exception&) {
    ChangeState([&](State& state) { state.pack = previous->pack; });
    throw;
  }
}

}  // namespace vomel::Language
