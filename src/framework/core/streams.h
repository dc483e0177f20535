#pragma once

#include <cstdint>
#include <span>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// A source of bytes, for one thread at a time. Streams hold nothing but memory, so none needs closing.
class InputStream {
 public:
  virtual ~InputStream() = default;

  /// The next byte, 0 to 255, or -1 at the end.
  virtual int Read() = 0;
  /// Fills the start of `buffer` and says how far; -1 when it read nothing.
  virtual int Read(std::span<uint8_t> buffer);
  int Read(Bytes& b, int off, int len);

  /// How many bytes are known to remain.
  virtual int Available() const { return 0; }
  /// Says how many bytes it passed.
  virtual int64_t Skip(int64_t cnt);
  /// Goes back to the start; throws `IOException` when the stream cannot.
  virtual void Reset();
};

class ByteArrayInputStream final : public InputStream {
 public:
  /// Reads `data` in place, so it must outlive the stream.
  explicit ByteArrayInputStream(std::span<const uint8_t> data) : data_(data) {}
  /// Takes `data` over.
  explicit ByteArrayInputStream(Bytes&& data) : owned_(std::move(data)), data_(owned_) {}
  ByteArrayInputStream(ByteArrayInputStream&&) = default;
  ByteArrayInputStream& operator=(ByteArrayInputStream&&) = default;

  using InputStream::Read;
  int Read() override { return Available() > 0 ? data_[position_++] : -1; }
  int Read(std::span<uint8_t> buffer) override;
  int Available() const override { return static_cast<int>(data_.size()) - position_; }
  int64_t Skip(int64_t cnt) override;
  void Reset() override { position_ = 0; }

  int GetPosition() const { return position_; }
  void SetPosition(int position);

 private:
  Bytes owned_;
  std::span<const uint8_t> data_;
  int position_ = 0;
};

/// Reads signed, big-endian numbers from another stream; throws `EOFException` when that ends first.
class DataInputStream final : public InputStream {
 public:
  explicit DataInputStream(InputStream& stream) : stream_(stream) {}

  int8_t ReadByte();
  int16_t ReadShort();

  using InputStream::Read;
  int Read() override { return stream_.Read(); }
  int Read(std::span<uint8_t> buffer) override { return stream_.Read(buffer); }
  int Available() const override { return stream_.Available(); }
  int64_t Skip(int64_t cnt) override { return stream_.Skip(cnt); }
  void Reset() override { stream_.Reset(); }

 private:
  InputStream& stream_;
};

/// A sink for bytes, for one thread at a time.
class OutputStream {
 public:
  virtual ~OutputStream() = default;

  virtual void Write(std::span<const uint8_t> b) = 0;
  /// Writes the low 8 bits.
  void Write(int b);
  void Write(const Bytes& b, int offset, int len);
};

class ByteArrayOutputStream final : public OutputStream {
 public:
  using OutputStream::Write;
  void Write(std::span<const uint8_t> b) override { bytes_.AddAll(b); }

  int Size() const { return bytes_.Size(); }
  Bytes ToByteArray() const& { return bytes_; }
  Bytes ToByteArray() && { return std::move(bytes_); }
  /// The bytes read as UTF-8.
  String ToString() const;

 private:
  Bytes bytes_;
};

/// Collects a large upload in small chunks, so that growing never copies what was written.
class ByteListOutputStream final : public OutputStream {
 public:
  using OutputStream::Write;
  void Write(std::span<const uint8_t> b) override;

  int Size() const { return count_; }
  /// `length` bytes from `index`; those past the end are 0.
  Bytes ToByteArray(int index, int length) const;

 private:
  static constexpr int CHUNK_SIZE = 256;

  Vector<Bytes> list_;
  int count_ = 0;
};

}  // namespace vomel
