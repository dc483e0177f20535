#pragma once

#include <functional>

#include "game/screens/main/my_form_base.h"

namespace orvanta {

/// The choice of language: a button on the title, drawn only where the player may switch, and the list it opens.
class LanguageForm final : public MyFormBase {
 public:
  using Changed = std::function<void()>;

  explicit LanguageForm(Changed changed);

  /// Draws the button 20 pixels in from the anchored edges, if a switch is available, and keeps `changed` for the
  /// list to call once the language has changed.
  static void DrawButton(Graphics& g, Changed changed, int anchor);
  /// Opens the list when the button is released, and then gives false. True for any other touch.
  static bool OnTouchEvent(const TouchEvent& e);
  /// Whether more than one language is offered and switching is allowed.
  static bool IsSwitchAvailable();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool CheckMainWindow() override { return false; }
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

 private:
  Changed changed_;
  Vector<String> titles_;
  Vector<String> files_;
  int select_ = 0;
};

}  // namespace orvanta
