// What shows above the scene for each person: the progress of its work, its gains and its balloon.

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/draw/balloon.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/graph.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/harvest.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/texts.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/map_effects.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"

namespace orvanta {
namespace {

using data::Enemy;

// The last argument of the easings for harvest icons, the lifted tool and the experience number,
// so a change here alters how all three move.
constexpr int POP_EDGING = 80;
/// A guest sweats with this percentage of its stamina or less.
constexpr int TIRED_RATIO = 30;
// Frames of the digit sheets.
constexpr int BLUE_PLUS = 14;
// Holds for RESCOM_SEB_NUM4, while BLUE_PLUS holds for RESCOM_SEB_NUM_BLUE. The sheets keep the
// plus sign at different frames, so the two constants can't be swapped.
constexpr int GAIN_PLUS = 10;

/// The four pixels that a harvest's icon moves when it appears or is picked.
int IconShift(int frame) { return Graph::Easing(0, 400, 4, frame, POP_EDGING) / 100; }

// HealedRatio divides by maxima that may be 0; the gauge then reads empty instead of the division
// failing.
int DivideOrZero(int value, int divisor) { return divisor == 0 ? 0 : value / divisor; }

// Callers pass a counter that just keeps running; the remainder turns it into a loop of the
// effect. The lower bound of 1 avoids a remainder by zero when the effect reports no frames.
void DrawSweat(Graphics& g, int x, int y, int frame) {
  DrawEffect(g, x, y, RESEFFECT_SEB_SWEAT, frame % std::max(GetEffectMaxFrame(RESEFFECT_SEB_SWEAT), 1));
}

/// Shows what a resident's or a creature's running command is doing.
class WorkOverlay {
 public:
  // Keeps references to the person and the command, so it must not outlive them; DrawOpt builds it
  // and draws within one statement. `offset` is where the map lies on the screen and `feet` where
  // the person stands. Deliver needs the former, because its balloon hangs at the shop and not at
  // the person.
  WorkOverlay(Graphics& g, Human& human, const Command& command, Point offset, Point feet)
      : g_(g), human_(human), command_(command), offset_(offset), x_(feet.x), y_(feet.y) {}

  // Slot 0 of a command tells which one it is. The meaning of the other slots differs from command
  // to command, so each method below reads its own: the phase is in slot 1 for
  // SCR_FIND_HARVEST_ICON but in slot 2 for SCR_PLACE_ANIME.
  void Draw() const {
    switch (command_[0]) {
      case Human::SCR_FIND_HARVEST_ICON:
        return FindHarvest();
      case Human::SCR_PLACE_ANIME:
        return PickHarvest();
      case Human::SCR_ENEMY_REST_HEAL:
        return Heal();
      case Human::SCR_REPAIR_SURVIVAL:
        return Repair();
      case Human::SCR_BUILD:
        return Build();
      case Human::SCR_CARRY_HARVEST:
        return Deliver();
      case Human::SCR_DOJO:
        return Train();
      default:
        return;
    }
  }

 private:
  // Null when there is no cell at the work position, which each caller checks before it draws.
  // DrawOpt has already made sure that `map_` is set.
  const MapChip* WorkChip() const { return human_.map_->GetAryMapChip(human_.workX_, human_.workY_); }

  // Ratios over 100 show as a full gauge, so callers may pass a quotient that overshoots.
  void DrawGauge(int ratio, int seb = RESCOM_SEB_DEVELOP_GAUGE) const {
    DrawMater(g_, seb, x_ - 12, y_ + 4, std::min(ratio, 100));
  }

  // The icon comes down from y - 19 to y - 15, which is the height from which PickHarvest lifts it
  // again. Keep the two offsets in step, or the icon jumps between the commands.
  void FindHarvest() const {
    enum Phase { SPARKLING, SHOWING };
    const MapChip* chip = WorkChip();
    if (chip == nullptr) return;
    const int phase = command_[1];
    const int frame = command_[2];
    const int age = command_[3];
    const int harvest = command_[4];
    if (phase == SPARKLING) DrawEffect(g_, x_ - 16, y_, RESEFFECT_SEB_KIRAMEKI, frame, false);
    if (phase == SHOWING) chip->GetModel().DrawHarvestIcon(g_, harvest, x_ - 23, y_ - 19 + IconShift(frame));
    // Shown in both phases. The icon drops one pixel every other eight ticks: ages 0 to 7 give 0,
    // ages 8 to 15 give 1.
    apdat().resCom_->DrawSeb(g_, x_, y_ - 18 + (age / 8 & 1), RESCOM_SEB_FEEL_ICON, RESCOM_FRAME_FEEL_ICON_GLASSES);
  }

  void PickHarvest() const {
    enum Phase { LIFTING = 2, TAKEN = 3 };
    const MapChip* chip = WorkChip();
    if (chip == nullptr) return;
    const int phase = command_[2];
    const int frame = command_[3];
    const int harvest = command_[4];
    if (phase == LIFTING) chip->GetModel().DrawHarvestIcon(g_, harvest, x_ - 23, y_ - 15 - IconShift(frame));
    if (phase == TAKEN) DrawEffect(g_, x_ - 14, y_ - 15, RESEFFECT_SEB_GET_EFFECT, frame, false);
  }

  void Heal() const {
    constexpr int RESTING = 1;
    if (command_[1] != RESTING) return;
    // The house hides the sleeper, but not the decorations of its pose.
    const Human::Pose pose = human_.GetDrawInfo();
    // A creature is drawn through its own model, with its work flash; anyone else through the
    // character list by index.
    if (const EnemyPtr& creature = human_.enemyModel_) {
      creature->Draw(g_, x_, y_, 0, pose.seb, pose.frame, creature->workFlash_ > 0, true, false, true);
    } else {
      apdat().charList_[human_.characterIndex_].DrawOpt(g_, x_, y_, pose.seb, pose.frame);
    }
    DrawGauge(HealedRatio(), RESCOM_SEB_DEVELOP_GAUGE_RED);
  }

  // The gauge can run up to three courses: the revival count while slot 3 is 0, otherwise first
  // the hit points, and the magic points once the hit points are full. People without a creature
  // model always use the count in slots 6 and 7.
  int HealedRatio() const {
    const bool reviving = command_[3] == 0;
    if (reviving || !human_.enemyModel_) return DivideOrZero(command_[6] * 100, command_[7]);
    const int hp100 = command_[4];
    const int mp100 = command_[5];
    const int hpMax = human_.enemyModel_->GetParam(Enemy::PARAM_HP_MAX);
    // Slots 4 and 5 hold hundredths of a point, so dividing by the plain maximum gives a
    // percentage at once: with a maximum of 80, 4000 is 40 points and 4000 / 80 = 50. At 7999 the
    // whole points are still 79, so the gauge shows 99 for hit points; at 8000 it changes to magic
    // points.
    if (hp100 / 100 != hpMax) return DivideOrZero(hp100, hpMax);
    return DivideOrZero(mp100, human_.enemyModel_->GetParam(Enemy::PARAM_MP_MAX));
  }

  void Repair() const {
    const data::Survival& tool = apdat().survivalList_[command_[1]];
    // The tool is seen in stages 2 to 4 alone, rising ten pixels over its head, but the gauge is
    // drawn in every stage.
    const bool holdsItUp = command_[2] >= 2 && command_[2] <= 4;
    if (holdsItUp) tool.DrawIcon(g_, x_ - 24, y_ - 16 - Graph::Easing(0, 10, 10, command_[4], POP_EDGING));
    DrawGauge(tool.GetLifeRatio());
  }

  void Build() const {
    constexpr int HAMMERING = 2;
    const MapChip* chip = WorkChip();
    if (command_[2] != HAMMERING || chip == nullptr || !chip->building_) return;
    // Multiplying first keeps the percentage in integers: 30 of 120 gives 25, where dividing first
    // would give 0.
    DrawGauge(chip->building_->buildTime_ * 100 / chip->building_->GetBuildTimeMax());
  }

  void Deliver() const {
    constexpr int DELIVERED = 3;
    const MapChip* shop = WorkChip();
    if (command_[2] != DELIVERED || shop == nullptr) return;
    const int goods = command_[1];
    // The goods and the "+1" appear at tick 11, but their 36 pixels are reserved from the start,
    // so the balloon doesn't change its size when they do.
    const bool counted = command_[3] >= 11;
    Balloon balloon(LT(AppData::BalloonTexts[BALLOON_MEIBUTU]).Trim(), Balloon::COLOR_BLUE);
    balloon.SetSpace(0, 36, 0, 0, [goods, counted](Graphics& g, float, const RectangleF&, const RectangleF& space) {
      if (!counted) return;
      const int right = static_cast<int>(space.right);
      apdat().harvestList_[goods].DrawCenterIcon(g, right - 28, -4);
      apdat().resCom_->DrawSeb(g, right - 18, -16, RESCOM_SEB_NUM_BLUE, BLUE_PLUS);
      DrawNumImage(g, RESCOM_SEB_NUM_BLUE, 1, right - 8, -17);
    });
    balloon.Draw(g_, offset_.x + shop->GetDrawX() + Map::STEP_X, offset_.y + shop->GetDrawHeightY() - 10);
  }

  void Train() const {
    enum Phase { TRAINING = 1, GAINED = 3, LEVELLED_UP = 4 };
    const int phase = command_[1];
    const int frame = command_[2];
    if (phase == TRAINING) DrawSweat(g_, x_ + 16, y_ - 20, frame);
    if (phase == GAINED) DrawExperience(command_[3], frame);
    // The curve is run through in steps of 204 per frame. Once `t` is past the end the mark is no
    // longer drawn, even if the phase lasts longer.
    if (const int t = frame * 204; phase == LEVELLED_UP && t <= Graph::BEZIER_END) {
      apdat().resCom_->DrawSeb(g_, x_ - 24, y_ - 20 + Graph::Bezier(0, 0, 0, -30, 0, -10, t).y, RESCOM_SEB_LEVELUP);
    }
  }

  void DrawExperience(int gained, int frame) const {
    // Ten pixels for each unit of width and nine for the plus sign: a width of 3 gives 39.
    const int room = GetNumWidth(gained) * 10 + 9;
    // Starts a full `room` to the left, where the clip below hides the number completely, and
    // reaches its place after ten frames.
    const int slide = Graph::Easing(-room, 0, 10, frame, POP_EDGING);
    // The balloon is drawn above the whole map, so the number must come with it to be seen.
    Balloon balloon(LT(AppData::BalloonTexts[BALLOON_KEIKENTI]).Trim(), Balloon::COLOR_BLUE);
    balloon.SetSpace(0, room, 0, 0, [=](Graphics& g, float, const RectangleF&, const RectangleF& space) {
      const int left = static_cast<int>(space.left);
      const auto clip = g.ScopedImageClip(left, -18, room, 12);
      apdat().resCom_->DrawSeb(g, left + slide + 1, -16, RESCOM_SEB_NUM_BLUE, BLUE_PLUS);
      DrawNumImage(g, RESCOM_SEB_NUM_BLUE, gained, left + slide + 10, -17);
    });
    balloon.Draw(g_, x_, y_ - 18);

    // The burst waits until the number has arrived, then holds each of its frames for two ticks:
    // tick 11 shows frame 0, ticks 12 and 13 show frame 1. After its last frame both the burst and
    // the caption are gone.
    const int sinceShown = frame - 10;
    if (sinceShown < 1 || sinceShown / 2 >= GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT)) return;
    DrawEffect(g_, x_ + room / 8 + 18, y_ - 35, RESEFFECT_SEB_GET_EFFECT, sinceShown / 2);
    apdat().resCom_->DrawSeb(g_, x_ + room / 8 + 3, y_ - 47, RESCOM_SEB_GET);
  }

  Graphics& g_;
  Human& human_;
  const Command& command_;
  Point offset_;
  int x_;
  int y_;
};

/// An icon, a plus sign and digits, which jump one after another.
void DrawWorkGain(Graphics& g, const Vector<Vector<int>>& glyphs, Point feet) {
  const ResourceManager& com = *apdat().resCom_;
  // Centres the row, whose icon takes 16 pixels and each other glyph 8. With four glyphs the start
  // is (32 + 22) / 2 + 16 = 43 pixels left of the feet, and the glyphs stand at -43, -27, -19 and
  // -11.
  int x = feet.x - (glyphs.Size() * 8 + 22) / 2 - 16;
  for (int i = 0; i < glyphs.Size(); ++i) {
    // The first slot counts in tenths of a step, so 25 reads entry 2 of the jump table. A lower
    // start value makes a glyph jump later than its neighbour.
    const int step = glyphs[i][0] / 10;
    const int frame = glyphs[i][1];
    const int row = glyphs[i][3];
    // Before its jump and after it the step lies outside the table; the glyph then rests on its
    // row, and the table isn't read.
    const bool jumping = step >= 0 && step < std::ssize(Human::TJumpTable);
    const int y = feet.y - row * 10 - 12 - (jumping ? Human::TJumpTable[step] : 0);
    if (i == 0) {
      com.DrawSeb(g, x, y - 4, RESCOM_SEB_RESEARCH_POINT_ICON, frame);
    } else {
      // The second glyph is always the plus sign, whatever frame it carries.
      com.DrawSeb(g, x, y, RESCOM_SEB_NUM4, i == 1 ? GAIN_PLUS : frame);
    }
    x += i == 0 ? 16 : 8;
  }
}

/// The frames of the balloons put up so far in this pass over the people.
std::vector<RectangleF>& PlacedBalloons() {
  // One list lives through the whole run. It has to be emptied before each pass, or people would
  // dodge balloons of the frame before, their own included.
  static std::vector<RectangleF> placed;
  return placed;
}

// Frames less than one pixel apart count as touching: beside a right edge at 50, a left edge at
// 50.5 touches and one at 51 doesn't.
bool Touch(const RectangleF& a, const RectangleF& b) {
  constexpr float GAP = 1;
  return a.left < b.right + GAP && b.left < a.right + GAP && a.top < b.bottom + GAP && b.top < a.bottom + GAP;
}

void DrawSpeech(Graphics& g, const Human& human, Point feet) {
  // The balloon's height suits someone 20 pixels tall: a creature of 32 gets it 12 pixels higher,
  // a smaller one lower. TYPE_ENEMY must come with a creature model here.
  const int taller = human.type_ == Human::TYPE_ENEMY ? human.enemyModel_->GetSizeHeight(false) - 20 : 0;
  // Sinks through 0 to 3 pixels, one every four ticks, then starts again at 0.
  const int bob = human.fukidashiTime_ / 4 % 4;
  int y = feet.y + bob - taller - 18;
  // People side by side would put their balloons edge to edge: a later one stands on top of an earlier one instead,
  // as far up as it must to clear each that it would touch.
  std::vector<RectangleF>& placed = PlacedBalloons();
  RectangleF frame = BalloonFrame(g, human.fukidashiNo_, feet.x, y);
  // A lift can push the frame into one already checked, so the list is gone through again until a
  // round moves nothing. This ends, because the frame only goes up and each lift clears the other
  // frame for good.
  for (bool moved = true; moved;) {
    moved = false;
    for (const RectangleF& other : placed) {
      if (!Touch(frame, other)) continue;
      // Rounded up plus two, so the new gap is wider than the one Touch asks for. With a bottom of
      // 100.5 over a top of 90 the lift is 11 + 2 = 13, which leaves the bottom at 87.5.
      const int lift = static_cast<int>(std::ceil(frame.bottom - other.top)) + 2;
      y -= lift;
      frame.top -= static_cast<float>(lift);
      frame.bottom -= static_cast<float>(lift);
      moved = true;
    }
  }
  // Stores the lifted frame, so that people drawn later keep clear of where the balloon really is.
  placed.push_back(frame);
  DrawBalloon(g, human.fukidashiNo_, feet.x, y);
}

}  // namespace

// To be called once before the DrawOpt calls of a frame, not before each of them, or the balloons
// would no longer avoid one another.
void Human::BeginOverlays() { PlacedBalloons().clear(); }

void Human::DrawOpt(Graphics& g, int ofX, int ofY) {
  if (!Visible() || map_ == nullptr || map_ != player().GetCurrentMap()) return;
  // The height above the ground is kept in finer units than pixels, hence the division.
  const Point feet = {ofX + drawX_, ofY + drawY_ - drawH_ / HEIGHT_UNIT};
  // Drawing changes state here: a creature whose current command is no longer the rest loses its
  // rest balloon. This comes before the balloon is drawn below, so that it isn't shown for one
  // frame more.
  if (type_ == TYPE_ENEMY && fukidashiNo_ == BALLOON_TIRYOUTYUU && !script_.IsHead(SCR_ENEMY_REST_HEAL)) {
    ClearFukidashi();
  }
  if (type_ != TYPE_GUEST) {
    if (const Command* command = script_.Head()) WorkOverlay(g, *this, *command, {ofX, ofY}, feet).Draw();
  }
  if (workGetEffect_) DrawWorkGain(g, *workGetEffect_, feet);
  if (type_ == TYPE_GUEST) {
    // The maximum is checked first, since it is the divisor. The quotient is cut off, so 61 of 200
    // still counts as 30 percent and sweats, while 62 of 200 doesn't.
    if (const int most = GetMoveHPMax(); most > 0 && moveHP_ * 100 / most <= TIRED_RATIO) {
      DrawSweat(g, feet.x + 16, feet.y - 18, loopFrame_);
    }
  }
  // -1 stands for no balloon. It comes last, so the balloon covers the person's own gauge, gain
  // and sweat.
  if (fukidashiNo_ != -1) DrawSpeech(g, *this, feet);
}

}  // namespace orvanta
