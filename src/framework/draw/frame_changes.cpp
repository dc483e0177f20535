/*
 * Compares the pixels of neighbouring animation frames and passes the differing rectangles to the
 * textures that show them. Find walks the animations and stores each pair of frames with its
 * differences, relative to the frame's corner. Tell later works out which texture holds each image
 * at that moment and adds its atlas position, so it can be repeated after images move. Find has to
 * run while the images still own their pixels.
 */
#include "framework/draw/frame_changes.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <tuple>

#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/render/image.h"
#include "framework/render/image_atlas.h"
#include "platform/engine/texture.h"

namespace vomel {
namespace {

using platform::PixelRect;

/// Rows compared together: each band of them gives the box of what differs within it.
constexpr int BAND = 8;

/// Whether the image is drawn as its pixels stand, so that a region of its own is a region of its texture.
bool IsPlain(const Image& image) {
  return image.GetImage() != nullptr && !image.IsRenderTarget() && image.standardWidth_ <= 0 &&
         image.standardHeight_ <= 0 && image.GetOptimize() == nullptr;
}

// Differences cuts rows out of the bitmaps without checking bounds, so an area must pass here
// first. Empty areas are refused too.
bool Holds(const Image& image, const Box& area) {
  return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 && area.x + area.width <= image.GetWidth() &&
         area.y + area.height <= image.GetHeight();
}

/// The texture that holds the image's pixels, and where.
std::pair<platform::Texture*, Point> Holder(const Image& image) {
  if (const AtlasRegion* region = image.GetAtlasRegion()) {
    // An atlas without an image gives a null texture, and Tell then skips the change.
    const auto& atlas = region->Atlas != nullptr ? region->Atlas->GetImage() : nullptr;
    return {atlas != nullptr ? atlas->GetImage() : nullptr, {region->X, region->Y}};
  }
  return {image.GetImage(), {}};
}

}  // namespace

// Both areas must have the same size, since only the width and height of the first are used for
// looping and cutting rows.
std::vector<PixelRect> FrameChanges::Differences(const platform::Bitmap& a, const Box& in_a, const platform::Bitmap& b,
                                                 const Box& in_b) {
  std::vector<PixelRect> found;
  for (int band = 0; band < in_a.height; band += BAND) {
    // These starting values lose to the first differing row. A top still at -1 afterwards means
    // that the band is the same in both.
    int left = in_a.width, right = -1, top = -1, bottom = -1;
    for (int y = band; y < std::min(band + BAND, in_a.height); ++y) {
      const auto row_a = a.Row(in_a.y + y).subspan(in_a.x, in_a.width);
      const auto row_b = b.Row(in_b.y + y).subspan(in_b.x, in_b.width);
      const auto first = std::ranges::mismatch(row_a, row_b).in1;
      if (first == row_a.end()) continue;
      const auto last = std::ranges::mismatch(row_a | std::views::reverse, row_b | std::views::reverse).in1;
      left = std::min(left, static_cast<int>(first - row_a.begin()));
      // The right edge is exclusive: in a row of 10 whose last difference is at column 6, the
      // reverse iterator is 7 steps from the end, so right becomes 7.
      right = std::max(right, static_cast<int>(row_a.rend() - last));
      if (top < 0) top = y;
      bottom = y + 1;
    }
    if (top < 0) continue;
    const PixelRect box{left, top, right - left, bottom - top};
    // A band joins the one above it where the box of both wastes little.
    if (!found.empty() && found.back().y + found.back().height == box.y) {
      PixelRect& above = found.back();
      const int joined_left = std::min(above.x, box.x);
      const int joined_right = std::max(above.x + above.width, box.x + box.width);
      const int64_t joined = int64_t{joined_right - joined_left} * (box.y + box.height - above.y);
      // Joins when the common box is at most a quarter larger than the two areas together. Two 10
      // by 8 boxes shifted by 2 columns give 12 * 16 = 192 against 160, and 768 <= 800 joins them;
      // a shift of 3 gives 208, and 832 keeps them apart.
      if (joined * 4 <= (int64_t{above.width} * above.height + int64_t{box.width} * box.height) * 5) {
        above = {joined_left, above.y, joined_right - joined_left, box.y + box.height - above.y};
        continue;
      }
    }
    found.push_back(box);
  }
  return found;
}

// Adds to the stored changes without emptying them, and remembers known pairs for one call only,
// so call Clear before searching the same set again.
void FrameChanges::Find(const ResourceManager& set) {
  // One width and height are enough in the key, because add accepts only pairs of equal size.
  std::set<std::tuple<const Image*, int, int, const Image*, int, int, int, int>> known;
  const auto image_of = [&](const Sprite& sprite) -> std::shared_ptr<Image> {
    if (!sprite || !sprite.HasImage() || !set.img.HasIndex(sprite.texId)) return nullptr;
    const std::shared_ptr<Image>& image = set.img[sprite.texId];
    return image != nullptr && IsPlain(*image) ? image : nullptr;
  };
  const auto add = [&](const Sprite& from, const Sprite& to) {
    const std::shared_ptr<Image> from_image = image_of(from);
    const std::shared_ptr<Image> to_image = image_of(to);
    const Box from_area{from.u, from.v, from.w, from.h};
    const Box to_area{to.u, to.v, to.w, to.h};
    if (from_image == nullptr || to_image == nullptr || from.w != to.w || from.h != to.h ||
        !Holds(*from_image, from_area) || !Holds(*to_image, to_area) ||
        (from_image == to_image && from_area == to_area)) {
      return;
    }
    if (!known.emplace(from_image.get(), from.u, from.v, to_image.get(), to.u, to.v, to.w, to.h).second) return;
    // The areas index these pixels with no atlas offset, which is right only while each image has
    // a texture to itself.
    const platform::Texture2D* from_texture = from_image->GetTexture2D();
    const platform::Texture2D* to_texture = to_image->GetTexture2D();
    // A pair without differences is stored as well: its empty list says that nothing changes
    // between the two frames.
    changes_.push_back({from_image, from_area, to_image, to_area,
                        Differences(from_texture->pixels(), from_area, to_texture->pixels(), to_area)});
  };
  for (const auto& animation : set.seb) {
    if (animation == nullptr || animation->GetMaxFrame() < 2) continue;
    for (int line = 0; line < animation->GetLayersNum(); ++line) {
      for (int frame = 0; frame < animation->GetMaxFrame(); ++frame) {
        const Sprite sprite = animation->GetSprite(frame, line);
        // The last frame is followed by the first. With two frames both steps yield the same
        // pairs, and the set of known pairs drops the repeats.
        const Sprite next = animation->GetSprite((frame + 1) % animation->GetMaxFrame(), line);
        add(sprite, next);
        add(next, sprite);
      }
    }
  }
}

void FrameChanges::Tell() const {
  std::map<platform::Texture*, std::vector<platform::FrameChange>> told;
  for (const Change& change : changes_) {
    // The stored pointers are weak, so a change does not keep its images alive, and one whose
    // image is gone is passed over.
    const std::shared_ptr<Image> from_image = change.from.lock();
    const std::shared_ptr<Image> to_image = change.to.lock();
    if (from_image == nullptr || to_image == nullptr) continue;
    const auto [from, from_at] = Holder(*from_image);
    const auto [to, to_at] = Holder(*to_image);
    if (from == nullptr || to == nullptr) continue;
    // Filed under the texture of the frame being changed to. An image at (64, 32) in its atlas
    // with an area at (8, 0) gives (72, 32), while the differences stay relative to the area and
    // need no shift.
    told[to].push_back({.from = from,
                        .from_area = {from_at.x + change.from_area.x, from_at.y + change.from_area.y,
                                      change.from_area.width, change.from_area.height},
                        .to_x = to_at.x + change.to_area.x,
                        .to_y = to_at.y + change.to_area.y,
                        .differ = change.differ});
  }
  // Each texture gets its whole list in a single call; textures without a change are not called.
  for (const auto& [texture, changes] : told) texture->NoteFrameChanges(changes);
}

}  // namespace vomel
