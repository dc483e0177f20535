#pragma once

#include <exception>

#include "game/screens/main/my_form_base.h"

namespace orvanta {

/// The support screen: sends an error report, or transfers a save.
class SpForm final : public MyFormBase {
 public:
  SpForm();
  explicit SpForm(const std::exception& th);
};

}  // namespace orvanta
