#pragma once

#include "game/prelude.h"
#include "game/screens/main/scene/sky.h"

namespace orvanta {

/// The passes that fill the main screen's map layer, in unscaled map pixels with the camera at the view's top left.
class MapScene {
 public:
  explicit MapScene(GameForm& form) : form_(form) {}

  /// The background: the colour of the hour, and the island's or the world's flat ground. Gives the area drawn.
  Box UpdateOffscreen(Graphics& g);
  /// The whole island with its marks and cursor. A failure is reported and ends the pass early. Always true.
  bool DrawOffscreen(Graphics& g);
  /// The whole world map; false, with nothing drawn, unless the screen shows it.
  bool DrawOffscreenMap(Graphics& g);
  /// The overlays of the hour at a zoom of `scale` percent. Other screens use it too.
  void DrawSky(Graphics& g, int scale);
  /// The part of the map layer that the screen shows, at the camera's zoom.
  Box ViewBox() const;

  /// The island pass raises these for the panels, and never lowers them.
  bool drawBottomChipInfoFlag_ = false;
  bool drawHumanInfoFlag_ = false;
  /// While an island is being discovered: the world map is drawn whole, and shaken.
  bool drawExMapFlag_ = false;
  int shakeX_ = 0;
  int shakeY_ = 0;
  /// The phase in which a building's preview blinks. At 0 it has just appeared.
  int constructBlinkWait_ = 0;

  /// The mark of the pointed cell that the last frame drew, and whether it told that select would do nothing there.
  struct TouchMark {
    Point at;
    bool refused = false;
  };
  std::optional<TouchMark> touchMark_;

 private:
  class IslandPass;

  void DrawWorldScene(Graphics& g);

  GameForm& form_;
  Sky sky_;

  int buildTouchFrame_ = 0;
};

/// The scene depth of a shadow on that pixel of the world map: just above its cell, and 0 off the chart.
int GetWorldShadowDepth(Point pixel, int ofY);

}  // namespace orvanta
