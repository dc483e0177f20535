// The status of a companion: its pages, where its equipment is changed, and the way to follow it on the island.

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/companions/companion_pages.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"

namespace orvanta {
namespace {

using data::Enemy;

// Shows one companion out of a given list and lets its equipment be changed outside battle. Left
// and right change the companion, up and down the page, except on the editable equipment page,
// where ProEquipment uses up and down for its rows and turns the page at either end. Process
// resets the row cursor after a change of companion or page, and Paint registers the touches that
// stand for the same actions. `battle_` shuts off both editing and following.
constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;

class EnemyStateForm final : public CompanionPages {
 public:
  EnemyStateForm(Vector<int> list, int focus, bool callBattle, bool equipmentPage)
      : CompanionPages(TYPE_ENEMY_STATE), list_(std::move(list)) {
    // A starting position outside the list falls back to the first companion.
    focus_ = focus >= 0 && focus < list_.Size() ? focus : 0;
    battle_ = callBattle;
    mode_ = callBattle ? 1 : 0;
    // `scrollValue_` holds the current page, so this opens the form directly on the equipment.
    if (equipmentPage) scrollValue_ = ENEMY_STATE_PAGE_EQUIP;
    // Paint gives row i the touch value VALUE_1 + i, counted from the same base, so a touched row
    // becomes the cursor row.
    BindTouchValue(GameView::VALUE_1, equipCursor_);
  }

 private:
  // Must not be called with an empty list; SetUp, Process and Paint each leave early in that case.
  Enemy& Shown() const override { return *player().enemyBox_[list_[focus_]]; }
  bool EditsEquipment() const override { return !battle_; }

  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  void DrawFrame(Graphics& g) override;

  bool ProEquipment();
  /// Makes the island's camera follow the companion, and closes every sub-screen.
  bool Follow();
  void DrawEquipFooter(Graphics& g);

  Vector<int> list_;  ///< Box positions.
  int focus_ = 0;     ///< The position in `list_` of the companion shown.
};

void EnemyStateForm::SetUp() {
  CompanionPages::SetUp();
  if (list_.IsEmpty()) return;
  // Starts on the last row, which is the one for adding while there is room: two items and a free
  // place make three rows and a cursor of 2.
  if (scrollValue_ == ENEMY_STATE_PAGE_EQUIP) equipCursor_ = EquipRows() - 1;
}

bool EnemyStateForm::Process() {
  if (list_.IsEmpty()) return Pop();
  AdvanceFrame();
  // Remembered so that the code below can tell whether this frame's input changed the companion or
  // the page.
  const int focus = focus_;
  const int page = scrollValue_;
  if (const int step = HorizontalStep(); step != 0) {
    focus_ = (focus_ + step + list_.Size()) % list_.Size();
  } else if (scrollValue_ != ENEMY_STATE_PAGE_EQUIP || battle_) {
    TurnPage();
  }
  // The old cursor may lie past the rows of the new companion, so it is set again, and other keys
  // wait until the next frame.
  if (focus != focus_ || page != scrollValue_) {
    equipCursor_ = scrollValue_ == ENEMY_STATE_PAGE_EQUIP ? EquipRows() - 1 : 0;
    return true;
  }
  switch (scrollValue_) {
    case ENEMY_STATE_PAGE_SKILL:
      SetSoftLabel(SOFT_SYOUSAI, SOFT_MODORU);
      if (IsPushSoftLabel(SOFT_SYOUSAI)) return Push(CreateSkillList());
      break;
    case ENEMY_STATE_PAGE_EQUIP:
      if (ProEquipment()) return true;
      break;
    default:
      SetSoftLabel(SOFT_NONE, SOFT_MODORU);
      // Outside battle, a press on the state or area page goes to the companion on the island.
      if (!battle_ && canvas().CheckKeyPulse(KEY_SELECT)) return Follow();
      break;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) return Pop();
  return true;
}

// Returns true when it has used the input or opened a form. False lets Process go on to the back
// key.
bool EnemyStateForm::ProEquipment() {
  if (battle_) {
    SetSoftLabel(SOFT_NONE, SOFT_MODORU);
    if (canvas().CheckKeyPulse(KEY_SELECT)) return Push(MakeDialog("戦闘中は変更できません"));
    return false;
  }
  // Back from the equipment list the number of rows may differ, so the cursor returns to the last
  // one.
  if (const SubFormPtr child = TakeDialog(); child && child->type_ == TYPE_EQUIP_LIST) equipCursor_ = EquipRows() - 1;
  SetSoftLabel(SOFT_HAZUSU, SOFT_MODORU);
  const int rows = EquipRows();
  Canvas& keys = canvas();
  if (keys.CheckKeyRepeat(KEY_UP)) {
    // Going up from the top row leaves for the page before. The cursor is cleared here because
    // Process compares pages before this call and would miss the change.
    if (equipCursor_ <= 0) {
      scrollValue_ = ENEMY_STATE_PAGE_STATE;
      equipCursor_ = 0;
    } else {
      --equipCursor_;
    }
    return true;
  }
  if (keys.CheckKeyRepeat(KEY_DOWN)) {
    // Going down from the last row wraps to 0, which is the sign to move on to the skill page.
    // With a single row the first press already does so, and without rows the remainder is
    // skipped.
    equipCursor_ = rows > 0 ? (equipCursor_ + 1) % rows : 0;
    if (equipCursor_ == 0) scrollValue_ = ENEMY_STATE_PAGE_SKILL;
    return true;
  }
  if (keys.CheckKeyPulse(KEY_SELECT)) {
    bool inStock = false;
    // The equipment list is opened only if at least one kind is in stock.
    for (const data::Equip& equip : apdat().equipList_) inStock = inStock || equip.num_ > 0;
    if (!inStock) return Push(MakeDialog("装備できるものがありません"));
    return PushDialog(CreateEquipList(Shown(), equipCursor_));
  }
  if (IsPushSoftLabel(SOFT_HAZUSU)) {
    Shown().RemoveEquip(equipCursor_);
    // Removing an item can leave fewer rows, so the cursor is held to the last one, or to 0 when
    // there are none.
    equipCursor_ = std::min(equipCursor_, std::max(EquipRows() - 1, 0));
    return true;
  }
  return false;
}

bool EnemyStateForm::Follow() {
  const Enemy& shown = Shown();
  for (const HumanPtr& human : apdat().humans_[HUMAN_ENEMY]) {
    // Matches by address: the island figure must refer to this very companion, not to an equal
    // one. If none does, the camera stays as it was and the screens still close.
    if (human->enemyModel_.get() != &shown) continue;
    apdat().frmGame_->camera_.focus_ = human;
    apdat().frmGame_->camera_.cameraMode_ = GameForm::CAMERA_MODE_PURSUIT;
    break;
  }
  // Closes this form along with the rest, so it comes last and no member is used after it.
  apdat().RemoveAllSubForms();
  return true;
}

// ---- Drawing.

void EnemyStateForm::DrawFrame(Graphics& g) {
  DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "仲間のステータス", focus_, list_.Size() > 1 ? list_.Size() : 0,
             true);
}

void EnemyStateForm::Paint(Graphics& g) {
  if (list_.IsEmpty()) return;
  DrawPages(g, false);
  if (scrollValue_ == ENEMY_STATE_PAGE_EQUIP) {
    if (!battle_) {
      const int items = Shown().GetEquip().Size();
      for (int i = 0; i < EquipRows(); ++i) {
        // Row 2 starts at 47 + 30 = 77. The areas are 16 high at a spacing of 15, so neighbours
        // share one line.
        AddTouch(g, {17, 47 + 15 * i, i < items ? 160 : 188, 16}, Drug_sel(GameView::VALUE_1 + i, 0));
      }
    }
    DrawEquipFooter(g);
  } else if (!battle_ && (scrollValue_ == ENEMY_STATE_PAGE_STATE || scrollValue_ == ENEMY_STATE_PAGE_AREA)) {
    g.SetColor(COLOR_FONT_BLUE);
    g.DrawString("タッチで追跡します", 111, 155, Graphics::ANCHOR_CENTER);
    // The whole screen stands for the press that Process reads as a wish to follow.
    AddScreenTouch(g);
  }
}

void EnemyStateForm::DrawEquipFooter(Graphics& g) {
  const Enemy& e = Shown();
  // Whatever the mode, a cursor on no item has nothing to describe.
  const data::Equip* item =
      equipCursor_ >= 0 && equipCursor_ < e.GetEquip().Size() ? e.GetEquip(equipCursor_) : nullptr;
  const auto text = [&](const String& s, int x, int y, int color, int anchor = Graphics::ANCHOR_DEFAULT) {
    g.SetColor(color);
    g.DrawString(s, x, y, anchor);
  };
  // Kept to the box's width, as a long description ran out of the window.
  const auto explain = [&](const data::Equip& shown) {
    g.SetColor(COLOR_FONT_BLACK);
    DrawFittedString(g, shown.GetExplain(), 111, 133, 204, Graphics::ANCHOR_CENTER);
  };
  if (battle_) {
    // The description stays readable in battle; only the hints for changing equipment give way to
    // the red notice.
    if (item && !item->GetExplain().IsEmpty()) explain(*item);
    text("戦闘中は変更できません", 111, 155, Rgb(255, 0, 0), Graphics::ANCHOR_CENTER);
    return;
  }
  if (!item) {
    // The free slots stand between the two halves of the line, which are measured so that a longer wording fits.
    const int star = 47 + g.StringWidth(LT("あと")) + 4;
    text("あと", 47, 133, COLOR_FONT_BLACK);
    // The number is what is still free: a maximum of 5 with 3 slots taken shows 2.
    DrawNumStar(g, e.equipMax_ - e.GetEquipSlot(), star, 138);
    text("まで装備できます", star + 10, 133, COLOR_FONT_BLACK);
    text("タッチで装備の変更", 111, 155, COLOR_FONT_BLUE, Graphics::ANCHOR_CENTER);
    return;
  }
  explain(*item);
  text("タッチ", 16, 155, COLOR_FONT_BLACK);
  text("装備の変更", 58, 155, COLOR_FONT_BLUE);
  text("左ｿﾌﾄｷｰ", 130, 155, COLOR_FONT_BLACK);
  text("外す", 177, 155, COLOR_FONT_BLUE);
}

}  // namespace

SubFormPtr CreateEnemyState(Vector<int> list, int focus, bool callBattle, bool equipmentPage) {
  return std::make_shared<EnemyStateForm>(std::move(list), focus, callBattle, equipmentPage);
}

}  // namespace orvanta
