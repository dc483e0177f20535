// The opening of a road or railway route on the world map: every chip of the route drops into place from above while
// the camera follows, and then the route is recorded and the island gets its first car or train.

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/form_manager_base.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/world_chip_model.h"
#include "game/gameutil/arrays.h"
#include "game/gameutil/sounds.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"
#include "generated/events.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

// Runs as a chain of steps in Process: two fades, a camera pan, the fall, and finally Open, which
// stores the result and closes the form. SetUp gathers the route from the world map and skips the
// fades when the game form is in a mode other than the main one. Pan turns route_ into falling_,
// which Fall then moves and Paint draws. frame_ serves both Pan and Fall, so Pan sets it back to
// zero before handing over.
enum Type : int { OPEN_ROAD_TYPE_CAR, OPEN_ROAD_TYPE_TRAIN };
// The order carries meaning: Paint treats the values up to OPEN_ROAD_STEP_FADE_OUT as fades, and
// Process sends whatever follows the camera step to Fall.
enum Step : int { OPEN_ROAD_STEP_FADE_IN, OPEN_ROAD_STEP_FADE_OUT, OPEN_ROAD_STEP_CAMERA, OPEN_ROAD_STEP_FALL_CHIP };
constexpr int FADE_FRAMES = 10;
constexpr int PAN_FRAMES = 20;
constexpr int FALL_HEIGHT = 200;
constexpr int FALL_FRAMES = 10;
constexpr int BOUNCE = 5;
constexpr int BOUNCE_FRAMES = 5;
constexpr int ROAD_VEHICLE = 1;
constexpr int TRAIN_VEHICLE = 2;
constexpr int TALK_OF_CLIENT = 3;

/// A chip of the route on its way down.
struct FallingChip {
  // Fall compares these by order: a chip in a state below LANDED still holds back Open.
  enum State : int { WAITING, FALLING, BOUNCING, LANDED, FINISHED };
  int x = 0;
  int y = 0;
  int height = 0;
  // Calls of Fall left before the chip leaves WAITING: 3 starts it on the third call, 0 or 1 on
  // the first.
  int delay = 0;
  int targetY = 0;
  int state = WAITING;
  int counter = 0;
  int startY = 0;
  int modelId = 0;
};

class OpenRoadForm final : public SubForm {
 public:
  OpenRoadForm(int openType, int clientIndex, int islandID)
      : SubForm(TYPE_OPEN_ROAD), openType_(openType), clientIndex_(clientIndex), islandID_(islandID) {}

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  bool Pan();
  bool Fall();
  /// Records the opening once the whole route has landed.
  bool Open();
  bool IsCar() const { return openType_ == OPEN_ROAD_TYPE_CAR; }
  /// The end of the route where the fall begins: the last chip for a road, the first for a railway.
  const WorldChip& StartChip() const { return IsCar() ? *route_[route_.Size() - 1] : *route_[0]; }
  // Indexes the route as StartChip does, so both need at least one chip; Pan turns an empty route
  // away before either is used.
  const WorldChip& EndChip() const { return IsCar() ? *route_[0] : *route_[route_.Size() - 1]; }

  int openType_;
  int clientIndex_;  ///< The speaker of the opening talk.
  int islandID_;
  int processStep_ = OPEN_ROAD_STEP_FADE_IN;
  int fadeFrame_ = 0;
  // The pointers lead to the world map's own chips, so the map must keep them in place while this
  // form is open.
  Vector<WorldChip*> route_;  ///< In map order.
  Vector<FallingChip> falling_;
};

void OpenRoadForm::SetUp() {
  GameForm* game = apdat().frmGame_.get();
  processStep_ = game != nullptr && game->mode_ != GameForm::MODE_MAIN ? OPEN_ROAD_STEP_CAMERA : OPEN_ROAD_STEP_FADE_IN;
  route_.Clear();
  // Without a world map the route stays empty, and the camera step then goes straight to Open.
  if (!apdat().worldMap_) return;
  WorldMap& map = *apdat().worldMap_;
  for (int y = 0; y < map.GetHeightNum(); ++y) {
    for (int x = 0; x < map.GetWidthNum(); ++x) {
      WorldChip& chip = map.mapchips_[y][x];
      const data::WorldChipModel* model = apdat().worldChipModelList_.Find(chip.modelId_);
      if (model != nullptr && (IsCar() ? model->IsRoad() : model->IsRailroad())) route_.Add(&chip);
    }
  }
}

bool OpenRoadForm::Process() {
  formMan().DrawAllForms();
  GameForm* game = apdat().frmGame_.get();
  if (game) game->layers_.refreshTopBar_ = true;
  switch (processStep_) {
    case OPEN_ROAD_STEP_FADE_IN:
      // The count rises before the test, so ten calls return here and the eleventh changes the
      // game's state between the two fades.
      if (++fadeFrame_ <= FADE_FRAMES) return true;
      PlayBgm(-1);
      if (game) game->ChangeState(GameForm::STATE_MAP);
      fadeFrame_ = 0;
      processStep_ = OPEN_ROAD_STEP_FADE_OUT;
      return true;
    case OPEN_ROAD_STEP_FADE_OUT:
      if (++fadeFrame_ > FADE_FRAMES) processStep_ = OPEN_ROAD_STEP_CAMERA;
      return true;
    case OPEN_ROAD_STEP_CAMERA:
      return Pan();
    default:
      return Fall();
  }
}

bool OpenRoadForm::Pan() {
  // Without a route there is nothing to show; it is recorded at once.
  if (route_.IsEmpty()) return Open();
  GameForm* game = apdat().frmGame_.get();
  if (++frame_ < PAN_FRAMES) {
    if (game) {
      const WorldChip& start = StartChip();
      // Each frame eases from the cursor's present position, not from where the pan began.
      const int x = Graph::Easing(game->camera_.mapCursorX_, start.drawX_, PAN_FRAMES, frame_, 80);
      const int y = Graph::Easing(game->camera_.mapCursorY_, start.drawY_, PAN_FRAMES, frame_, 80);
      game->SetCursor(x, y, false);
    }
    return true;
  }
  frame_ = 0;
  falling_.Clear();
  const int n = route_.Size();
  for (int i = 0; i < n; ++i) {
    const WorldChip& chip = *route_[i];
    // The delays make the fall run from StartChip to EndChip. With four chips in map order a road
    // gets 12, 9, 6, 3 and a railway 0, 3, 6, 9.
    falling_.Add({.x = chip.drawX_,
                  .y = chip.drawY_ - FALL_HEIGHT,
                  .height = chip.height_,
                  .delay = IsCar() ? 3 * (n - i) : 3 * i,
                  .targetY = chip.drawY_,
                  .startY = chip.drawY_ - FALL_HEIGHT,
                  .modelId = chip.modelId_});
  }
  processStep_ = OPEN_ROAD_STEP_FALL_CHIP;
  return true;
}

bool OpenRoadForm::Fall() {
  bool moving = false;
  bool landed = true;
  for (FallingChip& chip : falling_) {
    switch (chip.state) {
      case FallingChip::WAITING:
        if (--chip.delay < 1) {
          chip.counter = 0;
          chip.state = FallingChip::FALLING;
        }
        break;
      case FallingChip::FALLING:
        // Ten eased calls take the chip to 5 below its place, and the eleventh plays the sound and
        // pins it there. The bounce takes six more in the same way, so a chip lands 17 calls after
        // it left WAITING.
        if (++chip.counter <= FALL_FRAMES) {
          chip.y = Graph::Easing(chip.startY, chip.targetY + BOUNCE, FALL_FRAMES, chip.counter, 80);
        } else {
          PlaySe(RESSND_SE_DESTRUCT);
          chip.y = chip.targetY + BOUNCE;
          chip.counter = 0;
          chip.state = FallingChip::BOUNCING;
        }
        break;
      case FallingChip::BOUNCING:
        if (++chip.counter <= BOUNCE_FRAMES) {
          chip.y = Graph::Easing(chip.targetY + BOUNCE, chip.targetY, BOUNCE_FRAMES, chip.counter, 80);
        } else {
          chip.y = chip.targetY;
          chip.counter = 0;
          chip.state = FallingChip::LANDED;
        }
        break;
      default:
        break;
    }
    // Tested after the switch, so the camera sets off in the same call as the first chip.
    if (chip.state != FallingChip::WAITING) moving = true;
    if (chip.state < FallingChip::LANDED) landed = false;
  }
  const int n = route_.Size();
  if (moving) {
    ++frame_;
    if (GameForm* game = apdat().frmGame_.get()) {
      const WorldChip& from = StartChip();
      const WorldChip& to = EndChip();
      // The camera has 5 frames for each chip, which can be less than the fall needs, so the step
      // is held at the length. For a road of one chip the length is 5, while frame_ reaches 18 by
      // the landing.
      const int length = std::max(5 * n, 1);
      const int step = std::min(frame_, length);
      game->SetCursor(Graph::Easing(from.drawX_, to.drawX_, length, step, 80),
                      Graph::Easing(from.drawY_, to.drawY_, length, step, 80), false);
    }
  }
  // The route is recorded once every chip has landed, however long that took: a short route has counted past any
  // fixed limit by then.
  return landed ? Open() : true;
}

// The flag is set whether or not the talk and the island are found; a missing one is just skipped.
bool OpenRoadForm::Open() {
  for (FallingChip& chip : falling_) chip.state = FallingChip::FINISHED;
  Player& me = player();
  const bool car = IsCar();
  me.eventFlag_[car ? Player::FLAG_ROAD_OK : Player::FLAG_RAIL_ROAD_OK] = YES;
  if (data::FixEvent* talk = apdat().eventList_.Find(car ? data::EV_CAR_ROAD_OPEN_OK : data::EV_TRAIN_ROAD_OPEN_OK)) {
    talk->ExeTutorial(TALK_OF_CLIENT, clientIndex_);
  }
  if (data::Island* island = apdat().islandList_.Find(islandID_)) {
    island->AddNewVehicle(car ? ROAD_VEHICLE : TRAIN_VEHICLE);
  }
  me.UpdataMapInfo();
  return Pop();
}

void OpenRoadForm::Paint(Graphics& g) {
  if (processStep_ <= OPEN_ROAD_STEP_FADE_OUT) {
    FadeEffect(g, processStep_ == OPEN_ROAD_STEP_FADE_IN, fadeFrame_);
    return;
  }
  if (processStep_ != OPEN_ROAD_STEP_FALL_CHIP || !apdat().frmGame_) return;
  const GameForm& game = *apdat().frmGame_;
  const auto origin = g.ScopedOrigin(0, 0, false);
  const auto clip = g.ScopedImageClip(GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H);
  // The nearer chips are drawn over the farther ones.
  Lib::Sort(false, falling_, [](const FallingChip& chip) { return chip.y; });
  const ResourceManager& chips = *apdat().resWorldChip_;
  // The sort has reordered falling_ itself, so its indexes no longer match route_. Fall can carry
  // on because each entry holds its own delay, target and counter.
  for (const FallingChip& chip : falling_) {
    const int x = GameForm::VIEW_X + chip.x - game.camera_.camX_;
    int y = GameForm::VIEW_Y + chip.y - game.camera_.camY_;
    if (chip.height != 0) {
      // The lift comes off y before the model is drawn, so the model rises together with its base.
      // The clamp keeps the index inside the table.
      y -= WorldMap::heightList[std::clamp(chip.height, 0, static_cast<int>(WorldMap::heightList.size()) - 1)];
      chips.DrawSeb(g, x, y, 0, chip.height);
    }
    if (const data::WorldChipModel* model = apdat().worldChipModelList_.Find(chip.modelId)) {
      chips.DrawSeb(g, x, y, model->seb_);
    }
  }
}

}  // namespace

// Only OPEN_ROAD_TYPE_CAR selects a road; any other openType is handled as a railway.
SubFormPtr CreateOpenRoad(int openType, int clientIndex, int islandID) {
  return std::make_shared<OpenRoadForm>(openType, clientIndex, islandID);
}

}  // namespace orvanta
