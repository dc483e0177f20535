#pragma once

#include "game/prelude.h"

/// The game's page views, recorded under its own tracking id. Sending them is the framework tracker's business.
namespace orvanta::analytics {

/// Records the page that `p` names, joined by "/", under the game's tracking id.
void TrackPageView(bool packageName, const Vector<String>& p);
/// The same under another tracking id.
void TrackPageViewId(bool packageName, const String& id, const Vector<String>& p);
/// Does nothing: the framework sends at start, on resume and after its own calls, never as the game is suspended.
void DispatchPageView();

}  // namespace orvanta::analytics
