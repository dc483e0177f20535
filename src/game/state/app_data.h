#pragma once

#include <array>
#include <memory>
#include <span>

#include "framework/core/record_store.h"
#include "game/gamedata/data_table.h"
#include "game/prelude.h"
#include "game/state/constants.h"

namespace orvanta {

/// What the title screen shows of the weekly ranking.
struct RankInfo {
  int64_t topScore = 0;
  int64_t myRank = 0;  ///< 0 or less when not ranked.
  int64_t max = 0;     ///< The last rank that the ranking holds.
};

/// The parts of a packed save time.
struct SaveTime {
  int year = 0;
  int month = 0;
  int clock = 0;  ///< The hour times 100, plus the minutes in tens.

  bool operator==(const SaveTime&) const = default;
};

/// The game's global state: the tables, the resources, the resident screens, the saves and the game being played.
/// What only computes or draws with it is in the topic headers of game/gameutil.
class AppData {
 public:
  /// The first call, on the UI thread, makes the instance and sets up storage, surfaces and the resident screens.
  static AppData& GetInstance();
  static bool CheckInstance();
  /// Destroys the instance and puts back what its set-up changed, so that the next GetInstance starts as a new process
  /// would: for a host that runs one application after another, such as the tests. Only once the application ended.
  static void Discard();

  /// By `SoftLabel` and by `BalloonId`.
  static const Vector<String> softLabels_;
  static const Vector<String> BalloonTexts;
  /// By `BalloonId`: the complaints.
  static const Vector<bool> isBalloonTextRed;

  /// Appends to the error log in the system save, and saves that. It never fails.
  void AddErrorLog(const String& log);

  // ---- The system save.

  void InitSystemSaveData();
  /// False, with nothing changed, on the first run. A damaged record is read from its previous generation, which the
  /// error log notes, and the slots' summaries are then rebuilt as after `StartFreshSystem`; where that cannot be read
  /// either, it throws.
  bool LoadSystem();
  /// Where `LoadSystem` threw: sets the unreadable record aside and saves a system save with its defaults. The slots'
  /// summaries are rebuilt from their records by `SummariseSlots`, once the tables are loaded.
  void StartFreshSystem();
  /// Rebuilds the title's summary of every slot whose record loads, and saves the system save. Leaves no game, and the
  /// service's game state as it was.
  void SummariseSlots();
  /// Any thread. A failed write throws.
  void SaveSystem();

  int64_t GetHighScore() const;
  void SetHighScore(int64_t score);
  int64_t GetNetHighScore() const;
  void SetNetHighScore(int64_t score);
  int64_t GetMoneyHighScore() const;
  void SetMoneyHighScore(int64_t score);
  int64_t GettMoneyNetHighScore() const;
  void SettMoneyNetHighScore(int64_t score);

  // ---- Games. All of these throw on failure.

  /// Starts an unsaved game. `takeData` asks for what the last finished game left, if anything.
  void NewGame(int slot, const EnemyPtr& firstFriend, const String& islandName, bool takeData, bool hard);
  /// Replaces the game being played by an empty one, and resets the tables.
  void InitGameData();
  /// Leaves no game in progress: the player, the chart, the people, the battles and the game save go. Whatever still
  /// points into the tables goes with them, so that the tables can be read again.
  void DropGame();
  /// Writes the current slot's manual or automatic record. A failure leaves its step in `saveLine_`.
  void SaveGame(bool autosave);
  /// A failure leaves a half-built game behind: drop `save_`. A damaged record is read from its previous generation,
  /// and `loadNotice_` then tells the player.
  RecordStore::Generation LoadGame(int slot, bool autosave);
  /// The running game as a record's payload, and back; no file is touched.
  Bytes SerializeGame();
  void DeserializeGame(std::span<const uint8_t> payload);
  /// A game save with its default values.
  static std::shared_ptr<Property> MakeDefaultSave();

  /// The game's date as the slots record it: 1040700 is year 1, month 4, 07:00.
  int GetSaveTime() const;
  static constexpr int GetSaveTime(int year, int month, int sec) {
    return year * 1000000 + month * 10000 + sec / 3600 * 100 + sec % 3600 / 600 * 10;
  }
  static constexpr SaveTime SplitSaveTime(int val) { return {val / 1000000, val % 1000000 / 10000, val % 10000}; }

  /// Leaves this game's collections in the system save, for later games to start with.
  void SaveNextGame();
  void LoadNextGame();
  bool HasNextGame() const;

  /// Converts the files of the game's previous generation, once for each installation.
  void RestorationData();

  // ---- Medals.

  int GetNumGameMedals() const;
  int GetNumPurchaseMedals() const;
  int GetMedalsNum() const { return GetNumGameMedals() + GetNumPurchaseMedals(); }
  /// These two give the number of medals, and 0 while there is no game.
  int GetTicketNum() const;
  int AddTicket(int add, int addType, GET_COIN_TYPE eGetCoinType);

  // ---- The purchase log.

  /// The product of the first logged purchase with that payload.
  static std::optional<String> GetMarketProductId(const String& V2developerPayload);

  // ---- The form stack.

  bool IsTopForm(const FormBase* form) const;
  /// Pushes `form` directly above the form that is running, or else the top one, and says whether it was pushed. The
  /// other two always return true.
  bool Push(const std::shared_ptr<FormBase>& form);
  bool RemoveAllSubForms();
  bool RemoveAllMenuForms();

  // ---- The resident screens. A new or loaded game replaces frmGame_.

  std::shared_ptr<BootForm> frmBoot_;
  std::shared_ptr<TitleForm> frmTitle_;
  std::shared_ptr<GameForm> frmGame_;
  std::shared_ptr<BattleForm> frmBattle_;

  // ---- The saves; save_slots.h names their values. Null until loaded.

  std::shared_ptr<Property> sysSave_;
  std::shared_ptr<Property> save_;
  static inline int currentSaveSlot_ = 0;
  int saveLine_ = 0;
  /// Set by `StartFreshSystem`, or by `LoadSystem` where it fell back, until `SummariseSlots` has run.
  bool slotsNeedSummary_ = false;

  // ---- The game being played. A new or loaded game replaces all of it.

  std::shared_ptr<Player> player_;
  std::shared_ptr<WorldMap> worldMap_;
  std::array<Vector<HumanPtr>, HUMAN_END> humans_;
  Vector<SubFormPtr> eventFormStock_;                ///< Event screens waiting to be shown, the oldest first.
  std::shared_ptr<BillingForm> receiveMedalDialog_;  ///< For the main screen to push at its next update.
  SubFormPtr loadNotice_;                            ///< The same, for what the load has to tell.

  // ---- This run.

  String platform_;
  std::optional<RankInfo> rankInfo_;
  /// Whether the main screen is up.
  static inline bool receiveMarketItemOk = false;
  int64_t playBonusTmpTime_ = 0;  ///< When the last second of play was counted; 0 before the first.
  int64_t playBonusTmpSec_ = 0;   ///< The seconds counted in this minute.

  // ---- The tables, read at boot. Seventeen of them also carry state of the game being played.

  data::Table<data::Area> areaList_;
  data::Table<data::Character> charList_;
  data::Table<data::ChipModel> chipModel_;
  data::Table<data::Client> clientList_;
  data::Table<data::Consumables> consList_;
  data::Table<data::Course> courseList_;
  data::Table<data::Enemy> enemyList_;
  data::Table<data::Equip> equipList_;
  data::Table<data::FixEvent> eventList_;
  data::Table<data::Group> groupList_;
  data::Table<data::Harvest> harvestList_;
  data::Table<data::Install> installList_;
  data::Table<data::Island> islandList_;
  data::Table<data::Lineup> lineupList_;
  data::Table<data::Motion> motionList_;
  data::Table<data::News> newsList_;
  data::Table<data::Rebuild> rebuildList_;
  data::Table<data::Research> researchList_;
  data::Table<data::SearchEvent> searchEventList_;
  data::Table<data::SkillEffect> skillEffectList_;
  data::Table<data::SkillGroup> skillGroup_;
  data::Table<data::Skill> skillList_;
  data::Table<data::Stage> stageList_;
  data::Table<data::Survival> survivalList_;
  data::Table<data::Talk> talkList_;
  data::Table<data::Trophy> trophyList_;
  data::Table<data::VehicleModel> vehicleList_;
  data::Table<data::WorldChipModel> worldChipModelList_;
  Vector<String> helpText_;
  Vector<String> occupationList_;
  Vector<String> notesList_;
  Vector<String> eventMsgs_;  ///< Each holds two numbers and the message, on three lines.

  // ---- The resource sets, loaded at boot; null until then.

  std::shared_ptr<ResourceManager> resBody_;
  std::shared_ptr<ResourceManager> resChip_;
  std::shared_ptr<ResourceManager> resCom_;
  std::shared_ptr<ResourceManager> resEffect_;
  std::shared_ptr<ResourceManager> resEnemy_;
  std::shared_ptr<ResourceManager> resGame_;
  std::shared_ptr<ResourceManager> resHead_;
  std::shared_ptr<ResourceManager> resInstallBonus_;
  std::shared_ptr<ResourceManager> resMokiran_;
  std::shared_ptr<ResourceManager> resSound_;
  std::shared_ptr<ResourceManager> resTitle_;
  std::shared_ptr<ResourceManager> resVehicle_;
  std::shared_ptr<ResourceManager> resWindowItem_;
  std::shared_ptr<ResourceManager> resWorldChip_;

 private:
  AppData();
  ~AppData();

  void Init();
  /// The blocks of `save_` from the running game, each step leaving its number in `saveLine_`.
  void FillSaveBlocks();
  /// `save_` with its blocks as a payload; the blocks are emptied.
  Bytes SerializeFilledSave();
};

inline AppData& apdat() { return AppData::GetInstance(); }

/// The player of the game in progress. Throws when there is no game.
Player& player();

}  // namespace orvanta
