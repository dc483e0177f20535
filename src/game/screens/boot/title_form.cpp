/*
 * Runs the title screen: an intro that plays by itself, then a menu, then the choice of a slot in
 * which a game is started, continued or deleted. Init loads the pictures and sets the starting
 * values that Update relies on. Update hands over to ProIntro until processStep_ is INTRO_OVER,
 * and afterwards to ProMenu or ProSaveSlot by state_. Dialogs are pushed on top, and a later
 * Update picks up their results. Keys and touches change the same selection fields, which the
 * drawing reads as well. Positions of scenery and walkers are held in units of 1/FIXED pixel.
 */
#include "game/screens/boot/title_form.h"

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/stream_util.h"
#include "framework/core/streams.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/sound.h"
#include "framework/draw/sound_player.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/host/touch_value_accessor.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/app/my_config.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/random.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/online/language_form.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/common/new_game_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/store/billing_form.h"
#include "game/view/game_view.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"
#include "generated/res_title.h"

namespace orvanta {
namespace {

constexpr int VOLUME_PER_LEVEL = 51;
constexpr int LEADER_SEB = 3;
constexpr int CREATURE_SEB = 4;
/// Updates of the walk-in, and of the intro's scroll.
constexpr int WALK_UPDATES = 60;
// One more than WALK_UPDATES: the walkers move in 60 updates, and the 61st puts them on their ends
// as the intro closes.
constexpr int SCROLL_UPDATES = 61;
constexpr int STILL_UPDATES = 20;
constexpr int STAR_PRESS = 40;

/// {left, right} soft label of each state.
constexpr SoftLabel SOFT_LABELS[][2] = {{SOFT_SITE, SOFT_SYURYOU}, {SOFT_NONE, SOFT_MODORU}};

// Level 0 mutes the channel as well, and a level of 3 gives a volume of 153. The reflecting call
// comes last, when both values are set.
void ApplyVolume(int channel, int level) {
  SoundPlayer& sounds = SoundPlayer::GetInstance();
  sounds.SetVolume(channel, level * VOLUME_PER_LEVEL);
  sounds.SetMute(channel, level == 0);
  sounds.ReflectVolumeAndMute();
}

}  // namespace

// Holds the title's archive as a read to be carried out, not as bytes: the preparation is given a
// function that fetches the record.
struct TitleForm::PreparedPictures {
  static Vector<ResourceManager::Preparation::Read> Archives() {
    Vector<ResourceManager::Preparation::Read> archives;
    archives.Add([] { return RecordStore::ReadRecord(RS_RESOURCE, RSRES_TITLE); });
    return archives;
  }

  ResourceManager::Preparation pictures{Archives()};
};

TitleForm::TitleForm() : MyFormBase(FORMID_TITLE) {}
// Defaulted here and not in the class, because deleting prepared_ needs the full PreparedPictures.
TitleForm::~TitleForm() = default;

// Optional before Init, which loads the pictures from the record in any case and then drops the
// preparation.
void TitleForm::PreparePictures() { prepared_ = std::make_unique<PreparedPictures>(); }

// The date doubles as the mark of a used slot: -1 means that there is no save. Slot is 0 or 1 and
// is added to the first slot's index.
int TitleForm::SaveDate(int slot, int saveType) {
  const int first = saveType == SAVE_TYPE_AUTO ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE;
  return apdat().sysSave_->ints[first + slot];
}

// Puts the screen back to the start of the intro, so that a return from the game plays it anew.
// The pictures come first, because the scenery rows are read from them.
bool TitleForm::Init() {
  MyFormBase::Init();
  canvas().SetBackground(Rgb(255, 255, 255));
  AppData& app = apdat();
  app.resTitle_ = std::make_shared<ResourceManager>();
  app.resTitle_->Load(RecordStore::ReadRecord(RS_RESOURCE, RSRES_TITLE));
  prepared_.reset();

  processStep_ = 0;
  fadeFrame_ = 0;
  fadeType_ = FADE_IN;
  moveFrame_ = 0;
  // Comes after processStep_ is set to 0, since ChangeState reads it and leaves the soft keys
  // blank during the intro.
  ChangeState(STATE_MENU);
  selMenu_ = 0;

  const Property& sys = *app.sysSave_;
  ApplyVolume(SoundBase::TYPE_MUSIC, sys.ints[SYSSAVEI_BGM_LEVEL]);
  ApplyVolume(SoundBase::TYPE_EFFECT, sys.ints[SYSSAVEI_SE_LEVEL]);

  POUND_PRESS_CNT = 0;
  STAR = false;
  // A new dialog on each Init, so that no result of an earlier choice can start a game.
  newGameDialog_ = std::make_shared<NewGameForm>();
  objects_.Clear();
  intro_ = false;
  AddIntroObjects();

  sprite_.Clear();
  const Seb& layout = *app.resTitle_->seb[RESTITLE_SEB_LAYOUT];
  for (const Sprite& row : layout.GetSprites(0)) {
    // Scaled by FIXED, so that ProCloud can move a cloud by less than a pixel per update.
    sprite_.Add({row.texId, row.u, row.v, row.w, row.h, row.transX * FIXED, row.transY * FIXED});
  }

  alphaOff_ = !Graphics::CheckAlphaRectEnable();
  selectSave_ = sys.ints[SYSSAVEI_CURRENT_SAVE];
  selectSaveType_ = SAVE_TYPE_MANUAL;
  adOffMarket_ = false;

  IApplication& host = *IApplication::GetCurrentApp();
  host.ResetOrientation();
  if (Config::ADMOB_ENABLE) {
    const int orientation = host.GetOrientation();
    const bool wide = canvas().GetWidth() > canvas().GetHeight();
    // When the canvas is wider than high, the value is turned on by one and wraps within 0 to 3: 3
    // becomes 0.
    app.sysSave_->ints[SYSSAVEI_SCREEN_ORIENTATION] = wide ? (orientation + 1) % 4 : orientation;
  }
  // Silence until ProIntro starts the jingle.
  PlayBgm(NO_BGM);
  return true;
}

// Takes pixels and stores them times FIXED. The start is kept beside the moving position, because
// ProObject works out its step from start and end.
void TitleForm::AddObject(int type, int x, int y, int endX, int endY, int seb, int wait, int index) {
  objects_.Add({.type = type,
                .x = x * FIXED,
                .y = y * FIXED,
                .seb = seb,
                .endX = endX * FIXED,
                .endY = endY * FIXED,
                .wait = wait,
                .startX = x * FIXED,
                .startY = y * FIXED,
                .index = index});
}

// The leader walks in with two captured creatures, or with the first friends if the capture book
// does not yield two.
void TitleForm::AddIntroObjects() {
  AddObject(OBJTYPE_CHAR, 240, 730, 170, 680, LEADER_SEB, 0, 0);
  try {
    AddCapturedCreatures();
  } catch (const std::exception& e) {
    // A damaged book leaves only the first friends, without the leader.
    Log::Info("the title's capture book", e);
    objects_.Clear();
  }
  // Three objects mean that both creatures were placed. After too few captures just the leader is
  // there, and the first friends join him.
  if (objects_.Size() != 1 + 2) AddFirstFriends();
}

// The book is a count followed by one byte per creature, whose position is the creature's index.
// No book, or fewer than three usable entries, adds nothing.
void TitleForm::AddCapturedCreatures() {
  const std::optional<Bytes>& book = apdat().sysSave_->bins[SYSSAVEB_CAPTURE];
  if (!book || book->IsEmpty()) return;
  ByteArrayInputStream in(*book);
  const int count = StreamUtil::ReadInt(in);
  Vector<int> candidates;
  for (int i = 0; i < count; ++i) {
    // Read before the list is asked, so that an unknown index still uses up its byte and the
    // following ones keep their places.
    const bool captured = StreamUtil::ReadByte(in) == YES;
    if (captured && apdat().enemyList_.Has(i)) candidates.Add(i);
  }
  if (candidates.Size() < 3) return;
  for (const int place : {0, 1}) {
    const int pick = GetRandInt(candidates.Size());
    const int drawn = candidates[pick];
    // Taken out of the candidates, so the second draw cannot pick the same creature.
    candidates.RemoveElementAt(pick);
    if (place == 0) {
      AddObject(OBJTYPE_ENEMY, 260, 740, 189, 693, CREATURE_SEB, 0, drawn);
    } else {
      AddObject(OBJTYPE_ENEMY, 253, 713, 214, 693, CREATURE_SEB, 0, drawn);
    }
  }
}

// Places the first two species marked as first friends, in list order, on the same paths as the
// captured ones. If the list has just one, one is placed.
void TitleForm::AddFirstFriends() {
  int placed = 0;
  for (const data::Enemy& species : apdat().enemyList_) {
    if (!species.IsFirstFriend()) continue;
    if (placed == 0) AddObject(OBJTYPE_ENEMY, 260, 740, 189, 693, CREATURE_SEB, 0, species.id_);
    if (placed == 1) AddObject(OBJTYPE_ENEMY, 253, 713, 214, 693, CREATURE_SEB, 0, species.id_);
    if (++placed == 2) return;
  }
}

// The menu's labels stay blank until the intro is over, so processStep_ has to be set before this
// call. The state is also the index into SOFT_LABELS.
void TitleForm::ChangeState(int state) {
  if (state == STATE_SAVESLOT || processStep_ > 2) {
    SetSoftLabel(SOFT_LABELS[state][0], SOFT_LABELS[state][1]);
  } else {
    SetSoftLabel(SOFT_NONE, SOFT_NONE);
  }
  state_ = state;
}

bool TitleForm::Update() {
  MyFormBase::Update();
  ProCloud();
  if (processStep_ != INTRO_OVER) return ProIntro();

  // Holds the walkers on their ends once the intro is over.
  ProObject(true);
  PlayBGM();
  // Asked before any key is handled, so a finished new-game dialog starts the game at once.
  if (newGameDialog_->result_ >= 1) return StartChosenGame();

  ++frame_;
  if (canvas().CheckKeyState(KEY_POUND)) {
    // The key has to be held without a break: the 41st update in a row sets STAR, and letting go
    // starts the count again.
    if (++POUND_PRESS_CNT > STAR_PRESS) STAR = true;
  } else {
    POUND_PRESS_CNT = 0;
  }
  return state_ == STATE_SAVESLOT ? ProSaveSlot() : ProMenu();
}

// Step 0 fades in, step 1 holds the picture for 21 updates, and the last step scrolls while the
// walkers come in. The select key jumps to the end from any of them.
bool TitleForm::ProIntro() {
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    ProObject(true);
    fadeFrame_ = 0;
    fadeType_ = FADE_NONE;
    // Needed here too, because a skip during step 0 comes before the jingle was started.
    PlayBgm(RESSND_BGM_TITLE_MAE);
    processStep_ = INTRO_OVER;
    // After processStep_ is INTRO_OVER, or the soft labels would stay blank.
    ChangeState(STATE_MENU);
    return true;
  }
  switch (processStep_) {
    case 0:
      if (fadeType_ == FADE_NONE) return true;
      if (++fadeFrame_ <= FADE_MAX_FRAME) return true;
      fadeFrame_ = 0;
      fadeType_ = FADE_NONE;
      processStep_ = 1;
      moveFrame_ = 0;
      PlayBgm(RESSND_BGM_TITLE_MAE);
      return false;
    case 1:
      if (++moveFrame_ > STILL_UPDATES) {
        processStep_ = 2;
        moveFrame_ = 0;
      }
      return true;
    default: {
      const int m = moveFrame_++;
      // A short white flash as the scroll begins: fadeFrame_ climbs to 10 at m = 5 and falls again
      // through m = 10. From m = 11 there is no fade.
      if (m < 11) {
        fadeType_ = FADE_OUT;
        fadeFrame_ = m < 6 ? Graph::Easing(0, 10, 6, m + 1, 0) : Graph::Easing(10, 0, 6, m - 5, 0);
      } else {
        fadeFrame_ = 0;
        fadeType_ = FADE_NONE;
      }
      ProObject(false);
      if (moveFrame_ >= SCROLL_UPDATES) {
        ProObject(true);
        processStep_ = INTRO_OVER;
        ChangeState(STATE_MENU);
      }
      return true;
    }
  }
}

bool TitleForm::StartChosenGame() {
  // Cleared first; otherwise Update would come back here with the same result.
  newGameDialog_->result_ = NO_RESULT;
  const NewGameForm::Choice choice = newGameDialog_->GetChoice();
  try {
    apdat().NewGame(selectSave_, choice.firstFriend, choice.islandName, choice.takeData, choice.hard);
    formMan().ChangeCurrentForm(apdat().frmGame_, false);
  } catch (const std::exception& e) {
    // Drops whatever NewGame left behind, so that no half-made game stays loaded under the title.
    apdat().save_.reset();
    Log::Info("a new game", e);
    Push(MakeDialog(LT("ゲーム開始に失敗しました")));
  }
  return true;
}

// Handles what is pending before it looks at the select key: first the answer about carried data,
// then the slot menu. What falls through to the end is a new game, in a slot without a save or
// after the menu's choice to start over.
bool TitleForm::ProSaveSlot() {
  adOffMarket_ = false;
  apdat().resCom_->seb[RESCOM_SEB_FINGER_L]->Frame();
  // With two slots, adding 1 or 3 both flip between 0 and 1. The additions keep the value from
  // going negative.
  if (canvas().CheckKeyRepeat(KEY_LEFT)) selectSave_ = (selectSave_ + 1) % 2;
  if (canvas().CheckKeyRepeat(KEY_RIGHT)) selectSave_ = (selectSave_ + 3) % 2;
  if (canvas().CheckKeyRepeat(KEY_UP)) selectSaveType_ = (selectSaveType_ + 1) % 2;
  if (canvas().CheckKeyRepeat(KEY_DOWN)) selectSaveType_ = (selectSaveType_ + 3) % 2;

  if (takeDataDialog_) {
    // The pointer is cleared as the answer is read, so it counts once. Answer 0 is the first
    // button, which takes the carried data; 1 starts without it, and another result does nothing.
    const int answer = std::exchange(takeDataDialog_, nullptr)->result_;
    if (answer == 1) NewGame(false);
    if (answer == 0) NewGame(true);
    return true;
  }
  bool startOver = false;
  if (SubFormPtr menu = TakeDialog()) {
    switch (menu->result_) {
      case SAVE_MENU_DELETE:
        // Deleting marks the manual slot as empty by its date; the save's record is not touched
        // here.
        apdat().sysSave_->ints[SYSSAVEI_SAVE1_DATE + selectSave_] = -1;
        try {
          apdat().SaveSystem();
        } catch (const std::exception& e) {
          Log::Info("deleting a save", e);
        }
        return false;
      case SAVE_MENU_CONTINUE:
        ContinueGame();
        return false;
      case SAVE_MENU_NEWGAME:
        // Skips the select key and the date check below, which would otherwise open this same menu
        // again.
        startOver = true;
        break;
      default:
        return false;
    }
  }
  if (!startOver) {
    if (!canvas().CheckKeyPulse(KEY_SELECT)) {
      if (IsPushSoftLabel(SOFT_MODORU)) ChangeState(STATE_MENU);
      return true;
    }
    if (SaveDate(selectSave_, selectSaveType_) != -1) {
      // An autosave has nothing to choose from and goes on directly; a manual save asks through
      // the menu first.
      if (selectSaveType_ == SAVE_TYPE_AUTO) {
        ContinueGame();
        return true;
      }
      PushDialog(CreateSaveMenu({136, 152}));
      return true;
    }
  }

  const std::optional<Bytes>& carried = apdat().sysSave_->bins[SYSSAVEB_MAIN_MEMBAR];
  // Without carried data there is nothing to ask, and the new game opens at once.
  if (!carried || carried->IsEmpty()) {
    NewGame(false);
    return false;
  }
  takeDataDialog_ = MakeDialog(LT("引継データを使用しますか"), "はい\tいいえ");
  Push(takeDataDialog_);
  return true;
}

bool TitleForm::ProMenu() {
  // The wish is cleared as it is read, so one tap opens one shop form.
  if (std::exchange(adOffMarket_, false)) {
    Push(std::make_shared<BillingForm>(BillingForm::TYPE_BILLING_ITEM, true));
    return true;
  }
  apdat().resCom_->seb[RESCOM_SEB_FINGER_L]->Frame();
  // With three rows, adding 2 is one step up and adding 4 is one step down: 0 goes up to 2, and 2
  // goes down to 6 % 3 = 0.
  if (canvas().CheckKeyRepeat(KEY_UP)) selMenu_ = (selMenu_ + 2) % MENU_END;
  if (canvas().CheckKeyRepeat(KEY_DOWN)) selMenu_ = (selMenu_ + 4) % MENU_END;

  if (SubFormPtr exit = TakeDialog()) {
    if (exit->result_ == YES) formMan().RemoveAllForms();
    return true;
  }
  if (IsPushSoftLabel(SOFT_SYURYOU)) {
    PushDialog(MakeDialog(LT("ゲームを終了します"), "はい\tいいえ", NO));
    return true;
  }
  if (IsPushSoftLabel(SOFT_SITE)) {
    Canvas::OpenBrowser(Config::URL_SITE);
    return true;
  }
  if (!canvas().CheckKeyPulse(KEY_SELECT)) return true;
  switch (selMenu_) {
    case MENU_START:
      ChangeState(STATE_SAVESLOT);
      break;
    case MENU_TOTAL_RANK:
      Push(CreateNetRanking(true));
      break;
    case MENU_LAST_WEEK_MENU:
      Push(CreateNetRanking(false));
      break;
    default:
      break;
  }
  return true;
}

// Only opens the dialog. The game itself is made in StartChosenGame, when Update finds a result of
// 1 or more.
void TitleForm::NewGame(bool take) {
  newGameDialog_->Open(take);
  Push(newGameDialog_);
}

void TitleForm::ContinueGame() {
  if (SaveDate(selectSave_, selectSaveType_) == -1) {
    Push(MakeDialog(LT("セーブデータがありません")));
    return;
  }
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  // Applies the blank labels now, because the load below runs within this same update.
  canvas().UpdateSoftLabel();
  try {
    apdat().LoadGame(selectSave_, selectSaveType_ == SAVE_TYPE_AUTO);
    formMan().ChangeCurrentForm(apdat().frmGame_, false);
  } catch (const std::exception& e) {
    // A failed load must not leave a partly read save behind as the current one.
    apdat().save_.reset();
    Log::Info("loading a game", e);
    Push(MakeDialog(LT("ロードに失敗しました")));
  }
}

// Joins the two parts of the title music: when the first is found paused, the second is started.
// The flag intro_ makes that happen once per Init.
void TitleForm::PlayBGM() {
  if (!MyConfig::SOUND_LOAD_OK || intro_ || !apdat().resSound_) return;
  const auto& jingle = apdat().resSound_->sound[RESSND_BGM_TITLE_MAE];
  if (jingle && jingle->GetState() == SoundBase::PAUSED) {
    PlayBgm(RESSND_BGM_TITLE_USHIRO);
    intro_ = true;
  }
}

// Moves the rows to the left, except the last one, which is the island. A cloud that has left the
// view by its full width comes back at the view's right edge.
void TitleForm::ProCloud() {
  for (int i = 0; i + 1 < sprite_.Size(); ++i) {
    SceneryRow& row = sprite_[i];
    // Narrower clouds go faster. A width of 169 gives p = 100 and a step of 204; a width of 84
    // gives p = 49 and a step of 622, both in units of 1/FIXED pixel.
    const int p = row.w * 100 / 169;
    row.transX -= ((100 - p) * 8192000 + 204800000) / 1000000;
    // A wide view shows the clouds drift across it whole.
    if (row.transX / FIXED < -SceneLeft() - row.w) row.transX = SceneRight() * FIXED;
  }
}

int TitleForm::ObjectFrames(const IntroObject& object) const {
  const ResourceManager& res = object.type == OBJTYPE_CHAR ? *apdat().resBody_ : *apdat().resEnemy_;
  return res.seb[object.seb]->GetMaxFrame();
}

// An object waits in step 0, walks in step 1 and stands in step 2. Skip sends it straight to its
// end, whatever step it is in.
void TitleForm::ProObject(bool skip) {
  for (IntroObject& object : objects_) {
    if (skip) object.step = 2;
    if (object.step == 0 && --object.wait < 0) {
      // The field that counted the wait down now counts the walk up, so it has to start from 0.
      object.wait = 0;
      object.step = 1;
    }
    if (object.step == 1) {
      if (++object.wait > WALK_UPDATES) {
        object.step = 2;
      } else {
        const int frames = ObjectFrames(object);
        // A sprite without frames stays on 0, which also avoids a division by zero.
        object.frame = frames > 0 ? (object.frame + 1) % frames : 0;
        // The division drops a remainder, so 60 steps can stop short of the end; step 2 then sets
        // the exact place.
        object.x += (object.endX - object.startX) / WALK_UPDATES;
        object.y += (object.endY - object.startY) / WALK_UPDATES;
      }
    }
    if (object.step == 2) {
      object.x = object.endX;
      object.y = object.endY;
      object.frame = 0;
    }
  }
}

bool TitleForm::Finish() {
  MyFormBase::Finish();
  // May be empty if Init did not get that far, so it is checked before it is disposed of.
  if (apdat().resTitle_) apdat().resTitle_->Dispose();
  apdat().resTitle_.reset();
  return true;
}

// The type carries a packed value, as built by Tv, so its kind is unpacked before the comparison.
// SetTouchValue handles the same kinds, and both pass unknown ones to the base.
int TitleForm::GetTouchValue(int type, int index) {
  switch (touch_value::Type(type)) {
    case GameView::VALUE_SELECT:
      return selectSaveType_;
    case GameView::VALUE_SELMENU:
      return selMenu_;
    default:
      return MyFormBase::GetTouchValue(type, index);
  }
}

void TitleForm::SetTouchValue(int type, int value) {
  switch (touch_value::Type(type)) {
    case GameView::VALUE_SELECT:
      selectSaveType_ = value;
      break;
    case GameView::VALUE_SELMENU:
      selMenu_ = value;
      break;
    case GameView::VALUE_TITLE_AD_OFF:
      // Just noted here; ProMenu opens the shop in an update, and ProSaveSlot drops the wish.
      adOffMarket_ = value != 0;
      break;
    default:
      MyFormBase::SetTouchValue(type, value);
  }
}

bool TitleForm::OnTouchEvent(TouchEvent& e) { return LanguageForm::OnTouchEvent(e); }

String TitleForm::ToString() const { return String("TitleForm:") + state_; }

}  // namespace orvanta
