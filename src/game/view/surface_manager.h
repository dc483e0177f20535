#pragma once

#include "framework/host/surface_manager_base.h"
#include "game/app/discardable.h"
#include "game/prelude.h"

namespace orvanta {

/// Makes the game's three surfaces (the view, the pad and the banner), and lays them out before every frame. The room
/// left below a square view decides the pad's layout. UI thread only.
class SurfaceManager final : public SurfaceManagerBase {
 public:
  /// Loads the surfaces' pictures and hands the manager to the canvas. Only the first call does anything.
  static void Setup();
  static SurfaceManager& GetInstance();
  /// Makes the next GetInstance start afresh. Only once the application has ended.
  static void Discard();

  void AdjustSurfaceLayout() override;
  /// Draws the surfaces, and the touch effects over them.
  void Draw(Graphics& g) override;
  void DrawComponents(Graphics& g) override;

  /// Decides whether adverts are shown, and has the canvas follow.
  static void UpdateAdMobView();

  /// A debug layout, in which the view is no higher than the logical viewport.
  void SetLayoutMode(bool enable) { layoutMode_ = enable; }
  bool IsLayoutMode() const { return layoutMode_; }

 private:
  friend class Discardable<SurfaceManager>;
  SurfaceManager();

  /// The view's place above a strip that begins at `bottom`.
  Box GetViewAbove(int bottom, int screenWidth, int width) const;

  bool layoutMode_ = false;
};

}  // namespace orvanta
