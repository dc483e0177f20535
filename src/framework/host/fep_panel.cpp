/*
 * Asks the player for one line of text through the device and turns the answer into a call of
 * ComponentAction. A panel takes one of two ways: Start registers it as the open one and Update
 * polls until the device has the answer, while ShowBlocking waits inside the call and registers
 * nothing. Both end in Finish, which stores the text before it reports the button. The pointer to
 * the open panel is shared between threads under currentMutex.
 */
#include "framework/host/fep_panel.h"

#include <mutex>
#include <utility>

#include "framework/android/vomel_plugin.h"
#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/lang/language.h"

namespace vomel {
namespace {

// Locked, because workers that ask for the screen's size look whether a panel is open.
std::mutex currentMutex;
std::shared_ptr<FepPanel> current;

// Hands the old panel back, so that its last reference is dropped by the caller after the lock is
// released.
std::shared_ptr<FepPanel> ExchangeCurrent(std::shared_ptr<FepPanel> panel) {
  const std::lock_guard lock(currentMutex);
  return std::exchange(current, std::move(panel));
}

String Caption(const String& text) { return Language::TranslateSoftLabel(Language::TranslateText(text)); }

}  // namespace

FepPanel::FepPanel(const String& label, const String& text, int inputMode, int maxLength, const String& positive,
                   const String& negative)
    : label_(Language::TranslateText(label)),
      text_(text.ReplaceAll("\b", "")),
      inputMode_(inputMode),
      maxLength_(maxLength),
      positive_(Caption(positive)),
      negative_(Caption(negative)) {}

std::shared_ptr<FepPanel> FepPanel::Current() {
  const std::lock_guard lock(currentMutex);
  return current;
}

void FepPanel::Discard() { ExchangeCurrent(nullptr); }

void FepPanel::Start() {
  ExchangeCurrent(shared_from_this());
  VomelPlugin::StartFepPanel(label_, text_, inputMode_, positive_, negative_, maxLength_);
}

bool FepPanel::Update() {
  if (!VomelPlugin::IsFepPanelFinish()) return false;
  // Unregistered before the action runs, so that a ComponentAction which starts another panel does
  // not lose it here.
  const std::shared_ptr<FepPanel> keepAlive = ExchangeCurrent(nullptr);
  Finish(VomelPlugin::GetFepPanelResult());
  return true;
}

void FepPanel::ShowBlocking() {
  if (Config::PRINT) {
    Log::Info(
        "入力パネルはiPhone対応に向けて処理をブロックさせず、zdq.paenl.MainPanel.Show() "
        "の第二引数にイベントハンドラを指定する方式に書き換えてください。");
  }
  Finish(VomelPlugin::ShowFepPanel(label_, text_, inputMode_, positive_, negative_, maxLength_));
}

void FepPanel::Finish(const VomelPlugin::FepPanelResult& result) {
  text_ = result.text;
  ComponentAction(result.positive ? Button::Positive : Button::Negative);
}

// "Aｱア" gives 1 + 1 + 2 = 4.
int FepPanel::GetStringLength(const String& s) {
  int length = 0;
  for (const char16_t c : s) length += IsSimpleChara(c) ? 1 : 2;
  return length;
}

bool FepPanel::IsSimpleChara(char16_t c) { return (c >= u' ' && c <= u'~') || (c >= u'｡' && c <= u'ﾟ'); }

}  // namespace vomel
