#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/string.h"
#include "framework/core/vector.h"
#include "framework/draw/font.h"
#include "framework/draw/rectangle.h"
#include "framework/render/material_table.h"
#include "platform/engine/bitmap.h"
#include "platform/engine/color.h"

namespace platform {
class Texture;
class Texture2D;
}  // namespace platform

namespace vomel {

class Balloon;
class Graphics;
class Offscreen;
class OptimizeTable;
struct AtlasRegion;

/// A picture: one texture, and what is needed to make it again after it has been unloaded.
///
/// Always hold an image by `shared_ptr`. Operations may be called from any thread unless they say otherwise: what
/// touches shared state is handed to the UI thread, and the caller waits. Pixels count from the top left.
class Image : public std::enable_shared_from_this<Image> {
 public:
  enum class Format { Default = -1, ARGB4444 = 2, RGB24 = 3, ARGB32 = 5, RGB565 = 7 };
  enum class Filter { Default = -1, Point = 0, Bilinear = 1, Trilinear = 2 };
  /// The outcome of an atlas placement: `Over` means that the atlas had no room.
  enum class Result { Success, Failure, Over };

  static constexpr Format DEFAULT_FORMAT = Format::ARGB32;
  static constexpr Filter DEFAULT_FILTER = Filter::Point;

  /// The alpha classes, which choose blending and render queue.
  static constexpr int ALPHATYPE_UNKNOWN = -1;
  static constexpr int ALPHATYPE_OPAQUE = 0;
  static constexpr int ALPHATYPE_ALPHATEST = 1;    ///< every pixel is opaque or cut out
  static constexpr int ALPHATYPE_TRANSPARENT = 2;  ///< translucent pixels, and no opaque one
  static constexpr int ALPHATYPE_OPATRANS = 3;     ///< both opaque and translucent pixels

  static constexpr int NO_ATLAS = -1;
  /// As an expiry period: follow the period of the whole cache.
  static constexpr int GLOBAL_PERIOD = -1;

  /// A text drawn into an offscreen image. It is replayed on the screen, above the image, so that it stays sharp.
  struct TextRenderTask {
    String Text;
    float X = 0, Y = 0;
    int Anchor = 0;
    int Color = 0;
    vomel::Font Font;
  };
  /// A speech balloon, likewise.
  struct BalloonRenderTask {
    std::shared_ptr<vomel::Balloon> Balloon;
    float X = 0, Y = 0;
    std::weak_ptr<vomel::Offscreen> Offscreen;
  };

  Image();
  explicit Image(std::shared_ptr<platform::Texture> texture);
  /// These three load on first use, always as DEFAULT_FORMAT and DEFAULT_FILTER whatever is asked for here. An image
  /// from a shipped file, or from an entry of the archive in a record, counts as 240 x 240 until then. An empty
  /// `paletteFile` means none.
  Image(Bytes src, Format format, Filter filterMode);
  Image(String file, String paletteFile, Format format, Filter filterMode);
  Image(int rsId, int rcId, String file, String paletteFile, Format format, Filter filterMode);
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();

  /// A blank image, `RGB24` by default. It does not expire until SetExpiration allows it.
  static std::shared_ptr<Image> CreateImage(int width, int height, Format format = Format::Default,
                                            Filter filterMode = Filter::Default);
  /// Decodes a picture file on the calling thread; the image has no reload source. Throws if the file is damaged.
  static std::shared_ptr<Image> Load(const Bytes& data, Format format = Format::Default,
                                     Filter filterMode = Filter::Default);
  static std::shared_ptr<platform::Texture2D> DecodeByteArray(const Bytes& data, Format format, Filter filter);

  // Picture files.

  /// "gif", "png" or "jpg".
  static std::optional<String> GetFileFormat(const Bytes& data);
  /// The size in the header; 0 x 0 for other data. Throws for a damaged header, and for a JPEG that is not baseline.
  static platform::PictureSize GetAreaSize(const Bytes& data);
  /// The alpha class that the header alone implies, or ALPHATYPE_UNKNOWN.
  static int GetAlphaType(const Bytes& data);

  struct PaletteInfo {
    int offset = 0;
    int colors = 0;
  };
  /// Where a GIF's colour table lies.
  static std::optional<PaletteInfo> GetPaletteInfo(const Bytes& data);
  /// Copies raw RGB triplets over a GIF's colour table, as many as both hold. Other files stay as they are.
  static Bytes& OverwritePaletteData(Bytes& image, const Bytes& palette);
  static Bytes& OverwritePaletteData(Bytes& image, const Bytes& palette, int imageOffset, int paletteOffset,
                                     int colors);

  static Format GetRenderTextureFormat(Format format);
  static bool IsAlphaFormat(Format format) { return format != Format::RGB24 && format != Format::RGB565; }
  /// The smallest power of two not below `value`; `value` itself when it is 1 or less.
  static int GetPowerOf2Value(int value);

  // State.

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  /// The texture; null while unloaded, while the pixels live in an atlas, and after disposal.
  platform::Texture* GetImage() const { return image_.get(); }
  /// The same, but throws for a render target.
  platform::Texture2D* GetTexture2D() const;
  bool IsRenderTarget() const;
  bool IsDisposed() const { return isDisposed_; }

  const String& GetName() const { return name_; }
  void SetName(String name) { name_ = std::move(name); }
  String ToString() const;

  /// Has the image drawn as if it were this size. 0 means its own.
  void SetStandardResolution(int width, int height);

  /// The alpha class. If nothing has told it, the pixels are examined once.
  int GetAlphaType();
  void SetAlphaType(int alphaType) {
    alphaType_ = alphaType;
    halves_.reset();
  }
  /// Which halves of the drawing of an image that mixes opaque and translucent pixels would change the target within
  /// `area` of its pixels, and where: the opaque half draws those of alpha 253 and more, the translucent one those of 1
  /// to 252. Both, all over the area, unless the pixels were examined for its alpha class.
  struct Halves {
    bool opaque = true;
    bool translucent = true;
    /// The smallest parts of the area that hold all of each half's pixels; empty for a half that has none.
    Box opaqueArea{};
    Box translucentArea{};
  };
  Halves GetHalvesIn(const Box& area) const;
  /// Gives every pixel this alpha, transparent ones too.
  void SetAlpha(int alpha);

  /// A new drawing context on this image; null without a texture.
  std::unique_ptr<Graphics> GetGraphics();

  /// Drops the texture.
  void Release();
  /// Ends the image for good: it is 0 x 0, draws nothing and cannot be loaded again.
  void Dispose();

  // Loading on demand and expiry.

  /// Loads the texture if it is missing and there is a source. Throws if the source is damaged.
  void Use();
  /// Unloads the texture of an image that has a source or was made by CreateImage.
  void Unuse();
  /// Use, for drawing: leaves an image in an atlas alone, and reports errors instead of throwing them.
  void CheckUse();
  /// Notes that the image is drawn in this check, so that it does not expire. UI thread only.
  void MarkUsed();
  /// Allows or forbids expiry after more than `validateFrames` checks without use. An image that cannot be loaded again
  /// is then disposed, any other unloaded. UI thread only.
  void SetExpiration(bool yes, int validateFrames);
  /// The expiry walk, run after each painted frame.
  static void UnuseExpirationImages();

  /// Limits on all loaded images; 0 means none. Loading evicts the oldest and smallest images to keep them.
  struct Budget {
    int maxCount = 0;
    int maxPixels = 0;
    int validateFrames = 0;  ///< the expiry period of images without their own
  };
  static void SetBudget(const Budget& budget);
  /// The pixels that count against the budget. UI thread only.
  static int64_t GetSourceImagePixels();

  // Drawing tables.

  /// The name of the table file beside an image entry: "bg01.gif,bin" gives "bg01.opt". Throws without an extension.
  static String GetOptionFile(const String& file);
  /// Reads a table, whose pieces may come from `images`. Throws, and changes nothing, if it is damaged.
  void LoadOptimize(const Bytes& data, const Vector<std::shared_ptr<Image>>& images = {});
  /// Null for an image that is drawn in one piece.
  const OptimizeTable* GetOptimize() const { return optimize_.get(); }

  // Pixels. Without a texture these do nothing. They throw for a render target, and for a block that reaches outside.

  /// White without a texture. UI thread only.
  platform::Color GetPixel(int x, int y) const;
  /// Reads a block, top row first, into `pixels` from `off` on. An empty array is made as long as it must be.
  Vector<platform::Color> GetPixels(int x, int y, int width, int height, Vector<platform::Color> pixels = {},
                                    int off = 0) const;
  Vector<int> GetARGBPixels(int x, int y, int width, int height, Vector<int> pixels = {}, int off = 0) const;
  /// Writes a block, top row first, and applies it.
  void SetPixels(int x, int y, int width, int height, const Vector<platform::Color>& pixels, int off = 0);
  void SetARGBPixels(int x, int y, int width, int height, const Vector<int>& pixels, int off = 0);
  /// A block in the texture's own form; empty without a texture.
  platform::Bitmap GetNativePixels(int x, int y, int width, int height) const;
  /// Writes such a block, which shows after Apply.
  void SetNativePixels(int x, int y, const platform::Bitmap& pixels);
  void Apply();
  /// Resamples a rectangle of the image into a texture of the new size. Throws for an image in an atlas.
  void Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight);
  /// Fills with an ARGB colour. UI thread only.
  void Clear(int color);
  void Clear(int x, int y, int width, int height, int color);
  void SetFilterMode(Filter filterMode);

  // Atlases.

  /// Moves the image into an atlas, or out of them all for NO_ATLAS.
  Result SetImageAtlasId(int id);
  /// Where the pixels lie (see image_atlas.h), or null when the image is not held in an atlas.
  const AtlasRegion* GetAtlasRegion() const;

  int standardWidth_ = 0;
  int standardHeight_ = 0;
  /// Added to the context's render queue while the image is drawn.
  int renderQueue_ = 0;
  /// The atlas that the image is meant to live in.
  int imageAtlasId_ = NO_ATLAS;
  /// The check in which the image was last loaded or drawn.
  int checkCount_ = 0;
  Vector<TextRenderTask> textRenderTasks_;
  Vector<BalloonRenderTask> balloonRenderTasks_;

 private:
  friend class ImageAtlas;
  friend class ImageAtlasManager;
  friend class ImageCache;
  friend class MaterialManager;

  static constexpr int NO_RECORD = -1;

  bool HasSource() const { return src_.has_value() || file_.has_value(); }
  /// Every change of texture goes through here, which keeps the size and the debug count in step.
  void SetTexture(std::shared_ptr<platform::Texture> texture);
  void LoadFromSource();
  std::optional<Bytes> ReadPicture() const;
  std::optional<Bytes> ReadSourceFile(const String& name) const;
  void Unload();
  void WriteBlock(int x, int y, const platform::Bitmap& block);

  std::shared_ptr<platform::Texture> image_;
  String name_;
  int width_ = 0;
  int height_ = 0;
  int alpha_ = 255;
  int alphaType_ = ALPHATYPE_UNKNOWN;
  /// For an image of mixed alpha whose pixels were examined: for each row, a bit for each pixel that each half draws.
  struct HalfMasks {
    int width = 0;
    int height = 0;
    int words = 0;  ///< in a row
    std::vector<uint64_t> opaque;
    std::vector<uint64_t> translucent;
    /// What was found in the parts asked for, by their edges within the image: sprites are drawn frame after frame.
    static constexpr size_t MOST_FOUND = 64;
    mutable std::unordered_map<uint64_t, std::pair<Box, Box>> found;
  };
  static std::shared_ptr<const HalfMasks> MaskHalves(const platform::Bitmap& bitmap);
  std::shared_ptr<const HalfMasks> halves_;
  bool isDisposed_ = false;
  /// What this image has added to `Config::createImageArea_`.
  int countedArea_ = 0;

  std::optional<Bytes> src_;
  std::optional<String> file_;
  String paletteFile_;
  int rsId_ = NO_RECORD;
  int rcId_ = NO_RECORD;

  bool isCreateImage_ = false;
  bool lockExpiration_ = false;
  int localSourceImageValidateFrames_ = GLOBAL_PERIOD;

  std::unique_ptr<OptimizeTable> optimize_;
  /// Owned by the atlas. It is also set, though not valid, when the image was offered to an atlas and stayed out.
  AtlasRegion* atlasRegion_ = nullptr;
  /// The material cache's entries for this image, so that they end with it.
  MaterialTable materials_;
};

}  // namespace vomel
