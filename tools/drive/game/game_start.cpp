#include "drive/game/game_start.h"

#include "drive/driver.h"
#include "framework/core/property.h"
#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/table_set.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"

namespace orvanta {
namespace {

const data::Enemy& FirstCompanionSpecies(int id) {
  if (id != -1) return apdat().enemyList_[id];
  for (const data::Enemy& species : apdat().enemyList_) {
    if (species.IsFirstFriend()) return species;
  }
  throw DriverError("no species can be the first companion");
}

/// The terms of use, while they are showing.
const SubForm* ShownTerms() {
  const auto* terms = dynamic_cast<const SubForm*>(FormManager::GetInstance().GetTopForm().get());
  return terms != nullptr && terms->type_ == TYPE_USER_AGREEMENT && terms->IsAlive() ? terms : nullptr;
}

/// Agrees to the terms as a player does: the second row, whichever row the cursor is on.
void AgreeToShownTerms(Driver& driver) {
  constexpr int AGREE_ROW = 1;
  for (int presses = 0; const SubForm* terms = ShownTerms(); ++presses) {
    if (presses > Driver::PATIENCE_FRAMES) throw DriverError("the terms of use do not close");
    driver.Key(terms->select_ == AGREE_ROW ? "select" : "down");
  }
}

}  // namespace

void BootToTitle(Driver& driver) {
  driver.Until([] { return apdat().sysSave_ != nullptr; }, "the system save");
  apdat().sysSave_->ints[SYSSAVEI_USER_AGREEMENT] = 0;
  // A boot that ran on before this already shows the terms: agree to them as a player does.
  driver.Until([&driver] { return driver.IsTopForm("TitleForm") || ShownTerms(); }, "the title or the terms");
  AgreeToShownTerms(driver);
  driver.UntilForm("TitleForm");
}

void EnterGame(Driver& driver, const std::function<void()>& setUp) {
  if (!driver.IsTopForm("TitleForm")) throw DriverError("the title is not showing");
  setUp();
  FormManager::GetInstance().ChangeCurrentForm(apdat().frmGame_);
  driver.Until([] { return apdat().frmGame_->IsAlive(); }, "the main screen");
}

void EnterNewGame(Driver& driver, const NewGameOptions& options) {
  EnterGame(driver, [&options] { SetUpNewGame(options); });
}

void LoadRulesOnly() {
  if (!apdat().LoadSystem()) apdat().InitSystemSaveData();
  data::LoadTables();
}

void SetUpNewGame(const NewGameOptions& options) {
  const EnemyPtr companion = FirstCompanionSpecies(options.species).GetInitEnemy(1);
  apdat().NewGame(options.slot, companion, options.islandName, options.takeData, options.hard);
}

}  // namespace orvanta
