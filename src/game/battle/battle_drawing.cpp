// The picture of the battle screen: the stage and what stands on it in depth order, the party panel, the telops and
// the command panel.
#include <climits>
#include <cmath>

#include "framework/core/caught_errors.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/host/canvas.h"
#include "framework/render/graph.h"
#include "framework/render/offscreen.h"
#include "game/app/my_config.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/skill_effect.h"
#include "game/gamedata/stage.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sprites.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/scene/sky.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/view/game_pad.h"
#include "game/view/game_view.h"
#include "generated/res_battle.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_game.h"

namespace orvanta {

namespace {

constexpr int STAGE_TOP = 52;
constexpr int STAGE_HEIGHT = 112;
constexpr int PANEL_TOP = 164;
constexpr int BATTLE_WIDTH = 240;
constexpr int ENTRY_STRIPS = 7;
/// The smallest zoom of the map, whose size the stage's layer shares.
constexpr int SMALLEST_SCALE = 60;

String TwoDigits(int number) { return number >= 0 && number < 10 ? String("0") + number : String() + number; }

std::shared_ptr<ResourceManager> LoadLayer(int id, int record) {
  if (id == -1) return nullptr;
  auto res =
      std::make_shared<ResourceManager>(String("img") + TwoDigits(id) + ".inf", String("seb") + TwoDigits(id) + ".inf",
                                        String(), String(), String(), String(), String());
  res->Load(RecordStore::ReadRecord(RS_RESOURCE, record));
  return res;
}

bool HasSeb(const std::shared_ptr<ResourceManager>& res, int seb) {
  return res && res->seb.HasIndex(seb) && res->seb[seb];
}

void Band(Graphics& g, int r, int gr, int b, int x, int y, int w, int h) {
  g.SetColor(r, gr, b);
  g.FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

void Frame(Graphics& g, int r, int gr, int b, int x, int y, int w, int h) {
  g.SetColor(r, gr, b);
  g.DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

/// Fills the box with 2-pixel bands that ease from one colour to another over `length` rows.
void Gradient(Graphics& g, int x, int y, int w, int rows, std::array<int, 3> from, std::array<int, 3> to, int length,
              int edging, int first = 0) {
  for (int k = 0; k < rows; k += 2) {
    Band(g, Graph::Easing(from[0], to[0], length, k + first, edging),
         Graph::Easing(from[1], to[1], length, k + first, edging),
         Graph::Easing(from[2], to[2], length, k + first, edging), x, y + k, w, 2);
  }
}

/// A text of the stage's layer. The layer keeps its texts apart from its pictures, where the origin does not move them,
/// so the text is placed as the origin would place it.
void LayerText(Graphics& g, const String& text, int x, int y) {
  g.DrawString(text, static_cast<float>(x + g.GetOriginX()), static_cast<float>(y + g.GetOriginY()));
}

Offscreen::Layout GetLayout() {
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
  return {0, view.GetGameHeight() - 240};
}

}  // namespace

int BattleForm::GetSkySpace() {
  const int mode = GamePad::GetInstance().GetMode();
  const int height = GameView::GetInstance().GetGameHeight();
  const int space = mode == GamePad::MODE_PLAIN ? height - 281 : mode == GamePad::MODE_FULL ? height - 240 : 0;
  return std::clamp(space, 0, SPACE_H_MAX);
}

bool BattleForm::IsSide() { return GamePad::GetInstance().GetMode() == GamePad::MODE_OVERLAP; }

int BattleForm::GetPosByCos(int maxFrame, int counter, int startPos, int endPos) {
  if (counter + 1 >= maxFrame) return endPos;
  const double t = 0.5 - std::cos(counter * 3.14159265358979 / maxFrame) * 0.5;
  return startPos + static_cast<int>((endPos - startPos) * t);
}

void BattleForm::SetStageFade(int type) {
  stageFadeMode_ = type;
  if (type == STAGE_FADE_NONE) stageFadeFrame_ = 0;
}

void BattleForm::LoadResource() {
  resBattle_ = std::make_shared<ResourceManager>();
  resBattle_->Load(RecordStore::ReadRecord(RS_RESOURCE, RSRES_BATTLE));
  const data::Stage* stage = apdat().stageList_.Find(course_->battleBack_);
  resFar_ = stage ? LoadLayer(stage->farID_, RSRES_BATTLE_FAR) : nullptr;
  resGround_ = stage ? LoadLayer(stage->groundID_, RSRES_BATTLE_GROUND) : nullptr;
  resLeft_ = stage ? LoadLayer(stage->leftID_, RSRES_BATTLE_LEFT) : nullptr;
  resNear_ = stage ? LoadLayer(stage->nearID_, RSRES_BATTLE_NEAR) : nullptr;
}

void BattleForm::ReleaseResource() { resBattle_ = resFar_ = resGround_ = resLeft_ = resNear_ = nullptr; }

void BattleForm::MakeOffscreen() {
  ReleaseOffscreen();
  std::weak_ptr<FormBase> self = weak_from_this();
  imgGameScreen_ = Offscreen::CreateOffscreen(
      [self](Graphics& g, Offscreen&) {
        const std::shared_ptr<FormBase> form = self.lock();
        return form && static_cast<BattleForm&>(*form).DynamicRender(g);
      },
      nullptr, GetLayout, 0);
}

void BattleForm::ReleaseOffscreen() {
  if (imgGameScreen_) imgGameScreen_->Dispose();
  imgGameScreen_ = nullptr;
}

void BattleForm::Draw(Graphics& g) {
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

bool BattleForm::DynamicRender(Graphics& g) {
  const Offscreen::Layout layout = GetLayout();
  Band(g, 0, 0, 0, 0, 0, layout.width, layout.height);
  const Point origin = BattleOrigin();
  const auto area = g.ScopedOrigin(origin.x, origin.y, false);
  if (state_ != STATE_BATTLE_IN || processStep_ == 3) DrawStage(g, 0, STAGE_TOP);
  // The menus mark their targets again while they are drawn.
  if (!command_.IsEmpty()) command_[0]->focusPoint_.Clear();
  return true;
}

void BattleForm::DrawFade(Graphics& g, int x, int y, int w, int h) {
  if (fadeType_ == FADE_NONE) return;
  const bool out = fadeType_ == FADE_OUT;
  const int a = Graph::Easing(out ? 0 : 255, out ? 255 : 0, FADE_MAX_FRAME, fadeFrame_, 0);
  if (a == 0) return;
  g.SetRenderMode(1, a, 255 - a);
  Band(g, 0, 0, 0, x, y, w, h);
  g.SetRenderMode();
}

void BattleForm::DrawStageFade(Graphics& g, int x, int y, int w, int h) {
  if (stageFadeMode_ == STAGE_FADE_NONE) return;
  const int a = Graph::Easing(0, 128, 5, stageFadeFrame_, 0);
  if (a == 0) return;
  g.SetRenderMode(1, a, 255 - a);
  Band(g, 0, 0, 0, x, y, w, h);
  g.SetRenderMode();
}

void BattleForm::DrawRepeat(Graphics& g, const std::shared_ptr<ResourceManager>& res, int seb, int x, int y) {
  if (!HasSeb(res, seb)) return;
  const Sprite s = res->seb[seb]->GetSprite(0, 0);
  if (s.w <= 0) return;
  x %= s.w;
  const int right = GameView::GetInstance().GetGameWidth() - g.GetOriginX();
  for (int a = x <= 0 ? x : x - s.w; a < right; a += s.w) {
    res->DrawSeb(g, static_cast<float>(a), static_cast<float>(y), seb, 0);
  }
}

void BattleForm::DrawAutoBattle(Graphics& g, int x, int y, int /*w*/, int /*h*/) {
  drawCount_ = drawCount_ == INT_MAX ? 0 : drawCount_ + 1;
  try {
    if (state_ != STATE_BATTLE_IN || processStep_ == 3) DrawAutoBattleStage(g, x, y);
    if (!command_.IsEmpty()) command_[0]->focusPoint_.Clear();
    const GameView& view = GameView::GetInstance();
    DrawFade(g, 0, 0, view.GetGameWidth(), view.GetGameHeight());
  } catch (...) {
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
    const int x0 = ofx + (view.GetGameWidth() - 2 * view.GetSideSoftWidth() - BATTLE_WIDTH) / 2;
    // The layers span the whole strip; only what stands on the stage keeps to the middle.
    g.SetRenderMode(1, 216, 39);
    DrawRepeat(g, resFar_, 0, ofx + farPos_, ofy + 43);
    g.SetRenderMode();
    DrawRepeat(g, resGround_, 0, ofx + groundPos_, ofy + 43);
    if (HasSeb(resLeft_, 0)) {
      const int left = ofx + groundPos_;
      resLeft_->DrawSeb(g, static_cast<float>(left <= 0 ? left : 0), static_cast<float>(ofy + 81), 0, 0);
    }
    if (apdat().frmGame_) apdat().frmGame_->DrawSky(g, 100);
    DrawStageFade(g, 0, ofy, view.GetGameWidth(), 113);
    ClearZSortObjects();
    const int y0 = ofy - STAGE_TOP;
    AddStageObjects({x0 + nearPos_, y0}, {x0 + groundPos_, y0}, {x0, y0}, false);
    for (int i = skillEffect_.Size() - 1; i >= 0; --i) {
      AddZObj(ZTYPE_SKILL_EFFECT, i, skillEffect_[i]->z_, static_cast<float>(x0), static_cast<float>(y0));
    }
    RegistZsortEffect(x0, y0);
    ZSort();
    DrawZSort(g);
    if (flash_ > 0) {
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
  for (int side : {Fighter::TYPE_ENEMY, Fighter::TYPE_PLAYER}) {
    const bool isPlayer = side == Fighter::TYPE_PLAYER;
    const Point at = isPlayer ? player : enemy;
    for (int i = 0; i < force_[side].Size(); ++i) {
      const Fighter& f = *force_[side][i];
      if (f.dead_) continue;
      const int y = at.y + (isPlayer && lift ? f.Model().size_ * 12 : 0);
      AddZObj(isPlayer ? ZTYPE_PLAYER : ZTYPE_ENEMY, i, f.z_, static_cast<float>(at.x), static_cast<float>(y));
      if (f.throwItemIndex_ != -1) {
        AddZObj(ZTYPE_FOOD_ITEM, f.throwItemIndex_, f.throwItemZ_, static_cast<float>(food.x) + f.throwItemX_,
                static_cast<float>(food.y) + f.throwItemY_, f.throwItemEatRatio_);
      }
    }
  }
}

void BattleForm::DrawStage(Graphics& g, int ofx, int ofy) {
  try {
    ClearZSortObjects();
    const int s = GetSkySpace();
    DrawSkyStrips(g, ofx, ofy - s, BATTLE_WIDTH, s + 44);
    g.SetClip(static_cast<float>(ofx), static_cast<float>(ofy - s), BATTLE_WIDTH, static_cast<float>(s + STAGE_HEIGHT));
    DrawRepeat(g, resFar_, 0, ofx + farPos_, ofy + 43);
    DrawRepeat(g, resGround_, 0, ofx + groundPos_, ofy + 43);
    if (HasSeb(resLeft_, 0)) {
      resLeft_->DrawSeb(g, static_cast<float>(ofx + groundPos_), static_cast<float>(ofy + 81), 0, 0);
    }
    if (apdat().save_ && apdat().save_->ints[SAVEI_QUALITY] == 1 && apdat().frmGame_) apdat().frmGame_->DrawSky(g, 100);
    DrawStageFade(g, ofx, ofy - s, BATTLE_WIDTH, s + STAGE_HEIGHT + 1);
    // What stands on the stage has its place in the battle area.
    AddStageObjects({nearPos_, 0}, {groundPos_, 0}, {0, 0}, true);
    for (int i = skillEffect_.Size() - 1; i >= 0; --i) AddZObj(ZTYPE_SKILL_EFFECT, i, skillEffect_[i]->z_, 0, 0);
    if (!command_.IsEmpty()) {
      const Vector<std::shared_ptr<data::SkillEffect>>& effects = command_[0]->commandEffect_;
      for (int i = effects.Size() - 1; i >= 0; --i) AddZObj(ZTYPR_COMMAND_EFFECT, i, effects[i]->z_, 0, 0);
    }
    RegistZsortEffect(0, 0);
    ZSort();
    g.ClearClip();
    DrawZSort(g);
    g.ClearClip();
    DrawRepeat(g, resNear_, 0, ofx + nearPos_, ofy + STAGE_HEIGHT);
    if (flash_ > 0) {
      --flash_;
      g.SetRenderMode(1, 128, 127);
      Band(g, 255, 255, 255, ofx, ofy - s, GameView::GetInstance().GetGameWidth(), s + STAGE_HEIGHT);
      g.SetRenderMode();
    }
    DrawFocus(g);
    DrawUpinfo(g);
    DrawHighSpeedArrow(g);
    if (timeZone_ != -1 && apdat().resGame_) {
      apdat().resGame_->DrawSeb(g, static_cast<float>(ofx + 4), static_cast<float>(ofy + 4), RESGAME_SEB_SEASON_ICON,
                                timeZone_);
    }
  } catch (const std::exception& e) {
    g.ClearClip();
    ReportCaught(e, "battle drawing");
  }
}

void BattleForm::DrawHighSpeedArrow(Graphics& g) {
  if (!IsHighSpeed()) {
    highSpeedArrow_ = 0;
    return;
  }
  highSpeedArrow_ = highSpeedArrow_ == INT_MAX ? 0 : highSpeedArrow_ + 1;
  if (!apdat().resCom_) return;
  const int height = GameView::GetInstance().GetGameHeight();
  const int y = height < 241 ? height - 10 : 230;
  const int n = (highSpeedArrow_ / 12) % 3;
  for (int k = 0; k <= n; ++k) {
    apdat().resCom_->DrawSeb(g, static_cast<float>(4 + 5 * k), static_cast<float>(y), RESCOM_SEB_MINI_ARW,
                             RESCOM_FRAME_MINI_ARW_RIGHT);
  }
}

void BattleForm::AddZObj(int type, int id, float depth, float x, float y, int opt) {
  AddZObj(type, id, depth, x, y, int8_t{0}, opt);
}

void BattleForm::AddZObj(int type, int id, float depth, float x, float y, int8_t scale, int opt) {
  if (zSize_ == zObj_.Size()) zObj_.Resize(zObj_.Size() + ZOBJ_GROWTH, ZObj{});
  zObj_[zSize_++] = {type, id, static_cast<int>(depth), static_cast<int>(x), static_cast<int>(y), scale, opt};
}

void BattleForm::RegistZsortEffect(int ofx, int ofy) {
  for (int i = effect_.Size() - 1; i >= 0; --i) {
    const Command& e = effect_[i];
    const auto at = [&](int depth, int8_t scale) {
      AddZObj(ZTYPE_EFFECT, i, static_cast<float>(depth), static_cast<float>(ofx), static_cast<float>(ofy), scale);
    };
    switch (e[0]) {
      case EFFECT_DAMAGE_NUM:
        at(-100, 1);
        break;
      case EFFECT_NORMAL_EFFECT:
        at(e[4], 0);
        break;
      case EFFECT_POP_ENEMY:
        at(e[8], 0);
        break;
      default:
        at(e[3], 0);
        break;
    }
  }
}

void BattleForm::ZSort() {
  for (int i = 0; i < zSize_ - 1; ++i) {
    for (int j = zSize_ - 1; j > i; --j) {
      if (zObj_[j - 1][ZOBJ_DEPTH] < zObj_[j][ZOBJ_DEPTH]) std::swap(zObj_[j - 1], zObj_[j]);
    }
  }
}

void BattleForm::DrawZSort(Graphics& g) {
  const data::Stage* stage = apdat().stageList_.Find(course_->battleBack_);
  const bool shadow = !stage || stage->IsShadow();
  const bool screen = !IsExAutoBattle();
  for (int r = 0; r < zSize_; ++r) {
    const ZObj& row = zObj_[r];
    const int x = row[ZOBJ_X];
    const int y = row[ZOBJ_Y];
    const bool scaled = screen && row[ZOBJ_SCALE] == 0 && ScaleCheck(row[ZOBJ_DEPTH]);
    MyConfig::sebScaleDraw_ = scaled;
    data::Enemy::scaleDraw_ = scaled;
    try {
      switch (row[ZOBJ_TYPE]) {
        case ZTYPE_PLAYER:
        case ZTYPE_ENEMY:
          force_[row[ZOBJ_TYPE]][row[ZOBJ_ID]]->Draw(g, x, y, shadow);
          break;
        case ZTYPE_SKILL_EFFECT: {
          const data::SkillEffect& effect = *skillEffect_[row[ZOBJ_ID]];
          effect.DrawEffect(g, x + static_cast<int>(effect.x_), y + static_cast<int>(effect.y_));
          break;
        }
        case ZTYPR_COMMAND_EFFECT:
          if (!command_.IsEmpty()) {
            const data::SkillEffect& effect = *command_[0]->commandEffect_[row[ZOBJ_ID]];
            effect.DrawEffect(g, x + static_cast<int>(effect.x_), y + static_cast<int>(effect.y_));
          }
          break;
        case ZTYPE_FOOD_ITEM:
          if (const data::Consumables* item = apdat().consList_.Find(row[ZOBJ_ID])) {
            item->DrawIconCenter(g, x, y, row[ZOBJ_OPT]);
          }
          break;
        default:
          DrawEffect(g, row[ZOBJ_ID], x, y);
          break;
      }
    } catch (...) {
      MyConfig::sebScaleDraw_ = false;
      data::Enemy::scaleDraw_ = false;
      throw;
    }
    MyConfig::sebScaleDraw_ = false;
    data::Enemy::scaleDraw_ = false;
  }
}

void BattleForm::DrawEffect(Graphics& g, int index, int ofx, int ofy) {
  try {
    const Command& e = effect_[index];
    const std::shared_ptr<ResourceManager>& fx = apdat().resEffect_;
    switch (e[0]) {
      case EFFECT_DAMAGE_NUM:
        if (e[7] > 0) break;
        if (HasSeb(resBattle_, RESBATTLE_DAMAGE_BACK)) {
          const int k = e[6] == 9 ? -1 : e[6] == 7 ? 1 : 0;
          resBattle_->DrawSeb(g, static_cast<float>(e[4] + ofx), static_cast<float>(ofy + e[5] + k),
                              RESBATTLE_DAMAGE_BACK, e[6] > 4 ? 1 : 0);
        }
        DrawNumAnime(g, String() + e[2], e[3] != 0 ? RESCOM_SEB_NUM_BLUE : RESCOM_SEB_NUM_CRITICAL, e[4] + ofx,
                     ofy + e[5] - 14, 0, 2, damageTable, e[6], true, 2);
        break;
      case EFFECT_NORMAL_EFFECT:
        if (HasSeb(fx, e[1]))
          fx->DrawSeb(g, static_cast<float>(e[2] + ofx), static_cast<float>(ofy + e[3]), e[1], e[5]);
        break;
      case EFFECT_POP_ENEMY: {
        int x = e[4];
        int y = e[5];
        if (e[9] >= 0) {
          const int dir = e[1] == 0 ? -1 : 1;
          const Graph::Point p = Graph::Bezier(x, y, x + 120 * dir, y - 240, x + 240 * dir, y, e[9]);
          x = p.x;
          y = p.y;
        }
        if (data::Enemy* species = apdat().enemyList_.Find(e[2])) {
          species->Draw(g, x + ofx, ofy + e[5], y - e[5], e[3], 0, species->workFlash_ > 0, true, false);
        }
        if (HasSeb(fx, RESEFFECT_SEB_FLYING_SMOKE)) {
          fx->DrawSeb(g, static_cast<float>(e[4] + ofx), static_cast<float>(ofy + e[5] + 4), RESEFFECT_SEB_FLYING_SMOKE,
                      e[10]);
        }
        break;
      }
      default: {
        const int x = e[1] + ofx;
        const int y = ofy + e[2];
        if (apdat().resGame_) {
          apdat().resGame_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), RESGAME_SEB_CASKET_BAG, 0);
        }
        if (e[4] >= 0) break;
        const int frame = e[5];
        if (HasSeb(fx, RESEFFECT_SEB_GET_EFFECT) && frame < 2 * fx->seb[RESEFFECT_SEB_GET_EFFECT]->GetMaxFrame()) {
          fx->DrawSeb(g, static_cast<float>(x), static_cast<float>(y - 23), RESEFFECT_SEB_GET_EFFECT, frame / 2);
        }
        if (frame >= 6 && apdat().resCom_) {
          apdat().resCom_->DrawSeb(g, static_cast<float>(x - 15), static_cast<float>(y - 27), RESCOM_SEB_GET, 0);
        }
        break;
      }
    }
  } catch (const std::exception& e) {
    ReportCaught(e, "battle effect drawing");
  }
}

void BattleForm::DrawFocus(Graphics& g) {
  if (command_.IsEmpty()) return;
  const Vector<std::array<int, 2>>& points = command_[0]->focusPoint_;
  for (int i = points.Size() - 1; i >= 0; --i) {
    const std::array<int, 2>& point = points[i];
    if (!force_[point[0]].HasIndex(point[1])) continue;
    const Fighter& f = *force_[point[0]][point[1]];
    const int x = static_cast<int>(f.x_);
    const int y = static_cast<int>(f.y_);
    if (point[0] == Fighter::TYPE_PLAYER) {
      if (!HasSeb(resBattle_, RESBATTLE_SELECT_PLAYER)) continue;
      // The arrow stands over the head: a share of the picture's height by the creature's size.
      const int top = resBattle_->seb[RESBATTLE_SELECT_PLAYER]->GetSprite(0, 0).transY;
      const int size = f.Model().size_;
      const int d = size == 2 ? top : size == 1 ? top * 60 / 100 : size == 0 ? top / 4 : 0;
      resBattle_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y + d), RESBATTLE_SELECT_PLAYER, loopFrame_);
    } else if (HasSeb(resBattle_, RESBATTLE_SELECT_POINT)) {
      resBattle_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y + 4), RESBATTLE_SELECT_POINT, loopFrame_);
    }
  }
}

void BattleForm::DrawUpinfo(Graphics& g) {
  const auto up = g.ScopedOrigin(0, -GetSkySpace(), true);
  const bool quality = CheckQuality();
  if (GamePad::GetInstance().GetMode() == GamePad::MODE_PLAIN && apdat().player_) {
    player().DrawSearch(g, 0, 0, BATTLE_WIDTH, GameView::GetInstance().GetGameHeight());
    if (player().sailingBottomHeight_ == 41 && apdat().frmGame_) apdat().frmGame_->DrawSailing(g, 0, -33);
  }
  if (quality) {
    Gradient(g, 0, 0, BATTLE_WIDTH, TOP_HEIGHT - 1, {1, 2, 5}, {20, 43, 73}, TOP_HEIGHT, 0);
  } else {
    Band(g, 20, 43, 73, 0, 0, BATTLE_WIDTH, TOP_HEIGHT);
  }
  Frame(g, 66, 194, 226, 0, 0, 239, 51);
  Frame(g, 69, 156, 174, 1, 1, 237, 49);
  for (int i = 0; i < 3; ++i) {
    const int x = 2 + 79 * i;
    Frame(g, 69, 156, 174, x, 1, 77, 49);
    Frame(g, 21, 104, 112, x + 1, 2, 75, 47);
    if (i < 2) Band(g, 66, 194, 226, 80 + 79 * i, 1, 1, 50);
  }
  if (!command_.IsEmpty()) {
    const Vector<std::array<int, 2>>& points = command_[0]->focusPoint_;
    for (int i = points.Size() - 1; i >= 0; --i) {
      if (points[i][0] != Fighter::TYPE_PLAYER) continue;
      const int x = 3 + 79 * points[i][1];
      if (quality) {
        Gradient(g, x, 2, 76, 47, {0, 10, 140}, {30, 30, 255}, 48, 0);
      } else {
        Band(g, 30, 30, 255, x, 2, 76, 48);
      }
    }
  }
  for (int i = 0; i < force_[0].Size() && i < 3; ++i) DrawMemberBox(g, *force_[0][i], i);
  for (int i = force_[0].Size(); i < 3; ++i) {
    g.SetRenderMode(1, 180, 75);
    Band(g, 0, 0, 0, 80 * i, 0, 80, TOP_HEIGHT);
    g.SetRenderMode();
  }
}

void BattleForm::DrawMemberBox(Graphics& g, const Fighter& f, int index) {
  const int bx = 79 * index;
  if (f.dead_) {
    Frame(g, 205, 79, 23, bx + 2, 0, 77, 51);
    Frame(g, 155, 70, 35, bx + 2, 1, 77, 49);
    Frame(g, 103, 22, 0, bx + 3, 2, 75, 47);
    if (CheckQuality()) {
      Gradient(g, bx + 4, 3, 74, 45, {3, 3, 2}, {53, 22, 0}, 46, 0);
    } else {
      Band(g, 53, 22, 0, bx + 4, 3, 74, 46);
    }
    if (index == 1) {
      Frame(g, 205, 79, 23, 80, 0, 79, 51);
    } else {
      const int edge = index == 0 ? 0 : 238;
      Band(g, 205, 79, 23, edge, 0, 2, 52);
      Band(g, 155, 70, 35, index == 0 ? 1 : 239, 0, 1, 50);
    }
  }
  g.SetColor(f.dead_ ? 131 : 164, f.dead_ ? 66 : 164, f.dead_ ? 22 : 164);
  LayerText(g, f.Model().name_, bx + 16, 5);
  if (f.dead_) return;
  f.Model().DrawAttribute(g, bx + 5, 6);
  if (f.Model().IsFriend() && (loopFrame_ / 20) % 2 == 0 && apdat().resCom_) {
    apdat().resCom_->DrawSeb(g, static_cast<float>(bx + 5), 6, RESCOM_SEB_UP_ARROW, 1);
  }
  {
    Font font = g.GetFont();
    const Font before = font;
    font.SetSize(10);
    g.SetFont(font);
    g.SetColor(107, 166, 178);
    LayerText(g, "HP", bx + 5, 20);
    LayerText(g, "MP", bx + 5, 36);
    g.SetFont(before);
  }
  const bool entering = state_ == STATE_BATTLE_IN && battleInFrame_ < BATTILE_IN_MAX;
  auto shown = [&](int value) {
    return entering ? Graph::Easing(0, value * 100, 40, battleInFrame_, 80) : value * 100;
  };
  const int hp = shown(f.GetNowParam(Fighter::PARAM_HP));
  const int mp = shown(f.GetNowParam(Fighter::PARAM_MP));
  const int maxHp = std::max(f.GetMaxParam(Fighter::PARAM_HP), 1);
  const int maxMp = std::max(f.GetMaxParam(Fighter::PARAM_MP), 1);
  const int r = f.GetNowParam(Fighter::PARAM_HP) * 100 / maxHp;
  DrawNumImage(g, r < 31 ? RESCOM_SEB_NUM_ORANGE : RESCOM_SEB_NUM_BLUE, hp / 100, bx + 24, 19);
  Band(g, 77, 77, 77, bx + 17, 30, 57, 2);
  if (r < 31) {
    Band(g, 251, 78, 22, bx + 17, 30, (hp / maxHp) * 57 / 100, 2);
  } else {
    Band(g, 26, 255, 174, bx + 17, 30, (hp / maxHp) * 57 / 100, 2);
  }
  DrawNumImage(g, RESCOM_SEB_NUM_BLUE, mp / 100, bx + 24, 34);
  Band(g, 77, 77, 77, bx + 17, 45, 57, 2);
  Band(g, 26, 255, 174, bx + 17, 45, (mp / maxMp) * 57 / 100, 2);
  Band(g, 0, 0, 0, bx + 76, 3, 3, 47);
  int h = 0;
  bool red = false;
  if (f.auraTime_ >= 1) {
    h = (loopFrame_ / 8) % 2 == 0 ? (f.auraTime_ * 100 / 3) * 47 / 100 : 0;
    red = true;
  } else {
    h = f.auraValue_ * 47 / 100;
    red = f.auraValue_ >= Fighter::AURA_VALUE_MAX;
  }
  if (h > 0) {
    Band(g, red ? 247 : 49, red ? 12 : 101, red ? 0 : 173, bx + 76, 50 - h, 3, h);
    if (h - 2 > 0) Band(g, red ? 255 : 64, red ? 63 : 133, red ? 52 : 230, bx + 76, 51 - h, 2, h - 2);
  }
}

void BattleForm::DrawPanel(Graphics& g, int y0) {
  if (CheckQuality()) {
    Gradient(g, 0, y0 + 3, BATTLE_WIDTH, 69, {1, 2, 5}, {20, 43, 73}, 52, 50);
  } else {
    Band(g, 20, 43, 73, 0, y0 + 3, BATTLE_WIDTH, 70);
  }
  Frame(g, 11, 62, 99, -1, y0, 241, 75);
  Frame(g, 11, 62, 99, 0, y0 + 2, 239, 71);
  Frame(g, 126, 193, 241, -1, y0 + 1, 241, 73);
}

void BattleForm::DrawBottomInfo(Graphics& g) {
  const int y0 = IsSide() ? GameView::GetInstance().GetGameHeight() - BOTTOM_HEIGHT : PANEL_TOP;
  if (DrawCommand(g, 0, y0)) return;
  DrawPanel(g, y0);
  DrawTelop(g);
}

bool BattleForm::DrawCommand(Graphics& g, int ofx, int ofy) {
  try {
    if (command_.IsEmpty()) return false;
    const std::shared_ptr<BattleCommand> top = command_[0];
    if (top->procMode_ != BattleCommand::PROC_UPDATA && top->procMode_ != BattleCommand::PROC_DRAW) return false;
    DrawPanel(g, ofy);
    top->draw_ = top->draw_ == INT_MAX - 1 ? 0 : top->draw_ + 1;
    top->Draw(g, ofx, ofy);
    if (top->procMode_ == BattleCommand::PROC_DRAW) top->procMode_ = BattleCommand::PROC_UPDATA;
    return true;
  } catch (const std::exception& e) {
    ReportCaught(e, "battle command drawing");
    return false;
  }
}

namespace {

/// How far the panel's texts rise in the side layout on a screen lower than the battle area.
int SideRise() { return BattleForm::IsSide() ? std::max(0, 240 - GameView::GetInstance().GetGameHeight()) : 0; }

}  // namespace

void BattleForm::DrawTelop(Graphics& g) { DrawTelop(g, 7, 177 - SideRise(), 226, 52); }

void BattleForm::DrawTelop(Graphics& g, int x, int y, int w, int h) {
  g.SetClip(static_cast<float>(x), static_cast<float>(y + 3), static_cast<float>(w), static_cast<float>(h - 2));
  g.SetColor(255, 255, 255);
  for (int i = 0; i < telop_.Size() && i < 4; ++i) {
    g.DrawString2(telop_[i].text, static_cast<float>(x + w / 2), static_cast<float>(y + telop_[i].y + 6), 2);
  }
  g.ClearClip();
  if (telopBlinkFlag_ && apdat().resCom_) {
    apdat().resCom_->DrawSeb(g, 220, static_cast<float>(228 - SideRise()), RESCOM_SEB_PUSHBLINK_2, loopFrame_);
  }
}

bool BattleForm::DrawBattleIn(Graphics& g, int ofy) {
  const auto top = g.ScopedOrigin(0, -ofy, true);
  if (processStep_ < 2) {
    if (apdat().frmGame_) apdat().frmGame_->Draw(g);
  } else if (apdat().frmGame_) {
    apdat().frmGame_->layers_.Dispose();
  }
  const int r = firstActionState_ == FIRST_ACTION_STATE_ENEMY ? 255 : 50;
  const int gr = firstActionState_ == FIRST_ACTION_STATE_PLAYER ? 255 : 50;
  const int b = firstActionState_ == FIRST_ACTION_STATE_NONE ? 255 : 50;
  if (processStep_ == 1 || processStep_ == 2) drawBattleInSub(g, true, r, gr, b);
  if (processStep_ == 3) drawBattleInSub(g, false, r, gr, b);
  return false;
}

void BattleForm::drawBattleInSub(Graphics& g, bool isOpen, int red, int green, int blue) {
  const GameView& view = GameView::GetInstance();
  const int width = view.GetGameWidth();
  const int height = view.GetGameHeight();
  const int from = isOpen ? -70 : width;
  const int to = isOpen ? width : -70;
  const int c = battleInCount_;
  const int w = c + 1 > 14 ? to
                           : static_cast<int>(static_cast<float>(from) +
                                              static_cast<float>(to - from) *
                                                  (0.5f - std::cos(static_cast<float>(c) * 3.14159265f / 15) * 0.5f));
  Band(g, red / 2, green / 2, blue / 2, isOpen ? 0 : width - w, 0, w, height + 1);
  // A soft edge of strips that fade out away from the curtain.
  for (int k = 0; k < ENTRY_STRIPS; ++k) {
    g.SetColor(red / 2, green / 2, blue / 2, (ENTRY_STRIPS - k) * 255 / ENTRY_STRIPS);
    const int x = isOpen ? w + 10 * k : width - w - 10 * k;
    g.FillRect(static_cast<float>(x), 0, 10, static_cast<float>(height + 1));
  }
  g.SetColor(255, 255, 255);
}

}  // namespace orvanta
