/*
 * Checks tour vehicles at two scales: single steps and queued commands on a hand-made vehicle, and
 * whole tours of vehicles that an island adds itself. Both kinds live in the player's tourVehicle_
 * list, which the static queue lookup and the tour loop work from, so what one step leaves in that
 * list is input for the next. A vehicle is driven by its script_: commands are appended, and
 * repeated calls to Updata work them off. The tour tests add Control before Updata and judge
 * progress by state_, while the late-stage tests look at what a visit leaves behind, guests and a
 * camera form.
 */
#include "game/world/vehicle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/streams.h"
#include "game/app/form_manager.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gamedata/world_chip_model.h"
#include "game/gameutil/isometric.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"
#include "generated/events.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using data::VehicleModel;

// The vehicles made here belong to the player, not to the test. A test that needs a known slot 0
// clears tourVehicle_ first.
class VehicleTest : public GameTest {
 protected:
  /// A vehicle of the first model of that kind, on the home island, for island 0.
  Vehicle& Make(int type, int state = Vehicle::STATE_GO_PORT) {
    auto vehicle = std::make_unique<Vehicle>();
    for (const VehicleModel& model : apdat().vehicleList_) {
      if (model.vehicleType_ == type) {
        vehicle->modelID_ = model.id_;
        break;
      }
    }
    vehicle->islandID_ = 0;
    vehicle->ChangeState(state);
    player().tourVehicle_.Add(std::move(vehicle));
    // The list holds pointers, so this reference outlasts later additions to the list, but not the
    // removal or replacement of this entry.
    return *player().tourVehicle_[player().tourVehicle_.Size() - 1];
  }

  // Updates the vehicle until its script is empty and gives the number of updates used. The limit
  // keeps a command that doesn't finish from hanging the test; the result is then the limit
  // itself, so pass one well above the expected count.
  static int Run(Vehicle& v, int limit) {
    int frames = 0;
    while (!v.script_.IsEmpty() && frames < limit) {
      v.Updata(0);
      ++frames;
    }
    return frames;
  }
};

// Move answers whether the target is already reached: 0.3 away counts as there, 1 away does not.
// The new position is read after Updata, which completes the step to 101.
TEST_F(VehicleTest, StepsTowardsItsTargetAndFacesWhereItGoes) {
  Vehicle& ship = Make(VehicleModel::TYPE_SHIP);
  ship.mainX_ = 100;
  ship.mainY_ = 100;
  EXPECT_TRUE(ship.Move(100.3f, 100, -1));
  EXPECT_FALSE(ship.Move(101, 100, -1));
  ship.Updata(0);
  EXPECT_FLOAT_EQ(ship.mainX_, 101);

  struct Case {
    float vx, vy;
    int dir;
  };
  // The cases share one ship and their order matters: zero velocity comes right after the case
  // that set ANGLE_DOWN, and a standing ship is expected to show that direction still.
  for (const Case c : {Case{2, 1, VehicleModel::ANGLE_RIGHT}, Case{-2, 1, VehicleModel::ANGLE_DOWN},
                       Case{0, 0, VehicleModel::ANGLE_DOWN}, Case{-2, -1, VehicleModel::ANGLE_LEFT}}) {
    ship.mainVx_ = c.vx;
    ship.mainVy_ = c.vy;
    ship.SetAngle();
    EXPECT_EQ(ship.dir_, c.dir) << c.vx << "," << c.vy;
  }
}

// At distance 200 the factor stays 1. At distance 50, ten calls bring it from 1 to 0.75, which is
// 0.025 a call; forty more would take off another 1.0, but it stops at 0.5. With 0 as the last
// argument the same target lets it rise again by 0.025.
TEST_F(VehicleTest, ACarBrakesNearItsLastPointButNeverBelowHalfSpeed) {
  Vehicle& car = Make(VehicleModel::TYPE_CAR);
  car.accele_ = 1;
  car.Move(200, 0, 1);
  EXPECT_FLOAT_EQ(car.accele_, 1);
  for (int i = 0; i < 10; ++i) car.Move(50, 0, 1);
  EXPECT_NEAR(car.accele_, 0.75f, 1e-4f);
  for (int i = 0; i < 40; ++i) car.Move(50, 0, 1);
  EXPECT_FLOAT_EQ(car.accele_, 0.5f);
  car.Move(50, 0, 0);
  EXPECT_NEAR(car.accele_, 0.525f, 1e-4f);
}

// A step from 100 to 104 is drawn halfway, at 102. The next step, to 124, is too large to smooth
// and is drawn where it ends, so a vehicle set down elsewhere doesn't appear to slide there.
TEST_F(VehicleTest, ItsDrawingPositionSmoothsSmallStepsAndFollowsJumps) {
  Vehicle& car = Make(VehicleModel::TYPE_CAR);
  car.mainX_ = 100;
  car.RecordPosition();
  car.mainX_ = 104;
  car.RecordPosition();
  EXPECT_EQ(car.drawX_, 102);
  car.mainX_ = 124;
  car.RecordPosition();
  EXPECT_EQ(car.drawX_, 124);
}

TEST_F(VehicleTest, WaitsFloatsAndTheLineAtAStopKeepTheirPlaces) {
  Vehicle& heli = Make(VehicleModel::TYPE_HELI, Vehicle::STATE_GO_TOUR_ISLAND);
  // A wait of 0 still costs one update, the one that takes the command off the script. Each run
  // empties the script, so the waits don't add up.
  for (const auto& [wait, frames] : {std::pair(20, 20), std::pair(1, 1), std::pair(0, 1)}) {
    heli.AddCommandWait(wait);
    EXPECT_EQ(Run(heli, 100), frames) << wait;
  }
  heli.AddCommandFloatBalloon();
  EXPECT_EQ(Run(heli, 100), 40);
  EXPECT_FLOAT_EQ(heli.mapH_, 40);

  EXPECT_EQ(Vehicle::GetOrderPosition(5, 5, 0), GetCellCenter(5, 5));
  EXPECT_EQ(Vehicle::GetOrderPosition(5, 5, 2), (Point{GetCellCenter(5, 5).x - 96, GetCellCenter(5, 5).y + 48}));
  // With no vehicle queueing at the cell the answer is -1, which tells an empty line from one
  // whose last place is 0.
  EXPECT_EQ(Vehicle::GetLastLineQueueIndex(5, 5), -1);
  heli.queueX_ = heli.queueY_ = 5;
  heli.queueIndex_ = 1;
  EXPECT_EQ(Vehicle::GetLastLineQueueIndex(5, 5), 1);
}

// The vehicle remembers the model it queued for in queueModelID_. When the cell now holds another
// model, one update drops both queued commands and leaves a single state change in their place,
// still waiting to run, and the queue cell goes back to -1.
TEST_F(VehicleTest, AVehicleWhoseStopChangedGivesUpItsLegAndGoesHome) {
  Vehicle& car = Make(VehicleModel::TYPE_CAR);
  const MapChip& somewhere = *player().GetHomeMap()->GetAryMapChip(3, 3, true);
  car.queueX_ = 3;
  car.queueY_ = 3;
  car.queueModelID_ = somewhere.GetModelID() + 1;  // Something else stood there.
  car.AddCommandQueueWait(0);
  car.AddCommandCarStop();
  car.Updata(0);
  ASSERT_EQ(car.script_.Size(), 1);
  EXPECT_EQ(car.script_[0], (Command{Vehicle::SCR_CHANGE_STATE, Vehicle::STATE_RETURN_HOME_ISLAND}));
  EXPECT_EQ(car.queueX_, -1);
}

TEST_F(VehicleTest, AShipWhoseWharfIsGoneGoesHomeInsteadOfDockingAtTheCorner) {
  Vehicle& ship = Make(VehicleModel::TYPE_SHIP);
  Map& map = *player().GetHomeMap();
  // A waiting cell none of whose neighbours is a wharf.
  int x = -1;
  int y = -1;
  // The outermost cells are left out so that looking one step to a side stays on the map. Both
  // loops end as soon as x is set, which gives the first fitting cell.
  for (int yi = 1; yi + 1 < map.GetHeightNum() && x == -1; ++yi) {
    for (int xi = 1; xi + 1 < map.GetWidthNum() && x == -1; ++xi) {
      bool wharf = false;
      for (const Point step : VehicleModel::angle) {
        wharf = wharf || map.GetAryMapChip(xi + step.x, yi + step.y, true)
                             ->GetModel()
                             .CheckOriginalType(data::ChipModel::TYPE_WHARF);
      }
      if (!wharf) {
        x = xi;
        y = yi;
      }
    }
  }
  ASSERT_NE(x, -1);
  const Point centre = GetCellCenter(x, y);
  // The ship starts exactly on the waiting cell's centre, so the unchanged mainX_ at the end shows
  // that it didn't set off for a wharf.
  ship.mainX_ = static_cast<float>(centre.x);
  ship.mainY_ = static_cast<float>(centre.y);
  ship.queueX_ = x;
  ship.queueY_ = y;
  ship.AddCommandShipInQuay();
  ship.AddCommandClearQueue();
  ship.Updata(0);
  ASSERT_EQ(ship.script_.Size(), 1);
  EXPECT_EQ(ship.script_[0][0], Vehicle::SCR_CHANGE_STATE);
  EXPECT_FLOAT_EQ(ship.mainX_, static_cast<float>(centre.x));
}

// Arguments 1 and 2 of the first command are overwritten to imitate one that is partly done. Equal
// bytes alone would not reveal a field that Save leaves out, as it would be absent both times;
// hence the direct checks of a script argument and queueIndex_.
TEST_F(VehicleTest, ASavedVehicleLoadsToTheSameBytesMidCommand) {
  Vehicle& ship = Make(VehicleModel::TYPE_SHIP);
  ship.mainX_ = 12.5f;
  ship.mapY_ = -3.25f;
  ship.queueIndex_ = 2;
  ship.AddCommandShipInQuay();
  ship.script_[0][1] = 2;
  ship.script_[0][2] = 7;
  ship.AddCommandWait(4);
  ByteArrayOutputStream os;
  ship.Save(os);
  const Bytes bytes = os.ToByteArray();
  ByteArrayInputStream in(bytes);
  Vehicle loaded;
  loaded.Load(in);
  ByteArrayOutputStream again;
  loaded.Save(again);
  EXPECT_EQ(again.ToByteArray(), bytes);
  EXPECT_EQ(loaded.script_[0][2], 7);
  EXPECT_EQ(loaded.queueIndex_, 2);
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

/// Runs the tour vehicles, as the main screen does, until the first has come home from a visit to the home island
/// or the updates run out; gives the updates taken, or -1.
int TourUntilBackHome(int limit) {
  // Bound to the object in slot 0, so the list must not be empty and that entry must stay in place
  // during the run.
  Vehicle& first = *player().tourVehicle_[0];
  bool visited = false;
  for (int f = 0; f < limit; ++f) {
    for (const auto& v : player().tourVehicle_) v->Control();
    for (int i = 0; i < player().tourVehicle_.Size(); ++i) {
      player().tourVehicle_[i]->Updata(i);
      player().tourVehicle_[i]->RecordPosition();
    }
    // Being in STATE_GO_TOUR_ISLAND is not enough, as a vehicle may be in that state before its
    // visit. The flag starts afresh on each call, so a vehicle resumed after its visit has to make
    // another one.
    visited = visited || first.state_ == Vehicle::STATE_GO_PORT;
    if (visited && first.state_ == Vehicle::STATE_GO_TOUR_ISLAND) return f + 1;
  }
  return -1;
}

TEST_F(VehicleTest, EveryKindOfVehicleCrossesTheChartVisitsAndComesHomeFromAnySavedUpdate) {
  player().EventFlagOn(Player::FLAG_ROAD_OK);
  player().EventFlagOn(Player::FLAG_RAIL_ROAD_OK);
  player().UpdataMapInfo();
  // The causeway leads to Gull Rock and the railway to Fernhollow.
  for (const auto& [moveType, index] :
       {std::pair{VehicleModel::MOVE_TYPE_SEA, 1}, std::pair{VehicleModel::MOVE_TYPE_SKY, 1},
        std::pair{VehicleModel::MOVE_TYPE_ROAD, 1}, std::pair{VehicleModel::MOVE_TYPE_RAILROAD, 2}}) {
    player().tourVehicle_.Clear();
    apdat().islandList_[index].AddNewVehicle(moveType);
    ASSERT_EQ(player().tourVehicle_.Size(), 1);
    apdat().islandList_[index].AddNewVehicle(moveType);
    ASSERT_EQ(player().tourVehicle_.Size(), 1);  // One of each kind for each island.
    // Kept from before the tour, because the tour changes the vehicle and each save point below is
    // reached again from this start.
    ByteArrayOutputStream start;
    player().tourVehicle_[0]->Save(start);
    const int frames = TourUntilBackHome(40000);
    ASSERT_GT(frames, 0) << moveType;

    // Spreads about twenty save points over the tour: 1900 updates give a step of 100 and the
    // points 1, 101, up to 1801.
    for (int at = 1; at < frames; at += frames / 19) {
      ByteArrayInputStream in(start.ToByteArray());
      player().tourVehicle_[0]->Load(in);
      for (int f = 0; f < at; ++f) {
        player().tourVehicle_[0]->Control();
        player().tourVehicle_[0]->Updata(0);
      }
      ByteArrayOutputStream middle;
      player().tourVehicle_[0]->Save(middle);
      auto loaded = std::make_unique<Vehicle>();
      ByteArrayInputStream again(middle.ToByteArray());
      loaded->Load(again);
      // A newly built vehicle takes the slot, so state that was not saved can't carry over from
      // the old object. The helper looks up slot 0 anew on each call, after this exchange.
      player().tourVehicle_[0] = std::move(loaded);
      EXPECT_GT(TourUntilBackHome(40000), 0) << moveType << " saved at " << at;
    }
  }
}

// The level is read before and after one full tour, so the change may come at any point in
// between. Checking moveType_ as well makes sure the better model is still of the same kind.
TEST_F(VehicleTest, ACarOverTheCausewayAndATrainOverTheRailwayVisitAndGrowIntoTheirBetterModels) {
  player().EventFlagOn(Player::FLAG_ROAD_OK);
  player().EventFlagOn(Player::FLAG_RAIL_ROAD_OK);
  player().UpdataMapInfo();
  // The causeway leads to Gull Rock and the railway to Fernhollow.
  for (const auto& [moveType, index] :
       {std::pair{VehicleModel::MOVE_TYPE_ROAD, 1}, std::pair{VehicleModel::MOVE_TYPE_RAILROAD, 2}}) {
    data::Island& island = apdat().islandList_[index];
    player().tourVehicle_.Clear();
    island.AddNewVehicle(moveType);
    ASSERT_EQ(player().tourVehicle_.Size(), 1) << moveType;
    EXPECT_EQ(player().tourVehicle_[0]->GetModel().lv_, 0);
    // Its service is one level better, so on this tour it becomes the model of the next level.
    (moveType == VehicleModel::MOVE_TYPE_ROAD ? island.visitCarLv_ : island.visitTrainLv_) = 1;
    EXPECT_GT(TourUntilBackHome(40000), 0) << moveType;
    EXPECT_EQ(player().tourVehicle_[0]->GetModel().lv_, 1) << moveType;
    EXPECT_EQ(player().tourVehicle_[0]->GetModel().moveType_, moveType);
  }
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

using LateVehicleTest = StageTest<Stage::Late>;

TEST_F(LateVehicleTest, TheFirstGuestIsShownAfterAFadeToTheHomeIsland) {
  // Sets the event's run count back to zero, so that at this late stage the coming guest counts as
  // the first.
  apdat().eventList_[data::EV_FIRST_VISIT_GUEST].exeNum_ = 0;
  data::Island& island = apdat().islandList_[1];
  for (data::Character* person : island.GetGuest()) person->MarkFound();
  player().tourVehicle_.Clear();
  island.AddNewVehicle(VehicleModel::MOVE_TYPE_SEA);
  ASSERT_EQ(player().tourVehicle_.Size(), 1);
  Vehicle& ship = *player().tourVehicle_[0];
  const Map& home = *player().GetHomeMap();
  ASSERT_FALSE(home.tourPos_.IsEmpty());
  const MapChip& spot = *home.tourPos_[0];
  ship.AddGuest(*island.GetGuest()[0], spot.GetAX(), spot.GetAY(), 0, 0, ship.modelID_);

  const SubForm* camera = nullptr;
  // The search doesn't stop at a match, so the last fitting form in the list is taken. No update
  // runs between AddGuest and the check, which is why the form must still be at step 0.
  for (const FormPtr& form : FormManager::GetInstance().GetForms()) {
    const auto* sub = dynamic_cast<const SubForm*>(form.get());
    if (sub != nullptr && sub->type_ == TYPE_VIEW_CHANGE) camera = sub;
  }
  ASSERT_NE(camera, nullptr) << "the camera moves to the first guest";
  EXPECT_THAT(camera->ToString().ToUtf8(), testing::EndsWith(" step 0")) << "a fade first, not the pan at once";
}

TEST_F(LateVehicleTest, EveryKindOfVehicleLetsItsIslandsFoundPeopleOffAsGuests) {
  for (const data::Island& island : apdat().islandList_) {
    if (island.IsHome()) continue;
    EXPECT_FALSE(island.GetGuest().IsEmpty()) << "no one comes from " << island.name_.ToUtf8();
  }
  player().EventFlagOn(Player::FLAG_ROAD_OK);
  player().EventFlagOn(Player::FLAG_RAIL_ROAD_OK);
  player().UpdataMapInfo();
  // A ship and a car from Gull Rock, a train from Fernhollow and a helicopter from Frostcap.
  for (const auto& [moveType, index] :
       {std::pair{VehicleModel::MOVE_TYPE_SEA, 1}, std::pair{VehicleModel::MOVE_TYPE_ROAD, 1},
        std::pair{VehicleModel::MOVE_TYPE_RAILROAD, 2}, std::pair{VehicleModel::MOVE_TYPE_SKY, 4}}) {
    data::Island& island = apdat().islandList_[index];
    for (data::Character* person : island.GetGuest()) person->MarkFound();
    player().tourVehicle_.Clear();
    // Guests left from the stage or the previous kind of vehicle would satisfy the checks below,
    // so the list starts empty for each kind.
    apdat().humans_[HUMAN_GUEST].Clear();
    island.AddNewVehicle(moveType);
    ASSERT_EQ(player().tourVehicle_.Size(), 1) << moveType;
    // Read before the tour, since a vehicle can change its model during one; the guests must carry
    // the model it set out with.
    const int model = player().tourVehicle_[0]->modelID_;
    ASSERT_GT(TourUntilBackHome(40000), 0) << moveType;
    const Vector<HumanPtr>& guests = apdat().humans_[HUMAN_GUEST];
    EXPECT_FALSE(guests.IsEmpty()) << moveType;
    for (const HumanPtr& guest : guests) {
      EXPECT_EQ(apdat().charList_[guest->characterIndex_].islandID_, index) << moveType;
      EXPECT_EQ(guest->guestVehicleModelID_, model) << moveType;
    }
  }
}

}  // namespace
}  // namespace orvanta
