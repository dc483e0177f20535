#pragma once

#include "framework/android/vomel_plugin.h"
#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// A blocking message box with a translated title and text. Usable from any thread, also before anything is loaded.
class Dialog {
 public:
  // Types.
  static constexpr int DIALOG_INFO = VomelPlugin::DIALOG_INFO;
  static constexpr int DIALOG_WARNING = VomelPlugin::DIALOG_WARNING;
  static constexpr int DIALOG_ERROR = VomelPlugin::DIALOG_ERROR;
  static constexpr int DIALOG_YESNO = VomelPlugin::DIALOG_YESNO;
  static constexpr int DIALOG_YESNOCANCEL = VomelPlugin::DIALOG_YESNOCANCEL;

  // Answers.
  static constexpr int BUTTON_OK = VomelPlugin::BUTTON_OK;
  static constexpr int BUTTON_CANCEL = VomelPlugin::BUTTON_CANCEL;
  static constexpr int BUTTON_YES = VomelPlugin::BUTTON_YES;
  static constexpr int BUTTON_NO = VomelPlugin::BUTTON_NO;

  Dialog(int type, const String& title);

  /// "<br>" breaks the line. An http or https link after a tab is opened when the answer is OK or yes.
  void SetText(const String& msg);
  /// Replaces the type's own button texts.
  void SetButtons(Vector<String> buttons) { cmds_ = std::move(buttons); }
  /// The button, by its index, that a key confirms until the player moves on: the first unless set.
  void SetFocusedButton(int index) { focused_ = index; }
  /// Waits for the player and returns a BUTTON_ value.
  int Show();

 private:
  int type_;
  String title_;
  String msg_;
  Vector<String> cmds_;
  String url_;
  int focused_ = 0;
};

/// Shows a dialog with the type's own buttons and returns the answer.
int ShowDialog(int type, const String& title, const String& text);

}  // namespace vomel
