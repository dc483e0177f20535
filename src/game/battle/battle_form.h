#pragma once

#include "game/screens/main/my_form_base.h"
#include "game/state/player_records.h"

namespace orvanta {

/// The battle screen.
class BattleForm final : public MyFormBase {
 public:
  BattleForm();

  /// Advances the battle by one frame; false once it is over.
  bool _updata();
  void Save(OutputStream& os) const;
  void Load(InputStream& in);

  /// Readies a battle that has run in the background to be shown: sets `initCansel_`, and moves every fighter of the
  /// party 25 pixels down.
  void PrepareToJoin();

  int flash_ = 0;  ///< The frames for which the field is still to flash white.
};

/// Starts the battle of a creature met on a voyage: on the battle screen, or in the background when the player leaves
/// battles to the companions.
void StartSailingBattle(const Encounter& met, bool byAir);
/// Starts a battle met on an expedition along `course` with that group and time of day: on the battle screen, or with
/// `background` as the player's battle in the background, which the expedition waits on.
void StartSearchBattle(data::Course& course, int groupID, int timeZone, bool background);

}  // namespace orvanta
