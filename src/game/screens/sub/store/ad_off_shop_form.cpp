// The notes on purchases, and the shop of the advert removal.

#include <algorithm>
#include <climits>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/app/my_config.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/web_pages.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/records/report_parts.h"
#include "game/screens/sub/store/store_parts.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/store/market.h"
#include "game/view/game_view.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

// Two forms share this code: a page reader for the purchase notes, and a shop that moves through
// steps. The reader lays its text out anew when the page changes and otherwise just draws it. The
// shop starts a worker in SetUp, and Process waits for it in ProGetList, which either finds the
// product and hands over to ProShop or closes the form with an error. Paint follows the same
// state, so it must cope with a finished worker whose result has not yet been handled.
constexpr int WAITING_FRAMES = 16;

/// The notes on purchases, one page at a time; the pages wrap both ways.
class MarketNotesForm final : public SubForm {
 public:
  MarketNotesForm() : SubForm(TYPE_MARKET_NOTES) {}

  String ToString() const override { return SubForm::ToString() + " page " + page_; }

 private:
  // At least 1 even for an empty list, because Process takes the remainder by it.
  int Pages() const { return std::max(apdat().notesList_.Size(), 1); }

  void SetUp() override {
    textLay_.SetSize(146, 124);
    textLay_.SetLineSpace(6);
    textLay_.SetColor(Rgb(30, 30, 30));
    LayOutPage();
  }

  void LayOutPage() {
    textLay_.SetText(apdat().notesList_.HasIndex(page_) ? apdat().notesList_[page_] : String());
    textLay_.Flush();
  }

  bool Process() override {
    frame_ = frame_ == INT_MAX ? 0 : frame_ + 1;
    const int old = page_;
    if (canvas().CheckKeyPulse(KEY_SELECT) || canvas().CheckKeyRepeat(KEY_RIGHT)) {
      // Both directions wrap: with 3 pages, going on from page 2 gives 0 and going back from 0
      // gives 2. With a single page the number stays the same and nothing is laid out again.
      page_ = (page_ + 1) % Pages();
    } else if (canvas().CheckKeyRepeat(KEY_LEFT)) {
      page_ = (page_ + Pages() - 1) % Pages();
    }
    if (page_ != old) LayOutPage();
    if (IsPushSoftLabel(SOFT_MODORU)) Pop();
    return true;
  }

  void Paint(Graphics& g) override {
    DrawWindow(g, 180, 180, WINDOW_OFFSET_Y, "購入の注意点", page_, Pages(), true);
    DrawBox(g, 8, 27, 166, 147);
    textLay_.Draw(g, 20, 41);
  }

  int page_ = 0;
  TextLayout textLay_;
};

/// The shop of the advert removal. It waits for the store's product tables to be brought up to date, which this game
/// does not do, and so it ends in the connection-error message.
class AdOffShopForm final : public SubForm {
 public:
  enum Step : int { AD_OFF_STEP_GET_LIST, AD_OFF_STEP_SHOP_EXPLAIN };
  enum Command : int { COMMAND_TERMS, COMMAND_BUY };

  // Ties command_ to the touch value that the areas made in Style name, so a touch and the up and
  // down keys choose the same command.
  AdOffShopForm() : SubForm(TYPE_AD_OFF_SHOP) { BindTouchValue(GameView::VALUE_3, command_); }

 private:
  void SetUp() override {
    worker_.Start();
    command_ = COMMAND_BUY;
    processStep_ = AD_OFF_STEP_GET_LIST;
  }
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  bool ProGetList();
  bool ProShop();
  bool Close(bool connectionFailed);
  CommandStyle Style(Command command) const {
    return {.anchor = Graphics::ANCHOR_CENTER,
            .active = command_ == command,
            .cursor = command_ == command,
            .margin = 4,
            .color = COLOR_FONT_BLACK,
            .touch = Drug(Tv(GameView::VALUE_3, command))};
  }

  ExchangeWorker worker_;
  bool downloadResult_ = false;  ///< Whether the product tables were brought up to date.
  // Empty until ProGetList finds the product; Paint draws no shop without it.
  std::optional<MarketConvert::MarketConvertList> adOffItem_;
  int processStep_ = AD_OFF_STEP_GET_LIST;
  int command_ = COMMAND_BUY;
};

bool AdOffShopForm::Process() { return processStep_ == AD_OFF_STEP_GET_LIST ? ProGetList() : ProShop(); }

bool AdOffShopForm::ProGetList() {
  if (worker_.IsRunning()) {
    frame_ = (frame_ + 1) % WAITING_FRAMES;
    return true;
  }
  frame_ = 0;
  processStep_ = AD_OFF_STEP_SHOP_EXPLAIN;
  if (downloadResult_) {
    // Only a list that starts with the advert removal offers it.
    for (const Vector<MarketConvert::MarketConvertList>& list : MarketConvert::listAry) {
      // The empty test must come first, since list[0] needs an element. The first match ends the
      // search.
      if (!list.IsEmpty() && list[0].GetData().type_ == MarketConvert::MarketConvertData::TYPE_AD_OFF) {
        adOffItem_ = list[0];
        return false;
      }
    }
  }
  return Close(true);
}

bool AdOffShopForm::Close(bool connectionFailed) {
  // Holds the form alive while Close runs on, in case Pop lets go of the last other reference.
  const std::shared_ptr<FormBase> self = shared_from_this();
  Pop();
  if (connectionFailed) formMan().Push(CreateHttpConnectErr());
  return true;
}

bool AdOffShopForm::ProShop() {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  // With two commands up and down do the same: 1 - command_ swaps 0 and 1.
  if (canvas().CheckKeyRepeat(KEY_UP) || canvas().CheckKeyRepeat(KEY_DOWN)) command_ = 1 - command_;
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    if (command_ == COMMAND_BUY) {
      try {
        // An exception here closes the shop with the connection error; otherwise it closes without
        // a message.
        MyConfig::ConnectAccessCounter("adoff");
      } catch (const std::exception&) {
        return Close(true);
      }
      return Close(false);
    }
    // Opening the terms leaves the shop in place, and a failure puts a dialog over it.
    if (!Canvas::OpenBrowser(Lib::GetNotesUrl())) Push(MakeDialog(Language::LT("通信に失敗しました")));
    return true;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) Pop();
  return true;
}

void AdOffShopForm::Paint(Graphics& g) {
  if (worker_.IsRunning()) {
    DrawWaitingWindow(*this, g, "\n" + WaitingText("通信中", frame_));
    return;
  }
  // The worker can be done before ProGetList has run again, and then there is nothing to show yet;
  // adOffItem_ is also read below and must hold a value.
  if (processStep_ != AD_OFF_STEP_SHOP_EXPLAIN || !adOffItem_) return;
  const MarketConvert::MarketConvertData& product = adOffItem_->GetData();
  orvanta::DrawWindow(g, 223, 174, WINDOW_OFFSET_Y, "アイテムの購入", true);
  DrawCommand(g, "利用規約を読む(必読)", 111, 27, Style(COMMAND_TERMS));
  DrawBox(g, 9, 41, 204, 109);
  // Drawn from the outside in, each one starting a pixel further in, so the earlier ones remain as
  // borders.
  orvanta::DrawRect(g, 14, 45, 192, 53, Rgb(181, 126, 34));
  orvanta::DrawRect(g, 15, 46, 190, 51, Rgb(242, 227, 205));
  orvanta::FillRect(g, 16, 47, 189, 50, Rgb(84, 186, 228), Rgb(174, 241, 243), 2);
  DrawBox(g, 49, 50, 132, 21);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(product.GetName(), 58, 55);
  g.DrawString(CommaSeparate(product.GetPraice()) + "円", 170, 55, Graphics::ANCHOR_RIGHT);
  apdat().resGame_->DrawSeb(g, 109, 95, RESGAME_SEB_FESKET_LEFT);
  DrawExBox(g, 14, 100, 193, 46);
  g.SetColor(Rgb(150, 105, 85));
  g.DrawString("規約に同意してﾏｰｹｯﾄへ移動", 111, 108, Graphics::ANCHOR_CENTER);
  g.DrawString2("購入後ｹﾞｰﾑを再開するとｹﾞｯﾄ", 111, 127, Graphics::ANCHOR_CENTER);
  DrawCommand(g, "買いに行く", 111, 155, Style(COMMAND_BUY));
  DrawFAQFrame(g, 111, 175);
}

}  // namespace

SubFormPtr CreateMarketNotes() { return std::make_shared<MarketNotesForm>(); }
SubFormPtr CreateAdOffShop() { return std::make_shared<AdOffShopForm>(); }

}  // namespace orvanta
