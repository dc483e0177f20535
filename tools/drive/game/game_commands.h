#pragma once

#include <string>

namespace vomel {
class Script;
}

namespace orvanta {

/// A value of the game in progress by its name in scripts, such as "money". Throws for an unknown name or no game.
std::string GetGameValue(const std::string& name);

/// Adds the commands that know the game: "title", "new-game", "fixture", "get" and "expect".
void AddGameCommands(vomel::Script& script);

}  // namespace orvanta
