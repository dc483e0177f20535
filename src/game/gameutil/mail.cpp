/*
 * Hands the platform's mailer a message made of a fixed introduction, the site's address and the
 * caller's text, and supplies the wording for a failed request when HTTP left none.
 */
#include "game/gameutil/mail.h"

#include "framework/android/app_plugin.h"
#include "framework/core/config.h"
#include "framework/server/http.h"
#include "game/gameutil/texts.h"

namespace orvanta {

bool CallTwitter(const String& title, const String& text) {
  const String introduction = LT("無料「Orvanta for Android」はココからDLできるよ");
  AppPlugin::LaunchMailer(LT(title), introduction + "\n" + Config::URL_SITE + "\n\n" + text);
  return true;
}

bool CallIntroduction() { return CallTwitter("お友達にこのアプリを紹介", ""); }

String GetHttpErrorText() {
  const String text = Http::GetErrorText();
  return text.IsEmpty() ? "通信を許可し電波状況\nを確認して下さい" : text;
}

}  // namespace orvanta
