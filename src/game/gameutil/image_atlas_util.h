#pragma once

#include "framework/draw/seb.h"
#include "game/prelude.h"

namespace orvanta {

/// A resource pack that the boot loads.
struct ResourcePack {
  static constexpr int NO_ATLAS = -1;

  int id = 0;
  int atlasSize = NO_ATLAS;  ///< The side of the atlases that its images go into.

  bool UsesAtlas() const { return atlasSize >= 0; }
  bool operator==(const ResourcePack&) const = default;
};

/// The layouts of the atlases, kept in the system save so that a later boot need not pack them anew.
class ImageAtlasUtil {
 public:
  /// Reads a saved block, and says whether its hints were made for exactly these packs. A damaged one gives false.
  bool Load(const Bytes& dat, const Vector<ResourcePack>& list);
  /// Whether, for some hinted atlas of this size, every image that it names is among `imgs` with the same size.
  bool Check(int size, const ImageList& imgs) const;
  /// Makes the hinted atlases again. False when there are none.
  bool SetHint() const;
  /// The first hinted atlas that holds an image of this name, or -1.
  int GetAtlasIndex(const String& name) const;
  /// The block for the atlases that exist now.
  Bytes Save() const;

 private:
  struct ImageInfo {
    String name;
    int width = 0;
    int height = 0;
  };
  struct Hint {
    Hint(int index, String hintText);

    int atlasIndex;
    String text;
    int imgSize = 0;
    Vector<ImageInfo> images;
  };

  Vector<Hint> hints_;
  Vector<ResourcePack> loadList_;
};

}  // namespace orvanta
