#include "game/gameutil/arrays.h"

#include <algorithm>
#include <functional>

#include "framework/core/numbers.h"
#include "framework/core/stream_util.h"
#include "framework/core/string_util.h"
#include "game/gameutil/save_arrays.h"

namespace orvanta {
namespace {

int Magnitude(int value) { return JMath::Abs(value); }

int IndexIn(const Vector<int>& list, Vector<int>::const_iterator found) {
  return list.IsEmpty() ? -1 : static_cast<int>(found - list.begin());
}

template <typename Parser>
auto ParseEach(const String& src, const String& separator, Parser parse) {
  Vector<decltype(parse(src))> parsed;
  for (const String& piece : StringUtil::Split(src, separator)) parsed.Add(parse(piece));
  return parsed;
}

template <typename T>
Bytes ToBytes(const Vector<T>& list, void (*write)(OutputStream&, T)) {
  ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, list.Size());
  for (const T element : list) write(os, element);
  return std::move(os).ToByteArray();
}

template <typename T>
Vector<T> FromBytes(const Bytes& src, int size, T (*read)(InputStream&)) {
  ByteArrayInputStream in(src);
  const int count = Lib::ReadCount(in);
  Vector<T> list(size == -1 ? count : size);
  for (int i = 0; i < std::min(count, list.Size()); ++i) list[i] = read(in);
  return list;
}

}  // namespace

int GetMinIndex(const Vector<int>& list) { return IndexIn(list, std::ranges::min_element(list)); }
int GetMaxIndex(const Vector<int>& list) { return IndexIn(list, std::ranges::max_element(list)); }
int GetMinAbsIndex(const Vector<int>& list) { return IndexIn(list, std::ranges::min_element(list, {}, Magnitude)); }
int GetMaxAbsIndex(const Vector<int>& list) { return IndexIn(list, std::ranges::max_element(list, {}, Magnitude)); }

void Sort(Vector<int>& list, bool order) { order ? std::ranges::sort(list) : std::ranges::sort(list, std::greater()); }

Vector<int> GetIntArray(const String& src) {
  return ParseEach(src, ",", [](const String& piece) { return JInteger::ParseInt(piece); });
}
Vector<Vector<int>> GetInt2Array(const String& src) { return ParseEach(src, "&", GetIntArray); }
Vector<Vector<Vector<int>>> GetInt3Array(const String& src) { return ParseEach(src, "@", GetInt2Array); }

Bytes BooleanToByteArray(const Vector<bool>& bools) { return ToBytes(bools, StreamUtil::WriteBoolean); }
Bytes IntToByteArray(const Vector<int>& ints) { return ToBytes(ints, StreamUtil::WriteInt); }
Vector<bool> SbyteArrayToBoolean(const Bytes& src, int size) { return FromBytes(src, size, StreamUtil::ReadBoolean); }
Vector<int> SbyteArrayToInt(const Bytes& src, int size) { return FromBytes(src, size, StreamUtil::ReadInt); }

}  // namespace orvanta
