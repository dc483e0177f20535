#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A part of an island that must be explored before it can be used.
class Area : public BaseData {
 public:
  static std::shared_ptr<Area> UnPack(const String& s);

  bool IsHide() const { return forceBreak_ != YES && hide_ == YES; }
  /// Draws one of `eventObj_`, for a parent cell whose centre is at (x, y).
  void DrawObject(Graphics& g, int index, int x, int y, int frame) const;

  String name_;
  Vector<Vector<int>> eventObj_;
  Vector<int> course_;
  int islandIndex_ = -1;

  Flag hide_ = NO;
  Flag break_ = NO;  ///< Exploring it removes it.
  Flag searchEnd_ = NO;
  Flag forceBreak_ = NO;  ///< It has been removed, and its cells are ordinary land.
  Flag drawObject_ = NO;
};

}  // namespace orvanta::data
