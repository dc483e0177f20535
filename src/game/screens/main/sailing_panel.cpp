/*
 * Runs the leader's voyage strip in two halves that meet in the player's state. ProSailing counts
 * down to a creature, moves it towards the vessel and starts the battle on contact, while
 * DrawSailing paints the same voyage and holds at most one creature's picture at a time. Positions
 * share one strip scale, two pixels for each unit of sailingMoveLengthNow_, and scrolling is added
 * only when drawing. The steps judge contact by the true distance sailed, whereas the picture
 * follows an eased camera, so the two may differ by a few pixels.
 */
#include "game/screens/main/sailing_panel.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/caught_errors.h"
#include "framework/core/log.h"
#include "framework/core/record_store.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/graph.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/gamedata/island.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/random.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/sprites.h"
#include "game/island/human.h"
#include "game/island/route_grid.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/map_effects.h"
#include "game/state/app_data.h"
#include "game/state/constants.h"
#include "game/state/player.h"
#include "game/state/player_records.h"
#include "game/view/game_view.h"
#include "game/world/world_map.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_enemy.h"
#include "generated/res_game.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

// Strip pixels per step. The band of contact is 2 * RUN_REACH = 32 wide, so a step of 6 cannot
// carry the creature over a resting vessel.
constexpr int RUN_STEP = 6;
constexpr int RUN_REACH = 16;
// A leaping creature starts its jump within LEAP_START of the vessel and strikes within
// LEAP_REACH. The first must stay the larger, or contact would come before the jump shows.
constexpr int LEAP_START = 60;
constexpr int LEAP_REACH = 20;
constexpr int VESSEL_OFFSET = 30;
constexpr int STRIP_HEIGHT = 31;
constexpr int SCROLL_MARGIN = 90;
// Bounds of the wait for a creature, counted in calls of ProSailing.
constexpr int EARLIEST_BY_AIR = 100;
constexpr int EARLIEST_BY_SEA = 200;
constexpr int LATEST = 400;
constexpr int RUN_IN_Y = 30;
constexpr int LEAP_Y = 110;
/// The vehicle model that draws the mascot when it carries the leader through the air.
constexpr int LEADER_FLIER_MODEL = 7;

bool ByAir(const Human& leader) { return leader.moveState_ == C3TYPE_SKY; }

// The vessel's place on the strip before scrolling, from the true distance and not the eased
// camera: 50 sailed gives 130.
int VesselAt() { return 2 * static_cast<int>(player().sailingMoveLengthNow_) + VESSEL_OFFSET; }

/// Advances the creature on its way; true once it has reached the vessel.
bool Approach(Encounter& e) {
  const int vessel = VesselAt();
  if (e.kind == Encounter::RUNS_IN) {
    e.x += e.dir == DIR_RIGHT ? RUN_STEP : -RUN_STEP;
    ++e.frame;
    if (std::abs(vessel - e.x) > RUN_REACH) return false;
  } else if (e.kind == Encounter::LEAPS_OUT) {
    // The creature itself stays put here; the vessel closes the gap by sailing on, and the frame
    // only drives the height of the jump.
    if (std::abs(vessel - e.x) <= LEAP_START) ++e.frame;
    if (std::abs(vessel - e.x) > LEAP_REACH) return false;
  } else {
    return false;
  }
  e.approaching = 0;
  return true;
}

/// A group from the island's table for this way of travel, or none.
std::optional<int> ChooseGroup(const Vector<data::Island::GroupChance>& table) {
  if (table.IsEmpty()) return std::nullopt;
  // A negative chance can never match a roll, so a table holding nothing else would keep the loop
  // below running forever.
  bool possible = false;
  for (const auto& row : table) possible = possible || row.chance >= 0;
  if (!possible) return std::nullopt;
  while (true) {
    // Every row gets a fresh roll and the first match wins, so earlier rows are favoured and the
    // chances need not add up to 100.
    for (const auto& row : table) {
      if (row.chance >= GetRandInt(101)) return row.group;
    }
  }
}

// Called only while no creature is under way. A count of -1 means that no wait has been drawn yet;
// a drawn wait of 100 lets 100 calls pass and acts on the next. If the cell has no island or no
// usable group, the count is already back at -1, so the next call draws a new wait.
void ScheduleOrAddCreature(Player& me) {
  const Human& leader = *me.human_;
  const bool air = ByAir(leader);
  if (me.mapApperEnemyCount_ == -1) me.mapApperEnemyCount_ = GetRand(air ? EARLIEST_BY_AIR : EARLIEST_BY_SEA, LATEST);
  if (--me.mapApperEnemyCount_ >= 0) return;
  me.mapApperEnemyCount_ = -1;
  const Point cell = WorldMap::GetCellLocation(static_cast<int>(leader.x_), static_cast<int>(leader.y_));
  const WorldChip* chip = apdat().worldMap_->GetAryMapChip(cell.x, cell.y);
  const data::Island* island = chip != nullptr ? chip->GetIsland() : nullptr;
  if (island == nullptr) return;
  const std::optional<int> group = ChooseGroup(air ? island->skyEnemy_ : island->seaEnemy_);
  if (!group || !apdat().groupList_.Has(*group)) return;
  Encounter e;
  e.kind = Encounter::LEAPS_OUT;
  if (leader.moveState_ == C3TYPE_SEA) e.kind = GetRandInt(100) > 50 ? Encounter::LEAPS_OUT : Encounter::RUNS_IN;
  if (e.kind == Encounter::LEAPS_OUT) {
    // Already inside LEAP_START, so the jump begins at once. At sea with 50 sailed, the vessel is
    // at 130 and the creature at 160; contact comes at 140, when 55 are sailed. By air the extra
    // 10 delays it to 60.
    e.x = VesselAt() + VESSEL_OFFSET + (air ? 10 : 0);
    e.y = LEAP_Y;
    e.dir = DIR_LEFT;
  } else {
    e.y = RUN_IN_Y;
    if (GetRandInt(100) > 50) {
      // Runners start well outside the route: 230 or more behind the vessel, or 210 beyond the
      // goal, which is drawn at 30 plus the route's length.
      e.x = -200;
      e.dir = DIR_RIGHT;
    } else {
      e.x = 2 * static_cast<int>(me.sailingMoveLengthMax_) + 240;
      e.dir = DIR_LEFT;
    }
  }
  // The group's leader stands for the whole group on the strip; groupID is kept beside it.
  e.enemyID = apdat().groupList_[*group].GetGroupLeader();
  e.approaching = 1;
  e.groupID = *group;
  e.lv = air ? island->skyLv_ : island->seaLv_;
  me.mapEnemy_.Add(e);
}

}  // namespace

// Does nothing during a battle, which freezes both the wait and the creature. Ending the voyage
// drops the creature and the wait, so neither carries over to the next one.
void SailingPanel::ProSailing() {
  Player& me = player();
  if (me.frmBattle_ || !me.human_) return;
  if (me.human_->mapMoveMode_ == Human::MAP_MOVE_MODE_NONE) {
    me.mapEnemy_.Clear();
    me.mapApperEnemyCount_ = -1;
    return;
  }
  if (me.mapEnemy_.IsEmpty()) return ScheduleOrAddCreature(me);
  Encounter& e = me.mapEnemy_[0];
  if (!Approach(e)) return;
  PlaySe(RESSND_SE_SLASH);
  // Copied because e refers into the list and is no longer valid after the removal. Removing it
  // before the battle starts keeps the same creature from being met again afterwards.
  const Encounter met = e;
  me.mapEnemy_.RemoveElementAt(0);
  StartSailingBattle(met, ByAir(*me.human_));
}

void SailingPanel::DrawSailing(Graphics& g, int ofx, int ofy) {
  const GameView& view = GameView::GetInstance();
  if (ofy >= view.GetGameHeight()) {
    Close();
    return;
  }
  const Player& me = player();
  const bool air = me.human_ && ByAir(*me.human_);
  // Loaded on the first draw after opening and kept until Close, which also resets the camera. The
  // choice between air and sea art is therefore made once per opening.
  if (!resSailingBack_) {
    resSailingBack_ = std::make_shared<ResourceManager>(String("img") + (air ? "13" : "12") + ".inf",
                                                        String("seb") + (air ? "00" : "01") + ".inf");
    resSailingBack_->Load(RecordStore::ReadRecord(RS_RESOURCE, RSRES_SEARCH_BACK));
  }
  const int width = view.GetGameWidth();
  g.SetColor(11, 200, 243);
  g.DrawLine(0, static_cast<float>(ofy), static_cast<float>(width), static_cast<float>(ofy));
  g.SetColor(84, 108, 112);
  g.DrawRect(0, static_cast<float>(ofy + 1), static_cast<float>(width - 1), STRIP_HEIGHT);
  g.SetColor(11, 157, 186);
  g.DrawLine(0, static_cast<float>(ofy + 1), static_cast<float>(width), static_cast<float>(ofy + 1));

  const float target = 2 * me.sailingMoveLengthNow_;
  // Covers half of the remaining way on each draw: from 100 towards 110 it goes to 105, then
  // 107.5. The first draw jumps straight to the target, so a reopened strip does not sweep in from
  // the start.
  drawSailingCam_ = drawSailingCam_ ? *drawSailingCam_ + (target - *drawSailingCam_) / 2 : target;
  const int camera = static_cast<int>(*drawSailingCam_);
  const int total = 2 * static_cast<int>(me.sailingMoveLengthMax_);
  // Holds still for the first 90 pixels, then follows the vessel. With a total of 400, camera 150
  // scrolls by -60 and the limit is -220. The inner max keeps the upper bound from falling below 0
  // on short routes, which std::clamp does not allow.
  const int scroll = camera <= SCROLL_MARGIN ? 0 : -std::clamp(camera - SCROLL_MARGIN, 0, std::max(total - 180, 0));
  const auto wave = [](int at) { return GameForm::waveTable_[at % GameForm::waveTable_.size()]; };
  // The phase comes from the distance and not from time, so a vessel that stands still does not
  // bob.
  const int bob = wave(camera / 2);
  // A failure while drawing the scene is reported and ends there; the sky and the gauge below are
  // still drawn.
  try {
    DrawScenery(g, ofx, ofy, camera, total, scroll, air);
    const int vesselX = ofx + VESSEL_OFFSET + camera + scroll;
    const data::VehicleModel* flier = apdat().vehicleList_.Find(LEADER_FLIER_MODEL);
    if (air && me.human_->vehicleType_ == Human::VEHICLE_TYPE_VOMELMAN && flier != nullptr) {
      flier->DrawMap(g, vesselX, ofy + 22, 0, 0, data::VehicleModel::ANGLE_RIGHT, 0);
    } else if (air) {
      apdat().resGame_->DrawSeb(g, vesselX, ofy + bob / 2 + 30, RESGAME_SEB_MINI_BALLOON);
    } else if (me.human_) {
      me.Draw(g, vesselX, ofy + bob / 2 + 30, RESBODY_SEB_RAFT_SIDE, 0);
    }
    DrawEncounter(g, ofx, ofy, scroll, vesselX);
    // The nearest layer, drawn last so that it passes in front of the vessel. It moves at twice
    // the scroll, plus a tenth of the camera.
    DrawRepeat(g, *resSailingBack_, 0, 0, ofx + 2 * scroll - static_cast<int>(*drawSailingCam_ / 10.0F),
               ofy + 2 + (air ? 0 : bob), 2, width);
  } catch (const std::exception& error) {
    ReportCaught(error, "SailingPanel::DrawSailing");
  }
  {
    // The sky goes over the finished scene, so the clip is needed to keep it off the rest of the
    // screen.
    const auto clip = g.ScopedImageClip(0, static_cast<float>(ofy + 1), static_cast<float>(width), STRIP_HEIGHT);
    apdat().frmGame_->DrawSky(g, MapCamera::NATURAL_SCALE);
  }
  // Uses the eased camera, so the gauge moves smoothly with the vessel: 150 of 400 shows 37. A
  // route of no length shows 0 instead of dividing by zero.
  const int ratio = total < 1 ? 0 : camera * 100 / total;
  const int side = view.GetSideSoftWidth();
  DrawScaleMater(g, *apdat().resGame_, RESGAME_SEB_CAPTURE_GAUGE, 0, ofy + 33, ratio, width);
  apdat().resCom_->DrawSeb(g, width - side - 12, ofy + 32, RESCOM_SEB_NUM5, 10);
  DrawNumImage(g, RESCOM_SEB_NUM5, ratio, width - side - 14, ofy + 32, 0, Graphics::ANCHOR_RIGHT);
}

void SailingPanel::DrawScenery(Graphics& g, int ofx, int ofy, int camera, int total, int scroll, bool air) const {
  const int width = GameView::GetInstance().GetGameWidth();
  // The far layer moves at two thirds of the scroll, so -60 becomes -40, which gives depth against
  // the islands.
  DrawRepeat(g, *resSailingBack_, 0, 0, ofx + scroll * 10 / 15, ofy + 2, 0, width);
  const auto& cloudPosRatio_ = GameForm::cloudPosRatio_;
  for (int i = 0; i < static_cast<int>(cloudPosRatio_.size()); ++i) {
    const int b = GameForm::waveTable_[(i % 2 == 0 ? camera / 8 : camera / 4) % GameForm::waveTable_.size()];
    // Clouds are spread by percentages of the route and move a quarter faster than the islands: a
    // scroll of -60 shifts them by -75.
    resSailingBack_->DrawSeb(g, ofx + 30 + scroll + scroll / 4 + cloudPosRatio_[i] * total / 100, ofy + 2 + b / 2, 0, 0,
                             1);
  }
  if (air) return;
  const ResourceManager& game = *apdat().resGame_;
  game.DrawSeb(g, ofx + scroll + 20, ofy + 30, RESGAME_SEB_BOTTOM_ISLAND);
  const data::Island* goal = player().GetSearchIsland();
  const int bob = GameForm::waveTable_[(camera / 2) % GameForm::waveTable_.size()];
  // Matches the vessel's own formula with the camera at total, so a finished voyage ends exactly
  // on the goal.
  const int x = ofx + 30 + total + scroll;
  if (goal != nullptr && goal->IsPirateShip()) {
    // Sinks by one pixel while the wave is near its middle, a much smaller motion than the
    // vessel's.
    game.DrawSeb(g, x, ofy + 30 + (bob >= -1 && bob <= 1 ? 1 : 0), RESGAME_SEB_BOTTOM_PIRATE_SHIP);
  } else if (goal != nullptr && goal->IsColosseum()) {
    game.DrawSeb(g, x, ofy + 30, RESGAME_SEB_BOTTOM_COLISEUM);
  } else {
    game.DrawSeb(g, x, ofy + 30, RESGAME_SEB_BOTTOM_ISLAND);
  }
}

void SailingPanel::DrawEncounter(Graphics& g, int ofx, int ofy, int scroll, int vesselX) const {
  const Player& me = player();
  if (me.mapEnemy_.IsEmpty()) return;
  const Encounter& e = me.mapEnemy_[0];
  data::Enemy& creature = apdat().enemyList_[e.enemyID];
  creature.SetSeb(e.dir == DIR_LEFT ? RESENEMY_SEB_SEARCH_DASH_LEFT : RESENEMY_SEB_SEARCH_DASH_RIGHT);
  // The animation state lives in the shared entry of enemyList_, and it advances once per draw,
  // not per step.
  creature.Frame();
  const int x = ofx + scroll + e.x;
  const int y = ofy + e.y;
  if (e.kind == Encounter::RUNS_IN) {
    // At least 1, because n divides below.
    const int n = std::max(GetEffectMaxFrame(RESEFFECT_SEB_SEARCH_DASH_LEFT), 1);
    const int s = e.dir == DIR_LEFT ? 1 : -1;
    const int dash = e.dir == DIR_RIGHT ? RESEFFECT_SEB_SEARCH_DASH_RIGHT : RESEFFECT_SEB_SEARCH_DASH_LEFT;
    // Three puffs share one animation at different phases: with n = 8 and frame 3 they show 7, 3
    // and 6. The first lies 10 pixels ahead, behind the creature in drawing order; the others are
    // painted over it.
    DrawEffect(g, x - 10 * s, y - (e.frame % n) / 2 - 2, dash, (n + e.frame + 4) % n, false);
    creature.Draw(g, x, y, 0);
    DrawEffect(g, x, y, dash, (e.frame + n) % n, false);
    DrawEffect(g, x + 8 * s, y + 2 - (e.frame % n), dash, (n + 2 * e.frame) % n, false);
  } else {
    // The cap holds the creature at the end of the curve if the vessel is slow to arrive.
    const auto curve = Graph::Bezier(0, 0, 0, -160, 0, -80, std::min(e.frame * 163, Graph::BEZIER_END));
    creature.Draw(g, x, y, curve.y);
  }
  if (e.approaching == 0) DrawEffect(g, vesselX, ofy + 30, RESEFFECT_SEB_HIT_L, 0, false);
}

}  // namespace orvanta
