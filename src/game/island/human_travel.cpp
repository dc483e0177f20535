// The commands of travel: to the wharf, the choice of vehicle, the voyage, the landing and the walk into an area.

#include <climits>

#include "framework/render/graph.h"
#include "framework/render/vomel_math.h"
#include "game/app/form_manager.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/isometric.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/texts.h"
#include "game/island/human.h"
#include "game/island/human_script.h"
#include "game/island/map.h"
#include "game/island/route_grid.h"
#include "game/screens/main/popups.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"

namespace orvanta::human_script {
namespace {

using data::ChipModel;
using data::Survival;
using Result = CommandResult;

// Phases of IslandOut, kept in c[1]. OUT_CHOOSE has to stay 0, because the builder starts the
// command with that value.
enum OutPhase : int { OUT_CHOOSE, OUT_WAIT_CHOICE, OUT_BALLOON, OUT_RAFT, OUT_VOMELMAN };
constexpr int FLOAT_HEIGHT = 60;
constexpr int RISE_TIME = 60;
constexpr int VOMELMAN_RISE_TIME = 30;
constexpr int FLIGHT_TIME = 40;
constexpr int VOMELMAN_FLIGHT_TIME = 20;
constexpr int LANDING_HEIGHT = 120;

// True when all creatures of the party are in the state, and in the step too if one is given.
// Those without a model or outside the party are passed over, so an empty party counts as ready
// and nobody waits for it.
bool PartyIs(int state, std::optional<int> step = std::nullopt) {
  for (const HumanPtr& creature : apdat().humans_[HUMAN_ENEMY]) {
    if (!creature->enemyModel_ || !creature->enemyModel_->IsForce()) continue;
    if (creature->state_ != state || (step && creature->processStep_ != *step)) return false;
  }
  return true;
}

Point NearestSeaCentre(Human& h) {
  MapChip* sea = h.map_->GetNearCircleSea(static_cast<int>(h.x_), static_cast<int>(h.y_));
  // Without any sea on the map the target is the person's own position, and the move has nowhere
  // to go.
  return sea != nullptr ? sea->GetCenter() : h.GetPosition();
}

int FlightTime(const Human& h) {
  return h.vehicleType_ == Human::VEHICLE_TYPE_VOMELMAN ? VOMELMAN_FLIGHT_TIME : FLIGHT_TIME;
}

Result GoPort(Human& h) {
  // At warp speed the walk is left out: the person is placed on the wharf with the greatest AX, or
  // stays put if there is none. Otherwise a route to the nearest wharf is queued.
  if (player().GetMeetingSpeed() == Player::MEET_SPEED_WARP) {
    const MapChip* furthest = nullptr;
    for (const MapChip* wharf : h.map_->ports_[ChipModel::VEHICLE_PORT_WHARF]) {
      if (furthest == nullptr || wharf->GetAX() > furthest->GetAX()) furthest = wharf;
    }
    if (furthest != nullptr) h.SetPosition(furthest->GetCenter(), DIR_DOWN);
    return Result::Finished;
  }
  if (MapChip* wharf =
          h.map_->GetNearPort(ChipModel::VEHICLE_PORT_WHARF, static_cast<int>(h.x_), static_cast<int>(h.y_))) {
    h.AddCommandMoveRoute(wharf->GetCenter());
  }
  return Result::Finished;
}

Result MeetPort(Human& h) {
  const MapChip* under = h.GetUnderChip();
  // Waiting only makes sense on a wharf. Somebody standing elsewhere, for instance because no
  // wharf was found, goes on at once instead of holding the queue.
  if (under == nullptr || !under->GetModel().CheckType(ChipModel::TYPE_WHARF)) return Result::Finished;
  return PartyIs(Human::ENEMY_STATE_IN_PORT) ? Result::Finished : Result::Waiting;
}

Result IslandOut(Human& h, Command& c) {
  Player& me = player();
  switch (c[1]) {
    case OUT_CHOOSE: {
      // The raft is set before the tools are looked at, so without a flying tool the next call
      // sets out by raft and no dialog opens.
      c[1] = OUT_RAFT;
      const Survival* balloon = me.GetSurvival(Survival::TYPE_MOVE_SKY);
      const Survival* vomelman = me.GetSurvival(Survival::TYPE_VOMEL_MAN);
      if (balloon == nullptr && vomelman == nullptr) return Result::Waiting;
      // Two choices are offered. The sea is always one of them; for the air, VOMEL_MAN takes the
      // place of the balloon when both are owned.
      const Vector<int> tools = {vomelman != nullptr ? int{Survival::TYPE_VOMEL_MAN} : int{Survival::TYPE_MOVE_SKY},
                                 Survival::TYPE_MOVE_SEA};
      const data::Island* island = me.GetSearchIsland();
      const String text = LT("<0>に出発します\n移動方法を選択してください", island != nullptr ? island->GetName() : "");
      h.dialog_ = CreateVehicleSelect(text, tools);
      c[1] = OUT_WAIT_CHOICE;
      apdat().Push(h.dialog_);
      return Result::Waiting;
    }
    case OUT_WAIT_CHOICE:
      // A saved game has no dialog: the choice is offered again.
      if (!h.dialog_) {
        c[1] = OUT_CHOOSE;
        return Result::Waiting;
      }
      // An index of 0 or more means the dialog is still open. Its result is read only after it has
      // closed.
      if (FormManager::GetInstance().GetFormIndex(h.dialog_.get()) >= 0) return Result::Waiting;
      // Any result other than the two flying tools means the raft, so closing the dialog without
      // picking one of them still leads to a departure.
      c[1] = h.dialog_->result_ == Survival::TYPE_MOVE_SKY    ? OUT_BALLOON
             : h.dialog_->result_ == Survival::TYPE_VOMEL_MAN ? OUT_VOMELMAN
                                                              : OUT_RAFT;
      // Lets go of the dialog, so that a later departure does not read this result again.
      h.dialog_.reset();
      return Result::Waiting;
    case OUT_BALLOON:
      // Vehicle and move state are queued before the movement, because they have to be in force
      // when it starts.
      h.AddCommandSetVehicle(Human::VEHICLE_TYPE_BALLOON);
      h.AddCommandChangeMoveState(C3TYPE_SKY);
      h.AddCommandBalloonFloatToMove(NearestSeaCentre(h));
      return Result::Finished;
    case OUT_RAFT: {
      const Point cell = GetCellLocation(h.x_, h.y_);
      // The step to the next cell is made on foot, before the raft and the sea state apply. The
      // route comes last, so it is started with movement by sea. Its target, though, is worked out
      // now, from where the person stands before the step.
      h.AddCommandMove(GetCellCenter(cell.x, cell.y + 1));
      h.AddCommandSetVehicle(Human::VEHICLE_TYPE_RAFT);
      h.AddCommandChangeMoveState(C3TYPE_SEA);
      h.AddCommandMoveRoute(NearestSeaCentre(h));
      return Result::Finished;
    }
    case OUT_VOMELMAN:
      h.AddCommandSetVehicle(Human::VEHICLE_TYPE_VOMELMAN);
      h.AddCommandChangeMoveState(C3TYPE_SKY);
      h.AddComamndVomelManFloatToMove(NearestSeaCentre(h));
      // Removes the points of an earlier flight, so the new track starts empty.
      h.vomelmanTrack_.Clear();
      return Result::Finished;
    default:
      return Result::Waiting;
  }
}

Result BalloonFloatToMove(Human& h, Command& c) {
  // First the rise: calls 1 to 59 ease the height in c[5] towards 60, and the 60th only switches
  // phase. The height then stays as it is while the balloon flies straight to the target.
  if (c[3] == 0) {
    if (++c[4] < RISE_TIME) {
      c[5] = Graph::Easing(0, FLOAT_HEIGHT, RISE_TIME, c[4], 80);
    } else {
      c[4] = 0;
      c[3] = 1;
    }
    return Result::Waiting;
  }
  return h.Move({c[1], c[2]}) ? Result::Finished : Result::Waiting;
}

Result VomelmanFloatToMove(Human& h, Command& c) {
  if (c[3] == 0) {
    // The same rise in half the time: heights are set on calls 1 to 29, and call 30 switches
    // phase.
    if (++c[4] > VOMELMAN_RISE_TIME - 1) {
      c[4] = 0;
      c[3] = 1;
    } else {
      c[5] = Graph::Easing(0, FLOAT_HEIGHT, VOMELMAN_RISE_TIME, c[4], 80);
    }
    return Result::Waiting;
  }
  if (c[3] != 1) return Result::Waiting;
  // Here the flight is handed to a queued route, where the balloon above moves by itself, so this
  // command ends as soon as the rise is over.
  h.AddCommandMoveRoute({c[1], c[2]});
  return Result::Finished;
}

Result Sailing(Human& h) {
  Player& me = player();
  WorldMap& world = *apdat().worldMap_;
  // The island travelled to has no map yet: it is built on landing.
  const std::optional<Point> destination = world.GetPortPoint(me.searchIslandIndex_);
  // An island without a port has no place on the chart: the voyage sets out from the port it makes for, not from the
  // chart's corner.
  const std::optional<Point> departure = world.GetPortPoint(*h.map_);
  // The start falls back from the home port to the port of destination and last to the origin. If
  // only the destination is missing, the target below becomes the start and the voyage has no
  // length.
  const Point from = departure.value_or(destination.value_or(Point{}));
  // From here until the landing, x_ and y_ are a place on the world chart and not on an island
  // map.
  h.x_ = static_cast<float>(from.x);
  h.y_ = static_cast<float>(from.y);
  const Point to = destination.value_or(from);
  if (h.moveState_ == C3TYPE_SKY) {
    h.mapMoveMode_ = Human::MAP_MOVE_MODE_SKY;
    // Kept in 64 bits so that the squares below cannot overflow. A distance of 30 by 40 gives a
    // length of 50, against which the progress starts at 0.
    const int64_t dx = to.x - static_cast<int>(h.x_);
    const int64_t dy = to.y - static_cast<int>(h.y_);
    me.sailingMoveLengthNow_ = 0;
    me.sailingMoveLengthMax_ = static_cast<float>(VomelMath::Sqrt(dx * dx + dy * dy));
    h.AddCommandMapMoveBalloon(to);
  } else if (h.moveState_ == C3TYPE_SEA) {
    // By sea the voyage is an ordinary route; the lengths above are set for a flight only.
    h.AddCommandMoveRoute(to);
    h.mapMoveMode_ = Human::MAP_MOVE_MODE_SEA;
  }
  me.ChangeSailingBottomState(Player::SAILING_BOTTOM_STATE_OPEN);
  return Result::Finished;
}

Result MapMoveBalloon(Human& h, Command& c) {
  const int length = FlightTime(h);
  // Three phases of rise, flight and descent, with c[4] going back to 0 between them. Rise and
  // descent last 40 calls each, or 20 with VOMELMAN; the flight lasts until Move reports arrival.
  switch (c[3]) {
    case 0:
      if (++c[4] >= length) {
        c[4] = 0;
        c[3] = 1;
      } else {
        c[5] = Graph::Easing(0, FLOAT_HEIGHT, length, c[4], 80);
      }
      return Result::Waiting;
    case 1:
      if (h.Move({c[1], c[2]})) {
        c[4] = 0;
        c[3] = 2;
      }
      return Result::Waiting;
    default:
      if (++c[4] >= length) return Result::Finished;
      c[5] = Graph::Easing(FLOAT_HEIGHT, 0, length, c[4], 80);
      return Result::Waiting;
  }
}

Result IslandIn(Human& h) {
  Player& me = player();
  h.mapMoveMode_ = Human::MAP_MOVE_MODE_NONE;
  me.ChangeSailingBottomState(Player::SAILING_BOTTOM_STATE_CLOSE);
  // The map is exchanged before the wharves are looked up, since everything below must refer to
  // the island reached.
  h.map_ = me.LoadSearchMap();
  me.mapEnemy_.Clear();
  me.mapApperEnemyCount_ = -1;
  const ChipList& wharves = h.map_->ports_[ChipModel::VEHICLE_PORT_WHARF];
  const Point wharf = wharves.IsEmpty() ? h.GetPosition() : wharves[0]->GetCenter();
  const bool byAir = h.moveState_ == C3TYPE_SKY;
  // From the air the person is put right at the wharf and comes down there. By sea the start is
  // the sea nearest to the wharf, and a route leads in; without sea it starts at the wharf itself.
  if (byAir) {
    h.x_ = static_cast<float>(wharf.x);
    h.y_ = static_cast<float>(wharf.y + Human::humanMoveOffset_);
    // The descent happens on the spot, so the target is left at zero.
    h.AddCommandBalloonArriveDown({0, 0});
  } else {
    MapChip* sea = h.map_->GetNearCircleSea(wharf.x, wharf.y);
    const Point start = sea != nullptr ? sea->GetCenter() : wharf;
    h.SetPosition(start.x, start.y + Human::humanMoveOffset_, h.dir_);
    h.AddCommandMoveRoute(wharf);
  }
  // Queued after the arrival and not set directly: the descent still takes its length from the
  // vehicle, and the route by raft still needs the sea state.
  h.AddCommandSetVehicle(Human::VEHICLE_TYPE_NONE);
  h.AddCommandChangeMoveState(C3TYPE_DEFAULT);
  if (data::Island* island = me.GetSearchIsland()) {
    if (!island->HasArrived()) {
      // Marks the island as reached before its arrival screen is pushed. Later visits get a short
      // message instead of that screen.
      island->firstArrive_ = YES;
      apdat().Push(CreateArriveIsland(*island, !byAir));
      apdat().Push(CreateArriveSearchIsland());
    } else {
      apdat().Push(CreateArriveSearchIsland());
      AddPopup(LT("<0>に到着しました", island->GetName()), h.characterIndex_);
    }
  }
  // Last in the queue, so the search state begins only once the person has landed.
  h.AddCommandState(Human::STATE_SEARCH_ISLAND);
  return Result::Finished;
}

Result BalloonArriveDown(Human& h, Command& c) {
  // Only phase 0 exists here, the descent from a height of 120 to 0. The vehicle decides whether
  // it takes 40 calls or 20.
  if (c[3] != 0) return Result::Waiting;
  const int length = FlightTime(h);
  if (++c[4] >= length) return Result::Finished;
  c[5] = Graph::Easing(LANDING_HEIGHT, 0, length, c[4], 80);
  return Result::Waiting;
}

Result GoArea(Human& h) {
  Player& me = player();
  me.state_ = Player::STATE_GOING;
  const data::Course* course = me.GetSearchCourse();
  const data::Area* area = course != nullptr ? course->GetArea() : nullptr;
  const Point cell = GetCellLocation(static_cast<int>(h.x_), static_cast<int>(h.y_));
  const Point centre = GetCellCenter(cell.x, cell.y);
  // First to the standing point inside the present cell, then along the route to the area. Without
  // an area or a way into it the route is left out and the search still follows.
  h.AddCommandMove({centre.x, centre.y + Human::humanMoveOffset_});
  if (area != nullptr) {
    if (MapChip* gate = h.map_->GetNearAreaChip(*area, static_cast<int>(h.x_), static_cast<int>(h.y_))) {
      h.AddCommandMoveRoute(gate->GetCenter());
    }
  }
  h.AddCommandHide(0);
  h.AddCommandStartSearch(area != nullptr ? area->id_ : -1);
  // The next step is worked out now, from the present one, but takes effect only after the search
  // has started. A change of processStep_ in between would be overwritten.
  h.AddCommandSetProcessStep(h.processStep_ + 1);
  return Result::Finished;
}

Result StartSearch() {
  Player& me = player();
  // On the home island the search waits until the party's creatures are on their way to the area
  // and at step 1. On other islands it starts at once.
  if (me.searchIslandIndex_ == me.GetHomeMap()->id_ && !PartyIs(Human::ENEMY_STATE_GO_AREA, 1)) {
    return Result::Waiting;
  }
  me.StartSearch();
  return Result::Finished;
}

}  // namespace

std::optional<CommandResult> RunTravel(Human& h, Command& c) {
  switch (c[0]) {
    case Human::SCR_GO_PORT:
      return GoPort(h);
    case Human::SCR_MEET_PORT:
      return MeetPort(h);
    case Human::SCR_ISLAND_OUT:
      return IslandOut(h, c);
    case Human::SCR_BALLOON_FLOAT_TO_MOVE:
      return BalloonFloatToMove(h, c);
    case Human::SCR_VOMELMAN_FLOAT_TO_MOVE:
      return VomelmanFloatToMove(h, c);
    case Human::SCR_SAILING:
      return Sailing(h);
    case Human::SCR_MAP_MOVE_BALLOON:
      return MapMoveBalloon(h, c);
    case Human::SCR_ISLAND_IN:
      return IslandIn(h);
    case Human::SCR_BALLOON_ARRIVE_DOWN:
      return BalloonArriveDown(h, c);
    case Human::SCR_GO_AREA:
      return GoArea(h);
    case Human::SCR_START_SEARCH:
      return StartSearch();
    default:
      return std::nullopt;
  }
}

}  // namespace orvanta::human_script
