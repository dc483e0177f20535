// The device services that the canvas fronts: browser, vibrator, blocking text input and the banner advert.

#include <exception>
#include <utility>

#include "framework/android/admob_plugin.h"
#include "framework/android/admob_view.h"
#include "framework/android/vomel_plugin.h"
#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/form_manager_base.h"
#include "framework/host/scope_exit.h"
#include "framework/lang/language.h"

namespace vomel {
namespace {

// The event and the frame note come before the opening, so they happen even if it fails. The event
// carries the URL as given, without the language.
bool OpenOnUiThread(IApplication& app, const String& url) {
  return app.RunOnUiThread([&] {
    FormManagerBase::ProcessEvent(AppEventType::Browser, {url});
    app.NoteBrowserOpened();
    return VomelPlugin::OpenUrl(Canvas::WithLanguage(url, Language::GetLanguageCode()));
  });
}

}  // namespace

// The parameter goes before the fragment, because browsers do not send what follows '#'. With
// "ja", "page?a=1#top" becomes "page?a=1&_lh=ja#top". A '?' inside the fragment does not count as
// a query.
String Canvas::WithLanguage(const String& url, const String& languageCode) {
  const int fragment = url.LastIndexOf(u'#');
  const int end = fragment < 0 ? url.Length() : fragment;
  const String address = url.SubstringJ(0, end);
  return address + (address.Contains(u'?') ? "&" : "?") + "_lh=" + languageCode + url.SubstringJ(end);
}

bool Canvas::OpenBrowser(const String& url) {
  try {
    IApplication* app = IApplication::GetCurrentApp();
    // A missing application, a refused opening and a caught exception all end in the same log line
    // and false.
    if (app && OpenOnUiThread(*app, url)) return true;
  } catch (const std::exception& e) {
    ReportCaught(e, "Canvas::OpenBrowser");
  }
  if (Config::PRINT) Log::Info("ブラウザの起動に失敗しました。" + url);
  return false;
}

int Canvas::GetLastOpenBrowserFrame() {
  const IApplication* app = IApplication::GetCurrentApp();
  return app ? app->GetLastOpenBrowserFrame() : -1;
}

void Canvas::Vibrator(int64_t ms) { VomelPlugin::Vibrator({0, ms}); }

String Canvas::ImeOnBlock(const String& text, int displayMode, int inputMode) {
  return VomelPlugin::ImeOnBlock(text, displayMode, inputMode);
}

bool Canvas::UpdateAdMobView() {
  IApplication* app = IApplication::GetCurrentApp();
  if (!app || updateAdMobViewRun_ || !IApplication::GetReadyAd()) return false;
  const bool wanted = Config::ADMOB_ENABLE;
  // The order matters: the flag is taken only when a change is needed, since only ReplaceAdMobView
  // clears it. The exchange lets one of several simultaneous callers through.
  if (wanted == (admobView_ != nullptr) || updateAdMobViewRun_.exchange(true)) return false;
  // `wanted` is captured by value, so the task does not depend on this call's locals.
  app->RunOnUiThread([this, wanted] { ReplaceAdMobView(wanted); }, false);
  return true;
}

void Canvas::ReplaceAdMobView(bool wanted) {
  // Clears the flag on each way out, the early return and exceptions included. If it stayed set,
  // UpdateAdMobView would refuse every later change.
  const ScopeExit done([this] { updateAdMobViewRun_ = false; });
  if (admobView_) admobView_->Dispose();
  admobView_.reset();
  if (!wanted) return;
  // With no handle the view stays empty, so the next UpdateAdMobView call tries again.
  if (auto handle = AdMobPlugin::CreateAdMobView(Config::AD_SIZE, AdMobPlugin::SelectAdUnitId(Config::AD_UNIT_ID))) {
    admobView_ = std::make_unique<AdMobView>(std::move(handle));
  }
}

}  // namespace vomel
