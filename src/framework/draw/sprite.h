#pragma once

namespace vomel {

/// The texture ids of sprites that are not a region of an image. Any other negative id is a cue for the game.
inline constexpr int TEXID_NONE = -1;      ///< Nothing.
inline constexpr int TEXID_FRECT = -2;     ///< A filled rectangle.
inline constexpr int TEXID_RECT = -3;      ///< A rectangle's outline.
inline constexpr int TEXID_LINE = -4;      ///< A line from the offset to the offset plus (w, h).
inline constexpr int TEXID_HIDELINE = -8;  ///< An invisible line, with u and v of its own.
inline constexpr int TEXID_HIDERECT = -9;  ///< An invisible rectangle.

/// What one line of an animation shows at one frame.
///
/// Where the line has no key, the sprite is absent: it tests false, has `TEXID_NONE` and no size, and draws nothing.
struct Sprite {
  /// The values of `blend`. The weight is the alpha of `color`.
  static constexpr int BLEND_NONE = 0;
  static constexpr int BLEND_ALPHA = 1;
  static constexpr int BLEND_ADD = 2;
  static constexpr int BLEND_SUB = 3;

  int frameNo = 0;
  int texId = TEXID_NONE;  ///< An index into the image list, or one of the `TEXID_` kinds.
  int u = 0;               ///< The region of the image.
  int v = 0;
  int w = 0;
  int h = 0;
  int transX = 0;  ///< The offset from the drawing position.
  int transY = 0;
  bool reversU = false;  ///< Mirrored left to right.
  bool reversV = false;  ///< Mirrored top to bottom.
  int blend = BLEND_NONE;
  int color = 0;  ///< ARGB; set only for shapes and blended sprites.
  bool present = false;

  explicit operator bool() const { return present; }
  bool HasImage() const { return texId >= 0; }

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

/// The box around the visible sprites of a frame or an animation, relative to the drawing position.
struct SpriteBounds {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  friend bool operator==(const SpriteBounds&, const SpriteBounds&) = default;
};

}  // namespace vomel
