#pragma once

// What the purchase and support screens share.

#include <atomic>

#include "game/prelude.h"

namespace orvanta {

/// The worker thread of a screen that waits for an exchange with the maker's servers. These exchanges are not made
/// in this game, so the body has nothing to do and ends at once; the screen still waits for it as for any worker, and
/// ends in its failure message.
class ExchangeWorker {
 public:
  void Start();
  /// Whatever the body wrote is visible once this is false.
  bool IsRunning() const { return running_ && running_->load(std::memory_order_acquire); }

 private:
  std::shared_ptr<std::atomic<bool>> running_;
};

/// The plate under a purchase screen that leads to the help on purchases. Touching it saves the autosave and opens the
/// help page.
void DrawFAQFrame(Graphics& g, int x, int y);

/// Runs the welcome back of every medal store on the stack, as a player who leaves the purchase screens returns there.
void WelcomeBackToGoldShops();

}  // namespace orvanta
