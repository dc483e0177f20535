#pragma once

#include <functional>
#include <string>
#include <utility>

#include "framework/host/surface_base.h"
#include "framework/host/surface_manager_base.h"

namespace vomel {

/// A surface that draws through a callback and writes down the events that it gets, as in "ENTER DRAG(3,0)".
/// Areas with an id other than 0 have it added, as in "CLICK@2".
class RecordingSurface : public SurfaceBase {
 public:
  bool IsGameSurface() const override { return true; }
  void RotateClear() override {}

  /// The events since the last call.
  std::string Take() { return std::exchange(log_, {}); }

  std::function<void(Graphics&)> onDraw;
  std::function<void(const TouchEvent&)> onEvent;
  TouchEvent lastEvent;

 private:
  void Draw(Graphics& g) override {
    if (onDraw) onDraw(g);
  }

  void OnTouchEvent(const TouchEvent& event) override {
    static constexpr const char* NAMES[] = {"DOWN", "UP",   "ENTER", "LEAVE",  "MOVE",        "CLICK", "LOST",
                                            "DRAG", "GRID", "CELL",  "CANCEL", "PINCH_START", "PINCH", "ON"};
    log_ += (log_.empty() ? "" : " ") + std::string(NAMES[event.type]);
    if (event.type >= TouchEvent::TYPE_DRAG && event.type <= TouchEvent::TYPE_CELL_DRAG) {
      log_ += "(" + std::to_string(event.dx) + "," + std::to_string(event.dy) + ")";
    }
    if (event.type == TouchEvent::TYPE_PINCH) log_ += "(" + std::to_string(event.pinch) + ")";
    if (event.component->id != 0) log_ += "@" + std::to_string(event.component->id);
    lastEvent = event;
    if (onEvent) onEvent(event);
  }

  std::string log_;
};

class PlainSurfaceManager : public SurfaceManagerBase {
 public:
  void AdjustSurfaceLayout() override {
    if (onLayout) onLayout();
  }

  std::function<void()> onLayout;
};

}  // namespace vomel
