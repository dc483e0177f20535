/*
 * Looks through the game tables for rows that are found and still marked new, and answers for a
 * menu row whether something behind it matches. LeadsToSomethingNew picks the tables, and HasNew
 * scans one table and stops at the first hit. Rows of the main menu combine the answers of the
 * rows below them.
 */
#include "game/screens/sub/menus/new_marks.h"

#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/research.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/trophy.h"
#include "game/screens/sub/items/shop_goods.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

/// Whether a found row that passes `counts` is still marked as new.
template <typename Row, typename Filter>
bool HasNew(const data::Table<Row>& table, Filter counts) {
  for (const Row& row : table) {
    if (row.IsFound() && row.IsNew() && counts(row)) return true;
  }
  return false;
}

template <typename Row>
bool HasNew(const data::Table<Row>& table) {
  return HasNew(table, [](const Row&) { return true; });
}

// Research that has fully ended no longer counts, unless it stays listed when done.
bool IsListed(const data::Research& research) {
  return research.CheckStart() != data::Research::CHECK_STATE_ALL_END || research.StaysListedWhenDone();
}

}  // namespace

bool LeadsToSomethingNew(MenuId row) {
  switch (row) {
    case MENU_ITEM_SUB_ITEM:
      return HasNew(apdat().consList_);
    case MENU_ITEM_SUB_EUIP:
      return HasNew(apdat().equipList_);
    case MENU_ITEM_SUB_SURVIVAL:
      return HasNew(apdat().survivalList_);
    case MAIN_MENU_ITEM:
      return HasNew(apdat().consList_) || HasNew(apdat().equipList_) || HasNew(apdat().survivalList_);
    case MENU_RESEARCH:
      // Without the event flag the table is not even scanned, so new research goes unreported
      // until the flag is set.
      return player().CheckEventFlag(Player::FLAG_RESEARCH_OK) && HasNew(apdat().researchList_, IsListed);
    case MENU_EQUIP_SHOP:
      return player().CheckEventFlag(Player::FLAG_ITEM_SHOP_OK) && ShopHasNewGoods();
    case MAIN_MENU_ACTION:
      return LeadsToSomethingNew(MENU_RESEARCH) || LeadsToSomethingNew(MENU_EQUIP_SHOP);
    case MENU_TROPHY:
    case MAIN_MENU_INFO:
      // A trophy must also be cleared to count, beyond being found and new.
      return HasNew(apdat().trophyList_, [](const data::Trophy& trophy) { return trophy.IsClear(); });
    default:
      return false;
  }
}

}  // namespace orvanta
