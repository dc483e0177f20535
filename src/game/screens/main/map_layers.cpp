#include "game/screens/main/map_layers.h"

namespace orvanta {

void MapLayers::Dispose() {
  imgGameScreen_.reset();
  imgGameScreenTop_.reset();
}

}  // namespace orvanta
