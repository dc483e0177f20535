/*
 * Collects one frame's drawing records and paints them from back to front. The shared list is
 * cleared, filled and sorted, and then DrawZSortObjects hands each record that passes its filters
 * to DrawObject, which chooses the painter by type. Sorting moves small keys of depth and index,
 * and the records themselves are put in place once at the end.
 */
#include "game/screens/main/scene/scene_list.h"

#include <algorithm>
#include <utility>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/vehicle_model.h"
#include "game/island/human.h"
#include "game/screens/main/map_effects.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

void DrawHarvestIcon(Graphics& g, const AppData& data, const GameObject& object) {
  const Sprite icon = data.resGame_->seb[RESGAME_SEB_HARVEST_ICON]->GetSprite(0, 0);
  // An id of 5003 means chip model 5 and harvest row 3.
  const data::ChipModel& model = data.chipModel_[object.id / HARVEST_ICONS_PER_MODEL];
  // The record's point is the middle of the icon's bottom edge, hence half the width and the full
  // height.
  model.DrawHarvestIcon(g, object.id % HARVEST_ICONS_PER_MODEL, object.x - icon.w / 2, object.y - icon.h);
}

void DrawObject(Graphics& g, const AppData& data, const GameObject& o, const Box* view) {
  switch (o.type) {
    case GOBJTYPE_FUKIDASHI:
      return;
    case GOBJTYPE_HUMAN:
    case GOBJTYPE_ENEMY:
      // For creatures `seb` picks the list and `id` the place in it, so changing that list after
      // the record was made would draw someone else.
      return data.humans_.at(o.seb)[o.id]->Draw(g, o.x, o.y, view);
    case GOBJTYPE_MAPCHIP:
      return data.resChip_->DrawSeb(g, o.x, o.y, o.seb, o.frame);
    case GOBJTYPE_VEHICLE:
      return data.resVehicle_->DrawSeb(g, o.x, o.y, o.seb, o.frame);
    case GOBJTYPE_GAME:
      return data.resGame_->DrawSeb(g, o.x, o.y, o.seb, o.frame);
    case GOBJTYPE_WORLD_CHIP:
      return data.resWorldChip_->DrawSeb(g, o.x, o.y, o.seb, o.frame);
    case GOBJTYPE_EFFECT:
      return DrawEffect(g, o.x, o.y, o.seb, o.frame);
    case GOBJTYPE_HARVEST_ICON:
      return DrawHarvestIcon(g, data, o);
    case GOBJTYPE_INVEST_HELI:
      return player().DrawHeli(g, o.x, o.y, true);
    case GOBJTYPE_MAP_VEHICLE:
      return data.vehicleList_[o.id].DrawMap(g, o.x, o.y, o.flag, o.frame, o.layer);
    case GOBJTYPE_MAIN_VEHICLE:
      return data.vehicleList_[o.id].DrawMain(g, o.x, o.y, o.flag, o.frame, o.layer, o.alpha);
  }
}

}  // namespace

namespace {
Discardable<SceneList> instance;
}  // namespace

SceneList& SceneList::GetInstance() { return instance.Get(); }

void SceneList::Discard() { instance.Discard(); }

void SceneList::Zsort(bool quick) {
  if (gameObjects_.IsEmpty()) return;
  keys_.Clear();
  // The size is read before the key is added, so the first key gets index 0 and each index names
  // its record.
  for (const GameObject& object : gameObjects_) keys_.Add({object.depth, keys_.Size()});
  if (quick) {
    QuickSort(keys_.data(), 0, keys_.Size() - 1);
  } else {
    // The index breaks ties, which keeps records of equal depth in the order of insertion.
    std::ranges::sort(keys_, {}, [](const Key& key) { return std::pair(key.depth, key.index); });
  }
  // The copy is needed because writing the sorted order in place would overwrite records still to
  // be read.
  unsorted_ = gameObjects_;
  for (int i = 0; i < keys_.Size(); ++i) gameObjects_[i] = unsorted_[keys_[i].index];
}

// Recurses into the lower part and loops on the upper one. Depths 5, 5, 2 split around 5 into 2,
// 5, 5, with the two fives exchanged, so equal depths can change places.
void SceneList::QuickSort(Key* a, int i, int j) {
  while (i != j) {
    const int pivot = Pivot(a, i, j);
    if (pivot == -1) return;
    const int upper = Partition(a, i, j, a[pivot].depth);
    QuickSort(a, i, upper - 1);
    i = upper;
  }
}

/// The larger of the first two different keys, so that neither part is empty; -1 when all are equal.
int SceneList::Pivot(const Key* a, int i, int j) {
  for (int k = i + 1; k <= j; ++k) {
    if (a[k].depth != a[i].depth) return a[i].depth < a[k].depth ? k : i;
  }
  return -1;
}

/// Gives the first place of the keys that are at least `x`.
int SceneList::Partition(Key* a, int i, int j, int x) {
  int left = i;
  int right = j;
  while (left <= right) {
    while (left <= j && a[left].depth < x) ++left;
    while (right >= i && a[right].depth >= x) --right;
    if (left > right) break;
    std::swap(a[left++], a[right--]);
  }
  return left;
}

void SceneList::DrawZSortObjects(Graphics& g, int typeBits, const Box* view) const {
  const AppData& data = apdat();
  // While blending, only an alpha of 255 passes. Island vehicles keep a drawing option there, such
  // as -1, and are then left out.
  const bool plain = g.GetRenderModeOperator() == Graphics::OP_REPL && g.GetRenderModeSrcRatio() == 255;
  for (const GameObject& object : gameObjects_) {
    if ((typeBits & 1 << object.type) != 0 && (plain || object.alpha == GameObject::OPAQUE))
      DrawObject(g, data, object, view);
  }
}

}  // namespace orvanta
