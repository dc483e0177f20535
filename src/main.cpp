/*
 * Reads the command line, sets the data folder and runs the game until its loop ends. The exit
 * status is 0 for success, 2 for a wrong command line and EXIT_FAILURE for a failed game or an
 * exception.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "framework/host/application.h"
#include "game/app/create_application.h"
#include "platform/engine/engine.h"
#include "platform/engine/loop.h"
#include "platform/engine/paths.h"
#include "platform/engine/screen.h"
#include "platform/engine/settings.h"

namespace {

constexpr int EXIT_USAGE = 2;

constexpr const char* HELP = R"(Usage: orvanta [--data-dir DIR]

Build up an island, lead expeditions and befriend its creatures.

  --data-dir DIR  keep saves and settings in DIR (default: $XDG_DATA_HOME/orvanta)
  --version       print the version
  --help          print this text

Play with the mouse, or with the arrow keys, Enter (select), A and S (the soft keys) and Escape (back).
)";

int Refuse(const std::string& why) {
  std::fprintf(stderr, "orvanta: %s; try --help\n", why.c_str());
  return EXIT_USAGE;
}

int Play() {
  // Read now, so that a mistake in a settings file is reported before a window opens.
  platform::Settings::Get();
  // Declared before the application so that it is destroyed after it.
  const platform::Engine engine({.title = platform::app_info::PRODUCT_NAME});
  const auto app = orvanta::CreateApplication();
  platform::loop::Run(*app);
  return app->HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

int Main(std::span<char*> args) {
  // Options take effect from left to right, so --help or --version ends the program before any
  // later mistake is noticed. No option at all starts the game.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") {
      std::fputs(HELP, stdout);
      return EXIT_SUCCESS;
    }
    if (arg == "--version") {
      std::printf("%s %s\n", platform::app_info::PRODUCT_NAME, ORVANTA_VERSION);
      return EXIT_SUCCESS;
    }
    if (arg != "--data-dir") return Refuse("unknown option " + std::string(arg));
    // Steps on to the value, which is taken as it stands even if it looks like an option. The
    // loop's own increment then moves past it.
    if (++i == args.size() || *args[i] == '\0') return Refuse("--data-dir needs a folder");
    platform::paths::SetDataFolder(args[i]);
  }
  return Play();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main({argv, static_cast<size_t>(argc)});
  } catch (const std::exception& e) {
    // By now the stack has unwound, so the application and the engine are already gone when the
    // message is printed.
    std::fprintf(stderr, "orvanta: %s\n", e.what());
    return EXIT_FAILURE;
  }
}
