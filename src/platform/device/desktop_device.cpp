/*
 * Plays the part of the phone for a game running in a desktop window. Blocking dialogs and panels
 * run as modal overlays and return their result directly, while the started ones stay open and are
 * polled until they have an answer. Preferences go to a store of their own, and shared files to a
 * folder below the data folder. What depends on a visible window, such as the battery reading and
 * opening links, is held back without one.
 */
#include "platform/device/desktop_device.h"

#include <SDL_power.h>

#include <array>
#include <stdexcept>

#include "platform/device/list_panels.h"
#include "platform/device/opener.h"
#include "platform/device/overlay.h"
#include "platform/device/text_panel.h"
#include "platform/device/toasts.h"
#include "platform/engine/clock.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/files.h"
#include "platform/engine/paths.h"
#include "platform/engine/screen.h"
#include "platform/engine/window.h"

namespace platform {
namespace {

/// The battery gauge is drawn every frame, and asking the system is slow.
constexpr int64_t BATTERY_READING_MICROS = 10'000'000;

// Indexed by the position of the pressed button, so the order matters.
constexpr std::array ANSWERS = {ANSWER_YES, ANSWER_NO, ANSWER_CANCEL};

bool HasVisibleWindow() { return window::IsOpen() && !window::IsHeadless(); }

// The first call builds the desktop device, even when that call comes from Install. Replacing it
// destroys the former device, so a reference taken earlier from GetInstance is then dangling.
std::unique_ptr<Device>& Installed() {
  static std::unique_ptr<Device> device = std::make_unique<DesktopDevice>();
  return device;
}

}  // namespace

Device& Device::GetInstance() { return *Installed(); }

void Device::Install(std::unique_ptr<Device> device) { Installed() = std::move(device); }

std::string DesktopDevice::OsRelease() { return "7.0"; }

std::string DesktopDevice::PackageName() { return "vomel.android.orvanta"; }

DisplayFacts DesktopDevice::Display() {
  // Any position but 0 says that no status bar covers the top edge.
  return {.width = window::Width(), .height = window::Height(), .statusBarPosition = 1};
}

BatteryState DesktopDevice::Battery() {
  const int64_t now = Clock::MonotonicMicros();
  // An automatic run must draw the same frames on every machine.
  if (!HasVisibleWindow() || now < nextBatteryReading_) return battery_;
  // Set before asking, so a reading that fails also waits ten seconds for the next try.
  nextBatteryReading_ = now + BATTERY_READING_MICROS;
  int percent = -1;
  const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  // SDL leaves the percentage at -1 when it cannot tell, as on a machine without a battery, and
  // the gauge then shows full. A battery that is plugged in and fully charged does not count as
  // charging.
  battery_ = percent < 0 ? BatteryState{} : BatteryState{state == SDL_POWERSTATE_CHARGING, percent};
  return battery_;
}

int DesktopDevice::ShowDialog(const DialogRequest& request) {
  if (request.buttons.empty() || request.buttons.size() > ANSWERS.size()) {
    throw std::invalid_argument("a dialog has one to three buttons");
  }
  if (!window::IsOpen()) DebugLog(request.title + ": " + request.message);
  const auto panel = std::make_shared<overlay::MessagePanel>(request);
  overlay::RunModal(panel);
  // With two buttons, index 0 gives YES and index 1 gives NO. The dereference relies on RunModal
  // returning only once the panel has an answer.
  return request.buttons.size() == 1 ? ANSWER_OK : ANSWERS[*panel->answer()];
}

void DesktopDevice::ShowTextView(const std::string& text, const std::string& copyLabel, const std::string& closeLabel) {
  overlay::RunModal(std::make_shared<overlay::TextViewPanel>(text, copyLabel, closeLabel));
}

TextPanelResult DesktopDevice::ShowTextPanel(const TextPanelRequest& request) {
  const auto panel = std::make_shared<overlay::TextPanel>(request);
  overlay::RunModal(panel);
  return panel->Result();
}

void DesktopDevice::StartTextPanel(const TextPanelRequest& request) {
  // An earlier panel is closed first, since nothing could poll it once its pointer is replaced.
  if (textPanel_) textPanel_->Close();
  textPanel_ = std::make_shared<overlay::TextPanel>(request);
  overlay::Open(textPanel_);
}

std::optional<TextPanelResult> DesktopDevice::PollTextPanel() {
  // With no panel ever started, the answer is an empty negative result, so a caller that polls in
  // a loop does not wait forever. A finished panel is kept, and gives the same result until the
  // next start.
  if (!textPanel_) return TextPanelResult{};
  return textPanel_->answer() ? std::optional(textPanel_->Result()) : std::nullopt;
}

void DesktopDevice::StartChoicePanel(const ChoiceRequest& request) {
  if (choicePanel_) choicePanel_->Close();
  choicePanel_ = std::make_shared<overlay::ChoicePanel>(request);
  overlay::Open(choicePanel_);
}

std::optional<int> DesktopDevice::PollChoicePanel() {
  if (!choicePanel_) return -1;
  return choicePanel_->answer() ? std::optional(choicePanel_->choice()) : std::nullopt;
}

void DesktopDevice::ShowToast(const std::string& text, bool longer) {
  overlay::Toasts::GetInstance().Add(text, longer);
}

void DesktopDevice::DismissAll() { overlay::CloseAll(); }

bool DesktopDevice::OpenUrl(const std::string& url) { return HasVisibleWindow() && StartOpener(url); }

bool DesktopDevice::ComposeMail(const std::string& subject, const std::string& body) {
  // Goes through OpenUrl, so it too does nothing without a visible window.
  return OpenUrl(MailtoUrl(subject, body));
}

void DesktopDevice::PutPreference(const std::string& key, const std::vector<uint8_t>& value) {
  // Built from the whole range, so zero bytes within the value do not cut it short.
  preferences_.SetString(key, std::string(value.begin(), value.end()));
}

std::optional<std::vector<uint8_t>> DesktopDevice::GetPreference(const std::string& key) {
  const auto value = preferences_.Find(key);
  // A missing key gives nothing, while a key stored with an empty value gives an empty vector.
  if (!value) return std::nullopt;
  return std::vector<uint8_t>(value->begin(), value->end());
}

void DesktopDevice::RemovePreference(const std::string& key) { preferences_.DeleteKey(key); }

std::vector<std::string> DesktopDevice::PreferenceKeys() { return preferences_.Keys(); }

bool DesktopDevice::SaveSharedFile(const std::string& name, const std::vector<uint8_t>& data) {
  // A slash would name another folder, so such a name is refused before anything is written.
  if (name.empty() || name.find('/') != std::string::npos) return false;
  try {
    files::Write(paths::DataFolder() + "/sd/" + name, data);
    return true;
  } catch (const std::system_error& error) {
    DebugLog(error.what());
    return false;
  }
}

}  // namespace platform
