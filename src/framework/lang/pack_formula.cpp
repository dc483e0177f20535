/*
 * Computes the formulas that translators write in place of a text, changing the records'
 * translated lines in place. A formula that is nothing but a reference makes the record share the
 * other's list of lines, while any other is run through a small state machine that joins quoted
 * literals and results of MID. Records are handled by ascending id, so a MID that names a lower id
 * sees its finished text.
 */
#include "framework/lang/pack_formula.h"

#include <algorithm>

#include "framework/core/exceptions.h"
#include "framework/lang/scan.h"

namespace vomel::Language {
namespace {

/// The digits of the first "#" that has any.
String FirstReference(const String& text) {
  for (int at = text.IndexOf(u'#'); at >= 0; at = text.IndexOf(u'#', at + 1)) {
    const scan::View digits = scan::RunAt(text.View(), at + 1, scan::IsDigit);
    if (!digits.empty()) return String(digits);
  }
  return {};
}

// Without a number after a "#", a line that starts with "=" is ordinary text and stays as it is.
bool IsFormula(const String& line) { return line.Trim().StartsWith("=") && !FirstReference(line).IsEmpty(); }

bool IsWholeReference(const String& formula) {
  return formula.Trim().SubstringJ(1).Trim() == "#" + FirstReference(formula);
}

LangPackRecord* FindReferenced(const LangPackRecords& records, const String& text) {
  return FindRecord(records, scan::TryParseInt(FirstReference(text)));
}

String Mid(const LangPackRecords& records, const String& arguments) {
  Vector<String> args = scan::Split(arguments, u',');
  if (args.Size() < 2) throw FormatException("MID needs a text and a position: " + arguments);
  for (String& arg : args) arg = arg.Trim();

  const LangPackRecord* record = FindReferenced(records, args[0]);
  const String& text = record && !record->To->IsEmpty() ? record->To->FirstElement() : args[0];

  // The sign is read from the text, because "-0" counts from the end too.
  const int64_t size = text.Length();
  // With "Big Stone Axe", 13 characters long, position 5 becomes index 4 and -3 becomes index 10.
  // A negative length is taken off the rest of the text: 1,-4 starts at 0 and keeps 13 - 4 = 9
  // characters, "Big Stone".
  const int64_t start = scan::ParseInt(args[1]) + (args[1].StartsWith("-") ? size : -1);
  int64_t length = size - start;
  if (args.Size() > 2) length = scan::ParseInt(args[2]) + (args[2].StartsWith("-") ? length : 0);
  if (start < 0 || length < 0 || start + length > size) throw FormatException("MID is out of range: " + arguments);
  return String(text.View().substr(start, length));
}

String EvaluateExpression(const LangPackRecords& records, const String& formula) {
  enum class Mode { None, Literal, Function };
  Mode mode = Mode::None;
  String token;
  String output;
  const scan::View source = formula.View();
  for (const char16_t c : source.substr(std::min(source.find_first_not_of(u'='), source.size()))) {
    // Skips white space only between the parts; once a token has begun, as in ' Club', its spaces
    // belong to the text.
    if (token.IsEmpty() && (c == u' ' || c == u'\u3000')) continue;
    token += c;
    if (mode == Mode::None) {
      if (token == "&") mode = Mode::Literal;
      if (token.EqualsIgnoreCase("MID")) mode = Mode::Function;
      if (mode != Mode::None) token.Clear();
    } else if (token.Length() >= 2 && c == (mode == Mode::Literal ? u'\'' : u')')) {
      const String inner = scan::Strip(token.Trim(), u"()'\"");
      output += mode == Mode::Literal ? inner : Mid(records, inner);
      mode = Mode::None;
      token.Clear();
    }
  }
  return output;
}

void EvaluateRecord(const LangPackRecords& records, LangPackRecord& record) {
  for (String& line : *record.To) {
    if (!IsFormula(line)) continue;
    if (IsWholeReference(line)) {
      if (const LangPackRecord* target = FindReferenced(records, line)) record.To = target->To;
      // Must leave the loop here, as it runs over the list that `record.To` may just have
      // released. The reference replaces all the lines of the record, not only this one.
      return;
    }
    line = EvaluateExpression(records, line);
  }
}

}  // namespace

void EvaluateFormulas(const LangPackRecords& records) {
  for (const auto& record : records) {
    if (record) EvaluateRecord(records, *record);
  }
}

}  // namespace vomel::Language
