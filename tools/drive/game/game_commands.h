#pragma once

#include <iosfwd>
#include <string>

#include "framework/core/string.h"

namespace vomel {
class Driver;
class Script;
}  // namespace vomel

namespace orvanta {

/// A value of the game in progress by its name in scripts, such as "money". Throws for an unknown name or no game.
std::string GetGameValue(const std::string& name);

/// A name as the screen shows it: translated, and a typed one without the mark that keeps it from translation.
std::string ShownName(const vomel::String& name);

/// The kind of the sub-screen on top, or -1 while the top form is none, or the screens are changing.
int TopSubType();

/// Whether a sub-screen of that kind only tells the player something, a talk, a report or an event, and goes away when
/// read with select, without choosing anything.
bool IsReport(int type);

/// Reads away with select every report that comes up, until none has come for `settle` frames in a row; each one read
/// is printed as its kind and what it says. Throws if the game has not settled after 2,000 frames more than that.
void ReadAwayReports(vomel::Driver& driver, std::ostream& out, int settle = 30);

/// Adds the commands that know the game: "title", "new-game", "fixture", "get" and "expect".
void AddGameCommands(vomel::Script& script);

}  // namespace orvanta
