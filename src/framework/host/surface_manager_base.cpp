/*
 * Drives all surfaces through drawing, registration and touch dispatch from one list in drawing
 * order. Drawing walks the list forwards, so later surfaces cover earlier ones; input and the
 * registration calls walk it backwards, topmost first. Dispatch merges the areas of all surfaces
 * into one list sorted by priority, but each surface keeps its own touch state and delivers its
 * own events.
 */
#include "framework/host/surface_manager_base.h"

#include <algorithm>

#include "framework/core/config.h"
#include "framework/core/reversed.h"
#include "framework/draw/graphics.h"
#include "framework/host/measuring_tool.h"
#include "framework/host/scope_exit.h"
#include "framework/host/surface_base.h"

namespace vomel {
namespace {

constexpr int TOUCH_AREA_OPACITY = 32;

// Shared by all managers; set only while a surface's OnDraw runs.
SurfaceBase* currentSurface = nullptr;

void DrawTouchArea(Graphics& g, const SurfaceBase& surface, const TouchComponent& c) {
  // Scales game units to whole pixels, then adds the origin: at a scale of 200, x 15 on a surface
  // at 40 becomes 70.
  const auto pixels = [&surface](int units, int origin = 0) {
    return static_cast<float>(origin + static_cast<int>(surface.GetScaleRatio() / 100 * static_cast<float>(units)));
  };
  const BoxF area{pixels(c.x, surface.GetX()), pixels(c.y, surface.GetY()), pixels(c.width), pixels(c.height)};
  g.SetColor(Graphics::AQUA);
  g.SetRenderMode(Graphics::OP_ADD, TOUCH_AREA_OPACITY);
  g.FillRect(area.x, area.y, area.width, area.height);
  g.SetRenderMode();
  g.SetColor(Graphics::RED);
  g.DrawRect2(area.x, area.y, area.width, area.height);
}

}  // namespace

SurfaceManagerBase::SurfaceManagerBase() : measuringTool_(std::make_unique<MeasuringTool>()) {}

SurfaceManagerBase::~SurfaceManagerBase() = default;

SurfaceBase* SurfaceManagerBase::CurrentSurface() { return currentSurface; }

void SurfaceManagerBase::AddSurface(SurfaceBase& surface) { surfaceList_.Add(&surface); }

void SurfaceManagerBase::ClearTouchComponent() {
  for (SurfaceBase* surface : Reversed(surfaceList_)) surface->ClearTouchComponent();
}

void SurfaceManagerBase::BeginTouchRegist(Graphics& g) {
  TouchOption::UnlockAll();
  for (SurfaceBase* surface : Reversed(surfaceList_)) surface->BeginTouchRegist(g);
}

void SurfaceManagerBase::EndTouchRegist(Graphics& g) {
  for (SurfaceBase* surface : Reversed(surfaceList_)) surface->EndTouchRegist(g);
}

void SurfaceManagerBase::Draw(Graphics& g) {
  for (SurfaceBase* surface : surfaceList_) {
    g.ResetRender();
    currentSurface = surface;
    const ScopeExit drawn([] { currentSurface = nullptr; });
    surface->OnDraw(g);
  }
  // Comes after the loop, so the tool paints over every surface.
  if (!surfaceList_.IsEmpty()) measuringTool_->Draw(g, *surfaceList_.FirstElement());
}

void SurfaceManagerBase::DrawComponents(Graphics& g) {
  for (const SurfaceBase* surface : surfaceList_) {
    for (const TouchComponent* c : Reversed(surface->GetComponents())) DrawTouchArea(g, *surface, *c);
  }
}

// Every surface must finish DoBegin before any area is asked, because that fixes the pointer
// position DoEvent tests. The sort is stable and the walk goes backwards: with equal priorities,
// areas a1 and a2 of the lower surface and b1 of the upper are asked as b1, a2, a1.
void SurfaceManagerBase::DoEvents() {
  components_.clear();
  for (SurfaceBase* surface : surfaceList_) {
    surface->DoBegin();
    const auto own = surface->GetComponents();
    components_.insert(components_.end(), own.begin(), own.end());
  }
  SortByPriority(components_);
  for (TouchComponent* c : Reversed(components_)) {
    if (c->surface->DoEvent(*c)) break;
  }
  // Runs for each surface even after the break above: areas that were not asked may need their
  // TYPE_LEAVE, and DoEnd is what lets a surface record input again.
  for (SurfaceBase* surface : Reversed(surfaceList_)) surface->DoEnd();
  if (Config::DEBUG && !surfaceList_.IsEmpty()) measuringTool_->Update(*surfaceList_.FirstElement());
}

bool SurfaceManagerBase::IsTouch() const {
  return std::ranges::any_of(surfaceList_, [](const SurfaceBase* surface) { return surface->IsTouch(); });
}

void SurfaceManagerBase::OnKeyDown(int key) {
  for (SurfaceBase* surface : Reversed(surfaceList_)) surface->OnKeyDown(key);
}

void SurfaceManagerBase::OnKeyEvent(const KeyEvent& event) {
  for (SurfaceBase* surface : Reversed(surfaceList_)) surface->OnKeyEvent(event);
}

}  // namespace vomel
