#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The texts of the report of medals bought with an old version, in Japanese and in English.
struct MarketText {
  static constexpr int ROWS = 10;
  static constexpr int ROW_BODY = 2;
  static constexpr int ROW_NOTE_1 = 3;
  static constexpr int ROW_NOTE_2 = 4;
  static constexpr int ROW_TITLE = 9;

  /// Row `index` modulo the rows, in Japanese when that is the language, else in English.
  static String GetText(int index);
};

}  // namespace orvanta
