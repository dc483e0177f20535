/*
 * Draws the kind and table row of a lottery prize, and works out the levels of a companion prize.
 * ChoiceGachaItem rolls the kind, then calls the draw function for it, whose choice of rows
 * depends on the course and which returns row 0 when it finds nothing to give. Creatures and
 * racial levels are drawn by rejection: a candidate is picked evenly, then kept or thrown back by
 * a second roll.
 */
#include "game/screens/sub/records/gacha_draw.h"

#include <algorithm>
#include <array>
#include <exception>
#include <span>

#include "framework/core/caught_errors.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"

namespace orvanta {
namespace {

using data::Enemy;

/// Whether a creature with that capture ratio is taken on this try; the bar is lowered by one every `passesPerStep`
/// passes, so that every draw ends.
bool Accept(const Enemy& enemy, int pass, int passesPerStep) {
  // A ratio of 80 is taken for rolls of 0 to 20 on the first pass, and for one more value after
  // each `passesPerStep` passes.
  return GetRandInt(101) <= 100 - enemy.captureRatio_ + pass / passesPerStep;
}

int DrawEnemy(bool highPrice) {
  const auto& enemies = apdat().enemyList_;
  if (highPrice) {
    int top = -1;
    for (int i = 0; i < enemies.Size(); ++i) {
      if (enemies.Has(i) && enemies[i].IsFind()) top = i;
    }
    if (top < 0) return 0;
    const int tries = std::min(top + 1, enemies.Size());
    for (int pass = 0;; ++pass) {
      for (int t = 0; t < tries; ++t) {
        // Rows below the last creature met count even if they were never met themselves; gaps in
        // the table are thrown back.
        const int i = GetRandInt(top + 1);
        if (enemies.Has(i) && Accept(enemies[i], pass, 10)) return i;
      }
    }
  }
  Vector<int> known;
  for (int i = 0; i < enemies.Size(); ++i) {
    if (enemies.Has(i) && enemies[i].IsFind()) known.Add(i);
  }
  // Every game begins with its first companion caught, so a game without a known creature is broken: give row 0.
  if (known.IsEmpty()) return 0;
  for (int pass = 0;; ++pass) {
    for (int t = 0; t < known.Size(); ++t) {
      const int i = known[GetRandInt(known.Size())];
      if (Accept(enemies[i], pass, 100)) return i;
    }
  }
}

int DrawEquip(bool highPrice) {
  const auto& equips = apdat().equipList_;
  if (highPrice) return equips.Size() < 1 ? 0 : GetRandInt(equips.Size());
  Vector<int> rows;
  for (const data::Equip& equip : equips) {
    if (equip.IsFound() && equip.slot_ <= 3) rows.Add(equip.id_);
  }
  return rows.IsEmpty() ? 0 : rows[GetRandInt(rows.Size())];
}

int DrawItem(bool highPrice) {
  const auto& items = apdat().consList_;
  // Picks may repeat, so a table with few fitting rows can use up its tries and end in row 0.
  for (int t = 0; t < items.Size(); ++t) {
    const data::Consumables* item = items.Find(GetRandInt(items.Size()));
    if (item != nullptr && item->price_ > 0 && (highPrice || item->shopRank_ >= 0)) return item->id_;
  }
  return 0;
}

}  // namespace

GachaPrize ChoiceGachaItem(bool highPrice) {
  const int r = GetRandInt(101);
  GachaPrize prize;
  // Of the 101 possible rolls, 11 give an item, 20 equipment and 70 a companion.
  prize.kind = r <= 10 ? GachaPrize::KIND_ITEM : r <= 30 ? GachaPrize::KIND_EQUIP : GachaPrize::KIND_ENEMY;
  try {
    switch (prize.kind) {
      case GachaPrize::KIND_ENEMY:
        prize.row = DrawEnemy(highPrice);
        break;
      case GachaPrize::KIND_EQUIP:
        prize.row = DrawEquip(highPrice);
        break;
      default:
        prize.row = DrawItem(highPrice);
        break;
    }
  } catch (const std::exception& error) {
    ReportCaught(error, "ChoiceGachaItem");
    prize.row = 0;
  }
  return prize;
}

int GachaPrizeLv(int drawnLv, bool highPrice) { return std::max(1, drawnLv / (highPrice ? 2 : 4)); }

int GachaRacialLv(bool highPrice) {
  static constexpr std::array<int, 3> BARGAIN = {60, 30, 10};
  static constexpr std::array<int, 5> DELUXE = {10, 30, 50, 10, 5};
  const std::span<const int> weights = highPrice ? std::span<const int>(DELUXE) : std::span<const int>(BARGAIN);
  const int count = static_cast<int>(weights.size());
  for (;;) {
    const int r = GetRandInt(count);
    const int c = GetRandInt(101);
    // The weights need not add up to 100, as each is its own chance to be kept: a weight of 30
    // holds for 31 of 101 rolls.
    if (weights[r] >= c) return r;
  }
}

}  // namespace orvanta
