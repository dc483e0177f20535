#pragma once

#include "framework/core/string.h"

/// The device services that only this game uses. Any thread may call.
namespace vomel::AppPlugin {

/// The device keeps no settings of the game's own, so there is nothing to hand over.
inline void Init(int /*language*/, bool /*log*/) {}
/// Takes down what the game has laid over the window.
void Finish();
/// Opens the player's mail program with a draft; a toast says so when there is none.
void LaunchMailer(const String& subject, const String& text);
/// Shows the log of `num` purchases until it is closed, and returns the dialog's answer.
int ShowPurchaseLog(const String& title, int num, const String& text, bool log);

}  // namespace vomel::AppPlugin
