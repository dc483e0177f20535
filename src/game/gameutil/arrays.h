#pragma once

// Searches, sorts and conversions of lists. Copying and filling are `Vector`'s own operations.

#include <numeric>
#include <utility>

#include "game/prelude.h"

namespace orvanta {

/// The earliest such index; -1 for an empty list.
int GetMinIndex(const Vector<int>& list);
int GetMaxIndex(const Vector<int>& list);
int GetMinAbsIndex(const Vector<int>& list);
int GetMaxAbsIndex(const Vector<int>& list);
inline int GetMinValue(const Vector<int>& list) { return list[GetMinIndex(list)]; }
inline int GetMaxValue(const Vector<int>& list) { return list[GetMaxIndex(list)]; }
inline int GetMinAbsValue(const Vector<int>& list) { return list[GetMinAbsIndex(list)]; }
inline int GetMaxAbsValue(const Vector<int>& list) { return list[GetMaxAbsIndex(list)]; }

template <typename List>
auto Sum(const List& list) {
  return std::reduce(list.begin(), list.end());
}
inline int Avg(const Vector<int>& list) { return list.IsEmpty() ? 0 : Sum(list) / list.Size(); }

/// Ascending, or with `order` false descending.
void Sort(Vector<int>& list, bool order = true);
inline void BubbleSort(Vector<int>& list) { Sort(list, false); }

/// Whether `index` is inside the list; never for an empty one.
template <typename T>
bool CheckLength(const Vector<T>& ary, int index) {
  return ary.HasIndex(index);
}
/// Whether row `iy` holds a column `ix`. The row comes last.
template <typename T>
bool CheckLength(const Vector<Vector<T>>& ary, int ix, int iy) {
  return ary.HasIndex(iy) && ary[iy].HasIndex(ix);
}

template <typename T>
void ArrayChange(Vector<T>& list, int index1, int index2) {
  std::swap(list[index1], list[index2]);
}

/// Numbers written "1,2,3"; rows of those joined by "&"; tables of those joined by "@".
Vector<int> GetIntArray(const String& src);
Vector<Vector<int>> GetInt2Array(const String& src);
Vector<Vector<Vector<int>>> GetInt3Array(const String& src);

/// An int count and then the elements. The readers cut or pad to `size`, when that is not -1.
Bytes BooleanToByteArray(const Vector<bool>& bools);
Bytes IntToByteArray(const Vector<int>& ints);
Vector<bool> SbyteArrayToBoolean(const Bytes& src, int size = -1);
Vector<int> SbyteArrayToInt(const Bytes& src, int size = -1);

namespace Lib {

using orvanta::CheckLength;

/// Sorts by the key that `judge` gives, descending when `upsort` is set. The order that it leaves equal keys in is
/// not the order they had, but it is always the same.
template <typename T, typename SortJudge>
void Sort(bool upsort, Vector<T>& list, SortJudge judge) {
  for (int i = 0; i < list.Size() - 1; ++i) {
    for (int j = list.Size() - 1; j > i; --j) {
      if (upsort ? judge(list[i]) < judge(list[j]) : judge(list[i]) > judge(list[j])) ArrayChange(list, i, j);
    }
  }
}

}  // namespace Lib
}  // namespace orvanta
