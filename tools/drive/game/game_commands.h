#pragma once

#include <string>

#include "framework/core/string.h"

namespace vomel {
class Script;
}

namespace orvanta {

/// A value of the game in progress by its name in scripts, such as "money". Throws for an unknown name or no game.
std::string GetGameValue(const std::string& name);

/// A name as the screen shows it: translated, and a typed one without the mark that keeps it from translation.
std::string ShownName(const vomel::String& name);

/// Adds the commands that know the game: "title", "new-game", "fixture", "get" and "expect".
void AddGameCommands(vomel::Script& script);

}  // namespace orvanta
