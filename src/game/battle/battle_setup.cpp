// The making of a battle: its sides, their creatures and positions, the first strike and the music; and its release.
#include <algorithm>

#include "framework/core/property.h"
#include "framework/draw/sound.h"
#include "framework/draw/sound_player.h"
#include "framework/host/canvas.h"
#include "framework/host/form_manager_base.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/random.h"
#include "game/gameutil/sounds.h"
#include "game/island/human.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"

namespace orvanta {

BattleForm::BattleForm() : MyFormBase(FORMID_BATTLE) {}
BattleForm::~BattleForm() = default;

// Only a raw pointer to the group is kept, so the group must outlive the form, while the course is
// shared. Init reads both, so this call has to come first.
void BattleForm::SetArea(std::shared_ptr<data::Course> course, data::Group& group, int timeZone) {
  course_ = std::move(course);
  group_ = &group;
  timeZone_ = timeZone;
}

// Identity decides: the form counts as the background battle only while the player holds this very
// object. With no player the test stops before player() is called.
bool BattleForm::IsExAutoBattle() const { return apdat().player_ && player().frmBattle_.get() == this; }

// fighters_ owns the Fighter on the heap, so the returned reference stays good when the list
// grows. force_ and playerAllForce_ hold plain pointers to these objects and are valid only until
// fighters_ is cleared.
Fighter& BattleForm::MakeFighter(int type, EnemyPtr model, int nameNum) {
  fighters_.Add(std::make_unique<Fighter>(type, std::move(model), nameNum, *this));
  return *fighters_[fighters_.Size() - 1];
}

bool BattleForm::Init() {
  MyFormBase::Init();
  // A battle joined from the background goes on as it stands; it only needs its layer on the screen.
  if (initCansel_) {
    MakeOffscreen();
    return true;
  }
  canvas().ClearKeyBuffer();
  canvas().SetKeyRepeatInterval(10);
  canvas().SetKeyDoubleInterval(4);
  flash_ = 0;
  // The island's music may have faded its channel out; a battle plays at the levels the player chose.
  SoundPlayer& sounds = SoundPlayer::GetInstance();
  const Vector<int>& levels = apdat().sysSave_->ints;
  // Level 0 mutes the channel as well as giving it zero volume; a higher level is multiplied into
  // the player's volume scale.
  for (const auto& [channel, level] : {std::pair{SoundBase::TYPE_MUSIC, levels[SYSSAVEI_BGM_LEVEL]},
                                       std::pair{SoundBase::TYPE_EFFECT, levels[SYSSAVEI_SE_LEVEL]}}) {
    sounds.SetVolume(channel, level * VOLUME_PER_LEVEL);
    sounds.SetMute(channel, level == 0);
  }
  sounds.ReflectVolumeAndMute();
  farPos_ = FAR_INIT_POS;
  groundPos_ = -81;
  nearPos_ = NEAR_INIT_POS;
  totalExp_ = 0;
  fadeType_ = FADE_NONE;
  autoBattle_ = false;
  command_.Clear();
  script_.Clear();
  skillEffect_.Clear();
  captureBox_.Clear();
  // The sides must be built before ChangeState, which walks force_[0].
  _init();
  ChangeState(STATE_BATTLE_IN);
  // A battle of the background is drawn into the game screen instead.
  if (!IsExAutoBattle()) MakeOffscreen();
  return true;
}

// Clears what an earlier run left and builds both sides. InitParty has to run before InitEnemies,
// because it resets force_ and the enemies are then appended to force_[1].
void BattleForm::_init() {
  LoadResource();
  box_ = &player().enemyBox_;
  enemyNumbar_.Clear();
  process_.Clear();
  playerAllForce_.Clear();
  fighters_.Clear();
  InitParty();
  InitEnemies();
  // Done only once both sides are complete. Going through playerAllForce_ rather than force_[0]
  // reaches the reserve members too.
  for (Fighter* f : playerAllForce_) f->SetForce(force_[0], force_[1]);
  for (Fighter* f : force_[1]) f->SetForce(force_[0], force_[1]);
  telop_.Clear();
  friend_ = player().SetEnemyFriend();
  InitFirstStrike();
  // changeBgm_ chooses the row of SoundList: YES takes row 1, anything else row 0. This choice is
  // the one that stays, as it comes after InitFirstStrike, which sets row 0 for ordinary groups.
  sound_ = {SoundList[group_->changeBgm_ == YES ? 1 : 0][0], SoundList[group_->changeBgm_ == YES ? 1 : 0][1]};
  PlayBgm(sound_[BGM_INTORO]);
}

void BattleForm::InitParty() {
  for (const EnemyPtr& creature : player().enemyBox_) {
    if (creature->IsForce()) playerAllForce_.Add(&MakeFighter(Fighter::TYPE_PLAYER, creature, 0));
  }
  data::Enemy::ForceIDSort(playerAllForce_, [](Fighter* f) -> data::Enemy& { return f->Model(); });
  force_ = {};
  for (Fighter* f : playerAllForce_) {
    // Force ids up to 2 start on the field. Members with a higher id stay in playerAllForce_ only
    // and keep the enterBattle_ value their Fighter was made with.
    if (f->Model().forceID_ <= 2) {
      f->enterBattle_ = 0;
      force_[0].Add(f);
    }
  }
  const int n = force_[0].Size();
  for (int i = 0; i < n; ++i) {
    Fighter& f = *force_[0][i];
    // Spaces the members 58 apart around x 76: one stands at 76, two at 47 and 105, three at 18,
    // 76 and 134.
    f.x_ = static_cast<float>(105 - 29 * n + 58 * i);
    f.y_ = static_cast<float>(IsExAutoBattle() ? 132 : PLAYER_BASE_POS);
    f.z_ = 0;
  }
}

void BattleForm::InitEnemies() {
  data::Area* area = course_->GetArea();
  // A course without an area supplies its own temporary level, as StartSailingBattle sets it.
  const int areaLv = area ? area->lv_ : course_->areaTmpLv_;
  for (const data::Group::Member& row : group_->data_) {
    // The number is rolled per row, so two rows of one species add up.
    const int count = GetRand(row.count.min, row.count.max);
    for (int k = 0; k < count; ++k) InitEnemy(row.species, areaLv, area);
  }
  const int n = force_[1].Size();
  for (int i = 0; i < n; ++i) {
    Fighter& f = *force_[1][i];
    // Spaces the enemies 32 apart around x 192: two stand at 176 and 208, three at 160, 192 and
    // 224.
    f.x_ = static_cast<float>(208 - 16 * n + 32 * i);
    f.y_ = static_cast<float>(ENEMY_BASE_POS);
    f.z_ = static_cast<float>(ENEMY_BASE_Z);
  }
}

namespace {

/// The equipment slots of a wild creature of racial level `r`.
int RollEquipSlots(int r) {
  const int x = GetRandInt(101);
  // First roll: up to 4 gives two slots over the level, up to 14 one under, up to 69 the level
  // itself, up to 94 the level or one more, and above that one more.
  int slots = x <= 4 ? r + 2 : x <= 14 ? r - 1 : x <= 69 ? r : x <= 94 ? GetRand(r, r + 1) : r + 1;
  if (r >= 2) {
    // From level 2 on, a second roll pulls the result back to the level, with a threshold that
    // grows from 25 to 100. At level 3 a first result of 5 survives only if this roll is over 50
    // and the next one over 70.
    const int t = r == 2 ? 25 : r == 3 ? 50 : r == 4 ? 70 : 100;
    if (GetRandInt(101) <= t) {
      slots = r;
    } else if (r >= 3 && GetRandInt(101) <= 70) {
      slots = r - 1;
    }
  } else if (slots < r + 1) {
    // Below level 2 the second roll raises instead: at level 1, a result of 0 or 1 becomes 2 when
    // the roll is 50 or less.
    const int t = r == 0 ? 25 : r == 1 ? 50 : 100;
    if (GetRandInt(101) <= t) slots = r + 1;
  }
  // The bands can leave the range: level 0 can give -1, which becomes 1, and level 4 can give 6,
  // which becomes 5.
  return Clamp(slots, 1, 5);
}

}  // namespace

void BattleForm::InitEnemy(int speciesId, int areaLv, data::Area* area) {
  data::Enemy& species = apdat().enemyList_[speciesId];
  // The clamp matters at the edges: in an area of level 1 the roll can give 0, which becomes 1.
  const int lv = Clamp(GetRand(areaLv - 1, areaLv + 1), 1, 99);
  EnemyPtr creature = species.GetInitEnemy(lv);
  creature->battleGetExp_ = species.exp_;
  creature->racialLv_ = data::Enemy::GetRacialLv(areaLv);
  // f is a percentage. Racial level 2 with a roll of 12 gives 124, and a creature whose attribute
  // matches the course gets 10 to 15 more.
  int f = creature->racialLv_ * GetRand(10, 15) + 100;
  if (creature->attribute_ == course_->attribute_) f += GetRand(10, 15);
  const int g = GetRand(-10, 10);
  // One g serves the whole creature, so its parameters rise or fall together. With f 124, area
  // level 20 and g -4 the factor is 130, and a parameter of 50 becomes 65.
  for (int& p : creature->GetParamPlane()) p = (f + areaLv / 2 + g) * p / 100;
  creature->AdjustParam(lv);
  if (player().CheckEventFlag(Player::FLAG_HARD_MODE)) {
    // With lv 30 and area level 30, k is 40 and hard mode passes 40 + 10 + 30 + 25 = 105, where
    // the normal branch passes 40.
    const int k = lv + areaLv / 3;
    creature->AdjustParam(k + 10 + areaLv + (k + 10) / 2);
  } else {
    creature->AdjustParam(lv + areaLv / 3);
  }
  creature->LearnSkill(false);
  creature->addWise_ = std::max(GetRand(1, creature->racialLv_ * 2 + 2), 0);
  creature->equipMax_ = RollEquipSlots(creature->racialLv_);
  if (area) {
    creature->captureIsland_ = species.lastFindIsland_ = area->islandIndex_;
    creature->captureArea_ = species.lastFindArea_ = area->id_;
  } else {
    species.otherFind_ = YES;
  }
  // The maximum keeps these records from falling when a weaker specimen is met later.
  species.lastFindLv_ = std::max(species.lastFindLv_, creature->Lv_);
  species.lastFindRacialLv_ = std::max(species.lastFindRacialLv_, creature->racialLv_);
  force_[1].Add(&MakeFighter(Fighter::TYPE_ENEMY, creature, GetEnemyNumbar(speciesId)));
}

// Event groups leave at once with no first strike. For other groups a roll of 80 or less also
// means none, and a second roll then picks the side.
void BattleForm::InitFirstStrike() {
  firstActionState_ = FIRST_ACTION_STATE_NONE;
  if (group_->eventGroup_ != NO) return;
  sound_ = {SoundList[0][0], SoundList[0][1]};
  PlayBgm(sound_[BGM_INTORO]);
  if (GetRandInt(100) <= 80) return;
  const bool player = GetRandInt(100) <= 50;
  firstActionState_ = player ? FIRST_ACTION_STATE_PLAYER : FIRST_ACTION_STATE_ENEMY;
  // Motion 11 goes to the side that is caught out: the enemies when the player strikes first, the
  // party otherwise.
  for (Fighter* f : force_[player ? 1 : 0]) {
    if (!f->dead_) f->motion_ = 11;
  }
}

// Gives the letter that tells creatures of one species apart: the first is 'A', the third 'C', and
// from the 26th on it stays 'Z'. Each call records the id, so call it once per creature made.
int BattleForm::GetEnemyNumbar(int id) {
  const int made = static_cast<int>(std::ranges::count(enemyNumbar_, id));
  enemyNumbar_.Add(id);
  return std::min('A' + made, static_cast<int>('Z'));
}

// Counts the rows before `row` with the same species, not the creatures in them. For rows of
// species 5, 7, 5, row 2 gets 'B'. Nothing is recorded, so it may be called repeatedly.
int BattleForm::GetEnemyNumChar(int type, int row) const {
  int before = 0;
  for (int i = 0; i < row && i < group_->data_.Size(); ++i) before += group_->data_[i].species == type ? 1 : 0;
  return std::min('A' + before, static_cast<int>('Z'));
}

// Makes the next Init return early, so that the running fight is kept instead of being rebuilt.
// The party moves down 25, from the background's y of 132 to 157. The shift adds up if this is
// called twice.
void BattleForm::PrepareToJoin() {
  initCansel_ = true;
  for (Fighter* f : force_[0]) f->y_ += 25;
}

bool BattleForm::Finish() {
  MyFormBase::Finish();
  if (apdat().player_) {
    Vector<EnemyPtr>& handed = player().captureEnemy_;
    handed.Clear();
    // Handed over in reverse, so the creature captured last comes first. This must happen before
    // captureBox_ is cleared.
    for (int i = captureBox_.Size() - 1; i >= 0; --i) handed.Add(captureBox_[i]->model_);
  }
  captureBox_.Clear();
  ReleaseOffscreen();
  ReleaseResource();
  for (Fighter* f : force_[0]) f->Dispose();
  for (Fighter* f : force_[1]) f->Dispose();
  // Only the pointers are dropped here; the Fighter objects themselves stay in fighters_.
  force_[0].Clear();
  force_[1].Clear();
  process_.Clear();
  return true;
}

// Every change restarts the steps at 0 and removes the telop, so text meant for the new state has
// to be added after this call.
void BattleForm::ChangeState(int state) {
  drawRefreshCansel_ = true;
  state_ = state;
  processStep_ = 0;
  for (Fighter* f : force_[0]) f->inputFocusChar_ = 0;
  DeleteTelop();
}

void BattleForm::SetAutoBattle() {
  for (Fighter* f : force_[0]) {
    f->mainCommand_ = Fighter::COMMAND_ATTACK;
    f->subCommand_ = 0;
    // subCommand_ is an index into force_[1]. Enemy 0 is the default target; when it is dead the
    // first living one is taken, and if none lives the index stays 0.
    if (force_[1].IsEmpty() || force_[1][0]->dead_) {
      for (int i = 0; i < force_[1].Size(); ++i) {
        if (!force_[1][i]->dead_) {
          f->subCommand_ = i;
          break;
        }
      }
    }
  }
}

// Writes the fight's values back to the creatures of force_[0]; reserves are not touched. HP is
// held at 0 or more, MP and aura are copied as they are.
void BattleForm::ReflectionParam() {
  for (Fighter* f : force_[0]) {
    f->Model().battleHP_ = std::max(f->GetNowParam(Fighter::PARAM_HP), 0);
    f->Model().battleMP_ = f->GetNowParam(Fighter::PARAM_MP);
    f->Model().battleAura_ = f->auraValue_;
  }
}

namespace {

/// Makes `battle` the battle screen, or the player's battle in the background.
void Begin(const std::shared_ptr<BattleForm>& battle, bool background) {
  if (background) {
    // The player must hold the battle before Init runs, since IsExAutoBattle compares against this
    // pointer. Otherwise Init would place the party for the full screen and make an offscreen
    // layer.
    player().frmBattle_ = battle;
    battle->Init();
  } else {
    apdat().frmBattle_ = battle;
    FormManager::GetInstance().ChangeCurrentForm(battle);
  }
}

}  // namespace

// Builds a course for this one battle; the form's shared pointer keeps it alive. InitEnemy
// compares the attribute set here with each creature's for its bonus.
void StartSailingBattle(const Encounter& met, bool byAir) {
  auto course = std::make_shared<data::Course>();
  course->areaTmpLv_ = met.lv;
  course->attribute_ = byAir ? 3 : 2;
  course->battleBack_ = byAir ? 13 : 12;
  course->areaIndex_ = -1;
  auto battle = std::make_shared<BattleForm>();
  battle->SetArea(course, apdat().groupList_[met.groupID], -1);
  Begin(battle, player().IsAutoBattle());
}

// The course is wrapped in a shared pointer with an empty owner, so releasing the form does not
// delete it. The caller's course must therefore outlive the battle.
void StartSearchBattle(data::Course& course, int groupID, int timeZone, bool background) {
  auto battle = std::make_shared<BattleForm>();
  // The table keeps the course.
  battle->SetArea(std::shared_ptr<data::Course>(std::shared_ptr<data::Course>(), &course), apdat().groupList_[groupID],
                  timeZone);
  Begin(battle, background);
}

}  // namespace orvanta
