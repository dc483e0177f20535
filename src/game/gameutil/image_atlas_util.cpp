/*
 * Carries the atlas layouts from one boot to the next as a block of bytes. Load reads what Save
 * wrote, so both must keep the same order: counted hints with their atlas index, then counted
 * packs. Check, SetHint and GetAtlasIndex work on the hints that Load left behind, while Save
 * takes fresh ones from the atlas manager.
 */
#include "game/gameutil/image_atlas_util.h"

#include <algorithm>
#include <utility>

#include "framework/core/log.h"
#include "framework/core/numbers.h"
#include "framework/core/stream_util.h"
#include "framework/core/string_util.h"
#include "framework/render/image_atlas.h"
#include "game/gameutil/save_arrays.h"

namespace orvanta {

// A hint is a count and that many skyline points, one for each column, then a count and that many "name,x,y,w,h".
ImageAtlasUtil::Hint::Hint(int index, String hintText) : atlasIndex(index), text(std::move(hintText)) {
  const Vector<String> lines = StringUtil::Split(text, "\n");
  imgSize = JInteger::ParseInt(lines[0]);
  const int count = JInteger::ParseInt(lines[imgSize + 1]);
  for (int i = 0; i < count; ++i) {
    const Vector<String> fields = StringUtil::Split(lines[imgSize + 2 + i], ",");
    images.Add({fields[0], JInteger::ParseInt(fields[3]), JInteger::ParseInt(fields[4])});
  }
}

bool ImageAtlasUtil::Load(const Bytes& dat, const Vector<ResourcePack>& list) {
  *this = {};
  if (dat.IsEmpty()) return false;
  try {
    ByteArrayInputStream in(dat);
    for (int left = Lib::ReadCount(in); left > 0; --left) {
      // The index is read in its own statement because the order in which constructor arguments
      // are evaluated is not fixed.
      const int index = StreamUtil::ReadInt(in);
      hints_.Add(Hint(index, StreamUtil::ReadString(in)));
    }
    for (int left = Lib::ReadCount(in); left > 0; --left)
      loadList_.Add({StreamUtil::ReadInt(in), StreamUtil::ReadInt(in)});
  } catch (const std::exception& e) {
    // Hints are only a cache: packing anew replaces them.
    Log::Info("ImageAtlasのヒントの読込に失敗しました", e);
    *this = {};
    return false;
  }
  // The hints stay even when the packs differ, and the current list replaces the saved one for the
  // next Save.
  return std::exchange(loadList_, list) == list;
}

bool ImageAtlasUtil::Check(int size, const ImageList& imgs) const {
  const auto isLoaded = [&](const ImageInfo& info) {
    return !info.name.IsEmpty() && std::ranges::any_of(imgs, [&](const auto& image) {
      return image && image->GetName() == info.name && image->GetWidth() == info.width &&
             image->GetHeight() == info.height;
    });
  };
  return std::ranges::any_of(
      hints_, [&](const Hint& hint) { return hint.imgSize == size && std::ranges::all_of(hint.images, isLoaded); });
}

bool ImageAtlasUtil::SetHint() const {
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  for (const Hint& hint : hints_) {
    atlases.CreateImageAtlas(hint.atlasIndex, hint.imgSize, hint.imgSize, Image::Format::ARGB32);
    if (ImageAtlas* atlas = atlases.GetAtlas(hint.atlasIndex)) atlas->SetHint(hint.text);
  }
  return !hints_.IsEmpty();
}

int ImageAtlasUtil::GetAtlasIndex(const String& name) const {
  for (const Hint& hint : hints_) {
    if (std::ranges::count(hint.images, name, &ImageInfo::name) > 0) return hint.atlasIndex;
  }
  return Image::NO_ATLAS;
}

Bytes ImageAtlasUtil::Save() const {
  const ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  // The number of atlases goes in front of them, so the ids in use are gathered first; gaps in the
  // numbering are left out.
  Vector<int> ids;
  for (int id = 0; id < atlases.GetAtlasCount(); ++id) {
    if (atlases.GetAtlas(id) != nullptr) ids.Add(id);
  }

  ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, ids.Size());
  for (const int id : ids) {
    StreamUtil::WriteInt(os, id);
    StreamUtil::WriteString(os, atlases.GetAtlas(id)->GetHint());
  }
  StreamUtil::WriteInt(os, loadList_.Size());
  for (const ResourcePack& pack : loadList_) {
    StreamUtil::WriteInt(os, pack.id);
    StreamUtil::WriteInt(os, pack.atlasSize);
  }
  return std::move(os).ToByteArray();
}

}  // namespace orvanta
