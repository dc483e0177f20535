#pragma once

// The one way for tests and benchmarks to set up a game further on than a new one.

#include <optional>
#include <string_view>

#include "drive/game/game_start.h"

namespace orvanta {

/// How far a fixture's game has come.
enum class Stage {
  /// A new game: the leader, the first companion and the island as it starts.
  Early,
  /// Two years in: a quarter of the buildable land built, a few residents, a party of three, one master and the raft.
  Middle,
  /// The last year: every buildable cell built and finished, a resident in every house, a full creature box, a master
  /// for each of five species, the raft and every progress flag but the ending and hard mode; every island found and
  /// landed on, and the first area of each walked once; every project of the
  /// study revealed and all but the last two done, the bag stocked, the party dressed, the catches counted and the
  /// trophies that all this wins won.
  Late,
};

/// "early", "middle" or "late"; none for anything else.
std::optional<Stage> StageNamed(std::string_view name);

/// Makes a game of that stage the one being played, and leaves the screens alone. Like `SetUpNewGame`, it needs the
/// tables, and may be called again; the same seed gives the same game.
void SetUpFixture(Stage stage, const NewGameOptions& options = {});

/// From the title: `SetUpFixture`, then runs until the main screen is up.
void EnterFixture(Driver& driver, Stage stage);

}  // namespace orvanta
