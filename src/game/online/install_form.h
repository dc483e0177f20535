#pragma once

#include "game/screens/main/my_form_base.h"

namespace orvanta {

/// The club's exchange of bonuses. This edition has no club: the screen says so, pays nothing and closes.
class InstallForm final : public MyFormBase {
 public:
  static constexpr int TYPE_INSTALL_BONUS = 0;

  explicit InstallForm(int type);

  bool Update() override;
  bool CheckMainWindow() override { return false; }

 private:
  bool noticeShown_ = false;
};

}  // namespace orvanta
