#pragma once

#include "game/app/vomel_service.h"
#include "game/screens/main/my_form_base.h"

namespace orvanta {

/// Where the boot would show the adverts for other apps. This edition shows none, so it only lets go of their pictures.
class LineupForm final : public MyFormBase {
 public:
  LineupForm() : MyFormBase(FORMID_RANK) {}

  bool Update() override {
    VomelService::GetInstance().GetLineup().UnloadImage();
    return Pop();
  }
};

}  // namespace orvanta
