// What a touch does to each control of the pad.

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/jsystem.h"
#include "framework/core/property.h"
#include "game/screens/boot/sp_form.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/store/billing_form.h"
#include "game/view/game_pad.h"
#include "game/view/game_view.h"
#include "game/view/pad_textures.h"
#include "game/view/view_context.h"

namespace orvanta {

using namespace view;

namespace {

using enum TouchEvent::Type;

/// How long a key is held to reveal the support functions, and to hide or show the debug buttons.
constexpr int SUPPORT_PRESS_MS = 5000;
constexpr int DEBUG_PRESS_MS = 1000;

/// Whether the store is on top, at a step whose left key can turn into the support key.
bool StoreOffersSupport() {
  const FormPtr top = Forms().GetTopForm();
  if (!top || top->GetId() != BillingForm::FORMID_BILLING) return false;
  const std::optional<String> label = Canvas::GetInstance().GetSoftLabelL();
  return static_cast<const BillingForm&>(*top).CheckPassWordState() &&
         (label == AppData::softLabels_[SOFT_RIREKI] || label == AppData::softLabels_[SOFT_KIYAKU]);
}

/// The key is down for as long as the finger is.
void HoldKey(const TouchEvent& e) {
  if (e.type == TYPE_DOWN) Canvas::GetInstance().KeyDown(e.component->value, true);
  if (IsEnd(e)) Canvas::GetInstance().KeyUp(e.component->value);
}

void Flash(GamePad& pad, const TouchComponent& c) {
  if (c.paintX == TouchComponent::NO_PAINT) return;
  const int pressed = pad_textures::GetComponent(static_cast<GamePad::Control>(c.id)).pressed;
  const SheetPart part = pad_textures::GetPart(pressed);
  TouchEffectManager::GetInstance().AddEffect(pad, TouchEffect::ID_BUTTON, c.paintX + part.x, c.paintY + part.y, &c,
                                              pad_textures::Cut(pressed));
}

}  // namespace

bool GamePad::LongPress::Elapsed(const TouchEvent& e, int ms) {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (e.type == TYPE_DOWN) begin_ = now;
  if (IsEnd(e)) begin_.reset();
  if (e.type != TYPE_ON || !begin_ || now - *begin_ <= ms || !GetInstance().CheckFirstTouch(e.component->id)) {
    return false;
  }
  begin_.reset();
  return true;
}

void GamePad::OnTouchEvent(const TouchEvent& event) {
  if (event.type == TYPE_CLICK) {
    OnClick(*event.component);
  } else {
    OnHold(event);
  }
}

void GamePad::OnHold(const TouchEvent& e) {
  const TouchComponent& c = *e.component;
  Canvas& canvas = Canvas::GetInstance();
  switch (c.id) {
    case ID_SOFT1:
      if (StoreOffersSupport() && historyPress_.Elapsed(e, SUPPORT_PRESS_MS)) {
        Forms().GetTopForm()->SetSoftLabel(AppData::softLabels_[SOFT_SUPPORT], AppData::softLabels_[SOFT_MODORU]);
      }
      break;
    case ID_WEB:
      if (webPress_.Elapsed(e, SUPPORT_PRESS_MS) && TopFormId() == FORMID_TITLE) {
        Forms().Push(std::make_shared<SpForm>());
      }
      break;
    case ID_SKIP:
    case ID_DIALOG:
    case ID_SLOW:
      // These stay down even when a change of screen clears the keypad.
      if (e.type == TYPE_ON && !canvas.CheckKeyState(c.value) && CheckFirstTouch(c.id)) canvas.KeyDown(c.value, true);
      [[fallthrough]];
    case ID_UP:
    case ID_DOWN:
    case ID_LEFT:
    case ID_RIGHT:
      HoldKey(e);
      break;
    case ID_PAUSE:
      if (e.type == TYPE_DOWN) {
        Forms().SetPause(!Forms().IsPause());
        TouchEffectManager::GetInstance().Clear();
      }
      break;
    case ID_PAD_ON:
    case ID_PAD_OFF:
      if (Config::DEBUG && !Config::PTW && padPress_.Elapsed(e, DEBUG_PRESS_MS)) {
        hideDebugButton_ = !hideDebugButton_;
        ClearTouchComponent();
      }
      break;
    default:
      break;
  }
}

void GamePad::OnClick(const TouchComponent& c) {
  switch (c.id) {
    case ID_PAD_ON:
      return ChooseMode(MODE_FULL);
    case ID_PAD_OFF:
      return ChooseMode(MODE_PLAIN);
    case ID_SOFT1:
    case ID_SOFT2:
    case ID_SOFT3:
    case ID_SOFT4:
    case ID_SOFTM:
    case ID_WEB:
    case ID_SELECT:
    case ID_DEBUG:
      Canvas::GetInstance().KeyClick(c.value);
      break;
    case ID_HITTEST:
      visibleTouchRange_ = !visibleTouchRange_;
      break;
    case ID_OPTION:
      optionPage_ = (optionPage_ + 1) % OPTION_PAGE_MAX;
      break;
    case ID_LAYOUT:
      layoutMode_ = 1 - layoutMode_;
      SetLayoutMode(layoutMode_);
      break;
    case ID_CAPTCHA:
      Forms().Capture(GameView::GetInstance(), std::nullopt, nullptr, /*saveToTmpDirectory=*/false,
                      /*fullscreen=*/true);
      break;
    case ID_HIDE:
      hide_ = !hide_;
      break;
    default:
      break;
  }
  Flash(*this, c);
}

void GamePad::ChooseMode(int mode) {
  mode_ = mode;
  // The button is there from the first frame, before the boot has read the system save.
  if (!apdat().sysSave_) return;
  try {
    apdat().sysSave_->ints[SYSSAVEI_PADMODE] = mode;
    apdat().SaveSystem();
  } catch (const std::exception& e) {
    ReportCaught(e, "GamePad::ChooseMode");
  }
}

}  // namespace orvanta
