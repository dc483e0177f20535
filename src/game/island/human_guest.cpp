// What guests do of their own accord: choose spots, queue, visit, stay at an inn and go home; and their commands.

#include <climits>
#include <cstdlib>
#include <exception>

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/draw/graphics.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/harvest.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gameutil/isometric.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/random.h"
#include "game/gameutil/visit_queue.h"
#include "game/island/human.h"
#include "game/island/human_script.h"
#include "game/island/map.h"
#include "game/island/route_search.h"
#include "game/screens/main/map_effects.h"
#include "game/state/app_data.h"
#include "game/state/constants.h"
#include "game/state/player.h"
#include "game/world/vehicle.h"

namespace orvanta {
namespace {

using data::ChipModel;
using data::VehicleModel;

// Inclusive: a spot with exactly 5 guests heading for it is still open, one with 6 is not.
constexpr int MAX_HEADING = 5;
constexpr int NEAR_BAND = 6;
// A walk counts as affordable when its cost times 16 is below the stamina: cost 6 needs more than
// 96.
constexpr int COST_FACTOR = 16;
constexpr int PLAIN_WALK_COST = 2;
constexpr int DRAW_ATTEMPTS = 10;
constexpr int SERVICE_TIME = 30;
constexpr int SALE_WAIT = 30;
constexpr int HOTEL_TIME = 51;
// The highest place number a visitor may take. Places start at 0, so five guests fit in a line.
constexpr int LINE_LIMIT = 4;
constexpr int FULL_BALLOON_TIME = 40;
// Subtracted from the guest's y, so the amount appears above its feet rather than on them.
constexpr int MONEY_RISE = 32;
constexpr int PASSENGER_COUNTER = 10;

bool Heading(const MapChip* chip) { return GetGoVisitNum(HUMAN_GUEST, chip->GetAX(), chip->GetAY()) <= MAX_HEADING; }

bool InHistory(const Human& h, const MapChip* chip) {
  for (const Point cell : h.guestActHistory_) {
    if (cell == chip->GetCell()) return true;
  }
  return false;
}

// The threshold for drawing a spot at this distance. It falls by 5 per cell and by a further 20 at
// each full five cells: 0 gives 95, 4 gives 75, 5 gives 50, 10 gives 5. From 11 on the sum drops
// below 1 and 5 is used, so far spots keep a small chance.
int ThresholdOf(int distance) {
  const int t = 95 - 5 * distance - 20 * (distance / 5);
  return t < 1 ? 5 : t;
}

/// The cost of the walk to `goal`, by the terrain that each step crosses; 0 when no route is found.
int RouteCost(Map& map, Point from, const MapChip& goal) {
  const RouteMap& nodes = map.GetRouteMap(C3TYPE_GUEST, from.x, from.y, goal.GetAX(), goal.GetAY(), DIR_DOWN);
  const RouteNode& target = nodes.At(goal.GetAX(), goal.GetAY());
  // If the search did not settle the goal cell itself, the route to a neighbouring cell is priced
  // instead.
  const RouteNode* node = target.IsFixed() ? &target : GetNearNeighborNode(map, nodes, goal.GetAX(), goal.GetAY());
  if (node == nullptr) return 0;
  int cost = 0;
  // Follows the links from the goal back to the start. On a route A, B, C, D the three steps are
  // charged with the terrain of B, then that of A, and last the plain cost of 2, since nothing
  // lies before A. A goal equal to the start costs 0.
  for (const RouteNode* previous = nodes.From(*node); previous != nullptr; previous = nodes.From(*previous)) {
    const RouteNode* before = nodes.From(*previous);
    if (before == nullptr) {
      cost += PLAIN_WALK_COST;
      continue;
    }
    const int walk = map.At(before->x_, before->y_).GetModel().walkCost_;
    cost += walk < 1 ? PLAIN_WALK_COST : walk;
  }
  return cost;
}

// May be null when the id is not in the list; the callers treat that case themselves.
const VehicleModel* VehicleOf(const Human& h) { return apdat().vehicleList_.Find(h.guestVehicleModelID_); }

}  // namespace

// A visitQueueIndex_ of -1 means that no place in the line has been taken yet; QueueWait hands one
// out when it sees this value.
void Human::ClearVisitQueue() {
  visitChipAx_ = visitChipAy_ = visitQueueIndex_ = visitModelID_ = -1;
  visitQueueDir_ = 0;
}

// A guest chooses a spot, queues, visits and chooses again, until ChooseSpot sends it to a hotel
// or home. There it waits for its vehicle, becomes GUEST_STATE_DEAD and is removed. The change
// from queueing to visiting is made in ArriveVisitQueue.
void Human::ControlGuest() {
  switch (state_) {
    case GUEST_STATE_GO_VISIT:
      return ChooseSpot();
    case GUEST_STATE_VISIT: {
      // The place in the line is remembered, because the guest goes into the cell's centre for the
      // visit and afterwards returns to where it stood.
      const Point here = GetPosition();
      const Point cell = GetCellLocation(here.x, here.y);
      AddCommandMove(GetCellCenter(cell.x, cell.y));
      AddCommandVisitAction();
      AddCommandMove(here);
      AddCommandState(GUEST_STATE_GO_VISIT);
      return;
    }
    case GUEST_STATE_GO_HOTEL:
      return ChooseHotel();
    case GUEST_STATE_HOTEL:
      AddCommandVisitHotel();
      AddCommandState(GUEST_STATE_RETURN_ISLAND);
      return;
    case GUEST_STATE_RETURN_ISLAND:
      AddCommandVisitQueue(homeX_, homeY_);
      return;
    case GUEST_STATE_DEAD:
      AddCommandRemove();
      return;
    default:
      return;
  }
}

// Collects the open spots not yet visited and prefers those with goods in stock. When there are
// none, or the guest has made its number of visits, it goes on to a hotel or home.
void Human::ChooseSpot() {
  Vector<MapChip*> candidates;
  for (MapChip* chip : player().GetHomeMap()->tourPos_) {
    if (Heading(chip)) candidates.Add(chip);
  }
  // Runs from the back so that removing an entry does not shift those still to be checked.
  for (int i = candidates.Size() - 1; i >= 0; --i) {
    if (InHistory(*this, candidates[i])) candidates.RemoveElementAt(i);
  }
  const bool hotel = !map_->hotelPos_.IsEmpty();
  if (candidates.IsEmpty() || guestActHistory_.Size() >= guestMoveCount_) {
    // A hotel needs at least one earlier visit, a hotel on the map and some stamina left;
    // otherwise the guest goes home.
    const bool stay = !guestActHistory_.IsEmpty() && hotel && moveHP_ >= 1;
    AddCommandState(stay ? GUEST_STATE_GO_HOTEL : GUEST_STATE_RETURN_ISLAND);
    return;
  }
  Vector<MapChip*> stocked;
  Vector<MapChip*> others;
  for (MapChip* chip : candidates)
    (chip->building_ && !chip->building_->shopHarvest_.IsEmpty() ? stocked : others).Add(chip);
  // With longCut set, a stocked spot is taken only if it is near or affordable, else null comes
  // back. The second call makes a random choice as a last resort, so it returns null only when
  // there are no other spots.
  MapChip* spot = GetVisitChip(stocked, true);
  if (spot == nullptr) spot = GetVisitChip(others, false);
  if (spot != nullptr) {
    // The spot enters the history on being chosen, so it counts towards guestMoveCount_ and is not
    // picked again, even if the line there turns out to be full.
    guestActHistory_.Add(spot->GetCell());
    SetVistQueue(spot->GetAX(), spot->GetAY());
    return;
  }
  if (!hotel || moveHP_ < 1) {
    if (Config::DEBUG) Log::Info("visit none→強制送還");
    AddCommandState(GUEST_STATE_RETURN_ISLAND);
  } else {
    if (Config::DEBUG) Log::Info("visit none→強制ホテル");
    AddCommandState(GUEST_STATE_GO_HOTEL);
  }
}

// Takes the hotel with the fewest cells of distance, counted along both axes, among those not too
// crowded; on a tie the first in the list stays. If none is open the guest goes home.
void Human::ChooseHotel() {
  const Point here = GetCellLocation(x_, y_);
  MapChip* nearest = nullptr;
  int best = INT_MAX;
  for (MapChip* chip : map_->hotelPos_) {
    if (!Heading(chip)) continue;
    const int distance = std::abs(chip->GetAX() - here.x) + std::abs(chip->GetAY() - here.y);
    if (distance < best) {
      best = distance;
      nearest = chip;
    }
  }
  if (nearest == nullptr) {
    AddCommandState(GUEST_STATE_RETURN_ISLAND);
    return;
  }
  guestActHistory_.Add(nearest->GetCell());
  AddCommandVisitQueue(nearest->GetAX(), nearest->GetAY());
}

// Sorts the spots into bands by cell distance and takes from the nearest band that offers
// something. Up to 6 cells the choice within the band is random; beyond that, the cheapest
// affordable walk counts.
MapChip* Human::GetVisitChip(const Vector<MapChip*>& visitList, bool longCut) const {
  if (visitList.IsEmpty()) return nullptr;
  const auto any = [&] { return visitList[GetRandInt(visitList.Size())]; };
  try {
    const Point here = GetCellLocation(x_, y_);
    Vector<Vector<MapChip*>> bands;
    for (MapChip* chip : visitList) {
      const int distance = std::abs(chip->GetAX() - here.x) + std::abs(chip->GetAY() - here.y);
      if (distance >= bands.Size()) bands.Resize(distance + 1);
      bands[distance].Add(chip);
    }
    // Starts at 1, so a spot in the guest's own cell is passed over here and can come up only in
    // the random draws below.
    for (int d = 1; d < bands.Size(); ++d) {
      const Vector<MapChip*>& band = bands[d];
      if (band.IsEmpty()) continue;
      if (d <= NEAR_BAND) return band[GetRandInt(band.Size())];
      MapChip* cheapest = nullptr;
      int best = INT_MAX;
      for (MapChip* chip : band) {
        const int cost = RouteCost(*map_, here, *chip);
        // A cost of 0 means that no route was found, or that no step is needed, and rules the spot
        // out.
        if (cost > 0 && cost * COST_FACTOR < moveHP_ && cost < best) {
          best = cost;
          cheapest = chip;
        }
      }
      if (cheapest != nullptr) return cheapest;
    }
    if (longCut) return nullptr;
    // Getting here means bands 1 to 6 are empty. The draws run from near to far, each against its
    // threshold: band 7 has 40, so 41 of the 101 possible numbers accept it. After ten rounds
    // without a hit, any spot is taken.
    for (int attempt = 0; attempt < DRAW_ATTEMPTS; ++attempt) {
      for (int d = 0; d < bands.Size(); ++d) {
        if (bands[d].IsEmpty()) continue;
        if (GetRandInt(101) <= ThresholdOf(d)) return bands[d][GetRandInt(bands[d].Size())];
      }
    }
  } catch (const std::exception& error) {
    // After an error the choice falls back to any spot, even when longCut is set.
    if (Config::DEBUG) Log::Info(String(error.what()));
  }
  return any();
}

// Sets the goal of the queueing and starts the walk there. For a guest going home it also settles
// which port to use and on which side the line stands.
void Human::SetVistQueue(int ax, int ay) {
  ClearVisitQueue();
  const MapChip* cell = map_->GetAryMapChip(ax, ay, true);
  // The model is kept so that QueueWait and the visit commands can notice that the cell was
  // rebuilt in the meantime.
  visitModelID_ = static_cast<int16_t>(cell != nullptr ? cell->GetModelID() : -1);
  visitChipAx_ = static_cast<int16_t>(ax);
  visitChipAy_ = static_cast<int16_t>(ay);
  if (state_ == GUEST_STATE_RETURN_ISLAND) {
    const VehicleModel* vehicle = VehicleOf(*this);
    const int moveType = vehicle != nullptr ? vehicle->moveType_ : VehicleModel::MOVE_TYPE_SEA;
    // Guests who came by air leave by another kind of port. If the map has none, the guest is
    // taken off at once instead of queueing.
    if (moveType == VehicleModel::MOVE_TYPE_SKY && !ReturnByLand()) {
      AddCommandState(GUEST_STATE_DEAD);
      return;
    }
    // ReturnByLand may have moved the home cell and changed the vehicle, so the goal is set again
    // and the vehicle is looked up a second time. An unknown vehicle is treated as a ship.
    visitChipAx_ = homeX_;
    visitChipAy_ = homeY_;
    const VehicleModel* boarding = VehicleOf(*this);
    const int boardingType = boarding != nullptr ? boarding->moveType_ : VehicleModel::MOVE_TYPE_SEA;
    if (boardingType == VehicleModel::MOVE_TYPE_RAILROAD) {
      visitQueueDir_ = 0;
    } else if (boardingType == VehicleModel::MOVE_TYPE_ROAD) {
      visitQueueDir_ = 1;
    } else if (boardingType == VehicleModel::MOVE_TYPE_SEA) {
      visitQueueDir_ = 0;
      // At a wharf the line stretches towards the first neighbour that is neither of the two water
      // types, so that guests stand on land. If there is no such side, direction 0 remains.
      for (int i = 0; i < static_cast<int>(VehicleModel::angle.size()); ++i) {
        const Point step = VehicleModel::angle[i];
        const MapChip* side = map_->GetAryMapChip(homeX_ + step.x, homeY_ + step.y);
        if (side != nullptr && !side->GetModel().CheckType(ChipModel::TYPE_SEA) &&
            !side->GetModel().CheckType(ChipModel::TYPE_PERFECT_BLUE)) {
          visitQueueDir_ = static_cast<int8_t>(i);
          break;
        }
      }
    }
  }
  const Point centre = GetCellCenter(visitChipAx_, visitChipAy_);
  MoveStart(centre.x, centre.y, 0, 0);
  AddCommandVisitQueueWait();
}

// Moves the guest's home to the nearest port other than a heliport and gives it the first vehicle
// model that suits that port. Returns false, with nothing changed, when there is no such port.
bool Human::ReturnByLand() {
  MapChip* nearest = nullptr;
  int64_t best = INT64_MAX;
  for (int kind = 0; kind < Map::PORT_KINDS; ++kind) {
    if (kind == ChipModel::VEHICLE_PORT_HELIPORT) continue;
    for (MapChip* port : map_->ports_[kind]) {
      // Computed in 64 bits, so that the squares of pixel distances cannot overflow.
      const int64_t dx = port->GetDrawX() - static_cast<int>(x_);
      const int64_t dy = port->GetDrawY() - static_cast<int>(y_);
      if (dx * dx + dy * dy < best) {
        best = dx * dx + dy * dy;
        nearest = port;
      }
    }
  }
  if (nearest == nullptr) return false;
  homeX_ = static_cast<int16_t>(nearest->GetAX());
  homeY_ = static_cast<int16_t>(nearest->GetAY());
  const ChipModel& model = nearest->GetModel();
  for (const VehicleModel& vehicle : apdat().vehicleList_) {
    const bool fits =
        (vehicle.moveType_ == VehicleModel::MOVE_TYPE_ROAD && model.CheckType(ChipModel::TYPE_BUSSTOP)) ||
        (vehicle.moveType_ == VehicleModel::MOVE_TYPE_RAILROAD && model.CheckType(ChipModel::TYPE_STATION)) ||
        (vehicle.moveType_ == VehicleModel::MOVE_TYPE_SEA && model.CheckType(ChipModel::TYPE_WHARF));
    if (fits) {
      guestVehicleModelID_ = vehicle.id_;
      break;
    }
  }
  return true;
}

// Called by QueueWait once the guest stands at the head of the line. True means the queueing is
// over and a new state is queued; false keeps the guest waiting, and it asks again on a later run.
bool Human::ArriveVisitQueue() {
  MoveHPMax();
  switch (state_) {
    case GUEST_STATE_GO_VISIT:
      AddCommandState(GUEST_STATE_VISIT);
      return true;
    case GUEST_STATE_GO_HOTEL:
      AddCommandState(GUEST_STATE_HOTEL);
      return true;
    case GUEST_STATE_RETURN_ISLAND:
      break;
    default:
      AddCommandState(GUEST_STATE_RETURN_ISLAND);
      return true;
  }
  const VehicleModel* model = VehicleOf(*this);
  if (model == nullptr) return false;
  const bool byLand =
      model->moveType_ == VehicleModel::MOVE_TYPE_ROAD || model->moveType_ == VehicleModel::MOVE_TYPE_RAILROAD;
  if (!byLand && model->moveType_ != VehicleModel::MOVE_TYPE_SEA) return false;
  for (const auto& vehicle : player().tourVehicle_) {
    if (vehicle->queueX_ == -1 || vehicle->queueY_ == -1 || vehicle->GetModel().moveType_ != model->moveType_) continue;
    Command* head = vehicle->script_.Head();
    // At least four entries are needed, since the code below reaches up to index 3 of the
    // vehicle's command.
    if (head == nullptr || head->Size() < 4) continue;
    if (byLand) {
      // A bus or train must stand in the queue cell itself and be at its stop, in step 1 or 2.
      if (Point{vehicle->queueX_, vehicle->queueY_} != Point{visitChipAx_, visitChipAy_}) continue;
      const bool stopped = (*head)[0] == Vehicle::SCR_CAR_STOP || (*head)[0] == Vehicle::SCR_STATION;
      if (!stopped || ((*head)[1] != 1 && (*head)[1] != 2)) continue;
      (*head)[3] = PASSENGER_COUNTER;
    } else {
      const Point step = VehicleModel::angle[visitQueueDir_ & 3];
      // A ship lies on the side opposite the line: for a queue cell (5, 5) and a step of (0, 1) it
      // must be at (5, 4). The mask keeps the direction within 0 to 3.
      if (Point{vehicle->queueX_, vehicle->queueY_} != Point{visitChipAx_ - step.x, visitChipAy_ - step.y}) continue;
      if ((*head)[0] != Vehicle::SCR_SHIP_IN_QUAY || ((*head)[1] != 2 && (*head)[1] != 3)) continue;
      (*head)[2] = PASSENGER_COUNTER;
    }
    // The guest is now on board: its counter was written straight into the vehicle's running
    // command, and this state leads to its removal from the map.
    AddCommandState(GUEST_STATE_DEAD);
    return true;
  }
  return false;
}

// Breaks off the queueing. Guests bound for a hotel go home; those in other states choose a spot
// again, and ChooseSpot decides whether there is still one for them.
void Human::ReturnVisitQueue() {
  ClearVisitQueue();
  ClearScript();
  AddCommandState(state_ == GUEST_STATE_GO_HOTEL || state_ == GUEST_STATE_HOTEL ? GUEST_STATE_RETURN_ISLAND
                                                                                : GUEST_STATE_GO_VISIT);
}

// Runs in steps held in scr[1], with scr[4] as the counter, and returns true when the visit is
// over. If the building is gone, changed or under construction, it ends without payment.
bool Human::VisitAction(Command& scr) {
  MapChip* chip = GetUnderChip();
  if (chip == nullptr || chip->GetModelID() != visitModelID_ || !chip->building_ || chip->building_->IsBuild()) {
    return true;
  }
  Building& building = *chip->building_;
  switch (scr[1]) {
    case 0:
      scr[4] = 0;
      scr[1] = 1;
      return false;
    case 1:
      // The counter is raised before the test, so 30 runs wait and the 31st pays.
      if (++scr[4] <= SERVICE_TIME) return false;
      InsertCommandAddMoney(building.GetGuestPrice());
      if (!building.shopHarvest_.IsEmpty()) {
        // The goods leave the stock before the sale is queued, so the next guest cannot buy the
        // same item.
        const int goods = building.shopHarvest_[0];
        building.shopHarvest_.RemoveElementAt(0);
        InsertCommandwait(SALE_WAIT);
        InsertCommandHarvestMoney(goods);
      }
      // With step 2 set, the command ends when it runs again, and the guest does not pay twice.
      scr[1] = 2;
      return false;
    case 2:
      return true;
    default:
      return false;
  }
}

namespace human_script {
namespace {

using Result = CommandResult;

/// Closes up the line: those behind a gap move up a place.
void CloseGap(Human& h) {
  // If someone stands directly ahead there is no gap and nothing changes. Otherwise this guest and
  // those behind it move up by one: with places 0, 2 and 3, the guest at 2 finds nobody at 1, so 3
  // becomes 2 and 2 becomes 1.
  const Vector<HumanPtr>& guests = apdat().humans_[HUMAN_GUEST];
  for (const HumanPtr& other : guests) {
    if (other.get() != &h && other->IsVisiting(h.visitChipAx_, h.visitChipAy_) &&
        other->visitQueueIndex_ == h.visitQueueIndex_ - 1) {
      return;
    }
  }
  for (const HumanPtr& other : guests) {
    if (other.get() != &h && other->IsVisiting(h.visitChipAx_, h.visitChipAy_) &&
        other->visitQueueIndex_ > h.visitQueueIndex_) {
      --other->visitQueueIndex_;
    }
  }
  --h.visitQueueIndex_;
}

// Run repeatedly while the guest stands in line: it checks the goal, takes a place, walks to it
// and closes gaps. Only the guest at place 0 goes on to ArriveVisitQueue.
Result QueueWait(Human& h) {
  const MapChip* cell = h.map_->GetAryMapChip(h.visitChipAx_, h.visitChipAy_, true);
  if (cell == nullptr || cell->GetModelID() != h.visitModelID_ || (cell->building_ && cell->building_->IsBuild())) {
    h.ReturnVisitQueue();
    // Waiting and not Finished, because ReturnVisitQueue has already emptied the script and queued
    // a new state.
    return Result::Waiting;
  }
  if (h.visitQueueIndex_ == -1) {
    h.visitQueueIndex_ =
        static_cast<int16_t>(GetVisitLastLineQueueIndex(HUMAN_GUEST, h.visitChipAx_, h.visitChipAy_) + 1);
  }
  const bool home = h.state_ == Human::GUEST_STATE_RETURN_ISLAND;
  // The limit does not apply on the way home, so a departing guest is never turned away from a
  // long line.
  if (!home && h.visitQueueIndex_ > LINE_LIMIT) {
    h.SetFukidashi(BALLOON_MANINKA, FULL_BALLOON_TIME);
    h.ReturnVisitQueue();
    return Result::Waiting;
  }
  Point place = GetVisitOrderPosition(h.visitChipAx_, h.visitChipAy_, h.visitQueueIndex_, h.visitQueueDir_);
  const VehicleModel* vehicle = VehicleOf(h);
  if (home && vehicle != nullptr && vehicle->moveType_ == VehicleModel::MOVE_TYPE_RAILROAD) place.y -= 8;
  // The place is worked out anew on each run, so after moving up the guest walks on to its new
  // position before anything else happens.
  if (!h.Move(place)) return Result::Waiting;
  // Turns the guest against the direction in which the line stretches, towards the goal: direction
  // 1 gives 3.
  h.dir_ = (h.visitQueueDir_ + 2) % 4;
  if (h.visitQueueIndex_ > 0) {
    CloseGap(h);
    return Result::Waiting;
  }
  return h.ArriveVisitQueue() ? Result::Finished : Result::Waiting;
}

// Works like VisitAction but with c[1] as the step and c[2] as the counter, and it pays and
// finishes in the same run.
Result VisitHotel(Human& h, Command& c) {
  MapChip* chip = h.GetUnderChip();
  if (chip == nullptr || chip->GetModelID() != h.visitModelID_ || !chip->building_ || chip->building_->IsBuild()) {
    return Result::Finished;
  }
  if (c[1] == 0) {
    c[2] = 0;
    c[1] = 1;
    return Result::Waiting;
  }
  if (c[1] != 1) return Result::Waiting;
  // Here the test is a strict less-than, so 50 runs wait and the 51st pays.
  if (++c[2] < HOTEL_TIME) return Result::Waiting;
  Building& building = *chip->building_;
  h.InsertCommandAddMoney(building.GetGuestPrice());
  if (!building.shopHarvest_.IsEmpty()) {
    const int goods = building.shopHarvest_[0];
    building.shopHarvest_.RemoveElementAt(0);
    h.InsertCommandwait(SALE_WAIT);
    h.InsertCommandHarvestMoney(goods);
  }
  return Result::Finished;
}

}  // namespace

// Carries out the guest commands named here. An empty result means that the command is not one of
// them, which is different from a command that is still waiting.
std::optional<CommandResult> RunVisit(Human& h, Command& c) {
  switch (c[0]) {
    case Human::SCR_VISIT_QUEUE:
      h.SetVistQueue(c[1], c[2]);
      return Result::FinishedAndWait;
    case Human::SCR_VISIT_QUEUE_WAIT:
      return QueueWait(h);
    case Human::SCR_VISIT_ACTION:
      return h.VisitAction(c) ? Result::Finished : Result::Waiting;
    case Human::SCR_VISIT_HOTEL:
      return VisitHotel(h, c);
    case Human::SCR_ADD_MONEY:
      player().AddMoney(Player::MONEY_TYPE_GUEST, c[1]);
      AddEffAddMoney(c[1], static_cast<int>(h.x_), static_cast<int>(h.y_) - MONEY_RISE, Graphics::ANCHOR_CENTER);
      return Result::Finished;
    case Human::SCR_ADD_HARVEST_MONEY: {
      // The command carries the index of the goods, not an amount; the price is looked up when the
      // sale is carried out.
      const int price = apdat().harvestList_[c[1]].price_;
      player().AddMoney(Player::MONEY_TYPE_GUEST, price);
      AddEffAddHarvestMoney(c[1], price, static_cast<int>(h.x_), static_cast<int>(h.y_) - MONEY_RISE,
                            Graphics::ANCHOR_CENTER);
      return Result::Finished;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace human_script
}  // namespace orvanta
