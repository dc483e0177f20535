#pragma once

// Each test that runs the game starts it as a new process would: after every test, once its driver and application
// are gone, the game's state is discarded.

#include <gtest/gtest.h>

#include "framework/core/asset_reader.h"
#include "game/app/create_application.h"

namespace orvanta {

class GameReset final : public testing::EmptyTestEventListener {
  // Called after the test's fixture, and with it its driver, has been destroyed.
  void OnTestEnd(const testing::TestInfo& /*test*/) override {
    DiscardApplication();
    // Some tests code the assets without a game; the next application reads its own archive plain.
    vomel::AssetReader::SetSecurity({}, /*encrypt=*/false);
  }
};

/// Registered once for each test program that includes this header.
inline const bool gameResetRegistered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new GameReset);
  return true;
}();

}  // namespace orvanta
