/*
 * Draws the equipment pictures that companion screens share: the strip of slot pips, the pips a
 * candidate item would take, the panel shown after a choice, and a five-pip level gauge. The
 * functions keep no state of their own; position and frame come from the caller and the sprites
 * from `apdat()`. The strip and the candidate's pips rest on the same sum of used slots, so they
 * line up when both calls get the same x, y and `changeIndex`. The panel animates from the frame
 * number it is given, which the caller has to advance.
 */
#include "game/screens/sub/companions/equip_drawing.h"

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/graph.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/skill.h"
#include "game/gameutil/texts.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

constexpr int PIP_PITCH = 20;
constexpr int PARAM_PIPS = 5;
constexpr int PARAM_PIP_PITCH = 13;
constexpr int OPEN_FRAMES = 5;
constexpr int COLOR_PARAM_NAME = Rgb(170, 197, 255);

/// Slots taken by the worn items other than the one at `changeIndex`.
int UsedSlots(const data::Enemy& e, int changeIndex) {
  // Places without an item add nothing. With -1, or the number of worn items, no index matches and
  // every worn item counts.
  int used = 0;
  for (int i = 0; i < e.GetEquip().Size(); ++i) {
    if (i == changeIndex) continue;
    if (const data::Equip* worn = e.GetEquip(i)) used += worn->GetSlotNum();
  }
  return used;
}

}  // namespace

void DrawEquipSlot(Graphics& g, const data::Enemy& e, int x, int y, int changeIndex) {
  const ResourceManager& items = *apdat().resWindowItem_;
  for (int i = 0; i < e.GetEquip().Size(); ++i) {
    if (i == changeIndex) continue;
    const data::Equip* worn = e.GetEquip(i);
    if (!worn) continue;
    const int frame = worn->IsWeapon() ? RESWINDOW_FRAME_EQUIP_SLOT_WEAPON : RESWINDOW_FRAME_EQUIP_SLOT_ACCESSORY;
    for (int k = 0; k < worn->GetSlotNum(); ++k, x += PIP_PITCH) items.DrawSeb(g, x, y, RESWINDOW_EQUIP_SLOT, frame);
  }
  // x runs on from the loop above, so the free pips follow the taken ones directly. The left-out
  // item's slots count as free: with `equipMax_` 6 and two items of 2 slots, one of them left out,
  // 2 taken and 4 free pips appear.
  for (int k = 0; k < e.equipMax_ - UsedSlots(e, changeIndex); ++k, x += PIP_PITCH) {
    items.DrawSeb(g, x, y, RESWINDOW_EQUIP_SLOT, RESWINDOW_FRAME_EQUIP_SLOT_FREE);
  }
}

void DrawNewSlots(Graphics& g, const data::Enemy& e, const data::Equip& equip, int x, int y, int changeIndex) {
  const ResourceManager& items = *apdat().resWindowItem_;
  const int frame = equip.IsWeapon() ? RESWINDOW_FRAME_EQUIP_SLOT_WEAPON : RESWINDOW_FRAME_EQUIP_SLOT_ACCESSORY;
  // Starts at the first free pip: 3 slots used by the other items move x by 60. Nothing here tests
  // the fit, so the caller checks it first.
  x += PIP_PITCH * UsedSlots(e, changeIndex);
  for (int k = 0; k < equip.GetSlotNum(); ++k, x += PIP_PITCH) items.DrawSeb(g, x, y, RESWINDOW_EQUIP_SLOT, frame);
}

void DrawEquipResult(Graphics& g, const data::Equip& equip, data::Enemy& e, int curFrame) {
  const Point corner = DrawMoveWindow(g, e.name_, SubForm::WINDOW_OFFSET_Y, 190, 109, curFrame, OPEN_FRAMES, false);
  // Up to frame 5 the window is still opening, so its content waits for frame 6.
  if (curFrame <= OPEN_FRAMES) return;
  const auto origin = g.ScopedOrigin(corner.x, corner.y, true);
  e.Draw(g, 18, 31, 0, RESENEMY_SEB_WALK_RIGHT, 0);
  g.SetColor(Graphics::WHITE);
  g.DrawString(LT("<0>を装備した", equip.name_), 95, 17, Graphics::ANCHOR_CENTER);
  // Label numbers and bonus indexes part at the last cell, which takes name 6 but bonus 5.
  constexpr int NAMES[] = {0, 1, 2, 3, 4, 6};
  for (int i = 0; i < 6; ++i) {
    const int x = 23 + 84 * (i % 2);
    const int y = 35 + 17 * (i / 2);
    g.SetColor(COLOR_PARAM_NAME);
    g.DrawString(data::Enemy::GetParamName(NAMES[i], false), x, y);
    const int bonus = equip.GetParam(i, equip.strengthen_);
    if (bonus <= 0) continue;
    // Keeps a number that is still displaced by the easing inside its own cell.
    const auto clip = g.ScopedClip(x + 42, y, 45, 20);
    g.SetColor(Graphics::WHITE);
    g.DrawString("+" + String::ValueOf(bonus), x + 42, y + Graph::Easing(10 * (i + 1), 0, 10, curFrame - 5, 80));
  }
  // -1 means no skill and must be ruled out before it is used as an index. The equipment list
  // changes the item after this panel, so the check sees the companion as it was before.
  if (equip.skill_ != -1 && !e.CheckSkill(apdat().skillList_[equip.skill_])) {
    const auto clip = g.ScopedClip(0, 82, 190, 24);
    g.SetColor(Graphics::WHITE);
    g.DrawString(LT("<0>を覚えた", apdat().skillList_[equip.skill_].name_), 95,
                 88 + Graph::Easing(60, 0, 10, curFrame - 5, 80), Graphics::ANCHOR_CENTER);
  }
  // Blinks in runs of 8 frames: shown up to frame 12, hidden from 13 to 20.
  if ((curFrame - 5) / 8 % 2 == 0)
    apdat().resCom_->DrawSeb(g, 179, 100, RESCOM_SEB_MINI_ARW, RESCOM_FRAME_MINI_ARW_DOWN);
}

void DrawParamLv(Graphics& g, int x, int y, int lv) {
  const ResourceManager& items = *apdat().resWindowItem_;
  for (int k = 0; k < PARAM_PIPS; ++k) items.DrawSeb(g, x + PARAM_PIP_PITCH * k, y, RESWINDOW_PARAM_LV, 0);
  // Paints over the unlit pips: a level of 3 lights three with frame 1, a level of 5 all five with
  // frame 2. The second bound keeps a larger level within the five.
  for (int k = 0; k < lv && k < PARAM_PIPS; ++k) {
    items.DrawSeb(g, x + PARAM_PIP_PITCH * k, y, RESWINDOW_PARAM_LV, lv == PARAM_PIPS ? 2 : 1);
  }
}

}  // namespace orvanta
