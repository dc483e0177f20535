#pragma once

#include <atomic>

#include "framework/core/config.h"
#include "game/prelude.h"

namespace orvanta {

/// The game's build configuration. What the framework has a name for, such as `DEBUG`, is inherited from `Config`.
struct MyConfig : Config {
  /// Gives the inherited values the game's settings. The host calls it first of all.
  static void Assign();

  /// Blocking system dialogs.
  static void ShowErrorDialog(const String& text);
  static void ShowInfoDialog(const String& text);
  static String GetDebugResult() { return strDebugResult_; }

  static constexpr int GAMESCREEN_WIDTH = 240;
  static constexpr int GAMESCREEN_HEIGHT = 240;
  static constexpr bool SOUND_LOAD_OK = true;
  /// The most medals for play time that can wait to be collected, and the minutes that earn one.
  static constexpr int PLAY_BONUS_MAX = 10;
  static constexpr int PLAY_BONUS_WAIT = 7;

  /// Where an access is counted.
  enum CountState : int { COUNT_STATE_FULL, COUNT_STATE_PHP, COUNT_STATE_ANALYTICS };
  /// What the gateway script is asked for.
  enum PhpMode : int {
    PHP_MODE_MARKET_VERSION = 0,
    PHP_MODE_MARKET_LIST_DL = 1,
    PHP_MODE_GET_TOTAL_RANK = 2,
    PHP_MODE_GET_WEEKLY_RANK = 3,
    PHP_MODE_COUNTER = 5,
  };

  // ---- The game's own server calls. They block, so only the counters may be called on the UI thread.

  /// Asks the gateway script, and throws when that fails. While another such request runs, it gives nothing.
  static std::optional<Bytes> ConnectPHP(int mode, const String& param = {});
  /// The scores of the all-time or the weekly ranking; nothing when the request failed.
  static std::optional<Vector<int64_t>> GetRanking(bool total);
  /// The server's reply; nothing when the upload failed or was refused, or the score is not positive.
  static std::optional<String> SendWeeklyScore(int64_t score);
  static std::optional<String> SendTotalScore(int64_t score);
  /// Count one access. They never fail.
  static void ConnectAccessCounter(const String& title, int state = COUNT_STATE_FULL);
  static void ConnectShopAccessCounter(const String& itemName, int state = COUNT_STATE_FULL);

  /// Directories on the game's server; all are empty while that is unset.
  static inline String URL_HOME;
  static inline String URL_PHP_HOME;
  static inline String URL_COUNTER;
  static inline String URL_RANK;
  /// Ends the query of every request to them.
  static constexpr const char* URL_NEW_HOST = "newHost=1";
  /// Whether a gateway request is under way.
  static inline std::atomic<bool> useConnectPHP_ = false;

  /// While a battle draws its sorted layer, sprite effects are drawn at double size.
  static inline bool sebScaleDraw_ = false;

  // Switches of debug builds.
  static inline bool trueCapture_ = false;  ///< Food is always eaten, and captures succeed.
  static inline bool mapHeight_ = false;    ///< The island is drawn flat.
  static inline bool showCurFrame_ = true;
  static inline bool noBattle_ = false;
  static inline bool noTalk_ = false;
  static inline String strDebugResult_;
};

}  // namespace orvanta
