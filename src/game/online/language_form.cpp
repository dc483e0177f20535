/*
 * Draws a language button for another screen, and runs the list that it opens. DrawButton must run
 * before OnTouchEvent can match a touch, because the two share the button and the callback through
 * file-level variables. The opened list takes its own copy of that callback. Keys and touches both
 * move one selection, and the select key applies it.
 */
#include "game/online/language_form.h"

#include "framework/draw/graphics.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/host/touch_event.h"
#include "framework/lang/language.h"
#include "framework/lang/language_pack.h"
#include "game/app/form_manager.h"
#include "game/gameutil/windows.h"
#include "game/view/game_view.h"

namespace orvanta {
namespace {

constexpr int BUTTON_W = 56;
constexpr int BUTTON_H = 16;
constexpr int ROW_H = 18;

/// The button of the last frame, and what it should call.
const TouchComponent* button = nullptr;
LanguageForm::Changed pending;

}  // namespace

LanguageForm::LanguageForm(Changed changed) : MyFormBase(FORMID_SUB), changed_(std::move(changed)) {}

bool LanguageForm::IsSwitchAvailable() {
  return Language::IsLanguageSwitch() && Language::GetSystemLanguagePackFiles().Size() > 1;
}

void LanguageForm::DrawButton(Graphics& g, Changed changed, int anchor) {
  // Cleared on each call, so that a button no longer drawn cannot match a touch.
  button = nullptr;
  if (!IsSwitchAvailable()) return;
  pending = std::move(changed);
  const int w = GameView::GetInstance().GetGameWidth();
  // On a screen 240 wide the right-hand button starts at 240 - 20 - 56 = 164.
  const int x = (anchor & Graphics::ANCHOR_RIGHT) != 0 ? w - 20 - BUTTON_W : 20;
  const int y = 20;
  const Box area = DrawCommand(g, "Language", x + BUTTON_W / 2, y, BUTTON_W, Graphics::ANCHOR_CENTER, false);
  button = GameView::AddTouch(g, GameView::ID_DLGCMD, area.x, area.y, area.width, std::max(area.height, BUTTON_H));
}

bool LanguageForm::OnTouchEvent(const TouchEvent& e) {
  if (button == nullptr || e.component != button || e.type != TouchEvent::TYPE_UP) return true;
  FormManager::GetInstance().Push(std::make_shared<LanguageForm>(pending));
  return false;
}

bool LanguageForm::Init() {
  MyFormBase::Init();
  // The two lists share their index. The selection starts on the first entry, whichever language
  // is in use.
  titles_.Clear();
  files_.Clear();
  for (const Language::LanguageEntry& entry : Language::GetSystemLanguagePackFiles()) {
    titles_.Add(entry.title);
    files_.Add(entry.files);
  }
  select_ = 0;
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  return true;
}

bool LanguageForm::Update() {
  MyFormBase::Update();
  const int n = titles_.Size();
  // An empty list must leave here, before `% n` would divide by zero.
  if (n == 0 || IsPushSoftLabel(SOFT_MODORU)) return Pop();
  // Adding n keeps the value from going negative: with 3 rows, up from 0 gives 2.
  if (canvas().CheckKeyRepeat(KEY_UP)) select_ = (select_ + n - 1) % n;
  if (canvas().CheckKeyRepeat(KEY_DOWN)) select_ = (select_ + 1) % n;
  if (!canvas().CheckKeyPulse(KEY_SELECT)) return true;
  // A failed switch closes the list too, but without the callback.
  const bool switched = Language::SetLanguagePack(files_[select_], std::nullopt, true);
  Pop();
  if (switched && changed_) changed_();
  return true;
}

int LanguageForm::GetTouchValue(int type, int index) {
  return touch_value::Type(type) == GameView::VALUE_SELECT ? select_ : MyFormBase::GetTouchValue(type, index);
}

void LanguageForm::SetTouchValue(int type, int value) {
  if (touch_value::Type(type) != GameView::VALUE_SELECT) return MyFormBase::SetTouchValue(type, value);
  // An index outside the list leaves the selection as it was.
  if (titles_.HasIndex(value)) select_ = value;
}

void LanguageForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const int n = titles_.Size();
  orvanta::DrawWindow(g, 180, 40 + n * ROW_H, 0, "Language", true);
  for (int i = 0; i < n; ++i) {
    const Box area = DrawCommand(g, titles_[i], 90, 28 + i * ROW_H, 150, Graphics::ANCHOR_CENTER, i == select_);
    GameView::AddTouch(g, GameView::ID_DLGSEL, area.x, area.y, area.width, area.height, Tv(GameView::VALUE_SELECT, i));
  }
}

}  // namespace orvanta
