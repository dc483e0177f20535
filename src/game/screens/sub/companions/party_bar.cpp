// The party in a strip, on the island's screen, beside the main menu and at a departure.

#include "game/screens/sub/companions/party_bar.h"

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

// Draws the party as cells that run from right to left, with slot 0 rightmost. PartySlots turns
// the creatures' slot numbers into a table of box positions, DrawBattleMembar looks up each cell's
// creature in it, and CellLeft gives every pass the same cell position. The passes run in order:
// backgrounds, sprites, balloons, then levels and gauges. Drawing can change the party, because
// PartySlots takes out creatures whose slot lies outside the current size.
constexpr int FRONT = 3;  ///< Slots of the front row.
constexpr int BAR_H = 33;
constexpr int CELL_H = 26;
constexpr int LV_GLYPH = 12;
constexpr int DASH_GLYPH = 10;

void Fill(Graphics& g, int color, int x, int y, int w, int h) {
  g.SetColor(color);
  g.FillRect(x, y, w, h);
}

/// The left edge of a slot's cell: the last slot stands leftmost, and the front row is set apart by 3 pixels.
int CellLeft(int x, int slot, int size, int a) {
  const int position = size - 1 - slot;
  // With 5 slots of 31 pixels, slot 4 starts at x + 2 and slot 0 at x + 2 + 4 * 31 + 3 = x + 129.
  // A party that fits in the front row has no gap.
  return x + 2 + position * a + (size > FRONT && slot < FRONT ? 3 : 0);
}

void DrawHpGauge(Graphics& g, const data::Enemy& creature, int cellX, int a, int y) {
  const int w = a * 64 / 100;
  // Centres the gauge in the cell, which is 2 pixels narrower than the pitch: for a = 31 the gauge
  // is 19 wide and starts 5 pixels in.
  const int left = cellX + (a - 2 - w) / 2;
  Fill(g, Rgb(134, 114, 79), left, y, w, 3);
  Fill(g, Rgb(72, 59, 37), left + 1, y + 1, w - 2, 1);
  const int inner = w - 2;
  int fill = inner * GetRatio(creature.battleHP_, creature.GetParam(data::Enemy::PARAM_HP_MAX, true)) / 100;
  // Integer division can round a low health down to nothing: 17 pixels at 5 percent give 0. One
  // pixel is kept while any health is left, so an empty gauge means no health.
  if (creature.battleHP_ > 0) fill = std::max(fill, 1);
  Fill(g, Rgb(13, 248, 138), left + 1, y + 1, fill, 1);
}

}  // namespace

Vector<int> PartySlots(int size) {
  // A negative size gives an empty table, and every party member then falls into the removal
  // branch below.
  Vector<int> slots(std::max(size, 0), -1);
  Vector<EnemyPtr>& box = player().enemyBox_;
  for (int i = 0; i < box.Size(); ++i) {
    data::Enemy& creature = *box[i];
    if (!creature.IsForce()) continue;
    if (creature.GetForceID() >= 0 && creature.GetForceID() < slots.Size()) {
      // If two creatures hold the same slot, the later one in the box takes the entry.
      slots[creature.GetForceID()] = i;
    } else {
      creature.RemoveForce();
    }
  }
  return slots;
}

void DrawBattleMembar(Graphics& g, int x, int y, int anchor, bool search) {
  const int size = player().GetForceMax();
  // Must come before the division by size below.
  if (size < 1) return;
  const Vector<int> slots = PartySlots(size);
  // The cells share 156 pixels but never get narrower than 19. A party of 5 gets 31 each and a
  // width of 5 * 31 + 5 = 160; a party of 10 gets 19, not 15, and the bar grows to 195.
  const int a = std::max(19, 156 / size);
  const int width = size * a + (size <= FRONT ? 2 : 5);
  if (search) {
    Fill(g, Rgb(158, 191, 221), x - 1, y - 1, width + 2, 44);
    g.NoteBox(static_cast<float>(x - 1), static_cast<float>(y - 1), static_cast<float>(width + 2), 44);
  }
  // From here on x is the left edge for every anchor, as CellLeft expects.
  if (anchor == Graphics::ANCHOR_RIGHT) x -= width;
  if (anchor == Graphics::ANCHOR_CENTER) x -= width / 2;

  const ResourceManager& items = *apdat().resWindowItem_;
  int frontX = x;
  int frontW = width;
  if (size > FRONT) {
    // For 5 slots of 31 the reserve is 64 wide and the front row starts at x + 65, which leaves
    // one pixel between the panels. The front row is 95 wide and ends at x + 160, the full width.
    const int reserveW = a * (size - FRONT) + 2;
    Fill(g, Rgb(255, 211, 171), x, y, reserveW, BAR_H);
    items.DrawSebAnchor(g, x + reserveW / 2, y - 3, RESWINDOW_MAIN_SUB, 1, Graphics::ANCHOR_CENTER);
    frontX = x + a * (size - FRONT) + 3;
    frontW = FRONT * a + 2;
    Fill(g, Rgb(196, 214, 245), frontX, y, frontW, BAR_H);
    Fill(g, Rgb(208, 233, 247), frontX + 1, y + 1, frontW - 2, BAR_H - 2);
  } else {
    Fill(g, Rgb(208, 233, 247), x, y, width, BAR_H);
  }
  items.DrawSebAnchor(g, frontX + frontW / 2, y - 3, RESWINDOW_MAIN_SUB, 0, Graphics::ANCHOR_CENTER);

  const ResourceManager& com = *apdat().resCom_;
  for (int slot = size - 1; slot >= 0; --slot) {
    const int cellX = CellLeft(x, slot, size, a);
    Fill(g, slot < FRONT ? Graphics::WHITE : Rgb(180, 180, 180), cellX, y + 6, a - 2, CELL_H);
    if (slots[slot] == -1) continue;
    data::Enemy& creature = *player().enemyBox_[slots[slot]];
    const auto clip = g.ScopedClip(cellX, y + 6, a - 2, CELL_H);
    // A dead creature is drawn 10 pixels lower, and the clip cuts off what falls below the cell,
    // so it looks sunken.
    const int feet = y + 6 + CELL_H - 2 + (creature.IsDead() ? 10 : 0);
    creature.Draw(g, cellX + (a - 2) / 2, feet, 0, RESENEMY_SEB_WALK_RIGHT, 0, false, true, false);
  }
  // Balloons get a pass of their own after all the cells, so no cell background painted later can
  // cover them.
  for (int slot = 0; slot < size; ++slot) {
    if (slots[slot] == -1 || !player().enemyBox_[slots[slot]]->IsDead()) continue;
    DrawBalloon(g, BALLOON_OOKEGA, CellLeft(x, slot, size, a) + (a - 2) / 2, y + 10);
  }

  com.DrawSeb(g, x + 2, y + 33, RESCOM_SEB_NUM_MINI, LV_GLYPH);
  for (int slot = 0; slot < size; ++slot) {
    const int cellX = CellLeft(x, slot, size, a);
    const int right = cellX + a - 2;
    // An empty slot shows two dashes in place of the level and has no gauge.
    if (slots[slot] == -1) {
      com.DrawSeb(g, right - 10, y + 33, RESCOM_SEB_NUM_MINI, DASH_GLYPH);
      com.DrawSeb(g, right - 5, y + 33, RESCOM_SEB_NUM_MINI, DASH_GLYPH);
      continue;
    }
    const data::Enemy& creature = *player().enemyBox_[slots[slot]];
    DrawNumImage(g, RESCOM_SEB_NUM_MINI, creature.Lv_, right, y + 33, 0, Graphics::ANCHOR_RIGHT);
    DrawHpGauge(g, creature, cellX, a, y + 39);
  }
  if (player().state_ == Player::STATE_SEARCH) {
    if (search) {
      items.DrawSebAnchor(g, frontX + frontW / 2, y - 12, RESWINDOW_SEARCH_NOW, 0, Graphics::ANCHOR_CENTER);
    } else {
      // The area box draws the run's ratio just above the bar, wherever its leader has got to; so there the tag sits on
      // the bar's top edge, right of the main label, below the track that the ratio rides on.
      items.DrawSebAnchor(g, frontX + frontW / 2 + 12, y - 5, RESWINDOW_SEARCH_NOW, 0,
                          Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    }
  }
}

int PartyBarLeft() {
  // Without a side column the bar starts 1 pixel from the edge; a column of 20 would put it at 24.
  constexpr int BESIDE_THE_KEY = 4;
  const int side = GameView::GetInstance().GetSideSoftWidth();
  return side == 0 ? 1 : side + BESIDE_THE_KEY;
}

}  // namespace orvanta
