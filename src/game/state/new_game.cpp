#include <algorithm>

#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/string_util.h"
#include "game/app/vomel_service.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/table_set.h"
#include "game/gameutil/random.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/store/billing_form.h"
#include "game/world/world_map.h"

namespace orvanta {
namespace {

constexpr int FIRST_FRIEND_RACIAL_LV = 2;
constexpr int FIRST_FRIEND_EQUIP_SLOTS = 3;

String ReadChartText() {
  const JarInflater archive(RecordStore::ReadRecord(RS_RESOURCE, RSRES_WORLD_MAP));
  const std::optional<Bytes> text = archive.GetData("map.map");
  if (!text) throw IOException("map.map is missing.");
  return StringUtil::GetString(*text);
}

/// The first companion is a cut above the wild ones of its species.
void PrepareFirstFriend(data::Enemy& companion) {
  companion.SetForceID(0);
  companion.racialLv_ = FIRST_FRIEND_RACIAL_LV;

  data::Enemy& species = apdat().enemyList_[companion.id_];
  species.isCapture_ = YES;
  species.lastFindRacialLv_ = std::max(species.lastFindRacialLv_, FIRST_FRIEND_RACIAL_LV);

  const int percent = 100 + FIRST_FRIEND_RACIAL_LV * GetRand(10, 15);
  for (int& value : companion.GetParamPlane()) value = value * percent / 100;
  companion.AdjustParam(companion.Lv_);
  companion.SetAddParam(data::Enemy::PARAM_WISE, GetRand(1, FIRST_FRIEND_RACIAL_LV * data::Enemy::RACIAL_WISE_ADD + 2));
  companion.equipMax_ = FIRST_FRIEND_EQUIP_SLOTS;
  companion.LearnSkill(/*find=*/true);
}

}  // namespace

void AppData::InitGameData() {
  for (Vector<HumanPtr>& people : humans_) people.Clear();
  eventFormStock_.Clear();
  // The tables go first: what the map and the chart list depends on the areas and islands that are open.
  data::NewGameTables();
  frmGame_ = std::make_shared<GameForm>();
  // The new player builds the home map, whose locked roads and rails must not see the last game's flags: while it
  // does, the player in charge is one who has opened nothing.
  player_ = std::make_shared<Player>(true);
  player_ = std::make_shared<Player>();
  worldMap_ = std::make_shared<WorldMap>();
  worldMap_->UnPack(ReadChartText());
}

void AppData::DropGame() {
  eventFormStock_.Clear();
  receiveMedalDialog_.reset();
  loadNotice_.reset();
  for (Vector<HumanPtr>& people : humans_) people.Clear();
  worldMap_.reset();
  player_.reset();
  save_.reset();
  frmGame_ = std::make_shared<GameForm>();
  frmBattle_ = std::make_shared<BattleForm>();
}

void AppData::NewGame(int slot, const EnemyPtr& firstFriend, const String& islandName, bool takeData, bool hard) {
  currentSaveSlot_ = slot;
  sysSave_->ints[SYSSAVEI_CURRENT_SAVE] = slot;
  SaveSystem();

  save_ = MakeDefaultSave();
  InitGameData();
  player_->islandName_ = islandName;
  player_->InitHuman();
  PrepareFirstFriend(*firstFriend);
  player_->AddEnemyBox(firstFriend);
  player_->AddMapEnemy(firstFriend);

  if (player_->GetMoney() > GetMoneyHighScore()) {
    SetMoneyHighScore(player_->GetMoney());
    sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = islandName;
  }
  if (hard) player_->EventFlagOn(Player::FLAG_HARD_MODE);

  const bool carriedOver = takeData && HasNextGame();
  if (carriedOver) LoadNextGame();
  VomelService::GetInstance().NewGame(carriedOver);

  if (!takeData && player_->GetResearchPoint(Player::POINT_GOLD) != Player::START_GOLD_NUM) {
    receiveMedalDialog_ = std::make_shared<BillingForm>(BillingForm::TYPE_RECEIVED_MARKET_NEW_GAME, true);
  }
}

}  // namespace orvanta
