#pragma once

#include "game/prelude.h"

namespace orvanta {

/// Opens the mail composer on an introduction of the game, followed by `text`. Both always return true.
bool CallTwitter(const String& title, const String& text);
bool CallIntroduction();

/// The server's last error text, or else advice to check the connection.
String GetHttpErrorText();

}  // namespace orvanta
