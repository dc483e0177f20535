/*
 * Lists the system rows and carries out the one picked. Choose either leaves for another form or
 * opens a question, and a yes to that question is picked up by a later Process call, which uses
 * the row kept in `asked_` to tell what was agreed to.
 */
#include "framework/core/config.h"
#include "framework/host/canvas.h"
#include "game/app/form_manager.h"
#include "game/gameutil/windows.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/store/billing_form.h"

namespace orvanta {
namespace {

/// Saving, the settings, the manual and quitting.
class SystemMenu final : public MenuForm {
 public:
  explicit SystemMenu(Point position) : MenuForm(TYPE_SYSTEM_MENU, position) {}

 private:
  void SetUp() override {
    menus_ = {MENU_SAVE, MENU_MARKET_HISTORY, MENU_CONFIG, MENU_TUTORIAL};
    if (Config::DEBUG) AddMenu(MENU_TITLE);
    AddMenu(MENU_EXIT);
  }

  bool Process() override {
    if (TakeYes()) {
      // Only the title and exit rows open a question, so a yes to anything but exit means the
      // title.
      if (asked_ != MENU_EXIT) return formMan().ChangeCurrentForm(apdat().frmTitle_);
      SaveBeforeQuit();
      return formMan().RemoveAllForms();
    }
    if (const std::optional<MenuId> row = FrameMenu()) return Choose(*row);
    if (IsPushSoftLabel(SOFT_SITE)) Canvas::OpenBrowser(Config::URL_SITE);
    return true;
  }

  bool Choose(MenuId row) {
    // Stored before the question opens, because the row is no longer at hand when the answer
    // comes.
    asked_ = row;
    switch (row) {
      case MENU_SAVE:
        return Leave(CreateSave());
      case MENU_MARKET_HISTORY:
        return Leave(std::make_shared<BillingForm>(BillingForm::TYPE_MEDAL_HISTORY, true));
      case MENU_CONFIG:
        return Leave(CreateConfig());
      case MENU_TUTORIAL:
        return Leave(CreateManual());
      case MENU_TITLE:
        return Confirm("ゲームを終了して\nタイトルへ戻ります");
      case MENU_EXIT:
        return Confirm("ゲームを終了します");
      default:
        return Leave();
    }
  }

  MenuId asked_ = MENU_EXIT;  ///< The row that the open question is about.
};

}  // namespace

SubFormPtr CreateSystemMenu(Point position) { return std::make_shared<SystemMenu>(position); }

}  // namespace orvanta
