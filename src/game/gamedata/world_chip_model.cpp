#include "game/gamedata/world_chip_model.h"

#include "game/gamedata/row_fields.h"

namespace orvanta::data {

std::shared_ptr<WorldChipModel> WorldChipModel::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<WorldChipModel>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->seb_ = fields.GetInt();
  row->sea_ = fields.GetByte();
  row->port_ = fields.GetByte();
  row->road_ = fields.GetByte();
  row->railroad_ = fields.GetByte();
  row->beach_ = fields.GetByte();
  return row;
}

}  // namespace orvanta::data
