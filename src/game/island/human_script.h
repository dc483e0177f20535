#pragma once

// The handlers of a person's commands, by topic. Each answers nothing for an opcode that is not its own.

#include <optional>

#include "game/gameutil/command_queue.h"
#include "game/prelude.h"

namespace orvanta::human_script {

/// Working, harvesting, building and carrying goods to shops.
std::optional<CommandResult> RunWork(Human& human, Command& command);
/// Resting, healing, repairs, the first house and training. `index` is the person's place in its list.
std::optional<CommandResult> RunRest(Human& human, Command& command, int index);
/// Leaving the island, the voyage, arriving and exploring.
std::optional<CommandResult> RunTravel(Human& human, Command& command);
/// A guest's queue, visit, stay and payment.
std::optional<CommandResult> RunVisit(Human& human, Command& command);

}  // namespace orvanta::human_script
