/*
 * Passes a form's stack operations on to the manager that last pushed it, and keeps the soft
 * labels with the form so that they can be shown again when it is uncovered. A form that was never
 * pushed has no manager, and its calls have no effect.
 */
#include "framework/host/form_base.h"

#include <typeinfo>

#include "framework/core/exceptions.h"
#include "framework/host/canvas.h"
#include "framework/host/form_manager_base.h"

namespace vomel {

String FormBase::ToString() const { return ShortTypeName(typeid(*this)); }

void FormBase::SetSoftLabel(const String& left, const String& right, const std::optional<String>& soft3,
                            const std::optional<String>& soft4) {
  if (!CheckUsable()) return;
  leftSoftLabel_ = left;
  rightSoftLabel_ = right;
  softLabel3_ = soft3;
  softLabel4_ = soft4;
  ShowSoftLabels();
}

void FormBase::ShowSoftLabels() const {
  Canvas::GetInstance().SetSoftLabel(leftSoftLabel_, rightSoftLabel_, softLabel3_, softLabel4_);
}

bool FormBase::Push(const FormPtr& form) {
  return formManager_ == nullptr || formManager_->Push(shared_from_this(), form);
}

bool FormBase::Pop() { return formManager_ == nullptr || formManager_->Pop(shared_from_this()); }

bool FormBase::IsAlive() const {
  // Read once, so that both comparisons judge the same mode.
  const ProcessMode mode = formProcMode_;
  return mode != ProcessMode::Pushed && mode != ProcessMode::Finishing;
}

}  // namespace vomel
