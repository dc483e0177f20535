/*
 * Shows short echoes of touched things that grow and fade by the clock, not by a count of frames.
 * AddEffect takes an idle object from a pool, and Init resets it and stamps its start. Frame then
 * moves the running effects and drops those whose time is up, while Draw works out size and
 * opacity from their age. An object is idle when it is not in the running list, so leaving that
 * list is what frees it for reuse.
 */
#include "game/view/touch_effect.h"

#include <algorithm>

#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/core/jsystem.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/scope_exit.h"
#include "framework/host/surface_base.h"
#include "game/island/human.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

/// An effect grows and fades in steps of this length.
constexpr int STEP_MS = 50;

// Moves by the speed held before this step and only then changes the speed. With speed 30,
// acceleration -100 and half a second, the position gains 15 and the speed, which would become
// -20, stops at 0.
void Move(float& position, float& speed, float acceleration, double seconds) {
  position += static_cast<float>(seconds * speed);
  const float next = speed + static_cast<float>(seconds * acceleration);
  speed = (next < 0) == (speed < 0) ? next : 0;
}

bool IsOnIsland(const HumanPtr& human) {
  return std::ranges::any_of(apdat().humans_, [&](const Vector<HumanPtr>& list) { return list.Contains(human); });
}

}  // namespace

void TouchEffect::Picture::Draw(Graphics& g, const BoxF& to) const {
  if (!image) throw Exception("a picture has no image");
  const auto whole = [](float value) { return static_cast<int>(value + 0.5F); };
  g.DrawScaledImage(image, to.x, to.y, to.width, to.height, whole(u), whole(v), whole(w), whole(h));
}

// Objects are reused, so all fields first go back to their defaults; otherwise the last effect's
// speed would carry over.
void TouchEffect::Init(SurfaceBase& surface, int id, float x, float y, const TouchComponent* component, Arg arg) {
  *this = {};
  surface_ = &surface;
  id_ = id;
  x_ = x;
  y_ = y;
  key_ = component != nullptr ? component->GetKey() : 0;
  arg_ = std::move(arg);
  time_ = lastFrameTime_ = JSystem::CurrentTimeMillis();
}

bool TouchEffect::Frame() {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (now - time_ >= DURATION_MS) return true;
  const double seconds = static_cast<double>(now - lastFrameTime_) / 1000;
  Move(x_, vx_, ax_, seconds);
  Move(y_, vy_, ay_, seconds);
  lastFrameTime_ = now;
  return false;
}

void TouchEffect::Draw(Graphics& g) const {
  // Runs from 0 to 7 within the lifetime. By step 7 a button's opacity has fallen from 160 to 34
  // and its growth has reached 17.5 units.
  const int step = static_cast<int>(JSystem::CurrentTimeMillis() - time_) / STEP_MS;
  if (id_ == ID_BUTTON) {
    DrawPicture(g, std::get<Picture>(arg_), x_, y_, 160 - 18 * step, 2.5F * step);
  } else if (id_ == ID_BUILDTAB) {
    DrawBuildTab(g, step);
  } else if (id_ == ID_HUMAN) {
    DrawHuman(g, std::get<HumanPtr>(arg_), step);
  }
}

void TouchEffect::DrawPicture(Graphics& g, const Picture& picture, float x, float y, int alpha, float growth) const {
  if (alpha < 1) return;
  const float scale = surface_->GetScaleRatio() / 100;
  const auto fade = g.ScopedRenderMode(Graphics::OP_ADD, alpha);
  // Half the growth comes off the corner, so the centre stays put: at x 100 and width 40, a growth
  // of 5 spans 97.5 to 142.5, still centred on 120.
  picture.Draw(g, {surface_->GetX() + scale * (x - growth / 2), surface_->GetY() + scale * (y - growth / 2),
                   scale * (picture.width + growth), scale * (picture.height + growth)});
}

void TouchEffect::DrawBuildTab(Graphics& g, int step) const {
  const ResourceManager& res = *apdat().resCom_;
  const Sprite tab = res.seb[RESCOM_SEB_BUILD_UI]->GetSprite(1, 0);
  const auto [u, v, w, h] = ToFloat({tab.u, tab.v, tab.w, tab.h});
  DrawPicture(g, {res.img[tab.texId], w, h, u, v, w, h}, x_ + tab.transX, y_ + tab.transY, 180 - 20 * step,
              3.0F * step);
}

void TouchEffect::DrawHuman(Graphics& g, const HumanPtr& human, int step) const {
  const int alpha = 128 - 15 * step;
  // The person may have been hidden or taken off the lists since the touch, so this is checked at
  // each draw.
  if (alpha < 1 || !human->Visible() || !IsOnIsland(human)) return;

  const float scale = surface_->GetScaleRatio() / 100;
  const float left = surface_->GetX();
  const float top = surface_->GetY();
  const float growth = 1.5F + 0.42F * step;
  const float zoom = apdat().frmGame_->GetScale() / 100.0F;
  const Point at = human->paint_;
  Matrix matrix = Matrix::ScaleTemporary(scale, scale);
  // The order matters: onto the surface, then growth about the person, then the game's zoom about
  // the surface's corner. Zoom alone would take the height VIEW_Y to zoom * VIEW_Y; the last shift
  // adds the missing (1 - zoom) * VIEW_Y, so that line stays in place.
  matrix.PostTranslate(left, top)
      .PostScale(growth, growth, left + static_cast<int>(scale * at.x), top + static_cast<int>(scale * at.y))
      .PostScale(zoom, zoom, left, top)
      .PostTranslate(0, scale * (1 - zoom) * GameForm::VIEW_Y);

  // Set up before the matrix changes, so the old one returns even if drawing the person throws.
  const ScopeExit restore([&g, saved = g.GetMatrix()] { g.SetMatrix(saved); });
  const auto fade = g.ScopedRenderMode(Graphics::OP_ADD, alpha);
  g.SetMatrix(matrix);
  human->Draw(g, at.x, at.y);
}

namespace {
Discardable<TouchEffectManager> instance;
}  // namespace

TouchEffectManager& TouchEffectManager::GetInstance() { return instance.Get(); }

void TouchEffectManager::Discard() { instance.Discard(); }

TouchEffect& TouchEffectManager::AddEffect(SurfaceBase& surface, int id, float x, float y,
                                           const TouchComponent* component, TouchEffect::Arg arg) {
  TouchEffect& effect = TakeIdleEffect();
  effect.Init(surface, id, x, y, component, std::move(arg));
  effects_.Add(&effect);
  return effect;
}

// The pool grows only when all its objects are running. It holds them by pointer, so references
// already handed out stay valid when it grows.
TouchEffect& TouchEffectManager::TakeIdleEffect() {
  for (const auto& effect : effectsBuffer_) {
    if (!effects_.Contains(effect.get())) return *effect;
  }
  effectsBuffer_.Add(std::make_unique<TouchEffect>());
  return *effectsBuffer_.LastElement();
}

void TouchEffectManager::Draw(Graphics& g) {
  for (const TouchEffect* effect : effects_) {
    try {
      effect->Draw(g);
    } catch (const std::exception& e) {
      ReportCaught(e, "TouchEffect::Draw");
    }
  }
}

template <class Predicate>
void TouchEffectManager::RemoveIf(Predicate ends) {
  effects_.RemoveIf([&](TouchEffect* effect) {
    if (!ends(*effect)) return false;
    effect->arg_ = {};  // The pool must not keep a person or an image alive.
    return true;
  });
}

void TouchEffectManager::Frame() {
  RemoveIf([](TouchEffect& e) { return e.Frame(); });
}

void TouchEffectManager::RemoveEffect(const TouchEffect& effect) {
  RemoveIf([&](const TouchEffect& e) { return &e == &effect; });
}

// Effects hold a bare pointer to their surface, so this must run before a surface is destroyed, or
// the next Draw would follow a dangling pointer.
void TouchEffectManager::RemoveSurface(const SurfaceBase& surface) {
  RemoveIf([&](const TouchEffect& e) { return e.surface_ == &surface; });
}

void TouchEffectManager::RemoveId(int id) {
  RemoveIf([&](const TouchEffect& e) { return e.id_ == id; });
}

void TouchEffectManager::RemoveComponentId(const SurfaceBase& surface, int componentId) {
  RemoveIf(
      [&](const TouchEffect& e) { return e.surface_ == &surface && TouchComponent::GetId(e.key_) == componentId; });
}

void TouchEffectManager::RemoveComponentKey(const SurfaceBase& surface, int64_t componentKey) {
  RemoveIf([&](const TouchEffect& e) { return e.surface_ == &surface && e.key_ == componentKey; });
}

// Goes through RemoveIf so that the arguments are let go too, which emptying the list alone would
// not do.
void TouchEffectManager::Clear() {
  RemoveIf([](const TouchEffect&) { return true; });
}

}  // namespace orvanta
