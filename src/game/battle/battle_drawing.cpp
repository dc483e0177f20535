// The picture of the battle screen: the sky and the stage's layers, the fades, the curtain that opens the battle, and
// the marks drawn over the fighters.
#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/core/caught_errors.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/graph.h"
#include "framework/render/offscreen.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/battle_paint.h"
#include "game/battle/fighter.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/skill_effect.h"
#include "game/gamedata/stage.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/view/game_pad.h"
#include "game/view/game_view.h"
#include "generated/res_battle.h"
#include "generated/res_com.h"
#include "generated/res_game.h"

namespace orvanta {

namespace {

using battle_paint::Band;
using battle_paint::BATTLE_WIDTH;
using battle_paint::HasSeb;

// Fighters and effects count their y from the top of the battle area, and the stage's strip begins
// 52 below it. DrawAutoBattleStage takes this off again to get from its strip to the area's top.
constexpr int STAGE_TOP = 52;
constexpr int STAGE_HEIGHT = 112;
constexpr int ENTRY_STRIPS = 7;
/// The smallest zoom of the map, whose size the stage's layer shares.
constexpr int SMALLEST_SCALE = 60;

// 7 gives "07"; 12 and negative numbers stay as they are.
String TwoDigits(int number) { return number >= 0 && number < 10 ? String("0") + number : String() + number; }

// An id of -1 means that the stage has no such layer and gives null. The id only forms the names,
// such as "img03.inf" for 3, while the bytes come from the given record, which must already hold
// that layer.
std::shared_ptr<ResourceManager> LoadLayer(int id, int record) {
  if (id == -1) return nullptr;
  auto res =
      std::make_shared<ResourceManager>(String("img") + TwoDigits(id) + ".inf", String("seb") + TwoDigits(id) + ".inf",
                                        String(), String(), String(), String(), String());
  res->Load(RecordStore::ReadRecord(RS_RESOURCE, record));
  return res;
}

Offscreen::Layout GetLayout() {
  // The size covers the view at the smallest zoom: a width of 240 gives 240 * 100 / 60 + 1 = 401.
  // The extra pixel makes up for what the division cuts off.
  const GameView& view = GameView::GetInstance();
  return {.width = view.GetGameWidth() * 100 / SMALLEST_SCALE + 1,
          .height = view.GetGameHeight() * 100 / SMALLEST_SCALE + 1,
          .format = Image::Format::ARGB32,
          .filterMode = Image::Filter::Point};
}

/// The top left of the 240-pixel battle area in the game view.
Point BattleOrigin() {
  const GameView& view = GameView::GetInstance();
  if (BattleForm::IsSide()) return {(view.GetGameWidth() - BATTLE_WIDTH) / 2, 0};
  // Otherwise the area sits at the bottom, so a view 400 high puts its top at 160 and leaves the
  // room above to the sky.
  return {0, view.GetGameHeight() - 240};
}

}  // namespace

// The extra rows of sky above the battle area. A view 300 high gives 19 in the plain mode and 60
// in the full one; other modes give 0. The clamp keeps a low view from going negative and a high
// one within SPACE_H_MAX.
int BattleForm::GetSkySpace() {
  const int mode = GamePad::GetInstance().GetMode();
  const int height = GameView::GetInstance().GetGameHeight();
  const int space = mode == GamePad::MODE_PLAIN ? height - 281 : mode == GamePad::MODE_FULL ? height - 240 : 0;
  return std::clamp(space, 0, SPACE_H_MAX);
}

bool BattleForm::IsSide() { return GamePad::GetInstance().GetMode() == GamePad::MODE_OVERLAP; }

// Moves from startPos to endPos along half a cosine wave, slow at both ends. From 0 to 100 in 10
// frames, counter 3 gives 20 and counter 9 is already the end.
int BattleForm::GetPosByCos(int maxFrame, int counter, int startPos, int endPos) {
  // Ends one frame early on the exact value, and for counters from 0 up it also keeps a maxFrame
  // of 0 out of the division below.
  if (counter + 1 >= maxFrame) return endPos;
  const double t = 0.5 - std::cos(counter * 3.14159265358979 / maxFrame) * 0.5;
  return startPos + static_cast<int>((endPos - startPos) * t);
}

void BattleForm::SetStageFade(int type) {
  stageFadeMode_ = type;
  // Only switching the fade off resets its frame, so setting a mode again while it runs does not
  // start it over.
  if (type == STAGE_FADE_NONE) stageFadeFrame_ = 0;
}

void BattleForm::LoadResource() {
  resBattle_ = std::make_shared<ResourceManager>();
  resBattle_->Load(RecordStore::ReadRecord(RS_RESOURCE, RSRES_BATTLE));
  // A stage that is not in the list leaves its four layers null, and the battle is drawn without
  // them; the drawing methods ask HasSeb before they use a layer.
  const data::Stage* stage = apdat().stageList_.Find(course_->battleBack_);
  resFar_ = stage ? LoadLayer(stage->farID_, RSRES_BATTLE_FAR) : nullptr;
  resGround_ = stage ? LoadLayer(stage->groundID_, RSRES_BATTLE_GROUND) : nullptr;
  resLeft_ = stage ? LoadLayer(stage->leftID_, RSRES_BATTLE_LEFT) : nullptr;
  resNear_ = stage ? LoadLayer(stage->nearID_, RSRES_BATTLE_NEAR) : nullptr;
}

void BattleForm::ReleaseResource() { resBattle_ = resFar_ = resGround_ = resLeft_ = resNear_ = nullptr; }

void BattleForm::MakeOffscreen() {
  ReleaseOffscreen();
  // The form holds the offscreen, which holds this callback, so a shared pointer here would keep
  // the form alive for good. The form must already be owned by a shared_ptr, or the lock fails and
  // nothing is rendered.
  std::weak_ptr<FormBase> self = weak_from_this();
  imgGameScreen_ = Offscreen::CreateOffscreen(
      [self](Graphics& g, Offscreen&) {
        const std::shared_ptr<FormBase> form = self.lock();
        return form && static_cast<BattleForm&>(*form).DynamicRender(g);
      },
      nullptr, GetLayout, 0);
}

void BattleForm::ReleaseOffscreen() {
  // Disposed of first, since dropping this pointer alone would not end an offscreen that someone
  // else still holds.
  if (imgGameScreen_) imgGameScreen_->Dispose();
  imgGameScreen_ = nullptr;
}

// Lays the stage picture made by DynamicRender down first, then the information, the opening
// curtain and, last, the fade, which has to cover them all.
void BattleForm::Draw(Graphics& g) {
  // Goes back to 0 at the top because overflowing a signed int is undefined.
  drawCount_ = drawCount_ == INT_MAX ? 0 : drawCount_ + 1;
  if (imgGameScreen_ && imgGameScreen_->GetImage()) g.DrawImage(imgGameScreen_->GetImage(), 0, 0);
  const Point origin = BattleOrigin();
  const auto area = g.ScopedOrigin(origin.x, origin.y, false);
  DrawBottomInfo(g);
  if (state_ == STATE_STATE_ERR_RETURN || state_ == STATE_LOSE) GameView::AddTouch(GameView::ID_KEYCLICK);
  if (state_ == STATE_BATTLE_IN) DrawBattleIn(g, origin.y);
  const GameView& view = GameView::GetInstance();
  DrawFade(g, 0, -GetSkySpace(), view.GetGameWidth(), view.GetGameHeight());
}

// Fills the offscreen picture that Draw shows. The black band comes first, over the whole layout,
// so nothing of the last picture remains where the stage does not reach.
bool BattleForm::DynamicRender(Graphics& g) {
  const Offscreen::Layout layout = GetLayout();
  Band(g, 0, 0, 0, 0, 0, layout.width, layout.height);
  const Point origin = BattleOrigin();
  const auto area = g.ScopedOrigin(origin.x, origin.y, false);
  // During the opening the stage appears only in step 3, when the curtain draws away from it.
  if (state_ != STATE_BATTLE_IN || processStep_ == 3) DrawStage(g, 0, STAGE_TOP);
  // The menus mark their targets again while they are drawn.
  if (!command_.IsEmpty()) command_[0]->focusPoint_.Clear();
  return true;
}

void BattleForm::DrawFade(Graphics& g, int x, int y, int w, int h) {
  if (fadeType_ == FADE_NONE) return;
  const bool out = fadeType_ == FADE_OUT;
  // Fading out raises the black from 0 to 255, and any other fade lowers it from 255 to 0.
  const int a = Graph::Easing(out ? 0 : 255, out ? 255 : 0, FADE_MAX_FRAME, fadeFrame_, 0);
  if (a == 0) return;
  g.SetRenderMode(1, a, 255 - a);
  Band(g, 0, 0, 0, x, y, w, h);
  // Without this the drawing that follows would be blended as well.
  g.SetRenderMode();
}

void BattleForm::DrawStageFade(Graphics& g, int x, int y, int w, int h) {
  if (stageFadeMode_ == STAGE_FADE_NONE) return;
  // Reaches 128 after 5 frames and goes no further, so the scenery is dimmed to about half. Both
  // stage methods call this before they draw the fighters, who stay bright.
  const int a = Graph::Easing(0, 128, 5, stageFadeFrame_, 0);
  if (a == 0) return;
  g.SetRenderMode(1, a, 255 - a);
  Band(g, 0, 0, 0, x, y, w, h);
  g.SetRenderMode();
}

// Fills the row up to the view's right edge with copies of one picture, starting at or left of 0.
// With a width of 100, an x of 250 becomes 50 and the first copy starts at -50; an x of -130
// starts at -30.
void BattleForm::DrawRepeat(Graphics& g, const std::shared_ptr<ResourceManager>& res, int seb, int x, int y) {
  if (!HasSeb(res, seb)) return;
  const Sprite s = res->seb[seb]->GetSprite(0, 0);
  // A width of 0 would divide by zero below, and the loop would never advance.
  if (s.w <= 0) return;
  x %= s.w;
  // The edge is measured from the current origin, as the copies are.
  const int right = GameView::GetInstance().GetGameWidth() - g.GetOriginX();
  for (int a = x <= 0 ? x : x - s.w; a < right; a += s.w) {
    res->DrawSeb(g, static_cast<float>(a), static_cast<float>(y), seb, 0);
  }
}

void BattleForm::DrawAutoBattle(Graphics& g, int x, int y, int /*w*/, int /*h*/) {
  drawCount_ = drawCount_ == INT_MAX ? 0 : drawCount_ + 1;
  try {
    if (state_ != STATE_BATTLE_IN || processStep_ == 3) DrawAutoBattleStage(g, x, y);
    // Comes after the stage, because DrawFocus reads these marks on the battle screen and each
    // drawing is to start with none.
    if (!command_.IsEmpty()) command_[0]->focusPoint_.Clear();
    const GameView& view = GameView::GetInstance();
    DrawFade(g, 0, 0, view.GetGameWidth(), view.GetGameHeight());
  } catch (...) {
    // The clip is cleared on both ways out, or whatever is drawn next would be cut by it.
    g.ClearClip();
    throw;
  }
  g.ClearClip();
}

void BattleForm::DrawSkyStrips(Graphics& g, int x, int y, int w, int length) {
  const int back = GetBackColor();
  const int r = (back >> 16) & 0xFF;
  const int gr = (back >> 8) & 0xFF;
  const int b = back & 0xFF;
  // Bands 4 high are laid every 2 rows, so each covers the lower half of the one before and the
  // last reaches 2 rows past the length. Towards the bottom red and blue fall by 44 and green by
  // 80, held at 0 for dark colours.
  for (int k = 0; k < length; k += 2) {
    Band(g, std::max(Graph::Easing(r, r - 44, length, k, 30), 0),
         std::max(Graph::Easing(gr, gr - 80, length, k, 30), 0), std::max(Graph::Easing(b, b - 44, length, k, 30), 0),
         x, y + k, w, 4);
  }
}

void BattleForm::DrawAutoBattleStage(Graphics& g, int ofx, int ofy) {
  try {
    const GameView& view = GameView::GetInstance();
    DrawSkyStrips(g, 0, ofy, view.GetGameWidth(), 44);
    // Centres the battle area between the side strips: a view 400 wide with sides of 20 gives (400
    // - 40 - 240) / 2 = 60.
    const int x0 = ofx + (view.GetGameWidth() - 2 * view.GetSideSoftWidth() - BATTLE_WIDTH) / 2;
    // The layers span the whole strip; only what stands on the stage keeps to the middle.
    g.SetRenderMode(1, 216, 39);
    // The weights 216 and 39 add up to 255, so a little of the sky shows through the far layer.
    DrawRepeat(g, resFar_, 0, ofx + farPos_, ofy + 43);
    g.SetRenderMode();
    DrawRepeat(g, resGround_, 0, ofx + groundPos_, ofy + 43);
    if (HasSeb(resLeft_, 0)) {
      const int left = ofx + groundPos_;
      // Never starts right of 0, so the picture stays against the strip's edge when the ground has
      // moved to the right.
      resLeft_->DrawSeb(g, static_cast<float>(left <= 0 ? left : 0), static_cast<float>(ofy + 81), 0, 0);
    }
    if (apdat().frmGame_) apdat().frmGame_->DrawSky(g, 100);
    DrawStageFade(g, 0, ofy, view.GetGameWidth(), 113);
    ClearZSortObjects();
    const int y0 = ofy - STAGE_TOP;
    // Players move with the near layer and enemies with the ground, while thrown food keeps to the
    // fixed area.
    AddStageObjects({x0 + nearPos_, y0}, {x0 + groundPos_, y0}, {x0, y0}, false);
    for (int i = skillEffect_.Size() - 1; i >= 0; --i) {
      AddZObj(ZTYPE_SKILL_EFFECT, i, skillEffect_[i]->z_, static_cast<float>(x0), static_cast<float>(y0));
    }
    RegistZsortEffect(x0, y0);
    ZSort();
    DrawZSort(g);
    if (flash_ > 0) {
      // Counted down by drawing, not by updates, so a flash lasts for flash_ drawings.
      --flash_;
      g.SetRenderMode(1, 128, 127);
      Band(g, 255, 255, 255, 0, ofy, view.GetGameWidth(), STAGE_HEIGHT);
      g.SetRenderMode();
    }
    if (timeZone_ != -1 && apdat().resGame_) {
      apdat().resGame_->DrawSeb(g, static_cast<float>(ofx + 4), static_cast<float>(ofy + 4), RESGAME_SEB_SEASON_ICON,
                                timeZone_);
    }
  } catch (const std::exception& e) {
    ReportCaught(e, "background battle drawing");
  }
}

void BattleForm::AddStageObjects(Point player, Point enemy, Point food, bool lift) {
  // Enemies go in first, and as ZSort keeps the order of equals, a player at the same depth is
  // drawn over them.
  for (int side : {Fighter::TYPE_ENEMY, Fighter::TYPE_PLAYER}) {
    const bool isPlayer = side == Fighter::TYPE_PLAYER;
    const Point at = isPlayer ? player : enemy;
    for (int i = 0; i < force_[side].Size(); ++i) {
      const Fighter& f = *force_[side][i];
      // Skips the thrown food of a dead fighter along with the figure.
      if (f.dead_) continue;
      // With lift, a player's larger creature stands lower on the screen: size 2 adds 24 to y and
      // size 0 nothing.
      const int y = at.y + (isPlayer && lift ? f.Model().size_ * 12 : 0);
      AddZObj(isPlayer ? ZTYPE_PLAYER : ZTYPE_ENEMY, i, f.z_, static_cast<float>(at.x), static_cast<float>(y));
      // -1 means that no food is in the air. Otherwise the value is an item id, which DrawZSort
      // looks up.
      if (f.throwItemIndex_ != -1) {
        AddZObj(ZTYPE_FOOD_ITEM, f.throwItemIndex_, f.throwItemZ_, static_cast<float>(food.x) + f.throwItemX_,
                static_cast<float>(food.y) + f.throwItemY_, f.throwItemEatRatio_);
      }
    }
  }
}

void BattleForm::DrawStage(Graphics& g, int ofx, int ofy) {
  // The stage is drawn offscreen, where the clip holds only while it is switched on.
  const auto clipping = g.ScopedClipEnable(true);
  try {
    ClearZSortObjects();
    // The sky starts this far above the stage: with 19 rows the strips begin 19 higher and are 63
    // long.
    const int s = GetSkySpace();
    DrawSkyStrips(g, ofx, ofy - s, BATTLE_WIDTH, s + 44);
    g.SetClip(static_cast<float>(ofx), static_cast<float>(ofy - s), BATTLE_WIDTH, static_cast<float>(s + STAGE_HEIGHT));
    DrawRepeat(g, resFar_, 0, ofx + farPos_, ofy + 43);
    DrawRepeat(g, resGround_, 0, ofx + groundPos_, ofy + 43);
    if (HasSeb(resLeft_, 0)) {
      resLeft_->DrawSeb(g, static_cast<float>(ofx + groundPos_), static_cast<float>(ofy + 81), 0, 0);
    }
    if (apdat().save_ && apdat().save_->ints[SAVEI_QUALITY] == 1 && apdat().frmGame_) {
      apdat().frmGame_->DrawSky(g, 100);
    }
    DrawStageFade(g, ofx, ofy - s, BATTLE_WIDTH, s + STAGE_HEIGHT + 1);
    // What stands on the stage has its place in the battle area.
    AddStageObjects({nearPos_, 0}, {groundPos_, 0}, {0, 0}, true);
    for (int i = skillEffect_.Size() - 1; i >= 0; --i) AddZObj(ZTYPE_SKILL_EFFECT, i, skillEffect_[i]->z_, 0, 0);
    if (!command_.IsEmpty()) {
      const Vector<std::shared_ptr<data::SkillEffect>>& effects = command_[0]->commandEffect_;
      // Stores indexes into the top command's effects, which DrawZSort reads back, so no command
      // may be pushed or popped in between.
      for (int i = effects.Size() - 1; i >= 0; --i) AddZObj(ZTYPR_COMMAND_EFFECT, i, effects[i]->z_, 0, 0);
    }
    RegistZsortEffect(0, 0);
    ZSort();
    // Whatever stands on the stage, and the near layer, keep to the battle area's columns, as its edges cut them where
    // the area fills the screen; beside it in a wide window lie the side keys' sand or the dark of the view.
    g.SetClip(static_cast<float>(ofx), static_cast<float>(ofy - STAGE_TOP - s), BATTLE_WIDTH,
              static_cast<float>(GameView::GetInstance().GetGameHeight() + s));
    DrawZSort(g);
    // Comes after the sorted objects and so covers them, whatever their depth.
    DrawRepeat(g, resNear_, 0, ofx + nearPos_, ofy + STAGE_HEIGHT);
    // The flash lights the whole width of the view from the area's left edge, beyond the area's columns.
    g.ClearClip();
    if (flash_ > 0) {
      --flash_;
      g.SetRenderMode(1, 128, 127);
      Band(g, 255, 255, 255, ofx, ofy - s, GameView::GetInstance().GetGameWidth(), s + STAGE_HEIGHT);
      g.SetRenderMode();
    }
    // The flash needed the clip off, so it is set again to hold the target marks within the area's
    // columns.
    g.SetClip(static_cast<float>(ofx), static_cast<float>(ofy - STAGE_TOP - s), BATTLE_WIDTH,
              static_cast<float>(GameView::GetInstance().GetGameHeight() + s));
    DrawFocus(g);
    g.ClearClip();
    DrawUpinfo(g);
    DrawHighSpeedArrow(g);
    if (timeZone_ != -1 && apdat().resGame_) {
      apdat().resGame_->DrawSeb(g, static_cast<float>(ofx + 4), static_cast<float>(ofy + 4), RESGAME_SEB_SEASON_ICON,
                                timeZone_);
    }
  } catch (const std::exception& e) {
    // An exception can come while a clip is set, so it is cleared before the error is reported.
    g.ClearClip();
    ReportCaught(e, "battle drawing");
  }
}

// Shows one, two and then three arrows, 12 drawings each, and starts again: a count of 30 gives
// three and 36 gives one. Leaving high speed resets the count, so the next run begins with one.
void BattleForm::DrawHighSpeedArrow(Graphics& g) {
  if (!IsHighSpeed()) {
    highSpeedArrow_ = 0;
    return;
  }
  highSpeedArrow_ = highSpeedArrow_ == INT_MAX ? 0 : highSpeedArrow_ + 1;
  if (!apdat().resCom_) return;
  const int height = GameView::GetInstance().GetGameHeight();
  // Ten pixels above the bottom of a view up to 240 high; higher views keep it at 230.
  const int y = height < 241 ? height - 10 : 230;
  const int n = (highSpeedArrow_ / 12) % 3;
  for (int k = 0; k <= n; ++k) {
    apdat().resCom_->DrawSeb(g, static_cast<float>(4 + 5 * k), static_cast<float>(y), RESCOM_SEB_MINI_ARW,
                             RESCOM_FRAME_MINI_ARW_RIGHT);
  }
}

void BattleForm::DrawFocus(Graphics& g) {
  if (command_.IsEmpty()) return;
  const Vector<std::array<int, 2>>& points = command_[0]->focusPoint_;
  for (int i = points.Size() - 1; i >= 0; --i) {
    const std::array<int, 2>& point = points[i];
    // A mark holds only a side and an index, so one that no longer fits the line is passed over.
    if (!force_[point[0]].HasIndex(point[1])) continue;
    const Fighter& f = *force_[point[0]][point[1]];
    const int x = static_cast<int>(f.x_);
    const int y = static_cast<int>(f.y_);
    if (point[0] == Fighter::TYPE_PLAYER) {
      if (!HasSeb(resBattle_, RESBATTLE_SELECT_PLAYER)) continue;
      // The arrow stands over the head: a share of the picture's height by the creature's size.
      const int top = resBattle_->seb[RESBATTLE_SELECT_PLAYER]->GetSprite(0, 0).transY;
      const int size = f.Model().size_;
      // With a top of -50, size 2 moves the arrow by -50, size 1 by -30 and size 0 by -12; any
      // other size leaves it at the fighter's own y.
      const int d = size == 2 ? top : size == 1 ? top * 60 / 100 : size == 0 ? top / 4 : 0;
      resBattle_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y + d), RESBATTLE_SELECT_PLAYER, loopFrame_);
    } else if (HasSeb(resBattle_, RESBATTLE_SELECT_POINT)) {
      resBattle_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y + 4), RESBATTLE_SELECT_POINT, loopFrame_);
    }
  }
}

bool BattleForm::DrawBattleIn(Graphics& g, int ofy) {
  // Takes back the vertical offset that Draw has set, so the game screen and the curtain start at
  // the top of the view.
  const auto top = g.ScopedOrigin(0, -ofy, true);
  // The old game screen is drawn while the curtain comes in. From step 2 its layers are disposed
  // of, as it is not drawn here any more.
  if (processStep_ < 2) {
    if (apdat().frmGame_) apdat().frmGame_->Draw(g);
  } else if (apdat().frmGame_) {
    apdat().frmGame_->layers_.Dispose();
  }
  // The curtain's colour tells who acts first: red for the enemy, green for the player and blue
  // for neither.
  const int r = firstActionState_ == FIRST_ACTION_STATE_ENEMY ? 255 : 50;
  const int gr = firstActionState_ == FIRST_ACTION_STATE_PLAYER ? 255 : 50;
  const int b = firstActionState_ == FIRST_ACTION_STATE_NONE ? 255 : 50;
  if (processStep_ == 1 || processStep_ == 2) drawBattleInSub(g, true, r, gr, b);
  if (processStep_ == 3) drawBattleInSub(g, false, r, gr, b);
  return false;
}

// With isOpen the curtain grows from the left edge until it covers the view; without it, it
// shrinks towards the right and uncovers the stage from the left.
void BattleForm::drawBattleInSub(Graphics& g, bool isOpen, int red, int green, int blue) {
  const GameView& view = GameView::GetInstance();
  const int width = view.GetGameWidth();
  const int height = view.GetGameHeight();
  // 70 is the width of the soft edge, 7 strips of 10, so at this end of the path the whole edge
  // lies outside the view.
  const int from = isOpen ? -70 : width;
  const int to = isOpen ? width : -70;
  const int c = battleInCount_;
  // The same cosine path as in GetPosByCos, over 15 frames, with the end value from count 14 on.
  // Growing over a view 240 wide, count 5 gives -70 + 310 * 0.25, cut to 7.
  const int w = c + 1 > 14 ? to
                           : static_cast<int>(static_cast<float>(from) +
                                              static_cast<float>(to - from) *
                                                  (0.5f - std::cos(static_cast<float>(c) * 3.14159265f / 15) * 0.5f));
  Band(g, red / 2, green / 2, blue / 2, isOpen ? 0 : width - w, 0, w, height + 1);
  // A soft edge of strips that fade out away from the curtain.
  for (int k = 0; k < ENTRY_STRIPS; ++k) {
    // The strip next to the curtain is solid at 255 and the seventh has 36 left.
    g.SetColor(red / 2, green / 2, blue / 2, (ENTRY_STRIPS - k) * 255 / ENTRY_STRIPS);
    const int x = isOpen ? w + 10 * k : width - w - 10 * k;
    g.FillRect(static_cast<float>(x), 0, 10, static_cast<float>(height + 1));
  }
  // The colour stays set on the graphics, so white is put back for the drawing that follows.
  g.SetColor(255, 255, 255);
}

}  // namespace orvanta
