/*
 * Runs the real application, with its form manager and surfaces, around a probe screen that tests
 * script and read. TestDriver starts the App, whose OnCreate prepares the surfaces and opens a
 * boot form, and the ViewStage constructor then puts the ProbeForm in its place. Tests send mouse
 * input in window pixels and run frames; the probe counts key pulses in Update and calls the
 * test's drawing in Draw. Input takes effect only as frames run, so the helpers pair the two.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "framework/core/asset_reader.h"
#include "framework/core/config.h"
#include "framework/core/encrypter.h"
#include "framework/draw/graphics.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/form_manager_base.h"
#include "game/screens/main/my_form_base.h"
#include "game/view/game_pad.h"
#include "game/view/game_view.h"
#include "game/view/surface_manager.h"
#include "platform/engine/settings.h"
#include "support/game_reset.h"
#include "support/test_driver.h"

namespace orvanta {

/// A screen that draws what a test tells it to, and records its touch values and keys.
class ProbeForm final : public MyFormBase {
 public:
  using MyFormBase::MyFormBase;

  bool Init() override { return true; }
  bool Finish() override { return true; }
  bool Update() override {
    // Adds 0 for a quiet key too, so that its entry exists. Counts grow until the test clears the
    // map.
    for (int id = 0; id <= KEYID_SOFT4; ++id) pulses[1 << id] += canvas().CheckKeyPulse(1 << id) ? 1 : 0;
    return true;
  }
  void Draw(Graphics& g) override {
    // Calling an empty std::function would throw, so a probe without a drawing leaves the frame as
    // it is.
    if (draw) draw(g);
  }
  // A type that was never set reads as 0, and the index makes no difference.
  int GetTouchValue(int type, int /*index*/) override { return values[type]; }
  void SetTouchValue(int type, int value) override { values[type] = value; }
  bool OnTouchEvent(TouchEvent& /*e*/) override { return !swallowsTouches; }

  std::function<void(Graphics&)> draw;
  std::map<int, int> values;
  std::map<int, int> pulses;  ///< By key bit.
  bool swallowsTouches = false;
};

/// The game's real surfaces around one ProbeForm. In the default window a game unit is two pixels.
class ViewStage : public TestDriver {
 public:
  explicit ViewStage(int formId = FORMID_TITLE, DriverOptions options = {})
      : TestDriver([] { return std::make_unique<App>(); }, std::move(options)),
        form(std::make_shared<ProbeForm>(formId)) {
    // The base class is built before the form member, so the swap has to wait for the
    // constructor's body.
    Forms().ChangeCurrentForm(form);
    Frames(2);
  }

  FormManagerBase& Forms() const { return *GetApp().GetFormManager(); }
  // The drawing stays in place for later frames too, so whatever it captures by reference must
  // outlive them.
  void Show(std::function<void(Graphics&)> draw) {
    form->draw = std::move(draw);
    Frames(2);
  }

  /// The middle of a registered area, in window pixels.
  static Point Middle(const TouchComponent* c) {
    if (c == nullptr) throw DriverError("the area is not registered");
    const float scale = c->surface->GetScaleRatio() / 100;
    // Truncated only after scaling: x 10 and width 15 at a scale of 2 give 17.5 * 2 = 35, where
    // rounding down first would give 34.
    return {c->surface->GetX() + static_cast<int>((c->x + c->width * 0.5F) * scale),
            c->surface->GetY() + static_cast<int>((c->y + c->height * 0.5F) * scale)};
  }
  void Tap(Point at) {
    Click(at.x, at.y);
    Frames(2);
  }
  void Tap(const TouchComponent* c) { Tap(Middle(c)); }
  // Leaves the button down; Slide then drags, and Release ends the press.
  void Hold(Point at, int frames = 3) {
    PressMouse(at.x, at.y);
    Frames(frames);
  }
  void Slide(Point to, int frames = 3) {
    MoveMouse(to.x, to.y);
    Frames(frames);
  }
  void Release(Point at) {
    ReleaseMouse(at.x, at.y);
    Frames(3);
  }

  const std::shared_ptr<ProbeForm> form;

 private:
  class App final : public IApplication {
    void CreateConfig() override {
      Config::DEBUG = Config::ULVEX_EDITOR = Config::SHOW_FPS = false;
      Config::LANGUAGE = Config::LANGUAGE_ENGLISH;
    }
    void OnCreate() override {
      Encrypter::SetEncryptionKey(platform::Settings::Get().keys.record);
      AssetReader::SetSecurity({}, /*encrypt=*/true);
      SurfaceManager::Setup();
      forms_.SetTargetFps(20);
      forms_.ChangeCurrentForm(std::make_shared<FormBase>(FORMID_BOOT));
    }
    void OnUpdate() override {
      forms_.Execute();
      // Read after Execute, so a rate that a form sets during its update is passed on at once.
      platform::loop::SetTargetFrameRate(forms_.GetTargetFps());
    }
    void OnDraw() override { forms_.OnDraw(); }
    FormManagerBase* GetFormManager() override { return &forms_; }

    FormManagerBase forms_;
  };
};

inline GameView& TheView() { return GameView::GetInstance(); }
inline GamePad& ThePad() { return GamePad::GetInstance(); }
// In the surface's units, not window pixels. An unregistered area gives a default Box, where
// Middle would throw.
inline Box BoxOf(const TouchComponent* c) { return c != nullptr ? Box{c->x, c->y, c->width, c->height} : Box(); }

}  // namespace orvanta
