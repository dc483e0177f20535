/*
 * Times the depth sort of a scene and a sea route search, and fails either one if it allocates
 * once warm. Both keep their working object outside the timed step, so the storage it grew while
 * warming up can be used again.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "game/gameutil/isometric.h"
#include "game/screens/main/scene/scene_list.h"
#include "game/world/world_route_search.h"

namespace orvanta {
namespace {

/// Filling and sorting a square of cells in the order in which an island registers them.
void SceneSort(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  SceneList list;
  bench::RunWithoutAllocating(state, [&] {
    // Without this the list would gain side * side objects every step, 400 for a side of 20, and
    // keep growing.
    list.ClearZSortObjects();
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) list.InsertGameObject({.depth = GetIsometricY(x, y)});
    }
    list.Zsort();
  });
}
BENCHMARK(SceneSort)->Arg(20)->Arg(48);

void WorldRouteAcrossTheChart(benchmark::State& state) {
  constexpr int SIDE = 64;
  WorldRouteSearch search;
  search.SetCells(SIDE, SIDE, Vector<WorldRouteSearch::Cell>(SIDE * SIDE, {WorldRouteSearch::Ground::Sea}));
  bench::RunWithoutAllocating(state, [&] { search.GetRouteMap(C3TYPE_SEA, 0, 0, SIDE - 1, SIDE - 1); });
}
BENCHMARK(WorldRouteAcrossTheChart);

}  // namespace
}  // namespace orvanta
