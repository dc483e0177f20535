#pragma once

#include "game/screens/sub/sub_form.h"

namespace orvanta {

/// A message with buttons. The result is the chosen button.
class DialogForm : public SubForm {
 public:
  /// `buttons` are tab-separated; none gives a single "OK".
  DialogForm(SubFormType type, String text, const String& buttons);

 protected:
  bool Process() override;
  void Paint(Graphics& g) override;

  void DrawMessage(Graphics& g);
  void DrawButtons(Graphics& g);

  String text_;

 private:
  Vector<String> selectButtons_;
};

/// The message window of a dialog with its text in the middle. It leaves the origin at the middle of the game area.
void DrawMessageWindow(MyFormBase& form, Graphics& g, const String& text);

}  // namespace orvanta
