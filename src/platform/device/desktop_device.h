#pragma once

#include "platform/device/device.h"
#include "platform/engine/preferences.h"

namespace platform {

namespace overlay {
class ChoicePanel;
class TextPanel;
}  // namespace overlay

/// The desktop as a phone. Its dialogs, panels and toasts are drawn in the game's window; it has no adverts, vibration,
/// notifications or web view. Without a visible window it opens no links, so an automatic run starts no browser.
class DesktopDevice : public Device {
 public:
  std::string OsRelease() override;
  std::string PackageName() override;
  DisplayFacts Display() override;
  BatteryState Battery() override;

  int ShowDialog(const DialogRequest& request) override;
  void ShowTextView(const std::string& text, const std::string& copyLabel, const std::string& closeLabel) override;
  TextPanelResult ShowTextPanel(const TextPanelRequest& request) override;
  void StartTextPanel(const TextPanelRequest& request) override;
  std::optional<TextPanelResult> PollTextPanel() override;
  void StartChoicePanel(const ChoiceRequest& request) override;
  std::optional<int> PollChoicePanel() override;
  void ShowToast(const std::string& text, bool longer) override;
  void DismissAll() override;

  bool OpenUrl(const std::string& url) override;
  bool ComposeMail(const std::string& subject, const std::string& body) override;

  void PutPreference(const std::string& key, const std::vector<uint8_t>& value) override;
  std::optional<std::vector<uint8_t>> GetPreference(const std::string& key) override;
  void RemovePreference(const std::string& key) override;
  std::vector<std::string> PreferenceKeys() override;
  /// The shared storage is the folder "sd" of the data folder.
  bool SaveSharedFile(const std::string& name, const std::vector<uint8_t>& data) override;

 private:
  Preferences preferences_{"device-preferences"};
  std::shared_ptr<overlay::TextPanel> textPanel_;
  std::shared_ptr<overlay::ChoicePanel> choicePanel_;
  BatteryState battery_;
  int64_t nextBatteryReading_ = 0;
};

}  // namespace platform
