#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

#include "framework/core/secure_values.h"
#include "framework/core/streams.h"
#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// One typed array of a record. It is absent until it is given a list, even an empty one, or an element.
template <typename T>
class PropertySection : public Vector<T> {
 public:
  PropertySection() = default;
  PropertySection(Vector<T> items) : Vector<T>(std::move(items)), present_(true) {}
  PropertySection(std::initializer_list<T> items) : Vector<T>(items), present_(true) {}
  /// From plain values, for the masked sections.
  template <typename Plain>
  PropertySection(const Vector<Plain>& items) : Vector<T>(items.begin(), items.end()), present_(true) {}

  bool IsAbsent() const { return !present_ && this->IsEmpty(); }

 private:
  bool present_ = false;
};

/// A record of five typed arrays: the unit of everything that is saved.
///
/// Give a record its default values first, then load it. A section that is present keeps its length: surplus stored
/// values are dropped and missing ones keep their defaults, so the saves of other builds load. An absent section takes
/// all that is stored.
///
///     Property save{.ints = {1, 0, 0}, .strs = {""}};
///     save.Load(RecordStore::ReadRecord(0, 0));
template <typename Int, typename Long, typename Text>
struct BasicProperty {
  /// The section numbers of the stored form.
  enum Type { TYPE_PROS, TYPE_INTS, TYPE_LNGS, TYPE_STRS, TYPE_BINS };
  static constexpr int GetTypeNum() { return TYPE_BINS + 1; }

  /// Damaged data throws `EOFException` or `FormatException`, and leaves what was read before it.
  void Load(std::span<const uint8_t> data);
  void Load(InputStream& stream);
  Bytes ToByteArray() const;
  void ToByteArray(OutputStream& os) const;

  /// The length of a section; 0 for an unknown type.
  int Size(int type) const;
  /// Empties every block and keeps their number.
  void DisposeBin();

  PropertySection<BasicProperty> pros{};
  PropertySection<Int> ints{};
  PropertySection<Long> lngs{};
  PropertySection<Text> strs{};
  PropertySection<std::optional<Bytes>> bins{};
};

using Property = BasicProperty<int, int64_t, String>;
/// The same stored form, masked in memory.
using SecureProperty = BasicProperty<SecureInt, SecureLong, SecureString>;

extern template struct BasicProperty<int, int64_t, String>;
extern template struct BasicProperty<SecureInt, SecureLong, SecureString>;

}  // namespace vomel
