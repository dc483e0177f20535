// The stage's depth order: fighters, skill effects, thrown food and the battle's own effects, drawn from the back.
#include <utility>

#include "framework/core/caught_errors.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/graph.h"
#include "game/app/my_config.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/battle_paint.h"
#include "game/battle/fighter.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/skill_effect.h"
#include "game/gamedata/stage.h"
#include "game/gameutil/numbers.h"
#include "game/state/app_data.h"
#include "generated/res_battle.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_game.h"

namespace orvanta {

namespace {

using battle_paint::HasSeb;

}  // namespace

// A scale of 0 leaves the object open to the depth scaling in DrawZSort.
void BattleForm::AddZObj(int type, int id, float depth, float x, float y, int opt) {
  AddZObj(type, id, depth, x, y, int8_t{0}, opt);
}

void BattleForm::AddZObj(int type, int id, float depth, float x, float y, int8_t scale, int opt) {
  // zSize_ counts the rows in use, so the list grows only when all of its rows are taken.
  if (zSize_ == zObj_.Size()) zObj_.Resize(zObj_.Size() + ZOBJ_GROWTH, ZObj{});
  // Fractions are cut off, so depths of 3.7 and 3.2 both become 3 and count as equal in ZSort.
  zObj_[zSize_++] = {type, id, static_cast<int>(depth), static_cast<int>(x), static_cast<int>(y), scale, opt};
}

void BattleForm::RegistZsortEffect(int ofx, int ofy) {
  // ZSort keeps the order of equal depths, so adding from the end draws the effect with the lowest
  // index last, on top of its equals.
  for (int i = effect_.Size() - 1; i >= 0; --i) {
    const Command& e = effect_[i];
    const auto at = [&](int depth, int8_t scale) {
      AddZObj(ZTYPE_EFFECT, i, static_cast<float>(depth), static_cast<float>(ofx), static_cast<float>(ofy), scale);
    };
    // The place of the depth in an effect's numbers depends on its type, so a new type with
    // another layout needs a case of its own here and in DrawEffect.
    switch (e[0]) {
      case EFFECT_DAMAGE_NUM:
        // Low depths are drawn late, so -100 brings the number in front of whatever has a greater
        // depth. The 1 keeps it out of the depth scaling.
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

// A bubble sort to falling depth, the farthest first. The strict comparison never swaps equals, so
// they stay in the order in which they were added: 5, 9, 9 becomes 9, 9, 5 with the two nines in
// their old order.
void BattleForm::ZSort() {
  for (int i = 0; i < zSize_ - 1; ++i) {
    for (int j = zSize_ - 1; j > i; --j) {
      if (zObj_[j - 1][ZOBJ_DEPTH] < zObj_[j][ZOBJ_DEPTH]) std::swap(zObj_[j - 1], zObj_[j]);
    }
  }
}

void BattleForm::DrawZSort(Graphics& g) {
  const data::Stage* stage = apdat().stageList_.Find(course_->battleBack_);
  // A stage that is not in the list counts as one with shadows.
  const bool shadow = !stage || stage->IsShadow();
  const bool screen = !IsExAutoBattle();
  for (int r = 0; r < zSize_; ++r) {
    const ZObj& row = zObj_[r];
    const int x = row[ZOBJ_X];
    const int y = row[ZOBJ_Y];
    // Objects are scaled by depth only on the battle screen, not in a background battle, and only
    // when their row has scale 0.
    const bool scaled = screen && row[ZOBJ_SCALE] == 0 && ScaleCheck(row[ZOBJ_DEPTH]);
    // Both flags are static and shared with all other drawing, so they are set for one row and
    // taken back after it, also when the drawing throws.
    MyConfig::sebScaleDraw_ = scaled;
    data::Enemy::scaleDraw_ = scaled;
    try {
      switch (row[ZOBJ_TYPE]) {
        case ZTYPE_PLAYER:
        case ZTYPE_ENEMY:
          // The row's type serves as the index of the side, so ZTYPE_PLAYER and ZTYPE_ENEMY must
          // equal the fighters' side numbers.
          force_[row[ZOBJ_TYPE]][row[ZOBJ_ID]]->Draw(g, x, y, shadow);
          break;
        case ZTYPE_SKILL_EFFECT: {
          const data::SkillEffect& effect = *skillEffect_[row[ZOBJ_ID]];
          effect.DrawEffect(g, x + static_cast<int>(effect.x_), y + static_cast<int>(effect.y_));
          break;
        }
        case ZTYPR_COMMAND_EFFECT:
          // The index was taken from the top command's effects when the rows were added, so the
          // top command must still be the same one.
          if (!command_.IsEmpty()) {
            const data::SkillEffect& effect = *command_[0]->commandEffect_[row[ZOBJ_ID]];
            effect.DrawEffect(g, x + static_cast<int>(effect.x_), y + static_cast<int>(effect.y_));
          }
          break;
        case ZTYPE_FOOD_ITEM:
          // For food the id is that of the item, not an index, and opt carries how far it has been
          // eaten.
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

// A standard exception is reported here, so one effect that fails does not keep the rows after it
// from being drawn.
void BattleForm::DrawEffect(Graphics& g, int index, int ofx, int ofy) {
  try {
    const Command& e = effect_[index];
    const std::shared_ptr<ResourceManager>& fx = apdat().resEffect_;
    switch (e[0]) {
      case EFFECT_DAMAGE_NUM:
        // Nothing is shown while this count is above zero.
        if (e[7] > 0) break;
        if (HasSeb(resBattle_, RESBATTLE_DAMAGE_BACK)) {
          // The backing moves with the animation: one pixel down at frame 7, one up at frame 9.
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
        // Hands Bezier the start, a point 120 to the side and 240 up, and an end 240 to the side
        // at the starting height. From x 100 to the right that end is 340. A negative e[9] leaves
        // the creature at its start.
        if (e[9] >= 0) {
          const int dir = e[1] == 0 ? -1 : 1;
          const Graph::Point p = Graph::Bezier(x, y, x + 120 * dir, y - 240, x + 240 * dir, y, e[9]);
          x = p.x;
          y = p.y;
        }
        if (data::Enemy* species = apdat().enemyList_.Find(e[2])) {
          // The ground line and the height above it are passed apart; y - e[5] is 0 on the ground
          // and negative in the air.
          species->Draw(g, x + ofx, ofy + e[5], y - e[5], e[3], 0, species->workFlash_ > 0, true, false);
        }
        if (HasSeb(fx, RESEFFECT_SEB_FLYING_SMOKE)) {
          // The smoke stays where the leap began, so it uses e[4] and e[5] and not the moved
          // point.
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
        // Until e[4] falls below zero the bag is drawn alone.
        if (e[4] >= 0) break;
        const int frame = e[5];
        // Each picture lasts two counts, so count 6 shows picture 3 and the effect ends at twice
        // its length.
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

}  // namespace orvanta
