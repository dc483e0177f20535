#include "game/app/analytics.h"

#include "framework/server/analytics_tracker.h"
#include "platform/engine/settings.h"

namespace orvanta::analytics {

void TrackPageView(bool packageName, const Vector<String>& p) {
  TrackPageViewId(packageName, String(platform::Settings::Get().ids.analytics), p);
}

void TrackPageViewId(bool packageName, const String& id, const Vector<String>& p) {
  String page;
  for (int i = 0; i < p.Size(); ++i) page += (i == 0 ? String() : String("/")) + p[i];
  vomel::AnalyticsTracker::TrackPageView(packageName, id, {page});
}

void DispatchPageView() {}

}  // namespace orvanta::analytics
