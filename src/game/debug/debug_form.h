#pragma once

#include "game/screens/main/my_form_base.h"

namespace orvanta {

/// The debug build's menu: a bare screen that says what build runs, and closes with the back key.
class DebugForm final : public MyFormBase {
 public:
  DebugForm() : MyFormBase(FORMID_DEBUG) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool CheckMainWindow() override { return false; }
};

}  // namespace orvanta
