#pragma once

// A player that plays the game from an empty data folder as a person would: it reads the game's state to decide, but
// acts only through keys, clicks, drags and typing.

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace orvanta {

class BattleForm;

struct TestPlayerOptions {
  /// Stops once this milestone has come; empty plays to the end.
  std::string until{};
  /// Stops after this many frames in all, whatever has come.
  int frameLimit = 2'000'000;
  /// Prints every screen that comes on top.
  bool trace = false;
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

  bool Reached(const std::string& milestone) const { return reached_.contains(milestone); }
  /// Milestones of an earlier process on the same game, which are not announced again.
  /// Milestones of an earlier process on the same game, which are not announced again, and the frames it ran.
  void Remember(const std::set<std::string>& reached, int frames) {
    reached_.insert(reached.begin(), reached.end());
    framesBefore_ = frames;
  }
  const std::set<std::string>& ReachedSoFar() const { return reached_; }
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
  /// Runs frames, answering screens, until the main screen is up with nothing over it.
  void ToMainScreen(int limit = 4000);
  void OpenMenu(const std::string& row);
  /// Moves the island's cursor onto the centre of that cell, by the arrow keys.
  void MoveCursorTo(int column, int row);

  // --- Goals ---
  /// One step of the plan, when the main screen is idle. False when there is nothing to do now.
  bool Decide();
  int CountOnHome(int type) const;
  bool Build(const std::string& name);
  bool Explore();
  /// Puts wood into the first project of the study, while none is running.
  bool Research();
  /// Turns the game to its fast speed in the settings.
  bool SetFastSpeed();
  /// The mean level of the three who fight.
  int PartyLevel() const;
  bool PartyRested() const;
  /// Steers the battle screen when it is on top. False when there is nothing to do there.
  bool PlayBattle();
  /// One step through the battle's menus: flee when outnumbered, bait the last one when it is weak, else attack the
  /// weakest with a skill, or plainly. False when no menu of the battle is showing.
  bool ChooseBattleCommand(const BattleForm& battle);
  /// Prints the top form whenever it changes, with --trace.
  void Trace();

  void Note(const std::string& milestone);
  void CheckMilestones();
  void Check() const;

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
  std::string chooserName_;   ///< Whose command the battle asks for.
  bool plainAttack_ = false;  ///< Its skill could not be paid for.
  std::string lastTelop_;
};

}  // namespace orvanta
