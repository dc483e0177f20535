// The short effects of an expedition's panel: their records, their updates and their drawing. Several commands wait
// on them, so their lengths also pace the events.

#include <algorithm>
#include <cstdlib>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/render/graph.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/sounds.h"
#include "game/screens/main/map_effects.h"
#include "game/state/app_data.h"
#include "game/world/search_course.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_enemy.h"
#include "generated/res_game.h"
#include "generated/res_sound.h"

namespace orvanta {

using Object = data::SearchEvent::Object;

namespace {

// End of the progress range handed to Graph::Bezier. Moving effects add a fixed step to their
// progress and are over once it passes this value.
constexpr int BEZIER_ONE = 4096;

// Counts decimal digits without the sign, and 0 still counts as one digit: 250 gives 3, 0 gives 1.
// The result sets both how wide a number is drawn and how long its effect lives.
int Digits(int value) {
  int n = 1;
  for (int v = std::abs(value); v >= 10; v /= 10) ++n;
  return n;
}

// Lifetimes below are built on these two animation lengths, so changing either animation also
// changes how long the waiting commands are held up.
int SmokeFrames() { return GetEffectMaxFrame(RESEFFECT_SEB_CHANGE_SMOKE); }
int GetFrames() { return GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT); }

// An index the enemy list doesn't know draws nothing.
void DrawCreature(Graphics& g, int enemy, int x, int y, int height) {
  if (data::Enemy* model = apdat().enemyList_.Find(enemy)) model->Draw(g, x, y, height, RESENEMY_SEB_WALK_DOWN, 0);
}

}  // namespace

// A record is a plain list of ints with its type in slot 0; the meaning of the other slots differs
// per type, so builder, update and drawing must agree on it. Here slot 1 is the icon and slot 3
// the age. No position is stored because the bubble follows the leader.
void SearchCourse::AddEffectEmotion(int type) { effect_.Add({EFF_TYPE_EMOTION, type, 0, 0}); }
void SearchCourse::AddEffectSmoke(int x, int y) { effect_.Add({EFF_TYPE_SMOKE, x, y, 0}); }
void SearchCourse::AddEffectChangeSmoke(int x, int y) { effect_.Add({EFF_TYPE_CHANGE_SMOKE, x, y, 0}); }
// The age sits in slot 3, which SearchBattle reads as its clock; moving it would break the timing
// of that fight.
void SearchCourse::AddEffectApperSmokeEnemy(int enemyIndex, int x, int y) {
  effect_.Add({EFF_TYPE_APPER_SMOKE_ENEMY, x, y, 0, enemyIndex});
}
// Slot 1 is the progress along the flight, slots 2 and 3 find the object again, and slots 4 and 5
// keep its starting point. Both indices must be valid here, as they are used unchecked.
void SearchCourse::AddEffectPopEventObj(int index, int objID) {
  const Object& object = event_[index].objects[objID];
  effect_.Add({EFF_TYPE_POP_EVENT_OBJ, 0, index, objID, object.x, object.y});
}
void SearchCourse::AddEffect(int seb, int x, int y) { effect_.Add({EFF_TYPE_EFFECT, seb, x, y, 0}); }
void SearchCourse::AddEffectGetPoint(int type, int num, int x, int y) {
  effect_.Add({EFF_TYPE_GET_POINT, type, num, x, y, 0});
}
// Slot 4 tells that the sparkle has begun, slot 5 is the sparkle's age, and slot 6 is 0 when a
// creature is inside and 1 otherwise.
void SearchCourse::AddEffectFindCasket(int x, int y, bool creatureInside) {
  effect_.Add({EFF_TYPE_FIND_CASKET, x, y, 0, 0, 0, creatureInside ? 0 : 1});
}
// The info is appended from slot 4 on, so its kind lands in slot 4 and its values in 5 and 6. Slot
// 6 exists only if the info has three values; the update and the drawing test slot 4 before
// reading it.
void SearchCourse::AddEffectOpenCasket(int x, int y, const Vector<int>& info) {
  Vector<int> effect = {EFF_TYPE_OPEN_CASKET, x, y, 0};
  for (int value : info) effect.Add(value);
  effect_.Add(std::move(effect));
}
// Slot 4 holds the remaining time and counts down, unlike the ages of the other effects.
void SearchCourse::AddEffectEmotion2(int type, int x, int y, int time) {
  effect_.Add({EFF_TYPE_EMOTION_2, type, x, y, time});
}
void SearchCourse::AddEffectApperEnemy(int index, int x, int y) { effect_.Add({EFF_TYPE_APPER_ENEMY, x, y, 0, index}); }
// Has no age, so UpdataEffect leaves it standing until it is removed by other means.
void SearchCourse::AddEffectClearFlag(int x, int y) { effect_.Add({EFF_TYPE_CLEAR_FLAG, x, y}); }
// Slot 3 is the phase, slot 4 the counter within the phase, slot 5 the opening pause and slot 6
// the kind of casket to draw.
void SearchCourse::AddEffectgetCasket(int x, int y, int type) {
  effect_.Add({EFF_TYPE_GET_CASKET, x, y, 0, 0, 0, type});
}
void SearchCourse::AddEffectLvUp(int x, int y) { effect_.Add({EFF_TYPE_LV_UP, x, y, 0}); }

// Runs backwards so that a removal doesn't shift records still to be visited.
void SearchCourse::DeleteEffect(int type) {
  for (int i = effect_.Size() - 1; i >= 0; --i) {
    if (effect_[i][0] == type) effect_.RemoveElementAt(i);
  }
}

// The pointer leads into effect_ itself and must not be kept across anything that adds or removes
// effects. Null means none of that type is running.
Vector<int>* SearchCourse::GetFirstEffect(int type) {
  for (Vector<int>& effect : effect_) {
    if (effect[0] == type) return &effect;
  }
  return nullptr;
}

int SearchCourse::CheckEffectNum(int type) const {
  int n = 0;
  for (const Vector<int>& effect : effect_) n += effect[0] == type ? 1 : 0;
  return n;
}

// Ages the effects by one update. It walks backwards, and a finished effect is only marked in its
// case and removed after the switch, because the reference e is no longer valid after the removal.
void SearchCourse::UpdataEffect() {
  for (int i = effect_.Size() - 1; i >= 0; --i) {
    Vector<int>& e = effect_[i];
    bool gone = false;
    switch (e[0]) {
      case EFF_TYPE_EMOTION:
        // Lasts 30 updates and goes on the 31st.
        gone = ++e[3] > 30;
        break;
      case EFF_TYPE_SMOKE:
      case EFF_TYPE_CHANGE_SMOKE: {
        const int seb = e[0] == EFF_TYPE_SMOKE ? RESEFFECT_SEB_BIG_SMOKE : RESEFFECT_SEB_CHANGE_SMOKE;
        // The frame wraps to 0 when the animation has run through, which is the sign to end. The
        // lower bound of 1 keeps the modulo from dividing by zero.
        e[3] = (e[3] + 1) % std::max(GetEffectMaxFrame(seb), 1);
        gone = e[3] == 0;
        break;
      }
      case EFF_TYPE_APPER_SMOKE_ENEMY:
        gone = ++e[3] > SmokeFrames() + 17;
        break;
      case EFF_TYPE_POP_EVENT_OBJ:
        // The real object is hidden while DrawEffect flies a copy of it. The index checks matter
        // because the event may have left the list since the record was made.
        if (event_.HasIndex(e[2]) && event_[e[2]].objects.HasIndex(e[3])) event_[e[2]].objects[e[3]].hidden = true;
        if (e[1] == 0) PlaySe(RESSND_SE_DEATH);
        // 28 updates reach 4088 and the 29th gives 4234, which is cut to 4096 and ends the flight.
        e[1] += 146;
        if (e[1] > BEZIER_ONE) {
          e[1] = BEZIER_ONE;
          gone = true;
        }
        break;
      case EFF_TYPE_EFFECT:
        gone = ++e[4] >= GetEffectMaxFrame(e[1]);
        break;
      case EFF_TYPE_GET_POINT:
        // The number's digits plus an icon and a sign glyph, times the length of one hop: 250
        // gives five glyphs, so five hop lengths.
        gone = ++e[5] > (Digits(e[2]) + 2) * static_cast<int>(TJumpTable.size());
        break;
      case EFF_TYPE_FIND_CASKET:
        // With a creature inside, the effect ends after the smoke and the hop, without the
        // sparkle.
        if (e[6] == 0) {
          gone = ++e[3] > SmokeFrames() + 17;
          break;
        }
        // The sparkle starts seven updates after the smoke's length and runs two updates per
        // animation frame, matching the halved frame in DrawEffect.
        if (++e[3] > SmokeFrames() + 6) e[4] = 1;
        if (e[4] == 1) ++e[5];
        gone = e[5] >= 2 * GetFrames();
        break;
      case EFF_TYPE_OPEN_CASKET:
        ++e[3];
        // Only kind 0 ends by itself, after 12 updates per digit: a value of 250 goes on the 37th.
        gone = e[4] == 0 && e[3] > 12 * Digits(e[6]);
        break;
      case EFF_TYPE_EMOTION_2:
        // A time of 5 ends on the fifth update; 0 or less ends on the first.
        gone = e[4]-- <= 1;
        break;
      case EFF_TYPE_APPER_ENEMY:
        // 24 updates reach 4080, and the 25th passes the end.
        e[3] += 170;
        gone = e[3] > BEZIER_ONE;
        break;
      case EFF_TYPE_GET_CASKET:
        // For nine updates the leader is held on the first frame of the opening pose. This effect
        // writes the leader's pose itself, so a command that waits on it should not animate him
        // meanwhile.
        if (++e[5] <= 9) {
          playerOverwriteSeb_ = RESBODY_SEB_CASKET_OPEN_RIGHT;
          playerFrame_ = 0;
          break;
        }
        if (e[3] == 0) {
          if (e[4]++ == 0) playerFrame_ = 1;
          // The height is set afresh from 0 rather than added to the y given, which fits the
          // callers' y of 0.
          if (e[4] < 10) e[2] = Graph::Easing(0, -17, 10, e[4], 0);
          if (e[4] >= 10) {
            PlaySe(RESSND_SE_KIRAN);
            e[4] = 0;
            e[3] = 1;
          }
          break;
        }
        // The sparkle takes two updates per frame, and the casket stays 20 updates longer before
        // the leader gets his own pose back.
        if (++e[4] >= 2 * GetFrames() + 20) {
          gone = true;
          playerFrame_ = 0;
          playerOverwriteSeb_ = -1;
        }
        break;
      case EFF_TYPE_LV_UP:
        gone = ++e[3] > 2 * GetFrames();
        break;
      default:
        break;
    }
    if (gone) effect_.RemoveElementAt(i);
  }
}

// Draws from the records without changing them. The list is walked from its end, so effects nearer
// its front are painted over the later ones.
void SearchCourse::DrawEffect(Graphics& g, int ofx, int ofy) {
  const AppData& app = apdat();
  const ResourceManager& com = *app.resCom_;
  const ResourceManager& game = *app.resGame_;
  for (int i = effect_.Size() - 1; i >= 0; --i) {
    const Vector<int>& e = effect_[i];
    switch (e[0]) {
      case EFF_TYPE_EMOTION: {
        const int x = ofx + static_cast<int>(playerPosX_);
        // The integer divisions make the bubble bob by one pixel every four updates: age 5 gives 0
        // - 1 - 19 = -20, age 9 gives 2 - 2 - 19 = -19.
        const int y = ofy + 2 * (e[3] / 8) - e[3] / 4 - 19;
        if (e[1] == EMOTION_MEAL) {
          DrawBalloon(g, 24, x, y);
        } else {
          // Where the strip runs along the top of the screen, as over a battle, the bubble comes down over the
          // leader's head rather than past the screen's edge.
          const int top = com.seb[RESCOM_SEB_FEEL_ICON]->GetBoundingRect(e[1]).y;
          com.DrawSeb(g, x, std::max(y, -g.GetOriginY() - top), RESCOM_SEB_FEEL_ICON, e[1]);
        }
        break;
      }
      case EFF_TYPE_SMOKE:
        // The namespace is written out because the member of the same name hides the free
        // function.
        orvanta::DrawEffect(g, ofx + e[1], ofy + e[2], RESEFFECT_SEB_BIG_SMOKE, e[3]);
        break;
      case EFF_TYPE_CHANGE_SMOKE:
        orvanta::DrawEffect(g, ofx + e[1] - 40, ofy + e[2] - 30, RESEFFECT_SEB_CHANGE_SMOKE, e[3]);
        break;
      case EFF_TYPE_APPER_SMOKE_ENEMY:
        // Ages 11 to 27 map to entries 0 to 16 of the jump table, which must therefore hold at
        // least 17.
        if (e[3] >= 11 && e[3] <= 27) DrawCreature(g, e[4], ofx + e[1], ofy + e[2], jumpTable_[e[3] - 11]);
        if (e[3] < SmokeFrames()) {
          orvanta::DrawEffect(g, ofx + e[1] - 40, ofy + e[2] - 30, RESEFFECT_SEB_CHANGE_SMOKE, e[3]);
        }
        break;
      case EFF_TYPE_POP_EVENT_OBJ: {
        if (!event_.HasIndex(e[2]) || !event_[e[2]].objects.HasIndex(e[3])) break;
        // Works on a copy, since the object in the event stays hidden and keeps its own position.
        Object object = event_[e[2]].objects[e[3]];
        // From its starting point the object is thrown up and to the right, and ends 120 to the
        // right and 120 below.
        const Graph::Point p = Graph::Bezier(e[4], e[5], e[4] + 60, e[5] - 160, e[4] + 120, e[5] + 120, e[1]);
        object.x = p.x;
        object.y = p.y;
        object.hidden = false;
        data::SearchEvent::Draw(g, object, ofx, ofy, *course_);
        break;
      }
      case EFF_TYPE_EFFECT:
        orvanta::DrawEffect(g, ofx + e[2], ofy + e[3], e[1], e[4]);
        break;
      case EFF_TYPE_GET_POINT: {
        // The number waits behind the smoke and first shows at age 12.
        const int c = e[5] - 11;
        if (c > 0) DrawPoint(g, ofx + e[3], ofy + e[4], e[1], e[2], c);
        if (e[5] < SmokeFrames()) {
          orvanta::DrawEffect(g, ofx + e[3] - 40, ofy + e[4] - 30, RESEFFECT_SEB_CHANGE_SMOKE, e[5]);
        }
        break;
      }
      case EFF_TYPE_FIND_CASKET: {
        const int x = ofx + e[1];
        const int y = ofy + e[2];
        if (e[3] > 10) {
          // After the hop the index stays at 16, so the casket rests at the table's last height.
          int h = jumpTable_[std::min(e[3] - 11, 16)];
          // Without a creature the casket rises along a curve to -17 instead. 20 steps of 204 make
          // 4080, and the next one is cut to 4096, so it has settled at age 32.
          if (e[6] != 0) h = Graph::Bezier(0, -2, 0, -48, 0, -17, std::min((e[3] - 11) * 204, BEZIER_ONE)).y;
          game.DrawSeb(g, x, y + h, RESGAME_SEB_CASKET_WOOD, 0);
        }
        if (e[3] < SmokeFrames()) orvanta::DrawEffect(g, x - 40, y - 30, RESEFFECT_SEB_CHANGE_SMOKE, e[3]);
        if (e[6] != 0 && e[4] == 1) {
          orvanta::DrawEffect(g, x, y - 23, RESEFFECT_SEB_GET_EFFECT, e[5] / 2);
          if (e[5] > 5) com.DrawSeb(g, x - 15, y - 27, RESCOM_SEB_GET);
        }
        break;
      }
      case EFF_TYPE_OPEN_CASKET: {
        const int x = ofx + e[1];
        const int y = ofy + e[2];
        game.DrawSeb(g, x, y, RESGAME_SEB_CASKET_WOOD, 1);
        if (e[4] == 0) DrawPoint(g, x, y - 5, e[5], e[6], e[3]);
        if (e[4] == data::Course::GET_EVENT_TYPE_ENEMY && app.groupList_.Has(e[5])) {
          // Past the end of the jump table the creature stands on the ground.
          const int height = e[3] < static_cast<int>(jumpTable_.size()) ? jumpTable_[e[3]] : 0;
          DrawCreature(g, app.groupList_[e[5]].GetGroupLeader(), x, y, height);
        }
        break;
      }
      case EFF_TYPE_EMOTION_2:
        com.DrawSeb(g, ofx + e[2], ofy + e[3], RESCOM_SEB_FEEL_ICON, e[1]);
        break;
      case EFF_TYPE_APPER_ENEMY:
        DrawCreature(g, e[4], ofx + e[1], ofy + e[2] + 30, Graph::Bezier(0, 0, 0, -90, 0, -30, e[3]).y);
        break;
      case EFF_TYPE_CLEAR_FLAG:
        game.DrawSeb(g, ofx + e[1], ofy + e[2] + 4, RESGAME_SEB_FLAG);
        break;
      case EFF_TYPE_GET_CASKET: {
        const int x = ofx + e[1];
        const int y = ofy + e[2];
        const int seb = e[6] == data::SearchEvent::SHOW_WOOD_CASKET ? RESGAME_SEB_CASKET_WOOD : RESGAME_SEB_CASKET;
        game.DrawSeb(g, x, y, seb, 0);
        // The sparkle stops here while UpdataEffect keeps the casket for 20 more updates.
        if (e[3] == 1 && e[4] < 2 * GetFrames()) {
          orvanta::DrawEffect(g, x, y - 17, RESEFFECT_SEB_GET_EFFECT, e[4] / 2);
          if (e[4] > 5) com.DrawSeb(g, x - 15, y - 21, RESCOM_SEB_GET);
        }
        break;
      }
      case EFF_TYPE_LV_UP:
        if (e[3] < 2 * GetFrames()) {
          orvanta::DrawEffect(g, ofx + e[1], ofy + e[2], RESEFFECT_SEB_GET_EFFECT, e[3] / 2);
          if (e[3] > 5) com.DrawSeb(g, ofx + e[1] - 24, ofy + e[2] - 6, RESCOM_SEB_LEVELUP);
        }
        break;
      default:
        break;
    }
  }
}

// Draws an icon, glyph 10 and the digits of the absolute value. For 250 the pen stands at x - 8, x
// + 8, x + 17, x + 25 and x + 33.
void SearchCourse::DrawPoint(Graphics& g, int x, int y, int type, int num, int curFrame) {
  const ResourceManager& com = *apdat().resCom_;
  const int glyphs = Digits(num) + 2;
  const String digits = String() + std::abs(num);
  int pen = x - 8;
  for (int k = 0; k < glyphs; ++k) {
    // A glyph starts its hop two frames after the one before it, which makes a wave. Before and
    // after its hop it rests at y - 16.
    const int c = curFrame - 2 * k;
    const int gy = c >= 0 && c < static_cast<int>(TJumpTable.size()) ? y - 16 - TJumpTable[c] : y - 16;
    if (k == 0) {
      com.DrawSeb(g, pen, gy - 4, RESCOM_SEB_RESEARCH_POINT_ICON, type);
      pen += 16;
    } else if (k == 1) {
      com.DrawSeb(g, pen, gy, RESCOM_SEB_NUM4, 10);
      pen += 9;
    } else {
      com.DrawSeb(g, pen, gy, RESCOM_SEB_NUM4, digits[k - 2] - '0');
      pen += 8;
    }
  }
}

}  // namespace orvanta
