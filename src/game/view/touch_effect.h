#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include "game/app/discardable.h"
#include "game/prelude.h"

namespace vomel {
class SurfaceBase;
struct TouchComponent;
}  // namespace vomel

namespace orvanta {

/// A short answer to a touch: the thing that was touched, drawn again while it grows and fades.
class TouchEffect {
 public:
  static constexpr int ID_BUTTON = 0;    ///< Takes a Picture.
  static constexpr int ID_BUILDTAB = 1;  ///< A tab of the build menu.
  static constexpr int ID_HUMAN = 2;     ///< Takes the person.
  static constexpr int ID_MAPCHIP = 3;   ///< Takes a Placement, and draws nothing.
  static constexpr int DURATION_MS = 400;

  /// The part (u, v, w, h) of an image, drawn `width` by `height` units large.
  struct Picture {
    /// Stretches the part over `to`. Throws when there is no image.
    void Draw(Graphics& g, const BoxF& to) const;

    std::shared_ptr<Image> image;
    float width, height;
    float u, v, w, h;
  };
  /// A building that was dropped on a cell.
  struct Placement {
    int x, y, building;
  };
  using Arg = std::variant<std::monostate, Picture, HumanPtr, Placement>;

  /// Starts the effect at rest. `component` is the area that was touched, if any.
  void Init(SurfaceBase& surface, int id, float x, float y, const TouchComponent* component, Arg arg = {});
  /// Moves it. True when it has ended.
  bool Frame();
  void Draw(Graphics& g) const;

  SurfaceBase* surface_ = nullptr;
  float x_ = 0;  ///< In the surface's units.
  float y_ = 0;
  float vx_ = 0;  ///< Units a second.
  float vy_ = 0;
  float ax_ = 0;  ///< Can stop the effect, but never turns it round.
  float ay_ = 0;
  int64_t time_ = 0;
  int64_t key_ = 0;  ///< Of the area that started it.
  int id_ = ID_BUTTON;
  Arg arg_;

 private:
  void DrawPicture(Graphics& g, const Picture& picture, float x, float y, int alpha, float growth) const;
  void DrawBuildTab(Graphics& g, int step) const;
  void DrawHuman(Graphics& g, const HumanPtr& human, int step) const;

  int64_t lastFrameTime_ = 0;
};

/// The running touch effects of all surfaces. UI thread only.
class TouchEffectManager {
 public:
  static TouchEffectManager& GetInstance();
  /// Makes the next GetInstance start afresh. Only once the application has ended.
  static void Discard();

  /// Starts an effect. The caller may set its speed, but must not keep it: the object is reused once it has ended.
  TouchEffect& AddEffect(SurfaceBase& surface, int id, float x, float y, const TouchComponent* component = nullptr,
                         TouchEffect::Arg arg = {});
  /// In the order of their start.
  const Vector<TouchEffect*>& GetEffects() const { return effects_; }

  /// An effect that fails to draw does not stop the others.
  void Draw(Graphics& g);
  /// Moves the effects, and removes those that have ended.
  void Frame();

  void RemoveEffect(const TouchEffect& effect);
  void RemoveSurface(const SurfaceBase& surface);
  void RemoveId(int id);
  void RemoveComponentId(const SurfaceBase& surface, int componentId);
  void RemoveComponentKey(const SurfaceBase& surface, int64_t componentKey);
  void Clear();

 private:
  TouchEffect& TakeIdleEffect();
  template <class Predicate>
  void RemoveIf(Predicate ends);

  Vector<TouchEffect*> effects_;
  Vector<std::unique_ptr<TouchEffect>> effectsBuffer_;  ///< Every effect ever made.
};

}  // namespace orvanta
