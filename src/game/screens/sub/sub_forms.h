#pragma once

// The factories of all sub-screens. Each is defined beside its class, in the folder that its heading names.

#include "game/prelude.h"

namespace orvanta {

namespace MarketConvert {
struct MarketConvertData;
}

// ---- common

/// The speaker kind that stands for "whoever the talk's row names".
constexpr int SPEAKER_OF_TALK = -99;

/// `buttons` are tab-separated; none gives a single "OK". The result is the chosen button.
SubFormPtr MakeDialog(const String& text, const String& buttons = {}, int defaultSelect = 0);
SubFormPtr MakeTalkForm(const String& txt, const String& rep, int talkType, int talkChar, const String& name);
SubFormPtr MakeTalkForm(int talkType, const String& txt, const String& rep);
SubFormPtr MakeTalkForm(int msgID, int charType, int talkChar, const String& rep = {},
                        const std::optional<String>& name = std::nullopt);
SubFormPtr MakeEvent(int eventID, const String& rep);
SubFormPtr MakeEvent(int type, const String& text, const String& arg);
SubFormPtr MakeNews(int id, const String& arg);
SubFormPtr MakeWait(int wait);
/// A yes or no question whose yes opens the game's site.
SubFormPtr MakeNoMymenu(const String& text);
SubFormPtr CreateManual();
/// Saves the game, and if asked also the autosave and the data that the next game carries over.
SubFormPtr CreateSave(bool saveAuto = false, bool saveNextGame = false);

// ---- menus

/// The results of the menus for a save, a consumable and a piece of equipment.
enum SaveMenuResult : int { SAVE_MENU_CONTINUE, SAVE_MENU_NEWGAME, SAVE_MENU_DELETE };
enum UseItemMenuResult : int { ITEM_MENU_USE, ITEM_MENU_CREATE };
enum EquipMenuResult : int { EQUIP_MENU_COMBINE, EQUIP_MENU_EQUIP };

SubFormPtr CreateMainMenu();
SubFormPtr CreateSystemMenu(Point position);
SubFormPtr CreateEnemyMenu(Point position);
SubFormPtr CreateActionMenu(Point position);
SubFormPtr CreateItemMenu(Point position);
SubFormPtr CreateInfoMenu(Point position);
SubFormPtr CreateSaveMenu(Point position = {});
SubFormPtr CreateUseItemMenu(data::Consumables& item, Point position);
SubFormPtr CreateEquipMenu(data::Equip& equip, Point position);

// ---- companions

enum BattleEditMode : int { BATTLE_EDIT_MODE_ALL, BATTLE_EDIT_MODE_BATTLE, BATTLE_EDIT_MODE_SEARCH };
enum GoodBayMode : int { ENEMY_GOOD_BAY_MODE_DIALOG, ENEMY_GOOD_BAY_MODE_DEL };
enum MasterListMode : int { MASTER_LIST_MODE_LIST, MASTER_LIST_MODE_SELECT };

SubFormPtr CreateBattleEdit(int mode);
SubFormPtr CreateEnemyList();
/// Lets the player pick a companion outside the party; the result is its box number, or `NO_RESULT`.
SubFormPtr CreateEnemyListToChoose();
SubFormPtr CreateEnemyListToUse(data::Consumables& item);
SubFormPtr CreateEnemyListToEquip(data::Equip& equip);
/// The companions at those box positions, from `focus`; `equipmentPage` opens it on their equipment.
SubFormPtr CreateEnemyState(Vector<int> list, int focus, bool callBattle, bool equipmentPage = false);
SubFormPtr CreateEnemyGoodBay(int mode);
SubFormPtr CreateCaptureEvent(EnemyPtr enemy);
SubFormPtr CreateSkillList();
/// The equipment in stock, to put on `target` in the place of the item at `row`, or beside its items.
SubFormPtr CreateEquipList(data::Enemy& target, int row);
SubFormPtr CreatePictureBook();
SubFormPtr CreateMasterList(int mode);
SubFormPtr CreateMasterHouse(MapChip& chip);
SubFormPtr CreateOperations();
/// Hosts the win result of a battle in the background, and closes once the result has been read.
SubFormPtr CreateBattleWin(std::shared_ptr<BattleCommand> com);

// ---- items

enum ItemTab : int { ITEM_TAB_ALL, ITEM_TAB_EQUIP, ITEM_TAB_ITEM, ITEM_TAB_SURVIVAL };
/// Runs the events that explain a tab of the item list when it is first opened. Defined with the item menu.
void IntroduceItemTab(int tab);

SubFormPtr CreateItemList(int tab);
/// The work scenes that pay their costs and raise a tool, make consumables, combine or strengthen a piece of
/// equipment once the player confirms the result. Their openers have checked the costs.
SubFormPtr CreateSurvivalLvUp(data::Survival& tool);
SubFormPtr CreateItemCreate(data::Consumables& item, int count);
SubFormPtr CreateCompEquip(data::Equip& equip);
SubFormPtr CreateSmithEquip(data::Equip& equip);
SubFormPtr CreateItemShop();
SubFormPtr CreateGoldShop();
SubFormPtr CreateGacha();
/// Says that food, wood or medals fall short.
SubFormPtr CreatePointCheckDialog(int type);
/// Who hands out the medals of a gold-get report: the play-time bonus runs its first-time event when it closes.
enum GoldGetMode : int { GOLD_GET_MODE_PLAY_BONUS, GOLD_GET_MODE_INSTALL_BONUS };
/// Reports `value` medals; with `add` it credits them when the player closes it, else the caller has done so.
SubFormPtr CreateGoldGetDialog(int value, int mode, bool add);
SubFormPtr CreatePlayBonus();

// ---- expedition

SubFormPtr CreateAreaSelect(MapChip& chip);
SubFormPtr CreateDepartureEvent(const String& text);
SubFormPtr CreateSearchEnd(std::shared_ptr<SearchCourse> course);
SubFormPtr CreateShowReserveCasket();
SubFormPtr CreateBreakArea(data::Area& area);
SubFormPtr CreateFindArea(data::Area& area);
/// Offers the ways of travel of the listed survival tools; its result is the chosen tool's place.
SubFormPtr CreateVehicleSelect(const String& text, Vector<int> tools);

// ---- events

SubFormPtr CreateRescueEvent(int eventID, int charIndex);
SubFormPtr CreateOpenRoadEvent(int eventID, int mode, const String& rep);
SubFormPtr CreateFindGuest(int eventID, int charID);
SubFormPtr CreateFindChip(int eventID, int modelID);
SubFormPtr CreateGetEvent(int eventID, int scrID, int index, int getNum);
SubFormPtr CreateMoneyGetEvent(int eventID, int money);
SubFormPtr CreateVehicleLvup(int eventID, int modelID, const String& rep);

// ---- world

/// Fades to the home island and back, then pans the camera to that point of it over 40 updates.
SubFormPtr CreateMoveCamera(int posX, int posY);
/// Pans without a fade, over `wait` updates, or 40 when it is 0.
SubFormPtr CreateMoveCamera(int posX, int posY, int wait);
SubFormPtr CreateReturnHome(bool checkDialog);
SubFormPtr CreateArriveSearchIsland();
SubFormPtr CreateIslnadInfo(WorldChip& island);
SubFormPtr CreateInvestIsland();
SubFormPtr CreateArriveIsland(data::Island& island, bool arriveSea);
SubFormPtr CreateFindIsland(WorldChip& wChip);
SubFormPtr CreateOpenRoad(int openType, int clientIndex, int islandID);

// ---- building

SubFormPtr CreateBuild();
SubFormPtr CreateResearch();
SubFormPtr CreateResearchEnd(data::Research& res);
SubFormPtr CreateChipInfo(MapChip& chip);

// ---- records

SubFormPtr CreateClearPoint();
SubFormPtr CreateRebuildPictureBook();
SubFormPtr CreateTrophy();
SubFormPtr CreateMoneyTable();
SubFormPtr CreateMyIslandInfo();

// ---- system

SubFormPtr CreateConfig();
/// The terms of use: closes only once they are agreed to, which the system save keeps.
SubFormPtr CreateUserAgreement();
/// Asks to allow the connection the first time in a run, and afterwards only says that it failed.
SubFormPtr CreateHttpConnectErr();
/// The recommended sites of the lineup table, one at a time.
SubFormPtr CreateLineupInfo();
SubFormPtr CreateNetRanking(bool total);

// ---- store
//
// No screen of the game opens these yet. Those that wait for the maker's servers end in their failure message, since
// those exchanges are not made.

/// The purchases of the market's log, to take bought medals into the game.
SubFormPtr CreateCheckMarketList();
/// Reports that a bought product has arrived; medals lead on to the purchase list.
SubFormPtr CreateRecivedMarket(const MarketConvert::MarketConvertData& item);
/// The notes on purchases, a page at a time.
SubFormPtr CreateMarketNotes();
/// The shop of the advert removal.
SubFormPtr CreateAdOffShop();
/// Reports `value` medals bought with an old version and put into the game.
SubFormPtr CreateBonusOldPurchase(int value);
/// The maker's other apps, and a daily bonus for one that is installed.
SubFormPtr CreateInstallBonus();
/// A name and a question for the maker's support.
SubFormPtr CreateUserSend();
/// Decodes a transfer code, for support work.
SubFormPtr CreatePassDecode();
/// Asks the server for recovery data of the system save.
SubFormPtr CreateRecoveryReceive();

}  // namespace orvanta
