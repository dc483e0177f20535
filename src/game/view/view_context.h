#pragma once

// What the files of this folder share.

#include "framework/draw/graphics.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/form_manager_base.h"
#include "framework/host/surface_base.h"
#include "game/prelude.h"

namespace orvanta::view {

/// The side of the square game screen, in game units.
constexpr int GAME_SIDE = 240;
constexpr int NO_FORM = -1;

inline IApplication& App() { return *IApplication::GetCurrentApp(); }
inline FormManagerBase& Forms() { return *App().GetFormManager(); }

inline int TopFormId() {
  const FormPtr top = Forms().GetTopForm();
  return top ? top->GetId() : NO_FORM;
}
inline int BottomFormId() { return Forms().GetFormsNum() > 0 ? Forms().GetForm(0)->GetId() : NO_FORM; }
/// Whether the form is a sub-screen that shows a menu.
bool IsMenu(const FormPtr& form);

/// Pixels to units and back, at a scale in percent. The hundredth keeps a whole result from falling short.
inline int ToUnits(int pixels, float scale) { return static_cast<int>(pixels * 100 / scale + 0.01F); }
inline int ToPixels(int units, float scale) { return static_cast<int>(scale * units / 100 + 0.01F); }

constexpr int KeyBit(int keyId) { return static_cast<int>(1U << (keyId & 31)); }
/// Whether a touch that began on the area is over.
constexpr bool IsEnd(const TouchEvent& e) {
  return e.type == TouchEvent::TYPE_LOST || e.type == TouchEvent::TYPE_CANCEL;
}

/// Confines drawing to a surface's rectangle, and afterwards returns to the whole screen in pixels.
class [[nodiscard]] SurfaceScope {
 public:
  SurfaceScope(Graphics& g, const SurfaceBase& surface) : g_(g) {
    g.SetRenderRect(surface.GetX(), surface.GetY(), surface.GetWidth(), surface.GetHeight());
  }
  ~SurfaceScope() {
    g_.Scale(100);
    g_.ClearRenderRect();
  }
  SurfaceScope(const SurfaceScope&) = delete;
  SurfaceScope& operator=(const SurfaceScope&) = delete;

 private:
  Graphics& g_;
};

}  // namespace orvanta::view
