// The first arrival at an island: over the darkened view a band of sea and sky opens, with the island, the player on
// a raft, a vehicle or afoot, and the title "arrived".

#include <algorithm>
#include <array>
#include <limits>

#include "framework/core/record_store.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/gamedata/island.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/sprites.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_body.h"
#include "generated/res_game.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

/// Where the balloon's point lies from the top of the traveller's head.
constexpr Point BALLOON_BESIDE = {32, 12};

// Process walks through these in order and never goes back. Each of the first three runs on its
// own counter, and the last waits for the key.
enum Step : int { ARRIVE_ISLAND_FADE_IN, ARRIVE_ISLAND_OPEN, ARRIVE_ISLAND_TITLE, ARRIVE_ISLAND_END };
constexpr int DARK_FRAMES = 10;
constexpr int OPEN_FRAMES = 40;
constexpr int TITLE_FRAMES = 20;
constexpr int BAND_HEIGHT = 66;
constexpr int SCENE_IMAGES = 12;
constexpr int SCENE_MOVES = 1;
constexpr int ARRIVAL_JINGLE = RESSND_SE_LVUP;
// RAFT and STANDING are picture numbers in the body resource; SHIP_VEHICLE and FLIER_VEHICLE are
// ids looked up in the vehicle list, while ON_A_FLIER is compared with the `vehicleType_` of the
// player's human.
constexpr int RAFT = 51;
constexpr int STANDING = 50;
constexpr int SHIP_VEHICLE = 5;
constexpr int FLIER_VEHICLE = 7;
constexpr int ON_A_FLIER = 3;

// At least 1, so that the modulo in DrawTraveller never divides by zero.
int FrameCount(const ResourceManager& res, int seb) { return std::max(res.seb[seb]->GetMaxFrame(), 1); }

// Plays a fixed sequence without input until its last step. Process only advances counters, and
// Paint derives every size and position from them, so drawing twice in one frame changes nothing.
class ArriveIslandForm final : public SubForm {
 public:
  ArriveIslandForm(data::Island& island, bool arriveSea)
      : SubForm(TYPE_ARRIVE_ISLAND), island_(island), arriveSea_(arriveSea) {}

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  void DrawBand(Graphics& g, int w, int h, int width, int height) const;
  void DrawTraveller(Graphics& g, int d, int t) const;

  // Kept by reference: the island has to outlive the form.
  data::Island& island_;
  bool arriveSea_;
  int processStep_ = ARRIVE_ISLAND_FADE_IN;
  // One counter per step. Each keeps its end value afterwards, since later steps still draw the
  // darkness, the open band and the title from it.
  int darken_ = 0;
  int open_ = 0;
  int title_ = 0;
};

void ArriveIslandForm::SetUp() {
  // The sea of the voyage's strip, with the scenery of the shore.
  resEvent_ =
      std::make_shared<ResourceManager>(String("img") + SCENE_IMAGES + ".inf", String("seb0") + SCENE_MOVES + ".inf",
                                        String(), String(), String(), String(), String());
  resEvent_->Load(RecordStore::ReadRecord(RS_RESOURCE, RSRES_SEARCH_BACK));
}

bool ArriveIslandForm::Process() {
  formMan().DrawAllForms();
  // Starts again at 0 instead of overflowing, which would be undefined for an int and could make
  // the modulo indices below negative.
  frame_ = frame_ == std::numeric_limits<int>::max() ? 0 : frame_ + 1;
  switch (processStep_) {
    case ARRIVE_ISLAND_FADE_IN:
      // The tenth update reaches the full darkness and moves on.
      if (++darken_ > DARK_FRAMES - 1) {
        darken_ = DARK_FRAMES;
        processStep_ = ARRIVE_ISLAND_OPEN;
      }
      return true;
    case ARRIVE_ISLAND_OPEN:
      // The 41st update ends the opening; `open_` is set back to 40 so that the easing in Paint
      // stays at its end value.
      if (++open_ > OPEN_FRAMES) {
        jingle_ = ARRIVAL_JINGLE;
        open_ = OPEN_FRAMES;
        processStep_ = ARRIVE_ISLAND_TITLE;
      }
      return true;
    case ARRIVE_ISLAND_TITLE:
      if (++title_ > TITLE_FRAMES) processStep_ = ARRIVE_ISLAND_END;
      return true;
    default:
      // The select key closes the form in this step only; earlier presses are not looked at.
      return canvas().CheckKeyPulse(KEY_SELECT) ? Pop() : true;
  }
}

void ArriveIslandForm::Paint(Graphics& g) {
  AddScreenTouch(g);
  const auto origin = g.ScopedOrigin(0, 0, false);
  const int dark = Graph::Easing(0, 128, DARK_FRAMES, darken_, 0);
  // The darkening depends on CheckQuality, but the steps take the same time with or without it.
  if (dark != 0 && CheckQuality()) {
    const auto blend = g.ScopedRenderMode(Graphics::OP_ADD, dark);
    g.SetColor(0, 0, 0);
    g.FillRect(GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H);
  }
  if (processStep_ == ARRIVE_ISLAND_FADE_IN) return;
  const GameForm* game = apdat().frmGame_.get();
  // Falls back to 240 by 240 when there is no game form to ask.
  const int width = game != nullptr ? game->GetGameWidth() : 240;
  const int height = game != nullptr ? game->GetGameHeight() : 240;
  // The band opens from a single pixel in both directions at once, and DrawBand keeps it centred.
  const int w = Graph::Easing(1, width, OPEN_FRAMES, open_, 80);
  const int h = Graph::Easing(1, BAND_HEIGHT, OPEN_FRAMES, open_, 80);
  DrawBand(g, w, h, width, height);
}

void ArriveIslandForm::DrawBand(Graphics& g, int w, int h, int width, int height) const {
  const int x0 = width / 2 - w / 2;
  const int t = height / 2 - h / 2;
  {
    const auto band = g.ScopedImageClip(x0, t, w, h);
    g.SetColor(101, 160, 182);
    g.FillRect(x0, t, w, h);
  }
  // Leaves a 3 pixel edge of the first colour above and below the scene: 66 high gives a scene of
  // 60. Up to a height of 7 the inset would leave one pixel or less, so the whole band is used
  // instead.
  const bool inset = h - 6 > 1;
  const auto clip = g.ScopedImageClip(x0, inset ? t + 3 : t, w, inset ? h - 6 : h);
  const ResourceManager& scene = *resEvent_;
  DrawRepeat(g, scene, 0, 0, x0, t + 34, 0, width);
  for (int i = 0; i < 2; ++i) {
    g.SetColor(Graph::Easing(50, 182, 1, i, 0), Graph::Easing(166, 245, 1, i, 0), Graph::Easing(219, 255, 1, i, 0));
    // Two strips of 26 rows, at t + 3 and t + 29. They span the full width because the clip
    // already cuts them to the band.
    g.FillRect(0, t + 3 + 26 * i, width, 26);
  }
  const auto& wave = GameForm::waveTable_;
  const auto& clouds = GameForm::cloudPosRatio_;
  for (int i = 0; i < static_cast<int>(clouds.size()); ++i) {
    // Even clouds step through the wave table every 8 frames and odd ones every 4, so that they do
    // not bob together.
    const int phase = (i % 2 == 0 ? frame_ / 8 : frame_ / 4) % static_cast<int>(wave.size());
    scene.DrawSeb(g, -w / 2 + clouds[i] * 480 / 100 + (width - 240) / 2 - 240, t + wave[phase] / 2 + 10, 0, 0, 1);
  }
  if (title_ > 0) {
    const String title = Language::LT("<0>に到着!!", island_.GetName());
    const int tw = g.StringWidth(title) + 16;
    orvanta::DrawBox(g, width / 2 - tw / 2, t + 4, tw, 21);
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString(title, width / 2, t + 9, Graphics::ANCHOR_CENTER);
  }
  // The island slides in as the band widens: at a width of 240 it starts at x 240, the right edge,
  // and stops at 120, the middle.
  const int d = width - w / 2;
  const ResourceManager& res = *apdat().resGame_;
  if (island_.IsPirateShip()) {
    res.DrawSeb(g, d, t + 60 + frame_ / 12 % 2, RESGAME_SEB_BOTTOM_PIRATE_SHIP);
  } else if (island_.IsColosseum()) {
    res.DrawSeb(g, d, t + 60, RESGAME_SEB_BOTTOM_COLISEUM);
  } else {
    res.DrawSeb(g, d, t + 60, RESGAME_SEB_BOTTOM_ISLAND);
  }
  DrawTraveller(g, d, t);
  // Drawn last, so this layer passes in front of the island and the traveller, one pixel up or
  // down every 8 frames.
  DrawRepeat(g, scene, 0, 0, x0, t + 30 + frame_ / 8 % 2, 2, width);
}

// Chooses the picture by the island and the way of arrival. On a pirate ship the player stands on
// the raft, rides the flier or sits in the boat; on other islands the player stands on the island
// itself, with the raft beside it after a sea trip.
void ArriveIslandForm::DrawTraveller(Graphics& g, int d, int t) const {
  const Player& me = player();
  const int b = frame_ / 12 % 2;
  const ResourceManager& body = *apdat().resBody_;
  if (arriveSea_) body.DrawSeb(g, d - 30, t + 60 + b, RAFT);
  const bool ship = island_.IsPirateShip();
  if (!ship) {
    me.Draw(g, d, t + 49, STANDING, frame_ % FrameCount(body, STANDING));
  } else if (arriveSea_) {
    me.Draw(g, d - 30, t + 58 + b, STANDING, frame_ % FrameCount(body, STANDING));
  } else if (me.human_ && me.human_->vehicleType_ == ON_A_FLIER) {
    if (const data::VehicleModel* flier = apdat().vehicleList_.Find(FLIER_VEHICLE)) {
      // The flier is drawn without a separate picture of the player.
      flier->DrawMap(g, d - 70, t + 54 + b, 0, 0, 0);
    }
  } else {
    if (const data::VehicleModel* boat = apdat().vehicleList_.Find(SHIP_VEHICLE)) {
      apdat().resVehicle_->DrawSeb(g, d - 70, t + 58 + b, boat->seb_, 0, 1);
    }
    // Shows just the part of the player inside a 24 by 20 window above the boat. The window moves
    // with `b`, as the boat and the player do, so the cut stays in place.
    const auto clip = g.ScopedImageClip(d - 82, t + 30 + b, 24, 20);
    me.Draw(g, d - 70, t + 58 + b, RESBODY_SEB_WALK_RIGHT, 0);
  }
  if (processStep_ != ARRIVE_ISLAND_END) return;
  // Follows the places used above: d - 30 on the raft, d - 70 in a vehicle, d on the island.
  const int x = ship ? d - 70 + (arriveSea_ ? 40 : 0) : d;
  const int y = (ship ? 40 : 33) + t + frame_ / 8 % 2;
  // Beside the traveller's head rather than above it, where it would cover the title.
  DrawBalloon(g, BALLOON_TOUTYAKU, x + BALLOON_BESIDE.x, y + BALLOON_BESIDE.y);
}

}  // namespace

SubFormPtr CreateArriveIsland(data::Island& island, bool arriveSea) {
  return std::make_shared<ArriveIslandForm>(island, arriveSea);
}

}  // namespace orvanta
