// The expedition's panel: the scrolling course, its objects, the leader with the party, the dash enemies, the
// effects, the progress and the hunger meter.

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/gamedata/character.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/random.h"
#include "game/gameutil/sprites.h"
#include "game/island/human.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/map_effects.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/world/search_course.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_enemy.h"
#include "generated/res_game.h"

namespace orvanta {

namespace {

// Draws the expedition's panel from the run's current state, in layers from back to front:
// backdrop, scenery, event objects, leader and party, dash enemies, effects, foreground, and then
// the gauges. A single scroll offset, worked out from the leader's position, is scaled differently
// for each layer to give depth. The steps of the run are not advanced here; drawing only loads the
// pictures and picks the scenery places when they are missing.
constexpr int STRIP_HEIGHT = 31;
constexpr int GROUND_LINE = 30;
constexpr int ORIGIN_SHIFT = 30;
constexpr int LEADER_MARGIN = 40;
constexpr int END_MARGIN = 180;
constexpr int ANCHOR_RIGHT = 4;
// The party walks in a row behind the leader, as it sets out: the first 24 pixels back, each next one 22 further, and
// all 20 further with the truck between. Every second one is half a step ahead.
constexpr int PARTY_GAP = 24;
constexpr int PARTY_STEP = 22;
constexpr int TRUCK_ROOM = 20;
constexpr int HALF_STEP = 5;

}  // namespace

void SearchCourse::DrawSearch(Graphics& g, int ofx, int ofy, int areaW, int areaH) {
  if (!IsActive()) return;
  // Dispose drops the pictures, and the next drawing of an active run loads them again.
  if (!res_) res_ = course_->LoadResource();
  const int top = ofy - openHeight_;
  // The panel has not yet risen into the visible area, so nothing needs drawing.
  if (top >= areaH) {
    drawSailingCam_ = 0;
    return;
  }
  const AppData& app = apdat();
  // The panel spans the area between the side soft keys, which sit over the lower corners of a wide view: drawn
  // across the whole view, its ends and the start of its gauge would lie under them.
  const int W = areaW;
  const float left = static_cast<float>(ofx);
  const float right = static_cast<float>(ofx + W);
  const float ftop = static_cast<float>(top);
  g.SetColor(11, 200, 243);
  g.DrawLine(left, ftop, right, ftop);
  g.SetColor(84, 108, 112);
  g.DrawRect(left, ftop + 1, static_cast<float>(W - 1), STRIP_HEIGHT);
  g.SetColor(11, 157, 186);
  g.DrawLine(left, ftop + 1, right, ftop + 1);

  const int length = course_->GetLength();
  const int p = static_cast<int>(playerPosX_);
  int a = 0;
  // The view follows the leader 40 pixels behind and stops 180 before the end. At position 100 the
  // offset is -60, which keeps the leader 70 from the left edge. On a length of 500 it stays at
  // -320 from position 360 on, and the leader walks on to the right. A course shorter than the
  // margin does not scroll.
  if (p >= LEADER_MARGIN + 1) {
    const int m = std::min(length - END_MARGIN, p - LEADER_MARGIN);
    a = m > 0 ? -m : 0;
  }
  const int x0 = ofx + a + ORIGIN_SHIFT;
  const int y0 = top + GROUND_LINE;
  // The leader starts at a negative position, which would give negative indices into the wave
  // table.
  const int q = std::max(p, 0);
  const bool water = course_->searchBackMove_ == data::Course::BACK_MOVE_TYPE_WATER;
  {
    // Each clip lasts to the end of its block, so the layers can have different limits.
    const auto clip = g.ScopedImageClip(left, ftop + 1, static_cast<float>(W), STRIP_HEIGHT);
    // The backdrop moves at two thirds of the scroll: an offset of -60 shifts it by -40.
    DrawRepeat(g, *res_, 0, 0, a * 10 / 15, top + 2, 0, ofx + W);
    // The places are rolled once and kept, or the scenery would jump at each drawing. Neighbours
    // are 30 to 90 pixels apart.
    if (backObjPos_.IsEmpty()) {
      for (int s = 0; s < length;) {
        s += GetRand(30, 90);
        backObjPos_.Add(s);
      }
    }
    for (int i = 0; i < backObjPos_.Size(); ++i) {
      // The offset is already in x0, so the added quarter makes the scenery move a little faster
      // than the course: -75 for an offset of -60.
      const int x = x0 + backObjPos_[i] + a / 4;
      int y = top;
      // Every second piece bobs twice as fast, so they do not move in step. The halved wave runs
      // from -1 to 1, which puts them 1 to 3 pixels below the top.
      if (water) y = top + waveTable_[((i % 2 == 0) ? q / 16 : q / 8) % 10] / 2 + 2;
      res_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), 0, 0, 1);
    }
    app.frmGame_->DrawSky(g, 100);
  }
  {
    // This clip begins at the top of the screen, so tall objects may stand out above the strip.
    const auto clip = g.ScopedImageClip(left, 0, static_cast<float>(W), static_cast<float>(areaH - 11));
    DrawEventObj(g, x0, y0);
  }
  {
    const auto clip = g.ScopedImageClip(left, ftop + 1, static_cast<float>(W), STRIP_HEIGHT);
    DrawLeader(g, x0, y0, q);
  }
  {
    const auto clip = g.ScopedImageClip(left, 0, static_cast<float>(W), static_cast<float>(areaH - 9));
    DrawDashEnemy(g, x0, y0);
  }
  DrawEffect(g, x0, y0);
  {
    const auto clip = g.ScopedImageClip(left, ftop + 1, static_cast<float>(W), STRIP_HEIGHT);
    if (water) {
      // The foreground moves at twice the scroll; on water it also drifts with the sailing camera
      // and rises with the wave.
      DrawRepeat(g, *res_, 0, 0, 2 * a - static_cast<int>(drawSailingCam_ / 10), top + 2 + waveTable_[(q / 8) % 10], 2,
                 ofx + W);
    } else {
      DrawRepeat(g, *res_, 0, 0, 2 * a, top + 3, 2, ofx + W);
    }
  }

  int ratio = 100;
  // A cleared run, or one with no events left, shows 100 wherever the leader stands. Otherwise
  // position 150 on a length of 600 gives 25; a length below 1 is caught before the division.
  if (clearFlag_ != YES && !event_.IsEmpty()) ratio = length < 1 || p < 1 ? 0 : std::min(p * 100 / length, 100);
  DrawScaleMater(g, *app.resGame_, RESGAME_SEB_CAPTURE_GAUGE, ofx, top + 33, ratio, W);
  app.resCom_->DrawSeb(g, static_cast<float>(ofx + areaW - 12), static_cast<float>(top + 32), RESCOM_SEB_NUM5, 10);
  DrawNumImage(g, RESCOM_SEB_NUM5, ratio, ofx + areaW - 14, top + 32, 0, ANCHOR_RIGHT);
  DrawHungerMeter(g, ofx, top);
}

void SearchCourse::DrawLeader(Graphics& g, int x0, int y0, int q) const {
  const AppData& app = apdat();
  const Player& me = player();
  const int s = GetPlayerSeb();
  // The truck and the party have no walking state of their own: in any other pose of the leader
  // they stand on frame 0.
  const bool walking = s == RESBODY_SEB_WALK_RIGHT || s == RESBODY_SEB_SWIM_WALK_RIGHT;
  // At least 1, since the frame is taken modulo this number.
  const int truckFrames = std::max(app.resGame_->seb[RESGAME_SEB_TRUCK]->GetMaxFrame(), 1);
  const int truckFrame = walking ? playerFrame_ % truckFrames : 0;
  // The same wave goes into the height passed on to the party and the truck, so on water they all
  // bob together.
  const int w = course_->searchBackMove_ == data::Course::BACK_MOVE_TYPE_WATER ? waveTable_[(q / 4) % 10] / 2 : 0;
  const int x = x0 + static_cast<int>(playerPosX_);
  const int y = y0 + static_cast<int>(playerPosY_) + w;
  const bool truck = me.CheckEnemyTruck();
  // Drawn before the truck and the leader, so that it lies behind them. The first member stands 24
  // pixels back, or 44 with the truck.
  DrawParty(g, x - PARTY_GAP - (truck ? TRUCK_ROOM : 0), y, walking);
  if (truck) app.resGame_->DrawSeb(g, static_cast<float>(x - 20), static_cast<float>(y), RESGAME_SEB_TRUCK, truckFrame);
  if (me.human_) app.charList_[me.human_->characterIndex_].Draw(g, x, y, s, playerFrame_);
}

void SearchCourse::DrawParty(Graphics& g, int x, int y, bool walking) const {
  const int frames = std::max(apdat().resEnemy_->seb[RESENEMY_SEB_WALK_RIGHT]->GetMaxFrame(), 1);
  const Vector<EnemyPtr> party = player().GetForce();
  // From the last, so that those nearer the leader stand in front.
  for (int i = party.Size() - 1; i >= 0; --i) {
    // The second and fourth members run 5 frames ahead, so that neighbours do not step alike.
    const int frame = walking ? (playerFrame_ + (i % 2 == 1 ? HALF_STEP : 0)) % frames : 0;
    party[i]->Draw(g, x - PARTY_STEP * i, y, 0, RESENEMY_SEB_WALK_RIGHT, frame, false, true, false);
  }
}

void SearchCourse::DrawEventObj(Graphics& g, int ofx, int ofy) const {
  for (const Event& event : event_) {
    for (const data::SearchEvent::Object& object : event.objects) {
      if (!object.hidden) data::SearchEvent::Draw(g, object, ofx, ofy, *course_);
    }
  }
  for (const Vector<data::SearchEvent::Object>& group : dummyEvObj_) {
    for (const data::SearchEvent::Object& object : group) data::SearchEvent::Draw(g, object, ofx, ofy, *course_);
  }
}

void SearchCourse::DrawDashEnemy(Graphics& g, int ofx, int ofy) const {
  const AppData& app = apdat();
  const int n = std::max(GetEffectMaxFrame(RESEFFECT_SEB_SEARCH_DASH_LEFT), 1);
  // Drawn backwards, so that the first in the list ends up in front.
  for (int i = dashEnemy_.Size() - 1; i >= 0; --i) {
    const Vector<int>& d = dashEnemy_[i];
    const int x = d[DASH_X];
    const int y = d[DASH_Y];
    const int f = d[DASH_FRAME];
    const int r = d[DASH_ANGLE];
    // The angle is added to the number of the picture, so the pictures for the two sides must stay
    // next to each other.
    const int e = RESEFFECT_SEB_SEARCH_DASH_LEFT + r;
    const int effectFlip = r == 1 ? Graphics::FLIP_HORIZONTAL : Graphics::FLIP_NONE;
    g.SetFlipMode(effectFlip);
    // The comparison counts as 1 or 0: this cloud lies 10 pixels left for angle 0 and 10 right
    // otherwise. The last cloud below goes 8 pixels to the opposite side and plays at double
    // speed.
    orvanta::DrawEffect(g, ofx + x + 10 - 20 * (r == 0), ofy + y - (f % n) / 2 - 2, e, (n + f + 4) % n);
    // The enemy has a picture for each side, so the flip must be off while it is drawn and on
    // again for the clouds after it.
    g.SetFlipMode(Graphics::FLIP_NONE);
    // For an unknown group or leader only the clouds are drawn.
    if (app.groupList_.Has(d[DASH_INDEX])) {
      if (data::Enemy* enemy = app.enemyList_.Find(app.groupList_[d[DASH_INDEX]].GetGroupLeader())) {
        const int seb = RESENEMY_SEB_SEARCH_DASH_LEFT + r;
        const int frames = std::max(app.resEnemy_->seb[seb]->GetMaxFrame(), 1);
        enemy->Draw(g, ofx + x, ofy + y, 0, seb, f % frames);
      }
    }
    g.SetFlipMode(effectFlip);
    orvanta::DrawEffect(g, ofx + x, ofy + y, e, (n + f) % n);
    orvanta::DrawEffect(g, ofx + x - 8 + 16 * (r == 0), ofy + y - (f % n) + 2, e, (n + 2 * f) % n);
    g.SetFlipMode(Graphics::FLIP_NONE);
  }
}

void SearchCourse::DrawHungerMeter(Graphics& g, int ofx, int top) const {
  const ResourceManager& game = *apdat().resGame_;
  const Seb& meter = *game.seb[RESGAME_SEB_HUNGRY_METER];
  // Keeps the percentage from dividing by zero.
  const int max = std::max(GetHungryMax(), 1);
  const int h = playerHungry_ * 100 / max;
  const Vector<Sprite> parts = meter.GetSprites(0);
  for (int i = 0; i < parts.Size(); ++i) {
    const Sprite& part = parts[i];
    // The first part is drawn whole; the others are cut to the hunger that is left.
    if (i == 0) {
      game.DrawSeb(g, static_cast<float>(ofx), static_cast<float>(top), RESGAME_SEB_HUNGRY_METER, 0, 0);
      continue;
    }
    const int m = part.h;
    // The filled height in pixels: 50 percent of a part 24 high is 12.
    int c = h * m / 100;
    // Below one full pixel the division gives 0, so a last line stays visible until hunger really
    // is 0.
    if (h * m <= 99) c = playerHungry_ >= 1 ? 1 : 0;
    if (c <= 0 || !game.img.HasIndex(part.texId) || !game.img[part.texId]) continue;
    // The target and the source both move down by the missing height, so the lower edge stays in
    // place and the meter empties from the top. With 12 of 24 left, the lower 12 rows are drawn 12
    // pixels further down.
    g.DrawImage(game.img[part.texId].get(), static_cast<float>(ofx + part.transX),
                static_cast<float>(top + part.transY + m - c), part.u, part.v + m - c, part.w, c);
  }
}

}  // namespace orvanta
