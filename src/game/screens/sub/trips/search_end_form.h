#pragma once

#include "game/screens/sub/sub_form.h"

namespace orvanta {

/// The expedition's result: the course clear, the caskets found on the way and the island's achievement, paid out on
/// confirmation.
class SearchEndForm final : public SubForm {
 public:
  enum Step : int {
    SEARCH_END_STEP_END_TITLE,
    SEARCH_END_STEP_WINDOW_OPEN,
    SEARCH_END_STEP_BAR_OPEN,
    SEARCH_END_STEP_STR_OPEN,
    SEARCH_END_STEP_FIRST_PERFECT,
    SEARCH_END_STEP_CASKET_CHECK,
    SEARCH_END_STEP_AREA_CHECK,
    SEARCH_END_STEP_ACHIEVE,
    SEARCH_END_STEP_END,
  };
  /// The phases of opening the caskets.
  enum CasketPhase : int {
    CASKET_PAUSE = -2,
    CASKET_STEP_BACK = -1,
    CASKET_OPEN = 0,
    CASKET_SHOW = 1,
    CASKET_NEXT = 2
  };
  /// The phases of the achievement gauge.
  enum AchievePhase : int { ACHIEVE_RISE, ACHIEVE_MEDALS };
  static constexpr int START_X = 206;
  static constexpr int ARRIVED_X = 107;
  static constexpr int ROWS = 3;

  explicit SearchEndForm(std::shared_ptr<SearchCourse> course)
      : SubForm(TYPE_SEARCH_END), endCourse_(std::move(course)) {}

 private:
  static int FrameCount(const ResourceManager& res, int seb);
  static int GetEffectFrames();
  static int Info(const Vector<int>& info, int i);

  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  void CountMedals(data::Island& island);
  /// One step of the party's walk in.
  void Walk();
  bool ProBars(int firstFrame);
  bool ProFirstPerfect();
  void StartCaskets();
  bool ProCaskets();
  bool ProAreaCheck();
  bool ProAchieve(data::Island& island);
  bool ProEnd(data::Island& island);
  void Settle(data::Island& island);

  void DrawBanner(Graphics& g) const;
  void DrawParty(Graphics& g) const;
  void DrawContents(Graphics& g) const;
  void DrawBars(Graphics& g) const;
  void DrawCourseRows(Graphics& g) const;
  void DrawIslandRows(Graphics& g) const;

  data::Course& GetCourse() const;
  data::Area& GetArea() const;
  data::Island& GetIsland() const;
  bool Held() const;

  std::shared_ptr<SearchCourse> endCourse_;
  int processStep_ = SEARCH_END_STEP_END_TITLE;
  int phase_ = 0;     ///< A `CasketPhase` or an `AchievePhase`.
  int counter_ = 0;   ///< Updates in the current step.
  int row_ = 0;       ///< The bar or row that opens; while opening caskets, the casket.
  int backFrom_ = 0;  ///< Where the party stood when a casket's step back began.
  int achieveBefore_ = 0;
  int charPos_ = START_X;
  int achievePoint_ = 0;
  int getGoldNum_ = 0;
  bool perfectFirstGet_ = false;
  Vector<bool> closed_;  ///< One for each reserved casket.
};

}  // namespace orvanta
