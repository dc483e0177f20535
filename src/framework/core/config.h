#pragma once

#include <atomic>
#include <functional>

#include "framework/core/string.h"

namespace vomel {

/// The build's configuration, with the framework's defaults. The game assigns its own values through `Create` before
/// any worker starts.
struct Config {
  static constexpr int APPLI_TYPE_FEATURE_PHONE = 1;
  static constexpr int APPLI_TYPE_ANDROID = 2;
  static constexpr int APPLI_TYPE_IOS = 3;
  static constexpr int BUILD_TYPE_AMAZON = 1;
  static constexpr int LANGUAGE_BOTH = -1;
  static constexpr int LANGUAGE_JAPANESE = 0;
  static constexpr int LANGUAGE_ENGLISH = 1;

  /// Calls `assignGameValues`, then lets the developer's "BUILD_EMULATION" preference choose the language in the
  /// editor. An empty function does nothing at all.
  static void Create(const std::function<void()>& assignGameValues);
  /// Derives the `URL_*` addresses from the settings. Those whose host is unset stay empty.
  static void Init();
  /// The device's model name.
  static const String& GetPlatform();
  /// Maps the extensions that the data names to those that ship: ".gif" to ".png" and ".mld" to ".ogg".
  static String ConvertExtension(const String& file);

  // The build.
  static constexpr int APPLI_TYPE = APPLI_TYPE_ANDROID;
  static inline int BUILD_TYPE = 0;
  static inline bool DEBUG = true;
  /// A presentation build, which hides debug keys and error texts.
  static inline bool PTW = false;
  static inline bool ULVEX_EDITOR = true;
  static inline int LANGUAGE = LANGUAGE_BOTH;
  /// The product id.
  static inline int PID = 25;
  static inline String PID_NAME = "cGlk";
  static inline String APPLI_NAME = "app_android_ja";
  /// The name of the language-pack template.
  static inline String OUTPUT_CSV_NAME = "output";

  // Storage and display.
  static inline bool USE_HEAP_STORAGE = true;
  static inline bool ICLOUD = false;
  static inline bool FULLSCREEN = false;
  static inline bool LOCALIZE_FONT_SCALE = false;
  static inline bool LOWDEPTH_TEST = false;
  static inline bool LANDSCAPE_GAME = false;
  static inline bool FPS_UNLIMITED = false;

  // Store and adverts.
  static inline String BASE64_PUBLIC_KEY;
  static inline String AD_UNIT_ID;
  static inline int AD_SIZE = 0;
  static inline bool ADMOB_ENABLE = false;

  // Debugging aids. The defaults suit a debug build and do not follow a later change of DEBUG or PTW.
  static inline bool PRINT = true;
  /// Keeps the drawing statistics.
  static inline bool COUNT_ENABLE = true;
  /// Logs an image that is released although it was just drawn.
  static inline bool USE_UNUSE_CHECK = true;
  static inline bool DEBUG_CMD = true;
  static inline bool SHOW_DEBUG = true;
  static inline bool SHOW_FPS = true;
  static inline bool MUTE_SE = true;
  static inline bool DEBUG_SLOW = true;
  static inline bool DEBUG_FAST = true;

  // A game may set these, but the framework does not read them.
  static inline bool POST_MARK = true;
  static inline bool USE_MEMORY = true;
  static inline bool USE_MEXA_UNIT1 = true;
  static inline bool NUMPADCONTROL = false;
  static inline bool FAST_BRIGHTNESS = true;
  static inline bool TRACE_URL = true;
  static inline bool DEBUG_UID = true;
  static inline String UID = "000000000000";
  static inline bool REGIST_ENABLE = false;
  static inline bool DEBUG_SEND_SC = false;
  static inline bool DEBUG_CMD_DEV = true;
  static inline bool SHOW_MEM = false;
  static inline bool SHOW_GUIDEPOINT = true;
  static inline bool DEBUG_MONEYUP = true;

  // Drawing statistics of the current painting frame, for the UI thread.
  static inline int drawImageCount_ = 0;
  static inline int drawStringCount_ = 0;
  static inline int drawShapeCount_ = 0;
  static inline int drawImageArea_ = 0;
  static inline int drawSourceImageArea_ = 0;
  /// The pixel area of all images held. Workers load images too.
  static inline std::atomic<int> createImageArea_ = 0;
  /// Counts painting frames: the clock of image expiry.
  static inline std::atomic<int> checkCount_ = 0;

  // Set by Init.
  static inline String URL_REGIST;
  static inline String URL_RANKING;
  static inline String URL_REGIST_SCORE;
  static inline String URL_GET_SCORE;
  static inline String URL_DATA;
  static inline String URL_SITE;
  static inline String URL_VERSIONUP;
  static inline String URL_SP;
  static inline String URL_PACKAGE;
  static inline String URL_PHP;
};

}  // namespace vomel
