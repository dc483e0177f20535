#pragma once

// Fixtures that run the real game on a fresh data folder. Each fails its test when the game caught an error.

#include <gtest/gtest.h>

#include "drive/game/fixture.h"
#include "drive/game/game_start.h"
#include "game/app/create_application.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "support/game_reset.h"
#include "support/test_driver.h"

namespace orvanta {

/// The application is created, and no frame has run.
class ApplicationTest : public testing::Test {
 protected:
  explicit ApplicationTest(DriverOptions options = {.pixels = false}) : driver(CreateApplication, std::move(options)) {}

  TestDriver driver;
};

/// The tables and a new game, with no pictures and no frames: the quickest start for a test of rules.
class RulesTest : public ApplicationTest {
 protected:
  void SetUp() override {
    LoadRulesOnly();
    SetUpNewGame();
  }
};

/// The tables and a game of the fixture builder's stage, with no pictures and no frames.
template <Stage stage>
class StageTest : public ApplicationTest {
 protected:
  void SetUp() override {
    LoadRulesOnly();
    SetUpFixture(stage);
  }
};

/// The title screen, after the real boot.
class TitleTest : public ApplicationTest {
 protected:
  using ApplicationTest::ApplicationTest;
  void SetUp() override { BootToTitle(driver); }
};

/// The main screen of a game of the fixture builder's stage, with the screens that its start opened closed.
template <Stage stage>
class FixtureScreenTest : public TitleTest {
 protected:
  using TitleTest::TitleTest;
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, stage);
    apdat().RemoveAllSubForms();
    driver.Frames(2);
  }
};

/// The main screen of a new game, before its opening event.
class GameTest : public TitleTest {
 protected:
  using TitleTest::TitleTest;
  void SetUp() override {
    TitleTest::SetUp();
    EnterNewGame(driver);
  }
};

}  // namespace orvanta
