/*
 * Reads and writes records made of five typed sections. A record is a section count, then for each
 * section its type, its element count and its elements. Child records are stored as blocks that
 * hold a whole record each, so reading and writing both recurse. Loading merges into what the
 * record already holds: an absent section takes what arrives, while a present one keeps its length
 * and has its elements replaced by position. An error in the middle of a load leaves the parts
 * already read in place.
 */
#include "framework/core/property.h"

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"

namespace vomel {
namespace {

/// Real records nest two or three deep. The bound keeps damaged data from exhausting the stack.
constexpr int MAX_DEPTH = 32;

/// `read(element)` loads one element over its default. An absent section grows only as elements really arrive, so a
/// damaged count ends at the end of the stream rather than of memory.
template <typename T, typename Read>
void ReadSection(PropertySection<T>& section, int count, Read read) {
  // Noted before the section is replaced, because the loop still needs the answer.
  const bool takesAll = section.IsAbsent();
  if (takesAll) section = Vector<T>();
  for (int i = 0; i < count; ++i) {
    // Starting from the present element lets a child record keep its own defaults for sections
    // that its block does not mention.
    T element = section.HasIndex(i) ? section[i] : T();
    read(element);
    if (takesAll) {
      section.Add(std::move(element));
    } else if (section.HasIndex(i)) {
      // Defaults {1, 2} loaded with 7, 8, 9 become {7, 8}; loaded with 7 alone they become {7, 2}.
      // The surplus 9 is still read, or the next section would start at the wrong byte.
      section[i] = std::move(element);
    }
  }
}

template <typename Record>
void ReadRecord(Record& record, InputStream& stream, int depth) {
  // Load starts at depth 1, so 32 levels are accepted and the next one throws.
  if (depth > MAX_DEPTH) throw FormatException("the record nests too deeply");
  const int sections = StreamUtil::ReadInt(stream);
  if (sections < 0) throw FormatException(String("section count ") + sections);
  for (int i = 0; i < sections; ++i) {
    const int type = StreamUtil::ReadInt(stream);
    const int count = StreamUtil::ReadInt(stream);
    if (count < 0) throw FormatException(String("element count ") + count);
    switch (type) {
      case Record::TYPE_PROS:
        ReadSection(record.pros, count, [&](Record& child) {
          // The child reads from its own block, so bytes it leaves unread do not shift the
          // parent's position.
          ByteArrayInputStream block(StreamUtil::ReadBlock(stream));
          ReadRecord(child, block, depth + 1);
        });
        break;
      case Record::TYPE_INTS:
        ReadSection(record.ints, count, [&](auto& value) { value = StreamUtil::ReadInt(stream); });
        break;
      case Record::TYPE_LNGS:
        ReadSection(record.lngs, count, [&](auto& value) { value = StreamUtil::ReadLong(stream); });
        break;
      case Record::TYPE_STRS:
        ReadSection(record.strs, count, [&](auto& text) { text = StreamUtil::ReadString(stream); });
        break;
      case Record::TYPE_BINS:
        ReadSection(record.bins, count, [&](auto& block) { block = StreamUtil::ReadOptionalBlock(stream); });
        break;
      default:
        break;  // The length of its elements is unknown, so nothing can be skipped.
    }
  }
}

template <typename T, typename Write>
void WriteSection(OutputStream& os, int type, const PropertySection<T>& section, Write write) {
  StreamUtil::WriteInt(os, type);
  StreamUtil::WriteInt(os, section.Size());
  for (const T& element : section) write(os, element);
}

}  // namespace

template <typename Int, typename Long, typename Text>
void BasicProperty<Int, Long, Text>::Load(std::span<const uint8_t> data) {
  ByteArrayInputStream stream(data);
  Load(stream);
}

template <typename Int, typename Long, typename Text>
void BasicProperty<Int, Long, Text>::Load(InputStream& stream) {
  ReadRecord(*this, stream, 1);
}

template <typename Int, typename Long, typename Text>
Bytes BasicProperty<Int, Long, Text>::ToByteArray() const {
  ByteArrayOutputStream os;
  ToByteArray(os);
  return std::move(os).ToByteArray();
}

template <typename Int, typename Long, typename Text>
void BasicProperty<Int, Long, Text>::ToByteArray(OutputStream& os) const {
  // ReadRecord takes this as the number of sections that follow, so it has to agree with the five
  // WriteSection calls below.
  StreamUtil::WriteInt(os, GetTypeNum());
  WriteSection(os, TYPE_PROS, pros,
               [](OutputStream& out, const BasicProperty& child) { StreamUtil::WriteBlock(out, child.ToByteArray()); });
  WriteSection(os, TYPE_INTS, ints, StreamUtil::WriteInt);
  WriteSection(os, TYPE_LNGS, lngs, StreamUtil::WriteLong);
  WriteSection(os, TYPE_STRS, strs, StreamUtil::WriteString);
  WriteSection(os, TYPE_BINS, bins, StreamUtil::WriteOptionalBlock);
}

template <typename Int, typename Long, typename Text>
int BasicProperty<Int, Long, Text>::Size(int type) const {
  // The type is used as an index here, so the order of the list has to follow the values of the
  // TYPE constants. An unknown type has size 0.
  const Vector<int> sizes = {pros.Size(), ints.Size(), lngs.Size(), strs.Size(), bins.Size()};
  return sizes.HasIndex(type) ? sizes[type] : 0;
}

template <typename Int, typename Long, typename Text>
void BasicProperty<Int, Long, Text>::DisposeBin() {
  // The blocks become present but empty, and their number stays the same. Blocks inside child
  // records are not touched.
  for (std::optional<Bytes>& block : bins) block = Bytes();
}

// The member templates are defined in a source file, so other sources can link only against the
// sets instantiated here. A further set of element types needs its own line.
template struct BasicProperty<int, int64_t, String>;
template struct BasicProperty<SecureInt, SecureLong, SecureString>;

}  // namespace vomel
