#pragma once

#include <atomic>

#include "game/screens/main/my_form_base.h"

namespace orvanta {

/// Holds the game still while a worker talks to the server.
class ConnectForm final : public MyFormBase {
 public:
  ConnectForm() : MyFormBase(FORMID_RANK) { close_ = false; }

  bool Update() override { return close_ ? Pop() : true; }
  bool CheckMainWindow() override { return false; }

  /// The worker sets it when it is done.
  static inline std::atomic<bool> close_ = false;
};

}  // namespace orvanta
