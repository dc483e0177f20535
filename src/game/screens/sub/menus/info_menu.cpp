/*
 * Shows a fixed column of five rows, each of which opens a screen of records or a book. Leave
 * pushes that screen and closes the menus in the same step.
 */
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_forms.h"

namespace orvanta {
namespace {

/// The records and the books.
class InfoMenu final : public MenuForm {
 public:
  explicit InfoMenu(Point position) : MenuForm(TYPE_INFO_MENU, position) {}

 private:
  void SetUp() override {
    // Assigning the whole list replaces what was there, so running SetUp again still leaves five
    // rows, where AddMenu would make ten.
    menus_ = {MENU_ISLAND_INFO, MENU_INCOME_INFO, MENU_ENEMY_PICTURE_BOOK, MENU_REBUILD_PICTURE_BOOK, MENU_TROPHY};
  }

  bool Process() override {
    const std::optional<MenuId> row = FrameMenu();
    if (!row) return true;
    switch (*row) {
      case MENU_ISLAND_INFO:
        return Leave(CreateMyIslandInfo());
      case MENU_INCOME_INFO:
        return Leave(CreateMoneyTable());
      case MENU_ENEMY_PICTURE_BOOK:
        return Leave(CreatePictureBook());
      case MENU_REBUILD_PICTURE_BOOK:
        return Leave(CreateRebuildPictureBook());
      case MENU_TROPHY:
        return Leave(CreateTrophy());
      default:
        return Leave();
    }
  }
};

}  // namespace

SubFormPtr CreateInfoMenu(Point position) { return std::make_shared<InfoMenu>(position); }

}  // namespace orvanta
