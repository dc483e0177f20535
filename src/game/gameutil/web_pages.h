#pragma once

// The game's addresses on the web. Each is empty while its host is not set.

#include "game/prelude.h"

namespace orvanta::Lib {

/// The terms of use, in the current language.
String GetNotesUrl();
/// Opens them in the browser. When that fails, says so in a dialog over `form`, unless that is null.
void OpenNotesPage(FormBase* form);
/// The help page's section on purchases.
String GetFaqUrl();

/// The host of the older server interface, with or without its scheme.
void SetHost(const String& host);
String GetScriptUrl(const String& cgi);
/// Calls a script there and gives its reply. It blocks, so it is not for the UI thread.
Bytes ConnectPHP(const String& cgi);

}  // namespace orvanta::Lib
