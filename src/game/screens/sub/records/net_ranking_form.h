#pragma once

#include <atomic>

#include "game/screens/sub/sub_form.h"

namespace orvanta {

/// The online ranking of final scores, all-time or last week's, fetched from the game server by a worker. The player's
/// own best is marked in red and repeated at the bottom. A failed or empty fetch closes it with a message.
class NetRankingForm final : public SubForm {
 public:
  enum Step : int { TOTAL_RANK_STEP_CONNECT, TOTAL_RANK_STEP_WAIT, TOTAL_RANK_STEP_SHOW };
  static constexpr int NETRANK_SHOW_MAX = 10;

  explicit NetRankingForm(bool mode) : SubForm(TYPE_TOTAL_RANK), rankMode_(mode) {}

  int GetStep() const { return processStep_; }
  bool IsFetching() const { return fetch_ && fetch_->running; }
  /// The scores, best first; none until they have come.
  const std::optional<Vector<int64_t>>& GetRanks() const { return ranks_; }
  int GetSelect() const { return select_; }
  int GetScroll() const { return scrollValue_; }
  /// The row that is marked as the player's: the first visible one with the stored best; -1 for none.
  int GetPlayerRow() const;
  String ToString() const override;

 private:
  /// What the worker hands over. It outlives the screen, which may be closed while the request runs.
  struct Fetch {
    std::optional<Vector<int64_t>> ranks;
    /// Cleared after `ranks` is written, so that whoever sees it cleared sees them too.
    std::atomic<bool> running = true;
  };

  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  void StartFetch();
  bool Conclude();
  void DrawList(Graphics& g);

  const bool rankMode_;  ///< All-time rather than last week's.
  int processStep_ = TOTAL_RANK_STEP_CONNECT;
  std::shared_ptr<Fetch> fetch_;
  std::optional<Vector<int64_t>> ranks_;
};

}  // namespace orvanta
