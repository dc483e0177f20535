/*
 * Gives host tests a minimal application whose window is covered by one recording surface.
 * OnCreate sets the layout callback before the canvas receives the manager, and the form manager
 * then carries the updates and draws.
 */
#pragma once

#include <memory>

#include "framework/core/config.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/form_base.h"
#include "framework/host/form_manager_base.h"
#include "recording_surface.h"

namespace vomel {

/// An application with one idle form and one surface that fills the window, 240 units wide.
class SurfaceApp : public IApplication {
 public:
  static std::unique_ptr<IApplication> Create() { return std::make_unique<SurfaceApp>(); }
  // The canvas is a singleton that outlives this object, so its pointer to surfaces_ is cleared
  // before that member is destroyed.
  ~SurfaceApp() override { Canvas::GetInstance().SetSurfaceManager(nullptr); }

  void CreateConfig() override { Config::DEBUG = false; }

  void OnCreate() override {
    surfaces_.AddSurface(surface);
    surfaces_.onLayout = [this] {
      surface.SetSize(GetWidth(), GetHeight());
      // The ratio is a percentage: a width of 480 gives 480 * 100 / 240 = 200, two pixels to a
      // unit.
      surface.SetScaleRatio(static_cast<float>(GetWidth()) * 100 / 240);
    };
    Canvas::GetInstance().SetSurfaceManager(&surfaces_);
    forms_.Push(std::make_shared<FormBase>(0));
  }

  void OnUpdate() override { forms_.Execute(); }
  void OnDraw() override { forms_.OnDraw(); }
  FormManagerBase* GetFormManager() override { return &forms_; }

  RecordingSurface surface;

 private:
  PlainSurfaceManager surfaces_;
  FormManagerBase forms_;
};

}  // namespace vomel
