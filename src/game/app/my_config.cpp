/*
 * Fills the inherited configuration with the game's fixed values and with the ids and server host
 * from the platform settings, and shows plain error and info dialogs.
 */
#include "game/app/my_config.h"

#include "framework/host/dialog.h"
#include "platform/engine/settings.h"

namespace orvanta {
namespace {

constexpr int PRODUCT_ID = 4120;

void DeriveAddresses(String server) {
  if (server.IsEmpty()) return;
  // Each address is built on the one before, so the order matters. A server of "host" gives
  // "host/android/dapso/" for the home and "host/android/dapso/php/ranking/" for the rankings.
  if (!server.EndsWith("/")) server += "/";
  MyConfig::URL_HOME = server + "android/dapso/";
  MyConfig::URL_PHP_HOME = MyConfig::URL_HOME + "php/";
  MyConfig::URL_COUNTER = MyConfig::URL_PHP_HOME + "counter/";
  MyConfig::URL_RANK = MyConfig::URL_PHP_HOME + "ranking/";
}

}  // namespace

void MyConfig::Assign() {
  DEBUG = false;
  PTW = false;
  ULVEX_EDITOR = false;
  // These copy DEBUG, and the next line needs PTW as well, so both must be set before. With DEBUG
  // false, all six come out false.
  COUNT_ENABLE = PRINT = DEBUG_CMD = DEBUG;
  USE_UNUSE_CHECK = SHOW_DEBUG = SHOW_FPS = DEBUG && !PTW;
  SHOW_MEM = false;

  PID = PRODUCT_ID;
  APPLI_NAME = "Dapso_en";
  OUTPUT_CSV_NAME = "Orvanta";
  LANGUAGE = LANGUAGE_ENGLISH;

  LOWDEPTH_TEST = false;
  FULLSCREEN = false;
  LOCALIZE_FONT_SCALE = false;
  ICLOUD = false;
  TRACE_URL = true;
  DEBUG_UID = true;
  UID = "NULLGWDOCOMO";
  REGIST_ENABLE = true;

  const platform::Settings& settings = platform::Settings::Get();
  ADMOB_ENABLE = true;
  AD_SIZE = 0;
  AD_UNIT_ID = settings.ids.bannerAd;
  BASE64_PUBLIC_KEY = settings.ids.storePublicKey;
  DeriveAddresses(settings.hosts.server);
}

void MyConfig::ShowErrorDialog(const String& text) { ShowDialog(Dialog::DIALOG_ERROR, "ERROR", text); }

void MyConfig::ShowInfoDialog(const String& text) { ShowDialog(Dialog::DIALOG_WARNING, "INFO", text); }

}  // namespace orvanta
