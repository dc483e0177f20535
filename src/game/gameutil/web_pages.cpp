/*
 * Builds the web addresses from their configured hosts, and opens or calls them. An empty host
 * gives an empty address instead of a bare path. SetHost has to come before GetScriptUrl and
 * ConnectPHP, since the script host starts out empty.
 */
#include "game/gameutil/web_pages.h"

#include "framework/core/config.h"
#include "framework/core/secure_values.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "framework/server/http.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "platform/engine/settings.h"

namespace orvanta::Lib {
namespace {

SecureString scriptHost;

String Below(const String& base, const String& path) { return base.IsEmpty() ? String() : base + path; }

}  // namespace

String GetNotesUrl() {
  const String folder = Language::Japanese() ? "android/policy" : "android/en/policy";
  return Below(platform::Settings::Get().hosts.portal, folder + "/app_gm" + Config::PID + "_kiyaku.html");
}

void OpenNotesPage(FormBase* form) {
  // The browser is tried with or without a form; only the dialog needs one.
  if (!Canvas::OpenBrowser(GetNotesUrl()) && form != nullptr)
    form->Push(MakeDialog(Language::LT("通信に失敗しました")));
}

String GetFaqUrl() { return Below(platform::Settings::Get().hosts.purchaseHelp, "#billing"); }

void SetHost(const String& host) {
  const String withScheme = host.IsEmpty() || host.Contains("://") ? host : "http://" + host;
  // Ends in a slash because GetScriptUrl adds a path without a leading one. Below keeps an empty
  // host empty.
  scriptHost = Below(withScheme, withScheme.EndsWith("/") ? "" : "/");
}

String GetScriptUrl(const String& cgi) {
  return Below(scriptHost, String("android/gm") + Config::PID + "/cgi/" + cgi + "/newHost");
}

Bytes ConnectPHP(const String& cgi) { return Http::Connect(GetScriptUrl(cgi), std::nullopt, false); }

}  // namespace orvanta::Lib
