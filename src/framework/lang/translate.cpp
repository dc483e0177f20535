// The lookup that every drawn or measured text goes through.

#include <algorithm>
#include <string>

#include "framework/core/string_util.h"
#include "framework/lang/language.h"
#include "framework/lang/language_state.h"
#include "framework/lang/scan.h"

namespace vomel::Language {
namespace {

using scan::NOT_FOUND;
using scan::View;
using Buffer = std::u16string;

/// How keys and translations write a tab.
constexpr View TAB_IN_KEY = u"¥t";

const BuiltInTables& EnglishTables() {
  static const BuiltInTables tables{MakeTextTable(BuiltInTextRows(), true), MakeSoftLabelTable(BuiltInSoftLabelRows())};
  return tables;
}

void ReplaceAll(Buffer& text, View from, View to) {
  for (size_t at = 0; (at = text.find(from, at)) != NOT_FOUND; at += to.size()) text.replace(at, from.size(), to);
}

void LowerColorTags(Buffer& text) {
  constexpr View TAG = u"<co=";
  for (size_t at = 0; (at = text.find(TAG, at)) != NOT_FOUND;) {
    at += TAG.size();
    const size_t end =
        at + scan::RunAt(text, at, [](char16_t c) { return scan::IsDigit(c) || scan::IsUpper(c); }).size();
    if (end == text.size() || text[end] != u'>') continue;
    for (; at < end; ++at) {
      if (scan::IsUpper(text[at])) text[at] += u'a' - u'A';
    }
  }
}

/// The length of the tag like "</co>" that `text` ends with, or 0.
size_t ClosingTagLength(View text) {
  if (!text.ends_with(u'>')) return 0;
  const size_t open = text.rfind(u"</");
  if (open == NOT_FOUND) return 0;
  const size_t letters = scan::RunAt(text, open + 2, scan::IsLower).size();
  return letters > 0 && open + letters + 3 == text.size() ? letters + 3 : 0;
}

View Trim(View text) {
  while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
  return text;
}

/// Looks texts up in the tables as they stood when it was made.
class Translator {
 public:
  Translator() : state_(GetState()) {
    if (!Japanese()) builtIn_ = state_->pack.texts ? &state_->pack.texts->builtIn : &EnglishTables();
  }

  const String* FindSoftLabel(View label) const {
    const String* found = state_->softlabelTable ? state_->softlabelTable->Find(label) : nullptr;
    return found || !builtIn_ ? found : builtIn_->softLabels.Find(label);
  }

  /// Appends the translation of a text without tabs; false when it has none. `key` is working space.
  bool TranslateLines(View text, Buffer& key, Buffer& out) const {
    if (Translate(text, out)) return true;
    if (text.find(u'\n') == NOT_FOUND) return false;
    key = text;
    ReplaceAll(key, u"\r\n", u"<br>");
    ReplaceAll(key, u"\n", u"<br>");
    return Translate(key, out);
  }

  /// The same for a text with tabs, taken as a whole.
  bool TranslateRow(View text, Buffer& key, Buffer& out) const {
    key = text;
    ReplaceAll(key, u"\t", TAB_IN_KEY);
    if (!Translate(key, out)) {
      ReplaceAll(key, u"\n", u"<br>");
      if (!Translate(key, out)) return false;
    }
    ReplaceAll(out, TAB_IN_KEY, u"\t");
    return true;
  }

  /// Appends the cells between the tabs, each trimmed and translated.
  void TranslateCells(View text, Buffer& out) const {
    for (size_t begin = 0; begin <= text.size();) {
      const size_t end = std::min(text.find(u'\t', begin), text.size());
      const View cell = Trim(text.substr(begin, end - begin));
      if (begin > 0) out += u'\t';
      if (!Translate(cell, out)) out += cell;
      begin = end + 1;
    }
  }

 private:
  const String* Find(View key) const {
    const String* found = state_->textTable ? state_->textTable->Find(key) : nullptr;
    if (!found && builtIn_) found = builtIn_->texts.Find(key);
    return found ? found : FindSoftLabel(key);
  }

  /// A position tag in front is kept aside, and closing tags are peeled off the end until the rest is found.
  bool Translate(View text, Buffer& out) const {
    const View prefix = text.substr(0, scan::PositionPrefixLength(text));
    text.remove_prefix(prefix.size());
    for (View key = text;;) {
      if (const String* found = Find(key); found && found->View() != key) {
        out.append(prefix).append(found->View()).append(text.substr(key.size()));
        return true;
      }
      const size_t tag = ClosingTagLength(key);
      if (tag == 0) return false;
      key.remove_suffix(tag);
    }
  }

  std::shared_ptr<const State> state_;
  const BuiltInTables* builtIn_ = nullptr;
};

/// Each thread keeps its working space, so that translating allocates nothing once that has grown.
struct Workspace {
  Buffer text;
  Buffer key;
  Buffer translation;
};

/// The result lies in the workspace.
View TranslateIn(Workspace& space, View source, bool tabCheck) {
  auto& [text, key, translation] = space;
  text = source;
  std::ranges::replace(text, u'\\', u'¥');
  if (std::erase(text, NO_TRANSLATION_MARK) > 0) return text;
  LowerColorTags(text);

  const Translator translator;
  translation.clear();
  if (text.find(u'\t') == NOT_FOUND) return translator.TranslateLines(text, key, translation) ? translation : text;
  if (translator.TranslateRow(text, key, translation)) return translation;
  if (!tabCheck) return text;
  translator.TranslateCells(text, translation);
  return translation;
}

View Translated(const String& text, bool tabCheck) {
  thread_local Workspace space;
  return TranslateIn(space, text.View(), tabCheck);
}

}  // namespace

String TranslateText(const String& text, bool tabCheck) { return String(Translated(text, tabCheck)); }

const String& TranslateText(const String& text, bool tabCheck, String& storage) {
  const View translated = Translated(text, tabCheck);
  if (translated == text.View()) return text;
  storage.Clear();
  return storage += translated;
}

String LT(const String& text, const String& arg) {
  String filled = TranslateText(text, true);
  if (arg.IsEmpty()) return filled;
  int number = 0;
  for (const String& argument : scan::Split(arg, u'\t')) {
    filled = StringUtil::Replace(filled, String("<") + number++ + ">", TranslateText(argument, false));
  }
  return filled;
}

String LT(const String& text, int64_t arg) { return LT(text, String::ValueOf(arg)); }

String TranslateSoftLabel(const String& softlabel) {
  const Translator translator;
  const String* found = translator.FindSoftLabel(softlabel.View());
  return found ? *found : softlabel;
}

}  // namespace vomel::Language
