#pragma once

// The ways from a freshly created application to a game. Use one of them, once for each process.

#include <functional>

#include "game/prelude.h"

namespace vomel {
class Driver;
}

namespace orvanta {

/// What the new-game screen would ask.
struct NewGameOptions {
  int slot = 0;
  String islandName = "Testholm";
  int species = -1;  ///< Of the first companion; -1 for the first that the game offers.
  bool takeData = false;
  bool hard = false;
};

/// Runs the real boot until the title shows. The terms of use count as accepted.
void BootToTitle(Driver& driver);

/// From the title: sets a game up, and runs until its main screen is up.
void EnterGame(Driver& driver, const std::function<void()>& setUp);

/// From the title: starts a game without the new-game screen, and runs until the main screen is up. The opening
/// event follows in the next frames.
void EnterNewGame(Driver& driver, const NewGameOptions& options = {});

/// For tests of rules: loads the system save and the tables at once, in place of the boot. No picture or sound is
/// loaded, so run no frames afterwards.
void LoadRulesOnly();

/// Makes a new game the one being played, and leaves the screens alone. It may be called again.
void SetUpNewGame(const NewGameOptions& options = {});

}  // namespace orvanta
