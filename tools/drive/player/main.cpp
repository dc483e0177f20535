/*
 * Plays the campaign with a TestPlayer and reports how it went. Play prints a fingerprint of the
 * build, starts, continues or carries over a game, lets the player run, then saves and quits
 * through the game's menu. A text file in the data folder hands the milestones, the frame count
 * and the guardian levels from one process to the next. An exception on the way is printed as
 * "stuck" with what the screen showed, and the run still goes on to its closing checks.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "drive/command_line.h"
#include "drive/driver.h"
#include "drive/game/game_commands.h"
#include "drive/player/test_player.h"
#include "drive/script.h"
#include "game/app/create_application.h"
#include "game/state/app_data.h"
#include "platform/engine/paths.h"

namespace {

constexpr const char* HELP =
    R"(Usage: orvanta-play [--data-dir DIR] [--seed N] [--continue | --carry-over] [--until MILESTONE] [--frames N]
                   [--break-at N [--break-where expedition|island]] [--no-training] [--newcomer] [--trace] [--digest N]
                   [--shot FILE] [--window]

Plays Orvanta from an empty data folder as a player would, through keys and clicks alone, and prints
when each milestone of the campaign came.

  --data-dir DIR     keep the saves in DIR (default: a fresh folder that is removed afterwards)
  --seed N           the same seed gives the same game (default: 1)
  --continue         go on with the game saved in DIR, in place of starting a new one
  --carry-over       after the tally of the game in DIR, start a new one that carries its data over
  --until MILESTONE  stop, with a save, once that milestone has come, such as "first battle"
  --frames N         stop, with a save, once the game has run this many frames
  --break-at N       from this many frames on, stop, save and quit by the game's menu at the first moment that the
                     party is where --break-where says: in the middle of an expedition, or on an island visited
  --no-training      never walk a course again to train the party, never put on gear, and never change or
                     tend the party
  --newcomer         play as a newcomer: only what the screens show and the talks and tips suggest, and print
                     when each first came and the longest stretch with nothing to do
  --trace            print every screen that comes on top
  --digest N         print a digest of the game's state every N frames, to find where two runs part
  --shot FILE        draw pixels, and write the last frame to FILE as a PNG
  --window           draw pixels, and show every frame in a real window on the display, as fast as it can

The exit status is 1 when the player got stuck, or the game caught an error or drew untranslated text.
)";

struct CommandLine {
  // Pixels are off unless --shot or --window turns them on, in contrast to the driver tool, where
  // they are switched off by hand.
  vomel::DriverOptions options{.pixels = false};
  orvanta::TestPlayerOptions player;
  std::string shot;  ///< Where the last frame goes when the player stops.
  int digestEvery = 0;
  bool resume = false;
  bool carryOver = false;
  bool help = false;
};

CommandLine Parse(std::span<char*> args) {
  CommandLine line;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string arg = args[i];
    // Steps the loop's index past the value. An option at the very end of the line has none, and
    // throws.
    const auto value = [&] {
      if (++i == args.size()) throw vomel::DriverError(arg + " needs a value");
      return std::string(args[i]);
    };
    if (arg == "--help") {
      line.help = true;
    } else if (arg == "--data-dir") {
      line.options.dataDir = value();
    } else if (arg == "--seed") {
      line.options.seed = vomel::Arguments(value()).Count();
    } else if (arg == "--shot") {
      line.options.pixels = true;
      line.shot = value();
    } else if (arg == "--window") {
      line.options.pixels = true;
      line.options.window = true;
    } else if (arg == "--continue") {
      line.resume = true;
    } else if (arg == "--carry-over") {
      line.carryOver = true;
    } else if (arg == "--newcomer") {
      line.player.newcomer = true;
    } else if (arg == "--no-training") {
      line.player.noTraining = true;
    } else if (arg == "--trace") {
      line.player.trace = true;
    } else if (arg == "--digest") {
      line.digestEvery = static_cast<int>(vomel::Arguments(value()).Count());
    } else if (arg == "--until") {
      line.player.until = value();
    } else if (arg == "--break-at") {
      line.player.breakAt = static_cast<int>(vomel::Arguments(value()).Count());
    } else if (arg == "--break-where") {
      line.player.breakWhere = value();
    } else if (arg == "--frames") {
      line.player.frameLimit = static_cast<int>(vomel::Arguments(value()).Count());
    } else {
      throw vomel::DriverError("unexpected " + arg);
    }
  }
  return line;
}

/// The milestones reached so far in the game of a data folder, one a line, and the frames played, for the process
/// that continues it.
std::filesystem::path MilestoneFile(const std::string& dataDir) {
  return std::filesystem::path(dataDir) / "milestones";
}

/// A line of the guardians that beat the party: the course, and the level to train to.
constexpr std::string_view GUARDIAN_LINE = "@guardian ";

// Reads what WriteMilestones wrote: the frame count on the first line, then one entry a line. With
// no file nothing is extracted, so frames keeps the value that the caller gave it, and both
// collections gain nothing.
std::set<std::string> ReadMilestones(const std::string& dataDir, int& frames, std::map<int, int>& guardians) {
  std::set<std::string> reached;
  std::ifstream in(MilestoneFile(dataDir));
  in >> frames;
  // Drops the line break after the number. Without this the first getline would return an empty
  // line, which would be stored as a milestone.
  in.ignore();
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(GUARDIAN_LINE)) {
      std::istringstream fields(line.substr(GUARDIAN_LINE.size()));
      int course = 0;
      int level = 0;
      // "@guardian 3 12" sets level 12 for course 3. A line that lacks either number is dropped,
      // and does not become a milestone.
      if (fields >> course >> level) guardians[course] = level;
    } else {
      reached.insert(line);
    }
  }
  return reached;
}

// Replaces the whole file, so the player must already hold what earlier processes reached; Play
// gives it that through Remember and RememberGuardians. The order of the lines matters to
// ReadMilestones only for the first.
void WriteMilestones(const std::string& dataDir, const orvanta::TestPlayer& player) {
  std::ofstream out(MilestoneFile(dataDir));
  out << player.Frames() << '\n';
  for (const std::string& milestone : player.ReachedSoFar()) out << milestone << '\n';
  for (const auto& [course, level] : player.GuardianLevels()) out << GUARDIAN_LINE << course << ' ' << level << '\n';
}

/// A hash of this program and of every file of the content that it plays, so that two logs tell whether they played
/// the same game: a build that rewrites the content between two runs, or between the processes of a campaign, changes
/// the game as much as another seed does.
std::string BuildFingerprint() {
  namespace fs = std::filesystem;
  uint64_t hash = 0xCBF29CE484222325;
  const auto add = [&hash](std::string_view bytes) {
    // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed, which
    // would flip the upper bits of the hash too. The multiplication wraps, as unsigned arithmetic
    // may.
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
  };
  const auto addFile = [&add](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> buffer(1 << 16);
    // The last block is usually short: read then fails, but gcount still tells how much came. A
    // file of 70000 bytes gives 65536, then 4464, then 0, which ends the loop.
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
      add(std::string_view(buffer.data(), static_cast<size_t>(in.gcount())));
    }
  };
  // On Linux this path leads to the running executable itself, wherever it was started from.
  addFile("/proc/self/exe");
  const fs::path assets = platform::paths::AssetFolder();
  std::vector<fs::path> files;
  std::error_code error;
  // Given an error code, the iterator starts out at its end when the folder cannot be opened, so
  // the hash then covers the program alone.
  for (const auto& entry : fs::recursive_directory_iterator(assets, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directories are listed in no fixed order, and the hash depends on order: unsorted, the same
  // content could give two fingerprints.
  std::ranges::sort(files);
  for (const fs::path& file : files) {
    // The name counts as well as the bytes, so a renamed file changes the hash. It is taken
    // relative to the folder, so that moving the whole folder does not.
    add(file.lexically_relative(assets).string());
    addFile(file);
  }
  return fmt::format("{:016x}", hash);
}

int Play(const CommandLine& line) {
  std::cout << "build " << BuildFingerprint() << '\n';
  vomel::Driver driver(orvanta::CreateApplication, line.options);
  orvanta::TestPlayer player(driver, line.player, std::cout);
  if (line.digestEvery > 0) {
    driver.WatchFrames([&] {
      const int frames = driver.Stats().frames;
      // The driver's count decides when a digest is due, while the line shows the player's count.
      // Until there is a save to take a digest of, nothing is printed.
      if (frames % line.digestEvery != 0 || !orvanta::apdat().save_) return;
      std::cout << "digest " << player.Frames() << ' ' << orvanta::GetGameValue("digest") << '\n';
    });
  }
  bool passed = true;
  try {
    // Carrying over wins when both options are given. It does not read the milestones file, which
    // is replaced at the end of a run that succeeds.
    if (line.carryOver) {
      player.StartCarriedOverGame();
    } else if (line.resume) {
      int frames = 0;
      std::map<int, int> guardians;
      const std::set<std::string> reached = ReadMilestones(driver.DataDir(), frames, guardians);
      // The player learns its past before the game goes on, so that the file written at the end
      // holds the old milestones along with the new.
      player.Remember(reached, frames);
      player.RememberGuardians(guardians);
      player.ContinueGame();
    } else {
      player.StartNewGame();
    }
    player.Play();
    // The next process goes on from here, after a quit by the game's own menu.
    player.Save();
    // Reached only when playing and saving threw nothing. A run that got stuck leaves the earlier
    // file as it was.
    WriteMilestones(driver.DataDir(), player);
    // Caught just below, so a menu that fails to quit is reported as stuck, with the forms and
    // texts then on screen.
    if (!player.QuitByMenu()) throw vomel::DriverError("the game's menu did not quit it");
  } catch (const std::exception& e) {
    std::cout << "stuck: " << e.what() << '\n';
    for (const std::string& form : driver.Forms()) std::cout << "  form " << form << '\n';
    for (const platform::DrawnText& text : driver.Texts()) std::cout << "  text " << text.text << '\n';
    passed = false;
  }
  if (!line.shot.empty() && driver.IsRunning()) driver.Shot(line.shot);
  // The game may still be running after a stuck player. The picture is taken before this, while
  // there is a frame to show, and the errors are counted after it, so that those from quitting are
  // included.
  if (driver.IsRunning()) driver.Quit();
  const int errors = driver.UnforgivenErrors();
  if (errors > 0) std::cout << "errors that the game caught: " << errors << '\n';
  for (const std::string& text : driver.UntranslatedTexts()) std::cout << "untranslated: " << text << '\n';
  return passed && errors == 0 && driver.UntranslatedTexts().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  return vomel::RunCommandLine<CommandLine>("orvanta-play", argc, argv, Parse, HELP, Play);
}
