// A guest's whole visit on the shipped home island: a ship from Gull Rock lands it at the wharf, it sleeps at an inn
// and boards the ship again.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/gamedata/chip_model.h"
#include "game/gamedata/fix_event.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/vehicle.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using data::ChipModel;

/// The events that bring Gull Rock's first guest to light and open its sea route.
constexpr int EVENT_GULL_ROCK_GUESTS = 49;
constexpr int EVENT_GULL_ROCK_SHIPS = 50;

class GuestVisitTest : public ApplicationTest {
 protected:
  void SetUp() override {
    BootToTitle(driver);
    EnterFixture(driver, Stage::Middle);
    Play(3000, [] { return false; });
    for (const int id : {EVENT_GULL_ROCK_GUESTS, EVENT_GULL_ROCK_SHIPS}) {
      ASSERT_TRUE(apdat().eventList_.Find(id)->ExeEvent());
      Play(600, [] { return false; });
    }
  }

  /// Runs the island, answering every talk and notice, until `done` holds or the frames run out; false then.
  bool Play(int frames, const std::function<bool()>& done) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      if (driver.Forms().size() > 1 && frame % 3 == 0) {
        driver.Key("select");
      } else {
        driver.Frames(1);
      }
    }
    return done();
  }

  static const Vector<HumanPtr>& Guests() { return apdat().humans_[HUMAN_GUEST]; }
  static bool HeadIs(const Human& human, int opcode) {
    return human.GetFirstScript() != nullptr && (*human.GetFirstScript())[0] == opcode;
  }
  static bool ShipAtQuay() {
    return std::ranges::any_of(player().tourVehicle_,
                               [](const auto& v) { return v->GetScriptID() == Vehicle::SCR_SHIP_IN_QUAY; });
  }
};

TEST_F(GuestVisitTest, AGuestSleepsAtAnInnAndLeavesOnTheShip) {
  HumanPtr sleeper;
  ASSERT_TRUE(Play(20'000, [&] {
    for (const HumanPtr& guest : Guests()) {
      if (HeadIs(*guest, Human::SCR_VISIT_HOTEL)) sleeper = guest;
    }
    return sleeper != nullptr;
  })) << "no guest went to an inn";
  const MapChip* inn = sleeper->GetUnderChip();
  ASSERT_NE(inn, nullptr);
  EXPECT_TRUE(inn->GetModel().CheckType(ChipModel::TYPE_HOTEL));

  bool boarded = false;
  const auto gone = [&] { return !Guests().Contains(sleeper); };
  ASSERT_TRUE(Play(20'000, [&] {
    // Only a ship at the quay takes a guest home; it boards in the update in which it leaves the list.
    boarded = boarded || (HeadIs(*sleeper, Human::SCR_VISIT_QUEUE_WAIT) &&
                          sleeper->state_ == Human::GUEST_STATE_RETURN_ISLAND && ShipAtQuay());
    return gone();
  })) << "the guest never left";
  EXPECT_EQ(sleeper->state_, Human::GUEST_STATE_DEAD);
  EXPECT_TRUE(boarded) << "it left with no ship at the quay";
}

}  // namespace
}  // namespace orvanta
