/*
 * Hosts a single starting form in a minimal application for driver tests. On creation it registers
 * its surface with the canvas and makes the given form current; updates then run the form manager,
 * and the view draws the manager's forms scaled. A test can reach `forms` and `view` directly, and
 * can set `view.onTouch` to watch touches.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "framework/core/config.h"
#include "framework/draw/graphics.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/form_manager_base.h"
#include "framework/host/surface_base.h"
#include "framework/host/surface_manager_base.h"
#include "support/test_driver.h"

namespace vomel {

/// The least application that shows forms: 20 frames a second, Japanese (so texts show as they are written), and one
/// surface that fills the window at double size.
///
///     TestDriver driver([] { return std::make_unique<TestApplication>(std::make_shared<MyForm>()); });
class TestApplication : public IApplication {
 public:
  static constexpr int FPS = 20;
  static constexpr int SCALE = 2;

  class View final : public SurfaceBase {
   public:
    bool IsGameSurface() const override { return true; }
    void RotateClear() override {}

    std::function<void(const TouchEvent&)> onTouch;

   private:
    void Draw(Graphics& g) override {
      // The scale is applied before the forms draw, so they work in unscaled units.
      g.Scale(GetScaleRatio());
      GetCurrentApp()->GetFormManager()->Draw(g);
    }
    void OnTouchEvent(const TouchEvent& event) override {
      if (onTouch) onTouch(event);
    }
  };

  explicit TestApplication(FormPtr first) : first_(std::move(first)) {}

  void CreateConfig() override {
    Config::DEBUG = false;
    Config::ULVEX_EDITOR = false;
    Config::LANGUAGE = Config::LANGUAGE_JAPANESE;
  }
  void OnCreate() override {
    Canvas::GetInstance().SetSurfaceManager(&surfaces_);
    forms.SetTargetFps(FPS);
    forms.ChangeCurrentForm(first_);
  }
  void OnUpdate() override {
    forms.Execute();
    // Passed on at each update, so a form that changes the manager's rate changes the loop's too.
    platform::loop::SetTargetFrameRate(forms.GetTargetFps());
  }
  void OnDraw() override { forms.OnDraw(); }
  FormManagerBase* GetFormManager() override { return &forms; }

  FormManagerBase forms;
  View view;

 private:
  class Surfaces final : public SurfaceManagerBase {
   public:
    // Registers the view by reference, so the view has to outlive this object.
    explicit Surfaces(View& view) : view_(view) { AddSurface(view); }

    void AdjustSurfaceLayout() override {
      view_.SetSize(Canvas::GetInstance().GetWidth(), Canvas::GetInstance().GetHeight());
      // The ratio is a percentage: a `SCALE` of 2 gives 200.
      view_.SetScaleRatio(SCALE * 100);
    }

   private:
    View& view_;
  };

  FormPtr first_;
  // Declared after `view`, because members are built in that order and this one takes the view in
  // its constructor.
  Surfaces surfaces_{view};
};

}  // namespace vomel
