/*
 * Runs the fixed part of a sub-screen's life and leaves the rest to its subclass. Init, Update,
 * Draw and Finish wrap the hooks SetUp, Process, Paint and TearDown, and the traits that KindOf
 * finds for the type decide labels, music, placement and visibility. Touch values pass through a
 * table of pointers to fields: bound kinds reach their field, unbound sub-screen kinds stop here,
 * and other kinds go on to MyFormBase. Draw must set the static screen size before Origin and
 * Paint read it.
 */
#include "game/screens/sub/sub_form.h"

#include <climits>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/core/record_store.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "game/app/form_manager.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/web_pages.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

constexpr int LAYOUT_SIZE = 240;

/// The game screen, when the stack is built on it.
std::shared_ptr<GameForm> GameFormAtBottom() {
  // Null for an empty stack or another form at the bottom. The id is tested first because the
  // static cast checks nothing itself.
  const FormManager& forms = FormManager::GetInstance();
  if (forms.GetFormsNum() == 0 || forms.GetForm(0)->GetId() != FORMID_GAME) return nullptr;
  return std::static_pointer_cast<GameForm>(forms.GetForm(0));
}

// Any two held arrows count, so up with left is as contradictory as up with down.
bool AreArrowsContradictory(const Canvas& canvas) {
  int held = 0;
  for (const int key : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) held += canvas.CheckKeyState(key) ? 1 : 0;
  return held > 1;
}

// `map` is a reference, so the assignment empties the player's slot, and a later call finds null
// and returns.
void DiscardTemporaryMap() {
  if (!apdat().player_) return;
  MapPtr& map = player().map_[Player::MAP_TMP];
  if (!map) return;
  Log::Info("マップ削除");
  map->Dispose();
  map = nullptr;
}

void OpenPurchaseHelp() {
  // The player may never come back from the browser.
  try {
    apdat().SaveGame(true);
  } catch (const std::exception& e) {
    // A failed save is only reported, and the browser still opens.
    ReportCaught(e, "OpenPurchaseHelp");
  }
  Canvas::OpenBrowser(Lib::GetFaqUrl());
}

/// Whether the kind belongs to some sub-screen. A widget that was held while its screen closed still delivers to
/// whichever is on top now.
bool IsSubFormValue(int kind) {
  switch (kind) {
    case GameView::VALUE_BUILDCATEGORY:
    case GameView::VALUE_1:
    case GameView::VALUE_2:
    case GameView::VALUE_3:
    case GameView::VALUE_4:
    case GameView::VALUE_SELECT_X:
    case GameView::VALUE_SELECT_Y:
    case GameView::VALUE_BATTLE_EDIT_MAP:
    case GameView::VALUE_FOCUS:
    case GameView::VALUE_SHOP_TAB:
    case GameView::VALUE_ITEM_TAB:
    case GameView::VALUE_PICTURE_BOOK:
    case GameView::VALUE_MASTER_EDIT_MAP:
    case GameView::VALUE_HARD_SELECT:
    case GameView::VALUE_RESEARCH_NUM_INPUT:
    case GameView::VALUE_ENEMY_LIST_FOCUS:
    // Reading this kind gives 0, while SetTouchValue handles a write to it before asking here.
    case GameView::VALUE_PRESS_FAQ:
      return true;
    default:
      return false;
  }
}

/// Leaves the context as the next form expects it, however the drawing ends.
struct ResetOriginAndClip {
  ~ResetOriginAndClip() {
    g.SetOrigin(0, 0);
    g.ClearClip();
  }
  Graphics& g;
};

}  // namespace

// KindOf throws for a type without a table row, so such a form cannot be constructed.
SubForm::SubForm(SubFormType type, Point position)
    : MyFormBase(FORMID_SUB), type_(type), x_(position.x), y_(position.y), kind_(KindOf(type)) {
  BindTouchValue(GameView::VALUE_SELECT, select_);
  BindTouchValue(GameView::VALUE_SCROLL, scrollValue_);
  BindTouchValue(GameView::VALUE_RESLUT, result_);
  BindTouchValue(GameView::VALUE_MODE, mode_);
  // This field is static, so all sub-screens share the one row.
  BindTouchValue(GameView::VALUE_MAIN_MENU_FOCUS, mainMenuSelect_);
}

bool SubForm::Init() {
  MyFormBase::Init();
  jingle_ = NO_JINGLE;
  frame_ = 0;
  // Comes after the resets, so that SetUp can choose a jingle or a first frame of its own.
  // `select_` and `scrollValue_` are not reset here.
  SetUp();
  SetSoftlabel();
  return true;
}

bool SubForm::Update() {
  MyFormBase::Update();
  untilActiveHide_ = false;
  // With `wait_` at 2, the first update only counts down to 1, and the second reaches 0 and goes
  // on to Process. The forms are drawn before the countdown, while this one still hides itself.
  if (wait_ > 0) {
    formMan().DrawAllForms();
    if (--wait_ > 0) return true;
  }
  if (AreArrowsContradictory(canvas())) canvas().ClearKeyBuffer();
  // INT_MAX - 1 is followed by 0, so the addition never overflows.
  loopCounter_ = (loopCounter_ + 1) % INT_MAX;
  KeepSurroundingsGoing();
  const bool done = Process();
  // Process may have pushed another form, whose labels must not be overwritten.
  if (kind_.Has(SubFormKind::FIXED_LABELS) && IsTop()) SetSoftlabel();
  return done;
}

void SubForm::KeepSurroundingsGoing() {
  // The field is emptied before the call, so a jingle plays once.
  if (jingle_ != NO_JINGLE) PlayJingle(std::exchange(jingle_, NO_JINGLE));
  if (const auto game = GameFormAtBottom(); game && !kind_.Has(SubFormKind::OWN_MUSIC)) game->PlayBGM();
  if (!apdat().resCom_) return;
  for (const int seb : {RESCOM_SEB_FINGER_L, RESCOM_SEB_FINGER_R, RESCOM_SEB_NEW}) apdat().resCom_->seb[seb]->Frame();
}

void SubForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  WINDOW_OFFSET_Y = GameFormAtBottom() ? GameForm::VIEW_Y / 2 : 0;
  SCREEN_WIDTH = view().GetGameWidth();
  SCREEN_HEIGHT = view().GetGameHeight();

  const ResetOriginAndClip reset{g};
  const Point origin = Origin();
  g.SetOrigin(origin.x, origin.y);
  // A hidden screen also registers no touch areas, since Paint does that.
  if (IsVisible()) Paint(g);
}

// In a game area 320 wide, a centred screen with `x_` at 10 starts at 10 + 40 = 50. The trait is
// tested first, so a centred menu gets no side padding.
Point SubForm::Origin() const {
  if (kind_.Has(SubFormKind::CENTRED)) {
    return {x_ + (SCREEN_WIDTH - LAYOUT_SIZE) / 2, y_ + (SCREEN_HEIGHT - LAYOUT_SIZE) / 2};
  }
  return {x_ + (IsMenu() ? view().GetSidePadX() : 0), y_};
}

bool SubForm::IsVisible() const {
  if (untilActiveHide_ || wait_ > 0) return false;
  if (IsMenu() || IsTop()) return true;

  // A covered screen shows through menus, and behind another of its own kind.
  const int top = formMan().GetFormsNum() - 1;
  // One form that does not qualify is enough to hide this one. A list under a menu shows, but a
  // dialog opened from that menu hides the list and leaves the menu drawn.
  for (int i = formMan().GetFormIndex(this) + 1; i <= top; ++i) {
    const auto above = std::dynamic_pointer_cast<SubForm>(formMan().GetForm(i));
    if (!above || !(above->IsMenu() || (i == top && above->type_ == type_))) return false;
  }
  return true;
}

bool SubForm::Finish() {
  MyFormBase::Finish();
  if (resEvent_) std::exchange(resEvent_, nullptr)->Dispose();
  DiscardTemporaryMap();
  // By now the event pictures and the temporary map are gone, so TearDown cannot use them.
  TearDown();
  if (const auto game = GameFormAtBottom()) game->InvalidateAll();
  return true;
}

// A dialog at step 0 gives "SubForm:1,0,-1".
String SubForm::ToString() const { return String("SubForm:") + int{type_} + "," + ProcessStep() + ",-1"; }

void SubForm::SetSoftlabel() { SetSoftLabel(kind_.left, kind_.right); }

void SubForm::SetEvent(int index) {
  resEvent_ = std::make_shared<ResourceManager>(String("img") + index + ".inf", String("seb") + index + ".inf");
  resEvent_->Load(RecordStore::ReadRecord(RS_RESOURCE, RSRES_EVENT));
  frame_ = 0;
}

bool SubForm::IsOk() {
  return canvas().CheckKeyPulse(KEY_SELECT) || (Config::DEBUG_CMD && canvas().CheckKeyState(KEY_6));
}

// An earlier binding of the kind is replaced, so a subclass can redirect one that the constructor
// made. The pointer is kept, so `field` must live as long as the form.
void SubForm::BindTouchValue(int kind, int& field) {
  touchTargets_.RemoveIf([kind](const TouchTarget& target) { return target.kind == kind; });
  touchTargets_.Add({kind, &field});
}

int* SubForm::FindTouchTarget(int kind) {
  for (const TouchTarget& target : touchTargets_) {
    if (target.kind == kind) return target.field;
  }
  return nullptr;
}

// `index` matters only to the base class, which also gets the full `type` and not just its kind.
int SubForm::GetTouchValue(int type, int index) {
  const int kind = touch_value::Type(type);
  if (const int* field = FindTouchTarget(kind)) return *field;
  return IsSubFormValue(kind) ? 0 : MyFormBase::GetTouchValue(type, index);
}

void SubForm::SetTouchValue(int type, int value) {
  const int kind = touch_value::Type(type);
  if (int* field = FindTouchTarget(kind)) {
    *field = value;
  } else if (kind == GameView::VALUE_PRESS_FAQ) {
    OpenPurchaseHelp();
  } else if (!IsSubFormValue(kind)) {
    MyFormBase::SetTouchValue(type, value);
  }
}

}  // namespace orvanta
