#pragma once

#include <iterator>
#include <utility>

namespace vomel {

/// A range walked from its last element to its first: `for (auto* s : Reversed(list))`. It holds a list that it is
/// given by reference, and keeps one that it is given as a temporary. The standard reverse view does the same, but the
/// clang that clang-tidy runs cannot read this standard library's version of it.
template <class Range>
class Reversed {
 public:
  explicit Reversed(Range&& range) : range_(std::forward<Range>(range)) {}

  auto begin() const { return std::make_reverse_iterator(std::end(range_)); }
  auto end() const { return std::make_reverse_iterator(std::begin(range_)); }

 private:
  Range range_;
};

template <class Range>
Reversed(Range&&) -> Reversed<Range>;

}  // namespace vomel
