// The main screen's life cycle, its states and its frame. Drawing is in game_form_drawing.cpp.

#include "game/screens/main/game_form.h"

#include <climits>

#include "framework/core/config.h"
#include "framework/core/property.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/touch_component.h"
#include "framework/host/touch_event.h"
#include "game/app/form_manager.h"
#include "game/app/my_config.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/trophy.h"
#include "game/gameutil/event_queue.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/time_of_day.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/store/billing_form.h"
#include "game/view/game_view.h"
#include "game/world/vehicle.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_effect.h"
#include "generated/res_game.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

/// The soft labels of each state, left then right.
constexpr int softLabels_[][2] = {
    {SOFT_SAVE, SOFT_MENU},  {SOFT_NONE, SOFT_MODORU}, {SOFT_NONE, SOFT_MODORU}, {SOFT_MIGIHE, SOFT_MODORU},
    {SOFT_MAP, SOFT_MODORU}, {SOFT_NONE, SOFT_MODORU}, {SOFT_NONE, SOFT_MODORU},
};

constexpr int FAST_STEPS = 2;
/// The debug build's keys that run the island faster.
constexpr int DEBUG_FAST_STEPS = 40;
constexpr int DEBUG_FASTER_STEPS = 100;

/// The play bonus is looked at in the second update of a run, and then never again.
int playBonusCheck_ = 0;
constexpr int PLAY_BONUS_DUE = 1;
constexpr int PLAY_BONUS_DONE = 2;

/// The phases of a trophy's presentation, in steps.
constexpr int TROPHY_PHASE_STEPS = 21;
enum TrophyPhase : int { TROPHY_RISE, TROPHY_SHINE, TROPHY_SPARKLE, TROPHY_JUMP, TROPHY_END };

int Wrap(int value) { return value == INT_MAX ? 0 : value + 1; }

}  // namespace

GameForm::GameForm() : MyFormBase(FORMID_GAME) {}
GameForm::~GameForm() = default;

bool GameForm::Init() {
  MyFormBase::Init();
  AppData::receiveMarketItemOk = true;
  if (!init_) {
    camera_.scale_ = MapCamera::NATURAL_SCALE;
    IApplication::GetCurrentApp()->SetOrientation(apdat().sysSave_->ints[SYSSAVEI_SCREEN_ORIENTATION]);
    SetTouchValue(GameView::VALUE_QUALITY, GetTouchValue(GameView::VALUE_QUALITY, 0));
  }
  if (!menu_) menu_ = CreateMainMenu();
  ChangeState(STATE_MAIN);
  player().UpdataMapInfo();
  layers_.InitOffscreen();
  ViewChange();
  const Point cursor = player().GetCursor();
  SetCursor(cursor.x, cursor.y, true);
  music_.Start();
  camera_.cameraMode_ = CAMERA_MODE_NORMAL;
  camera_.SetFocus(nullptr);
  if (player().CheckEventFlag(Player::FLAG_WORLD_MAP_OK)) showIslandNameTime_ = SHOW_NAME_TIME;
  camera_.drugEndPos_.reset();
  layers_.MakeOffscreen();
  isShowMainMenu_ = false;
  init_ = true;
  return true;
}

bool GameForm::Finish() {
  MyFormBase::Finish();
  AppData::receiveMarketItemOk = false;
  sailing_.Close();
  return true;
}

// ---- The frame.

bool GameForm::Update() {
  if (apdat().receiveMedalDialog_) return Push(std::exchange(apdat().receiveMedalDialog_, nullptr));
  if (SubFormPtr bonus = TakePlayBonus()) return Push(bonus);
  if (PlayBonusCount()) ++player().playTime_;

  errFunc_ = UPDATING;
  update_ = Wrap(update_);
  if (dialog_ && formMan().GetFormIndex(dialog_.get()) < 0) dialog_.reset();
  if (Config::DEBUG && PushDebugMenu()) return true;
  PlayBGM();
  if (fadeType_ != FADE_NONE) return AdvanceFade();
  // Over the island, once it has faded in.
  if (apdat().loadNotice_) return Push(std::exchange(apdat().loadNotice_, nullptr));

  Player& me = player();
  if (!me.captureEnemy_.IsEmpty()) {
    // The creature stays queued, and so in every save, until the event has kept it or let it go.
    const EnemyPtr creature = me.captureEnemy_[0];
    apdat().enemyList_[creature->id_].isCapture_ = YES;
    return Push(CreateCaptureEvent(creature));
  }

  const int steps = CountSteps();
  if (OpenSoftKeyScreen()) return true;

  UpdataPopup();
  for (const int seb : {RESGAME_SEB_AREA_CURSOR, RESGAME_SEB_AREA_PARENT_CUR, RESGAME_SEB_MAP_AREA_PAR_CUR}) {
    if (Seb* animation = apdat().resGame_->seb[seb].get()) animation->Frame();
  }
  for (int i = 0; i < steps && IsTop() && fadeType_ == FADE_NONE; ++i) _update(i);

  // Only now, once the steps are over, and only with the island on top: a save taken while another screen has just
  // opened would load without what that screen is about to settle.
  if (clock_.autoSave_ && IsTop()) {
    apdat().SaveGame(true);
    clock_.autoSave_ = false;
  }
  camera_.AgeTouchMark();
  errFunc_ = IDLE;
  loopCounter_ = Wrap(loopCounter_);
  return true;
}

SubFormPtr GameForm::TakePlayBonus() {
  if (playBonusCheck_ == PLAY_BONUS_DUE) {
    playBonusCheck_ = PLAY_BONUS_DONE;
    if (apdat().sysSave_->ints[SYSSAVEI_PLAY_BONUS_GOLD] > 0) return CreatePlayBonus();
  } else if (playBonusCheck_ != PLAY_BONUS_DONE) {
    ++playBonusCheck_;
  }
  return nullptr;
}

bool GameForm::PushDebugMenu() {
  if (canvas().CheckKeyPulse(KEY_9)) MyConfig::mapHeight_ = !MyConfig::mapHeight_;
  return false;
}

bool GameForm::AdvanceFade() {
  if (++fadeFrame_ <= FADE_MAX_FRAME) return true;
  fadeFrame_ = 0;
  fadeType_ = FADE_NONE;
  sceneMode_ = false;
  return false;
}

int GameForm::CountSteps() const {
  if (Config::DEBUG && canvas().CheckKeyState(KEY_4)) {
    return canvas().CheckKeyState(KEY_6) ? DEBUG_FASTER_STEPS : DEBUG_FAST_STEPS;
  }
  return state_ == STATE_MAIN && apdat().save_->ints[SAVEI_GAME_SPEED] == 1 ? FAST_STEPS : 1;
}

bool GameForm::OpenSoftKeyScreen() {
  if (IsPushSoftLabel(SOFT_MENU)) {
    errFunc_ = IDLE;
    return Push(menu_);
  }
  if (IsPushSoftLabel(SOFT_SAVE)) {
    errFunc_ = IDLE;
    return Push(CreateSave());
  }
  if (IsPushSoftLabel(SOFT_MAP)) ChangeState(STATE_MAP_SELECT);
  return false;
}

void GameForm::_update(int frameCount) {
  if (dialog_) return;
  if (frameCount > 0 && !IsTop()) return;
  frame_ = Wrap(frame_);
  UpdataEffect();
  switch (state_) {
    case STATE_MAIN:
    case STATE_MAP:
      if (!Simulate(frameCount == 0)) return;
      break;
    case STATE_BUILD:
    case STATE_DESTRUCT:
    case STATE_REPLACE:
      if (build_.buildEffectWait_ > 0) --build_.buildEffectWait_;
      break;
    default:
      break;
  }
  // A step may hand the screen over, as an expedition's battle does; the keys of that frame were meant for the
  // island, and would open its screens over the battle.
  if (frameCount == 0 && IsAlive()) Key();
}

bool GameForm::Simulate(bool firstStep) {
  Player& me = player();
  me.ProAutoBattle();
  sailing_.ProSailing();
  StartEvent(data::EV_FIRST_TALK);
  // An event's window waits for the pointer to be let go, and for the island to take the click: a press, a drag or a
  // click begun on the island is the island's. A window that came up under it took the click, and then the clicks
  // meant for the menu that the press was to open, or the box that the click was to open.
  if (!canvas().IsPointerHeld() && !canvas().HasKeyPulse(KEY_SELECT) && ExeEvent(FORMID_GAME)) return false;
  me.GetCurrentMap()->Updata();
  me.SailingBottomUpData();
  // Only a running expedition, and a helicopter in flight, have a step.
  if (me.searchCourse_) me.ProSearch();
  if (me.heliState_ != Player::HELI_STATE_NONE && me.ProHeli()) return false;
  if (firstStep && !me.trophyEvent_.IsEmpty() && PresentTrophy()) return false;

  for (const auto& vehicle : me.tourVehicle_) vehicle->Control();
  for (int i = 0; i < me.tourVehicle_.Size(); ++i) {
    me.tourVehicle_[i]->Updata(i);
    me.tourVehicle_[i]->RecordPosition();
  }
  Human::UpdateAll();
  clock_.ProgressTime(GameClock::FRAME_TIME);
  return true;
}

bool GameForm::PresentTrophy() {
  data::FixEvent* hint = apdat().eventList_.Find(data::EV_FIRST_GET_TROPHY);
  if (hint != nullptr) hint->ExeEvent();
  TrophyEvent& shown = player().trophyEvent_[0];
  const auto next = [&](int length) {
    if (++shown.frame < length) return;
    shown.frame = 0;
    ++shown.phase;
  };
  switch (shown.phase) {
    case TROPHY_RISE:
      if (shown.frame == 0) PlaySe(RESSND_SE_LVUP);
      next(TROPHY_PHASE_STEPS);
      return false;
    case TROPHY_SHINE:
      next(TROPHY_PHASE_STEPS);
      if (shown.phase != TROPHY_SHINE) PlaySe(RESSND_SE_KIRAN);
      return false;
    case TROPHY_SPARKLE:
      next(GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT) * 2 + 1);
      return false;
    case TROPHY_JUMP:
      next(apdat().resBody_->seb[RESBODY_SEB_JOY_JUMP_RIGHT]->GetMaxFrame() * 2 + 1);
      return false;
    default:
      break;
  }
  data::Trophy& trophy = apdat().trophyList_[shown.index];
  if (trophy.clearTime_ == -1) {
    trophy.clearTime_ = apdat().save_->ints[SAVEI_MONTH] + apdat().save_->ints[SAVEI_YEAR] * 100;
    trophy.find_ = YES;
  }
  const int call = trophy.callEvent_;
  player().trophyEvent_.RemoveElementAt(0);
  if (apdat().eventList_.Has(call)) StartEvent(call);
  return true;
}

// ---- States.

void GameForm::ChangeState(int state) {
  if (state != state_) {
    camera_.drugPos_.reset();
    camera_.drugEndPos_.reset();
  }
  SetStateSoftLabel(state);
  showIslandNameTime_ = player().IsCurrentMapIsHome() ? 0 : SHOW_NAME_TIME;
  frame_ = 0;
  dialog_.reset();
  state_ = state;
  sceneMode_ = false;
  camera_.cameraMode_ = CAMERA_MODE_NORMAL;
  camera_.SetFocus(nullptr);
  mapSelectCount_ = 0;
  mapChangeSelectOld_.reset();

  const int oldMode = mode_;
  switch (state) {
    case STATE_MAIN:
      mode_ = MODE_MAIN;
      break;
    case STATE_MAP_SELECT: {
      mapSelectCount_ = player().IsCharSearchMap() ? 3 : 2;
      int entry = Player::MAP_TYPE_HOME;
      if (mode_ == MODE_MAP) {
        entry = Player::MAP_TYPE_WORLD;
      } else if (player().currentMapIndex_ != Player::MAP_HOME) {
        entry = Player::MAP_TYPE_SEARCH;
      }
      mapChangeSelect_ = entry < mapSelectCount_ ? entry : 0;
      break;
    }
    case STATE_MAP:
      mode_ = MODE_MAP;
      break;
    default:
      break;
  }
  player().UpdataMapInfo();
  if (mode_ != oldMode) ViewChange();
}

void GameForm::SetStateSoftLabel(int state) {
  if (fadeType_ != FADE_NONE) return;
  int left = softLabels_[state][0];
  int right = softLabels_[state][1];
  if (state == STATE_MAIN && player().CheckEventFlag(Player::FLAG_WORLD_MAP_OK)) left = SOFT_MAP;
  if (state == STATE_BUILD_ROAD && build_.HasRoadStart()) right = SOFT_CANCEL;
  SetSoftLabel(left, right);
}

void GameForm::SetFadeType(int type) {
  fadeFrame_ = 0;
  fadeType_ = type;
}

bool GameForm::IsBuildState() const {
  return state_ == STATE_BUILD || state_ == STATE_DESTRUCT || state_ == STATE_BUILD_ROAD || state_ == STATE_REPLACE;
}

bool GameForm::ShowsWorldMap() const {
  return mode_ == MODE_MAP || (state_ == STATE_MAP_SELECT && mapChangeSelect_ == Player::MAP_TYPE_WORLD);
}

void GameForm::ViewChange() {
  const GameView& gameView = view();
  VIEW_X = 0;
  VIEW_Y = MAIN_VIEW_Y;
  VIEW_W = gameView.GetGameWidth();
  VIEW_H = gameView.GetGameHeight() - MAIN_VIEW_Y;
}

void GameForm::Key() {
  controls_.MeasureFrame();
  switch (state_) {
    case STATE_MAIN:
      controls_.KeyMain();
      break;
    case STATE_MAP_SELECT:
      controls_.KeyMapSelect();
      break;
    case STATE_MAP:
      controls_.KeyMap();
      break;
    case STATE_BUILD:
      build_.KeyBuild();
      break;
    case STATE_DESTRUCT:
      build_.KeyDestruct();
      break;
    case STATE_BUILD_ROAD:
      build_.KeyBuildRoad();
      break;
    case STATE_REPLACE:
      build_.KeyReplace();
      break;
    default:
      break;
  }
}

// ---- Touches.

void GameForm::SetTouchValue(int type, int value) {
  if (touch_value::Type(type) == GameView::VALUE_GAME_MAP_CHANGE_SELECT) {
    mapChangeSelectOld_ = mapChangeSelect_;
    mapChangeSelect_ = value;
    return;
  }
  MyFormBase::SetTouchValue(touch_value::Type(type), value);
}

bool GameForm::OnTouchEvent(TouchEvent& e) {
  if (e.component->id != GameView::ID_CAMERA) return true;
  controls_.OnTouchCamera(e);
  return false;
}

String GameForm::ToString() const {
  String text = String("GamemForm:") + state_ + "," + static_cast<int>(errFunc_) + ",-1\n";
  if (apdat().player_ && player().frmBattle_) text += player().frmBattle_->ToString();
  return text;
}

}  // namespace orvanta
