#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/prelude.h"
#include "game/state/constants.h"
#include "game/state/player_records.h"

namespace orvanta {

/// Everything of one game that is not in the rows of the tables or in the people: the root of the saved game.
/// UI thread only.
class Player {
 public:
  static constexpr int COIN_HISTORY_MAX_NUM = 65536;
  static constexpr int GAME_END_YEAR = 5;
  static constexpr int START_GOLD_NUM = 5;
  static constexpr int ENEMY_BOX_MAX = 45;
  static constexpr int FORCE_LINE_MAX = 3;
  static constexpr int FORCE_MAX = 3;
  static constexpr int WORKER_MAX = 3;
  static constexpr int MASTER_MAX_NUM = 30;
  static constexpr int ENEMY_LV_FIRST_LIMIT = 20;
  /// Of the open sailing panel.
  static constexpr int BOTTOM_HEIGHT = 41;
  /// What the new-game screen offers; untranslated.
  static const String defIslandName;
  static const String firstFriendName_;

  // These values are in saves and tables.
  enum MoneyType : int { MONEY_TYPE_GUEST, MONEY_TYPE_RUNNING, MONEY_TYPE_OTHER, MONEY_TYPE_END };
  enum PointKind : int { POINT_FOOD, POINT_WOOD, POINT_GOLD, POINT_END };
  enum AddType : int { RESEARCH_ADD_HARVEST, RESEARCH_ADD_OTHER };
  enum Period : int { PERIOD_YEAR, PERIOD_MONTH, PERIOD_END };
  enum Flow : int { FLOW_IN, FLOW_OUT, FLOW_END };
  enum MapSlot : int { MAP_HOME, MAP_SEARCH, MAP_TMP, MAP_END };
  enum MapType : int { MAP_TYPE_HOME, MAP_TYPE_WORLD, MAP_TYPE_SEARCH };
  enum State : int { STATE_NORMAL, STATE_GOING, STATE_SEARCH };
  enum SailingBottomState : int { SAILING_BOTTOM_STATE_OPEN, SAILING_BOTTOM_STATE_CLOSE };
  enum CasketType : int { CASKET_TYPE_RED, CASKET_TYPE_WOOD, CASKET_TYPE_BAG };
  enum HeliState : int { HELI_STATE_NONE, HELI_STATE_GO_ISLAND, HELI_STATE_RETURN_HOME };
  enum MeetSpeed : int { MEET_SPEED_NORMAL, MEET_SPEED_HIGH, MEET_SPEED_FORCE, MEET_SPEED_WARP };
  enum ProgressFlag : int {
    FLAG_RESEARCH_OK,
    FLAG_WORLD_MAP_OK,
    FLAG_ROAD_OK,
    FLAG_RAIL_ROAD_OK,
    FLAG_ITEM_SHOP_OK,
    FLAG_GACHA_OK,
    FLAG_GOLD_SHOP_OK,
    FLAG_MASTER_OK,
    FLAG_GOOD_BAY_OK,
    FLAG_SHOP_HARVEST_OK,
    FLAG_CAPTURE_EVENT_GROUP,
    FLAG_ENDING,
    FLAG_HIGH_SPEED,
    FLAG_HARD_MODE,
    FLAG_AUTO_BATTLE_OK,
    FLAG_SHOW_MENU_MARKET_HISTORY,
    FLAG_EXPL_CUSTOMER_FOLLOW,
    FLAG_END
  };

  /// Amounts by [money type or add type][Period][Flow]; never negative.
  template <typename T>
  using Statistics = Vector<Vector<Vector<T>>>;
  static constexpr int STATISTICS_ROWS = 3;

  /// A new game's player with the home island's map, but as yet without leader or companion. Needs the tables.
  Player();
  /// The same without a map; needs no tables. The argument only selects this constructor.
  explicit Player(bool init);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // ---- Progress flags. Unknown ones are off. Four live in the system save, and so hold for every game.

  bool CheckEventFlag(int index) const;
  std::array<bool, FLAG_END> GetEventFlag() const;
  void EventFlagOn(int index);
  /// Only in debug builds.
  void EventFlagOff(int index);

  // ---- Money, points and medals.

  int64_t GetMoney() const { return money_; }
  /// Spends when negative. Money has no cap and no floor.
  void AddMoney(int type, int64_t val);
  /// Of a `PointKind`. Gold includes purchased medals.
  int GetResearchPoint(int type) const;
  int GetGoldPoint() const { return researchPoint_[POINT_GOLD]; }
  int GetResearchPointMax(int type) const;
  /// What the store takes of a gain of `val` points, below its cap; a spend is returned whole.
  int ResearchPointsThatFit(int type, int val) const;
  /// How full the store is, in per cent.
  int GetResearchPointRatio(int type) const;
  /// Spends when negative. The result is held between 0 and the cap.
  void AddResearchPoint(int addType, int type, int val, GET_COIN_TYPE eGetCoinType = GET_COIN_TYPE::IN_GAME);
  /// Untranslated; empty for an unknown kind.
  static String GetPointName(int type);
  void AddCoinHistory(int64_t time, GET_COIN_TYPE eGetCoinType, int oldNum, int newNum);
  /// For a change of `addValue` that has just happened.
  void AddCoinHistory(int64_t time, GET_COIN_TYPE eGetCoinType, int addValue);
  /// True while that purchase has not been received into this game.
  bool CheckMarketHistory(const String& marketID) const { return !marketHistory_.Contains(marketID); }
  /// Replaces the entries of `marketHistory_` that are payloads of logged purchases by their product ids.
  void ConvertMarketHistory();

  // ---- Maps and islands.

  const MapPtr& GetMap(int index) const { return map_[index]; }
  /// The slot that holds this very map, or -1.
  int MapIndexOf(const Map* map) const { return map_.IndexOf(map); }
  const MapPtr& GetHomeMap() const { return map_[MAP_HOME]; }
  /// Null until the first landing. During a later trip it is the disposed map of the island before.
  const MapPtr& GetSearchMap() const { return map_[MAP_SEARCH]; }
  /// The map on screen: the home map when the current slot is empty.
  const MapPtr& GetCurrentMap() const { return map_[currentMapIndex_] ? map_[currentMapIndex_] : GetHomeMap(); }
  data::Island& GetCurrentIsland() const;
  bool IsCurrentMapIsHome() const { return IsCurrentMapIsHome(GetCurrentMap().get()); }
  /// Whether `map` shows the home island; false for null.
  bool IsCurrentMapIsHome(const Map* map) const;
  /// Null when no row is marked as home.
  data::Island* GetHomeIsland() const;
  /// The island visited or headed for, or null.
  data::Island* GetSearchIsland() const;
  /// Where the leader is.
  bool IsCharHomeMap() const;
  bool IsCharSearchMap() const;

  /// The cursor of the current slot, in map pixels.
  Point GetCursor() const;
  void SetCursor(int x, int y) { SetCursor(currentMapIndex_, x, y); }
  void SetCursor(int type, int x, int y);

  /// Sends the leader and the party off to an island.
  void GoSearchMap(int index);
  /// Builds that island's map on arrival; null when there is no such island.
  MapPtr LoadSearchMap();
  /// Refreshes all that is derived from the maps, after building, breaking or discovering.
  void UpdataMapInfo();

  // ---- People.

  /// Settles the leader in the first house; throws when there is none.
  void InitHuman();
  /// The leader's row.
  data::Character& GetCharacter() const;
  /// Settles a resident of that character near the leader's home, in a house if one is free.
  void AddMapResident(int index);

  // ---- Companions.

  /// Boxes a creature under the lowest free number. The caller minds `ENEMY_BOX_MAX`.
  void AddEnemyBox(const EnemyPtr& capture);
  /// Lets a boxed creature live on the island, unless it does already.
  void AddMapEnemy(const EnemyPtr& e);
  /// Releases the creature at that position of the box.
  void GoodBayEnemy(int index);
  /// The party, by slot.
  Vector<EnemyPtr> GetForce() const;
  int GetForceMax() const;
  bool CheckEnemyTruck() const;
  /// The first found tool of that kind, or null.
  data::Survival* GetSurvival(int type) const;
  /// Renews the friendship marks; true when three living main members share one attribute.
  bool SetEnemyFriend();

  // ---- Masters. The pointers are null for none, and last until the list changes.

  /// Announces and adds a master, unless an equal one exists. `addIndex` -1 takes the lowest free id, and an empty
  /// `name` the species'. Values that no creature can have throw, and change nothing.
  void AddMaster(int addIndex, const String& name, int modelID, int lv, int personality, int wise);
  Master* GetMaster(int index);
  Master* GetMaster(int ax, int ay);
  Vector<Master>& GetMaster() { return masterList_; }
  void RemoveMaster(int index);
  int GetMasterSize() const { return masterList_.Size(); }

  // ---- Steps of the main screen.

  /// True when it has pushed a screen.
  bool OneHourProcess();
  bool IsReseachOk() const;
  /// Advances the background battle; false when there is none.
  bool ProAutoBattle();

  // ---- Saving.

  void Save(OutputStream& os) const;
  /// A short block, or a value outside its table, throws.
  void Load(InputStream& in);
  /// Finds the leader again, once the people are loaded.
  void LoadFinal();

  // ---- The leader's sprite.

  void Draw(Graphics& g, int x, int y, int seb, int frame) const;
  /// A frame as a picture on a plate: a meal's camp fire does not glow in it.
  void DrawUnlit(Graphics& g, int x, int y, int seb, int frame) const;
  static LoopFrame GetNextLoopFrame(int sebID, int frame);

  // ---- Expeditions.

  void GoSearchArea(data::Course& course);
  void StartSearch();
  void ProSearch();
  void ResetSearch();
  /// The course of the chosen area, or null.
  data::Course* GetSearchCourse() const;
  void AddReserveCasket(int casketType, Vector<int> info);
  void RemoveReserveCasket();
  void DrawSearch(Graphics& g, int ofx, int ofy, int areaW, int areaH);

  // ---- Sailing and the investment helicopter.

  void ChangeSailingBottomState(int state);
  void ClearSailingBottomInfo();
  bool IsSailing() const;
  void SailingBottomUpData();
  int GetMeetingSpeed() const;
  void InitHeli();
  void GoInvestHeli(const WorldChip& chip, int investType);
  void ReturnInvestHeli();
  /// True when it has pushed a screen.
  bool ProHeli();
  void DrawHeli(Graphics& g, int ofx, int ofy, bool shadow) const;

  // ---- State.

  String islandName_;
  HumanPtr human_;                                       ///< The leader, one of the residents.
  Vector<std::shared_ptr<DelayEvent>> delayEventStock_;  ///< Newest first.
  Vector<Flag> eventFlag_ = Vector<Flag>(FLAG_END, NO);  ///< Ask `CheckEventFlag`.
  Vector<TrophyEvent> trophyEvent_;

  int64_t money_ = 50;
  Vector<int> researchPoint_ = {30, 30, START_GOLD_NUM};  ///< By `PointKind`, without purchased medals.
  int addFoodPointMax_ = 0;
  int addWoodPointMax_ = 0;
  Statistics<int64_t> moneyTable_;
  Statistics<int> foodPointTable_;
  Statistics<int> woodPointTable_;
  Statistics<int> goldPointTable_;
  Vector<CoinChange> coinHistory_;  ///< Newest first.
  Vector<String> marketHistory_;
  int shoppingEquipLv_ = 0;  ///< The shop offers goods up to these ranks.
  int shoppingItemLv_ = 0;
  int shoppingChipLv_ = 0;

  Vector<EnemyPtr> enemyBox_;
  Vector<EnemyPtr> captureEnemy_;  ///< Captured or drawn, and waiting to be introduced.
  Vector<Master> masterList_;
  int forceIndex_ = 0;

  Vector<MapPtr> map_ = Vector<MapPtr>(MAP_END);
  int currentMapIndex_ = MAP_HOME;
  int state_ = STATE_NORMAL;
  int searchIslandIndex_ = -1;
  int searchMapCursorX_ = 0;
  int searchMapCursorY_ = 0;
  int searchIslandReturnTime_ = 0;  ///< Hours idled on the visited island.
  Vector<std::unique_ptr<Vehicle>> tourVehicle_;

  int searchAreaIndex_ = -1;
  std::shared_ptr<SearchCourse> searchCourse_;
  Vector<ReservedCasket> reserveCasket_;

  float sailingMoveLengthNow_ = 0;
  float sailingMoveLengthMax_ = 0;
  int sailingBottomState_ = SAILING_BOTTOM_STATE_CLOSE;
  int sailingBottomHeight_ = 0;
  int sailingBottomFrame_ = 0;
  Vector<Encounter> mapEnemy_;
  int mapApperEnemyCount_ = -1;  ///< Updates until the next encounter; -1 while not counting.

  /// `YES` leaves battles to the companions, and lets those capture.
  Flag autoBattleMode_ = NO;
  Flag autoCapture_ = NO;
  bool IsAutoBattle() const { return autoBattleMode_ == YES; }
  bool IsAutoCapture() const { return autoCapture_ == YES; }
  std::shared_ptr<BattleForm> frmBattle_;  ///< The battle running in the background, or null.

  int heliState_ = HELI_STATE_NONE;
  int heliGoIsland_ = -1;
  int heliStep_ = 0;
  int heliPosX_ = 0;
  int heliPosY_ = 0;
  int heliHeight_ = 0;
  int heliFrame_ = 0;
  int heliWait_ = 0;
  int heliGoalX_ = 0;
  int heliGoalY_ = 0;
  int heliGoalHeight_ = 0;
  int heliInvestType_ = 0;

  int allCaptureNum_ = 0;
  int allGuestVisitNum_ = 0;
  Vector<int> guestNum_ = Vector<int>(PERIOD_END);  ///< By `Period`.
  int playTime_ = 0;                                ///< In minutes.
  int destroyTeam_ = 0;                             ///< Battles lost.

 private:
  /// Stands `human` on dry land near the leader's home, and gives the centre of that cell.
  Point PlaceNearLeaderHome(Human& human) const;
  void SettleCompanion(Human& human) const;
  void SendCompanionAfterLeader(Human& human) const;

  int loadHumanTmpIndex_ = -1;
  mutable int tmpHomeIslandID_ = -1;
};

}  // namespace orvanta
