#pragma once

#include "game/screens/sub/sub_form.h"

namespace orvanta {

/// The information of an island chosen on the world map, and its main action: look at the home island, travel to it
/// and explore it, look at the island being explored, or invest in it.
class IslandInfoForm final : public SubForm {
 public:
  enum Step : int { ISLAND_INFO_STEP_SELECT, ISLAND_INFO_STEP_INVEST_SELECT, ISLAND_INFO_STEP_GO_ISLAND };
  enum Command : int { COMMAND_INVEST, COMMAND_TRAVEL };
  static constexpr int COLOSSEUM_COST = 2;

  explicit IslandInfoForm(WorldChip& chip);

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  bool ProSelect(data::Island& island);
  bool Select(data::Island& island);
  bool Travel(data::Island& island);
  bool ProInvest(data::Island& island);
  bool ProTakeOff();

  bool IsSearchMapHere(const data::Island& island) const;
  bool CanInvest(const data::Island& island) const;
  /// Whether the toggle between investing and travelling is offered.
  bool CanToggle(const data::Island& island) const;
  String CommandWord(const data::Island& island, bool& active) const;
  int NextCost(const data::Island& island, int kind) const;

  void DrawSelect(Graphics& g, const data::Island& island);
  void DrawInvestChoice(Graphics& g, const data::Island& island);
  void DrawTakeOff(Graphics& g);
  void DrawPips(Graphics& g, const data::Island& island, int kind, int x, int y) const;
  void DrawGuests(Graphics& g, const data::Island& island) const;

  WorldChip& wChip_;
  int processStep_ = ISLAND_INFO_STEP_SELECT;
  int command_ = COMMAND_INVEST;
  int row_ = 0;  ///< In the open investments.
  int phase_ = 0;
  int counter_ = 0;
  int height_ = 0;
  int drift_ = 0;  ///< Of the departing helicopter, in 1/4096 pixel.
};

}  // namespace orvanta
