#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// Someone who asks for an area to be explored.
class Client : public BaseData {
 public:
  static std::shared_ptr<Client> UnPack(const String& s);

  /// Draws the face.
  void Draw(Graphics& g, int x, int y) const;

  String name_;
  int u_ = 0;
  int v_ = 0;
};

}  // namespace orvanta::data
