#include "game/view/view_context.h"

#include "game/screens/sub/sub_form.h"

namespace orvanta::view {

bool IsMenu(const FormPtr& form) {
  return form && form->GetId() == FORMID_SUB && static_cast<const SubForm&>(*form).IsMenu();
}

}  // namespace orvanta::view
