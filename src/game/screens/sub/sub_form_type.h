#pragma once

#include <span>
#include <string_view>

#include "game/state/constants.h"

namespace orvanta {

/// The kinds of sub-screen. The numbers appear in error reports.
enum SubFormType : int {
  TYPE_TALK = 0,
  TYPE_DIALOG = 1,
  TYPE_MAIN_MENU = 2,
  TYPE_SYSTEM_MENU = 3,
  TYPE_EVENT = 4,
  TYPE_CONFIG = 5,
  TYPE_MANUAL = 6,
  TYPE_SAVE = 7,
  TYPE_NEWS = 8,
  TYPE_WAIT = 9,
  TYPE_CLEARPOINT = 10,
  TYPE_ENDING = 11,
  TYPE_NO_MYMENU = 12,
  TYPE_SAVE_MENU = 13,
  TYPE_NEWGAME = 14,
  TYPE_BUILD = 16,
  TYPE_DEVELOP = 17,
  TYPE_ENEMY_MENU = 18,
  TYPE_BATTLE_EDIT = 19,
  TYPE_ENEMY_LIST = 21,
  TYPE_AREA_SELECT = 22,
  TYPE_ITEM_LIST = 23,
  TYPE_SURVIVAL_LV_UP = 24,
  TYPE_ITEM_LIST_USE_ITEM = 25,
  TYPE_ITEM_CREATE = 26,
  TYPE_BATTLE_EDIT_CHANGE_MENU = 27,
  TYPE_DEPARTURE_EVENT = 28,
  TYPE_PLAY_BONUS = 29,
  TYPE_GOLD_GET_DIALOG = 30,
  TYPE_ITEM_LIST_EQUIP_MENU = 31,
  TYPE_COMP_EQUIP = 32,
  TYPE_ENEMY_STATE = 33,
  TYPE_EQUIP_LIST = 34,
  TYPE_CAPTURE_EVENT = 35,
  TYPE_NEW_FRIEND = 36,
  TYPE_ENEMY_GOOD_BAY = 37,
  TYPE_SKILL_LIST = 38,
  TYPE_RESEARCH_END = 39,
  TYPE_SEARCH_END = 40,
  TYPE_PICTURE_BOOK = 41,
  TYPE_INFO_MENU = 42,
  TYPE_GACHA = 43,
  TYPE_BREAK_AREA = 44,
  TYPE_FIND_AREA = 45,
  TYPE_ISLAND_INFO = 46,
  TYPE_INVEST_ISLAND = 47,
  TYPE_ACTION_MENU = 48,
  TYPE_ITEM_MENU = 49,
  TYPE_ARRIVE_ISLAND = 50,
  TYPE_ITEM_SHOP = 51,
  TYPE_GOLD_SHOP = 52,
  TYPE_CHIP_INFO = 53,
  TYPE_OPEN_ROAD = 54,
  TYPE_GAME_EVENT = 55,
  TYPE_VIEW_CHANGE = 56,
  TYPE_FIND_ISLAND = 57,
  TYPE_ISLAND_ALL_CLEAR = 58,
  TYPE_TROPHY = 59,
  TYPE_MONEY_TABLE = 60,
  TYPE_MY_ISLAND_INFO = 61,
  TYPE_REBUILD_PICTURE_BOOK = 62,
  TYPE_MASTER_LIST = 63,
  TYPE_MASTER_MENU = 64,
  TYPE_MASTER_HOUSE = 65,
  TYPE_SHOW_RESERVE_CASKET = 66,
  TYPE_CHECK_MARKET_LIST = 67,
  TYPE_SMITH_EQUIP = 68,
  TYPE_BATTLE_WIN = 69,
  TYPE_OPERATIONS = 70,
  TYPE_LINEUP = 71,
  TYPE_MARKET_NOTES = 72,
  TYPE_USER_SEND = 73,
  TYPE_PASS_DECODE = 74,
  TYPE_RECOVERY_RECEIVE = 75,
  TYPE_HTTP_CONNECT_ERR = 76,
  TYPE_REVIEW = 77,
  TYPE_POINT_CHECK_DIALOG = 78,
  TYPE_RECEIVED_MARKET = 79,
  TYPE_TOTAL_RANK = 80,
  TYPE_AD_OFF_SHOP = 81,
  TYPE_VEHICLE_SELECT = 82,
  TYPE_INSTALL_BONUS = 83,
  TYPE_USER_AGREEMENT = 84,
  TYPE_BONUS_OLDPURCHASE = 85,
};

/// What the sub-screens of one kind have in common.
struct SubFormKind {
  enum Trait : int {
    MENU = 1,          ///< Stays visible under what it opens, and closes with the other menus.
    CENTRED = 2,       ///< Its position counts from the corner of the centred 240 by 240 area.
    OWN_MUSIC = 4,     ///< The island's music is not kept going behind it.
    FIXED_LABELS = 8,  ///< Its soft labels are put back after every update.
  };

  SubFormType type;
  std::string_view name;
  SoftLabel left = SOFT_NONE;
  SoftLabel right = SOFT_NONE;
  int traits = 0;

  bool Has(Trait trait) const { return (traits & trait) != 0; }
};

/// Every kind that can be opened.
std::span<const SubFormKind> SubFormKinds();
/// Throws for a kind that cannot.
const SubFormKind& KindOf(SubFormType type);

}  // namespace orvanta
