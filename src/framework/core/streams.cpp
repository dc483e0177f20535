/*
 * Moves bytes between memory and callers through two small virtual cores: a source must supply the
 * single-byte `Read` and a sink the span `Write`, and the other overloads here reduce to those.
 * The offset overloads check the range first and then pass on a subspan. The memory source
 * overrides the bulk calls to copy or skip in one step, all on one shared position.
 */
#include "framework/core/streams.h"

#include <algorithm>

#include "framework/core/exceptions.h"
#include "framework/core/jstring.h"
#include "framework/core/jsystem.h"
#include "framework/core/stream_util.h"

namespace vomel {

int InputStream::Read(std::span<uint8_t> buffer) {
  int count = 0;
  for (uint8_t& byte : buffer) {
    const int next = Read();
    if (next < 0) break;
    byte = static_cast<uint8_t>(next);
    ++count;
  }
  // Mends a block that ends part way, whose bytes would be stored but reported as none: -1 only when none came.
  return count > 0 ? count : -1;
}

int InputStream::Read(Bytes& b, int off, int len) {
  CheckRange(off, len, b.Size());
  return Read(std::span(b).subspan(off, len));
}

int64_t InputStream::Skip(int64_t cnt) {
  int64_t skipped = 0;
  while (skipped < cnt && Read() >= 0) ++skipped;
  return skipped;
}

void InputStream::Reset() { throw IOException("the stream cannot go back"); }

int ByteArrayInputStream::Read(std::span<uint8_t> buffer) {
  const int count = static_cast<int>(std::min<size_t>(buffer.size(), Available()));
  // An empty buffer also gives -1, not 0, just as in the base class.
  if (count == 0) return -1;
  std::copy_n(data_.begin() + position_, count, buffer.begin());
  position_ += count;
  return count;
}

int64_t ByteArrayInputStream::Skip(int64_t cnt) {
  // The clamp keeps a negative count from moving back and a large one from passing the end.
  const int count = static_cast<int>(std::clamp<int64_t>(cnt, 0, Available()));
  position_ += count;
  return count;
}

void ByteArrayInputStream::SetPosition(int position) {
  CheckRange(position, 0, static_cast<int>(data_.size()));
  position_ = position;
}

int8_t DataInputStream::ReadByte() { return StreamUtil::ReadByte(stream_); }

int16_t DataInputStream::ReadShort() { return StreamUtil::ReadShort(stream_); }

void OutputStream::Write(int b) {
  const auto byte = static_cast<uint8_t>(b);
  Write(std::span(&byte, 1));
}

void OutputStream::Write(const Bytes& b, int offset, int len) {
  CheckRange(offset, len, b.Size());
  Write(std::span(b).subspan(offset, len));
}

String ByteArrayOutputStream::ToString() const { return JString::New(bytes_); }

void ByteListOutputStream::Write(std::span<const uint8_t> b) {
  for (const uint8_t byte : b) {
    // The count is a multiple of 256 when the list is empty or its last chunk is full, so byte 256
    // opens the second chunk.
    if (count_ % CHUNK_SIZE == 0) list_.Add(Bytes(CHUNK_SIZE));
    list_.LastElement()[count_++ % CHUNK_SIZE] = byte;
  }
}

Bytes ByteListOutputStream::ToByteArray(int index, int length) const {
  if (index < 0) ThrowIndexOutOfRange(index, count_);
  Bytes dst(length);
  // With 300 bytes held, 20 from index 290 copy 10, from place 34 of the second chunk, and leave
  // 10 zeros. An index past the end makes this negative, and nothing is copied.
  const int written = std::min(length, count_ - index);
  for (int i = 0; i < written; ++i) dst[i] = list_[(index + i) / CHUNK_SIZE][(index + i) % CHUNK_SIZE];
  return dst;
}

}  // namespace vomel
