/*
 * Builds a row from three integers in a line: its id, then the two entries of `seb_`.
 */
#include "game/gamedata/motion.h"

#include "game/gamedata/row_fields.h"

namespace orvanta::data {

std::shared_ptr<Motion> Motion::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Motion>();
  row->id_ = fields.GetInt();
  row->seb_.Add(fields.GetInt());
  row->seb_.Add(fields.GetInt());
  return row;
}

}  // namespace orvanta::data
