/*
 * Reads the app catalogue from its binary envelope: a date, then a text table. The table's first
 * line gives a field number for each column, and every further line becomes one app, whose cells
 * SetField files by those numbers. The order of columns is therefore up to the data.
 */
#include "framework/server/app_list.h"

#include <algorithm>

#include "framework/core/exceptions.h"
#include "framework/core/numbers.h"
#include "framework/core/stream_util.h"
#include "framework/core/string_util.h"

namespace vomel {
namespace {

// These values are part of the data format, so a new field must not shift them: LANGUAGE is 1,
// AND_DATE 12, IOS_PKG 23.
enum Field { PID, LANGUAGE, NAME, AND_PKG = 10, AND_PRICE, AND_DATE, IOS_ID = 20, IOS_PRICE, IOS_DATE, IOS_PKG };
constexpr int FIELD_COUNT = 50;

Vector<String> SplitPlain(const String& text, const String& separator) {
  return StringUtil::Split(text, separator, false, false, false);
}

// Keeps -1 as the mark for unreleased and raises other negatives to 0, so -5 becomes 0 and counts
// as released.
int ParseDate(const String& text) {
  const int64_t date = JLong::ParseLong(text);
  return date == GameAppli::NOT_RELEASED ? GameAppli::NOT_RELEASED : static_cast<int>(std::max<int64_t>(date, 0));
}

void SetField(GameAppli& app, int field, const Vector<String>& cells, int column) {
  switch (field) {
    case PID:
      app.Pid = JInteger::ParseInt(cells[column]);
      break;
    case LANGUAGE:
      app.Language = cells[column].ToLowerCase().Trim();
      break;
    case NAME:
      app.Name = cells[column];
      break;
    case AND_PKG:
      app.AndPkg = cells[column];
      break;
    case AND_PRICE:
      app.AndPrice = JInteger::ParseInt(cells[column]);
      break;
    case AND_DATE:
      app.AndDate = ParseDate(cells[column]);
      break;
    case IOS_ID:
      app.IOSId = cells[column];
      break;
    case IOS_PRICE:
      app.IOSPrice = JInteger::ParseInt(cells[column]);
      break;
    case IOS_DATE:
      app.IOSDate = ParseDate(cells[column]);
      break;
    case IOS_PKG:
      app.IOSPkg = cells[column];
      break;
    // A number below FIELD_COUNT without a field, such as 5, is passed over, so a table may carry
    // columns unknown here.
    default:
      break;
  }
}

}  // namespace

AppList AppList::Parse(const Bytes& data) {
  // The date -1 marks a list that came without data.
  if (data.IsEmpty()) return {-1, {}};
  ByteArrayInputStream in(data);
  AppList list = {StreamUtil::ReadInt(in), {}};
  const Vector<String> lines = SplitPlain(StreamUtil::ReadString(in), "\n");

  Vector<int> fields;
  for (const String& number : SplitPlain(lines[0], ",")) {
    fields.Add(JInteger::ParseInt(number));
    if (fields.LastElement() < 0 || fields.LastElement() >= FIELD_COUNT) throw FormatException("app field " + number);
  }
  for (int i = 1; i < lines.Size(); ++i) {
    const Vector<String> cells = SplitPlain(lines[i], ",");
    // Added with its defaults first: in a table without an AND_DATE column, the app stays
    // unreleased on Android.
    list.apps.Add({});
    for (int column = 0; column < fields.Size(); ++column)
      SetField(list.apps.LastElement(), fields[column], cells, column);
  }
  return list;
}

}  // namespace vomel
