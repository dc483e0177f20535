/*
 * Passes mail drafts and the purchase log to the device, and disposes of the web box at the end.
 */
#include "framework/android/app_plugin.h"

#include "framework/android/device_call.h"
#include "framework/android/vomel_plugin.h"
#include "framework/android/web_box_plugin.h"

namespace vomel::AppPlugin {

void Finish() { WebBoxPlugin::Dispose(); }

void LaunchMailer(const String& subject, const String& text) {
  const bool opened =
      native::CallDevice([&](platform::Device& device) { return device.ComposeMail(subject.ToUtf8(), text.ToUtf8()); });
  if (!opened) VomelPlugin::ShowToast("No mail program could be opened.");
}

// Blocks in `ShowDialog` like any info dialog; `num` and `log` do not change what is shown.
int ShowPurchaseLog(const String& title, int /*num*/, const String& text, bool /*log*/) {
  return VomelPlugin::ShowDialog(VomelPlugin::DIALOG_INFO, title, text);
}

}  // namespace vomel::AppPlugin
