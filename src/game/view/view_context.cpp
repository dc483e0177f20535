#include "game/view/view_context.h"

#include "game/screens/sub/sub_form.h"

namespace orvanta::view {

bool IsMenu(const FormPtr& form) {
  // Some forms carry the sub-screens' id without being one.
  const auto* sub = dynamic_cast<const SubForm*>(form.get());
  return sub != nullptr && sub->IsMenu();
}

}  // namespace orvanta::view
