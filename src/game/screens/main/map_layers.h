#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The two pictures that the main screen keeps between frames: the map, unscaled, and the top bar.
class MapLayers {
 public:
  explicit MapLayers(GameForm& form) : form_(form) {}
  MapLayers(const MapLayers&) = delete;
  MapLayers& operator=(const MapLayers&) = delete;
  ~MapLayers() { Dispose(); }

  void MakeOffscreen();
  void Dispose();
  bool IsMade() const { return imgGameScreen_ != nullptr; }
  /// Forgets what they hold.
  void InitOffscreen();
  /// Has the map drawn again before the next frame. Until then it keeps its picture.
  void RequestMap() { requestUpdateOffscreen_ = true; }
  /// Whether the game view's size has changed since the last call.
  bool TakeResize();
  /// Draws both, the map at the camera's zoom, and requests the next picture.
  void Draw(Graphics& g);

  std::shared_ptr<Offscreen> imgGameScreen_;
  bool refreshTopBar_ = true;  ///< Has the top bar drawn again.

 private:
  /// What decides when the top bar is drawn whole.
  struct TopBar {
    int year = 0;
    int month = 0;
    int hour = 0;
    int64_t money = 0;
    Point size;
    bool operator==(const TopBar&) const = default;
  };
  /// All that a picture of the whole bar shows.
  struct WholeBar {
    TopBar bar;
    int tenMinutes = 0;
    int timeZone = 0;
    bool operator==(const WholeBar&) const = default;
  };

  bool DynamicRender(Graphics& g, Offscreen& layer);

  /// Draws the whole bar only when what it shows may have changed, and not again over the same picture; the money, a
  /// text that the screen draws, over every new picture. Answers false when the last picture stands.
  bool UpdateOffscreenTopBar(Graphics& g, const Offscreen& layer);
  void DrawTopBar(Graphics& g, int seconds);

  GameForm& form_;
  std::shared_ptr<Offscreen> imgGameScreenTop_;
  bool requestUpdateOffscreen_ = false;
  Point oldDrawArea_ = {-1, -1};
  TopBar topBar_;
  /// When the last frame drew the whole bar, and nothing over it: what it showed.
  std::optional<WholeBar> wholeBar_;
};

}  // namespace orvanta
