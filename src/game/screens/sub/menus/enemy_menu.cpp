/*
 * Offers the rows for the party, the companions and the masters, and opens the screen of the
 * chosen one. The player's frmBattle_ steers both ends: SetUp reads it to offer either joining the
 * battle or arranging the party, and JoinBattle moves it over to the application's state.
 */
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/fix_event.h"
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

/// Away from home, the party can only be arranged among those who came along.
int PartyEditMode() {
  // One condition is enough: a search map counts as away even in STATE_NORMAL, and another state
  // counts as away on whatever map.
  const bool away = player().IsCharSearchMap() || player().state_ != Player::STATE_NORMAL;
  return away ? BATTLE_EDIT_MODE_SEARCH : BATTLE_EDIT_MODE_ALL;
}

/// Takes over the battle that the companions are fighting by themselves.
void JoinBattle() {
  // Needs a waiting battle, since the next line calls through the pointer. The exchange also
  // empties the player's field, so the next SetUp offers MENU_BATTLE_EDIT again.
  apdat().frmBattle_ = std::exchange(player().frmBattle_, nullptr);
  apdat().frmBattle_->PrepareToJoin();
  FormManager::GetInstance().ChangeCurrentForm(apdat().frmBattle_);
}

/// The party, the companions and the masters.
class EnemyMenu final : public MenuForm {
 public:
  explicit EnemyMenu(Point position) : MenuForm(TYPE_ENEMY_MENU, position) {}

 private:
  void SetUp() override {
    // Must come before the flag is tested below, or a first master would not show until the next
    // opening. Nothing here turns the flag off, so the row stays when the count falls back to 0.
    if (player().GetMasterSize() > 0) player().EventFlagOn(Player::FLAG_MASTER_OK);
    const bool battleWaits = player().frmBattle_ != nullptr;
    if (battleWaits) AddMenu(MENU_BATTLE_IN);
    if (player().CheckEventFlag(Player::FLAG_AUTO_BATTLE_OK)) AddMenu(MENU_OPERATIONS);
    if (!battleWaits) AddMenu(MENU_BATTLE_EDIT);
    AddMenu(MENU_ENEMY_LIST);
    if (player().CheckEventFlag(Player::FLAG_MASTER_OK)) AddMenu(MENU_TEACHER_LIST);
    if (player().CheckEventFlag(Player::FLAG_GOOD_BAY_OK)) AddMenu(MENU_GOOD_BYE);
  }

  bool Process() override {
    const std::optional<MenuId> row = FrameMenu();
    if (!row) return true;
    switch (*row) {
      case MENU_BATTLE_IN:
        JoinBattle();
        // JoinBattle has already changed the current form, so there is no next form to pass.
        return Leave();
      case MENU_OPERATIONS:
        return Leave(CreateOperations());
      case MENU_BATTLE_EDIT:
        return Leave(CreateBattleEdit(PartyEditMode()));
      case MENU_ENEMY_LIST:
        apdat().eventList_[data::EV_FIRST_MENU_SELECT_FRIEND_LIST].ExeEvent();
        return Leave(CreateEnemyList());
      case MENU_TEACHER_LIST:
        apdat().eventList_[data::EV_FIRST_MENU_SELECT_MASTER_LIST].ExeEvent();
        return Leave(CreateMasterList(MASTER_LIST_MODE_LIST));
      case MENU_GOOD_BYE:
        return Leave(CreateEnemyGoodBay(ENEMY_GOOD_BAY_MODE_DEL));
      default:
        return Leave();
    }
  }
};

}  // namespace

SubFormPtr CreateEnemyMenu(Point position) { return std::make_shared<EnemyMenu>(position); }

}  // namespace orvanta
