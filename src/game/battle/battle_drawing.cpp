// The picture of the battle screen: the stage and what stands on it in depth order, the party panel, the telops and
// the command panel.
#include <cmath>

#include "framework/core/caught_errors.h"
#include "framework/core/record_store.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/host/canvas.h"
#include "framework/render/graph.h"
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
#include "game/state/app_data.h"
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

/// Tiles sprite 0 of a layer across the stage, starting at x.
void DrawRepeatLayer(Graphics& g, const std::shared_ptr<ResourceManager>& res, int x, int y) {
  if (!HasSeb(res, 0)) return;
  const Sprite s = res->seb[0]->GetSprite(0, 0);
  if (s.w <= 0 || !res->img.HasIndex(s.texId) || !res->img[s.texId]) return;
  x %= s.w;
  for (int a = x <= 0 ? x : x - s.w; a < 240; a += s.w)
    res->DrawSeb(g, static_cast<float>(a), static_cast<float>(y), 0, 0);
}

void Band(Graphics& g, int r, int gr, int b, int x, int y, int w, int h) {
  g.SetColor(r, gr, b);
  g.FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

void Frame(Graphics& g, int r, int gr, int b, int x, int y, int w, int h) {
  g.SetColor(r, gr, b);
  g.DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

}  // namespace

int BattleForm::GetSkySpace() {
  const int mode = GamePad::GetInstance().GetMode();
  const int height = GameView::GetInstance().GetGameHeight();
  const int space = mode == GamePad::MODE_PLAIN ? height - 281 : mode == GamePad::MODE_FULL ? height - 240 : 0;
  return std::clamp(space, 0, SPACE_H_MAX);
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

void BattleForm::Draw(Graphics& g) {
  const int height = GameView::GetInstance().GetGameHeight();
  const int oy = height - 240;
  g.SetOrigin(0, oy);
  if (state_ != STATE_BATTLE_IN || processStep_ == 3) DrawStage(g, 0, STAGE_TOP);
  DrawUpinfo(g);
  DrawBottomInfo(g);
  if (state_ == STATE_STATE_ERR_RETURN || state_ == STATE_LOSE) GameView::AddTouch(GameView::ID_KEYCLICK);
  if (state_ == STATE_BATTLE_IN) DrawBattleIn(g);
  if (fadeType_ != FADE_NONE) {
    const bool out = fadeType_ == FADE_OUT;
    const int a = Graph::Easing(out ? 0 : 255, out ? 255 : 0, FADE_MAX_FRAME, fadeFrame_, 0);
    if (a != 0) {
      g.SetRenderMode(1, a, 255 - a);
      Band(g, 0, 0, 0, 0, -oy, GameView::GetInstance().GetGameWidth(), height);
      g.SetRenderMode();
    }
  }
  g.SetOrigin(0, 0);
  // The menus mark their targets again in their next update.
  if (!command_.IsEmpty()) command_[0]->focusPoint_.Clear();
}

void BattleForm::DrawAutoBattle(Graphics& g, int x, int y, int /*w*/, int /*h*/) {
  if (state_ != STATE_BATTLE_IN || processStep_ == 3) DrawAutoBattleStage(g, x, y);
  if (!command_.IsEmpty()) command_[0]->focusPoint_.Clear();
  if (fadeType_ != FADE_NONE) {
    const bool out = fadeType_ == FADE_OUT;
    const int a = Graph::Easing(out ? 0 : 255, out ? 255 : 0, FADE_MAX_FRAME, fadeFrame_, 0);
    if (a != 0) {
      g.SetRenderMode(1, a, 255 - a);
      Band(g, 0, 0, 0, 0, 0, GameView::GetInstance().GetGameWidth(), GameView::GetInstance().GetGameHeight());
      g.SetRenderMode();
    }
  }
}

void BattleForm::DrawAutoBattleStage(Graphics& g, int ofx, int ofy) {
  try {
    const GameView& view = GameView::GetInstance();
    for (int k = 0; k < 44; k += 2) {
      Band(g, std::max(Graph::Easing(120, 76, 44, k, 30), 0), std::max(Graph::Easing(190, 110, 44, k, 30), 0),
           std::max(Graph::Easing(255, 211, 44, k, 30), 0), 0, ofy + k, view.GetGameWidth(), 4);
    }
    const int x0 = ofx + (view.GetGameWidth() - 2 * view.GetSideSoftWidth() - 240) / 2;
    g.SetRenderMode(1, 216, 39);
    DrawRepeatLayer(g, resFar_, x0 + farPos_, ofy + 43);
    g.SetRenderMode();
    DrawRepeatLayer(g, resGround_, x0 + groundPos_, ofy + 43);
    if (HasSeb(resLeft_, 0)) {
      resLeft_->DrawSeb(g, static_cast<float>(groundPos_ <= 0 ? x0 + groundPos_ : 0), static_cast<float>(ofy + 81), 0,
                        0);
    }
    if (stageFadeMode_ != STAGE_FADE_NONE) {
      const int a = Graph::Easing(0, 128, 5, stageFadeFrame_, 0);
      if (a != 0) {
        g.SetRenderMode(1, a, 255 - a);
        Band(g, 0, 0, 0, 0, ofy, view.GetGameWidth(), 113);
        g.SetRenderMode();
      }
    }
    DrawObjects(g, x0, ofy - STAGE_TOP);
    if (flash_ > 0) {
      --flash_;
      g.SetRenderMode(1, 128, 127);
      Band(g, 255, 255, 255, 0, ofy, view.GetGameWidth(), STAGE_HEIGHT);
      g.SetRenderMode();
    }
    if (timeZone_ != -1 && apdat().resGame_) {
      apdat().resGame_->DrawSeb(g, static_cast<float>(ofx + 4), static_cast<float>(ofy + 4), RESGAME_SEB_TIME_ICON,
                                timeZone_);
    }
  } catch (const std::exception& e) {
    ReportCaught(e, "background battle drawing");
  }
}

void BattleForm::DrawBattleIn(Graphics& g) {
  if (processStep_ < 1) return;
  const int width = GameView::GetInstance().GetGameWidth();
  const bool opening = processStep_ == 3;
  const int c = battleInCount_;
  const float t = c + 1 > 14 ? 1.0f : 0.5f - std::cos(static_cast<float>(c) * 3.14159265f / 15) * 0.5f;
  const int from = opening ? width : -70;
  const int to = opening ? -70 : width;
  const int w = static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t);
  const int r = firstActionState_ == FIRST_ACTION_STATE_ENEMY ? 255 : 50;
  const int gr = firstActionState_ == FIRST_ACTION_STATE_PLAYER ? 255 : 50;
  const int b = firstActionState_ == FIRST_ACTION_STATE_NONE ? 255 : 50;
  const int top = 240 - GameView::GetInstance().GetGameHeight();
  if (!opening) {
    Band(g, r / 2, gr / 2, b / 2, 0, top, w, GameView::GetInstance().GetGameHeight() + 1);
  } else {
    Band(g, r / 2, gr / 2, b / 2, width - w, top, w, GameView::GetInstance().GetGameHeight() + 1);
  }
}

void BattleForm::DrawStage(Graphics& g, int ofx, int ofy) {
  try {
    // The sky, darkening towards the horizon, fills the space above the stage too.
    const int s = GetSkySpace();
    for (int k = 0; k < s + 44; k += 2) {
      Band(g, std::max(Graph::Easing(120, 76, s + 44, k, 30), 0), std::max(Graph::Easing(190, 110, s + 44, k, 30), 0),
           std::max(Graph::Easing(255, 211, s + 44, k, 30), 0), ofx, ofy + k - s, 240, 4);
    }
    g.SetClip(static_cast<float>(ofx), static_cast<float>(ofy - s), 240, static_cast<float>(s + STAGE_HEIGHT));
    DrawRepeatLayer(g, resFar_, ofx + farPos_, ofy + 43);
    DrawRepeatLayer(g, resGround_, ofx + groundPos_, ofy + 43);
    if (HasSeb(resLeft_, 0))
      resLeft_->DrawSeb(g, static_cast<float>(ofx + groundPos_), static_cast<float>(ofy + 81), 0, 0);
    if (stageFadeMode_ != STAGE_FADE_NONE) {
      const int a = Graph::Easing(0, 128, 5, stageFadeFrame_, 0);
      if (a != 0) {
        g.SetRenderMode(1, a, 255 - a);
        Band(g, 0, 0, 0, ofx, ofy, 240, STAGE_HEIGHT + 1);
        g.SetRenderMode();
      }
    }
    // What stands on the stage has its place in the battle area.
    DrawObjects(g, ofx, 0);
    g.ClearClip();
    DrawRepeatLayer(g, resNear_, ofx + nearPos_, ofy + STAGE_HEIGHT);
    if (flash_ > 0) {
      --flash_;
      g.SetRenderMode(1, 128, 127);
      Band(g, 255, 255, 255, ofx, ofy, GameView::GetInstance().GetGameWidth(), STAGE_HEIGHT);
      g.SetRenderMode();
    }
    DrawFocus(g, ofx, 0);
    if (timeZone_ != -1 && apdat().resGame_) {
      apdat().resGame_->DrawSeb(g, static_cast<float>(ofx + 4), static_cast<float>(ofy + 4), RESGAME_SEB_TIME_ICON,
                                timeZone_);
    }
  } catch (const std::exception& e) {
    g.ClearClip();
    ReportCaught(e, "battle drawing");
  }
}

void BattleForm::DrawObjects(Graphics& g, int ofx, int ofy) {
  struct Row {
    int type, id;
    float depth;
    int x, y;
  };
  Vector<Row> rows;
  for (int side : {1, 0}) {
    for (int i = 0; i < force_[side].Size(); ++i) {
      const Fighter& f = *force_[side][i];
      if (f.dead_) continue;
      rows.Add({side, i, f.z_, side == 0 ? nearPos_ : groundPos_, side == 0 ? f.Model().size_ * 12 : 0});
      if (f.throwItemIndex_ != -1) {
        rows.Add({4, i + side * 100, f.throwItemZ_, static_cast<int>(f.throwItemX_), static_cast<int>(f.throwItemY_)});
      }
    }
  }
  for (int i = skillEffect_.Size() - 1; i >= 0; --i) rows.Add({2, i, skillEffect_[i]->z_, 0, 0});
  for (int i = effect_.Size() - 1; i >= 0; --i) {
    const Command& e = effect_[i];
    const float depth = e[0] == EFFECT_DAMAGE_NUM      ? -100.0f
                        : e[0] == EFFECT_NORMAL_EFFECT ? static_cast<float>(e[4])
                        : e[0] == EFFECT_POP_ENEMY     ? static_cast<float>(e[8])
                                                       : static_cast<float>(e[3]);
    rows.Add({5, i, depth, 0, 0});
  }
  // Farthest first; rows of equal depth keep their order.
  for (int i = 0; i < rows.Size() - 1; ++i) {
    for (int j = rows.Size() - 1; j > i; --j) {
      if (rows[j - 1].depth < rows[j].depth) std::swap(rows[j - 1], rows[j]);
    }
  }
  const data::Stage* stage = apdat().stageList_.Find(course_->battleBack_);
  const bool shadow = !stage || stage->IsShadow();
  for (const Row& row : rows) {
    switch (row.type) {
      case 0:
      case 1:
        force_[row.type][row.id]->Draw(g, ofx + row.x, ofy + row.y, shadow);
        break;
      case 2:
        skillEffect_[row.id]->DrawEffect(g, ofx, ofy);
        break;
      case 4: {
        const Fighter& f = *force_[row.id / 100][row.id % 100];
        if (const data::Consumables* item = apdat().consList_.Find(f.throwItemIndex_)) {
          item->DrawIconCenter(g, ofx + row.x, ofy + row.y, f.throwItemEatRatio_);
        }
        break;
      }
      default:
        DrawEffect(g, row.id, ofx, ofy);
        break;
    }
  }
}

void BattleForm::DrawEffect(Graphics& g, int index, int ofx, int ofy) {
  const Command& e = effect_[index];
  const std::shared_ptr<ResourceManager>& fx = apdat().resEffect_;
  switch (e[0]) {
    case EFFECT_DAMAGE_NUM:
      if (e[7] > 0) break;
      if (HasSeb(resBattle_, RESBATTLE_SEB_DAMAGE_BACK)) {
        const int k = e[6] == 9 ? -1 : e[6] == 7 ? 1 : 0;
        resBattle_->DrawSeb(g, static_cast<float>(e[4] + ofx), static_cast<float>(ofy + e[5] + k),
                            RESBATTLE_SEB_DAMAGE_BACK, e[6] > 4 ? 1 : 0);
      }
      DrawNumAnime(g, String() + e[2], e[3] != 0 ? RESCOM_SEB_NUM_BLUE : RESCOM_SEB_NUM_CRITICAL, e[4] + ofx,
                   ofy + e[5] - 14, 0, 2, damageTable, e[6], true, 2);
      break;
    case EFFECT_NORMAL_EFFECT:
      if (HasSeb(fx, e[1])) fx->DrawSeb(g, static_cast<float>(e[2] + ofx), static_cast<float>(ofy + e[3]), e[1], e[5]);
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
      break;
    }
    default:
      if (apdat().resGame_) {
        apdat().resGame_->DrawSeb(g, static_cast<float>(e[1] + ofx), static_cast<float>(ofy + e[2]),
                                  RESGAME_SEB_CASKET_BAG, 0);
      }
      break;
  }
}

void BattleForm::DrawFocus(Graphics& g, int ofx, int ofy) {
  if (command_.IsEmpty()) return;
  for (const std::array<int, 2>& point : command_[0]->focusPoint_) {
    if (!force_[point[0]].HasIndex(point[1])) continue;
    const Fighter& f = *force_[point[0]][point[1]];
    const int seb = point[0] == 0 ? RESBATTLE_SEB_SELECT_PLAYER : RESBATTLE_SEB_SELECT_POINT;
    if (!HasSeb(resBattle_, seb)) continue;
    const int lift = point[0] == 0 ? -f.Model().GetSizeHeight(false) * 2 : 4;
    resBattle_->DrawSeb(g, static_cast<float>(ofx + static_cast<int>(f.x_)),
                        static_cast<float>(ofy + static_cast<int>(f.y_) + lift), seb, loopFrame_);
  }
}

void BattleForm::DrawUpinfo(Graphics& g) {
  const auto up = g.ScopedOrigin(0, -GetSkySpace(), true);
  Band(g, 20, 43, 73, 0, 0, 240, TOP_HEIGHT);
  Frame(g, 66, 194, 226, 0, 0, 239, 51);
  Frame(g, 69, 156, 174, 1, 1, 237, 49);
  for (int i = 0; i < 3; ++i) {
    const int x = 2 + 79 * i;
    Frame(g, 69, 156, 174, x, 1, 77, 49);
    Frame(g, 21, 104, 112, x + 1, 2, 75, 47);
  }
  if (!command_.IsEmpty()) {
    for (const std::array<int, 2>& point : command_[0]->focusPoint_) {
      if (point[0] == 0) Band(g, 30, 30, 255, 3 + 79 * point[1], 2, 76, 48);
    }
  }
  for (int i = 0; i < force_[0].Size() && i < 3; ++i) {
    const Fighter& f = *force_[0][i];
    const int bx = 79 * i;
    if (f.dead_) {
      Frame(g, 205, 79, 23, bx + 2, 0, 77, 51);
      Band(g, 53, 22, 0, bx + 4, 3, 74, 46);
    }
    g.SetColor(f.dead_ ? 131 : 164, f.dead_ ? 66 : 164, f.dead_ ? 22 : 164);
    g.DrawString(f.Model().name_, static_cast<float>(bx + 16), 5);
    if (f.dead_) continue;
    f.Model().DrawAttribute(g, bx + 5, 6);
    g.SetColor(107, 166, 178);
    g.DrawString("HP", static_cast<float>(bx + 5), 20);
    g.DrawString("MP", static_cast<float>(bx + 5), 36);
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
  for (int i = force_[0].Size(); i < 3; ++i) {
    g.SetRenderMode(1, 180, 75);
    Band(g, 0, 0, 0, 80 * i, 0, 80, TOP_HEIGHT);
    g.SetRenderMode();
  }
}

void BattleForm::DrawPanel(Graphics& g, int y0) {
  Band(g, 20, 43, 73, 0, y0 + 3, 240, 70);
  Frame(g, 11, 62, 99, -1, y0, 241, 75);
  Frame(g, 11, 62, 99, 0, y0 + 2, 239, 71);
  Frame(g, 126, 193, 241, -1, y0 + 1, 241, 73);
}

void BattleForm::DrawBottomInfo(Graphics& g) {
  const int y0 = PANEL_TOP;
  if (!command_.IsEmpty()) {
    const std::shared_ptr<BattleCommand> top = command_[0];
    if (top->procMode_ == BattleCommand::PROC_UPDATA || top->procMode_ == BattleCommand::PROC_DRAW) {
      DrawPanel(g, y0);
      try {
        top->Draw(g, 0, y0);
      } catch (const std::exception& e) {
        ReportCaught(e, "battle drawing");
      }
      if (top->procMode_ == BattleCommand::PROC_DRAW) top->procMode_ = BattleCommand::PROC_UPDATA;
      return;
    }
  }
  DrawPanel(g, y0);
  DrawTelop(g, 7, 177, 226, 52);
}

void BattleForm::DrawTelop(Graphics& g, int x, int y, int w, int h) {
  g.SetClip(static_cast<float>(x), static_cast<float>(y + 3), static_cast<float>(w), static_cast<float>(h - 2));
  g.SetColor(255, 255, 255);
  for (int i = 0; i < telop_.Size() && i < 4; ++i) {
    g.DrawString2(telop_[i].text, static_cast<float>(x + w / 2), static_cast<float>(y + telop_[i].y + 6), 2);
  }
  g.ClearClip();
  if (telopBlinkFlag_ && apdat().resCom_) apdat().resCom_->DrawSeb(g, 220, 228, RESCOM_SEB_PUSHBLINK_2, loopFrame_);
}

}  // namespace orvanta
