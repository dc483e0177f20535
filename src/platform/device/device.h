#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What a dialog answers: one button gives OK, two give YES and NO, three give YES, NO and CANCEL.
inline constexpr int ANSWER_OK = 1;
inline constexpr int ANSWER_CANCEL = 2;
inline constexpr int ANSWER_YES = 4;
inline constexpr int ANSWER_NO = 8;

struct DialogRequest {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  ///< One to three labels; the last is what Escape presses.
  int focused = 0;                   ///< The button that Return presses until the focus moves.
  bool alert = false;                ///< Drawn in the colours of a warning.
};

struct TextPanelRequest {
  std::string title;
  std::string text;
  std::string positive;
  std::string negative;
};

struct TextPanelResult {
  bool positive = false;
  std::string text;
};

struct ChoiceRequest {
  std::string title;
  std::vector<std::string> entries;
  int current = 0;
  std::string cancel;
};

struct DisplayFacts {
  int width = 0;  ///< The app's area, in rendered pixels. The bars are in the display's own.
  int height = 0;
  int statusBarHeight = 0;
  int statusBarPosition = 0;  ///< 0 when the bar covers the top edge.
  int systemBarHeight = 0;
  bool tablet = false;
  bool depth24 = true;
};

struct BatteryState {
  bool charging = false;
  int percent = 100;
};

/// The banner advert of an advertising service. Destroying it takes it off the screen.
class BannerAdvert {
 public:
  virtual ~BannerAdvert() = default;
  virtual void Start() = 0;
  virtual bool IsStarted() = 0;
  virtual bool IsLoaded() = 0;
  virtual int Height() = 0;
};

/// One full-screen advert of an advertising service.
class FullScreenAdvert {
 public:
  enum class State { None = -1, Load, Loaded, Show, Close };

  virtual ~FullScreenAdvert() = default;
  virtual State GetState() = 0;
  virtual void Show() = 0;
};

/// A request that the device works on in the background.
class AsyncCall {
 public:
  virtual ~AsyncCall() = default;
  virtual bool IsRunning() = 0;
  virtual std::string Result() = 0;
};

/// A web page laid over the game. Destroying it takes it off the screen.
class WebView {
 public:
  virtual ~WebView() = default;
  virtual void SetRect(int x, int y, int width, int height) = 0;
  virtual void LoadUrl(const std::string& url) = 0;
  virtual bool IsVisible() = 0;
  virtual void SetVisible(bool visible) = 0;
};

/// Everything that the game asks of the phone it believes it runs on. Called on the UI thread only; texts are UTF-8.
///
/// The services that a device may lack have bodies here that answer "unavailable".
class Device {
 public:
  /// The desktop's device, unless another has been installed.
  static Device& GetInstance();
  /// Replaces the device. Call it before any other thread runs.
  static void Install(std::unique_ptr<Device> device);

  virtual ~Device() = default;

  virtual std::string OsRelease() = 0;
  virtual std::string PackageName() = 0;
  virtual DisplayFacts Display() = 0;
  virtual BatteryState Battery() = 0;

  /// Blocks until a button is pressed and returns its ANSWER_ value.
  virtual int ShowDialog(const DialogRequest& request) = 0;
  /// Shows a text that can be selected and copied, and blocks until it is closed.
  virtual void ShowTextView(const std::string& text, const std::string& copyLabel, const std::string& closeLabel) = 0;
  /// Blocks until the panel is closed.
  virtual TextPanelResult ShowTextPanel(const TextPanelRequest& request) = 0;
  virtual void StartTextPanel(const TextPanelRequest& request) = 0;
  /// The result of the panel last started; absent while it is open.
  virtual std::optional<TextPanelResult> PollTextPanel() = 0;
  virtual void StartChoicePanel(const ChoiceRequest& request) = 0;
  /// The index chosen in the panel last started, or -1 for none; absent while it is open.
  virtual std::optional<int> PollChoicePanel() = 0;
  virtual void ShowToast(const std::string& text, bool longer) = 0;
  /// Closes the open panels as if cancelled, and drops the toasts.
  virtual void DismissAll() = 0;

  /// Hands a web or mail address to the system's opener. False when it is neither, or nothing could be started.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual bool ComposeMail(const std::string& subject, const std::string& body) = 0;

  virtual void PutPreference(const std::string& key, const std::vector<uint8_t>& value) = 0;
  virtual std::optional<std::vector<uint8_t>> GetPreference(const std::string& key) = 0;
  virtual void RemovePreference(const std::string& key) = 0;
  virtual std::vector<std::string> PreferenceKeys() = 0;
  /// Stores a file where the player can find it. `name` has no folder part.
  virtual bool SaveSharedFile(const std::string& name, const std::vector<uint8_t>& data) = 0;

  /// Sets a clock that the device keeps running. False when it has none.
  virtual bool SetClockTime(int64_t /*millis*/, int /*precision*/) { return false; }
  virtual std::optional<int64_t> ClockTime() { return std::nullopt; }
  virtual void Vibrate(const std::vector<int64_t>& /*pattern*/) {}
  virtual void CancelNotifications(bool /*shown*/, bool /*scheduled*/) {}
  virtual void SetNotificationBackground(bool /*background*/) {}
  virtual int NotificationFilter() { return 0; }
  virtual std::vector<std::string> NotificationData() { return {}; }
  virtual void RemoveNotificationData() {}
  virtual std::optional<std::string> PushRegistrationId() { return std::nullopt; }
  virtual std::optional<std::string> InstallReferrer() { return std::nullopt; }
  virtual bool IsInstalled(const std::string& /*packageName*/) { return false; }
  virtual std::unique_ptr<AsyncCall> LaunchBonusFlow(const std::string& /*data*/, int /*requestCode*/) {
    return nullptr;
  }
  virtual bool CloseClub() { return false; }
  virtual bool HasAdverts() { return false; }
  virtual std::unique_ptr<BannerAdvert> CreateBanner(int /*size*/, const std::string& /*unitId*/) { return nullptr; }
  virtual std::unique_ptr<FullScreenAdvert> LoadFullScreenAdvert(const std::string& /*unitId*/) { return nullptr; }
  virtual std::unique_ptr<WebView> CreateWebView() { return nullptr; }
};

}  // namespace platform
