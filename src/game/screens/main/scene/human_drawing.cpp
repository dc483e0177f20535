// People in the scene.

#include <cstdlib>
#include <exception>
#include <optional>

#include "framework/core/config.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/harvest.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gamedata/world_chip_model.h"
#include "game/gameutil/maths.h"
#include "game/island/human.h"
#include "game/island/map_chip.h"
#include "game/screens/main/scene/scene_list.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"
#include "generated/res_body.h"
#include "generated/res_enemy.h"
#include "generated/vehicles.h"

namespace orvanta {
namespace {

/// The element of a flying command that holds the height above the ground.
constexpr int FLIGHT_HEIGHT = 5;
// The mascot's height whenever the current command holds none of its own.
constexpr int CRUISING_HEIGHT = 60;
// Counted in draws. A track loses one life before it is first shown, so its strengths run 160,
// 120, 80, 40 and at most four tracks are visible.
constexpr int TRACK_LIFE = 5;
constexpr int TRACK_STRENGTH_PER_LIFE = 40;
// The value of element 1 of a SCR_DOJO command that puts the person inside.
constexpr int DOJO_TRAINING = 1;
/// The texture id of a frame that sends an animation back to an earlier one.
constexpr int LOOP_MARKER = -99;

// Looks only at the command at the head of the script; the ones queued behind it do not count.
bool IsDoing(const Human& human, auto... opcodes) { return (human.script_.IsHead(opcodes) || ...); }

// True only for commands that hold a height at FLIGHT_HEIGHT, which lets the ride drawings read
// that element.
bool IsFlying(const Human& human) {
  return IsDoing(human, Human::SCR_BALLOON_FLOAT_TO_MOVE, Human::SCR_MAP_MOVE_BALLOON, Human::SCR_BALLOON_ARRIVE_DOWN);
}

// Two cases count: standing on sea within one pixel of its surface, or sailing over a world map
// cell whose model is sea. drawH_ is in fractions of a pixel, hence the division. The cell may
// have no chip or no model, and then there is no raft.
bool IsOnRaft(const Human& human) {
  if (std::abs(human.drawH_ / Human::HEIGHT_UNIT) <= 1 && human.CheckOnSea()) return true;
  if (!human.CheckSailing()) return false;
  const Point cell = WorldMap::GetCellLocation(static_cast<int>(human.x_), static_cast<int>(human.y_));
  const WorldChip* chip = apdat().worldMap_->GetAryMapChip(cell.x, cell.y);
  return chip != nullptr && chip->GetModel() != nullptr && chip->GetModel()->IsSea();
}

// Call only while IsFlying holds, since the height is read from the head command.
void DrawBalloonRide(Graphics& g, const Human& human, int x, int y) {
  const int height = human.script_[0][FLIGHT_HEIGHT];
  apdat().vehicleList_[data::VEHICLE_BALLOON].DrawMain(g, x, y, height, 0, 0);
  // Cuts the rider off 8 pixels above the feet, so that the legs seem to be in the basket. With y
  // = 100 and height = 40 the feet are at 60 and only rows 32 to 51 are painted.
  const auto aboveBasket = g.ScopedImageClip(x - 12, y - height - 28, 24, 20);
  apdat().charList_[human.characterIndex_].Draw(g, x, y - height, RESBODY_SEB_WALK_RIGHT, 0);
}

void DrawMascot(Graphics& g, const Human::Track& at) {
  const data::VehicleModel& model = apdat().vehicleList_[data::VEHICLE_FLIER];
  if (at.onIsland) {
    model.DrawMain(g, at.x, at.y, at.height, 0, at.dir);
  } else {
    model.DrawMap(g, at.x, at.y, at.height, 0, at.dir);
  }
}

// Draws the mascot over its fading trail. The trail is kept in the person and ages here, so each
// call counts as one frame of it; drawing the same person twice in a frame would shorten the
// trail.
void DrawMascotRide(Graphics& g, Human& human, int x, int y) {
  const bool steered = IsFlying(human) || IsDoing(human, Human::SCR_VOMELMAN_FLOAT_TO_MOVE);
  const Human::Track now = {.x = x,
                            .y = y,
                            .height = steered ? human.script_[0][FLIGHT_HEIGHT] : CRUISING_HEIGHT,
                            .dir = human.dir_,
                            .life = TRACK_LIFE,
                            .onIsland = !IsDoing(human, Human::SCR_MAP_MOVE_BALLOON)};
  Vector<Human::Track>& trail = human.vomelmanTrack_;
  for (Human::Track& track : trail) --track.life;
  // Tracks hold drawing positions of one view, either island or world map. Those from the other
  // view would appear in the wrong place after a change, so they go at once.
  trail.RemoveIf([&](const Human::Track& track) { return track.life < 1 || track.onIsland != now.onIsland; });
  for (int i = trail.Size() - 1; i >= 0; --i) {
    const auto faded = g.ScopedRenderMode(Graphics::OP_ADD, TRACK_STRENGTH_PER_LIFE * trail[i].life);
    DrawMascot(g, trail[i]);
  }
  DrawMascot(g, now);
  // Added after drawing, so the present position is not also painted as its own afterimage.
  trail.Add(now);
}

// Goods are carried in front of the body, so they are painted before it when the person faces up
// or left, and after it otherwise. A shopHarvest_ of -1 means empty hands.
void DrawPerson(Graphics& g, const Human& human, int x, int y) {
  const Human::Pose pose = human.GetDrawInfo();
  const data::Harvest* goods = human.shopHarvest_ == -1 ? nullptr : &apdat().harvestList_[human.shopHarvest_];
  const bool facesAway = human.dir_ == DIR_UP || human.dir_ == DIR_LEFT;
  const int goodsX = human.dir_ == DIR_UP || human.dir_ == DIR_RIGHT ? x + 6 : x - 6;
  if (goods != nullptr && facesAway) {
    // The passing pose moves the goods 4 pixels left and 2 up: facing up at x = 50, they go from
    // 56 to 52.
    const bool handsOver = pose.seb == RESBODY_SEB_PASS;
    goods->DrawCenterIcon(g, handsOver ? goodsX - 4 : goodsX, handsOver ? y - 6 : y - 4);
  }
  apdat().charList_[human.characterIndex_].Draw(g, x, y, pose.seb, pose.frame);
  if (Config::DEBUG && human.type_ == Human::TYPE_GUEST) {
    g.SetColor(Graphics::RED);
    g.DrawString(human.state_, x, y - 20, Graphics::ANCHOR_CENTER);
  }
  if (goods != nullptr && !facesAway) goods->DrawCenterIcon(g, goodsX, y - 4);
}

/// Whether the creature, drawn so, paints anything within `view`. Where its frame cannot be read, it is drawn, to
/// report the fault.
bool Reaches(data::Enemy& creature, Graphics& g, int px, int py, const Human::Pose& pose, const Box& view) {
  try {
    // The arguments must match those of the Draw call in Human::Draw, or the test would judge a
    // different picture. No box means that nothing would be painted.
    const std::optional<Box> box = creature.GetDrawnBox(g, px, py, 0, pose.seb, pose.frame, true, false);
    return box && box->x < view.x + view.width && view.x < box->x + box->width && box->y < view.y + view.height &&
           view.y < box->y + box->height;
  } catch (const std::exception&) {
    return true;
  }
}

}  // namespace

// Only people on the map being shown enter the list. The height above the ground lifts paint_ but
// not the depth, so someone in the air is still sorted by the ground below. With ofY 10, drawY_
// 100 and a lift of 20 pixels, the person is painted at 90 and sorted at 110 plus riseHeight_.
void Human::RegistZSort(int index, int ofX, int ofY) {
  if (!Visible() || map_ == nullptr || map_ != player().GetCurrentMap()) return;
  paint_ = {ofX + drawX_, ofY + drawY_ - drawH_ / HEIGHT_UNIT};
  sceneList().InsertGameObject({.type = type_ == TYPE_ENEMY ? GOBJTYPE_ENEMY : GOBJTYPE_HUMAN,
                                .id = index,
                                .depth = ofY + drawY_ + riseHeight_,
                                .seb = type_,
                                .frame = dir_,
                                .x = paint_.x,
                                .y = paint_.y});
}

// The first rule that applies wins: an overwriting pose, then a worker's pose if both its parts
// are set, then the pose for the ground. Adding dir_ relies on the four directions of each pose
// having consecutive ids in the order of the DIR_ values.
Human::Pose Human::GetDrawInfo() const {
  if (overwriteSeb_ != -1) return {overwriteSeb_, frame_};
  if (workerSeb_ != -1 && workerFrame_ != -1) return {workerSeb_, workerFrame_};
  if (type_ == TYPE_ENEMY) return {RESENEMY_SEB_WALK_UP + dir_, frame_};
  if (IsOnRaft(*this)) return {RESBODY_SEB_RAFT_UP + dir_, frame_};
  return {(CheckOnWater() ? RESBODY_SEB_SWIM_WALK_UP : RESBODY_SEB_WALK_UP) + dir_, frame_};
}

bool Human::IsIndoors() const {
  const MapChip* chip = GetUnderChip();
  if (chip == nullptr || !chip->GetModel().HidesPeopleInside()) return false;
  // For guests the command alone decides; the house rule at the end is not for them.
  if (type_ == TYPE_GUEST) return IsDoing(*this, SCR_VISIT_ACTION, SCR_VISIT_HOTEL);
  if (IsDoing(*this, SCR_REST_HOUSE, SCR_ENEMY_REST_HEAL)) return true;
  if (IsDoing(*this, SCR_DOJO) && script_[0][1] == DOJO_TRAINING) return true;
  // The way in is at the middle of the cell, well inside the walls: one drawn there on the way in or out would stand
  // on the roof.
  return chip == GetHouseChip() && !chip->building_->IsBuild();
}

// Rides come before the indoor test, so a rider stays visible above a building. A balloon owner
// who is not flying is drawn as a person on foot. Only creatures are tested against view, and a
// null view turns that test off.
void Human::Draw(Graphics& g, int px, int py, const Box* view) {
  if (vehicleType_ == VEHICLE_TYPE_BALLOON && IsFlying(*this)) return DrawBalloonRide(g, *this, px, py);
  if (vehicleType_ == VEHICLE_TYPE_VOMELMAN) return DrawMascotRide(g, *this, px, py);
  if (IsIndoors()) return;
  if (type_ != TYPE_ENEMY) return DrawPerson(g, *this, px, py);
  const Pose pose = GetDrawInfo();
  // A creature out of view still gets SkipDraw in place of its Draw, so its model is told of the
  // frame either way.
  if (view != nullptr && !Reaches(*enemyModel_, g, px, py, pose, *view)) return enemyModel_->SkipDraw();
  enemyModel_->Draw(g, px, py, 0, pose.seb, pose.frame, enemyModel_->workFlash_ > 0, true, false);
}

void Player::Draw(Graphics& g, int x, int y, int seb, int frame) const { GetCharacter().Draw(g, x, y, seb, frame); }
void Player::DrawUnlit(Graphics& g, int x, int y, int seb, int frame) const {
  GetCharacter().DrawUnlit(g, x, y, seb, frame);
}

// Gives the frame after this one. The last frame repeats, without counting as a loop. A marker
// frame is never returned: its u holds the frame to go back to, so from frame 5, with a marker at
// 6 whose u is 2, the result is 2 with looped set.
LoopFrame Player::GetNextLoopFrame(int sebID, int frame) {
  const Seb& seb = *apdat().resBody_->seb[sebID];
  if (frame + 1 >= seb.GetMaxFrame()) return {.frame = frame};
  const Sprite next = seb.GetSprite(frame + 1, 0);
  return next.texId == LOOP_MARKER ? LoopFrame{.frame = next.u, .looped = true} : LoopFrame{.frame = frame + 1};
}

}  // namespace orvanta
