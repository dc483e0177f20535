#pragma once

// What the parts of the test player look at in the game.

#include "drive/game/game_commands.h"
#include "framework/core/property.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/group.h"
#include "game/gamedata/island.h"
#include "game/gamedata/research.h"
#include "game/gamedata/skill.h"
#include "game/gamedata/survival.h"
#include "game/island/building.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/world/world_map.h"

namespace orvanta {

inline GameForm& Game() { return *apdat().frmGame_; }

/// The cell of the chart that stands for the island.
inline const WorldChip* IslandCell(const data::Island& island) {
  for (const WorldChip* chip : apdat().worldMap_->parentChips_) {
    if (chip->islandID_ == island.id_) return chip;
  }
  return nullptr;
}

}  // namespace orvanta
