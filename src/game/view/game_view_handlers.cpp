// What a touch does to each kind of area on the game view.

#include <algorithm>
#include <climits>

#include "game/screens/main/my_form_base.h"
#include "game/screens/sub/sub_form.h"
#include "game/view/game_view.h"
#include "game/view/side_pad.h"
#include "game/view/touch_areas.h"
#include "game/view/touch_effect.h"
#include "game/view/view_context.h"

namespace orvanta {

using namespace view;

namespace {

using enum TouchEvent::Type;

// Turns touch events into key presses on the canvas and into values of the view. OnTouchEvent
// offers an event to the top form first and then picks a handler by the component's id. The
// component's value is the main input: depending on the id it is a key, a row number or a packed
// touch value. OnTouchRow and OnTouchUnMarker share the marker, which the one sets on a row and
// the other takes away. The helpers here send the key or set the value for several handlers.
Canvas& Keypad() { return Canvas::GetInstance(); }

/// The area of a key kind either carries a touch value or names a key, where 0 stands for select.
bool CarriesValue(const TouchComponent& c) { return touch_value::Type(c.value) != 0; }
int NamedKey(const TouchComponent& c) { return GameView::GetKey(c, KeyBit(c.value == 0 ? KEYID_SELECT : c.value)); }
void SetValue(const TouchComponent& c) { GameView::Set(c.value, &c); }

// Sends a press without its release. OnTouchKeyPress adds the KeyUp, while the ID_KEYDOWN and
// ID_KEYUP areas rely on a pulsed press alone.
void SetOrPress(const TouchComponent& c, bool pulse) {
  if (CarriesValue(c)) {
    SetValue(c);
  } else {
    Keypad().KeyDown(NamedKey(c), pulse);
  }
}

/// The pressed arrow drifts off in its direction.
void FlashArrow(const TouchComponent& c) {
  // The picture follows the painted frame but the drift follows the value, so an area must be
  // registered with a frame and a key that agree.
  const int picture = IsLeftArrowFrame(c.paintFrame) ? GameView::TEX_LEFT_ARW_L : GameView::TEX_RIGHT_ARW_L;
  GameView::AddEffect(TouchEffect::ID_BUTTON, c.paintX, c.paintY, picture, &c).vx_ = c.value == KEYID_LEFT ? -10 : 10;
}

void OnTouchTitleMenu(const TouchEvent& e) {
  const TouchComponent& c = *e.component;
  if (e.type == TYPE_ENTER) GameView::Set(GameView::VALUE_SELMENU, c.value, &c);
  if (e.type == TYPE_UP) Keypad().KeyClick(GameView::GetKey(c, KEY_SELECT));
}

void OnTouchDlgPage(const TouchEvent& e) {
  const TouchComponent& c = *e.component;
  // The value must be a key id here; unlike in NamedKey, 0 does not become select.
  const int key = GameView::GetKey(c, KeyBit(c.value));
  if (e.type == TYPE_DOWN) {
    Keypad().KeyDown(key, true);
    FlashArrow(c);
  } else if (IsEnd(e)) {
    Keypad().KeyUp(key);
  }
}

/// The selection follows the finger, and lifting it clicks `key`.
void OnTouchButton(const TouchEvent& e, int key) {
  // The value is set again on the lift, before the click, so that the click acts on this row even
  // if the selection changed after the finger entered.
  if (e.type == TYPE_ENTER || e.type == TYPE_UP) SetValue(*e.component);
  if (e.type == TYPE_UP) Keypad().KeyClick(key);
}

void OnTouchKeyClick(const TouchEvent& e) {
  if (e.type != TYPE_CLICK) return;
  if (CarriesValue(*e.component)) {
    SetValue(*e.component);
  } else {
    Keypad().KeyClick(NamedKey(*e.component));
  }
}

// An area with a value does all its work on the down. One with a key must send KeyUp for the same
// key once the touch ends.
void OnTouchKeyPress(const TouchEvent& e, bool pulse) {
  if (e.type == TYPE_DOWN) SetOrPress(*e.component, pulse);
  if (IsEnd(e) && !CarriesValue(*e.component)) Keypad().KeyUp(NamedKey(*e.component));
}

void OnTouchArrowPress(const TouchEvent& e) {
  OnTouchKeyPress(e, true);
  if (e.type == TYPE_CLICK) FlashArrow(*e.component);
}

void OnTouchVScrollBar(const TouchEvent& e) {
  // An INT_MAX in `dy` has to be dropped here, since adding it to a positive scroll position would
  // overflow.
  if ((e.type != TYPE_CELL_DRAG && e.type != TYPE_GRID_DRAG) || e.dy == INT_MAX) return;
  const TouchComponent& c = *e.component;
  const auto [total, visible, follow] = ScrollArgs::Of(c.option);
  const int before = GameView::Get(c.value);
  // A cell drag gives the row itself, a grid drag the rows moved. With 20 rows, 5 visible and the
  // scroll at 3, a `dy` of 4 leads to 4 or 7, and a large one stops at 15. A list shorter than its
  // window stays at 0.
  const int wanted = e.type == TYPE_CELL_DRAG ? e.dy : before + e.dy;
  const int scroll = std::max(std::min(wanted, total - visible), 0);
  if (scroll == before) return;

  GameView::Set(c.value, scroll, &c);
  if (follow == ScrollArgs::NO_FOLLOWER) return;
  const int rows = scroll - before;
  const int selection = GameView::Get(follow);
  const bool twoColumns = c.id == GameView::ID_VSCROLLBAR2;
  // The selection moves by the rows really scrolled, after clamping. With two columns a row holds
  // two entries, so 3 rows move it by 6, and the cap by the row count applies to a single column
  // only.
  GameView::Set(follow, std::max(twoColumns ? selection + 2 * rows : std::min(selection + rows, total - 1), 0), &c);
}

/// Moves the selection a row in every update, and keeps it in view.
void OnTouchVScrollButton(const TouchEvent& e) {
  if (e.type != TYPE_ON) return;
  const TouchComponent& c = *e.component;
  const auto [total, visible, follow] = ScrollArgs::Of(c.option);
  if (follow == ScrollArgs::NO_FOLLOWER) return;

  const int direction = touch_value::Value(c.value);
  const int before = GameView::Get(follow);
  if (direction == 1 && before < total - 1) GameView::Set(follow, before + 1, &c);
  if (direction == 0 && before > 0) GameView::Set(follow, before - 1, &c);

  // Read back, because the step above is not made at either end of the list.
  const int selection = GameView::Get(follow);
  const int scroll = GameView::Get(c.value);
  // Scrolls no further than needed. With 5 visible and the scroll at 3, selection 8 gives 4 and
  // selection 2 gives 2. The next line then keeps the last page full.
  const int showing = std::min(std::max(scroll, selection - visible + 1), selection);
  const int wanted = std::min(showing, std::max(total - visible, 0));
  if (wanted != scroll) GameView::Set(c.value, wanted, &c);
}

FormPtr FindMainMenu() {
  for (const FormPtr& form : Forms().GetForms()) {
    const auto* sub = dynamic_cast<const SubForm*>(form.get());
    if (sub != nullptr && sub->type_ == TYPE_MAIN_MENU) return form;
  }
  return nullptr;
}

}  // namespace

bool GameView::DoEvent(TouchComponent& c) {
  // The margins reach far over the map beside the button, for a finger, which lands beside what it aims at. A mouse
  // points where it means, and a click on the map there is the map's.
  const TouchComponent::Drawn& drawn = c.drawn;
  // `drawn` is the area without its margins, stored by Register next to the wider reach.
  if (c.id == ID_SIDE_PAD_OPEN && IsMouseTouch() &&
      !CheckHitPointRect(GetLastTouchX(), GetLastTouchY(), drawn.x, drawn.y, drawn.width, drawn.height)) {
    return false;
  }
  return SurfaceBase::DoEvent(c);
}

void GameView::OnTouchEvent(const TouchEvent& event) {
  TouchEvent e = event;
  const auto top = std::dynamic_pointer_cast<MyFormBase>(Forms().GetTopForm());
  // A form that returns false ends the handling. Without a top form, or with one that is no
  // MyFormBase, the event goes straight to the switch.
  if (top && !top->OnTouchEvent(e)) return;

  const TouchComponent& c = *e.component;
  switch (c.id) {
    case ID_TITLEMENU:
      return OnTouchTitleMenu(e);
    case ID_DLGPAGE:
    case ID_ARROW:
      return OnTouchDlgPage(e);
    case ID_DLGCMD:
    case ID_SUBMENU:
      return OnTouchButton(e, GetKey(c, KEY_SELECT));
    case ID_DLGSEL:
    case ID_SEL:
    case ID_LIST:
    case ID_SLIST:
      return OnTouchRow(e, GetKey(c, KEY_SELECT));
    case ID_DRUG_SEL:
      return OnTouchRow(e, KEY_SELECT);
    case ID_KEYCLICK:
    case ID_PLUS:
    case ID_MINUS:
      return OnTouchKeyClick(e);
    case ID_KEYPRESS:
      return OnTouchKeyPress(e, false);
    case ID_ARROW_PRESS:
      return OnTouchArrowPress(e);
    case ID_KEYDOWN:
      if (e.type == TYPE_DOWN) SetOrPress(c, true);
      return;
    case ID_KEYUP:
      if (e.type == TYPE_UP) SetOrPress(c, true);
      return;
    case ID_MAINMENU:
      return OnTouchMainMenu(e);
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR3:
      return OnTouchVScrollBar(e);
    case ID_VSCROLLBTN:
      return OnTouchVScrollButton(e);
    case ID_UNMARKER:
      return OnTouchUnMarker(e);
    case ID_TRACKBAR:
      if (e.type == TYPE_CELL_DRAG) Set(c.value, e.dx, &c);
      return;
    case ID_OVER:
      if (e.type == TYPE_ON) SetValue(c);
      return;
    case ID_ENTER:
      // Unlike its neighbours, this id sets its value on whatever event type arrives.
      return SetValue(c);
    case ID_SIDE_KEY:
      return sidePad_->OnTouchSideKeyPadPress(e);
    case ID_SIDE_PAD_OPEN:
      return sidePad_->OnTouchSidePadOpen(e);
    default:
      return;
  }
}

void GameView::OnTouchRow(const TouchEvent& e, int key) {
  const TouchComponent& c = *e.component;
  // A markable row takes two taps: the first lift selects and marks it, and the next one, finding
  // it marked, clicks the key. Other events still let the selection follow the finger.
  if (e.type == TYPE_UP && c.Check(TouchOption::FLAG_MARKER) && !CheckMarker(c.GetKey())) {
    SetValue(c);
    markComponentKey_ = c.GetKey();
  } else {
    OnTouchButton(e, key);
  }
}

void GameView::OnTouchMainMenu(const TouchEvent& e) const {
  if (GetComponentId(ID_SUBMENU) == nullptr) return OnTouchButton(e, KEY_SELECT);
  if (e.type != TYPE_ENTER && e.type != TYPE_UP) return;

  // Touching another row closes the open sub-menu.
  const TouchComponent& c = *e.component;
  const FormPtr mainMenu = FindMainMenu();
  // An equal value means the finger is on the row already selected, so the sub-menu stays open.
  // Otherwise the sub-menu is popped first, and the value is set on the main menu by name.
  if (!mainMenu || Get(*mainMenu, c.value) == (c.value & 0xFFFF)) return;
  Forms().Pop();
  Set(*mainMenu, c.value, &c);
}

void GameView::OnTouchUnMarker(const TouchEvent& e) {
  if (e.type != TYPE_DOWN && e.type != TYPE_UP && e.type != TYPE_DRAG) return;
  // Each new press restarts the ripple, even if the marker survives it.
  if (e.type == TYPE_DOWN) markComponentFrame_ = 0;
  if (markComponentKey_ == NO_MARKER) return;

  const auto reaches = [&](int id) { return GetTouchEventId(id, e.type) != nullptr; };
  const bool onScrollBar = reaches(ID_VSCROLLBAR) || reaches(ID_VSCROLLBAR2) || reaches(ID_VSCROLLBAR3);
  // Pressing or lifting on a scroll bar spares the marker, but a drag there does not. Elsewhere
  // the marker goes unless the event also reaches the marked area.
  if (onScrollBar && e.type != TYPE_DRAG) return;
  if (GetTouchEventKey(markComponentKey_, e.type) == nullptr) ClearMarker();
}

}  // namespace orvanta
