#pragma once

#include "game/prelude.h"
#include "game/screens/sub/sub_form.h"

namespace orvanta {

/// The opening that the unlock and the discovery of an area share: the area's island comes on screen (behind a fade
/// when another map or the world map shows), the view zooms to 100 % and the cursor glides to the area's parent cell.
/// The overlays are drawn over the game view, which the form manager draws beneath.
/// In a list sorted by `key`, the key of the first entry after `i` whose key is larger: the next ring or column of
/// an area's cells that has any, so that a sweep passes over a gap in the area instead of stopping at it.
template <typename Cells, typename Key>
int NextKey(const Cells& cells, int i, Key key) {
  for (int j = i + 1; j < cells.Size(); ++j) {
    if (key(cells[j]) > key(cells[i])) return key(cells[j]);
  }
  return key(cells[i]) + 1;
}

class AreaAnimationForm : public SubForm {
 public:
  /// The steps that both kinds share.
  static constexpr int STEP_FADE_IN = -2;
  static constexpr int STEP_FADE_OUT = -1;
  static constexpr int STEP_MOVE_CAMERA = 0;

 protected:
  static constexpr int FADE_FRAMES = 10;
  static constexpr int SCALE_FRAMES = 20;

  AreaAnimationForm(SubFormType type, data::Area& area) : SubForm(type), area_(area) {}

  int ProcessStep() const override { return processStep_; }

  /// Chooses the map to show by its id, making it in the spare slot when no slot holds it.
  void PrepareMap(int mapKey);
  /// The fade to black that switches to `mapIndex`. True once it has.
  bool FadeToMap(int mapIndex);
  /// True once the fade back has ended.
  bool FadeBack();
  /// The zoom and the glide; gives the parent cell once they have ended, else null. `ended` is set when there is
  /// no parent cell to glide to.
  MapChip* MoveCamera(bool& ended);
  /// Eases the scale back to the player's; true once it is.
  bool ReturnScale();
  /// Where a map pixel lands on the screen.
  static Point ViewOf(int x, int y);
  void DrawFade(Graphics& g, bool darken) const;
  /// The store's counters again: they hang over the island's view, and stay over the cells animated beneath them.
  static void DrawStoreCounters(Graphics& g);

  data::Area& area_;
  int processStep_ = STEP_MOVE_CAMERA;
  int reserveMapType_ = -1;
  int oldCurrentMapIndex_ = 0;
  int orgScale_ = 100;
  int fadeFrame_ = 0;
  int scaleFrame_ = 0;
  Point select_;  ///< Where the glide starts.
};

}  // namespace orvanta
