// The player's beginning, the progress flags, and the steps that the main screen runs.

#include "game/state/player.h"

#include "framework/core/config.h"
#include "framework/core/property.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/research.h"
#include "game/gamedata/trophy.h"
#include "game/gameutil/texts.h"
#include "game/island/map.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/world/vehicle.h"

namespace orvanta {
namespace {

// Counted in calls of OneHourProcess without a break: the 24th idle hour in a row triggers the
// return.
constexpr int IDLE_HOURS_BEFORE_RETURN = 24;

/// The value in the system save that stands for this flag in every game, or null for a flag of one game.
int* Mirror(int flag) {
  // The pointer leads straight into the current system save, so callers use it at once and do not
  // store it.
  const auto value = [](SystemSaveInt index) { return &apdat().sysSave_->ints[index]; };
  switch (flag) {
    case Player::FLAG_CAPTURE_EVENT_GROUP:
      return value(SYSSAVEI_EVENT_CAPTURE);
    case Player::FLAG_HIGH_SPEED:
      return value(SYSSAVEI_OPEN_HIGHSPEED);
    case Player::FLAG_AUTO_BATTLE_OK:
      return value(SYSSAVEI_AUTO_BATTLE_OK);
    case Player::FLAG_SHOW_MENU_MARKET_HISTORY:
      return value(SYSSAVEI_SHOW_MENU_MARKET_HISTORY);
    default:
      return nullptr;
  }
}

// Ignores an unknown index. A mirrored flag is written in both places, but only in memory: storing
// the system save is left to others.
void SetFlag(Vector<Flag>& flags, int index, bool on) {
  if (!flags.HasIndex(index)) return;
  if (int* mirror = Mirror(index)) *mirror = on ? 1 : 0;
  flags[index] = ToFlag(on);
}

template <typename T>
Player::Statistics<T> NoStatistics() {
  return JTool::MakeArray<T>(Player::STATISTICS_ROWS, Player::PERIOD_END, Player::FLOW_END);
}

}  // namespace

const String Player::defIslandName = "とこなつ島";
const String Player::firstFriendName_ = "ペッタロウ";

Player::Player(bool /*init*/)
    : islandName_(LT(defIslandName)),
      moneyTable_(NoStatistics<int64_t>()),
      foodPointTable_(NoStatistics<int>()),
      woodPointTable_(NoStatistics<int>()),
      goldPointTable_(NoStatistics<int>()) {}

// The delegated constructor has made the tables by the time the map is built. Without a home row,
// island 0 is used.
Player::Player() : Player(true) {
  const data::Island* home = GetHomeIsland();
  searchIslandIndex_ = home != nullptr ? home->id_ : 0;
  map_[MAP_HOME] = Map::CreateMap(searchIslandIndex_, true);
  // CheckEventFlag reads these two from the system save, so this copies what earlier games opened
  // into the new player's own flags.
  for (const int flag : {FLAG_CAPTURE_EVENT_GROUP, FLAG_HIGH_SPEED}) eventFlag_[flag] = ToFlag(CheckEventFlag(flag));
}

Player::~Player() = default;

bool Player::CheckEventFlag(int index) const {
  if (!eventFlag_.HasIndex(index)) return false;
  const int* mirror = Mirror(index);
  // For a mirrored flag the system save alone decides, whatever `eventFlag_` holds: high speed
  // opened in one game is on in the next.
  return mirror != nullptr ? *mirror == 1 : eventFlag_[index] == YES;
}

std::array<bool, Player::FLAG_END> Player::GetEventFlag() const {
  std::array<bool, FLAG_END> flags{};
  for (int i = 0; i < FLAG_END; ++i) flags[i] = CheckEventFlag(i);
  return flags;
}

void Player::EventFlagOn(int index) { SetFlag(eventFlag_, index, true); }

void Player::EventFlagOff(int index) {
  if (Config::DEBUG) SetFlag(eventFlag_, index, false);
}

bool Player::OneHourProcess() {
  // Any hour in which the leader is elsewhere or not in the normal state sets the count back to 0.
  const bool idleAway = IsCharSearchMap() && state_ == STATE_NORMAL;
  searchIslandReturnTime_ = idleAway ? searchIslandReturnTime_ + 1 : 0;
  if (searchIslandReturnTime_ >= IDLE_HOURS_BEFORE_RETURN) {
    searchIslandReturnTime_ = 0;
    apdat().eventList_[data::EV_RETURN_ISLAND_CHECK].ExeEvent();
    // Returns before the trophies and the research, which therefore get no turn in this hour.
    return apdat().Push(CreateReturnHome(/*checkDialog=*/true));
  }

  // New trophies are looked for only once the queue is empty, but one pass may add several. Those
  // earned in the meantime are found in a later hour.
  if (trophyEvent_.IsEmpty()) {
    for (data::Trophy& trophy : apdat().trophyList_) {
      if (trophy.CheckTerm()) trophyEvent_.Add({.index = trophy.id_});
    }
  }

  if (!IsReseachOk()) return false;
  for (data::Research& research : apdat().researchList_) {
    // The first research that reports true ends the pass, so the rows after it are not run in this
    // call.
    if (research.OneHourProcess()) return true;
  }
  return false;
}

// Needs a player that has its home map; the one made by `Player(bool)` has none.
bool Player::IsReseachOk() const { return !GetHomeMap()->reseachHousePos_.IsEmpty(); }

bool Player::ProAutoBattle() {
  // The local copy keeps the battle alive through the update and Finish, even if `frmBattle_` is
  // cleared meanwhile.
  const std::shared_ptr<BattleForm> battle = frmBattle_;
  if (!battle) return false;
  // False means that the battle is over. This call still returns true for its last step; the next
  // one returns false.
  if (!battle->_updata()) {
    battle->Finish();
    frmBattle_ = nullptr;
  }
  return true;
}

}  // namespace orvanta
