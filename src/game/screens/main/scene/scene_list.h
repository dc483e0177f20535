#pragma once

#include "game/app/discardable.h"
#include "game/prelude.h"

namespace orvanta {

/// What a record of the scene shows, and what its fields then mean.
enum GameObjectType : int {
  GOBJTYPE_FUKIDASHI,     ///< Nothing.
  GOBJTYPE_HUMAN,         ///< Person `id` of the list `seb`.
  GOBJTYPE_MAPCHIP,       ///< `seb` and `frame` of the chip set,
  GOBJTYPE_VEHICLE,       ///< of the vehicle set,
  GOBJTYPE_GAME,          ///< of the game set,
  GOBJTYPE_EFFECT,        ///< and of the effect set, with its sound.
  GOBJTYPE_ENEMY,         ///< As a person.
  GOBJTYPE_HARVEST_ICON,  ///< `id` is the chip model times `HARVEST_ICONS_PER_MODEL`, plus a harvest row.
  GOBJTYPE_WORLD_CHIP,    ///< `seb` and `frame` of the world map's set.
  GOBJTYPE_INVEST_HELI,   ///< The shadow of the investment helicopter; x and y are the view's offset.
  GOBJTYPE_MAP_VEHICLE,   ///< Vehicle model `id` on the world map, at height `flag`, facing `layer`.
  GOBJTYPE_MAIN_VEHICLE,  ///< The same on an island, with `alpha` as its drawing option.
};

/// For filters, which have the bit `1 << type` of each type that they let through.
constexpr int GOBJTYPEBITS_ALL = 0x0FFFFFFF;
constexpr int GOBJTYPEBITS_2D = 1 << GOBJTYPE_FUKIDASHI;
constexpr int HARVEST_ICONS_PER_MODEL = 1000;

struct GameObject {
  static constexpr int OPAQUE = 255;

  GameObjectType type = GOBJTYPE_FUKIDASHI;
  int id = -1;
  int depth = 0;  ///< Smaller is drawn first.
  int seb = 0;
  int frame = 0;
  int x = 0;
  int y = 0;
  int flag = 0;
  int layer = -1;
  int alpha = OPAQUE;
};

/// Everything that the map view shows in one frame, to be drawn from back to front. Records name people by their
/// place in a list, so draw it in the frame that filled it. It allocates nothing once it has grown.
///
///     sceneList().InsertGameObject({.type = GOBJTYPE_GAME, .depth = y + 9, .seb = seb, .x = x, .y = y});
class SceneList {
 public:
  static SceneList& GetInstance();
  /// Makes the next GetInstance start afresh. Only once the application has ended.
  static void Discard();

  void ClearZSortObjects() { gameObjects_.Clear(); }
  void InsertGameObject(const GameObject& object) { gameObjects_.Add(object); }
  /// Sorts by depth. The quick sort is not stable, and its exact steps decide what covers what; the other one is.
  void Zsort(bool quick = true);
  /// While the context blends, it leaves out all that is not opaque. Given the `view`, creatures that would paint
  /// nothing within it are left out.
  void DrawZSortObjects(Graphics& g, int typeBits = GOBJTYPEBITS_ALL, const Box* view = nullptr) const;

  const Vector<GameObject>& Objects() const { return gameObjects_; }

 private:
  /// What the sort exchanges in place of a whole record.
  struct Key {
    int depth;
    int index;
  };

  static void QuickSort(Key* a, int i, int j);
  static int Pivot(const Key* a, int i, int j);
  static int Partition(Key* a, int i, int j, int x);

  Vector<GameObject> gameObjects_;
  Vector<GameObject> unsorted_;
  Vector<Key> keys_;
};

inline SceneList& sceneList() { return SceneList::GetInstance(); }

}  // namespace orvanta
