#pragma once

#include <memory>
#include <vector>

#include "framework/core/vector.h"
#include "framework/host/keys.h"

namespace vomel {

class Graphics;
class MeasuringTool;
class SurfaceBase;
struct TouchComponent;

/// The surfaces of the screen, in drawing order, and whatever concerns them all: drawing, the registration bracket and
/// the dispatch of touches by priority. The game's subclass makes the surfaces and lays them out. UI thread only.
class SurfaceManagerBase {
 public:
  SurfaceManagerBase();
  virtual ~SurfaceManagerBase();

  /// The surface being drawn, or null.
  static SurfaceBase* CurrentSurface();

  /// Puts a surface on top of the others. It must outlive the manager's use.
  void AddSurface(SurfaceBase& surface);
  const Vector<SurfaceBase*>& GetSurfaceList() const { return surfaceList_; }

  /// Gives every surface its rectangle and scale.
  virtual void AdjustSurfaceLayout() = 0;

  void ClearTouchComponent();
  void BeginTouchRegist(Graphics& g);
  virtual void Draw(Graphics& g);
  void EndTouchRegist(Graphics& g);
  /// Paints the registered touch areas, for diagnosis.
  virtual void DrawComponents(Graphics& g);

  /// One dispatch cycle. The area under the pointer with the highest priority takes the touch; among equals, the one
  /// drawn last. Areas above it with FLAG_THROUGH get it too.
  void DoEvents();
  /// Whether a pointer was down on any surface in the last dispatch cycle.
  bool IsTouch() const;

  /// Tell every surface, topmost first.
  void OnKeyDown(int key);
  void OnKeyEvent(const KeyEvent& event);

 private:
  Vector<SurfaceBase*> surfaceList_;
  std::vector<TouchComponent*> components_;  ///< Of all surfaces; kept between cycles for its storage.
  std::unique_ptr<MeasuringTool> measuringTool_;
};

}  // namespace vomel
