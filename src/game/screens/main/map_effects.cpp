/*
 * Keeps the main screen's list of short map animations. The Add functions append records,
 * UpdataEffect moves them on by a step and drops those that have ended, and two passes show what
 * is left: smoke goes into the scene list to take its place by depth, and the other kinds are
 * drawn directly by DrawMainAreaEffect. The list belongs to the main form, which has to exist
 * before any of these calls. The rest works without the list: it draws single frames of the effect
 * set, starts their sounds, and sets sums of money in sprite digits.
 */
#include "game/screens/main/map_effects.h"

#include <array>

#include "framework/core/property.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/graph.h"
#include "game/app/my_config.h"
#include "game/gamedata/harvest.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/strings.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/scene/scene_list.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/world/search_course.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_game.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

/// How many pixels a money figure is lifted at each step of its life.
constexpr std::array<int, 18> jumpTable_ = {2, 3, 4, 5, 6, 6, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0};
constexpr int MONEY_DIGITS = RESCOM_SEB_NUM_YELLOW_2;
// Lifetimes in steps. An effect goes in the step that brings its frame up to the limit, so a point
// effect is drawn with frames 0 to 20.
constexpr int POINT_STEPS = 21;
constexpr int RISE_STEPS = 20;
constexpr int RISE = 20;
constexpr int ARROW_STEPS = 10;
constexpr int NUMBER_STEPS = 16;
/// Cues in an effect's frame: its sound on the first line, the moment of its blow on the second.
constexpr int CUE = -99;
constexpr int DIGIT_COMMA = 11;
constexpr int DIGIT_UNIT = 12;

MapEffects& effects() { return apdat().frmGame_->effects_; }

// Gives null while the effect set is not loaded, or when the index lies outside it. DrawEffect and
// DrawCurrentEffect then draw nothing.
const Seb* EffectSeb(int seb) {
  const ResourceManager* set = apdat().resEffect_.get();
  if (set == nullptr || !set->seb.HasIndex(seb)) return nullptr;
  return set->seb[seb].get();
}

/// False once it has ended.
bool Advance(MapEffect& e) {
  switch (e.type) {
    case EFF_TYPE_DESTRUCT:
      // Measured by the same animation that RegistZSortEffect puts into the scene, so the smoke
      // leaves the list right after its last frame.
      return ++e.frame < GetEffectMaxFrame(RESEFFECT_SEB_BIG_SMOKE);
    case EFF_TYPE_SET_CHIP:
      switch (e.step) {
        case MapEffect::Step::Wait:
          // The count is lowered before the test: a wait of 0 begins to rise in the first step, a
          // wait of 3 in the fourth.
          if (--e.wait < 0) {
            e.frame = 0;
            e.step = MapEffect::Step::Rise;
          }
          return true;
        case MapEffect::Step::Rise:
          if (++e.frame > 10) e.shown = true;
          // Frame 20 is still eased; frame 21 sets the exact end and moves on. From a startY of
          // 100 the mark comes to rest at 80.
          if (e.frame < RISE_STEPS + 1) {
            e.y = Graph::Easing(e.startY, e.startY - RISE, RISE_STEPS, e.frame, 80);
          } else {
            e.y = e.startY - RISE;
            e.step = MapEffect::Step::Arrow;
            e.frame = 0;
          }
          return true;
        case MapEffect::Step::Arrow:
          if (++e.frame > ARROW_STEPS - 1) {
            e.frame = 0;
            e.step = MapEffect::Step::Number;
          }
          return true;
        case MapEffect::Step::Number:
          return ++e.frame < NUMBER_STEPS;
      }
      return true;
    case EFF_TYPE_ADD_POINT:
      return ++e.frame < POINT_STEPS;
    case EFF_TYPE_ADD_MONOEY:
    case EFF_TYPE_ADD_HARVEST_MONEY:
      // The limit is the table's own length because DrawMainAreaEffect uses the frame as an index
      // into it.
      return ++e.frame < static_cast<int>(jumpTable_.size());
    // A new kind needs its own case above, or it stays in the list step after step.
    default:
      return true;
  }
}

// The picture builds up with the steps: nothing while waiting, the mark alone as it rises, then
// the parameter's icon with an arrow, and at last the signed figure in the arrow's place.
void DrawParamChange(Graphics& g, const MapEffect& e, int x, int y) {
  if (e.step == MapEffect::Step::Wait) return;
  const ResourceManager& game = *apdat().resGame_;
  const ResourceManager& com = *apdat().resCom_;
  game.DrawSeb(g, x, y, RESGAME_SEB_CHIP_SET_EFFECT, e.shown ? 1 : 0);
  if (e.step == MapEffect::Step::Rise) return;
  com.DrawSeb(g, x - 31, y - 18, RESCOM_SEB_BUILD_PARAM, e.kind);
  const bool loss = e.value < 0;
  if (e.step == MapEffect::Step::Arrow) {
    com.DrawSeb(g, x + 16, y - 6 + (loss ? 3 : 0), RESCOM_SEB_UP_DOWN, loss ? 1 : 0);
    return;
  }
  const int digits = loss ? RESCOM_SEB_NUM_RED : RESCOM_SEB_NUM_BLUE;
  com.DrawSeb(g, x + 4, y - 16, digits, loss ? 15 : 14);
  // The sign is a frame of its own, drawn just before, so the number goes in without it: -5
  // becomes frame 15 and a 5, both from the red digits.
  DrawNumImage(g, digits, loss ? -e.value : e.value, x + 12, y - 17);
  if (e.frame < GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT)) {
    DrawEffect(g, x + 18, y - 14, RESEFFECT_SEB_GET_EFFECT, e.frame, false);
  }
}

}  // namespace

void AddEffect(int type, int x, int y, int seb) { effects().Add({.type = type, .x = x, .y = y, .seb = seb}); }

void AddSetChipEffect(int paramType, int param, int x, int y, int wait) {
  // The rise overwrites y in each step, so startY keeps the place from which the easing is worked
  // out.
  effects().Add(
      {.type = EFF_TYPE_SET_CHIP, .x = x, .y = y, .kind = paramType, .value = param, .wait = wait, .startY = y});
}

void AddEffectAddPoint(int type, int value, int x, int y) {
  effects().Add({.type = EFF_TYPE_ADD_POINT, .x = x, .y = y, .kind = type, .value = value});
}

void AddEffAddMoney(int money, int x, int y, int anc) {
  effects().Add({.type = EFF_TYPE_ADD_MONOEY, .x = x, .y = y, .seb = MONEY_DIGITS, .value = money, .anchor = anc});
}

void AddEffAddHarvestMoney(int modelID, int money, int x, int y, int anc) {
  effects().Add({.type = EFF_TYPE_ADD_HARVEST_MONEY,
                 .x = x,
                 .y = y,
                 .seb = MONEY_DIGITS,
                 .kind = modelID,
                 .value = money,
                 .anchor = anc});
}

void RemoveSetChipEffect() {
  MapEffects& list = effects();
  // From the end backwards: a removal shifts just the entries behind it, which have been looked at
  // already.
  for (int i = list.Size() - 1; i >= 0; --i) {
    if (list[i].type == EFF_TYPE_SET_CHIP) list.RemoveElementAt(i);
  }
}

bool SearchEffect(int type) {
  for (const MapEffect& e : effects()) {
    if (e.type == type) return true;
  }
  return false;
}

void UpdataEffect() {
  MapEffects& list = effects();
  for (int i = list.Size() - 1; i >= 0; --i) {
    if (!Advance(list[i])) list.RemoveElementAt(i);
  }
}

void RegistZSortEffect(int ofx, int ofy) {
  const MapEffects& list = effects();
  // The newest smoke comes first, which decides the order among equal depths.
  for (int i = list.Size() - 1; i >= 0; --i) {
    const MapEffect& e = list[i];
    if (e.type != EFF_TYPE_DESTRUCT) continue;
    // Smoke is always the big one, whatever its record names. It covers the ground of the next two rows.
    sceneList().InsertGameObject({.type = GOBJTYPE_EFFECT,
                                  .depth = ofy + e.y + 29,
                                  .seb = RESEFFECT_SEB_BIG_SMOKE,
                                  .frame = e.frame,
                                  .x = ofx + e.x,
                                  .y = ofy + e.y});
  }
}

void DrawMainAreaEffect(Graphics& g, int ofx, int ofy) {
  const MapEffects& list = effects();
  // The newest is drawn first, so where two effects overlap the older one lies on top. Smoke falls
  // through to the default, as the scene draws it.
  for (int i = list.Size() - 1; i >= 0; --i) {
    const MapEffect& e = list[i];
    const int x = ofx + e.x;
    const int y = ofy + e.y;
    switch (e.type) {
      case EFF_TYPE_SET_CHIP:
        DrawParamChange(g, e, x, y);
        break;
      case EFF_TYPE_ADD_POINT:
        SearchCourse::DrawPoint(g, x, y, e.kind, e.value, e.frame);
        break;
      case EFF_TYPE_ADD_MONOEY:
      case EFF_TYPE_ADD_HARVEST_MONEY: {
        // The figure hops once: 2 pixels up at frame 0, 6 at frames 4 to 6, and back on its line
        // from frame 12.
        const int lift = jumpTable_[e.frame];
        // The leading backslash is not drawn, but it counts towards the width that comes back.
        const int width = DrawMoneyNumImage(g, "\\" + CommaSeparate(e.value), e.seb, x, y - lift, 0, e.anchor, 0);
        if (e.type == EFF_TYPE_ADD_HARVEST_MONEY) {
          // For a right-anchored figure, x - width is its left edge, where the icon goes. With no
          // such row in the table the money stands alone.
          if (const data::Harvest* harvest = apdat().harvestList_.Find(e.kind)) {
            harvest->DrawIcon(g, x - width, y - lift - 4);
          }
        }
        break;
      }
      default:
        break;
    }
  }
}

// ---- Effect animations.

void DrawEffect(Graphics& g, int x, int y, int seb, int frame, bool se) {
  const Seb* animation = EffectSeb(seb);
  // A frame outside the animation draws nothing, so a caller may count past the end.
  if (animation == nullptr || frame < 0 || frame >= animation->GetMaxFrame()) return;
  const Vector<Sprite> parts = animation->GetSprites(frame);
  const ResourceManager& set = *apdat().resEffect_;
  for (int i = 0; i < parts.Size(); ++i) {
    const Sprite& part = parts[i];
    // A cue is no picture, and its texId of -99 must not reach the image list below. The sound is
    // asked for each time the frame is drawn with `se`, so drawing one frame twice asks twice.
    if (i == 0 && part.texId == CUE && part.present) {
      if (se) PlayEffectSe(seb);
      continue;
    }
    if (!part.HasImage()) continue;
    // Bit 1 mirrors across, bit 2 upside down, and 3 does both. The mode is put back after the
    // part, or later drawing would be mirrored too.
    const int flip = (part.reversU ? 1 : 0) + (part.reversV ? 2 : 0);
    if (flip != 0) g.SetFlipMode(flip);
    // Doubles the part's offset and size but not the given position: at x 100, a part 16 wide with
    // an offset of 3 is drawn at 106, 32 wide.
    if (MyConfig::sebScaleDraw_) {
      g.DrawScaledImage(set.img[part.texId], static_cast<float>(x + 2 * part.transX),
                        static_cast<float>(y + 2 * part.transY), static_cast<float>(2 * part.w),
                        static_cast<float>(2 * part.h), part.u, part.v, part.w, part.h);
    } else {
      g.DrawImage(set.img[part.texId], static_cast<float>(x + part.transX), static_cast<float>(y + part.transY), part.u,
                  part.v, part.w, part.h);
    }
    if (flip != 0) g.SetFlipMode(0);
  }
}

void DrawCurrentEffect(Graphics& g, int x, int y, int seb, bool se) {
  if (const Seb* animation = EffectSeb(seb)) DrawEffect(g, x, y, seb, animation->GetCurFrame(), se);
}

void PlayEffectSe(int seb) {
  switch (seb) {
    case RESEFFECT_SEB_HIT_NORMAL:
    case RESEFFECT_SEB_HIT_FLAME:
    case RESEFFECT_SEB_HIT_WATER:
    case RESEFFECT_SEB_HIT_WIND:
    case RESEFFECT_SEB_HIT_STONE:
    case RESEFFECT_SEB_HIT_THUNDER:
      return PlaySe(RESSND_SE_DAMAGE);
    case RESEFFECT_SEB_HIT_L:
    case RESEFFECT_SEB_BIG_HIT:
    case RESEFFECT_SEB_EXPLOSION:
      return PlaySe(RESSND_SE_DESTRUCT);
    case RESEFFECT_SEB_HEAL:
      return PlaySe(RESSND_SE_KIRAN);
    case RESEFFECT_SEB_KIRAMEKI:
      return PlaySe(RESSND_SE_HEAL);
    case RESEFFECT_SEB_NAIL:
    case RESEFFECT_SEB_EDGE:
    case RESEFFECT_SEB_ALL_SLASH:
      return PlaySe(RESSND_SE_SLASH);
    case RESEFFECT_SEB_CHANGE_SMOKE_CENTER:
      return PlaySe(RESSND_SE_SMOKE);
    // An effect not listed above stays silent, even if its frames hold a cue.
    default:
      return;
  }
}

int DrawMoneyNumImage(Graphics& g, const String& value, int seb, int x, int y, int padding, int anchor, int type) {
  const ResourceManager& com = *apdat().resCom_;
  const int w = com.seb[seb]->GetSprite(0, 0).w + padding;
  const int n = value.Length();
  // Each character counts as one cell, commas and backslash included, and type 0 adds two more.
  // With cells of 8 and no padding, "\1,234" gives 8 * (6 + 2) = 64.
  const int width = type != 0 ? w * n - padding : w * (n + 2) - padding;
  int start = x;
  // Centre wins if both bits are set; with neither, x is the left edge.
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) {
    start = x - width / 2;
  } else if ((anchor & Graphics::ANCHOR_RIGHT) != 0) {
    start = x - width;
  }
  int at = start;
  for (int i = 0; i < n; ++i) {
    const char16_t c = value[i];
    if (c == u',' || c == u'\\') continue;
    // The character's distance from '0' is the frame, so apart from commas and the backslash the
    // text may hold nothing but digits; a minus sign would ask for frame -3.
    com.DrawSeb(g, at - 1, y, seb, c - u'0');
    at += w;
  }
  if (type != 0) return width;
  com.DrawSeb(g, at, y, seb, DIGIT_UNIT);
  // Commas come in a second pass, to lie over the digits. They take no cell: in "1,234" with cells
  // of 8, the comma and the 2 both start at 7.
  at = start;
  for (int i = 0; i < n; ++i) {
    const char16_t c = value[i];
    if (c == u',') {
      com.DrawSeb(g, at - 1, y + 5, seb, DIGIT_COMMA);
    } else if (c != u'\\') {
      at += w;
    }
  }
  return width;
}

bool IsTimeEffectEnable() { return apdat().save_->ints[SAVEI_QUALITY] == 1; }

}  // namespace orvanta
