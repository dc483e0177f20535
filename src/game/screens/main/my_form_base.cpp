/*
 * Gives the screens their common ground: frame counters, the settings behind touch controls,
 * dialogs, and windows with their arrows. A touch control reads and writes through GetTouchValue
 * and SetTouchValue, which find the stored number by its kind; writing also applies the change to
 * sound, orientation or picture. Dialogs pushed through PushDialog are kept until TakeDialog hands
 * them back. Update and Draw move the counters on, and the arrows take their motion from the one
 * that Draw raises.
 */
#include "game/screens/main/my_form_base.h"

#include <climits>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/property.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/sound_player.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "game/app/form_manager.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/view/game_pad.h"
#include "game/view/game_view.h"
#include "game/view/touch_effect.h"
#include "generated/res_com.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

constexpr int VOLUME_PER_LEVEL = 51;
constexpr int FOLLOW_DEVICE = -1;

/// The stored setting behind a kind of touch value, or null.
int* FindSetting(int kind) {
  // Quality and game speed live in the game's save, the others in the system save, and the save in
  // question must be loaded. Keys have no setting and give null, so both callers treat them apart.
  switch (kind) {
    case GameView::VALUE_QUALITY:
      return &apdat().save_->ints[SAVEI_QUALITY];
    case GameView::VALUE_GAMESPEED:
      return &apdat().save_->ints[SAVEI_GAME_SPEED];
    case GameView::VALUE_BGM_VOLUME:
      return &apdat().sysSave_->ints[SYSSAVEI_BGM_LEVEL];
    case GameView::VALUE_SE_VOLUME:
      return &apdat().sysSave_->ints[SYSSAVEI_SE_LEVEL];
    case GameView::VALUE_CURRENCY:
      return &apdat().sysSave_->ints[SYSSAVEI_CURRENCY];
    case GameView::VALUE_ORIENTATION:
      return &apdat().sysSave_->ints[SYSSAVEI_SCREEN_ORIENTATION];
    default:
      return nullptr;
  }
}

void ComplainOfUnknownKind(const String& operation, int kind) {
  // Throws when Config::PRINT is set. Otherwise the callers carry on: reading gives 0, and writing
  // changes nothing.
  if (Config::PRINT) throw ArgumentException(operation + "() : not found value type (" + kind + ")");
}

void ApplyVolume(int channel, int level) {
  SoundPlayer& sounds = SoundPlayer::GetInstance();
  // Level 3 gives a volume of 153. Level 0 mutes the channel besides setting its volume to 0, and
  // both are passed on together at the end.
  sounds.SetVolume(channel, level * VOLUME_PER_LEVEL);
  sounds.SetMute(channel, level == 0);
  sounds.ReflectVolumeAndMute();
}

void ApplyOrientation(int orientation) {
  apdat().sysSave_->ints[SYSSAVEI_OLD_SCREEN_ORIENTATION] = orientation;
  IApplication& app = *IApplication::GetCurrentApp();
  // -1 is handed on as it is; for any other choice the app itself is asked which orientation to
  // set.
  app.SetOrientation(orientation == FOLLOW_DEVICE ? FOLLOW_DEVICE : app.GetOrientation());
}

void RedrawWithMap() {
  // The main form may not exist yet. Where it does, its map is invalidated first, so that the
  // redraw that follows takes it in.
  if (apdat().frmGame_) apdat().frmGame_->InvalidateMap();
  FormManager::GetInstance().DrawAllForms();
}

String TitleWithPage(const String& title, int page, int pageMax) {
  // Pages count from 0 inside and from 1 on the screen: page 0 of 3 reads "1/3".
  return LT(title) + " " + (page + 1) + "/" + pageMax;
}

WindowLayout LayOut(const WindowStyle& style) {
  WindowLayout w{};
  w.top = 18;
  w.right = style.width;
  w.bottom = w.top + style.height - MyFormBase::TITLE_HEIGHT;
  // Right and bottom are the last pixels inside, hence the + 1 in each size. A side space of 5
  // makes the box 10 narrower than the window.
  w.width = w.right - w.left + 1;
  w.height = w.bottom - w.top + 1;
  w.boxLeft = w.left + style.sideSpace;
  w.boxRight = w.right - style.sideSpace;
  w.boxTop = w.top + style.topSpace;
  w.boxBottom = w.bottom - style.bottomSpace;
  w.boxWidth = w.boxRight - w.boxLeft + 1;
  w.boxHeight = w.boxBottom - w.boxTop + 1;
  return w;
}

/// How far the arrows have moved outward: 0 to 3 pixels.
constexpr int Bob(int draw) { return draw % 20 / 5; }

void AddArrow(Graphics& g, int id, int x, int y, int frame, int keyId) {
  GameView::AddTouch(g, id, x, y, *apdat().resCom_->seb[RESCOM_SEB_SCROLL_ARROW], frame, keyId);
}

void AddLeftAndRight(Graphics& g, int id, int x, int y, int w, int bob) {
  // The left arrow subtracts the bob and the right one adds it, so the two move apart and
  // together.
  AddArrow(g, id, x - bob, y + 10, RESCOM_FRAME_SCROLL_ARROW_LEFT, KEYID_LEFT);
  AddArrow(g, id, x + w + bob - 2, y + 10, RESCOM_FRAME_SCROLL_ARROW_RIGHT, KEYID_RIGHT);
}

void AddUpAndDown(Graphics& g, int id, int x, int y, int h, int bob) {
  AddArrow(g, id, x + 2, y - bob, RESCOM_FRAME_SCROLL_ARROW_UP, KEYID_UP);
  AddArrow(g, id, x + 2, y + h + bob, RESCOM_FRAME_SCROLL_ARROW_DOWN, KEYID_DOWN);
}

}  // namespace

Canvas& MyFormBase::canvas() { return Canvas::GetInstance(); }
FormManager& MyFormBase::formMan() { return FormManager::GetInstance(); }
GameView& MyFormBase::view() { return GameView::GetInstance(); }
GamePad& MyFormBase::pad() { return GamePad::GetInstance(); }

bool MyFormBase::Init() {
  // A form that is shown again must not still carry the result of its last closing.
  result_ = NO_RESULT;
  canvas().DecideKeyState();
  TouchEffectManager::GetInstance().RemoveSurface(view());
  return true;
}

bool MyFormBase::Update() {
  // The remainder takes the counter from INT_MAX - 1 back to 0, so it cannot overflow into
  // negative numbers.
  update_ = (update_ + 1) % INT_MAX;
  return true;
}

// A screen that overrides this has to call it as well, or its arrows stand still.
void MyFormBase::Draw(Graphics& /*g*/) { draw_ = (draw_ + 1) % INT_MAX; }

bool MyFormBase::Finish() {
  TouchEffectManager::GetInstance().RemoveSurface(view());
  return true;
}

int MyFormBase::GetTouchValue(int type, int /*index*/) {
  const int kind = touch_value::Type(type);
  if (const int* setting = FindSetting(kind)) return *setting;
  if (kind != GameView::VALUE_KEY) ComplainOfUnknownKind("getTouchValue", kind);
  return 0;
}

void MyFormBase::SetTouchValue(int type, int value) {
  const int kind = touch_value::Type(type);
  // Key 4 becomes bit 16. The mask keeps the shift within the 32 bits of an int.
  if (kind == GameView::VALUE_KEY) return canvas().KeyClick(1 << (value & 31));
  int* setting = FindSetting(kind);
  if (setting == nullptr) return ComplainOfUnknownKind("setTouchValue", kind);
  // The banner needs an upright screen.
  if (kind == GameView::VALUE_ORIENTATION && Config::ADMOB_ENABLE) return;

  // The new value is stored before anything acts on it, so the redraws below already read it. Just
  // the two volumes care whether it changed; the other cases act on an equal value too.
  const bool changed = std::exchange(*setting, value) != value;
  switch (kind) {
    case GameView::VALUE_QUALITY:
      RedrawWithMap();
      break;
    case GameView::VALUE_BGM_VOLUME:
      if (changed) ApplyVolume(SoundBase::TYPE_MUSIC, value);
      break;
    case GameView::VALUE_SE_VOLUME:
      if (!changed) break;
      ApplyVolume(SoundBase::TYPE_EFFECT, value);
      // Played after the new volume is in force, as a sample of how loud effects now are.
      SoundPlayer::GetInstance().Play(*apdat().resSound_->sound[RESSND_SE_01]);
      break;
    case GameView::VALUE_CURRENCY:
      formMan().DrawAllForms();
      break;
    case GameView::VALUE_ORIENTATION:
      ApplyOrientation(value);
      RedrawWithMap();
      break;
    default:
      break;
  }
}

// A plain message is not kept in dialog_, so TakeDialog does not return it.
bool MyFormBase::Push(const String& text) { return Push(MakeDialog(text)); }

bool MyFormBase::Push(const String& text, const String& cmds, int defaultSelect) {
  return PushDialog(MakeDialog(text, cmds, defaultSelect));
}

bool MyFormBase::PushDialog(SubFormPtr dialog) {
  // Kept so that the screen can look at the dialog once it has closed. A second dialog takes the
  // place of the first.
  dialog_ = std::move(dialog);
  return Push(dialog_);
}

// Hands the dialog over once; until another is pushed, the next call gives null.
SubFormPtr MyFormBase::TakeDialog() { return std::exchange(dialog_, nullptr); }

bool MyFormBase::Pop(int result) {
  result_ = result;
  return Pop();
}

bool MyFormBase::IsTop() const { return apdat().IsTopForm(this); }

bool MyFormBase::Active() const {
  // Stricter than being on top: the app must have the focus as well.
  return formMan().GetTopForm().get() == this && IApplication::GetCurrentApp()->Focus();
}

void MyFormBase::SetSoftLabel(int left, int right) {
  SetSoftLabel(AppData::softLabels_[left], AppData::softLabels_[right]);
}

WindowLayout MyFormBase::DrawWindow(Graphics& g, const WindowStyle& style) {
  // Arrows need more than one page, but the count is shown from one page on: a pageMax of 1 gives
  // "1/1" and adds no arrows.
  const int flag = style.flag | (style.pageMax > 1 ? WNDFLAG_LEFT_ARW | WNDFLAG_RIGHT_ARW : 0);
  const String title = style.pageMax > 0 ? TitleWithPage(style.title, style.page, style.pageMax) : style.title;
  orvanta::DrawWindow(g, style.width + 2, style.height, style.top, title, true);

  if (IsTop()) {
    const ResourceManager& res = *apdat().resCom_;
    // Both arrows are placed from the middle by half the width. A width of 200 puts them at 35 and
    // 200 at rest, and at 32 and 203 when furthest out.
    const int reach = style.width / 2 + Bob(draw_);
    const int y = (SubForm::SCREEN_HEIGHT - style.height) / 2 + 12;
    if (Check(flag, WNDFLAG_LEFT_ARW)) {
      res.DrawSeb(g, 135 - reach, y, RESCOM_SEB_SCROLL_ARROW, RESCOM_FRAME_SCROLL_ARROW_LEFT);
    }
    if (Check(flag, WNDFLAG_RIGHT_ARW)) {
      res.DrawSeb(g, 100 + reach, y, RESCOM_SEB_SCROLL_ARROW, RESCOM_FRAME_SCROLL_ARROW_RIGHT);
    }
  }

  const WindowLayout layout = LayOut(style);
  if (Check(flag, WNDFLAG_BOX)) DrawBoxOrignal(g, layout.boxLeft, layout.boxTop, layout.boxRight, layout.boxBottom);
  return layout;
}

void MyFormBase::DrawWindow(Graphics& g, int width, int height, int top, const String& title, int page, int pageMax,
                            bool origin) {
  orvanta::DrawWindow(g, width, height, top, pageMax > 1 ? TitleWithPage(title, page, pageMax) : title, origin);
  if (!IsTop()) return;
  // The view draws its own arrows, centred on these frames, and turns the one for "down" to the left.
  const int bob = draw_ / 20 % 2;
  AddArrow(g, GameView::ID_DLGPAGE, 10 + bob, 10, RESCOM_FRAME_SCROLL_ARROW_DOWN, KEYID_LEFT);
  AddArrow(g, GameView::ID_DLGPAGE, width - 10 - bob, 13, RESCOM_FRAME_SCROLL_ARROW_RIGHT, KEYID_RIGHT);
}

void MyFormBase::AddTouchLR(Graphics& g, int x, int y, int w) {
  AddLeftAndRight(g, GameView::ID_ARROW, x, y, w, Bob(draw_));
}

void MyFormBase::AddTouchLRPress(Graphics& g, int x, int y, int w) {
  AddLeftAndRight(g, GameView::ID_ARROW_PRESS, x, y, w, Bob(draw_));
}

void MyFormBase::AddTouchUD(Graphics& g, int x, int y, int h) {
  AddUpAndDown(g, GameView::ID_ARROW_UD, x, y, h, Bob(draw_));
}

void MyFormBase::AddTouchUDPress(Graphics& g, int x, int y, int h) {
  AddUpAndDown(g, GameView::ID_ARROW_UD_PRESS, x, y, h, Bob(draw_));
}

}  // namespace orvanta
