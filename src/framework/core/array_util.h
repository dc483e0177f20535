#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "framework/core/jsystem.h"
#include "framework/core/vector.h"

/// Two in-place sorts whose exact exchanges decide visible orders, which is why they are not the standard library's.
///
/// `compare(x, y)` is negative when x belongs first, and must be a consistent ordering. `change(i, j)`, when given,
/// is called in place of each exchange; it must make that exchange, and can keep other data in step. A `length` of -1
/// reaches to the end.
namespace vomel::ArrayUtil {

/// The elements' own order.
struct NaturalOrder {
  template <typename T>
  int operator()(const T& x, const T& y) const {
    return x < y ? -1 : static_cast<int>(y < x);
  }
};

namespace detail {

template <typename T, typename Change>
void Exchange(Vector<T>& ary, int x, int y, Change& change) {
  if constexpr (std::is_null_pointer_v<Change>) {
    std::swap(ary[x], ary[y]);
  } else {
    change(x, y);
  }
}

/// Moves the elements below `pivot` to the front of the range, and returns where the others begin.
template <typename T, typename Compare, typename Change>
int Partition(Vector<T>& ary, int first, int last, const T& pivot, Compare& compare, Change& change) {
  int i = first;
  int j = last;
  while (i <= j) {
    while (i <= last && compare(ary[i], pivot) < 0) ++i;
    while (j >= first && compare(ary[j], pivot) >= 0) --j;
    if (i > j) break;
    Exchange(ary, i++, j--, change);
  }
  return i;
}

}  // namespace detail

/// Stable, and quadratic.
template <typename T, typename Compare = NaturalOrder, typename Change = std::nullptr_t>
void Sort(Vector<T>& ary, int index, int length, Compare compare = {}, Change change = {}) {
  if (length == -1) length = ary.Size() - index;
  if (length <= 0) return;
  CheckRange(index, length, ary.Size());
  const int last = index + length - 1;
  for (int i = index; i < last; ++i) {
    for (int j = last; j > i; --j) {
      if (compare(ary[j - 1], ary[j]) > 0) detail::Exchange(ary, j - 1, j, change);
    }
  }
}

/// Not stable.
template <typename T, typename Compare = NaturalOrder, typename Change = std::nullptr_t>
void QuickSort(Vector<T>& ary, int index, int length, Compare compare = {}, Change change = {}) {
  if (length == -1) length = ary.Size() - index;
  if (length <= 0) return;
  CheckRange(index, length, ary.Size());
  Vector<std::pair<int, int>> pending = {{index, index + length - 1}};
  while (!pending.IsEmpty()) {
    const auto [first, last] = pending.LastElement();
    pending.RemoveElementAt(pending.Size() - 1);

    int other = first + 1;
    while (other <= last && compare(ary[first], ary[other]) == 0) ++other;
    if (other > last) continue;

    // The larger of two different values leaves neither side empty.
    const T pivot = compare(ary[first], ary[other]) >= 0 ? ary[first] : ary[other];
    const int split = detail::Partition(ary, first, last, pivot, compare, change);
    pending.Add({split, last});
    pending.Add({first, split - 1});
  }
}

template <typename T, typename Compare = NaturalOrder, typename Change = std::nullptr_t>
requires(!std::is_integral_v<Compare>) void Sort(Vector<T>& ary, Compare compare = {}, Change change = {}) {
  Sort(ary, 0, ary.Size(), compare, change);
}

template <typename T, typename Compare = NaturalOrder, typename Change = std::nullptr_t>
requires(!std::is_integral_v<Compare>) void QuickSort(Vector<T>& ary, Compare compare = {}, Change change = {}) {
  QuickSort(ary, 0, ary.Size(), compare, change);
}

}  // namespace vomel::ArrayUtil
