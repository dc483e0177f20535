#pragma once

// All the tables of `AppData` at once: reading them at boot, and the state that they keep for the game being played.

#include <functional>

#include "game/prelude.h"

namespace orvanta::data {

/// How often `LoadTables` reports progress.
constexpr int TABLE_LOAD_STEPS = 21;

/// Reads the skill effects and every table from the resource records, in place of any read before, and links islands,
/// areas and courses. Whoever holds rows (the player, the chart, a battle) must be gone first. A failure names the
/// table and line on standard error and is passed on.
void LoadTables(const std::function<void()>& progress = {});

/// Resets the state of every table to that of a new game.
void NewGameTables();
/// Writes each table's state into its block of a game save.
void SaveTables(Property& save);
/// Reads it back, after `NewGameTables`. Rows that the save does not know keep their state. A short block throws.
void LoadTableStates(const Property& save);

}  // namespace orvanta::data
