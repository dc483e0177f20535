/*
 * Runs a script of commands against the game, with the exit status as the verdict. Parse turns the
 * arguments into a CommandLine, and Drive opens the script, creates the driver, adds the game's
 * commands to the general ones and runs them all. RunCommandLine is handed both functions and the
 * help text.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>
#include <string>

#include "drive/command_line.h"
#include "drive/driver.h"
#include "drive/game/game_commands.h"
#include "drive/script.h"
#include "game/app/create_application.h"

namespace {

constexpr const char* HELP =
    R"(Usage: orvanta-drive [--data-dir DIR] [--seed N] [--size 480x657] [--no-pixels] [SCRIPT]

Plays Orvanta with no window, on a virtual clock. Reads one command a line from SCRIPT or standard input and ends each
answer with "ok" or "error: why". The command "help" lists them all.

  --data-dir DIR  keep the saves in DIR (default: a fresh folder that is removed afterwards)
  --seed N        the same seed and script give the same game (default: 1)
  --size WxH      the window's size in pixels
  --no-pixels     run all drawing code, but skip the rasteriser

The exit status is 1 when a command failed or the game caught an error.
)";

struct CommandLine {
  vomel::DriverOptions options;
  std::string script;
  bool help = false;
};

CommandLine Parse(std::span<char*> args) {
  CommandLine line;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string arg = args[i];
    // Moves the loop's own index on, so the value is not read again as an option. Whatever follows
    // is taken, even another option: "--data-dir --seed" names a folder "--seed".
    const auto value = [&] {
      if (++i == args.size()) throw vomel::DriverError(arg + " needs a value");
      return args[i];
    };
    if (arg == "--help") {
      line.help = true;
    } else if (arg == "--data-dir") {
      line.options.dataDir = value();
    } else if (arg == "--seed") {
      line.options.seed = vomel::Arguments(value()).Count();
    } else if (arg == "--size") {
      const auto size = vomel::Arguments(value()).WidthByHeight();
      line.options.width = size.width;
      line.options.height = size.height;
    } else if (arg == "--no-pixels") {
      line.options.pixels = false;
    } else if (arg.starts_with('-') || !line.script.empty()) {
      // A second script ends here too, because the first has already filled the field.
      throw vomel::DriverError("unexpected " + arg);
    } else {
      line.script = arg;
    }
  }
  return line;
}

int Drive(const CommandLine& line) {
  std::ifstream file;
  if (!line.script.empty()) {
    file.open(line.script);
    // Checked before the driver exists, so an unreadable script fails without starting the game.
    if (!file) throw vomel::DriverError("cannot read " + line.script);
  }

  vomel::Driver driver(orvanta::CreateApplication, line.options);
  vomel::Script script(driver);
  orvanta::AddGameCommands(script);
  const bool passed = script.Run(line.script.empty() ? std::cin : file, std::cout);
  driver.Quit();
  // Read after Quit, so that an error caught while the game shuts down still fails the run.
  const int errors = driver.UnforgivenErrors();
  if (errors > 0) std::cerr << "orvanta-drive: errors that the game caught: " << errors << '\n';
  return passed && errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  return vomel::RunCommandLine<CommandLine>("orvanta-drive", argc, argv, Parse, HELP, Drive);
}
