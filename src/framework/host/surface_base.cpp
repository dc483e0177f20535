// A surface's geometry, registration and receipt of input. Its dispatch cycle is in surface_dispatch.cpp.

#include "framework/host/surface_base.h"

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/scope_exit.h"
#include "platform/engine/screen.h"

namespace vomel {
namespace {

// A negative offset moves a finger's point up the screen: at 480 dpi and a resolution ratio of 100
// it is -27 pixels.
constexpr float FINGER_OFFSET = -18;
constexpr float FINGER_OFFSET_DPI = 320;

// The option is marked too, because the component refers to it by pointer.
void Lock(TouchComponent& component) {
  component.isLock = true;
  if (component.option) component.option->isLock = true;
}

// Returns the first match in list order; an absent type matches any. The pointer is good only
// until the list changes.
template <typename Match>
const TouchEvent* FindEvent(const std::vector<TouchEvent>& events, std::optional<TouchEvent::Type> type, Match match) {
  for (const TouchEvent& event : events) {
    if (match(*event.component) && (!type || event.type == *type)) return &event;
  }
  return nullptr;
}

}  // namespace

void SurfaceBase::SetLocation(int x, int y) {
  x_ = x;
  y_ = y;
}

void SurfaceBase::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

int SurfaceBase::ToGameLength(int pixels) const {
  if (scaleRatio_ <= 0) return 0;
  // The 0.01 keeps a rounding error from costing a unit when the result is truncated.
  const int length = static_cast<int>(static_cast<float>(pixels * 100) / scaleRatio_ + 0.01F);
  const float scale = graphics_ ? graphics_->GetScale() : scaleRatio_;
  if (scale == scaleRatio_ || scale <= 0) return length;
  // While drawing at another scale, the length is converted to that scale: 300 pixels at a surface
  // ratio of 200 are 150 units, and with the graphics at 400 they become 75.
  return static_cast<int>(static_cast<float>(length * 100) / (scale * 100 / scaleRatio_));
}

// Undoes the surface's position, then its scale: with x_ = 50 and a ratio of 200, screen x 250
// becomes 100.
SurfaceBase::LocalPoint SurfaceBase::ToLocal(float screenX, float screenY) const {
  if (scaleRatio_ <= 0) return {};
  const double pixelsPerUnit = scaleRatio_ / 100;
  return {static_cast<int>((screenX - static_cast<float>(x_)) / pixelsPerUnit),
          static_cast<int>((screenY - static_cast<float>(y_)) / pixelsPerUnit)};
}

// The finger offset is added only here, so the recorded event keeps its own coordinates.
SurfaceBase::LocalPoint SurfaceBase::ToLocal(const MotionEventRecord& record) const {
  const MotionPointer& pointer = record.event.GetPrimary();
  return ToLocal(pointer.x, pointer.y + static_cast<float>(record.touchOffset));
}

int SurfaceBase::GetTouchOffset() const {
  const IApplication* app = IApplication::GetCurrentApp();
  if (!app) return 0;
  const float offset = FINGER_OFFSET * platform::screen::Dpi() / FINGER_OFFSET_DPI;
  const int pixels = static_cast<int>(app->GetResolutionScaleRatio() * offset / 100);
  const Canvas& canvas = Canvas::GetInstance();
  return canvas.IsUnderStatusBar() ? pixels - canvas.GetStatusBarHeight() : pixels;
}

void SurfaceBase::OnDraw(Graphics& g) {
  graphics_ = &g;
  // ToGameLength consults graphics_, so it must not outlast the drawing, even when Draw throws.
  const ScopeExit drawn([this] { graphics_ = nullptr; });
  Draw(g);
}

void SurfaceBase::BeginTouchRegist(Graphics& /*g*/) {
  // Everything without a count is unlocked first, and what is still in use is locked again below;
  // the reverse order would free components that touches point to.
  for (const auto& component : componentBuffer_) {
    if (component->hasCount < 1) component->isLock = false;
  }
  firstUnlocked_ = 0;
  // Whatever a touch still refers to must not be handed out again.
  for (TouchComponent* component : components_) Lock(*component);
  for (const TouchPoint& point : startTouchList_) Lock(*point.component);
  for (const TouchPoint& point : lastTouchList_) Lock(*point.component);
  registTouch_ = true;
}

void SurfaceBase::EndTouchRegist(Graphics& /*g*/) { registTouch_ = false; }

bool SurfaceBase::IsRegistTouch() const {
  if (registTouch_) return true;
  const Graphics* g = Graphics::GetCurrent();
  return g && !g->IsGUI();
}

// Gives out the first unlocked component, or a new one. The caller must lock it, or the next call
// returns the same one. Growing the pool moves only the owning pointers, so the addresses held
// elsewhere stay valid.
TouchComponent& SurfaceBase::TakePooledComponent() {
  while (firstUnlocked_ < componentBuffer_.size() && componentBuffer_[firstUnlocked_]->isLock) ++firstUnlocked_;
  if (firstUnlocked_ == componentBuffer_.size()) componentBuffer_.push_back(std::make_unique<TouchComponent>());
  return *componentBuffer_[firstUnlocked_];
}

TouchComponent* SurfaceBase::AddTouchComponent(int id, int x, int y, int width, int height, int value,
                                               TouchOption* option) {
  if (!IsRegistTouch()) return nullptr;
  TouchComponent& component = TakePooledComponent();
  // Assigning a whole value also resets the fields not named here, so nothing remains from the
  // component's previous use.
  component = {
      .id = id, .x = x, .y = y, .width = width, .height = height, .value = value, .option = option, .isLock = true};
  return AddTouchComponent(component);
}

// Only the pointer is kept, so a component passed in from outside must live as long as it is
// listed. When CanRegistComponent refuses, it is returned all the same but not listed.
TouchComponent* SurfaceBase::AddTouchComponent(TouchComponent& component) {
  if (!IsRegistTouch()) return nullptr;
  component.surface = this;
  if (CanRegistComponent()) components_.push_back(&component);
  return &component;
}

TouchComponent* SurfaceBase::FindComponent(int64_t key) const {
  const auto found = std::ranges::find_if(components_, [key](const TouchComponent* c) { return c->GetKey() == key; });
  return found == components_.end() ? nullptr : *found;
}

// Components may share an id and differ in value; the one registered first is returned.
TouchComponent* SurfaceBase::GetComponentId(int id) const {
  const auto found = std::ranges::find(components_, id, &TouchComponent::id);
  return found == components_.end() ? nullptr : *found;
}

bool SurfaceBase::Contains(const TouchList& list, int64_t key) {
  return std::ranges::find(list, key, &TouchPoint::key) != list.end();
}

bool SurfaceBase::CheckTouch(int id, int value) const {
  return Contains(lastTouchList_, TouchComponent::GetKey(id, value));
}

bool SurfaceBase::CheckFirstTouch(int id, int value) const {
  return Contains(startTouchList_, TouchComponent::GetKey(id, value));
}

// Takes the id back out of each key, so a first touch counts whatever its value.
bool SurfaceBase::CheckFirstTouch(int id) const {
  return std::ranges::any_of(startTouchList_, [id](const TouchPoint& p) { return TouchComponent::GetId(p.key) == id; });
}

const TouchEvent* SurfaceBase::GetTouchEventId(int id, std::optional<TouchEvent::Type> type) const {
  return FindEvent(touchEvents_, type, [id](const TouchComponent& c) { return c.id == id; });
}

const TouchEvent* SurfaceBase::GetTouchEventKey(int64_t key, std::optional<TouchEvent::Type> type) const {
  return FindEvent(touchEvents_, type, [key](const TouchComponent& c) { return c.GetKey() == key; });
}

void SurfaceBase::OnReceiveTouchEvent(const MotionEvent& event) {
  // The mouse points exactly and needs no finger offset.
  const MotionEventRecord record{event, event.IsMousePointer() ? 0 : GetTouchOffset()};
  const std::lock_guard lock(receiveMutex_);
  // While lock_ is set, events wait in delay_ in order of arrival, and start_, last_ and the pinch
  // stay unchanged. The mutex makes the test and the storing one step.
  if (lock_) {
    delay_.push_back(record);
  } else {
    Record(record);
  }
}

void SurfaceBase::Record(const MotionEventRecord& record) {
  // After a press and two moves, start_ holds the press and last_ the second move; the first move
  // leaves its trace only in pinch_, which therefore has to see every event.
  if (!start_) start_ = record;
  last_ = record;
  pinch_.Track(record.event, record.touchOffset);
}

}  // namespace vomel
