// The build menu: three tabs of facilities and tools, from which the main screen enters its building states.

#include <algorithm>
#include <array>
#include <optional>

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/touch_component.h"
#include "framework/host/touch_event.h"
#include "framework/host/touch_option.h"
#include "framework/host/touch_value_accessor.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sprites.h"
#include "game/gameutil/windows.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/popups.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/view/touch_areas.h"
#include "game/view/touch_effect.h"
#include "generated/events.h"
#include "generated/res_com.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

using data::ChipModel;

// Sizes buildList_ and serves as the modulus when the category wraps. A model's menuTypeID_ is its
// index here, so SetUp leaves out models whose value is not below this.
constexpr int CATEGORIES = 3;
constexpr int VISIBLE_ROWS = 3;
// Paint counts frame_ up to this and holds it there. Until then the outline is still growing, and
// Process ignores the cursor and select keys.
constexpr int OPENING_FRAMES = 3;
constexpr int ENGLISH_TAB_FONT = 10;
// The tools share the stock field with facilities and are told apart by being negative, so a
// facility's stock must never be below zero.
constexpr int REMOVAL_TOOL = -1;
constexpr int SWAP_TOOL = -2;
constexpr int PANEL_BACKING = Graphics::GetColorOfRGB(222, 167, 75);
/// How much further left than a list row's the touch of a cell of the left column reaches.
constexpr int LEFT_COLUMN_REACH = 10;

/// One cell of the menu: a facility with the stock it had when the menu opened, or one of the two tools.
struct Entry {
  int stock = 0;  ///< Or `REMOVAL_TOOL`, `SWAP_TOOL`.
  int model = 0;  ///< For a tool, the model that it leaves behind.
  bool IsFacility() const { return stock >= 0; }
};

// Gives -1 for types that have no first-choice event. Choose runs the event only if the list finds
// one.
int EventOnChoosing(const ChipModel& model) {
  switch (model.type_) {
    case ChipModel::TYPE_HOME:
      return data::EV_FIRST_BUILD_SELECT_HOUSE;
    case ChipModel::TYPE_ENEMY_HOUSE:
      return data::EV_FIRST_BUILD_SELECT_ENEMY_HOUSE;
    case ChipModel::TYPE_SOIL:
      return data::EV_FIRST_BUILD_SELECT_SOIL;
    case ChipModel::TYPE_NATURE:
      return data::EV_FIRST_BUILD_SELECT_NATURE;
    case ChipModel::TYPE_WOOT_TREE:
      return data::EV_FIRST_BUILD_SELECT_WOOD_TREE;
    case ChipModel::TYPE_DYNAMO:
      return data::EV_FIRST_BUILD_SELECT_DYNAMO;
    default:
      return -1;
  }
}

int Wood() { return player().GetResearchPoint(Player::POINT_WOOD); }

class BuildForm final : public SubForm {
 public:
  BuildForm() : SubForm(TYPE_BUILD) { BindTouchValue(GameView::VALUE_BUILDCATEGORY, buildCategory_); }

  /// The tabs and the arrows beside them change the category; the rest goes on to the game view.
  bool OnTouchEvent(TouchEvent& e) override;

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;

  // Follows buildCategory_, so a reference fetched before ChangeCategory still points to the old
  // tab's list.
  const Vector<Entry>& Entries() const { return buildList_[buildCategory_]; }
  // Null when the cursor stands on an empty cell, which MoveSelection permits; callers must test
  // it. The pointer stays good while the lists are unchanged, and they are filled only in SetUp.
  const Entry* Selected() const { return select_ < Entries().Size() ? &Entries()[select_] : nullptr; }
  void MoveSelection();
  void ChangeCategory(int category, int select);
  /// Flashes the tab of the category that is shown now.
  void FlashCategoryTab() const;
  bool Choose(const Entry& entry);
  void ShowDetails(const Entry& entry);

  void DrawTabs(Graphics& g, int cx, int top);
  void AddTabTouches(Graphics& g, int cx, int top);
  void DrawCells(Graphics& g, int cx, int top);
  void DrawEntry(Graphics& g, const Entry& entry, int x, int y, int row, int top) const;
  void DrawBottomBar(Graphics& g) const;

  std::array<Vector<Entry>, CATEGORIES> buildList_;
  int buildCategory_ = 0;
  // The id of the removal tool's row in the model table, found by SetUp. Both tools carry it as
  // their model.
  int vacantModel_ = -1;
  // Held by the form so that the chip passed to CreateChipInfo outlives ShowDetails. The next call
  // replaces it.
  std::shared_ptr<MapChip> preview_;
};

// Collects the found models by category, sorts each list by sortID_, then turns the ids into
// entries and slips the tools into the first category. The tools go in after sorting, so their
// places do not depend on any sort key.
void BuildForm::SetUp() {
  std::array<Vector<int>, CATEGORIES> models;
  for (const ChipModel& model : apdat().chipModel_) {
    // The removal tool has a row in the table but is no facility: its id is kept and the row never
    // reaches a list.
    if (model.IsRemovalTool()) {
      vacantModel_ = model.id_;
      continue;
    }
    // The range test also protects the index into models on the next line.
    if (model.IsFound() && model.menuTypeID_ >= 0 && model.menuTypeID_ < CATEGORIES) {
      models[model.menuTypeID_].Add(model.id_);
    }
  }
  // A stable exchange sort: equal keys keep the table's order.
  const auto key = [](int id) { return apdat().chipModel_[id].sortID_; };
  for (Vector<int>& list : models) {
    for (int i = 0; i < list.Size(); ++i) {
      // Each pass runs from the back and carries the smallest remaining key to place i. Keys 3, 1,
      // 2 become 1, 3, 2 after the first pass and 1, 2, 3 after the second. The comparison must
      // stay strict, or equal keys would change places.
      for (int j = list.Size() - 1; j > i; --j) {
        if (key(list[j]) < key(list[j - 1])) std::swap(list[j], list[j - 1]);
      }
    }
  }
  const bool swap = player().GetSurvival(data::Survival::TYPE_MAPCHIP_CHANGE) != nullptr;
  for (int category = 0; category < CATEGORIES; ++category) {
    Vector<Entry>& entries = buildList_[category];
    entries.Clear();
    for (const int id : models[category]) entries.Add({apdat().chipModel_[id].num_, id});
    if (category != 0) continue;
    // The tools follow whatever facilities there are, even none.
    entries.InsertElementAt({REMOVAL_TOOL, vacantModel_}, std::min(1, entries.Size()));
    // Index 3 counts the removal tool already inserted. Facilities A, B, C become A, removal, B,
    // swap, C, which puts both tools in the right column. With no facilities the removal tool
    // takes index 0 and the swap tool index 1.
    if (swap) entries.InsertElementAt({SWAP_TOOL, vacantModel_}, std::min(3, entries.Size()));
  }
  buildCategory_ = 0;
}

// Accepts a category one step outside the range: -1 becomes 2, and 3 becomes 0. The scroll
// position belongs to the old list, so it is reset together with the cursor. The new cursor may
// fall on an empty cell if the list is short.
void BuildForm::ChangeCategory(int category, int select) {
  buildCategory_ = (category + CATEGORIES) % CATEGORIES;
  scrollValue_ = 0;
  select_ = select;
}

// Treats the list as two columns, with even indices on the left and odd ones on the right. Up and
// down wrap within a column, while left and right pass over the edge into the neighbouring
// category.
void BuildForm::MoveSelection() {
  const int length = Entries().Size();
  // With fewer than 7 entries the cursor roams all six visible cells, empty ones included. From 7
  // on, the last row is the one holding the last entry.
  const int last = length < 7 ? 5 : length - 1;
  // Rounds up to the right-hand cell of the last row. Nine entries give last 8 and lastOdd 9, so
  // the cursor can reach the empty cell beside the ninth entry.
  const int lastOdd = last % 2 == 1 ? last : last + 1;
  Canvas& keys = canvas();
  if (keys.CheckKeyRepeat(KEY_UP)) {
    if (select_ > 1) {
      select_ -= 2;
    } else {
      // Going up from the first row lands in the last row of the same column. With nine entries,
      // index 1 goes to 9 and index 0 to 8.
      select_ = select_ % 2 == 1 ? lastOdd : std::max(last / 2 * 2, 0);
    }
  } else if (keys.CheckKeyRepeat(KEY_DOWN)) {
    // With nine entries, 7 moves on to 9, while 8 would become 10 and so returns to 0.
    select_ = select_ + 2 > lastOdd ? select_ % 2 : select_ + 2;
  } else if (keys.CheckKeyRepeat(KEY_LEFT)) {
    if (select_ % 2 == 1) {
      --select_;
    } else {
      // Adding 2 is one step back among three categories. The cursor enters at index 1, the right
      // column, as if it had moved on across the edge; a step to the right enters at index 0.
      ChangeCategory(buildCategory_ + 2, 1);
    }
  } else if (keys.CheckKeyRepeat(KEY_RIGHT)) {
    if (select_ % 2 == 0) {
      ++select_;
    } else {
      ChangeCategory(buildCategory_ + 1, 0);
    }
  }
  // Scrolls just far enough to keep the cursor's row among the three visible ones. Row 4 with
  // scroll 0 gives scroll 2, showing rows 2 to 4. This runs even when no key was pressed.
  const int row = select_ / 2;
  if (row >= scrollValue_ + VISIBLE_ROWS) scrollValue_ = row - (VISIBLE_ROWS - 1);
  if (row < scrollValue_) scrollValue_ = row;
}

bool BuildForm::Process() {
  formMan().DrawAllForms();
  // frame_ is advanced by Paint, not here. The soft keys below lie outside this test, so the menu
  // can be left while it is still opening.
  if (frame_ > OPENING_FRAMES - 1) {
    MoveSelection();
    if (canvas().CheckKeyPulse(KEY_SELECT)) {
      if (const Entry* entry = Selected()) return Choose(*entry);
    }
  }
  if (IsPushSoftLabel(SOFT_MODORU)) return Pop();
  if (IsPushSoftLabel(SOFT_SYOUSAI)) {
    // Tools and empty cells have no details to show, so the key does nothing on them.
    if (const Entry* entry = Selected(); entry != nullptr && entry->IsFacility()) ShowDetails(*entry);
  }
  return true;
}

bool BuildForm::OnTouchEvent(TouchEvent& e) {
  const TouchComponent& c = *e.component;
  if (c.id == GameView::ID_DLGSEL && touch_value::Type(c.value) == GameView::VALUE_BUILDCATEGORY) {
    const int tab = touch_value::Value(c.value);
    // Both entering a tab and lifting the finger from it count, and the comparison with the
    // current tab keeps the second of the two from resetting the cursor again. Every event on a
    // tab is swallowed, even one that changes nothing.
    if ((e.type == TouchEvent::TYPE_UP || e.type == TouchEvent::TYPE_ENTER) && tab != buildCategory_) {
      ChangeCategory(tab, 0);
      // Must follow ChangeCategory, because the flash looks up the tab by the new buildCategory_.
      FlashCategoryTab();
    }
    return false;
  }
  if (c.id == GameView::ID_ARROW && (c.value == KEYID_LEFT || c.value == KEYID_RIGHT)) {
    // Held as a key as well, the arrow would turn the category a second time, from the left or right column.
    if (e.type != TouchEvent::TYPE_CLICK) return false;
    const bool left = c.value == KEYID_LEFT;
    ChangeCategory(buildCategory_ + (left ? CATEGORIES - 1 : 1), 0);
    TouchEffect& arrow = GameView::AddEffect(TouchEffect::ID_BUTTON, c.paintX, c.paintY, left ? 2 : 3, &c);
    arrow.vx_ = left ? -10.0F : 10.0F;
    FlashCategoryTab();
    return false;
  }
  return true;
}

void BuildForm::FlashCategoryTab() const {
  GameView& view = GameView::GetInstance();
  // Finds the touch area by the same id and value under which AddTabTouches registered it. If
  // there is no such area, the flash is skipped.
  const TouchComponent* tab = view.GetComponent(GameView::ID_DLGSEL, GameView::VALUE_BUILDCATEGORY + buildCategory_);
  if (tab == nullptr) return;
  TouchEffectManager::GetInstance().AddEffect(view, TouchEffect::ID_BUILDTAB, static_cast<float>(tab->paintX),
                                              static_cast<float>(tab->paintY), tab);
}

// Tools are dealt with before the model is looked at, since their model is not something to build.
// When wood is short, a dialog is pushed and the game's mode stays as it was. The wood is only
// compared here, not deducted.
bool BuildForm::Choose(const Entry& entry) {
  GameForm& game = *apdat().frmGame_;
  if (entry.stock == REMOVAL_TOOL) {
    game.DestructMode(entry.model);
    return formMan().ChangeCurrentForm(apdat().frmGame_);
  }
  if (entry.stock == SWAP_TOOL) {
    if (Wood() < ChipModel::REPLACE_COST) return Push(CreatePointCheckDialog(Player::POINT_WOOD));
    game.ReplaceMode(entry.model);
    return formMan().ChangeCurrentForm(apdat().frmGame_);
  }
  const ChipModel& model = apdat().chipModel_[entry.model];
  if (Wood() < model.buildCost_) return Push(CreatePointCheckDialog(Player::POINT_WOOD));
  game.BuildMode(entry.model);
  game.build_.buildEffectWait_ = 0;
  formMan().ChangeCurrentForm(apdat().frmGame_);
  if (data::FixEvent* event = apdat().eventList_.Find(EventOnChoosing(model))) event->ExeEvent();
  // The popups are cleared after the event has run and before the explanation is added; clearing
  // later would remove the explanation too.
  RemoveAllPopup();
  AddPopup(model.explain_);
  return true;
}

void BuildForm::ShowDetails(const Entry& entry) {
  preview_ = std::make_shared<MapChip>(-1, -1);
  preview_->_initParam(true, entry.model, NO);
  Push(CreateChipInfo(*preview_));
}

// ---- Drawing.

void BuildForm::Paint(Graphics& g) {
  // The cap stops the outline at its full size, 168 by 188, since the sizes below are multiples of
  // frame_. loopCounter_ has no cap and keeps the arrows moving.
  frame_ = std::min(frame_ + 1, OPENING_FRAMES);
  ++loopCounter_;
  const int cx = SCREEN_WIDTH / 2;
  const int top = (SCREEN_HEIGHT - 240) / 2;
  const int f = frame_;
  // Three nested outlines, each one pixel further in. The outer one measures 56 by 62, then 112 by
  // 125, then 168 by 188.
  g.SetColor(61, 60, 56);
  g.DrawRect(cx - 83, top + 27, f * 56, f * 188 / 3);
  g.SetColor(177, 123, 33);
  g.DrawRect(cx - 82, top + 28, f * 166 / 3, f * 62);
  g.SetColor(142, 99, 27);
  g.DrawRect(cx - 81, top + 29, f * 166 / 3 - 2, f * 62 - 2);
  DrawTabs(g, cx, top);
  DrawCells(g, cx, top);
  AddTabTouches(g, cx, top);
  DrawBottomBar(g);
}

void BuildForm::DrawTabs(Graphics& g, int cx, int top) {
  const ResourceManager& com = *apdat().resCom_;
  // The English captions take the smaller font of the item tabs, so that the end tabs keep clear of the arrows.
  std::optional<Graphics::Scope> font;
  // The scope lives in the optional until the method returns, so the small font covers all three
  // captions and is then undone.
  if (Language::English()) font.emplace(g.ScopedFont(ENGLISH_TAB_FONT));
  for (int j = 0; j < CATEGORIES; ++j) {
    const int x = cx - 80 + 53 * j;
    const bool current = j == buildCategory_;
    g.SetColor(PANEL_BACKING);
    g.FillRect(x - 1, top + 29, 55 + (j == 2 ? 5 : 0), 22);
    com.DrawSeb(g, x, top + 30, RESCOM_SEB_BUILD_UI, current ? 1 : 0);
    bool fresh = false;
    // The badge also appears on tabs that are not open, which tells the player where to look.
    // Tools are passed over, as their model is only what they leave behind.
    for (const Entry& entry : buildList_[j]) {
      fresh = fresh || (entry.IsFacility() && apdat().chipModel_[entry.model].IsNew());
    }
    if (fresh) DrawNewMark(g, x, top + 27);
    // The longer English captions reach under the badge, so they stand 2 px lower, still well inside the tab.
    const int captionY = top + 33 + (Language::English() ? 2 : 0);
    g.SetColor(current ? Graphics::GetColorOfRGB(101, 92, 77) : Graphics::GetColorOfRGB(234, 208, 150));
    g.DrawString(ChipModel::CATEGORY_STR[j], static_cast<float>(x + 26), static_cast<float>(captionY),
                 Graphics::ANCHOR_CENTER);
  }
}

void BuildForm::AddTabTouches(Graphics& g, int cx, int top) {
  // After the cells, so that the tabs take the touches where the first row reaches up over their captions; and
  // without a margin below, so that they leave that row its whole height.
  for (int j = 0; j < CATEGORIES; ++j) {
    GameView::AddTouch(g, GameView::ID_DLGSEL, cx - 80 + 53 * j, top, 54, 50, GameView::VALUE_BUILDCATEGORY + j,
                       TouchOption::Create()->Margin(16, 16, 8, 0));
  }
  const ResourceManager& com = *apdat().resCom_;
  // Runs through 0, 1, 2, 3, holding each for five paints. One arrow subtracts it and the other
  // adds it, so they swing apart together.
  const int bob = loopCounter_ % 20 / 5;
  GameView::AddTouch(g, GameView::ID_ARROW, cx - 77 - bob, top + 39, *com.seb[RESCOM_SEB_SCROLL_ARROW], 0, KEYID_LEFT,
                     TouchOption::Create({20, 5, 20, 5}));
  GameView::AddTouch(g, GameView::ID_ARROW, cx + 72 + bob, top + 39, *com.seb[RESCOM_SEB_SCROLL_ARROW], 1, KEYID_RIGHT,
                     TouchOption::Create({5, 20, 20, 5}));
}

void BuildForm::DrawCells(Graphics& g, int cx, int top) {
  const ResourceManager& com = *apdat().resCom_;
  for (int m = 0; m < 2 * VISIBLE_ROWS; ++m) {
    const int column = m % 2;
    const int row = m / 2;
    const int x = cx - 77 + 78 * column;
    const int y = top + 53 + 54 * row;
    // With scroll 1, cell 3 shows entry 5.
    const int index = m + 2 * scrollValue_;
    g.SetColor(PANEL_BACKING);
    g.FillRect(x - 2, y - 3, 78, 54);
    // The third row uses its own pair of pictures, 4 and 5, where the first two rows use 2 and 3;
    // the odd one of each pair marks the cursor.
    com.DrawSeb(g, x - 2, y - 3, RESCOM_SEB_BUILD_UI, (row < 2 ? 2 : 4) + (index == select_ ? 1 : 0));
    g.NoteBox(static_cast<float>(x - 2), static_cast<float>(y - 3), 78, 54);
    // The left column reaches further left beyond the cell that it draws, so that the ring of a marked cell, drawn
    // around the area, stands on the cell.
    TouchOption* touch = TouchOption::Create(TouchOption::FLAG_MARKER);
    if (column == 0) {
      const TouchMargin& row = view::GetTouchParams(GameView::ID_SLIST).margin;
      touch->Margin(row.left + LEFT_COLUMN_REACH, row.right, row.top, row.bottom);
    }
    GameView::AddTouch(g, GameView::ID_SLIST, cx - 80 + 78 * column, top + 50 + 54 * row, 79, 56,
                       GameView::VALUE_SELECT + index, touch);
    // Comes after the backing and the touch area, so empty cells are still drawn and can still be
    // touched.
    if (index >= Entries().Size()) continue;
    const auto clip = g.ScopedImageClip(x, y - 1, 73, 50);
    DrawEntry(g, Entries()[index], x, y, row, top);
  }
  // The row count is rounded up: seven entries make four rows.
  GameView::AddTouch(g, GameView::ID_VSCROLLBAR2, cx + 77, top + 51, 3, 163, GameView::VALUE_SCROLL,
                     TouchOption::Create({(Entries().Size() + 1) / 2, VISIBLE_ROWS, GameView::VALUE_SELECT}));
  // The cursor's place within the visible cells. Index 5 with scroll 1 gives 3, the right column
  // of the second row, so the finger stands at cx + 67, top + 132. It is drawn last to lie over
  // the cells.
  const int k = select_ - 2 * scrollValue_;
  com.DrawSeb(g, cx + 78 * (k % 2) - 11, 54 * (k / 2) + top + 78, RESCOM_SEB_FINGER_L);
}

void BuildForm::DrawEntry(Graphics& g, const Entry& entry, int x, int y, int row, int top) const {
  if (entry.stock == REMOVAL_TOOL) {
    apdat().resGame_->DrawSeb(g, x + 7, y + 17, RESGAME_SEB_FRM_DESTRUCT, 0);
    return;
  }
  if (entry.stock == SWAP_TOOL) {
    apdat().resCom_->DrawSeb(g, x + 1, y + 5, RESCOM_SEB_MAPCHIP_CHANGE);
    return;
  }
  const ChipModel& model = apdat().chipModel_[entry.model];
  model.Draw(g, x + 7, y + 22);
  model.DrawType(g, x + 20, y + 48);
  GameForm::DrawNoHouseInfo(g, model, x + 13, y);
  if (model.IsNew()) DrawNewMark(g, x + 2, y + 3);
  // Only limited models show a stock.
  if (model.IsLimited()) {
    DrawNumImage(g, RESCOM_SEB_NUM4, ":", entry.stock, "", x + 71, top + 56 + 54 * row, 0, Graphics::ANCHOR_RIGHT);
  }
}

void BuildForm::DrawBottomBar(Graphics& g) const {
  const Entry* entry = Selected();
  if (entry == nullptr) return;
  const int side = GameView::GetInstance().GetSideSoftWidth();
  const auto origin = g.ScopedOrigin(side, SCREEN_HEIGHT - 240, true);
  GameForm::DrawDownBar(g, 0, 218, SCREEN_WIDTH - 2 * side);
  String caption;
  // Stays 0 for the removal tool, which hides the whole wood display below.
  int cost = 0;
  if (entry->stock == REMOVAL_TOOL) {
    caption = player().GetSurvival(data::Survival::TYPE_RECYCLE) != nullptr ? "リサイクル撤去" : "撤去";
  } else if (entry->stock == SWAP_TOOL) {
    caption = "配置交換";
    cost = ChipModel::REPLACE_COST;
  } else {
    const ChipModel& model = apdat().chipModel_[entry->model];
    caption = model.name_;
    cost = model.buildCost_;
  }
  if (cost >= 1) {
    const ResourceManager& com = *apdat().resCom_;
    // The same comparison as in Choose, so a red cost means that choosing this entry brings up the
    // dialog about wood.
    const bool short_ = Wood() < cost;
    const int n = GetNumWidth(cost);
    com.DrawSeb(g, 10, 221, RESCOM_SEB_RESEARCH_POINT_ICON, Player::POINT_WOOD);
    DrawNumImage(g, short_ ? RESCOM_SEB_NUM_RED : RESCOM_SEB_NUM_BLUE, cost, 28, 224);
    // What follows the cost shifts by 9 px per unit of n: with n at 3, the separator stands at 57
    // and the player's wood at 68.
    com.DrawSeb(g, 30 + 9 * n, 223, RESCOM_SEB_NUM_YELLOW_2, 16);
    DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, Wood(), 41 + 9 * n, 224);
    if (short_) DrawBalloon(g, BALLOON_HUSOKU, 32, 221);
  }
  g.SetColor(201, 220, 104);
  g.DrawString(caption, static_cast<float>(GameForm::ANCRX(232)), 224, Graphics::ANCHOR_RIGHT);
}

}  // namespace

SubFormPtr CreateBuild() { return std::make_shared<BuildForm>(); }

}  // namespace orvanta
