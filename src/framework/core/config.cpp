/*
 * Fills in the static configuration that the rest of the framework reads. `Create` runs the game's
 * own assignments, and `Init` then builds addresses from those values and the platform settings.
 * PID, APPLI_NAME and BUILD_TYPE therefore need their final values before `Init` runs, because a
 * later change does not reach the addresses.
 */
#include "framework/core/config.h"

#include "framework/core/core_services.h"
#include "framework/core/jsystem.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"

namespace vomel {
namespace {

// No slash is inserted after the host, so `packageHost` must bring its own. With "h/", PID 25 and
// APPLI_NAME "app_android_ja" the package is "h/25/app_android_ja.jar", and cutting after the last
// slash leaves "h/25/" as the folder of the scripts.
void DeriveScriptAddresses(const String& packageHost) {
  Config::URL_PACKAGE = packageHost + Config::PID + "/" + Config::APPLI_NAME + ".jar";
  const String dir = Config::URL_PACKAGE.SubstringJ(0, Config::URL_PACKAGE.LastIndexOf(u'/') + 1);
  const String query = String("?&pid=") + Config::PID;
  Config::URL_REGIST = dir + "regist.php" + query;
  Config::URL_RANKING = dir + "ranking.php" + query;
  Config::URL_REGIST_SCORE = dir + "regist_score.php" + query;
  Config::URL_GET_SCORE = dir + "get_score.php" + query;
  Config::URL_SP = dir + "save.php" + query;
  Config::URL_DATA = dir + "903/";
  Config::URL_PHP = dir + "php/";
}

// For an English Amazon build, portal "p/" and PID 25 give "p/android/amazon/en/?pid=25&from=" and
// the tracking id.
String SiteAddress(const String& portal, const String& tracking) {
  String site = portal + "android/";
  if (Config::BUILD_TYPE == Config::BUILD_TYPE_AMAZON) site += "amazon/";
  if (!CoreServices::Get().IsJapanese()) site += "en/";
  return site + "?pid=" + Config::PID + "&from=" + tracking;
}

}  // namespace

void Config::Create(const std::function<void()>& assignGameValues) {
  if (!assignGameValues) return;
  assignGameValues();
  if (!ULVEX_EDITOR) return;
  // Read after the game's assignments so that the preference wins. A value other than these three
  // leaves the game's language alone.
  const std::string emulation = platform::Preferences::GetInstance().GetString("BUILD_EMULATION");
  if (emulation == "mu") LANGUAGE = LANGUAGE_BOTH;
  if (emulation == "ja") LANGUAGE = LANGUAGE_JAPANESE;
  if (emulation == "en") LANGUAGE = LANGUAGE_ENGLISH;
}

void Config::Init() {
  // Cleared first, so that a repeated `Init` keeps no address from a host that is now unset.
  for (String* address : {&URL_REGIST, &URL_RANKING, &URL_REGIST_SCORE, &URL_GET_SCORE, &URL_DATA, &URL_SITE,
                          &URL_VERSIONUP, &URL_SP, &URL_PACKAGE, &URL_PHP})
    *address = String();
  const platform::Settings& settings = platform::Settings::Get();
  if (!settings.hosts.package.empty()) DeriveScriptAddresses(settings.hosts.package);
  if (!settings.hosts.portal.empty()) URL_SITE = SiteAddress(settings.hosts.portal, settings.ids.tracking);
}

const String& Config::GetPlatform() {
  // Looked up on the first call only. A missing property is remembered as an empty name.
  static const String platform = JSystem::GetProperty("microedition.platform").value_or(String());
  return platform;
}

String Config::ConvertExtension(const String& file) {
  // Replaces the text wherever it stands in the name, not just at the end.
  return file.ReplaceAll(".gif", ".png").ReplaceAll(".mld", ".ogg");
}

}  // namespace vomel
