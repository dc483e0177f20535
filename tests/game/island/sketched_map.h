/*
 * Builds small maps from rows of characters for the tests of the map, the routes and the scene.
 * SetUp registers one model per character; Sketch then writes the rows as map text, has a new Map
 * unpack it, and refreshes what the map derives from its cells. Tests may alter the models, the
 * area or the returned map, since SetUp registers the models and the area anew for each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/island/map.h"
#include "support/game_test.h"

namespace orvanta {

/// Maps sketched in characters, over a few models of their own, so that no change of the game's content moves a result.
/// A character's code is its model's id. A digit is grass at that height; "a" is grass in area 0, and "A" its parent.
class SketchedMapTest : public ApplicationTest {
 protected:
  using ChipModel = data::ChipModel;
  using Rows = std::vector<std::string>;

  void SetUp() override {
    AddModel('~', ChipModel::TYPE_SEA);
    AddModel('s', ChipModel::TYPE_BEACH).buildInfo_ = ChipModel::BUILD_INFO_BUILD_OK;
    AddModel('.', ChipModel::TYPE_NATURE).buildInfo_ = ChipModel::BUILD_INFO_BUILD_OK;
    // Mud can be walked on but costs so much that a short detour is cheaper.
    AddModel('m', ChipModel::TYPE_NATURE).walkCost_ = 20;
    AddModel('r', ChipModel::TYPE_ROAD);
    AddModel('v', ChipModel::TYPE_RIVER);
    AddModel('W', ChipModel::TYPE_WHARF);
    AddModel('H', ChipModel::TYPE_HOME).buildPlace_ = ChipModel::BUILD_PLACE_BUILD;
    AddModel('B', ChipModel::TYPE_BUID_BRIDGE).buildPlace_ = ChipModel::BUILD_PLACE_RIVER;
    AddModel('x', ChipModel::TYPE_NATURE).removeChip_ = YES;
    // This pair raises and lowers the same parameter by 10, which lets tests see the order in
    // which neighbours are added.
    for (const auto& [id, value] : {std::pair('+', 10), std::pair('-', -10)}) {
      ChipModel& source = AddModel(id, ChipModel::TYPE_SETUBI);
      source.circleEffect_ = 1;
      source.param_[ChipModel::PARAM_CIVILIZATION] = static_cast<int16_t>(value);
    }
    ChipModel::SEA_INDEX = '~';
    apdat().areaList_.Set(0, std::make_shared<data::Area>());
    area().id_ = 0;
  }

  // Puts a new model under the character's code, replacing one already there, and returns it for
  // further settings. Its seb_ equals its id, so the scene tests can read drawn objects as
  // characters.
  static ChipModel& AddModel(char id, int type) {
    apdat().chipModel_.Set(id, std::make_shared<ChipModel>());
    ChipModel& model = apdat().chipModel_[id];
    model.id_ = model.seb_ = static_cast<unsigned char>(id);
    model.type_ = static_cast<int8_t>(type);
    model.heightType_ = 'x';
    model.param_ = {0, 0, 0, 0};
    return model;
  }

  static data::Area& area() { return apdat().areaList_[0]; }

  // Writes one cell as model, height, area and a last value that is 0 only for the parent. So '2'
  // becomes 46,2,-1,1 and 'A' becomes 46,0,0,0, where 46 is the code of '.'. The int keeps the
  // model a number in the text.
  static String CellLine(char cell) {
    const bool raised = cell >= '0' && cell <= '5';
    const bool inArea = cell == 'a' || cell == 'A';
    return String() + int{raised || inArea ? '.' : cell} + "," + (raised ? cell - '0' : 0) + "," + (inArea ? 0 : -1) +
           "," + (cell == 'A' ? 0 : 1) + "\r\n";
  }

  // The rows must not be empty and must all be as long as the first, which alone sets the width.
  // Each call replaces the map, so a reference from an earlier call must not be used after it.
  Map& Sketch(const Rows& rows) {
    String text = String() + static_cast<int>(rows.size()) + "," + static_cast<int>(rows[0].size()) + "\r\n";
    for (const std::string& row : rows) {
      for (const char cell : row) text += CellLine(cell);
    }
    map_ = std::make_shared<Map>();
    map_->UnPack(text, true);
    map_->UpdataMapInfo(true);
    return *map_;
  }

  // Keeps the latest sketch alive for the references that Sketch hands out.
  MapPtr map_;
};

}  // namespace orvanta
