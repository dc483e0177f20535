#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "framework/draw/graphics.h"
#include "framework/host/canvas.h"
#include "framework/host/surface_base.h"
#include "framework/host/surface_manager_base.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace vomel {
namespace {

constexpr int ROW_HEIGHT = 10;

/// A list whose rows use every kind of option, under one area that lets the touch through.
class ListSurface final : public SurfaceBase {
 public:
  explicit ListSurface(int rows) : rows_(rows) {}
  bool IsGameSurface() const override { return true; }
  void RotateClear() override {}

  int64_t events = 0;

 private:
  void Draw(Graphics& /*g*/) override {
    constexpr int FLAGS = TouchOption::FLAG_THROUGH | TouchOption::FLAG_MAX_PRIORITY;
    AddTouchComponent(0, 0, 0, 240, 240, 0, TouchOption::Drag(1, 1, FLAGS)->Margin(1, 2, 3, 4));
    for (int row = 0; row < rows_; ++row) {
      TouchOption* option = TouchOption::Create({rows_, row})->ExtendValues(row);
      AddTouchComponent(1, 0, row * ROW_HEIGHT, 240, ROW_HEIGHT, row, option);
    }
  }
  void OnTouchEvent(const TouchEvent& /*event*/) override { ++events; }

  int rows_;
};

class OneSurfaceManager final : public SurfaceManagerBase {
  void AdjustSurfaceLayout() override {}
};

/// Over and over: a press, a drag down the list, a release, and a turn of the wheel.
void PlayMouse(int frame) {
  platform::Input& input = platform::Input::GetInstance();
  const int step = frame % 16;
  const platform::InputPoint at{50, static_cast<float>(step * 7)};
  input.MoveMouse(at);
  if (step == 0) input.PressMouse(platform::MouseButton::Left, at);
  if (step == 10) input.ReleaseMouse(platform::MouseButton::Left, at);
  if (step == 12) input.TurnWheel(1);
}

/// A whole frame of touch work: poll, register, dispatch.
void TouchFrame(benchmark::State& state) {
  const platform::Engine engine({.headless = true});
  Graphics g;
  ListSurface surface(static_cast<int>(state.range(0)));
  OneSurfaceManager manager;
  manager.AddSurface(surface);
  Canvas& canvas = Canvas::GetInstance();
  SurfaceManagerBase* const previous = canvas.GetSurfaceManager();
  canvas.SetSurfaceManager(&manager);

  int frame = 0;
  bench::RunWithoutAllocating(state, [&] {
    PlayMouse(frame++);
    manager.DoEvents();
    canvas.DecideKeyState();
    manager.ClearTouchComponent();
    manager.BeginTouchRegist(g);
    surface.OnDraw(g);
    manager.EndTouchRegist(g);
  });
  state.counters["events"] = static_cast<double>(surface.events) / frame;
  platform::Input::GetInstance().ReleaseAll();
  canvas.SetSurfaceManager(previous);
}
BENCHMARK(TouchFrame)->Arg(20)->Arg(200);

}  // namespace
}  // namespace vomel
