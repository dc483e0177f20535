#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_forms.h"

namespace orvanta {
namespace {

/// What to do with a saved game on the title screen. The result is a `SaveMenuResult`.
class SaveMenu final : public MenuForm {
 public:
  explicit SaveMenu(Point position) : MenuForm(TYPE_SAVE_MENU, position) {}

 private:
  void SetUp() override { menus_ = {MENU_CONTINUE, MENU_NEWGAME, MENU_DELETE}; }

  bool Process() override {
    if (TakeYes()) return Pop();
    const std::optional<MenuId> row = FrameMenu();
    if (row == MENU_CONTINUE) return Pop(SAVE_MENU_CONTINUE);
    if (row == MENU_NEWGAME) {
      result_ = SAVE_MENU_NEWGAME;
      return Confirm("今のセーブデータに\n上書きされます");
    }
    if (row == MENU_DELETE) {
      result_ = SAVE_MENU_DELETE;
      return Confirm("今のセーブデータは\n消えてしまいます");
    }
    return true;
  }
};

}  // namespace

SubFormPtr CreateSaveMenu(Point position) { return std::make_shared<SaveMenu>(position); }

}  // namespace orvanta
