/*
 * Packs bytes with a Huffman code and unpacks them again. Compress builds a tree from the byte
 * counts, writes it, and then writes each byte's path through it; Expand rebuilds the tree from
 * the stream and follows one path per byte. The output is a header with the number of bits that
 * follow, the tree, and the codes. Empty data stays empty both ways. Writer and reader must change
 * together, since WriteNode and ReadNode share the tree's layout and BitWriter and BitReader the
 * bit order.
 */
#include "framework/core/compressor.h"

#include <array>
#include <utility>

#include "framework/core/config.h"
#include "framework/core/encode_util.h"
#include "framework/core/exceptions.h"
#include "framework/core/jsystem.h"
#include "framework/core/log.h"

namespace vomel::Compressor {
namespace {

constexpr int NONE = -1;
constexpr int BYTE_VALUES = 256;
constexpr int HEADER_BYTES = 4;
/// No tree over 256 leaves has more levels.
constexpr int MAX_LEVELS = 256;

/// Links are indexes into the tree's list. A leaf has no left child.
struct Node {
  int left = NONE;
  int right = NONE;
  int weight = 0;
  uint8_t value = 0;

  bool IsLeaf() const { return left == NONE; }
};

/// Children come before their parents, so the root is last.
using Tree = Vector<Node>;
using Code = Vector<bool>;

[[noreturn]] void ThrowDamaged() { throw FormatException("the compressed data is damaged"); }

class BitWriter {
 public:
  void WriteBit(bool bit) {
    // A new zero byte starts at every eighth bit, and bits fill it from the lowest up: 1, 0, 1
    // gives 5. ReadBit takes them in the same order.
    if (count_ % 8 == 0) bytes_.Add(0);
    if (bit) bytes_.LastElement() |= 1 << count_ % 8;
    ++count_;
  }

  void WriteByte(uint8_t value) {
    for (int i = 0; i < 8; ++i) WriteBit((value >> i & 1) != 0);
  }

  // The count covers the tree and the codes but not the header itself. Expand must read it with
  // the same flag.
  Bytes WithHeader() const {
    Bytes coded = EncodeUtil::IntToByteAry(count_, true);
    coded.AddAll(bytes_);
    return coded;
  }

 private:
  Bytes bytes_;
  int count_ = 0;
};

class BitReader {
 public:
  explicit BitReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  int64_t Position() const { return position_; }

  bool ReadBit() {
    // Running out of bytes means damaged data, so the other readers need no length checks of their
    // own.
    if (position_ / 8 >= std::ssize(bytes_)) ThrowDamaged();
    const bool bit = (bytes_[position_ / 8] >> position_ % 8 & 1) != 0;
    ++position_;
    return bit;
  }

  uint8_t ReadByte() {
    int value = 0;
    for (int i = 0; i < 8; ++i) value |= static_cast<int>(ReadBit()) << i;
    return static_cast<uint8_t>(value);
  }

 private:
  std::span<const uint8_t> bytes_;
  int64_t position_ = 0;
};

/// Logs how long each stage takes.
class Stopwatch {
 public:
  void Lap(const char* label) {
    const int64_t now = JSystem::CurrentTimeMillis();
    if (Config::PRINT) Log::Info(String(label) + (now - start_));
    // Restarted even when nothing is printed, so that each lap times its own stage.
    start_ = now;
  }

 private:
  int64_t start_ = JSystem::CurrentTimeMillis();
};

/// Of equal weights the last wins, which decides the coded bytes.
int TakeLightest(Vector<int>& roots, const Tree& tree) {
  int lightest = 0;
  for (int i = 1; i < roots.Size(); ++i) {
    // With `<` the first of equal weights would win. The result would still expand, but the same
    // data would give different bytes.
    if (tree[roots[i]].weight <= tree[roots[lightest]].weight) lightest = i;
  }
  const int node = roots[lightest];
  roots.RemoveElementAt(lightest);
  return node;
}

Tree BuildTree(std::span<const uint8_t> data) {
  std::array<int, BYTE_VALUES> weights{};
  for (const uint8_t byte : data) ++weights[byte];

  Tree tree;
  Vector<int> roots;
  const auto addRoot = [&](const Node& node) {
    roots.Add(tree.Size());
    tree.Add(node);
  };
  // The leaves go in by byte value, which fixes their order among equal weights and thus the coded
  // bytes.
  for (int value = 0; value < BYTE_VALUES; ++value) {
    if (weights[value] > 0) addRoot({.weight = weights[value], .value = static_cast<uint8_t>(value)});
  }
  // The lone leaf serves as both children. The parent is not added to `roots`, so the loop below
  // is skipped, and it still ends up last as the root.
  if (tree.Size() == 1) tree.Add({.left = 0, .right = 0});  // A code needs at least one bit.
  while (roots.Size() > 1) {
    // The lightest goes to the right and the next to the left. For "aab", b (1) becomes the right
    // child and a (2) the left, so a is coded as 0 and b as 1.
    const int right = TakeLightest(roots, tree);
    const int left = TakeLightest(roots, tree);
    addRoot({.left = left, .right = right, .weight = tree[left].weight + tree[right].weight});
  }
  return tree;
}

/// Writes a subtree in pre-order, and notes the code of each of its leaves.
void WriteNode(const Tree& tree, int index, const Code& path, Vector<Code>& codes, BitWriter& bits) {
  const Node& node = tree[index];
  if (node.IsLeaf()) {
    bits.WriteBit(true);
    bits.WriteByte(node.value);
    // With a single distinct value the same leaf is reached twice, by 0 and by 1; the first path
    // is kept.
    if (codes[node.value].IsEmpty()) codes[node.value] = path;
    return;
  }
  for (const bool goRight : {false, true}) {
    Code childPath = path;
    childPath.Add(goRight);
    // A 0 announces each child, while a leaf is a 1 and its eight value bits. The tree for "aab"
    // takes 2 × (1 + 9) = 20 bits; the codes 0, 0, 1 make it 23, which fill three bytes after the
    // header.
    bits.WriteBit(false);
    WriteNode(tree, goRight ? node.right : node.left, childPath, codes, bits);
  }
}

int ReadNode(BitReader& bits, int level, Tree& tree) {
  // The root is level 1. The limit also bounds the recursion, whose depth the input decides.
  if (level > MAX_LEVELS) ThrowDamaged();
  Node node;
  if (bits.ReadBit()) {
    node.value = bits.ReadByte();
  } else {
    node.left = ReadNode(bits, level + 1, tree);
    // This bit is the 0 that WriteNode puts before a right child. A 1 leaves the link at NONE, and
    // ReadCode throws if a code follows it.
    if (!bits.ReadBit()) node.right = ReadNode(bits, level + 1, tree);
  }
  // Added after its children, so the root is last, where ReadCode and Expand look for it.
  tree.Add(node);
  return tree.Size() - 1;
}

uint8_t ReadCode(BitReader& bits, const Tree& tree) {
  // Each call starts at the root. Expand has made sure that the root is not a leaf, so at least
  // one bit is used up and its loop moves on.
  const Node* node = &tree.LastElement();
  while (!node->IsLeaf()) {
    const int child = bits.ReadBit() ? node->right : node->left;
    if (child == NONE) ThrowDamaged();
    node = &tree[child];
  }
  return node->value;
}

}  // namespace

Bytes Compress(std::span<const uint8_t> data) {
  if (data.empty()) return {};
  Stopwatch stopwatch;
  const Tree tree = BuildTree(data);
  stopwatch.Lap("符号化時間=");  // untranslated: logged

  BitWriter bits;
  Vector<Code> codes(BYTE_VALUES);
  // Must run before the loop below: it fills `codes`, and it puts the tree ahead of the data,
  // where Expand reads it first.
  WriteNode(tree, tree.Size() - 1, {}, codes, bits);
  for (const uint8_t byte : data) {
    for (const bool bit : codes[byte]) bits.WriteBit(bit);
  }
  stopwatch.Lap("圧縮時間=");  // untranslated: logged
  return bits.WithHeader();
}

Bytes Expand(std::span<const uint8_t> data) {
  if (data.empty()) return {};
  if (data.size() < HEADER_BYTES) ThrowDamaged();
  Stopwatch stopwatch;
  // The reader starts behind the header, so its position and this count share one origin. The
  // count also keeps padding from being read as a code: 23 bits in three bytes leave one bit over.
  const int bitCount = EncodeUtil::ByteAryToInt(data, true);
  BitReader bits(data.subspan(HEADER_BYTES));

  Tree tree;
  ReadNode(bits, 1, tree);
  // A lone leaf's code has no bits, so its output would never end.
  if (tree.LastElement().IsLeaf()) ThrowDamaged();

  Bytes expanded;
  while (bits.Position() < bitCount) expanded.Add(ReadCode(bits, tree));
  stopwatch.Lap("解凍時間=");  // untranslated: logged
  return expanded;
}

}  // namespace vomel::Compressor
