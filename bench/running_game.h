#pragma once

#include <utility>

#include "drive/driver.h"
#include "drive/game/game_start.h"
#include "game/app/create_application.h"

namespace bench {

/// Sets up a new game behind the title screen. The first call boots the one application that all benchmarks share.
inline vomel::Driver& StartGame() {
  static vomel::Driver driver(orvanta::CreateApplication, {.pixels = false});
  static bool booted = false;
  if (!std::exchange(booted, true)) orvanta::BootToTitle(driver);
  orvanta::SetUpNewGame();
  return driver;
}

}  // namespace bench
