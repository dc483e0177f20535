#pragma once

#include <memory>
#include <vector>

#include "framework/core/string.h"
#include "framework/core/vector.h"
#include "framework/draw/sprite.h"

namespace vomel {

class Graphics;
class Image;
class ResourceManager;
class SebTables;

/// The images that an animation's texture ids index. A slot is null where nothing was loaded.
using ImageList = Vector<std::shared_ptr<Image>>;

/// A sprite animation: lines (layers) of keys over a number of frames. Later lines cover earlier ones.
///
/// Between two keys a sprite's offset is interpolated, and so is a shape's size. A line shows nothing before its first
/// key and after its last. An animation with a frame cache belongs to one thread; others may be read from any.
class Seb {
 public:
  static constexpr int ALL_LINES = -1;

  /// Reads an animation file of format version 0 or 1. Throws when it is damaged or of a later version.
  explicit Seb(const Bytes& data);

  /// Shares the keys, name and set of `seb`, but starts at frame 0, not reversed and without a cache.
  Seb(const Seb& seb);
  Seb& operator=(const Seb&) = delete;

  /// The number of frames.
  int GetMaxFrame() const { return maxFrame_; }
  int GetCurFrame() const { return currentFrame_; }
  int GetLayersNum() const { return lineCount_; }

  /// Advances the current frame, wrapping after the last.
  void Frame() {
    if (maxFrame_ > 0) currentFrame_ = (currentFrame_ + 1) % maxFrame_;
  }

  /// The sprite of one line; absent where the line shows nothing. Throws when there is no such line.
  Sprite GetSprite(int frameNo, int lineNo) const;

  /// The sprite of every line, absent ones included.
  Vector<Sprite> GetSprites(int frameNo) const;

  /// The box around one frame. Throws when there is no such frame.
  SpriteBounds GetBoundingRect(int frame) const;

  /// The box around all frames.
  SpriteBounds GetBoundingRect() const;

  /// Mirrors everything that the animation answers and draws: `u` left to right, `v` top to bottom.
  void Reverse(bool u, bool v);

  /// Remembers the last `size` resolved frames of each line; 0 or less removes the cache.
  void SetCacheSize(int size);

  /// Moves everything that the animation draws.
  void SetOffset(float x, float y) {
    offsetX_ = x;
    offsetY_ = y;
  }
  void ClearOffset() { SetOffset(0, 0); }

  /// Draws the current frame.
  void Draw(Graphics& g, float x, float y, const ImageList& img, int lineNo = ALL_LINES) const {
    DrawFrame(g, x, y, img, currentFrame_, lineNo);
  }
  void DrawFrame(Graphics& g, float x, float y, const ImageList& img, int frame, int lineNo = ALL_LINES) const;

  /// Draws one sprite. A shape leaves its colour in the context. Throws when the texture id is beyond `img`.
  void Draw(Graphics& g, float x, float y, const ImageList& img, const Sprite& sprite) const;

  void SetName(const String& name) { name_ = name; }
  const String& GetName() const { return name_; }
  String ToString() const;

  /// The set that loaded the animation; null when there is none, and after `Dispose`.
  ResourceManager* GetManager() const { return manager_; }

  /// Leaves an animation of no frames and no lines. Its bounding boxes stay.
  void Dispose();

 private:
  friend class ResourceManager;

  SpriteBounds Mirrored(SpriteBounds bounds) const;

  String name_;
  std::shared_ptr<const SebTables> tables_;
  ResourceManager* manager_ = nullptr;
  int maxFrame_ = 0;
  int lineCount_ = 0;
  int currentFrame_ = 0;
  bool reverseU_ = false;
  bool reverseV_ = false;
  float offsetX_ = 0;
  float offsetY_ = 0;
  int cacheSize_ = 0;
  mutable std::vector<Sprite> cache_;  ///< `cacheSize_` sprites for each line, the most recently used first.
};

}  // namespace vomel
