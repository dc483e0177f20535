#pragma once

#include "framework/core/string.h"
#include "framework/core/vector.h"

/// Reports page views to the analytics service, oldest first, from a queue that survives restarts. While that service
/// is not set, and before `Setup`, nothing is queued. Any thread.
namespace vomel::AnalyticsTracker {

/// Restores the queue, or at the very first start records the installation; then dispatches.
void Setup();
/// The page is `p` joined by "/", behind the package name if asked.
void TrackPageView(bool packageName, const String& id, const Vector<String>& p);
/// Starts sending in the background, until the queue is empty or a hit fails.
void DispatchPageView();

/// Waits for the sending thread, then forgets the queue and the set-up, as a new process would have them; for a host
/// that runs one application after another in one process.
void Reset();

/// The package name after its last ".".
String GetApplicationName();

}  // namespace vomel::AnalyticsTracker
