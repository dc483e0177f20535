/*
 * Reads a battle's scenery from a row that holds the id and then the four layers' images.
 */
#include "game/gamedata/stage.h"

#include "game/gamedata/row_fields.h"

namespace orvanta::data {

// untranslated: they only label the stages for developers
const Vector<String> Stage::typeName = {"草原", "水辺", "砂浜", "雪原",   "沼",         "山", "密林",
                                        "砂漠", "火山", "洞窟", "海賊船", "コロシアム", "海", "空"};

std::shared_ptr<Stage> Stage::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Stage>();
  row->id_ = fields.GetInt();
  // The row has no type field, so ids must follow `Type`: id 12 is `TYPE_SEA`, which has no
  // shadows.
  row->type_ = row->id_;
  row->farID_ = fields.GetInt();
  row->groundID_ = fields.GetInt();
  row->nearID_ = fields.GetInt();
  row->leftID_ = fields.GetInt();
  return row;
}

}  // namespace orvanta::data
