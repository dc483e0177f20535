#pragma once

// A player that plays the game from an empty data folder as a person would: it reads the game's state to decide, but
// acts only through keys, clicks, drags and typing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drive/driver.h"
#include "framework/draw/rectangle.h"

namespace orvanta {

class BattleForm;
class SearchCourse;
class MapChip;
namespace data {
class Area;
class ChipModel;
class Consumables;
class Course;
class Enemy;
class Island;
class Research;
}  // namespace data

struct TestPlayerOptions {
  /// Stops once this milestone has come; empty plays to the end.
  std::string until{};
  /// Stops after this many frames in all, whatever has come.
  int frameLimit = 2'000'000;
  /// Prints every screen that comes on top.
  bool trace = false;
  /// Plays the same way, but never walks a course again to train the party, never equips gear, and never changes or
  /// tends the party.
  bool noTraining = false;
  /// From this many frames on, stops at the first moment the party is where `breakWhere` says, to quit there and go
  /// on in another process; -1 never.
  int breakAt = -1;
  /// "expedition": in the middle of one; "island": on an island visited, between its courses; else anywhere.
  std::string breakWhere{};
  /// Plays as a newcomer: only what the screens show and the talks and tips suggest, never what the tables hold.
  bool newcomer = false;
};

/// A milestone of the campaign, and when it came.
struct Milestone {
  std::string name;
  std::string date;  ///< The game's calendar, as "1/4 07:00".
  int frames = 0;    ///< Since the driver started.
};

class TestPlayer {
 public:
  TestPlayer(vomel::Driver& driver, TestPlayerOptions options, std::ostream& log);

  /// From an empty data folder: the boot, the terms and a new game.
  void StartNewGame();
  /// After the tally, in a later process: a new game in the first slot that takes the last one's data along.
  void StartCarriedOverGame();
  /// From a saved folder, in a second process: the title, the slot and its save.
  void ContinueGame();
  /// Plays on until the milestone of `until`, the frame limit or the end. Throws `DriverError` where it is stuck.
  void Play();
  /// Saves by hand, from the main screen.
  void Save();
  /// Quits by the game's own menu. False where the menu did not end the game.
  bool QuitByMenu();
  /// Whether `Play` stopped at the break of `breakAt`.
  bool Broke() const { return broke_; }

  bool Reached(const std::string& milestone) const { return reached_.contains(milestone); }
  /// Milestones of an earlier process on the same game, which are not announced again, and the frames it ran.
  void Remember(const std::set<std::string>& reached, int frames) {
    reached_.insert(reached.begin(), reached.end());
    framesBefore_ = frames;
  }
  const std::set<std::string>& ReachedSoFar() const { return reached_; }
  /// Courses whose guardian beat the party, and the level it trains to before it tries again; kept for the next
  /// process on the same game.
  const std::map<int, int>& GuardianLevels() const { return guardianLevel_; }
  void RememberGuardians(const std::map<int, int>& levels) { guardianLevel_ = levels; }
  /// Frames of this game, in this process and those before it.
  int Frames() const;
  const std::vector<Milestone>& Milestones() const { return milestones_; }

 private:
  // --- Looking ---
  int TopSubType() const;  ///< -1 when the top form is no sub-screen.
  bool OnMainScreen() const;
  /// The main screen, with its soft keys showing: no event is running.
  bool Idle() const;
  std::string Date() const;

  // --- Acting ---
  /// Answers whatever screen is on top that the player does not steer: talks, messages, reports. False when the main
  /// screen, or a screen that a goal steers, is on top.
  bool AnswerScreen();
  /// Runs up to that many frames until the condition holds, answering screens meanwhile. False when it never did.
  bool Await(const std::function<bool()>& condition, int frames);
  /// Runs frames, answering screens, until the main screen is up with nothing over it.
  void ToMainScreen(int limit = 4000);
  /// Whether a battle's screen is open anywhere in the stack of screens.
  bool BattleOpen() const;
  /// Opens the main menu, by its soft key, past the screens that come up meanwhile.
  void OpenMainMenu();
  /// Opens the menu and chooses that row. False, with the menu closed, where it has no such row.
  bool OpenMenu(const std::string& row);
  /// Moves the island's cursor onto the centre of that cell, by the arrow keys. False when a screen that came up
  /// meanwhile turned the main screen elsewhere.
  bool MoveCursorTo(int column, int row);
  /// Moves the cursor of the map or the chart on show onto that point of it, by the arrow keys; false as above.
  bool MoveCursorToPoint(vomel::Point target);

  // --- Goals ---
  /// One step of the plan, when the main screen is idle. False when there is nothing to do now.
  bool Decide();

  // --- The newcomer ---
  /// One step of a newcomer's play: what the talks and tips it has read suggest, and the menus' obvious rows, with
  /// what the screen shows of the stores, the costs and the party. False when none of it can be done now.
  bool DecideAsNewcomer();
  /// Whether a talk, tip or report that the newcomer read said that.
  bool Heard(const std::string& words) const { return heard_.find(words) != std::string::npos; }
  /// Keeps what the report on top says, for `Heard`.
  void Hear();
  /// Builds by the menu's obvious rows what the guide's talk of building names: a study once it has asked for one, a
  /// den for each companion, a free home, the plants and fields of as many hands as the island has, and a store.
  bool BuildAsNewcomer();
  /// Sets out, when the party looks fit and the page lets it, for the first area on the map with a course not yet
  /// walked, else for the one walked last; once all are walked and the chart is open, for the next island found.
  bool ExploreAsNewcomer();
  /// The party that the newcomer wants, as the strong player's `WantedParty`: by the levels and health that the party
  /// screen shows.
  std::vector<data::Enemy*> NewcomerParty() const;
  /// Puts wood into the first project that the study lists and can start, once the guide has told of research.
  bool ResearchAsNewcomer();
  /// The firsts that the newcomer's figures print.
  void CheckNewcomer();
  /// Whether the newcomer, on the main screen, found nothing to do: a stretch of waiting begins or goes on.
  void NoteIdle(bool idle);
  /// Ends the stretch with nothing to do that runs now, if one does.
  void EndIdleStretch();
  /// The newcomer's figures, when it stops.
  void LogNewcomer() const;
  std::string heard_;
  int idleFrom_ = -1;        ///< Since when the newcomer has had nothing to do, at home; -1 while it has.
  int longestIdle_ = 0;      ///< In frames.
  bool denForWood_ = false;  ///< Whether a den was set among timber trees, as the guide advises.
  static constexpr int LONG_IDLE_FRAMES = 2 * 60 * 20;  ///< Two minutes of play, from which a wait is logged.
  static constexpr int NEAR_HOME = 8;  ///< Steps from home within which the newcomer looks for a den among trees.
  std::string longestIdleFrom_;
  int foodRunOuts_ = 0;  ///< Talks of food run out on an expedition.
  int residentsAtStart_ = -1;
  int lastMoney_ = -1;
  int moneyAtStart_ = -1;
  int startMonth_ = -1;        ///< The game's first month, counted from year 0.
  int moneyByMonth3_ = -1;     ///< As the fourth month of play begins.
  int64_t spentByMonth3_ = 0;  ///< What went out by then besides the upkeep.
  int lastRunOutAt_ = -1;
  /// Notes the errand of `Decide` that took the step, for the count of frames.
  bool Did(const char* errand, bool done);
  int CountOnHome(int type) const;
  /// Builds the model of that name on the free cell nearest to the leader's home.
  bool Build(const std::string& name);
  /// Builds that model on that cell, through the build menu. False where it is not offered or there is no wood.
  bool BuildAt(const data::ChipModel& model, int column, int row);
  /// The free cell nearest to `from` where the model can stand, at least `nearest` cells away; null when none.
  const MapChip* NearestFree(const data::ChipModel& model, vomel::Point from, int nearest) const;
  /// The free cell near home with the most timber trees around it, as the guide advises for a den; null where none has.
  const MapChip* AmongTrees(const data::ChipModel& model) const;
  /// What the guests' trade needs next: a building, or an inn cleared away for a better one; and the wood for it.
  struct BusinessStep {
    const data::ChipModel* build = nullptr;
    const MapChip* remove = nullptr;
    int wood = 0;
  };
  BusinessStep NextBusiness() const;
  /// Builds up the guests' trade: shops and sights by the wharf, and an inn for every few of them.
  bool BuildBusiness();
  /// Whether the study waits, so that the wood gathers for the next building of the guests' trade.
  bool BusinessWaitsForWood() const;
  static constexpr int BUSINESS_SPOTS = 10;
  static constexpr int HOTEL_SPOTS = 4;  ///< Spots for each inn.
  static constexpr int SIGHT_SHOPS = 3;  ///< Shops for each sight.
  static constexpr int WOOD_STORES = 3;
  /// Whether an investment made now still has the time to pay for itself in guests.
  bool InvestmentPays() const;
  static constexpr int INVEST_MONTHS = 9;
  static constexpr int BUSINESS_WOOD_RESERVE = 10;
  /// The wood that the study's first project asks, and a den.
  static constexpr int FIRST_PROJECT_WOOD = 12;
  static constexpr int DEN_WOOD = 5;
  /// How long a project's page may take to open once its row is chosen.
  static constexpr int PAGE_FRAMES = 100;
  /// A course to walk next: its area, and its index among the area's open courses.
  struct Trip {
    const data::Area* area;
    int course;
  };
  std::optional<Trip> ChooseTrip() const;
  /// Sets out on the course of `ChooseTrip`, first sailing to its island, or home, where that is elsewhere. A course
  /// broken off is taken up where it was left.
  bool Explore();
  /// Sets out on that course from its area's page, on the island where the party is. False where it was refused.
  bool SetOut(const Trip& trip);
  /// Breaks off the expedition under way when the party is worn, or not fit for the guardian ahead, so that it heals
  /// at home in place of being wiped out.
  bool BreakOff();
  /// Whether an island's guardian waits on the course: one of its fixed events starts a battle of its own.
  static bool HasGuardian(const data::Course& course);
  /// Whether an island's guardian is among the next few events that the party sees ahead on its course.
  static bool GuardianAhead(const SearchCourse& run);
  static constexpr int GUARDIAN_EVENTS_AHEAD = 2;
  /// Whether the party is strong enough for the guardian of that course, after what it lost to it before.
  bool ReadyForGuardian(const data::Course& course) const;
  /// The hit points of those who fight, in percent of their most.
  int PartyHealth() const;
  /// Whether one of those who fight is down.
  bool AnyoneDown() const;
  /// Opens the page of the area from its cell on the map of its island. False where something came between.
  bool OpenAreaPage(const data::Area& area);
  /// The island where the party is, when it is not at sea.
  const data::Island* PartyIsland() const;
  bool CanSailTo(const data::Island& island) const;

  // --- The party ---
  /// What a companion is worth in a fight: its hit points and its attack, defence, wits and speed, with gear.
  static int Strength(const data::Enemy& e);
  /// Whether a companion is nearly whole.
  static bool Fit(const data::Enemy& e);
  /// What a companion would be worth at that level, by the growth that its kind shows.
  static int StrengthAt(const data::Enemy& e, int level);
  /// The companions that should fight, slot by slot: the strongest three, or one nearly as strong in the place of
  /// one who is hurt, or a trainee in the place of the weakest; then the bench, those who promise most first.
  std::vector<data::Enemy*> WantedParty() const;
  /// A catch far below the strongest three whose kind would be clearly stronger than the weakest of them at their
  /// level; null when there is none, or no course to train it on.
  const data::Enemy* Trainee() const;
  /// A course where the trainee learns fast beside the two strongest: walked before, without a guardian, and well
  /// below them.
  std::optional<Trip> TrainingTrip(const data::Enemy& trainee) const;
  /// Whether the trainee fights in front now.
  bool Training() const;
  /// Levels below the strongest three at which a catch is trained, and the percent of the strength of the weakest
  /// of them that it must promise at their level.
  static constexpr int TRAINEE_LEVELS = 4;
  static constexpr int TRAINEE_PROMISE = 125;
  /// Below this level of the strongest three, kinds differ too little, and easy creatures teach too little, to train.
  static constexpr int TRAINING_FROM = 10;
  /// Percent of the strength of one who is hurt that a companion must have to stand in for them.
  static constexpr int STAND_IN = 80;
  static constexpr int STAND_IN_FOR_DOWN = 50;
  /// Every companion, the strongest first.
  static std::vector<data::Enemy*> Strongest();
  /// At home, arranges the party of `WantedParty` by the party screen.
  bool Arrange();
  /// Waits for the party screen to be on top again.
  bool EditReady();
  /// Moves the party screen's cursor, or the target of a swap, onto that slot by the arrow keys.
  void MoveEditCursor(int to);
  bool SwapSlots(int from, int to);
  /// Puts one from outside the party into an empty slot, by the list that the slot opens.
  bool FillSlot(int slot, data::Enemy& e);
  bool RemoveFromParty(int slot);

  /// Gives the one of the front most in need a salve, or brings them round, from the bag.
  bool Tend();
  /// Gives the item to the companion by the item list. False where it was not given.
  bool GiveItem(const data::Consumables& item, const data::Enemy& patient);

  // --- The chart ---
  /// Shows the map of that `Player::MapType` by the choice of maps: the home island, the chart, or the island
  /// visited. False where the choice is not offered yet.
  bool ShowMap(int type);
  /// Opens the page of the island from the chart.
  bool OpenIslandInfo(const data::Island& island);
  bool SailTo(const data::Island& island);
  /// From an island visited, by the page of one of its areas.
  bool ReturnHome();
  /// Sends money to the cheapest step open on any island, when enough is left over.
  bool Invest();
  static constexpr int INVEST_RESERVE = 1500;

  // --- The shops ---
  /// The menu of research and the shops, from the home island's main screen.
  void OpenActionMenu();
  /// Buys bait and salves at the item shop, while few are in hand.
  bool Trade();
  /// Buys each item until that many are held, in one visit to the shop; the items in the table's order.
  bool Buy(const std::vector<std::pair<const data::Consumables*, int>>& list);
  /// The cheapest consumable of that kind that the shop sells now.
  const data::Consumables* Cheapest(int type) const;
  static constexpr int IN_HAND = 3;  ///< Below this many, the shop is visited.
  static constexpr int STOCK = 6;    ///< And each is bought up to this many.
  static constexpr int SHOP_ROWS = 120;
  /// Puts the best piece of gear in stock on one who fights, where it fits beside what they wear.
  bool Equip();
  static constexpr int TRADE_RESERVE = 200;
  /// Puts wood into the cheapest project of the study, while none is running, or more into the one under way.
  bool Research();
  /// Puts that much wood into the project through the study's list; false, and the study waits a month, where its
  /// page does not open.
  bool PutWoodInto(const data::Research& project, int amount);
  /// The project's row in the study's list, which holds the projects found and not done for good; none when it is
  /// not listed.
  static std::optional<int> StudyRow(const data::Research& project);
  /// Whether the project is worth wood now.
  static bool Wanted(const data::Research& project);
  /// The wood to put into that project now, of the wood held; 0 for none.
  int WoodFor(const data::Research& project, int wood) const;
  /// The least wood a project must have in it for its step to succeed.
  static int LeastInvestment(const data::Research& project);
  /// Percent of the step's cost that a project must make an hour, as the study says when a step fails.
  static constexpr int LEAST_PACE = 2;
  /// A project under way gets more wood to spare where it would take longer than this many hours.
  static constexpr int FINISH_HOURS = 12;
  /// Turns the game to its fast speed in the settings.
  bool SetFastSpeed();
  /// The mean level of the three who fight.
  int PartyLevel() const;
  /// The mean level of the three strongest companions, whole or hurt.
  int TeamLevel() const;
  /// Levels by which a course on another island must be better than one where the party is.
  static constexpr int ISLAND_STAY = 4;
  bool PartyRested() const;
  /// How many of the party fight: up to three.
  int FrontLine() const;
  /// Steers the battle screen when it is on top. False when there is nothing to do there.
  bool PlayBattle();
  /// One step through the battle's menus: flee when outnumbered, bait the last one when it is weak, else attack the
  /// weakest with a skill, or plainly. False when no menu of the battle is showing.
  bool ChooseBattleCommand(const BattleForm& battle);
  /// Prints the top form whenever it changes, with --trace.
  void Trace();

  void Note(const std::string& milestone);
  void CheckMilestones();
  /// Follows the battle under way, and logs how it ended once it has. The battle screen's own steps call it too: a
  /// battle may come and go while the player waits for something else.
  void WatchBattle();
  /// The islands reached, and the last one cleared.
  void CheckIslands();
  void Check() const;
  /// Leaves a screen that has stood on top, unanswered, for long.
  void LeaveStrayScreen();
  static constexpr int STRAY_FRAMES = 600;
  /// A line on the party and the stores, once a month of the game.
  void LogMonth();
  /// A line for each thing that opens, as it opens, and one on the accounts once a month of the game.
  void LogNews();
  /// Every building, project, tool, piece, island, area, course, companion, trophy, vehicle and shop rank held.
  std::set<std::string> OpenedSoFar() const;

  vomel::Driver& driver_;
  TestPlayerOptions options_;
  std::ostream& log_;
  std::vector<Milestone> milestones_;
  std::set<std::string> reached_;
  int companionsSeen_ = -1;
  int buildingsAtStart_ = -1;
  std::string lastTop_;
  bool inBattle_ = false;
  bool battleWon_ = false;
  bool battleLost_ = false;
  int battlesWon_ = 0;
  int battlesLost_ = 0;
  int fledAt_ = -1;
  int menuWaits_ = 0;
  int framesBefore_ = 0;
  bool scoreShown_ = false;
  bool broke_ = false;
  /// Where the party is, as the log tells it: at home, on an island, or along a course.
  std::string Whereabouts() const;
  /// Whether the party is where the break of `breakWhere` wants it.
  bool AtBreak() const;
  /// Frames after `breakAt` within which the break comes, wherever the party is.
  static constexpr int BREAK_WAIT = 40'000;
  std::string chooserName_;   ///< Whose command the battle asks for.
  bool plainAttack_ = false;  ///< Its skill could not be paid for.
  std::string lastTelop_;
  std::string guardianAt_;  ///< The island whose guardian the battle is against, if it is.
  int guardiansLost_ = 0;
  int lastMonth_ = -1;
  bool newsStarted_ = false;
  std::set<std::string> opened_;
  std::map<std::string, int> framesSpent_;  ///< Frames of this process, by what went on.
  const char* errand_ = "";
  int accountsMonth_ = -1;
  int strayType_ = -1;
  bool shopping_ = false;      ///< The item shop on top was opened to trade.
  int tradeRefusedAt_ = -1;    ///< The month when the shop last sold nothing.
  int tendFailedAt_ = -1;      ///< The month when an item could last not be given.
  int equipFailedAt_ = -1;     ///< The month when a piece of gear could last not be put on.
  int investFailedAt_ = -1;    ///< The month when an investment was last not paid.
  int researchFailedAt_ = -1;  ///< The month when the study last took no wood.
  int editCursor_ = 0;         ///< The slot under the party screen's cursor.
  std::string arrangedFor_;    ///< The companions, as they were when the party was last arranged.
  int levelAtLastTrip_ = 0;
  int tripsWithoutLevel_ = 0;
  /// Trips without a level up after which the party takes on an area one level harder.
  static constexpr int STALE_TRIPS = 6;
  int straySince_ = 0;
  int wipeOutsSeen_ = -1;
  int battleGoneAt_ = -1;  ///< When the battle under way was last not shown.
  static constexpr int BATTLE_GONE_FRAMES = 30;
  const data::Consumables* healing_ = nullptr;  ///< The salve being given, from the battle's bag.
  std::string healTarget_;                      ///< To whom.
  bool healChosen_ = false;                     ///< The salve is taken from the bag; its target comes next.
  int salvesUsed_ = 0;                          ///< In this battle.
  static constexpr int SALVES_A_BATTLE = 3;
  int baitsThrown_ = 0;  ///< In this battle.
  /// The foes that the battle has said are weakening, by their shown names: in this battle.
  std::set<std::string> saidWeakening_;
  static constexpr int BAITS_A_BATTLE = 3;
  /// Companions to have before only catches that could fight in front are baited: those within so many levels of
  /// the strongest three.
  static constexpr int BENCH = 6;
  static constexpr int CATCH_LEVELS = 3;
  int guardianCourse_ = -1;  ///< The course of the guardian in the battle.
  /// Courses whose guardian beat the party, and the level it trains to before it tries again.
  std::map<int, int> guardianLevel_;
  /// Levels the party gains over the one it lost at before it meets a guardian again.
  static constexpr int GUARDIAN_TRAINING = 2;
  /// The trip of this process at which each of those guardians last beat the party, and the trips after which it
  /// tries again where training no longer brings levels.
  std::map<int, int> guardianLostAt_;
  static constexpr int GUARDIAN_RETRY_TRIPS = 8;
  int trips_ = 0;  ///< Set out on in this process.
  /// Below this share of hit points, in percent, the party breaks off its expedition.
  static constexpr int WORN_HEALTH = 45;
  /// With its guardian ahead, the party goes on only with this share of its hit points: at home, or on an island
  /// visited.
  int GuardianHealth() const;
  static constexpr int GUARDIAN_HEALTH = 90;
  static constexpr int GUARDIAN_HEALTH_AWAY = 75;
  /// Since when the party has waited for its strongest to heal before a guardian's course, and for how long at most.
  int guardianWaitFrom_ = -1;
  static constexpr int GUARDIAN_WAIT_FRAMES = 4'000;
};

}  // namespace orvanta
