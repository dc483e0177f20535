#pragma once

#include "game/screens/main/my_form_base.h"

namespace orvanta {

/// The title screen.
class TitleForm final : public MyFormBase {
 public:
  TitleForm();
};

}  // namespace orvanta
