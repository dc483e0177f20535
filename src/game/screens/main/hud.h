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
  /// Where the point gauges end, below the top bar.
  static int PointGaugesBottom();
  static void DrawHumanInfo(Graphics& g, const Human& human);
  /// The name of the island on show.
  static void DrawIslandName(Graphics& g);

  /// The bottom bar of the screen's state. Each call slides it on. `curChip` may be null.
  void DrawBottomChipInfo(Graphics& g, const MapChip* curChip);
  /// The arrows around a building that a finger has held for `frame` frames, and the edges that it scrolls at.
  void DrawBuildGuides(Graphics& g, int frame) const;
  /// Over the world map: the leader, the expedition, the helicopter and the cursor with its island's label.
  void DrawWorldMarks(Graphics& g) const;
  /// The label of an island on the chart: its name, mark, explored share and investment.
  /// An island's label over its parent cell, `dy` lower than its place.
  static void DrawIslandLabel(Graphics& g, const WorldChip& chip, int ofx, int ofy, int dy = 0);
  /// How far the label of the island of `chip` moves from its place so as not to lie under the cursor's mark at
  /// `mark`: up above the mark, or below it where the top bar and the point gauges leave no room above.
  static int IslandLabelShift(const WorldChip& chip, int ofx, int ofy, Point mark);
  /// The choice of maps, with its touch areas.
  void DrawMapSelect(Graphics& g, int x, int y) const;
  /// The panel that slides in when a trophy is won.
  void DrawTrophyEvent(Graphics& g, int ofsX, int ofsY) const;
  static void DrawTrophyEventBox(Graphics& g, int x, int y);

 private:
  /// How far below its place the cell bar is this frame, or nothing while it is hidden.
  std::optional<int> SlideCellBar();
  void DrawChipInfo(Graphics& g, const MapChip& chip, int barOffset) const;
  void DrawAreaLabels(Graphics& g, const MapChip& chip) const;
  /// On the label of an area of the expedition's course at (o, r): the leader while out, the mark and the caskets kept.
  void DrawExpeditionMarks(Graphics& g, int o, int r) const;
  void DrawBuildBar(Graphics& g) const;
  void DrawDestructBar(Graphics& g, const MapChip* curChip) const;
  void DrawRoadBar(Graphics& g) const;
  /// Half the price, once the recycling tool is found.
  static void DrawRefund(Graphics& g, int price);

  const GameForm& form_;
  int drawBottomChipInfoOpenFrame_ = 0;
  int drawBottomChipInfoCloseFrame_ = 0;
};

}  // namespace orvanta
