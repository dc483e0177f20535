#pragma once

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// A blocking message box with a translated title and text. Usable from any thread, also before anything is loaded.
class Dialog {
 public:
  // Types.
  static constexpr int DIALOG_INFO = 0;
  static constexpr int DIALOG_WARNING = 1;
  static constexpr int DIALOG_ERROR = 2;
  static constexpr int DIALOG_YESNO = 3;
  static constexpr int DIALOG_YESNOCANCEL = 4;

  // Answers.
  static constexpr int BUTTON_OK = 1;
  static constexpr int BUTTON_CANCEL = 2;
  static constexpr int BUTTON_YES = 4;
  static constexpr int BUTTON_NO = 8;

  Dialog(int type, const String& title);

  /// "<br>" breaks the line. An http or https link after a tab is opened when the answer is OK or yes.
  void SetText(const String& msg);
  /// Replaces the type's own button texts.
  void SetButtons(Vector<String> buttons) { cmds_ = std::move(buttons); }
  /// Waits for the player and returns a BUTTON_ value.
  int Show();

 private:
  int type_;
  String title_;
  String msg_;
  Vector<String> cmds_;
  String url_;
};

/// Shows a dialog with the type's own buttons and returns the answer.
int ShowDialog(int type, const String& title, const String& text);

}  // namespace vomel
