/*
 * Collects the texts of a message box, shows it and may open a web page afterwards. SetText splits
 * the message from its link, and Show waits for the answer before it passes the link to
 * Canvas::OpenBrowser.
 */
#include "framework/host/dialog.h"

#include "framework/android/vomel_plugin.h"
#include "framework/core/string_util.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"

namespace vomel {
namespace {

/// Texts may come from a server, and must not reach the system's opener as anything but a web page.
bool IsWebLink(const String& text) { return text.StartsWith("http://") || text.StartsWith("https://"); }

}  // namespace

Dialog::Dialog(int type, const String& title) : type_(type), title_(Language::TranslateText(title, true)) {}

void Dialog::SetText(const String& msg) {
  const Vector<String> parts = StringUtil::Split(msg, "\t");
  msg_ = parts.IsEmpty() ? String() : Language::TranslateText(parts[0], true).ReplaceAll("<br>", "\n");
  // A message without a usable link clears the one from an earlier call. Parts after the second
  // are ignored.
  url_ = parts.Size() >= 2 && IsWebLink(parts[1]) ? parts[1] : String();
}

int Dialog::Show() {
  String buttons;
  for (int i = 0; i < cmds_.Size(); ++i) {
    if (i > 0) buttons += ',';
    buttons += cmds_[i];
  }
  const int result = VomelPlugin::ShowDialog(type_, title_, msg_, buttons, focused_);
  // The answer is returned unchanged even if the page fails to open.
  if (!url_.IsEmpty() && (result == BUTTON_OK || result == BUTTON_YES)) Canvas::OpenBrowser(url_);
  return result;
}

int ShowDialog(int type, const String& title, const String& text) {
  Dialog dialog(type, title);
  dialog.SetText(text);
  return dialog.Show();
}

}  // namespace vomel
