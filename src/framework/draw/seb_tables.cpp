/*
 * Reads an animation file into compact tables and answers from them the sprite of a line at a
 * frame. The constructor reads every key, packs it into eight bytes or, where it does not fit,
 * into a wide record that the packed key points to, and then measures the box of each frame.
 * Measuring resolves sprites through the same lookup that later callers use, so the keys and line
 * starts must be complete by then. The lookup finds the keys around a frame by bisection, applies
 * the mirroring and interpolates between them.
 */
#include "framework/draw/seb_tables.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/core/exceptions.h"
#include "framework/draw/rectangle.h"

namespace vomel {
namespace {

// The bytes of a packed key.
enum { SPBUF_TEX, SPBUF_X, SPBUF_Y, SPBUF_U, SPBUF_V, SPBUF_W, SPBUF_H, SPBUF_FLAG };

/// As a first byte: the next three hold an index into the table of wide records.
constexpr uint8_t WIDE_MARK = 0x80;
// The index has 24 bits, the three bytes after the mark.
constexpr int MAX_WIDE_INDEX = 0xFFFFFF;

constexpr int FLAG_BLEND_MASK = 0x0F;
constexpr int FLAG_REVERSE_V = 0x20;
constexpr int FLAG_REVERSE_U = 0x40;

/// The ids from `TEXID_FRECT` down to this one carry a colour in a version 1 file.
constexpr int LAST_COLORED_TEXID = -6;

constexpr int OPAQUE_ALPHA = 0xFF;
constexpr int HALF_ALPHA = 0x80;

/// Big-endian fields of a file in memory.
class Reader {
 public:
  // Keeps a reference, so the bytes must outlive the reader.
  explicit Reader(const Bytes& file) : file_(file) {}

  int Byte() {
    if (position_ == file_.Size()) throw EOFException("The animation file is cut short");
    return file_[position_++];
  }
  int Short() {
    // Read in a statement of its own, because the operands of `|` have no fixed order of
    // evaluation.
    const int high = Byte();
    return static_cast<int16_t>(high << 8 | Byte());
  }
  int Int() {
    const int high = Short();
    // The low half is sign-extended by `Short`, so it is masked to keep it from overwriting the
    // high half: 00 01 80 00 gives 0x00018000.
    return high << 16 | (Short() & 0xFFFF);
  }
  int Count() {
    const int count = Short();
    if (count < 0) throw FormatException(String("The animation file has a count of ") + count);
    return count;
  }

 private:
  const Bytes& file_;
  int position_ = 0;
};

int BlendOfVersion0(int code) {
  switch (code) {
    case 0x20:
      return Sprite::BLEND_ALPHA;
    case 0x40:
      return Sprite::BLEND_ADD;
    case 0x80:
      return Sprite::BLEND_SUB;
    default:
      return Sprite::BLEND_NONE;
  }
}

// Each key takes 20 bytes: eight shorts, then four bytes whose meaning depends on whether the key
// has an image.
Sprite ReadVersion0Key(Reader& in) {
  Sprite key;
  for (int* field : {&key.frameNo, &key.texId, &key.u, &key.v, &key.w, &key.h, &key.transX, &key.transY}) {
    *field = in.Short();
  }
  if (key.HasImage()) {
    key.reversU = (in.Short() & 1) != 0;
    key.reversV = (in.Short() & 1) != 0;
    key.color = -1;
  } else {
    // A shape cannot be mirrored, so its two reverse fields carry the blend and the colour.
    const int packed = in.Int();
    // The top byte chooses the blend and the low three are the colour, whose alpha follows from
    // the blend: 0x20FF8000 becomes an alpha blend with colour 0x80FF8000.
    key.blend = BlendOfVersion0(packed >> 24 & 0xFF);
    key.color = (key.blend == Sprite::BLEND_NONE ? OPAQUE_ALPHA : HALF_ALPHA) << 24 | (packed & 0xFFFFFF);
  }
  return key;
}

// The length of a key depends on its texture id and blend, so each condition must match the file
// or all later keys are read from the wrong place. An image takes 18 bytes without a blend and 22
// with one, the difference being its colour.
Sprite ReadVersion1Key(Reader& in) {
  Sprite key;
  for (int* field : {&key.frameNo, &key.texId, &key.transX, &key.transY}) *field = in.Short();
  key.blend = in.Byte();
  const bool coloredShape = key.texId <= TEXID_FRECT && key.texId >= LAST_COLORED_TEXID;
  if (coloredShape || (key.HasImage() && key.blend != Sprite::BLEND_NONE)) key.color = in.Int();
  if (key.HasImage() || key.texId == TEXID_HIDELINE) {
    key.u = in.Short();
    key.v = in.Short();
  }
  key.w = in.Short();
  key.h = in.Short();
  if (key.HasImage()) {
    const int flags = in.Byte();
    key.reversU = (flags & 1) != 0;
    key.reversV = (flags & 2) != 0;
  }
  return key;
}

Sprite ReadKey(Reader& in, int version) {
  Sprite key = version == 0 ? ReadVersion0Key(in) : ReadVersion1Key(in);
  // Alpha blending at full alpha looks the same as no blending, and a key without a blend may fit
  // the compact form.
  if (key.blend == Sprite::BLEND_ALPHA && (key.color >> 24 & 0xFF) == OPAQUE_ALPHA) key.blend = Sprite::BLEND_NONE;
  return key;
}

template <typename Byte>
bool AllFit(auto... values) {
  return (std::in_range<Byte>(values) && ...);
}

// Keeps the low eight bits of each value, so callers may pass shifted numbers without masking
// them.
template <typename Packed>
Packed Pack(auto... values) {
  return {static_cast<uint8_t>(values)...};
}

int Signed(uint8_t byte) { return static_cast<int8_t>(byte); }

// Index 0x012345 is stored as 80 01 23 45.
template <typename Packed>
Packed PackWideIndex(int index) {
  if (index > MAX_WIDE_INDEX) throw FormatException("The animation file has too many keys");
  return Pack<Packed>(WIDE_MARK, index >> 16, index >> 8, index);
}

int WideIndex(const auto& packed) { return packed[1] << 16 | packed[2] << 8 | packed[3]; }

// Whether a key fits in eight bytes without loss of what drawing needs. There is no room for a
// colour, which rules out shapes and blended images, and a texture id of -128 would read as the
// wide mark. Offsets may run from -128 to 127 and the source and size from 0 to 255, so an image
// 256 wide goes to the wide table.
bool IsCompact(const Sprite& key) {
  const bool shape = key.texId == TEXID_FRECT || key.texId == TEXID_RECT || key.texId == TEXID_LINE;
  return key.blend == Sprite::BLEND_NONE && !shape && key.texId != TEXID_HIDELINE && key.texId != Signed(WIDE_MARK) &&
         AllFit<int8_t>(key.texId, key.transX, key.transY) && AllFit<uint8_t>(key.u, key.v, key.w, key.h);
}

// Toggles the flag, so a sprite that its key already reverses turns back. A hidden line has its
// offset, source and size negated; for the rest only the start moves.
void Mirror(int texId, bool& reversed, int& trans, int& source, int& size) {
  reversed = !reversed;
  if (texId == TEXID_HIDELINE) {
    trans = -trans;
    source = -source;
    size = -size;
  } else {
    trans = MirroredStart(trans, size);
  }
}

Sprite Interpolate(const Sprite& from, const Sprite& to, int frameNo) {
  constexpr int STEPS = 4096;
  const auto between = [&](int a, int b) {
    // The step per frame is rounded first, in units of 1/4096: from 0 to 6 over 9 frames it is
    // 2730, so the third frame gives 8190 / 4096 = 1. The divisor is not zero, because `Resolve`
    // calls this only for a frame strictly between the two keys.
    return a + (b - a) * STEPS / (to.frameNo - from.frameNo) * (frameNo - from.frameNo) / STEPS;
  };
  Sprite sprite = from;
  sprite.frameNo = frameNo;
  sprite.transX = between(from.transX, to.transX);
  sprite.transY = between(from.transY, to.transY);
  // An image keeps the region and size of the earlier key; only its offset moves.
  if (!from.HasImage()) {
    sprite.u = between(from.u, to.u);
    sprite.v = between(from.v, to.v);
    sprite.w = between(from.w, to.w);
    sprite.h = between(from.h, to.h);
  }
  return sprite;
}

bool TakesRoom(const Sprite& sprite) {
  return sprite.texId != TEXID_NONE && sprite.texId != TEXID_HIDELINE && sprite.texId != TEXID_HIDERECT;
}

// The first rectangle is taken as it is, so that a box does not stretch to the origin.
void Include(std::optional<Rectangle>& box, const Rectangle& other) {
  box = !box ? other
             : Rectangle{std::min(box->left, other.left), std::min(box->top, other.top),
                         std::max(box->right, other.right), std::max(box->bottom, other.bottom)};
}

SpriteBounds ToBounds(const std::optional<Rectangle>& box) {
  return box ? SpriteBounds{box->left, box->top, box->Width(), box->Height()} : SpriteBounds{};
}

}  // namespace

SebTables::SebTables(const Bytes& file) {
  Reader in(file);
  // Version 0 has no version field: it begins with the line count, which is never negative.
  const int first = Signed(in.Byte());
  // A first byte of 0xFF is -1 and means version 1, while 00 03 is version 0 with three lines.
  const int version = std::max(-first, 0);
  if (version > 1) throw FormatException(String("Unknown animation format version ") + version);
  const int lineCount = version == 0 ? first << 8 | in.Byte() : in.Count();
  frameCount_ = in.Count();

  for (int line = 0; line < lineCount; ++line) {
    layerHeads_.Add(spriteFrames_.Size());
    const int keyCount = in.Count();
    // The value is not used, but it must be read to reach the first key.
    if (version == 0) in.Short();
    for (int key = 0; key < keyCount; ++key) AddKey(ReadKey(in, version));
  }
  // One more entry closes the last line, so line n has the keys from head n up to head n + 1:
  // lines of 3 and 2 keys give 0, 3, 5.
  layerHeads_.Add(spriteFrames_.Size());
  MeasureFrames();
}

void SebTables::AddKey(const Sprite& key) {
  const int flags =
      (key.blend & FLAG_BLEND_MASK) | (key.reversU ? FLAG_REVERSE_U : 0) | (key.reversV ? FLAG_REVERSE_V : 0);
  spriteFrames_.Add(static_cast<int16_t>(key.frameNo));
  if (IsCompact(key)) {
    spriteBuffer_.Add(Pack<PackedKey>(key.texId, key.transX, key.transY, key.u, key.v, key.w, key.h, flags));
    return;
  }
  // The index is the size before the record is added below, so the two steps must keep this order.
  spriteBuffer_.Add(PackWideIndex<PackedKey>(spritesBufferEx_.Size()));
  // The flags stay in the packed key, in a byte that the mark and index leave free.
  spriteBuffer_.LastElement()[SPBUF_FLAG] = flags;
  const auto narrow = [](int value) { return static_cast<int16_t>(value); };
  spritesBufferEx_.Add({narrow(key.texId), narrow(key.transX), narrow(key.transY), narrow(key.u), narrow(key.v),
                        narrow(key.w), narrow(key.h), key.color});
}

Sprite SebTables::ConvBufferToSprite(int index, Reversal reversal) const {
  const PackedKey& packed = spriteBuffer_[index];
  const WideKey key = packed[SPBUF_TEX] == WIDE_MARK ? spritesBufferEx_[WideIndex(packed)]
                                                     : WideKey{static_cast<int8_t>(packed[SPBUF_TEX]),
                                                               static_cast<int8_t>(packed[SPBUF_X]),
                                                               static_cast<int8_t>(packed[SPBUF_Y]),
                                                               packed[SPBUF_U],
                                                               packed[SPBUF_V],
                                                               packed[SPBUF_W],
                                                               packed[SPBUF_H],
                                                               0};
  const int flags = packed[SPBUF_FLAG];
  Sprite sprite{.frameNo = spriteFrames_[index],
                .texId = key.texId,
                .u = key.u,
                .v = key.v,
                .w = key.w,
                .h = key.h,
                .transX = key.transX,
                .transY = key.transY,
                .reversU = (flags & FLAG_REVERSE_U) != 0,
                .reversV = (flags & FLAG_REVERSE_V) != 0,
                .blend = flags & FLAG_BLEND_MASK,
                .color = key.color,
                .present = true};
  if (reversal.u) Mirror(sprite.texId, sprite.reversU, sprite.transX, sprite.u, sprite.w);
  if (reversal.v) Mirror(sprite.texId, sprite.reversV, sprite.transY, sprite.v, sprite.h);
  return sprite;
}

// Expects an existing line. The result is absent for a line without keys and for a frame before
// its first key or after its last. With keys at 0, 10 and 20, frame 10 narrows the search to the
// first two and returns the second, while frame 15 is interpolated between the last two.
Sprite SebTables::Resolve(int frameNo, int lineNo, Reversal reversal) const {
  int low = layerHeads_[lineNo];
  int high = layerHeads_[lineNo + 1] - 1;
  if (low > high || frameNo < spriteFrames_[low] || frameNo > spriteFrames_[high]) return {};

  // The two ends always enclose the frame, even when a damaged file has its keys out of order.
  while (high - low > 1 && spriteFrames_[low] != frameNo) {
    const int middle = low + (high - low) / 2;
    (spriteFrames_[middle] < frameNo ? low : high) = middle;
  }
  if (spriteFrames_[low] == frameNo) return ConvBufferToSprite(low, reversal);
  if (spriteFrames_[high] == frameNo) return ConvBufferToSprite(high, reversal);
  return Interpolate(ConvBufferToSprite(low, reversal), ConvBufferToSprite(high, reversal), frameNo);
}

void SebTables::MeasureFrames() {
  Vector<std::optional<Rectangle>> boxes(frameCount_);
  for (int line = 0; line < LineCount(); ++line) {
    if (layerHeads_[line] == layerHeads_[line + 1]) continue;
    // Keys may lie outside the animation's frames, and `boxes` has room for those frames only.
    const int firstFrame = std::max<int>(spriteFrames_[layerHeads_[line]], 0);
    const int lastFrame = std::min<int>(spriteFrames_[layerHeads_[line + 1] - 1], frameCount_ - 1);
    for (int frame = firstFrame; frame <= lastFrame; ++frame) {
      const Sprite sprite = Resolve(frame, line, {});
      if (TakesRoom(sprite)) Include(boxes[frame], Box{sprite.transX, sprite.transY, sprite.w, sprite.h}.ToEdges());
    }
  }

  // An empty frame counts as a point at the origin.
  std::optional<Rectangle> whole;
  for (const auto& box : boxes) {
    AddFrameBounds(ToBounds(box));
    Include(whole, box.value_or(Rectangle{}));
  }
  boundingRect_ = ToBounds(whole);
}

void SebTables::AddFrameBounds(const SpriteBounds& bounds) {
  // Unlike in a key, the width and height are signed bytes here, so a box 128 wide goes to the
  // wide table.
  if (bounds.x != Signed(WIDE_MARK) && AllFit<int8_t>(bounds.x, bounds.y, bounds.w, bounds.h)) {
    boundingRects_.Add(Pack<PackedBounds>(bounds.x, bounds.y, bounds.w, bounds.h));
    return;
  }
  boundingRects_.Add(PackWideIndex<PackedBounds>(boundingRectsEx_.Size()));
  boundingRectsEx_.Add(bounds);
}

SpriteBounds SebTables::FrameBounds(int frame) const {
  const PackedBounds& packed = boundingRects_[frame];
  if (packed[0] == WIDE_MARK) return boundingRectsEx_[WideIndex(packed)];
  return {Signed(packed[0]), Signed(packed[1]), Signed(packed[2]), Signed(packed[3])};
}

}  // namespace vomel
