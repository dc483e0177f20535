#pragma once

#include <chrono>
#include <cstdint>
#include <utility>

#include "drive/driver.h"
#include "drive/game/game_start.h"
#include "game/app/create_application.h"
#include "platform/engine/clock.h"

namespace bench {

/// How long the one boot of this process took from the launch to the title.
struct Launch {
  double wallMs = 0;      ///< The work.
  int64_t virtualMs = 0;  ///< The game's own clock, which also counts the boot's pauses.
};

/// The one application that all benchmarks share, booted to the title on the first call.
inline vomel::Driver& BootedDriver(Launch* launch = nullptr) {
  static Launch measured;
  static vomel::Driver* driver = [] {
    const auto start = std::chrono::steady_clock::now();
    static vomel::Driver shared(orvanta::CreateApplication, {.pixels = false});
    const int64_t virtualStart = platform::Clock::NowMillis();
    orvanta::BootToTitle(shared);
    measured.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    measured.virtualMs = platform::Clock::NowMillis() - virtualStart;
    return &shared;
  }();
  if (launch != nullptr) *launch = measured;
  return *driver;
}

/// Sets up a new game behind the title screen.
inline vomel::Driver& StartGame() {
  vomel::Driver& driver = BootedDriver();
  orvanta::SetUpNewGame();
  return driver;
}

}  // namespace bench
