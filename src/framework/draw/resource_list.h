#pragma once

#include "framework/core/string.h"
#include "framework/core/vector.h"
#include "framework/render/image.h"

// The syntax of a resource set's list files. Every parser throws when a number is malformed.

namespace vomel {

/// The lines of a list, each "body" or "index<TAB>body".
struct NumberedList {
  /// An index beyond this is damage, not a wish for that many empty slots.
  static constexpr int MAX_INDEX = 0xFFFF;

  static NumberedList Parse(const Vector<String>& lines);

  /// Moves values from line order to their indexes. Of two lines with one index, the later wins.
  template <typename T>
  void Arrange(Vector<T>& values) const {
    Vector<T> arranged(length);
    for (int line = 0; line < indexes.Size(); ++line) arranged[indexes[line]] = std::move(values[line]);
    values = std::move(arranged);
  }

  Vector<String> bodies;
  Vector<int> indexes;  ///< For each line: the index it gives, or else the lowest that is free.
  int length = 0;
};

/// "file,option,…", where the options are
///
///     bin, res             keep the bytes, or the file's name, to load the texture on demand
///     pt, bi, tri          the filter
///     24, 32, 565, 4444    the format
///     name.pal             a palette
///     q+N, q-N             the render queue's offset
///     @N                   the atlas
///     WxH, eWxH            the standard size; with "e" only in English
struct ImageEntry {
  static ImageEntry Parse(const String& body);

  String file;
  String palette;
  Image::Format format = Image::Format::Default;
  Image::Filter filter = Image::Filter::Default;
  bool bin = false;
  bool res = false;
  int renderQueue = 0;
  int atlasId = Image::NO_ATLAS;
  int standardWidth = 0;
  int standardHeight = 0;
};

/// "file,option,…", where "u" and "v" reverse the animation and "cN" gives it a cache of N frames.
struct SebEntry {
  static SebEntry Parse(const String& body);

  String file;
  bool reverseU = false;
  bool reverseV = false;
  int cacheSize = 0;
};

}  // namespace vomel
