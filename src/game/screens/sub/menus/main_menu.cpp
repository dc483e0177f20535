/*
 * Runs the column of rows over the game screen, opens the submenus beside it, and draws the point
 * limits, the party's strip and the notes on research and automatic battles. SetUp picks the rows
 * from the player's map and flags, Process turns a chosen row into a form, and Paint leaves the
 * extra panels out while another form is on top. The selected index lives in mainMenuSelect_,
 * which Selection hands to the base class so that moving, drawing and choosing agree.
 */
#include <algorithm>
#include <climits>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/research.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/online/offer_wall_form.h"
#include "game/screens/sub/companions/party_bar.h"
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

constexpr Point MAIN_MENU_POSITION = {5, 28};
/// The top of the party's strip, above the screen's bottom edge.
int PartyTop() { return SubForm::SCREEN_HEIGHT - 43; }

// These are the four flags that ActionMenu tests in its SetUp. A row unlocked there by a further
// flag needs that flag here too, or the submenu could not be reached with that flag alone.
bool HasAnyAction() {
  return std::ranges::any_of(
      std::array{Player::FLAG_RESEARCH_OK, Player::FLAG_ITEM_SHOP_OK, Player::FLAG_GACHA_OK, Player::FLAG_GOLD_SHOP_OK},
      [](int flag) { return player().CheckEventFlag(flag); });
}

// DrawRow does not ask for an icon for MENU_BONUS, so of the rows SetUp adds, the default serves
// only MAIN_MENU_BUILD.
int IconOf(MenuId row) {
  switch (row) {
    case MENU_SYSTEM:
      return RESWINDOW_FRAME_MENU_ICON_SYSTEM;
    case MAIN_MENU_ENEMY:
      return RESWINDOW_FRAME_MENU_ICON_COMPANIONS;
    case MAIN_MENU_ACTION:
      return RESWINDOW_FRAME_MENU_ICON_ACTION;
    case MAIN_MENU_ITEM:
      return RESWINDOW_FRAME_MENU_ICON_ITEMS;
    case MAIN_MENU_INFO:
      return RESWINDOW_FRAME_MENU_ICON_INFO;
    default:
      return RESWINDOW_FRAME_MENU_ICON_BUILD;
  }
}

void DrawSideBox(Graphics& g, int x, int y) {
  // Each outline lies one pixel inside the one before, so its width and height shrink by 2.
  DrawRect(g, x + 3, y, 146, 24, Rgb(147, 103, 67));
  DrawRect(g, x + 4, y + 1, 144, 22, Rgb(73, 48, 18));
  DrawRect(g, x + 5, y + 2, 142, 20, Rgb(233, 170, 100));
  apdat().resCom_->DrawSeb(g, x + 6, y + 3, RESCOM_SEB_MENU_NOTE);
}

/// The researches under way, the first of them as icons.
void DrawResearchNote(Graphics& g, int x, int y) {
  constexpr int MAX_ICONS = 5;
  int count = 0;
  for (const data::Research& research : apdat().researchList_) count += research.IsExeNow() ? 1 : 0;
  if (count == 0) return;

  const ResourceManager& res = *apdat().resWindowItem_;
  DrawSideBox(g, x, y);
  // Icons fill from right to left, the first research rightmost. With 7 under way, place starts at
  // 5 and the icons stand at x + 58, x + 47 and so on down to x + 14; the last two are skipped,
  // but the text still says 7.
  int place = std::min(count, MAX_ICONS);
  for (const data::Research& research : apdat().researchList_) {
    if (!research.IsExeNow() || place == 0) continue;
    const int left = x + 3 + 11 * place--;
    res.DrawSeb(g, left, y + 5, RESWINDOW_RESEARCH_BASE, 0);
    research.DrawIcon(g, left + 1, y + 4);
    DrawNumImage(g, RESCOM_SEB_NUM_MINI, research.end_ + 1, left + 11, y + 12);
  }
  res.DrawSeb(g, x + 80, y + 6, RESWINDOW_RESEARCHING);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(LT("<0>件", count), x + 138, y + 7, Graphics::ANCHOR_RIGHT);
}

/// How much food, wood and medals the player can hold, under the top bar's stock of each.
void DrawPointLimits(Graphics& g) {
  // The positions below suit a strip 240 wide, which this shifts to the screen's right: 238 lands
  // at SCREEN_WIDTH - 2.
  const auto origin = g.ScopedOrigin(SubForm::SCREEN_WIDTH - 240, 0, false);
  const auto limit = [&g](int kind, int right, int most) {
    DrawNumImage(g, RESCOM_SEB_NUM_MINI_WHITE, std::min(player().GetResearchPointMax(kind), most), right, 43, 0,
                 Graphics::ANCHOR_RIGHT);
  };
  apdat().resWindowItem_->DrawSeb(g, 100, 41, RESWINDOW_POINT_LIMITS);
  // INT_MAX as the cap leaves the limit as it is.
  limit(Player::POINT_FOOD, 149, INT_MAX);
  limit(Player::POINT_WOOD, 193, INT_MAX);
  // Five digits are all that fit beside the medals.
  limit(Player::POINT_GOLD, 238, 99999);
}

/// The game screen's menu. One object is pushed again for each opening.
class MainMenu final : public MenuForm {
 public:
  MainMenu() : MenuForm(TYPE_MAIN_MENU, MAIN_MENU_POSITION) {}

 private:
  void SetUp() override {
    mainMenuSelect_ = 0;
    // The object is reused, so without this a second opening would append its rows to the old
    // ones.
    menus_.Clear();
    if (player().IsCurrentMapIsHome()) AddMenu(MAIN_MENU_BUILD);
    AddMenu(MAIN_MENU_ENEMY);
    if (HasAnyAction()) AddMenu(MAIN_MENU_ACTION);
    for (const MenuId row : {MAIN_MENU_ITEM, MAIN_MENU_INFO, MENU_SYSTEM, MENU_BONUS}) AddMenu(row);
  }

  // The base DrawRow compares with select_, which this menu does not move, so the override below
  // has to compare with mainMenuSelect_.
  int& Selection() override { return mainMenuSelect_; }

  bool Process() override {
    // Uses the selection as it stands before FrameMenu. The step of 19 is less than ROW_HEIGHT, so
    // submenus lower down start higher against their row: for index 2 the offset is 38, while the
    // plate begins at 49.
    const Point beside{x_ + 74, y_ + 19 * mainMenuSelect_};
    const std::optional<MenuId> row = FrameMenu();
    if (!row) return IsPushSoftLabel(SOFT_SAVE) ? Leave(CreateSave()) : true;
    switch (*row) {
      case MAIN_MENU_BUILD:
        apdat().eventList_[data::EV_FIRST_BUILD_SELECT].ExeEvent();
        return Push(CreateBuild());
      case MAIN_MENU_ENEMY:
        // Pushed without Leave, so this menu stays directly below, where IsBesideMainMenu looks
        // for it to let the right key choose and the left key back out.
        return Push(CreateEnemyMenu(beside));
      case MAIN_MENU_ACTION:
        return Push(CreateActionMenu(beside));
      case MAIN_MENU_ITEM:
        return Push(CreateItemMenu(beside));
      case MAIN_MENU_INFO:
        return Push(CreateInfoMenu(beside));
      case MENU_SYSTEM:
        return Push(CreateSystemMenu(beside));
      case MENU_BONUS:
        OfferWallForm::ShowOfferwall();
        return Leave();
      default:
        return Leave();
    }
  }

  void Paint(Graphics& g) override {
    if (IsTop()) {
      DrawPointLimits(g);
      // Must be worked out before the origin is reset, because PartyLeft reads the present origin
      // to find the frame on the screen.
      const int left = PartyLeft(g);
      const auto origin = g.ScopedOrigin(0, 0, false);
      DrawBattleMembar(g, left, PartyTop(), Graphics::ANCHOR_LEFT, true);
    }
    DrawMenu(g, mode_ == 0, !IsTop());
  }

  /// The party stands at the screen's left edge, unless the rows reach down to it, as in a window wider than it is
  /// tall: then it stands beside them.
  int PartyLeft(const Graphics& g) const {
    constexpr int GAP = 4;
    const Box frame = GetFrameBox(g);
    const int left = PartyBarLeft();
    // The box is relative to the origin, so the origin is added back. With an origin y of 28 and
    // rows at 0, six rows end at 28 - 2 + 152 = 178 and seven at 202; the strip moves aside once
    // that reaches PartyTop() - 1. The box has its full size even while the menu opens, so the
    // strip does not shift during it.
    if (g.GetOriginY() + frame.y + frame.height < PartyTop() - 1) return left;
    return std::max(left, g.GetOriginX() + frame.x + frame.width + GAP);
  }

  void DrawRow(Graphics& g, int index, const Box& plate) override {
    const MenuId row = menus_[index];
    const bool hasIcon = row != MENU_BONUS;
    const bool selected = index == mainMenuSelect_;
    const int textX = plate.x + (hasIcon ? 28 : 16);
    if (hasIcon) apdat().resWindowItem_->DrawSeb(g, plate.x + 3, plate.y + 2, RESWINDOW_MENU_ICON, IconOf(row));
    GameView::AddTouch(g, GameView::ID_MAINMENU, plate.x, plate.y + 1, plate.width, plate.height,
                       Tv(GameView::VALUE_MAIN_MENU_FOCUS, index));
    if (selected) FillRect(g, textX - 4, plate.y + 4, 56, 16, COLOR_SELECTED_ROW);
    DrawLabel(g, MENU_STR[row], textX, plate.y + 6, Graphics::ANCHOR_LEFT, selected, CheckQuality());

    // The notes stand to the right of the rows, as the submenus do, so they are left out while
    // another form is on top.
    if (!IsTop()) return;
    if (row == MAIN_MENU_ENEMY) DrawAutoBattleNote(g, plate.x + plate.width, plate.y);
    if (row == MAIN_MENU_ACTION) DrawResearchNote(g, plate.x + plate.width, plate.y);
  }

  static void DrawAutoBattleNote(Graphics& g, int x, int y) {
    if (!player().CheckEventFlag(Player::FLAG_AUTO_BATTLE_OK) || !player().IsAutoBattle()) return;
    DrawSideBox(g, x, y);
    // A set frmBattle_ is also what makes EnemyMenu offer MENU_BATTLE_IN, so this text and that
    // row go together.
    const String note = player().frmBattle_ ? "戦闘に参加できます" : "おまかせ戦闘中です";
    DrawLabel(g, note, x + 15, y + 6, Graphics::ANCHOR_LEFT, false, CheckQuality());
  }
};

}  // namespace

SubFormPtr CreateMainMenu() { return std::make_shared<MainMenu>(); }

}  // namespace orvanta
