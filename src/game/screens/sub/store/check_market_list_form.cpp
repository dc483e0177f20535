// The purchase list, which takes bought medals into the game, and the report that a bought product has arrived.

#include <algorithm>
#include <climits>

#include "framework/core/calendar.h"
#include "framework/core/numbers.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/host/touch_option.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/sub/records/report_parts.h"
#include "game/screens/sub/store/market_list.h"
#include "game/screens/sub/store/store_parts.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/events.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_game.h"
#include "generated/res_sound.h"

namespace orvanta {

// Takes logged purchases into the game. The log and the player's history are merged into entries,
// those still to be taken first; the list form shows them and, when one is chosen, plays a short
// animation before it notes the purchase in the history and credits the medals. An entry whose
// payload has no readable type counts as type -1. The list form goes through connecting, listing
// and taking, and Process and Paint both branch on processStep_. The report form announces a new
// product and then opens the list for medals or applies the advert removal.
int MarketEntry::GetType() const {
  const Vector<String> fields = purchase.GetSplitDeveloperPayload();
  if (fields.IsEmpty()) return -1;
  return JInteger::TryParseInt(fields[0]).value_or(-1);
}

// Keeps purchases in the PURCHASED state and puts the receivable ones first, each group in the
// order of the log: with B and D still to be taken, a log of A, B, C, D becomes B, D, A, C.
Vector<MarketEntry> UpdataMarketInfo(const Vector<Market::PurchaseSaveData>& log, const Vector<String>& history) {
  Vector<MarketEntry> receivable;
  Vector<MarketEntry> others;
  for (const Market::PurchaseSaveData& purchase : log) {
    if (purchase.purchaseState_ != Market::PurchaseSaveData::PURCHASED) continue;
    MarketEntry entry{purchase, false};
    // The payload is the key that tells a taken purchase from a new one, so it must be the same
    // string that ProReflection adds to the history. Advert removals cannot be received from the
    // list.
    entry.receivable = !MarketConvert::MarketConvertData::IsAdOfftype(entry.GetType()) &&
                       !history.Contains(purchase.developerPayload_);
    (entry.receivable ? receivable : others).Add(entry);
  }
  for (const MarketEntry& entry : others) receivable.Add(entry);
  return receivable;
}

Vector<MarketEntry> UpdataMarketInfo() {
  return UpdataMarketInfo(Market::GetInstance().GetPurchaseList(), player().marketHistory_);
}

// The month counts from 0 and is shown without padding, while the day is padded to two digits:
// MONTH 2 and day 5 give 3 and 05. The tab parts the values for the two places in the text.
String PurchaseDate(int64_t buyTime) {
  JCalendar calendar = JCalendar::GetInstance();
  calendar.SetTimeInMillis(buyTime);
  const int day = calendar.Get(JCalendar::DAY_OF_MONTH);
  return Language::LT("<0>/<1>購入",
                      String() + (calendar.Get(JCalendar::MONTH) + 1) + "\t" + (day < 10 ? "0" : "") + day);
}

namespace {

constexpr int WAITING_FRAMES = 16;
constexpr int VISIBLE_ROWS = 6;
constexpr int ROW_H = 16;
constexpr int SIGN_GLYPH = 14;  ///< Of the digit sheet.

int EffectFrames() { return std::max(GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT), 1); }

void RunEvent(int id) {
  if (data::FixEvent* event = apdat().eventList_.Find(id)) event->ExeEvent();
}

/// The purchase list: the logged purchases, those not yet taken into the game first. It waits for the log to be
/// brought up to date, which this game does not do, and so it ends in the connection-error message.
class CheckMarketListForm final : public SubForm {
 public:
  enum Step : int { CHECK_MARKET_LIST_STEP_CONNECT, CHECK_MARKET_LIST_STEP_LIST, CHECK_MARKET_LIST_STEP_REFLECTION };

  CheckMarketListForm() : SubForm(TYPE_CHECK_MARKET_LIST) {}

 private:
  void SetUp() override {
    worker_.Start();
    processStep_ = CHECK_MARKET_LIST_STEP_CONNECT;
  }
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  bool ProConnect();
  bool ProList();
  bool ProReflection();
  bool Close(SubFormPtr next);
  // Null when the list is empty or select_ is out of range. The pointer leads into entries_, so it
  // must not be kept once that is filled anew.
  const MarketEntry* Selected() const { return entries_.HasIndex(select_) ? &entries_[select_] : nullptr; }
  void DrawRow(Graphics& g, int index, int y);
  void DrawTaking(Graphics& g, int medals) const;

  ExchangeWorker worker_;
  bool downloadResult_ = false;  ///< Whether the log was brought up to date.
  Vector<MarketEntry> entries_;
  int processStep_ = CHECK_MARKET_LIST_STEP_CONNECT;
  // Updates since the taking began. ProReflection counts it and DrawTaking derives the whole
  // animation from it.
  int takeFrame_ = 0;
};

bool CheckMarketListForm::Process() {
  switch (processStep_) {
    case CHECK_MARKET_LIST_STEP_CONNECT:
      return ProConnect();
    case CHECK_MARKET_LIST_STEP_LIST:
      return ProList();
    case CHECK_MARKET_LIST_STEP_REFLECTION:
      return ProReflection();
    default:
      return true;
  }
}

bool CheckMarketListForm::ProConnect() {
  if (worker_.IsRunning()) {
    frame_ = (frame_ + 1) % WAITING_FRAMES;
    return true;
  }
  entries_ = UpdataMarketInfo();
  frame_ = 0;
  processStep_ = CHECK_MARKET_LIST_STEP_LIST;
  // The failed download is tested first, so it brings the connection error even when the log
  // already holds purchases.
  if (!downloadResult_) return Close(CreateHttpConnectErr());
  if (entries_.IsEmpty()) return Close(MakeDialog(Language::LT("購入履歴がありません\n時間がかかる場合があります")));
  return true;
}

bool CheckMarketListForm::Close(SubFormPtr next) {
  const std::shared_ptr<FormBase> self = shared_from_this();
  Pop();
  formMan().Push(std::move(next));
  return true;
}

bool CheckMarketListForm::ProList() {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  frame_ = frame_ == INT_MAX ? 0 : frame_ + 1;
  select_ = ScrollControl(entries_.Size(), VISIBLE_ROWS, select_);
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    const MarketEntry* entry = Selected();
    // Nothing happens for an empty list, a purchase already taken or an advert removal.
    if (entry == nullptr || !entry->receivable) return true;
    const int medals = entry->GetMedals();
    // The whole amount must fit: with 95 medals and a maximum of 100, a purchase of 5 goes
    // through, but one of 10 runs the event and stays receivable. A purchase without medals skips
    // the test.
    if (medals > 0 &&
        player().GetResearchPoint(Player::POINT_GOLD) + medals > player().GetResearchPointMax(Player::POINT_GOLD)) {
      RunEvent(data::EV_MEDAL_GET_OVER);
      return true;
    }
    takeFrame_ = 0;
    processStep_ = CHECK_MARKET_LIST_STEP_REFLECTION;
  } else if (IsPushSoftLabel(SOFT_MODORU)) {
    Pop();
    WelcomeBackToGoldShops();
  }
  return true;
}

bool CheckMarketListForm::ProReflection() {
  // Waits for the animation, during which no keys are read. If the jump table had 10 entries and
  // the effect 20 frames, updates 1 to 50 would return here and the 51st would credit the
  // purchase.
  if (++takeFrame_ <= static_cast<int>(Human::TJumpTable.size()) + 2 * EffectFrames()) return true;
  const MarketEntry entry = entries_[select_];
  // Noted in the history before the list is rebuilt, so that the entry comes back as taken and
  // cannot be chosen for medals again.
  player().marketHistory_.Add(entry.purchase.developerPayload_);
  if (const int medals = entry.GetMedals(); medals > 0) {
    player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, medals, GET_COIN_TYPE::IN_GAME);
  }
  entries_ = UpdataMarketInfo();
  formMan().DrawAllForms();
  processStep_ = CHECK_MARKET_LIST_STEP_LIST;
  return true;
}

void CheckMarketListForm::Paint(Graphics& g) {
  if (worker_.IsRunning()) {
    DrawWaitingWindow(*this, g, "\n" + WaitingText("通信中", frame_));
    return;
  }
  // The worker has ended but ProConnect has not yet run, so there are no entries to draw.
  if (processStep_ == CHECK_MARKET_LIST_STEP_CONNECT) return;
  const ResourceManager& com = *apdat().resCom_;
  orvanta::DrawWindow(g, 223, 174, WINDOW_OFFSET_Y / 2, "購入情報 ", true);
  apdat().resGame_->DrawSeb(g, 26, 40, RESGAME_SEB_FESKET_RIGHT);
  com.DrawSeb(g, 36, 21, RESCOM_SEB_SIDE_BALLOON);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString2("タッチでゲームに反映します", 119, 24, Graphics::ANCHOR_CENTER);
  DrawBox(g, 9, 41, 204, 109);
  DrawScroll(g, 215, 41, 109, entries_.Size(), VISIBLE_ROWS);
  for (int k = 0; k < VISIBLE_ROWS && scrollValue_ + k < entries_.Size(); ++k)
    DrawRow(g, scrollValue_ + k, 48 + ROW_H * k);
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("現在", 11, 155);
  const MarketEntry* selected = Selected();
  // The -1 for no selection counts as no medals, both here and in DrawTaking.
  const int medals = selected ? selected->GetMedals() : -1;
  if (medals > 0) {
    com.DrawSeb(g, 37, 153, RESCOM_SEB_RESEARCH_POINT_ICON, RESCOM_FRAME_RESEARCH_POINT_ICON_MEDAL);
    DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, player().GetResearchPoint(Player::POINT_GOLD), 76, 156, 0,
                 Graphics::ANCHOR_RIGHT);
  }
  if (processStep_ == CHECK_MARKET_LIST_STEP_REFLECTION) DrawTaking(g, medals);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("タッチでゲット", 122, 155);
  DrawFAQFrame(g, 111, 175);
}

void CheckMarketListForm::DrawRow(Graphics& g, int index, int y) {
  const ResourceManager& com = *apdat().resCom_;
  const MarketEntry& entry = entries_[index];
  const bool r = entry.receivable;
  const int colorA = r ? COLOR_FONT_BLACK : COLOR_FONT_GRAY;
  const int colorB = r ? COLOR_FONT_BLUE : COLOR_FONT_GRAY;
  if (index == select_) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(13, y, 193, 15);
    com.DrawSeb(g, 213, y + 6, RESCOM_SEB_FINGER_L);
  }
  // Rows can be touched while listing but not while taking, because ProReflection finds its entry
  // through select_ after the animation.
  if (processStep_ == CHECK_MARKET_LIST_STEP_LIST) {
    GameView::AddTouch(g, GameView::ID_SLIST, 13, y, 193, 15, GameView::VALUE_SELECT | index,
                       TouchOption::Create(TouchOption::FLAG_MARKER));
  }
  const int type = entry.GetType();
  const int medals = entry.GetMedals();
  if (MarketConvert::MarketConvertData::IsAdOfftype(type)) {
    const Vector<String> fields = entry.purchase.GetSplitDeveloperPayload();
    // The second payload field picks the product. A missing or unreadable one becomes -1, and if
    // no product is found the name is left out.
    const int item = fields.Size() > 1 ? JInteger::TryParseInt(fields[1]).value_or(-1) : -1;
    if (const MarketConvert::MarketConvertData* product = MarketConvert::GetMarketConvertData(type, item)) {
      g.SetColor(colorA);
      g.DrawString(product->GetName(), 90, y + 2, Graphics::ANCHOR_RIGHT);
    }
  } else if (medals > 0) {
    com.DrawSeb(g, 20, y, RESCOM_SEB_RESEARCH_POINT_ICON, RESCOM_FRAME_RESEARCH_POINT_ICON_MEDAL);
    DrawNumImage(g, r ? RESCOM_SEB_NUM_YELLOW_2 : RESCOM_SEB_NUM_BLUE, medals, 59, y + 3, 0, Graphics::ANCHOR_RIGHT);
    g.SetColor(colorA);
    g.DrawString("個ｾｯﾄ", 60, y + 2);
  }
  g.SetColor(colorB);
  g.DrawString(PurchaseDate(entry.purchase.buyTime_), 96, y + 2);
  g.SetColor(colorA);
  g.DrawString(r ? "うけとる" : "取得済", 178, y + 2, Graphics::ANCHOR_CENTER);
}

void CheckMarketListForm::DrawTaking(Graphics& g, int medals) const {
  // Each effect frame shows for two updates, which is why ProReflection waits for twice
  // EffectFrames.
  if (takeFrame_ / 2 < EffectFrames()) DrawEffect(g, 98, 160, RESEFFECT_SEB_GET_EFFECT, takeFrame_ / 2);
  if (medals <= 0) return;
  // The sign, then the digits, each hopping two updates after the one before it.
  const String digits = String() + medals;
  const ResourceManager& com = *apdat().resCom_;
  for (int k = 0; k <= digits.Length(); ++k) {
    // Negative until the glyph's turn comes. For 120 the sign starts at update 0, the 1 at 2, the
    // 2 at 4 and the 0 at 6; before and after its hop a glyph rests at lift 0.
    const int t = takeFrame_ - 2 * k;
    const int lift = t >= 0 && t < static_cast<int>(Human::TJumpTable.size()) ? Human::TJumpTable[t] : 0;
    const int frame = k == 0 ? SIGN_GLYPH : digits[k - 1] - u'0';
    com.DrawSeb(g, 87 + 8 * k, 156 - lift + (k == 0 ? 1 : 0), RESCOM_SEB_NUM_YELLOW_2, frame);
  }
}

/// The report that a bought product has arrived. Medals lead on to the purchase list; the advert removal takes effect.
class ReceivedMarketForm final : public SubForm {
 public:
  explicit ReceivedMarketForm(MarketConvert::MarketConvertData item)
      : SubForm(TYPE_RECEIVED_MARKET), marketItem_(std::move(item)) {}

 private:
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  MarketConvert::MarketConvertData marketItem_;
  int processStep_ = report::STEP_EFFECT;
};

bool ReceivedMarketForm::Process() {
  if (processStep_ != report::STEP_WAIT) {
    // Played before Advance moves the frame on, so the sound marks the start of the effect.
    if (processStep_ == report::STEP_EFFECT && frame_ == 0) PlaySe(RESSND_SE_PINGPONG);
    report::Advance(processStep_, frame_);
    return true;
  }
  // The back label and the keys count from the waiting step on, so the report cannot be dismissed
  // during its animation.
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  report::Advance(processStep_, frame_);
  if (!canvas().CheckKeyPulse(KEY_SELECT) && !IsPushSoftLabel(SOFT_MODORU)) return true;
  // marketItem_ is read after Pop, so the form must stay alive until then.
  const std::shared_ptr<FormBase> self = shared_from_this();
  Pop();
  if (!MarketConvert::MarketConvertData::IsAdOfftype(marketItem_.type_)) {
    player().EventFlagOn(Player::FLAG_SHOW_MENU_MARKET_HISTORY);
    formMan().Push(std::make_shared<CheckMarketListForm>());
    return true;
  }
  WelcomeBackToGoldShops();
  RunEvent(data::EV_OFF_ADVERT);
  // Sets the rotation to follow the device, the same -1 as in the settings form, and does so
  // before the save so that it is kept.
  SetTouchValue(GameView::VALUE_ORIENTATION, -1);
  apdat().SaveSystem();
  return true;
}

void ReceivedMarketForm::Paint(Graphics& g) {
  orvanta::DrawWindow(g, 214, 117, WINDOW_OFFSET_Y, "報告", true);
  DrawBox(g, 6, 24, 202, 84);
  report::DrawStage(g, 11, processStep_, frame_);
  if (processStep_ != report::STEP_EFFECT) {
    // Clips the name to a strip of 86 by 16, so that while it slides it shows in its own field
    // alone.
    const auto clip = g.ScopedImageClip(111, 41, 86, 16);
    g.SetColor(COLOR_FONT_BLUE);
    g.DrawString(marketItem_.GetName(), 121 + report::NameSlide(processStep_, frame_), 43);
  }
  if (processStep_ >= report::STEP_HOP) {
    apdat().resCom_->DrawSeb(g, 107, 47 + report::MarkHop(processStep_, frame_), RESCOM_SEB_FEEL_ICON,
                             RESCOM_FRAME_FEEL_ICON_IMPACT);
  }
  if (processStep_ == report::STEP_WAIT) {
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString("アイテムが無事に", 99, 65);
    g.DrawString("届きました", 99, 82);
    if (frame_ / 8 % 2 == 0) apdat().resCom_->DrawSeb(g, 195, 102, RESCOM_SEB_MINI_ARW, RESCOM_FRAME_MINI_ARW_DOWN);
  }
  AddScreenTouch(g);
}

}  // namespace

SubFormPtr CreateCheckMarketList() { return std::make_shared<CheckMarketListForm>(); }

SubFormPtr CreateRecivedMarket(const MarketConvert::MarketConvertData& item) {
  return std::make_shared<ReceivedMarketForm>(item);
}

}  // namespace orvanta
