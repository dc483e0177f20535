#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/string.h"
#include "framework/core/vector.h"

/// The framework's bridge to the device (`platform::Device`).
///
/// Any thread may call: the device is reached on the UI thread while the caller waits, and what it throws is thrown
/// again in the caller. Sizes are in engine pixels, that is, scaled by the host's resolution ratio.
namespace vomel::VomelPlugin {

void Init(int language, bool log);
/// Closes whatever the device still shows for the game.
void Finish();

// ---- Device and screen ----

String GetRelease();
/// The digits and dots of the release; "7.0" when it has none.
String GetReleaseNumber();
String GetPackageName();
/// The engine's version as one number: 5.6.0 is 560.
int GetUlvexVarsion();
bool IsTablet();
bool SupportsDepth24();
constexpr bool IsWeakDrawDevice() { return false; }
int GetSystemBarHeight();
int GetStatusBarHeight();
/// 0 when a status bar covers the top edge.
int GetStatusBarPosition();
/// Only remembers the flag: the layout asks for it at every resize, and the window is the player's to size.
void Fullscreen(bool enable);
bool IsFullscreen();
/// The app's area, which follows the window. Workers get the size of the last frame without waiting.
int GetAppWidth();
int GetAppHeight();
/// The screen is the app's area: no bar or soft keyboard takes a part of the window.
inline int GetWidth() { return GetAppWidth(); }
inline int GetHeight() { return GetAppHeight(); }
/// Takes over the window's size. The host calls it every frame.
void UpdateAppSize();
/// Forgets the sizes worked out with the previous resolution ratio.
void ResetResolution();
/// The scale, in percent, at which a screen of this size fits the app's area.
float GetScaleRatio(int width, int height);

// ---- Dialogs and panels ----

inline constexpr int DIALOG_INFO = 0;
inline constexpr int DIALOG_WARNING = 1;
inline constexpr int DIALOG_ERROR = 2;
inline constexpr int DIALOG_YESNO = 3;
inline constexpr int DIALOG_YESNOCANCEL = 4;

inline constexpr int BUTTON_OK = 1;
inline constexpr int BUTTON_CANCEL = 2;
inline constexpr int BUTTON_YES = 4;
inline constexpr int BUTTON_NO = 8;

inline constexpr int TOAST_SHORT = 0;
inline constexpr int TOAST_LONG = 1;

/// Deactivates the host and blocks until a button is pressed. `buttons` holds up to three labels joined by ",", or
/// nothing for the usual ones of `type`. One button answers OK; two YES and NO; three YES, NO and CANCEL. The button
/// at index `focused` is the one that a key press confirms until the player moves the focus.
int ShowDialog(int type, const String& title, const String& msg, const String& buttons = {}, int focused = 0);
/// Deactivates the host and shows `text` to be read and copied. Returns the text once the view is closed.
String ImeOnBlock(const String& text, int displayMode, int inputMode);
void ShowToast(const String& text, int duration = TOAST_SHORT);

struct FepPanelResult {
  bool positive = false;  ///< Closed with the positive button.
  String text;
};

/// Deactivates the host and blocks until the text panel is closed. The panel takes any text whatever `mode` and
/// `maxLength` say: the caller checks it, and outside Japanese its limit is a width rather than a count.
FepPanelResult ShowFepPanel(const String& title, const String& text, int mode, const String& positive,
                            const String& negative, int maxLength);
/// Opens the text panel and returns at once; poll `IsFepPanelFinish`, then fetch the result.
void StartFepPanel(const String& title, const String& text, int mode, const String& positive, const String& negative,
                   int maxLength);
bool IsFepPanelFinish();
FepPanelResult GetFepPanelResult();

/// Deactivates the host and opens the list of languages with `index` marked. It offers only the listed languages.
void StartLanguagePanel(const Vector<String>& languages, int index, const String& customPackLocation, int mode);
bool IsLanguagePanelFinish();
/// The index of the chosen language; absent when the panel was closed without a choice.
std::optional<int> GetLanguagePanelResult();

/// Hands an http, https or mailto address to the system's opener. False when nothing was opened.
bool OpenUrl(const String& url);

// ---- Services ----

void PutPreference(const String& key, const Bytes& data);
std::optional<Bytes> GetPreference(const String& key);
void RemovePreference(const String& key);
Vector<String> GetPreferenceKeys();

/// False when the device keeps no clock for the game; the caller then counts the time itself.
bool SetClockTime(int64_t time, int precision);
int64_t GetClockTime();

inline constexpr int BATTERY_CHARGING = 2;
inline constexpr int BATTERY_DISCHARGING = 3;

struct BatteryInfo {
  int status = BATTERY_DISCHARGING;
  int level = 100;  ///< In percent.
};
BatteryInfo GetBatteryInfo();

/// `pattern` alternates pauses and vibrations, in milliseconds.
void Vibrator(const Vector<int64_t>& pattern);

void CancelNotifications(bool notify, bool ararm);
void SetNotificationBackground(bool enable);
int GetNotificationFilter();
Vector<String> GetNotificationData();
void RemoveNotificationData();
std::optional<String> GetGCMRegistrationId();

/// The value of `key` in the install referrer, or the whole referrer without a key.
std::optional<String> GetInstallReferrer(const std::optional<String>& key = std::nullopt);
bool IsInstalledApplication(const String& packageName);
/// Exchanges install bonuses with the maker's other apps: {response code, message, bonus record}. The code is "-2"
/// when the device cannot. Polls until the exchange ends, so call it from a worker.
Vector<std::optional<String>> LaunchBonusFlow(const String& data, int requestCode);
bool CloseVomelClub();
constexpr bool IsOfferWallRestriction() { return false; }

/// Stores a file where the player can find it and returns its name, or nothing when it was not stored. "{date}" in
/// `file` becomes a time stamp, and a name without a dot is taken as the extension.
std::optional<String> SaveToSd(const String& file, const Bytes& data);
/// Devices have no capture folder: stores nothing.
inline std::optional<String> SaveToTmpCaptureDirectory(const String& /*file*/, const Bytes& /*data*/) {
  return std::nullopt;
}

}  // namespace vomel::VomelPlugin
