#pragma once

#include "game/screens/sub/records/clear_point.h"
#include "game/screens/sub/sub_form.h"

namespace orvanta {

/// The end-of-game tally: the party on a stage, three score bars, the final score and its grade. Confirming it keeps a
/// new best score, ends the game, stores what the next game carries over and queues the closing talks; the game itself
/// goes on.
class ClearPointForm final : public SubForm {
 public:
  enum Step : int {
    CLEAR_POINT_STEP_FIRST_TALK,
    CLEAR_POINT_STEP_WINDOW_OPEN,
    CLEAR_POINT_STEP_INTODUCTION,
    CLEAR_POINT_STEP_INTODUCTION_2,
    CLEAR_POINT_STEP_BAR_OPEN,
    CLEAT_POINT_STEP_POINT_COL,
    CLEAT_POINT_STEP_TOTAL_POINT,
    CLEAR_POINT_STEP_END,
  };

  /// A member of the party on the stage, placed around the leader.
  struct Performer {
    int id = 0;  ///< In the creature table.
    int dx = 0;
    int dy = 0;
    int animation = 0;
    int frame = 0;
    int opacity = 0;  ///< 0 to 255.
    int delay = 0;    ///< Updates before it moves.
  };

  ClearPointForm() : SubForm(TYPE_CLEARPOINT) {}

  int GetStep() const { return processStep_; }
  const ClearPoint& GetScore() const { return score_; }
  const Vector<Performer>& GetPerformers() const { return performers_; }
  String ToString() const override;

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  void KeepTitleTune();
  void MovePerformers();
  bool FadeInPerformers();
  void StartCheering();
  void Conclude();

  void DrawStage(Graphics& g) const;
  void DrawBars(Graphics& g) const;
  void DrawScoreLines(Graphics& g) const;
  void DrawTotal(Graphics& g) const;

  int processStep_ = CLEAR_POINT_STEP_FIRST_TALK;
  int counter_ = 0;  ///< Updates within the step.
  int bars_ = 0;     ///< Score bars opened so far.
  bool intro_ = false;
  Vector<Performer> performers_;
  ClearPoint score_;
};

}  // namespace orvanta
