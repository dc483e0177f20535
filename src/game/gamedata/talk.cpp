/*
 * Builds a Talk from one table line: its id, its speaker, then a counted run of pages joined into
 * one text.
 */
#include "game/gamedata/talk.h"

#include "game/gamedata/row_fields.h"

namespace orvanta::data {

std::shared_ptr<Talk> Talk::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Talk>();
  row->id_ = fields.GetInt();
  row->charIndex_ = OrEmpty(fields.GetIntArray());
  for (int pages = fields.GetInt(); pages > 0; --pages) row->txt_ += fields.GetString() + "\t";
  return row;
}

}  // namespace orvanta::data
