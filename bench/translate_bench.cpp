/*
 * Times the lookup of one text in an 800-row table: a text that has a row, one that has none, and
 * a longer one with tags and a line break.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "framework/core/config.h"
#include "framework/lang/language.h"

namespace vomel {
namespace {

void TranslateText(benchmark::State& state, const String& text) {
  Config::LANGUAGE = Config::LANGUAGE_ENGLISH;
  Language::Table rows;
  // The rows are numbered 0 to 799, so 島の名前123 of the `Found` case is among them.
  for (int i = 0; i < 800; ++i) rows.Add({String("島の名前") + i, String("The name of island ") + i});
  Language::SetTextTable(rows);
  String storage;
  bench::RunWithoutAllocating(state, [&] { benchmark::DoNotOptimize(&Language::TranslateText(text, true, storage)); });
  Language::ClearTextTable();
}
BENCHMARK_CAPTURE(TranslateText, Found, "島の名前123");
BENCHMARK_CAPTURE(TranslateText, Unchanged, "Coconut Stand");
BENCHMARK_CAPTURE(TranslateText, Tagged, "<po=c><co=ff0000>A longer line of talk\nwith a second one</co>");

}  // namespace
}  // namespace vomel
