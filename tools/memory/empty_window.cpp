// The yardstick for the game's memory: the window, OpenGL ES context and frame loop that the game runs on, with
// nothing drawn. Each frame the loop still clears the screen framebuffer and shows it, as it does for the game.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/loop.h"

namespace {

class NothingDrawn final : public platform::FrameHooks {
 public:
  explicit NothingDrawn(int fps) : fps_(fps) {}
  // The loop starts at its own default rate, as the game sets its own when it is created.
  void CreateStep() override { platform::loop::SetTargetFrameRate(fps_); }
  void StartStep() override {}
  void UpdateStep() override {}
  void LateUpdateStep() override {}
  void PreRenderStep() override {}
  void GuiPass(platform::GuiEvent /*event*/) override {}
  bool HasIdleWork() const override { return false; }
  void IdleStep() override {}
  void PauseChanged(bool /*paused*/) override {}
  void FocusChanged(bool /*focused*/) override {}
  void CloseStep() override {}
  void QuitStep() override {}

 private:
  int fps_;
};

}  // namespace

int main(int argc, char** argv) {
  // The game's frame rate in the late game; another can be given.
  const int fps = argc > 1 ? std::atoi(argv[1]) : 20;
  try {
    const platform::Engine engine({.title = "Orvanta empty window"});
    NothingDrawn hooks(fps);
    platform::loop::Run(hooks);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orvanta-empty-window: %s\n", e.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
