/*
 * Holds the fixed properties of each kind of sub-screen that can be opened, and looks them up by
 * type. SubForm's constructor calls KindOf and keeps the reference it gets, then consults that row
 * for soft labels and traits throughout its life. The table is constant and lives as long as the
 * program, so neither the references nor the span ever go stale.
 */
#include "game/screens/sub/sub_form_type.h"

#include <algorithm>

#include "framework/core/exceptions.h"

namespace orvanta {
namespace {

using enum SubFormKind::Trait;

// A row gives type, name, left label, right label and traits; what it omits becomes SOFT_NONE or
// 0. Traits are bits: MENU | CENTRED | FIXED_LABELS is 1 + 2 + 8 = 11, and Has(OWN_MUSIC) tests 11
// & 4, which is 0. A row's place is not its type's number: TYPE_NO_MYMENU is 12 but stands at
// index 11, because TYPE_ENDING has no row. FIXED_LABELS counts even where both labels are
// SOFT_NONE, since the empty labels are then put back after each update. Without it the row's
// labels are set at Init, and the screen may change them afterwards.
constexpr SubFormKind KINDS[] = {
    {TYPE_TALK, "Talk", SOFT_NONE, SOFT_NONE, FIXED_LABELS},
    {TYPE_DIALOG, "Dialog", SOFT_NONE, SOFT_MODORU, FIXED_LABELS},
    {TYPE_MAIN_MENU, "MainMenu", SOFT_SAVE, SOFT_MODORU, MENU | FIXED_LABELS},
    {TYPE_SYSTEM_MENU, "SystemMenu", SOFT_SITE, SOFT_MODORU, MENU | FIXED_LABELS},
    {TYPE_EVENT, "Event", SOFT_NONE, SOFT_NONE, FIXED_LABELS},
    {TYPE_CONFIG, "Config", SOFT_NONE, SOFT_MODORU},
    {TYPE_MANUAL, "Manual", SOFT_KIYAKU, SOFT_MODORU, FIXED_LABELS},
    {TYPE_SAVE, "Save", SOFT_NONE, SOFT_NONE, FIXED_LABELS},
    {TYPE_NEWS, "News", SOFT_NONE, SOFT_MODORU, FIXED_LABELS},
    {TYPE_WAIT, "Wait", SOFT_NONE, SOFT_NONE, FIXED_LABELS},
    {TYPE_CLEARPOINT, "Clearpoint", SOFT_NONE, SOFT_NONE, OWN_MUSIC},
    {TYPE_NO_MYMENU, "NoMymenu", SOFT_NONE, SOFT_NONE, FIXED_LABELS},
    {TYPE_SAVE_MENU, "SaveMenu", SOFT_NONE, SOFT_MODORU, MENU | CENTRED | FIXED_LABELS},
    {TYPE_NEWGAME, "Newgame", SOFT_NONE, SOFT_MODORU},
    {TYPE_BUILD, "Build", SOFT_SYOUSAI, SOFT_MODORU},
    {TYPE_DEVELOP, "Develop", SOFT_NONE, SOFT_MODORU},
    {TYPE_ENEMY_MENU, "EnemyMenu", SOFT_NONE, SOFT_MODORU, MENU | FIXED_LABELS},
    {TYPE_BATTLE_EDIT, "BattleEdit", SOFT_NONE, SOFT_MODORU},
    {TYPE_ENEMY_LIST, "EnemyList", SOFT_NONE, SOFT_MODORU},
    {TYPE_AREA_SELECT, "AreaSelect", SOFT_NONE, SOFT_MODORU},
    {TYPE_ITEM_LIST, "ItemList", SOFT_NONE, SOFT_MODORU},
    {TYPE_SURVIVAL_LV_UP, "SurvivalLvUp"},
    {TYPE_ITEM_LIST_USE_ITEM, "ItemListUseItem", SOFT_NONE, SOFT_MODORU, MENU | CENTRED | FIXED_LABELS},
    {TYPE_ITEM_CREATE, "ItemCreate"},
    {TYPE_BATTLE_EDIT_CHANGE_MENU, "BattleEditChangeMenu", SOFT_NONE, SOFT_MODORU, MENU | CENTRED},
    {TYPE_DEPARTURE_EVENT, "DepartureEvent"},
    {TYPE_PLAY_BONUS, "PlayBonus"},
    {TYPE_GOLD_GET_DIALOG, "GoldGetDialog"},
    {TYPE_ITEM_LIST_EQUIP_MENU, "ItemListEquipMenu", SOFT_NONE, SOFT_MODORU, MENU | CENTRED | FIXED_LABELS},
    {TYPE_COMP_EQUIP, "CompEquip", SOFT_NONE, SOFT_MODORU},
    {TYPE_ENEMY_STATE, "EnemyState", SOFT_NONE, SOFT_MODORU},
    {TYPE_EQUIP_LIST, "EquipList", SOFT_NONE, SOFT_MODORU},
    {TYPE_CAPTURE_EVENT, "CaptureEvent"},
    {TYPE_NEW_FRIEND, "NewFriend"},
    {TYPE_ENEMY_GOOD_BAY, "EnemyGoodBay", SOFT_NONE, SOFT_MODORU},
    {TYPE_SKILL_LIST, "SkillList", SOFT_NONE, SOFT_MODORU},
    {TYPE_RESEARCH_END, "ResearchEnd"},
    {TYPE_SEARCH_END, "SearchEnd", SOFT_NONE, SOFT_NONE, OWN_MUSIC},
    {TYPE_PICTURE_BOOK, "PictureBook", SOFT_NONE, SOFT_MODORU},
    {TYPE_INFO_MENU, "InfoMenu", SOFT_SAVE, SOFT_MODORU, MENU | FIXED_LABELS},
    {TYPE_GACHA, "Gacha", SOFT_NONE, SOFT_MODORU},
    {TYPE_BREAK_AREA, "BreakArea"},
    {TYPE_FIND_AREA, "FindArea"},
    {TYPE_ISLAND_INFO, "IslandInfo", SOFT_NONE, SOFT_MODORU},
    {TYPE_INVEST_ISLAND, "InvestIsland"},
    {TYPE_ACTION_MENU, "ActionMenu", SOFT_SAVE, SOFT_MODORU, MENU | FIXED_LABELS},
    {TYPE_ITEM_MENU, "ItemMenu", SOFT_SAVE, SOFT_MODORU, MENU | FIXED_LABELS},
    {TYPE_ARRIVE_ISLAND, "ArriveIsland"},
    {TYPE_ITEM_SHOP, "ItemShop", SOFT_NONE, SOFT_MODORU},
    {TYPE_GOLD_SHOP, "GoldShop", SOFT_NONE, SOFT_MODORU},
    {TYPE_CHIP_INFO, "ChipInfo", SOFT_NONE, SOFT_MODORU},
    {TYPE_OPEN_ROAD, "OpenRoad", SOFT_NONE, SOFT_NONE, OWN_MUSIC},
    {TYPE_GAME_EVENT, "GameEvent"},
    {TYPE_VIEW_CHANGE, "ViewChange"},
    {TYPE_FIND_ISLAND, "FindIsland", SOFT_NONE, SOFT_NONE, OWN_MUSIC},
    {TYPE_TROPHY, "Trophy", SOFT_NONE, SOFT_MODORU},
    {TYPE_MONEY_TABLE, "MoneyTable", SOFT_NONE, SOFT_MODORU},
    {TYPE_MY_ISLAND_INFO, "MyIslandInfo", SOFT_NONE, SOFT_MODORU},
    {TYPE_REBUILD_PICTURE_BOOK, "RebuildPictureBook", SOFT_NONE, SOFT_MODORU},
    {TYPE_MASTER_LIST, "MasterList", SOFT_NONE, SOFT_MODORU},
    {TYPE_MASTER_MENU, "MasterMenu", SOFT_NONE, SOFT_MODORU, MENU | CENTRED},
    {TYPE_MASTER_HOUSE, "MasterHouse", SOFT_NONE, SOFT_MODORU},
    {TYPE_SHOW_RESERVE_CASKET, "ShowReserveCasket", SOFT_NONE, SOFT_MODORU},
    {TYPE_CHECK_MARKET_LIST, "CheckMarketList", SOFT_NONE, SOFT_MODORU},
    {TYPE_SMITH_EQUIP, "SmithEquip", SOFT_NONE, SOFT_MODORU},
    {TYPE_BATTLE_WIN, "BattleWin"},
    {TYPE_OPERATIONS, "Operations", SOFT_NONE, SOFT_MODORU},
    {TYPE_LINEUP, "Lineup", SOFT_NONE, SOFT_MODORU},
    {TYPE_MARKET_NOTES, "MarketNotes", SOFT_NONE, SOFT_MODORU},
    {TYPE_USER_SEND, "UserSend", SOFT_NONE, SOFT_MODORU},
    {TYPE_PASS_DECODE, "PassDecode", SOFT_NONE, SOFT_MODORU},
    {TYPE_RECOVERY_RECEIVE, "RecoveryReceive", SOFT_NONE, SOFT_MODORU},
    {TYPE_HTTP_CONNECT_ERR, "HttpConnectErr", SOFT_NONE, SOFT_MODORU},
    {TYPE_POINT_CHECK_DIALOG, "PointCheckDialog", SOFT_NONE, SOFT_MODORU},
    {TYPE_RECEIVED_MARKET, "ReceivedMarket", SOFT_NONE, SOFT_MODORU},
    {TYPE_TOTAL_RANK, "TotalRank", SOFT_NONE, SOFT_MODORU},
    {TYPE_AD_OFF_SHOP, "AdOffShop"},
    {TYPE_VEHICLE_SELECT, "VehicleSelect"},
    {TYPE_INSTALL_BONUS, "InstallBonus", SOFT_NONE, SOFT_MODORU},
    {TYPE_USER_AGREEMENT, "UserAgreement"},
    {TYPE_BONUS_OLDPURCHASE, "BonusOldpurchase"},
};

}  // namespace

// Walk this span rather than counting through the enum, whose numbers have gaps (15 and 20) and
// include types without a row.
std::span<const SubFormKind> SubFormKinds() { return KINDS; }

// The search is linear, but SubForm does it once, at construction, and keeps the result.
const SubFormKind& KindOf(SubFormType type) {
  // Compares the `type` member of each row. The first match wins, so a second row for the same
  // type would never be reached.
  const SubFormKind* kind = std::ranges::find(KINDS, type, &SubFormKind::type);
  // A failed search gives the end of the array, which must not be dereferenced, so this test has
  // to stay before the return. TYPE_REVIEW, for instance, has no row and throws "no sub-screen of
  // kind 77". A new type therefore needs a row here before a SubForm can be built with it.
  if (kind == std::end(KINDS)) throw vomel::ArgumentException(vomel::String("no sub-screen of kind ") + int{type});
  return *kind;
}

}  // namespace orvanta
