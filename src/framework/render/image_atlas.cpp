/*
 * Packs images into one shared texture and hands them back again. ImageToAtlas registers a region,
 * and Pack then looks for a place through the hint, the freed rectangles and the skyline;
 * whichever finds one ends in MovePixelsIn, which copies the pixels, releases the image's own
 * texture and reserves the rectangle in the grid. RemoveAtlas turns a placed rectangle into a free
 * space, which stays reserved until an image is packed into it. Images hold raw pointers into
 * regions_, so a pointer must be cleared before its entry is dropped.
 */
#include "framework/render/image_atlas.h"

#include <algorithm>

#include "framework/core/array_util.h"
#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/numbers.h"
#include "framework/core/string_util.h"
#include "framework/host/ui_thread.h"
#include "framework/render/texture_settings.h"

namespace vomel {
namespace {

using platform::PixelRect;

/// A hint's position for an image that stays out.
constexpr int UNPLACED = -1;
/// A freed rectangle that would waste no more than this is preferred to the skyline.
constexpr int SNUG_LEFTOVER = 4;

PixelRect GetRect(const AtlasRegion& region) { return {region.X, region.Y, region.Width, region.Height}; }

/// Whether the rectangles lie less than `gap` apart.
bool AreWithin(int gap, const PixelRect& a, const PixelRect& b) {
  // A gap of 0 tests plain overlap. With a gap of 1, a rectangle at x 0 and 10 wide is within
  // reach of one at x 10 (10 < 11), but not of one at x 11.
  return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
         b.y < a.y + a.height + gap;
}

// PackByHint and ParseHint must build the same key, "hero,32,48" for instance. The size is part of
// it, so an image whose size has changed misses its old place.
String GetHintKey(const String& name, int width, int height) { return name + "," + width + "," + height; }

Vector<String> SplitExactly(const String& text, const char* separator) {
  // Empty pieces are kept, so that the fields and lines after one do not change their index.
  return StringUtil::Split(text, separator, /*trim=*/false, /*excludeZeroLength=*/false, /*escape=*/false);
}

int ParseCoordinate(const String& text) {
  const int value = JInteger::ParseInt(text);
  // The margin is allowed on top because a skyline point may lie past the bottom edge: a 512 high
  // image at y 0 lifts its points to 513.
  if (value < 0 || value > platform::Bitmap::MAX_SIDE + ImageAtlas::MARGIN) {
    throw FormatException("the atlas hint has a number out of range: " + text);
  }
  return value;
}

// A side shorter than a cell still needs one: 16 / 32 gives 0, which is raised to 1.
int CountCells(int pixels, int cellSize) { return std::max(pixels / cellSize, 1); }

}  // namespace

// Members are initialised in the order of their declaration, so the texture, skyline and grid can
// use the rounded sides. A 512 by 512 atlas gets 512 skyline points and 16 * 16 = 256 cells.
ImageAtlas::ImageAtlas(int id, int width, int height, Image::Format format, Image::Filter filterMode)
    : width_(Image::GetPowerOf2Value(width)),
      height_(Image::GetPowerOf2Value(height)),
      imgAtlas_(std::make_shared<Image>(std::make_shared<platform::Texture2D>(width_, height_, ToTextureFormat(format),
                                                                              ToTextureFilter(filterMode)))),
      heightMap_(width_),
      bspMap_(static_cast<size_t>(CountCells(width_, BSP_WIDTH)) * CountCells(height_, BSP_HEIGHT)) {
  imgAtlas_->SetName(String("ImageAtlas") + id);
  Reset();
}

// Clears the pointers that images hold into regions_. It does not give pixels back; that takes
// Dispose or AtlasToImages beforehand.
ImageAtlas::~ImageAtlas() { Reset(); }

const AtlasRegion& ImageAtlas::ImageToAtlas(Image& image) {
  if (image.atlasRegion_ != nullptr) {
    if (image.atlasRegion_->Atlas == this) return *image.atlasRegion_;
    // AtlasToImage ends in RemoveAtlas, which overwrites the id with NO_ATLAS, so the id is saved
    // here and restored afterwards.
    const int id = image.imageAtlasId_;
    image.atlasRegion_->Atlas->AtlasToImage(image);
    image.imageAtlasId_ = id;
  }
  if (!imgAtlas_) throw InvalidOperationException("the atlas has been disposed");
  if (image.GetTexture2D() == nullptr) throw InvalidOperationException(image.ToString() + " has no pixels to pack");

  image.GetAlphaType();  // Found now, while the image still has pixels of its own.
  // The region lives on the heap, so the pointer stored in the image stays good when the vector
  // grows. The image must already be owned by a shared_ptr.
  AtlasRegion& region = *regions_.emplace_back(std::make_unique<AtlasRegion>(AtlasRegion{
      .Atlas = this, .Image = image.shared_from_this(), .Width = image.GetWidth(), .Height = image.GetHeight()}));
  image.atlasRegion_ = &region;
  Pack(region);
  return region;
}

// The order is hint, snug space, skyline, then any space that fits. If all fail, the region stays
// registered with `Valid` false and the image keeps its texture.
void ImageAtlas::Pack(AtlasRegion& region) {
  if (PackByHint(region)) return;

  const auto leftover = [&](const Rect& space) {
    // This is the spare width times the spare height, so a match on one side scores 0: a 40 by 32
    // space for a 32 by 32 image gives 8 * 0.
    return (space.width - region.Width) * (space.height - region.Height);
  };
  std::optional<size_t> best;
  for (size_t i = 0; i < spaces_.size(); ++i) {
    const bool fits = spaces_[i].width >= region.Width && spaces_[i].height >= region.Height;
    // The fit is tested first, because two negative spare sides would multiply to a positive
    // score. On a tie the earlier space wins.
    if (fits && (!best || leftover(spaces_[i]) < leftover(spaces_[*best]))) best = i;
  }
  const bool snug = best && leftover(spaces_[*best]) <= SNUG_LEFTOVER;
  if (!snug && PackOnSkyline(region)) return;
  if (best) PackInSpace(region, *best);
}

bool ImageAtlas::PackByHint(AtlasRegion& region) {
  const auto hint = hint_.regions.find(GetHintKey(region.Image->GetName(), region.Width, region.Height));
  if (hint == hint_.regions.end()) return false;
  const Rect place = hint->second;
  // True ends the search in Pack, so an image that the hint keeps out is not placed elsewhere.
  if (place.x == UNPLACED) return region.Hint = true;

  // A namesake, or an image that moved into the freed place, must not be painted over.
  const auto occupies = [&](const auto& other) { return other->Valid && AreWithin(0, GetRect(*other), place); };
  if (std::ranges::any_of(regions_, occupies)) return false;
  // Nor may a later image take the place for a free one.
  std::erase_if(spaces_, [&](const Rect& space) { return AreWithin(0, space, place); });

  region.Hint = true;
  // Reset reserved this rectangle to keep other images off it. MovePixelsIn reserves it again, so
  // the old entry has to go first.
  UnregistBSP(place);
  MovePixelsIn(region, place.x, place.y);
  return true;
}

bool ImageAtlas::PackOnSkyline(AtlasRegion& region) {
  // The first point wins where the image fits inside the texture and keeps its margin to the
  // reserved rectangles. The order of the points therefore decides the layout.
  const auto corner = std::ranges::find_if(heightMap_, [&](const HeightPoint& point) {
    const Rect place{point.X, point.Y, region.Width, region.Height};
    return Rect{0, 0, width_, height_}.Contains(place) && IsFree(place);
  });
  if (corner == heightMap_.end()) return false;
  MovePixelsIn(region, corner->X, corner->Y);

  for (HeightPoint& point : heightMap_) {
    // Just the columns under the image rise. A 32 by 48 image at 0,0 sets points 0 to 31 to y 49;
    // point 32 stays at 0, but IsFree refuses it for the margin, and 33 is the next usable one.
    if (point.X >= region.X && point.X < region.X + region.Width) point.Y = region.Y + region.Height + MARGIN;
  }
  // One row down weighs as much as 100 columns to the right: the point 0,1 has key 100 and is
  // tried after 99,0 but before 101,0.
  const auto key = [](const HeightPoint& point) { return point.X + 100 * point.Y; };
  ArrayUtil::QuickSort(heightMap_, [&](const HeightPoint& a, const HeightPoint& b) { return key(a) - key(b); });
  return true;
}

void ImageAtlas::PackInSpace(AtlasRegion& region, size_t space) {
  // A copy, since the erase below would invalidate a reference.
  const Rect place = spaces_[space];
  spaces_.erase(spaces_.begin() + static_cast<ptrdiff_t>(space));
  // Frees the whole space. MovePixelsIn then reserves only the part the image covers, and the rest
  // is not kept as a space.
  UnregistBSP(place);
  MovePixelsIn(region, place.x, place.y);
}

void ImageAtlas::MovePixelsIn(AtlasRegion& region, int x, int y) {
  imgAtlas_->SetNativePixels(x, y, region.Image->GetTexture2D()->pixels());
  imgAtlas_->Apply();
  // The pixels must be copied before the image gives up its texture. An exception above this line
  // leaves the region invalid and the texture in place.
  region.Image->Release();
  region.X = x;
  region.Y = y;
  region.Valid = true;
  RegistBSP(GetRect(region));
}

void ImageAtlas::AtlasToImage(Image& image) {
  const AtlasRegion* region = image.GetAtlasRegion();
  if (region != nullptr && region->Atlas == this && image.GetImage() == nullptr) {
    image.SetTexture(std::make_shared<platform::Texture2D>(
        imgAtlas_->GetNativePixels(region->X, region->Y, region->Width, region->Height)));
  }
  // RemoveAtlas blanks the rectangle, so the pixels must have been read back by now.
  RemoveAtlas(image);
}

void ImageAtlas::AtlasToImages() {
  while (!regions_.empty()) AtlasToImage(*regions_.back()->Image);
}

void ImageAtlas::RemoveAtlas(Image& image) {
  const AtlasRegion* region = image.atlasRegion_;
  if (region == nullptr || region->Atlas != this) return;
  // An image that stayed out still has X and Y at 0, so freeing or clearing its rectangle would
  // hit whatever lies there.
  if (region->Valid) {
    // The rectangle stays in the grid, now on behalf of the space.
    spaces_.push_back(GetRect(*region));
    imgAtlas_->Clear(region->X, region->Y, region->Width, region->Height, 0);
  }
  image.atlasRegion_ = nullptr;
  image.imageAtlasId_ = Image::NO_ATLAS;
  // Last, since the region may be the image's only owner.
  std::erase_if(regions_, [region](const auto& entry) { return entry.get() == region; });
}

void ImageAtlas::RaiseHeightMap() {
  int highest = 0;
  for (const HeightPoint& point : heightMap_) highest = std::max(highest, point.Y);
  for (HeightPoint& point : heightMap_) point.Y = highest;
  // Once all heights are equal, the old order no longer runs from left to right, so the points are
  // sorted by X again.
  std::ranges::sort(heightMap_, {}, &HeightPoint::X);
}

void ImageAtlas::Reset() {
  // Only the pointer is cleared. The images keep their atlas id and do not get their pixels back.
  for (const auto& region : regions_) region->Image->atlasRegion_ = nullptr;
  regions_.clear();
  spaces_.clear();
  for (std::vector<Rect>& cell : bspMap_) cell.clear();
  for (int i = 0; i < heightMap_.Size(); ++i) {
    // Points that the hint does not cover start at the top edge, one for each pixel column.
    heightMap_[i] = hint_.heightMap.HasIndex(i) ? hint_.heightMap[i] : HeightPoint{i, 0};
  }
  // Hinted rectangles are reserved ahead of time, so that the skyline leaves them for the images
  // they are meant for.
  for (const auto& [key, place] : hint_.regions) {
    if (place.x != UNPLACED) RegistBSP(place);
  }
}

void ImageAtlas::Dispose() {
  // Dropped first, or Reset would reserve the hinted places again.
  hint_ = {};
  const IApplication* app = IApplication::GetCurrentApp();
  if (app == nullptr || !app->IsTermination()) AtlasToImages();
  Reset();
  if (imgAtlas_) imgAtlas_->Dispose();
  imgAtlas_.reset();
}

String ImageAtlas::GetHint() const {
  return OnUiThread([this] { return WriteHint(); });
}

// Writes the number of points, the points, the number of images and the images, a line for each. A
// 32 by 48 image placed at 0,0 gives "hero,0,0,32,48"; one that stayed out gives
// "hero,-1,-1,32,48".
String ImageAtlas::WriteHint() const {
  String points = String::ValueOf(heightMap_.Size());
  for (const HeightPoint& point : heightMap_) points += String("\n") + point.X + "," + point.Y;

  String places;
  int count = 0;
  for (const auto& region : regions_) {
    const String& name = region->Image->GetName();
    // Without a name the image could not be matched to its line later, so it is logged and left
    // out of the count.
    if (name.IsEmpty()) {
      Log::Info("GetHint : 名前が設定されてないイメージがあります");
      continue;
    }
    places += "\n" + name + "," + (region->Valid ? region->X : UNPLACED) + "," +
              (region->Valid ? region->Y : UNPLACED) + "," + region->Width + "," + region->Height;
    ++count;
  }
  return points + "\n" + count + places;
}

void ImageAtlas::SetHint(const String& data) {
  Layout layout;
  try {
    // Parsing needs only the fixed sides of the atlas, so it runs on the calling thread. If it
    // throws, `layout` is still empty, and the atlas is reset without a hint.
    layout = ParseHint(data);
  } catch (const std::exception& e) {
    ReportCaught(e, "ImageAtlas::SetHint");
  }
  OnUiThread([&] {
    hint_ = std::move(layout);
    Reset();
  });
}

ImageAtlas::Layout ImageAtlas::ParseHint(const String& data) const {
  const Vector<String> lines = SplitExactly(data, "\n");
  int next = 0;
  Layout layout;
  for (int left = ParseCoordinate(lines[next++]); left > 0; --left) {
    const Vector<String> fields = SplitExactly(lines[next++], ",");
    layout.heightMap.Add({ParseCoordinate(fields[0]), ParseCoordinate(fields[1])});
  }
  for (int left = JInteger::ParseInt(lines[next++]); left > 0; --left) {
    const Vector<String> fields = SplitExactly(lines[next++], ",");
    // X and y are parsed without the range check, because -1 is a legal value here.
    const Rect place{JInteger::ParseInt(fields[1]), JInteger::ParseInt(fields[2]), ParseCoordinate(fields[3]),
                     ParseCoordinate(fields[4])};
    // Reset will reserve this rectangle in the grid, and a negative position could lead to a cell
    // outside bspMap_.
    if (place.x != UNPLACED && !Rect{0, 0, width_, height_}.Contains(place)) {
      throw FormatException("the atlas hint puts " + fields[0] + " outside the atlas");
    }
    // If a name and size occur twice, the later line wins.
    layout.regions[GetHintKey(fields[0], place.width, place.height)] = place;
  }
  return layout;
}

void ImageAtlas::SortForAtlas(Vector<std::shared_ptr<Image>>& images) {
  std::ranges::stable_sort(images, std::greater(), [](const std::shared_ptr<Image>& image) {
    // Height counts 100 times as much as width: 32 by 48 scores 4832 and goes before 100 by 47
    // with 4800. Null entries score 0, and equal scores keep their order.
    return image && image->imageAtlasId_ != Image::NO_ATLAS ? image->GetHeight() * 100 + image->GetWidth() : 0;
  });
}

/// The cells reach past the rectangle, so that two rectangles that touch always share one.
template <typename Visit>
bool ImageAtlas::AllCells(const Rect& area, Visit visit) {
  const int columns = CountCells(width_, BSP_WIDTH);
  const int lastColumn = std::min((area.x + area.width) / BSP_WIDTH + 1, columns - 1);
  const int lastRow = std::min((area.y + area.height) / BSP_HEIGHT + 1, CountCells(height_, BSP_HEIGHT) - 1);
  // Division truncates towards zero, so an area at 0 starts in cell 0, as -1 / 32 is 0. An area 32
  // wide at x 0 visits columns 0 to 2, and one at x 33 starts in column 1, so they meet.
  for (int row = (area.y - 1) / BSP_HEIGHT; row <= lastRow; ++row) {
    for (int column = (area.x - 1) / BSP_WIDTH; column <= lastColumn; ++column) {
      if (!visit(bspMap_[row * columns + column])) return false;
    }
  }
  return true;
}

void ImageAtlas::RegistBSP(const Rect& area) {
  AllCells(area, [&](std::vector<Rect>& cell) {
    cell.push_back(area);
    return true;
  });
}

// Needs exactly the rectangle that was registered: it decides both which cells are visited and
// which entries match.
void ImageAtlas::UnregistBSP(const Rect& area) {
  AllCells(area, [&](std::vector<Rect>& cell) {
    std::erase(cell, area);
    return true;
  });
}

bool ImageAtlas::IsFree(const Rect& area) {
  return AllCells(area, [&](const std::vector<Rect>& cell) {
    // The cells hold whole rectangles, so the grid only narrows down the candidates and the
    // comparison itself is exact to the pixel.
    return std::ranges::none_of(cell, [&](const Rect& taken) { return AreWithin(MARGIN, taken, area); });
  });
}

}  // namespace vomel
