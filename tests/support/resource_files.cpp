/*
 * Builds resource files in memory from sprites and pictures, and reads a sound sample from disk.
 * `SebFile` writes the header and the lines, and hands the keys to the writer of the chosen
 * version; numbers go through `Put`.
 */
#include "support/resource_files.h"

#include "platform/engine/files.h"
#include "platform/engine/paths.h"

namespace support {
namespace {

using vomel::Bytes;
using vomel::Sprite;

/// Appends each value as `size` big-endian bytes.
void Put(Bytes& out, int size, std::initializer_list<int> values) {
  for (const int value : values) {
    // The highest byte goes first: 258 in two bytes is 1, 2, and -1 is 0xFF, 0xFF.
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) out.Add(static_cast<uint8_t>(value >> shift));
  }
}

void PutVersion0Key(Bytes& out, const Sprite& key) {
  Put(out, 2, {key.frameNo, key.texId, key.u, key.v, key.w, key.h, key.transX, key.transY});
  if (key.HasImage()) {
    Put(out, 2, {key.reversU, key.reversV});
  } else {
    Put(out, 1, {key.blend == Sprite::BLEND_NONE ? 0 : 0x10 << key.blend});
    Put(out, 3, {key.color});
  }
}

void PutVersion1Key(Bytes& out, const Sprite& key) {
  Put(out, 2, {key.frameNo, key.texId, key.transX, key.transY});
  Put(out, 1, {key.blend});
  // Optional fields depend on the texture id and the blend, so a reader has to decide by the same
  // conditions in the same order.
  if (key.HasImage() ? key.blend != Sprite::BLEND_NONE : key.texId <= -2 && key.texId >= -6) Put(out, 4, {key.color});
  if (key.HasImage() || key.texId == vomel::TEXID_HIDELINE) Put(out, 2, {key.u, key.v});
  Put(out, 2, {key.w, key.h});
  if (key.HasImage()) Put(out, 1, {(key.reversU ? 1 : 0) | (key.reversV ? 2 : 0)});
}

}  // namespace

Bytes SebFile(int version, int frames, const std::vector<std::vector<Sprite>>& lines) {
  Bytes out;
  // Version 1 starts with the byte 0xFF, which is -1; version 0 has no such byte and starts with
  // the line count.
  if (version > 0) Put(out, 1, {-version});
  Put(out, 2, {static_cast<int>(lines.size()), frames});
  for (const auto& keys : lines) {
    Put(out, 2, {static_cast<int>(keys.size())});
    if (version == 0) Put(out, 2, {0});
    for (const Sprite& key : keys) (version == 0 ? PutVersion0Key : PutVersion1Key)(out, key);
  }
  return out;
}

Bytes PngFile(const platform::Bitmap& picture) { return Bytes(platform::EncodePng(picture)); }

Bytes ToneFile() {
  return Bytes(platform::files::Read(platform::paths::ExecutableFolder() + "/test-files/data/sound/tone.ogg").value());
}

}  // namespace support
