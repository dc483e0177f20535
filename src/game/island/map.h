#pragma once

#include <array>
#include <limits>
#include <utility>

#include "game/gameutil/isometric.h"
#include "game/island/map_chip.h"
#include "game/island/route_search.h"
#include "game/prelude.h"

namespace orvanta {

using ChipList = Vector<MapChip*>;

/// How a building's parameters changed when its surroundings did.
struct ParamChange {
  std::array<int, Building::PARAM_COUNT> change{};
  MapChip* chip = nullptr;
};

/// One island's grid of cells. Cells never move, and live as long as the map. UI thread only.
/// The conversions between cells and pixels are in gameutil/isometric.h.
class Map {
 public:
  static constexpr int CHIP_W = 60;
  static constexpr int CHIP_H = 29;
  static constexpr int SIZE_W = CHIP_W;
  static constexpr int SIZE_H = CHIP_H;
  static constexpr int STEP_X = ISO_STEP_X;
  static constexpr int STEP_Y = ISO_STEP_Y;
  /// The period of the sea's animation, in updates.
  static constexpr int SEA_WAT = 60;
  /// The most columns, and the most rows.
  static constexpr int MAX_SIZE = 128;
  static constexpr int PORT_KINDS = 5;

  Map() = default;
  Map(const Map&) = delete;
  Map& operator=(const Map&) = delete;

  // ---- Making, refreshing and saving.

  /// The map of that row of the island table, with the cursor on its last wharf. Without `createBuild` it has terrain
  /// only.
  static MapPtr CreateMap(int index, bool createBuild);
  /// Fills a new map from the text of a map file. A damaged text throws.
  void UnPack(const String& dat, bool createBuild);
  /// After any change of buildings or areas: renews bounds, tiling, lists, parameters and route costs.
  void UpdataMapInfo(bool sand);
  void Setup() { UpdateMapChipView(); }
  /// Renews the lists of cells.
  void UpdatMapChipAddress();
  /// Renews the bounds.
  void UpdateMapChipView();
  /// Leaves a map of no cells. Pointers to its old cells stay valid.
  void Dispose();
  /// To the first wharf, or to (0, 0) without one.
  void SetWharfCurPos();

  void Save(OutputStream& os) const;
  /// Call `UpdataMapInfo` before playing on it. A short or impossible block throws.
  static MapPtr Load(InputStream& in);

  // ---- Cells.

  int GetWidthNum() const { return columns_; }
  int GetHeightNum() const { return rows_; }
  bool CheckRange(int xi, int yi) const { return xi >= 0 && xi < columns_ && yi >= 0 && yi < rows_; }
  /// A cell outside the map throws.
  MapChip& At(int xi, int yi) { return mapchips_[IndexOf(xi, yi)]; }
  const MapChip& At(int xi, int yi) const { return mapchips_[IndexOf(xi, yi)]; }
  /// Null outside the map, and in a hidden area unless `force`.
  const MapChip* GetAryMapChip(int ax, int ay, bool force = false) const {
    if (!CheckRange(ax, ay)) return nullptr;
    const MapChip& chip = At(ax, ay);
    return force || chip.areaID_ < 0 || !chip.IsInHiddenArea() ? &chip : nullptr;
  }
  MapChip* GetAryMapChip(int ax, int ay, bool force = false) {
    return const_cast<MapChip*>(std::as_const(*this).GetAryMapChip(ax, ay, force));
  }
  /// Visits the cells up to `radius` columns and rows from `centre`, itself included, row by row.
  template <typename Visit>
  void ForEachAround(const MapChip& centre, int radius, Visit&& visit) {
    for (int y = centre.GetAY() - radius; y <= centre.GetAY() + radius; ++y) {
      for (int x = centre.GetAX() - radius; x <= centre.GetAX() + radius; ++x) {
        if (CheckRange(x, y)) visit(At(x, y));
      }
    }
  }

  // ---- Tiling: the frames by which sand follows the coast, and rivers and roads join up.

  void AdjustChip(bool sand);
  void AdjustSand();
  void AdjustRiver();
  void AdjustRoad();
  /// Cells of that model type join where their heights differ by `heightSub` at most.
  void AdjustRoadPattern(int type, int heightSub);

  // ---- Queries. Points are map pixels, ties go to the earlier cell, and null means that there is none.

  /// The nearest of `v` that nobody lives in.
  static MapChip* GetNearHouse(const ChipList& v, int x, int y);
  MapChip* GetNearHumanHouse(int x, int y) const { return GetNearHouse(housePos_, x, y); }
  MapChip* GetNearEnemyHouse(int x, int y) const { return GetNearHouse(enemyHousePos_, x, y); }
  /// The homes or the creatures' houses, finished or not. Empty for any other type.
  ChipList GetHouseChip(int modelType);
  /// The cells with a building that are explored and in sight.
  ChipList GetOpenChips();
  MapChip* GetParentChip(const MapChip* chip) const;
  /// All cells of that cell's area; empty when it has none.
  ChipList GetAreChips(const MapChip* chip);
  /// With `noLimit` also that of a hidden area.
  MapChip* GetAreaParent(const data::Area* area, bool noLimit) const;
  /// The water on the map's border. A corner is listed twice.
  ChipList GetCircleSea();
  /// Of a `ChipModel::VehiclePort`.
  MapChip* GetNearPort(int type, int x, int y) const;
  MapChip* GetNearCircleSea(int x, int y);
  /// The cell by which someone at that point enters the area.
  MapChip* GetNearAreaChip(const data::Area& area, int x, int y);

  // ---- Routes. The next search on this map overwrites the result.

  /// Searches by a `RouteType` between two cells of the map. A goal of -1, -1 reaches all that it can. Setting out
  /// other than in `priorityDir` counts as a turn. With `force`, a search that fails is repeated regardless of terrain.
  const RouteMap& GetRouteMap(int type, int xi1, int yi1, int xi2 = -1, int yi2 = -1, int priorityDir = -1,
                              bool force = false);
  /// A flag would silently count as a direction.
  void GetRouteMap(int type, int xi1, int yi1, int xi2, int yi2, bool force) = delete;
  /// Spreads over land and sea alike, for fewer than `max` steps.
  const RouteMap& GetRouteMapDFS(int xi, int yi, int max = std::numeric_limits<int>::max());

  // ---- Time, parameters and renovation.

  /// One game update: the sea, the buildings' animations, and the countdowns to renovations.
  void Updata();
  /// Works out what every building gains from those around it. With `effect` it lists all that can gain, row by row.
  Vector<ParamChange> ColParam(bool effect);
  /// Looks again at which renovations apply to `target`; with `circle` to all within four cells, which it first
  /// downgrades where it must. It may replace their buildings.
  void RebuildCheck(MapChip* target, bool circle = true);
  void RebuildCheckOne(MapChip& chip);
  /// Whether a rule would turn `srcModelID` into `dstModelID` on that cell.
  bool CheckReBuild(MapChip& chip, int srcModelID, int dstModelID);
  /// Undoes, newest first, the renovations whose rules no longer hold.
  void DownGradeCheck(MapChip& chip);

  // ---- Drawing. (ofX, ofY) is where map pixel (0, 0) lands.

  void InitDrawArea() { oldViewArea_.reset(); }
  /// Chooses the cells to draw for a view of that rectangle of map pixels.
  void SetDrawArea(int x, int y, int w, int h);
  /// The flat layer under the scene: sea and sand.
  void DrawOffScreen(Graphics& g, int ofX, int ofY) const;
  /// The open sea beyond the map's edges, in the cells of the map's own lattice, over the view's rectangle of map
  /// pixels, so that the water runs on to the view's edges.
  void DrawOpenSea(Graphics& g, int ofX, int ofY, const Box& view) const;
  /// Puts the rest into the scene list, and marks the area of `cursor`, which may be null.
  void RegistZSort(int ofX, int ofY, const MapChip* cursor) const;
  /// The cells of `par`'s area, with `par` at (ofX, ofY).
  void DrawArea(Graphics& g, const MapChip& par, int ofX, int ofY) const;
  void DrawLight(Graphics& g, int ofX, int ofY) const;

  // ---- State.

  int id_ = 0;                ///< Its row of the island table.
  Vector<MapChip> mapchips_;  ///< Row by row.

  /// By `ChipModel::VehiclePort`: the finished ports in sight, explored or not.
  Vector<ChipList> ports_ = Vector<ChipList>(PORT_KINDS);
  ChipList buildPos_;           ///< Under construction.
  ChipList areaParent_;         ///< The parent cells, but for those of areas both hidden and unexplored.
  ChipList noLimitAreaParent_;  ///< All parent cells.
  // These hold only what is finished, explored and in sight.
  ChipList housePos_;
  ChipList enemyHousePos_;
  ChipList woodStockPos_;
  ChipList foodStockPos_;
  ChipList reseachHousePos_;
  ChipList hotelPos_;
  ChipList tourPos_;  ///< Where guests pay, other than inns.
  ChipList menuShop_;
  ChipList lightChip_;

  Box view_;      ///< The map pixels over which the view may scroll.
  Box mapBBox_;   ///< The same rectangle, for those who measure the map.
  Box bbox_;      ///< Tightly around the unraised cells in sight.
  int curX_ = 0;  ///< The cursor, in map pixels.
  int curY_ = 0;

  int seaFrame_ = 0;
  int seaAddFrame_ = 0;  ///< The phase of the waves: 0 or 1.
  Rectangle viewArea_;   ///< The columns and rows that are drawn; right and bottom are past the last.

 private:
  int IndexOf(int xi, int yi) const { return CheckRange(xi, yi) ? yi * columns_ + xi : -1; }
  void LoadMap(int index, bool createBuild);
  void SetCursor(Point pixel);
  void Classify(MapChip& chip);
  void AnnounceRebuild(MapChip& chip);

  int columns_ = 0;
  int rows_ = 0;
  RouteSearch routeSearch_;
  std::optional<Box> oldViewArea_;  ///< The rectangle for which `viewArea_` holds.
  Vector<int> frameCounts_;         ///< By model, for the length of one update.
  Vector<MapChip> disposed_;
};

}  // namespace orvanta
