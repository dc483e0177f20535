/*
 * Unpacks a client row, reading the fields in the order they were packed, and draws its face from
 * a shared sprite sheet.
 */
#include "game/gamedata/client.h"

#include "framework/draw/resource_manager.h"
#include "game/gamedata/row_fields.h"
#include "game/state/app_data.h"
#include "generated/res_game.h"

namespace orvanta::data {

std::shared_ptr<Client> Client::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Client>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->u_ = fields.GetInt();
  row->v_ = fields.GetInt();
  return row;
}

void Client::Draw(Graphics& g, int x, int y) const {
  const ResourceManager& res = *apdat().resGame_;
  // The first sprite's offset serves for any face, since u_ and v_ pick just the cell.
  const Sprite first = res.seb[RESGAME_SEB_CLIENT_FACE]->GetSprite(0, 0);
  IconCell(res, RESGAME_SEB_CLIENT_FACE, u_, v_).Draw(g, x + first.transX, y + first.transY);
}

}  // namespace orvanta::data
