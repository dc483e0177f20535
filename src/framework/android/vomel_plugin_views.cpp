// The device's dialogs, panels and toasts.

#include "framework/android/device_call.h"
#include "framework/android/vomel_plugin.h"
#include "framework/core/string_util.h"
#include "framework/lang/language.h"

namespace vomel::VomelPlugin {
namespace {

using native::CallDevice;
using platform::Device;

// ShowDialog returns the device's answer unconverted, so the two sets of button constants must
// stay equal; a change on one side stops the build here.
static_assert(BUTTON_OK == platform::ANSWER_OK && BUTTON_CANCEL == platform::ANSWER_CANCEL &&
              BUTTON_YES == platform::ANSWER_YES && BUTTON_NO == platform::ANSWER_NO);

/// Opens a view that stops the game, so that the forms do not catch up the time it was open.
template <typename Task>
auto OpenView(Task&& task) {
  // The task is captured by reference, as are the locals that the callers' lambdas use, so this
  // relies on CallDevice finishing the task before it returns.
  return CallDevice([&task](Device& device) {
    // Deactivation comes first, so the game has already stopped when the view opens. Without a
    // current app the view opens all the same.
    if (IApplication* app = IApplication::GetCurrentApp()) app->Deactivate();
    return task(device);
  });
}

// The literals passed in, such as "はい", are translation keys and not the final text.
std::string Label(const String& key) { return Language::TranslateText(key).ToUtf8(); }

/// The device's views know no markup.
std::string PlainText(const String& text) { return text.ReplaceAll("<br>", "\n").ToUtf8(); }

// A list in `buttons` wins over the type: "A,B" gives two translated labels even for DIALOG_YESNO.
std::vector<std::string> ButtonLabels(int type, const String& buttons) {
  std::vector<std::string> labels;
  for (const String& button : StringUtil::Split(buttons, ",")) labels.push_back(Label(button));
  if (!labels.empty()) return labels;
  if (type == DIALOG_YESNO) return {Label("はい"), Label("いいえ")};
  if (type == DIALOG_YESNOCANCEL) return {Label("はい"), Label("いいえ"), Label("やめる")};
  // The types not matched above, DIALOG_ERROR among them, get a single button.
  return {Label("OK")};
}

// Only the title has its "<br>" turned into line breaks. The text is handed over as it is, because
// the player edits it and it comes back as the result. The button texts are not translated here,
// unlike those that go through Label.
platform::TextPanelRequest PanelRequest(const String& title, const String& text, const String& positive,
                                        const String& negative) {
  return {PlainText(title), text.ToUtf8(), positive.ToUtf8(), negative.ToUtf8()};
}

FepPanelResult ToFepResult(const platform::TextPanelResult& result) { return {result.positive, result.text}; }

}  // namespace

int ShowDialog(int type, const String& title, const String& msg, const String& buttons, int focused) {
  // The request is complete before OpenView runs, so the labels are translated before the app is
  // deactivated.
  const platform::DialogRequest request{.title = PlainText(title),
                                        .message = PlainText(msg),
                                        .buttons = ButtonLabels(type, buttons),
                                        .focused = focused,
                                        .alert = type == DIALOG_ERROR};
  return OpenView([&](Device& device) { return device.ShowDialog(request); });
}

// The view only shows the text, so the caller gets back exactly what it passed in.
String ImeOnBlock(const String& text, int /*displayMode*/, int /*inputMode*/) {
  OpenView([&](Device& device) { device.ShowTextView(text.ToUtf8(), "Copy", Label("閉じる")); });
  return text;
}

// A toast does not stop the game, hence CallDevice and not OpenView. Each duration other than
// TOAST_SHORT counts as long.
void ShowToast(const String& text, int duration) {
  CallDevice([&](Device& device) { device.ShowToast(PlainText(text), duration != TOAST_SHORT); });
}

// The mode and the maximum length do not reach the device, so a caller that needs a limit has to
// check the returned text.
FepPanelResult ShowFepPanel(const String& title, const String& text, int /*mode*/, const String& positive,
                            const String& negative, int /*maxLength*/) {
  return ToFepResult(
      OpenView([&](Device& device) { return device.ShowTextPanel(PanelRequest(title, text, positive, negative)); }));
}

// Unlike ShowFepPanel, this leaves the app active and returns no result; the caller asks
// IsFepPanelFinish and then fetches the answer with GetFepPanelResult.
void StartFepPanel(const String& title, const String& text, int /*mode*/, const String& positive,
                   const String& negative, int /*maxLength*/) {
  CallDevice([&](Device& device) { device.StartTextPanel(PanelRequest(title, text, positive, negative)); });
}

// This makes the same poll as GetFepPanelResult, so the pair works only if a poll leaves the
// answer in place for the next one.
bool IsFepPanelFinish() {
  return CallDevice([](Device& device) { return device.PollTextPanel().has_value(); });
}

FepPanelResult GetFepPanelResult() {
  const auto result = CallDevice([](Device& device) { return device.PollTextPanel(); });
  // While the panel has no answer yet, the caller gets a default result, which looks like any
  // other; ask IsFepPanelFinish first.
  return result ? ToFepResult(*result) : FepPanelResult{};
}

void StartLanguagePanel(const Vector<String>& languages, int index, const String& /*customPackLocation*/,
                        int /*mode*/) {
  platform::ChoiceRequest request{.title = "Language", .entries = {}, .current = index, .cancel = Label("やめる")};
  // The entries keep the order of `languages`, so that `index` marks the right one.
  for (const String& language : languages) request.entries.push_back(language.ToUtf8());
  OpenView([&](Device& device) { device.StartChoicePanel(request); });
}

bool IsLanguagePanelFinish() {
  return CallDevice([](Device& device) { return device.PollChoicePanel().has_value(); });
}

std::optional<int> GetLanguagePanelResult() {
  const auto choice = CallDevice([](Device& device) { return device.PollChoicePanel(); });
  // An empty optional compares as less than 0, so a panel without an answer and a negative answer
  // both give nothing, while 0 is a valid choice. IsLanguagePanelFinish tells the two empty cases
  // apart.
  return choice >= 0 ? choice : std::nullopt;
}

bool OpenUrl(const String& url) {
  return CallDevice([&](Device& device) { return device.OpenUrl(url.ToUtf8()); });
}

}  // namespace vomel::VomelPlugin
