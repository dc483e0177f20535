#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The panels over the main screen's map. They are laid out for a screen of 240 by 240.
class Hud {
 public:
  explicit Hud(const GameForm& form) : form_(form) {}

  /// Moves an x of that layout so that it keeps its distance from the right edge.
  static int ANCRX(int value);
  /// The backgrounds of the top bar and of the bottom bars.
  static void DrawUpInfoBar(Graphics& g);
  static void DrawDownBar(Graphics& g, int x, int y, int w);
  /// For a house: how many of those who could live in it have no home.
  static void DrawNoHouseInfo(Graphics& g, const data::ChipModel& model, int x, int y);
  /// Food, wood and medals, and how full their stores are.
  static void DrawPointGauges(Graphics& g);
  static void DrawHumanInfo(Graphics& g, const Human& human);
  /// The name of the island on show.
  static void DrawIslandName(Graphics& g);

  /// The bottom bar of the screen's state. Each call slides it on. `curChip` may be null.
  void DrawBottomChipInfo(Graphics& g, const MapChip* curChip);
  /// The arrows around a building that a finger has held for `frame` frames, and the edges that it scrolls at.
  void DrawBuildGuides(Graphics& g, int frame) const;
  /// Over the world map: the leader, the expedition, the helicopter and the cursor with its island's label.
  void DrawWorldMarks(Graphics& g) const;
  /// The choice of maps, with its touch areas.
  void DrawMapSelect(Graphics& g, int x, int y) const;

 private:
  std::optional<int> SlideCellBar();
  void DrawAreaLabels(Graphics& g, const MapChip& chip) const;

  const GameForm& form_;
  int drawBottomChipInfoOpenFrame_ = 0;
  int drawBottomChipInfoCloseFrame_ = 0;
};

}  // namespace orvanta
