#pragma once

#include "game/screens/main/my_form_base.h"

namespace orvanta {

/// The first screen: shows its progress while a worker loads the game.
class BootForm final : public MyFormBase {
 public:
  BootForm();
};

}  // namespace orvanta
