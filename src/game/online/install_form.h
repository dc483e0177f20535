#pragma once

#include "game/screens/main/my_form_base.h"

namespace orvanta {

/// The club's exchange of bonuses.
class InstallForm final : public MyFormBase {
 public:
  static constexpr int TYPE_INSTALL_BONUS = 0;

  explicit InstallForm(int type);
};

}  // namespace orvanta
