#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"

namespace orvanta {
namespace {

/// A pause between two screens of a script. It shows nothing.
class WaitForm final : public SubForm {
 public:
  explicit WaitForm(int wait) : SubForm(TYPE_WAIT) { wait_ = wait; }

 private:
  bool Process() override { return Pop(); }
};

}  // namespace

SubFormPtr MakeWait(int wait) { return std::make_shared<WaitForm>(wait); }

}  // namespace orvanta
