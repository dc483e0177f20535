// The item shop: buys and sells equipment, consumables and building models for money, medals or wood, and strengthens
// equipment for medals at the smith's.

#include <climits>
#include <optional>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/touch_option.h"
#include "framework/host/touch_value_accessor.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/english_font.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/items/item_tabs.h"
#include "game/screens/sub/items/shop_goods.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/events.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

using data::ChipModel;
using data::Consumables;
using data::Equip;

// Runs the shop as a set of steps: a greeting event, the mode menu, then either the trading list
// or the smith's list. Process dispatches on step_, and the back key leads from a list to the menu
// and from the menu out of the shop. mode_ decides how goods_ is filled and whether Trade buys or
// sells, while the smith uses smithList_. Both lists share select_ and scrollValue_, which are
// reset whenever a list is opened. The paint methods read the same state and clear newDelete_ on
// the rows they show, which Leave uses to mark them as seen.
enum Step : int { ITEM_SHOP_GREETING, ITEM_SHOP_STEP_MODE_SELECT, ITEM_SHOP_STEP_SHOPPING, ITEM_SHOP_STEP_SMITH };

constexpr int ITEM_SHOP_SHOW_MAX = 6;
// Counted in calls of Process that get past the trade pause, not in time.
constexpr int BALLOON_UPDATES = 40;
// Used for both the length of the pause and the picture drawn during it, so that the two end
// together.
constexpr int TRADE_EFFECT = RESEFFECT_SEB_GET_EFFECT;
// Frame of the money sign within the number strips.
constexpr int MONEY_SIGN = 17;
constexpr int ENGLISH_FONT = 10;
constexpr int RED = Graphics::GetColorOfRGB(255, 0, 0);
constexpr int HEADER = Graphics::GetColorOfRGB(142, 82, 21);
constexpr int COLUMN_LINE = Graphics::GetColorOfRGB(222, 222, 222);
// Frame of the point icon used for prices in medals, both in the goods list and at the smith's.
constexpr int MEDAL_FRAME = 2;
constexpr int WOOD_FRAME = 1;
constexpr int MERCHANT_RIGHT = 1;
constexpr std::array<const char*, ITEM_SHOP_TABS> TAB_LABELS = {"すべて", "そうび", "消耗品", "チップ"};
// Indexed by mode_, as is MODE_BALLOONS below, so the two must keep the same order and length. The
// key handling in ProModeSelect counts on three modes as well.
constexpr std::array<const char*, 3> MODE_LABELS = {"買う", "売る", "装備品の強化"};
constexpr std::array<const char*, 3> MODE_BALLOONS = {"何を買いますか?", "何を売ってくれますか?", "何を強化しますか?"};

using Lib::Text;

// Medals are the player's gold research points; the shop keeps no balance of its own.
int Medals() { return player().GetResearchPoint(Player::POINT_GOLD); }

// The shop's screen, reached from outside this file through CreateItemShop alone.
class ItemShopForm final : public SubForm {
 public:
  ItemShopForm() : SubForm(TYPE_ITEM_SHOP) {}

  void SetTouchValue(int type, int value) override;
  String ToString() const override { return SubForm::ToString() + " mode " + mode_ + " tab " + tab_; }

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  void SetShopBalloon(std::optional<String> text);
  void OpenTab(int tab);
  bool ProModeSelect();
  bool ProShopping();
  bool ProSmith();
  bool Trade(const ShopRow& row);
  /// Back to the mode menu, which keeps the mode.
  bool BackToModes();
  bool Leave();

  // True in the two steps that show rows. Paint uses it to leave the box empty during the greeting
  // and the mode menu.
  bool Listing() const { return step_ == ITEM_SHOP_STEP_SHOPPING || step_ == ITEM_SHOP_STEP_SMITH; }
  // Outside the smith's step this is the size of goods_, so Paint can use one loop and one scroll
  // bar for both lists.
  int ListSize() const { return step_ == ITEM_SHOP_STEP_SMITH ? smithList_.Size() : goods_.Size(); }

  void DrawBalloonOrTabs(Graphics& g);
  void DrawModeMenu(Graphics& g);
  void DrawRowBack(Graphics& g, int index, int b);
  void DrawGoods(Graphics& g, const ShopRow& row, int index, int a);
  void DrawSmithRow(Graphics& g, Equip& equip, int index, int a);
  void DrawSmithHint(Graphics& g);
  void DrawPrice(Graphics& g, const ShopPrice& price, int seb, int a) const;

  int step_ = ITEM_SHOP_GREETING;
  int tab_ = ITEM_SHOP_TAB_ALL;
  Vector<ShopRow> goods_;
  // Points into the equipment table of apdat(), which owns the pieces. Filled when the smith's
  // mode is chosen and cleared on the way back to the menu.
  Vector<Equip*> smithList_;
  // While this holds a text, the merchant and the balloon take the place of the tabs.
  std::optional<String> balloon_;
  int balloonLeft_ = 0;  ///< Updates before the balloon goes.
  int pause_ = 0;        ///< Updates left of the pause after a trade.
};

void ItemShopForm::SetUp() {
  // Every row starts as not drawn, so that closing takes the mark only from what this visit showed.
  for (Equip& equip : apdat().equipList_) equip.newDelete_ = true;
  for (Consumables& item : apdat().consList_) item.newDelete_ = true;
  for (ChipModel& model : apdat().chipModel_) model.newDelete_ = true;
}

// Handles a touch on a shop tab and leaves other values to the base class. The balloon is removed
// first, because the tabs would otherwise stay hidden behind it.
void ItemShopForm::SetTouchValue(int type, int value) {
  if (touch_value::Type(type) != GameView::VALUE_SHOP_TAB) {
    SubForm::SetTouchValue(type, value);
    return;
  }
  SetShopBalloon(std::nullopt);
  OpenTab(value);
}

// Text and counter are set together: a text starts the full count, no text sets it to 0. The text
// is tested before it is moved away.
void ItemShopForm::SetShopBalloon(std::optional<String> text) {
  balloonLeft_ = text ? BALLOON_UPDATES : 0;
  balloon_ = std::move(text);
}

// Rebuilds the goods for the current mode, so mode_ must be set before the call. The selection and
// the scroll position go back to the top, as the old ones may lie outside the new list.
void ItemShopForm::OpenTab(int tab) {
  tab_ = tab;
  goods_ = GetShoppingList(mode_, tab);
  select_ = 0;
  scrollValue_ = 0;
}

bool ItemShopForm::Process() {
  // While a trade's effect runs, the update ends here: no keys are read, and neither the balloon's
  // counter nor frame_ moves.
  if (pause_ > 0) {
    --pause_;
    return true;
  }
  // The counter is tested before it is lowered, so a text set with 40 survives 40 updates and goes
  // on the 41st. Clearing sets the counter back to 0, which keeps it from running ever further
  // below zero.
  if (balloonLeft_-- <= 0) SetShopBalloon(std::nullopt);
  frame_ = frame_ == INT_MAX ? 0 : frame_ + 1;
  switch (step_) {
    case ITEM_SHOP_GREETING:
      // The first-visit event is tried first; the ordinary greeting is run when that one reports
      // that it did not run.
      if (!apdat().eventList_[data::EV_SHOP_FIRST_GREETING].ExeEvent()) {
        apdat().eventList_[data::EV_SHOP_GREETING].ExeEvent();
      }
      // The greeting takes a single update, after which the step does not return to it.
      step_ = ITEM_SHOP_STEP_MODE_SELECT;
      return true;
    case ITEM_SHOP_STEP_MODE_SELECT:
      return ProModeSelect();
    case ITEM_SHOP_STEP_SHOPPING:
      return ProShopping();
    default:
      return ProSmith();
  }
}

bool ItemShopForm::ProModeSelect() {
  // Set again on every update, so the welcome does not run out while the menu is open.
  SetShopBalloon("いらっしゃい");
  Canvas& keys = canvas();
  // Both directions stay in 0 to 2 without negative values: up from 0 gives 2 % 3 = 2, down from 2
  // gives 6 % 3 = 0.
  if (keys.CheckKeyRepeat(KEY_UP)) mode_ = (mode_ + 2) % 3;
  if (keys.CheckKeyRepeat(KEY_DOWN)) mode_ = (mode_ + 4) % 3;
  if (keys.CheckKeyPulse(KEY_SELECT)) {
    // Replaces the welcome set above in the same update, so the question is what shows when the
    // list opens.
    SetShopBalloon(MODE_BALLOONS[static_cast<size_t>(mode_)]);
    select_ = 0;
    // The smith has no tabs, so his list is built here from the found equipment. The other modes
    // go through OpenTab, which also resets the scroll position.
    if (mode_ == ITEM_SHOP_MODE_SMITH) {
      scrollValue_ = 0;
      smithList_.Clear();
      for (Equip& equip : apdat().equipList_) {
        if (equip.IsFound()) smithList_.Add(&equip);
      }
      step_ = ITEM_SHOP_STEP_SMITH;
    } else {
      OpenTab(ITEM_SHOP_TAB_ALL);
      step_ = ITEM_SHOP_STEP_SHOPPING;
    }
    return true;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) return Leave();
  return true;
}

// Plays the farewell, then marks as seen every row drawn during this visit. SetUp has set
// newDelete_ on all rows, and drawing clears it, so a row that was not shown keeps its mark.
bool ItemShopForm::Leave() {
  if (!apdat().eventList_[data::EV_SHOP_FIRST_END_TALK].ExeEvent()) {
    apdat().eventList_[data::EV_SHOP_END_TALK].ExeEvent();
  }
  const auto seen = [](auto& table) {
    for (auto& row : table) {
      if (!row.newDelete_) row.MarkSeen();
    }
  };
  seen(apdat().equipList_);
  seen(apdat().consList_);
  seen(apdat().chipModel_);
  return Pop();
}

bool ItemShopForm::BackToModes() {
  // Clearing the lists also removes their pointers into the tables; the next mode chosen fills its
  // list afresh.
  goods_.Clear();
  smithList_.Clear();
  select_ = 0;
  scrollValue_ = 0;
  step_ = ITEM_SHOP_STEP_MODE_SELECT;
  return true;
}

bool ItemShopForm::ProShopping() {
  Canvas& keys = canvas();
  int tab = tab_;
  // Adding 3 steps back and adding 5 steps forward, wrapped by ITEM_SHOP_TABS. With four tabs, 0
  // goes back to 3, and 3 goes on to 8 % 4 = 0.
  if (keys.CheckKeyRepeat(KEY_LEFT)) tab = (tab + 3) % ITEM_SHOP_TABS;
  if (keys.CheckKeyRepeat(KEY_RIGHT)) tab = (tab + 5) % ITEM_SHOP_TABS;
  // An unchanged tab skips this, so the balloon and the selection survive updates without a tab
  // key.
  if (tab != tab_) {
    SetShopBalloon(std::nullopt);
    OpenTab(tab);
  }
  // An empty list has no row to move to, so the selection stays at 0 and HasIndex below refuses
  // the key.
  if (!goods_.IsEmpty()) select_ = ScrollControl(goods_.Size(), ITEM_SHOP_SHOW_MAX, select_);
  if (keys.CheckKeyPulse(KEY_SELECT) && goods_.HasIndex(select_)) {
    formMan().DrawAllForms();
    return Trade(goods_[select_]);
  }
  if (IsPushSoftLabel(SOFT_MODORU)) return BackToModes();
  return true;
}

// BuyGoods and SellGoods carry out the deal and report it; this method shows the outcome. A
// refused deal may still bring a balloon with a message, but it gets no sound, pause or effect.
bool ItemShopForm::Trade(const ShopRow& row) {
  const bool buying = mode_ == ITEM_SHOP_MODE_BUY;
  const Deal deal = buying ? BuyGoods(row) : SellGoods(row);
  if (!deal.balloon.IsEmpty()) SetShopBalloon(deal.balloon);
  if (deal.outcome != Deal::DONE) return true;
  PlaySe(buying ? RESSND_SE_KIRAN : RESSND_SE_01);
  // Blocks input for as long as the effect lasts, which also keeps a repeated key press from
  // trading again at once. DrawGoods derives the effect's frame from this counter.
  pause_ = GetEffectMaxFrame(TRADE_EFFECT);
  // firstFind must be set for building models alone, since std::get throws for a row of another
  // type.
  if (deal.firstFind) {
    const ChipModel& model = *std::get<ChipModel*>(row);
    Push(CreateFindChip(model.findEvMsg_, model.id_));
  }
  return true;
}

bool ItemShopForm::ProSmith() {
  // The answer to the question asked below is read at the start of a later update. Result 0 is the
  // first of its two choices, the yes; select_ still names the piece that was asked about.
  if (const SubFormPtr answered = TakeDialog()) {
    if (answered->result_ == 0 && smithList_.HasIndex(select_)) return Push(CreateSmithEquip(*smithList_[select_]));
  }
  if (!smithList_.IsEmpty()) select_ = ScrollControl(smithList_.Size(), ITEM_SHOP_SHOW_MAX, select_);
  if (canvas().CheckKeyPulse(KEY_SELECT) && smithList_.HasIndex(select_)) {
    Equip& equip = *smithList_[select_];
    // A piece that cannot be strengthened further is turned away before its cost is read.
    if (!equip.IsStrengthen()) return Push(MakeDialog("これ以上強化できません"));
    // The strengthening screen takes the medals once the player has seen its result.
    const int cost = equip.GetStrengthenCost();
    if (Medals() < cost) return Push(CreatePointCheckDialog(Player::POINT_GOLD));
    // The values are joined by tabs and fill the placeholders in order: <0> the medals' name, <1>
    // the cost, <2> the piece. Changing the order here means changing the text too, translations
    // included.
    const String args = Player::GetPointName(Player::POINT_GOLD) + "\t" + cost + "\t" + equip.name_;
    return Push(LT("<0><1>個を使い\n<2>を強化しますか", args), "はい\tいいえ");
  }
  if (IsPushSoftLabel(SOFT_MODORU)) return BackToModes();
  return true;
}

// ---- Drawing.

void ItemShopForm::Paint(Graphics& g) {
  orvanta::DrawWindow(g, 223, 174, WINDOW_OFFSET_Y, "ゴルバステ商会", true);
  // The smith's list has column headings where the other steps show the balloon or the tabs.
  if (step_ == ITEM_SHOP_STEP_SMITH) {
    Text(g, "装備名", 32, 27, HEADER);
    Text(g, "費用", 169, 27, HEADER);
  } else {
    DrawBalloonOrTabs(g);
  }
  DrawBox(g, 9, 41, 204, 109);
  if (Listing()) {
    DrawScroll(g, 215, 41, 109, ListSize(), ITEM_SHOP_SHOW_MAX);
    for (int n = 0; n < ITEM_SHOP_SHOW_MAX && scrollValue_ + n < ListSize(); ++n) {
      const int index = scrollValue_ + n;
      const int a = 53 + 17 * n;
      DrawRowBack(g, index, a - 8);
      if (step_ == ITEM_SHOP_STEP_SMITH) {
        DrawSmithRow(g, *smithList_[index], index, a);
      } else {
        DrawGoods(g, goods_[index], index, a);
      }
    }
    // Drawn after the rows, as the highlight of the selected row would otherwise cover the column
    // lines.
    g.SetColor(COLUMN_LINE);
    g.FillRect(125, 42, 2, 107);
    g.FillRect(187, 42, 2, 107);
  }
  // HasIndex covers an empty tab, where select_ is 0 but no goods exist.
  if (step_ == ITEM_SHOP_STEP_SHOPPING && goods_.HasIndex(select_)) {
    const String explain = std::visit(
        [](const auto* goods) -> String {
          if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*goods)>, Equip>) {
            return goods->GetExplain();
          } else {
            return goods->explain_;
          }
        },
        goods_[select_]);
    g.SetColor(COLOR_FONT_BLUE);
    DrawFittedString(g, explain, 111, 155, 204, Graphics::ANCHOR_CENTER);
  }
  if (step_ == ITEM_SHOP_STEP_SMITH) DrawSmithHint(g);
  if (step_ == ITEM_SHOP_STEP_MODE_SELECT) DrawModeMenu(g);
}

void ItemShopForm::DrawBalloonOrTabs(Graphics& g) {
  // Returning here also leaves the tabs' touch areas unregistered while the balloon is up; the
  // left and right keys still change the tab.
  if (balloon_) {
    apdat().resGame_->DrawSeb(g, 26, 40, RESGAME_SEB_MERCHANT, MERCHANT_RIGHT);
    apdat().resCom_->DrawSeb(g, 36, 21, RESCOM_SEB_SIDE_BALLOON);
    Text(g, *balloon_, 111, 24, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
    return;
  }
  DrawItemTabs(g, TAB_LABELS, tab_, GameView::VALUE_SHOP_TAB);
  // The arrows switch between two pictures every 12 counts of frame_, so the cycle takes 24.
  DrawItemTabArrows(g, tab_, frame_ / 12 % 2);
}

void ItemShopForm::DrawModeMenu(Graphics& g) {
  if (CheckQuality()) {
    const auto dim = g.ScopedRenderMode(Graphics::OP_ADD, 128, 127);
    g.SetColor(Graphics::BLACK);
    g.FillRect(0, 0, 223, 174);
  }
  // Centres the menu and makes its corner the origin for everything below, touch areas included.
  g.SetOrigin((SCREEN_WIDTH - 142) / 2, WINDOW_OFFSET_Y + (SCREEN_HEIGHT - 81) / 2);
  DrawMiniWindow(g, 0, 0, 142, 81);
  DrawBox(g, 9, 3, 127, 71);
  g.SetColor(COLOR_COMMAND_BG);
  // The lines are 21 apart, so the highlight lies at 10, 31 or 52. The labels and touch areas
  // below use the same spacing and must move with it.
  g.FillRect(14, 10 + 21 * mode_, 118, 16);
  apdat().resCom_->DrawSeb(g, 12, 18 + 21 * mode_, RESCOM_SEB_FINGER_R);
  for (int i = 0; i < static_cast<int>(MODE_LABELS.size()); ++i) {
    Text(g, MODE_LABELS[static_cast<size_t>(i)], 71, 12 + 21 * i, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
    GameView::AddTouch(g, GameView::ID_DLGSEL, 14, 10 + 21 * i, 118, 16, GameView::VALUE_MODE + i);
  }
  // Puts the origin back to 0, 0, so later drawing is not shifted by the menu's position.
  g.SetOrigin(0, 0);
}

// b is the top of the line. Drawn before the row's content, which would otherwise be covered by
// the highlight.
void ItemShopForm::DrawRowBack(Graphics& g, int index, int b) {
  if (index == select_) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(13, b, 197, 15);
  }
  GameView::AddTouch(g, GameView::ID_SLIST, 13, b, 197, 15, GameView::VALUE_SELECT + index,
                     TouchOption::Create(TouchOption::FLAG_MARKER));
}

// Money is written as a number that ends at 176, with its sign right after it. Medals and wood
// show their icon first and then the amount centred on 168. seb is the number strip that sets the
// colour.
void ItemShopForm::DrawPrice(Graphics& g, const ShopPrice& price, int seb, int a) const {
  const ResourceManager& com = *apdat().resCom_;
  if (price.currency == ShopPrice::MONEY) {
    DrawNumImage(g, seb, price.amount, 176, a - 5, 0, Graphics::ANCHOR_RIGHT);
    // Taken from the same strip as the digits, so an unpayable price turns red together with its
    // sign.
    com.DrawSeb(g, 177, a - 5, seb, MONEY_SIGN);
    return;
  }
  com.DrawSeb(g, 136, a - 8, RESCOM_SEB_RESEARCH_POINT_ICON,
              price.currency == ShopPrice::MEDALS ? MEDAL_FRAME : WOOD_FRAME);
  DrawNumImage(g, seb, price.amount, 168, a - 5, 0, Graphics::ANCHOR_CENTER);
}

void ItemShopForm::DrawGoods(Graphics& g, const ShopRow& row, int index, int a) {
  const ResourceManager& com = *apdat().resCom_;
  const int b = a - 8;
  const bool buying = mode_ == ITEM_SHOP_MODE_BUY;
  // Selling costs nothing, so names and prices turn red in the buying mode alone.
  const bool payable = !buying || CanPay(row);
  const bool english = Language::English();
  std::visit(
      [&](auto* goods) {
        using T = std::remove_pointer_t<decltype(goods)>;
        // Drawing counts as showing: Leave removes the new mark from rows where this is false.
        goods->newDelete_ = false;
        // Consumables start their name 3 further right than the others. Building models have no
        // icon here but keep the same column as equipment.
        int nameX = 32;
        if constexpr (std::is_same_v<T, Equip>) {
          goods->DrawIcon(g, 14, b);
        } else if constexpr (std::is_same_v<T, Consumables>) {
          goods->DrawIcon(g, 14, b);
          nameX = 35;
        }
        {
          // The block limits the font object to the name; the numbers and marks that follow are
          // drawn after it is gone.
          const auto font = EnglishFont(g, ENGLISH_FONT);
          Text(g, goods->name_, nameX, a - 6, payable ? COLOR_FONT_BLACK : RED);
        }
        if (goods->IsNew()) DrawNewMark(g, 2, a - 5);
        if constexpr (std::is_same_v<T, Equip>) {
          com.DrawSeb(g, english ? 116 : 105, a, RESCOM_SEB_STAR, 1);
          const int slots = goods->GetStrengthenNum();
          if (slots > 1) DrawNumImage(g, RESCOM_SEB_NUM_MINI, slots, english ? 119 : 108, a - 1);
        }
        DrawNumImage(g, RESCOM_SEB_NUM_BLUE, goods->num_, 200, a - 5, 0, Graphics::ANCHOR_CENTER);
      },
      row);
  DrawPrice(g, buying ? BuyPrice(row) : SalePrice(row), payable ? RESCOM_SEB_NUM_BLUE : RESCOM_SEB_NUM_RED, a);
  // The effect plays on the selected row. pause_ counts down, so the frame counts up: with a
  // length of 8, a pause_ of 8 gives frame 0 and a pause_ of 1 gives frame 7.
  if (index == select_ && pause_ > 0) {
    DrawEffect(g, 201, a - 1, TRADE_EFFECT, GetEffectMaxFrame(TRADE_EFFECT) - pause_);
  }
}

// Shows one piece with its star and the price of strengthening it, which turns red when the medals
// do not cover it. Here too the row is marked as drawn for Leave.
void ItemShopForm::DrawSmithRow(Graphics& g, Equip& equip, int /*index*/, int a) {
  const ResourceManager& com = *apdat().resCom_;
  const bool english = Language::English();
  const int b = a - 8;
  equip.newDelete_ = false;
  equip.DrawIcon(g, 14, b);
  {
    const auto font = EnglishFont(g, ENGLISH_FONT);
    Text(g, equip.name_, 32, a - 6, COLOR_FONT_BLACK);
  }
  com.DrawSeb(g, english ? 136 : 110, a, RESCOM_SEB_STAR, 1);
  if (equip.GetStrengthenNum() > 0) {
    DrawNumImage(g, RESCOM_SEB_NUM_MINI, equip.GetStrengthenNum(), english ? 139 : 113, a - 1);
  }
  // A piece at its limit shows the maximum sign in the price column, and its cost is not asked
  // for.
  if (!equip.IsStrengthen()) {
    com.DrawSeb(g, 166, a - 5, RESCOM_SEB_MAX);
    return;
  }
  const int cost = equip.GetStrengthenCost();
  com.DrawSeb(g, 163, b, RESCOM_SEB_RESEARCH_POINT_ICON, MEDAL_FRAME);
  DrawNumImage(g, Medals() < cost ? RESCOM_SEB_NUM_RED : RESCOM_SEB_NUM_BLUE, cost, 186, a - 5);
}

// Writes the line under the list: what strengthening may raise and the number from
// GetStrengthenNum, or why it is not possible. With an empty list the message goes inside the box,
// at the height of the first row.
void ItemShopForm::DrawSmithHint(Graphics& g) {
  if (smithList_.IsEmpty()) {
    Text(g, "強化できるものがありません", 111, 48, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
    return;
  }
  if (!smithList_.HasIndex(select_)) return;
  const Equip& equip = *smithList_[select_];
  if (!equip.IsStrengthen()) {
    Text(g, "これ以上強化できません", 111, 155, RED, Graphics::ANCHOR_CENTER);
    return;
  }
  Text(g, LT("<0>がｱｯﾌﾟするかも", equip.GetStrengthenStr()), 14, 155, COLOR_FONT_BLACK);
  // Starts further left in English, at 140 instead of 166, which leaves more room for the text.
  Text(g, LT("残り<0>回", equip.GetStrengthenNum()), Language::English() ? 140 : 166, 155, COLOR_FONT_BLACK);
}

}  // namespace

SubFormPtr CreateItemShop() { return std::make_shared<ItemShopForm>(); }

}  // namespace orvanta
