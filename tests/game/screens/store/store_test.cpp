/*
 * Runs the screens around buying and receiving medals: purchase lists, arrival reports, the
 * inquiry, code and recovery forms, and the bonus for installed apps. The sorting of purchases is
 * tested by a direct call; the other tests start on the island, push one screen and drive it by
 * keys, touches and typed text. Screens that need an exchange with a server are expected to fail,
 * so those tests follow the error or retry path to its end. The bonus tests share the app list,
 * the medal count and the flag for the first talks, and set that flag before opening the screen.
 * The last fixture compares drawn pictures pixel by pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "framework/core/calendar.h"
#include "framework/core/property.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/app/form_manager.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/install.h"
#include "game/gameutil/real_time.h"
#include "game/screens/sub/store/bonus_old_purchase_form.h"
#include "game/screens/sub/store/market_list.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/constants.h"
#include "game/state/save_slots.h"
#include "game/state/share_code.h"
#include "game/view/game_view.h"
#include "generated/events.h"
#include "generated/res_windowitem.h"
#include "platform/engine/bitmap.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using Data = MarketConvert::MarketConvertData;

// The payload carries the type and the id with a tab between them: Purchase(42, "5") yields the
// product "product_42" and the payload "42\t5".
Market::PurchaseSaveData Purchase(int type, const std::string& id, int state = Market::PurchaseSaveData::PURCHASED) {
  Market::PurchaseSaveData purchase;
  purchase.productID_ = String("product_") + type;
  purchase.developerPayload_ = String() + type + "\t" + String(id);
  purchase.purchaseState_ = state;
  return purchase;
}

TEST(MarketList, ListsWhatMayBeTakenFirstAndNeverAnAdvertRemoval) {
  const Vector<Market::PurchaseSaveData> log = {
      Purchase(Data::TYPE_AD_OFF, "1"),
      Purchase(Data::TYPE_MEDAL_35, "2"),
      Purchase(Data::TYPE_MEDAL_10, "3"),
      Purchase(Data::TYPE_MEDAL_100, "4", 1),
      Purchase(42, "5"),
      Purchase(106, "6"),
  };
  // A purchase counts as already received when its payload is in the history; here that is the
  // pack of 10.
  const Vector<String> history = {log[2].developerPayload_};
  const Vector<MarketEntry> list = UpdataMarketInfo(log, history);
  std::vector<std::string> order;
  for (const MarketEntry& entry : list) {
    order.push_back(entry.purchase.developerPayload_.ToUtf8() + (entry.receivable ? " +" : " -"));
  }
  // Receivable entries come first, and each group keeps the order of the log. The pack of 100,
  // whose state is 1, is dropped altogether. The advert removal (type 0), the pack in the history
  // (1) and type 106 are listed but cannot be received.
  EXPECT_EQ(order, (std::vector<std::string>{"2\t2 +", "42\t5 +", "0\t1 -", "1\t3 -", "106\t6 -"}));
  EXPECT_EQ(list[0].GetMedals(), 35);
  EXPECT_EQ(list[1].GetMedals(), -1) << "a product that is no pack gives no medals";

  // A payload whose type is not a number still gives an entry, with -1 as its type.
  Market::PurchaseSaveData broken;
  broken.developerPayload_ = "x\ty";
  EXPECT_EQ(UpdataMarketInfo({broken}, {})[0].GetType(), -1);
}

class StoreTest : public GameTest {
 protected:
  using GameTest::GameTest;
  void SetUp() override {
    GameTest::SetUp();
    // Past the opening talk, to the island itself.
    driver.Frames(10);
    // Select is pressed once per round until a single form is left, the island itself.
    driver.Until(
        [&] {
          if (FormManager::GetInstance().GetFormsNum() == 1) return true;
          driver.Key("select");
          return false;
        },
        "the island");
  }

  // Three frames let the screen start, and let one that fails at once put its error on top before
  // the test looks.
  SubFormPtr Open(SubFormPtr form) {
    FormManager::GetInstance().Push(form);
    driver.Frames(3);
    return form;
  }
  // The island's form is no SubForm, so the cast gives null and the result is -1, which equals
  // none of the types compared here.
  static SubFormType TopType() {
    const auto top = std::dynamic_pointer_cast<SubForm>(FormManager::GetInstance().GetTopForm());
    return top ? top->type_ : static_cast<SubFormType>(-1);
  }
  static int Runs(int event) { return apdat().eventList_[event].exeNum_; }
};

TEST_F(StoreTest, TheScreensThatWaitForAnExchangeEndInTheConnectionError) {
  for (const auto& make : {CreateCheckMarketList, CreateAdOffShop}) {
    const SubFormPtr form = Open(make());
    // The screen has already ended itself while its error still stands on top; the key press below
    // closes the error, not the screen.
    EXPECT_FALSE(form->CheckUsable()) << form->ToString();
    EXPECT_EQ(TopType(), TYPE_HTTP_CONNECT_ERR);
    driver.Key("select");
    driver.Frames(2);
    EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), 1);
  }
}

TEST_F(StoreTest, AnArrivedMedalPackLeadsToThePurchaseListAndAnAdvertRemovalEndsTheAdverts) {
  Data pack;
  pack.type_ = Data::TYPE_MEDAL_100;
  pack.showNameEnglish_ = "100 Medals";
  const SubFormPtr report = Open(CreateRecivedMarket(pack));
  driver.UntilText("arrived safely.");
  driver.ExpectText("100 Medals");
  driver.Click(240, 300);
  driver.Frames(3);
  EXPECT_FALSE(report->CheckUsable());
  // Receiving a pack also opens the way to the purchase history in the menu, through this flag.
  EXPECT_TRUE(player().CheckEventFlag(Player::FLAG_SHOW_MENU_MARKET_HISTORY));
  // The list waits for an exchange that is not made.
  EXPECT_EQ(TopType(), TYPE_HTTP_CONNECT_ERR);
  driver.Key("select");
  driver.Frames(2);

  Data adOff;
  adOff.type_ = Data::TYPE_AD_OFF;
  Open(CreateRecivedMarket(adOff));
  driver.UntilText("arrived safely.");
  // Leaving by the soft key must count as receiving too, just as the touch did for the pack.
  driver.Key("soft2");
  driver.Frames(3);
  EXPECT_EQ(Runs(data::EV_OFF_ADVERT), 1);
}

TEST_F(StoreTest, TheOldPurchaseBonusShowsItsTextWholeBeforeTheSecondPressCloses) {
  EXPECT_EQ(MarketText::GetText(12), MarketText::GetText(2));
  const SubFormPtr report = Open(CreateBonusOldPurchase(12));
  driver.ExpectText("Bonus    12 medals");
  // The form's step is read from its debug string. Pressing before step 3 would meet an earlier
  // stage of the report and upset the count of presses below.
  driver.Until([&] { return report->ToString().ToUtf8().find("step 3") != std::string::npos; }, "the wait");
  driver.Key("select");
  driver.Frames(2);
  EXPECT_TRUE(report->CheckUsable()) << "the first press only shows the whole text";
  // The second press is a touch, so the test covers both ways of going on.
  driver.Click(240, 300);
  driver.Frames(2);
  EXPECT_FALSE(report->CheckUsable());
}

TEST_F(StoreTest, TheOldPurchaseNoteFitsOnItsPlate) {
  const SubFormPtr report = Open(CreateBonusOldPurchase(12));
  driver.Until([&] { return report->ToString().ToUtf8().find("step 3") != std::string::npos; }, "the wait");
  driver.Frames(2);
  // The plate hangs from the middle of its top; both lines are centred on that middle, the first 3 below it.
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  // These bounds are in game pixels and relative to the point where the plate hangs, while text
  // rectangles are in window pixels. Hence the factor `scale` in each sum below.
  const SpriteBounds plate = apdat().resWindowItem_->seb[RESWINDOW_FAQ_FRAME]->GetBoundingRect(0);
  const platform::DrawnText* first = nullptr;
  const platform::DrawnText* second = nullptr;
  for (const platform::DrawnText& text : driver.Texts()) {
    if (text.text == MarketText::GetText(MarketText::ROW_NOTE_1).ToUtf8()) first = &text;
    if (text.text == MarketText::GetText(MarketText::ROW_NOTE_2).ToUtf8()) second = &text;
  }
  // Both lines are found by their exact text, so a line that was split or shortened in drawing
  // fails here.
  ASSERT_TRUE(first && second);
  const float middle = static_cast<float>(first->rect.x) + static_cast<float>(first->rect.width) / 2;
  // Works back from the first line to the hanging point, then to the plate's top edge. At a scale
  // of 2, a line at y = 106 puts the hanging point at 106 - 6 = 100.
  const float top = static_cast<float>(first->rect.y) - 3 * scale + static_cast<float>(plate.y) * scale;
  for (const platform::DrawnText* line : {first, second}) {
    EXPECT_GE(static_cast<float>(line->rect.x), middle + static_cast<float>(plate.x) * scale) << line->text;
    EXPECT_LE(static_cast<float>(line->rect.x + line->rect.width),
              middle + static_cast<float>(plate.x + plate.w) * scale)
        << line->text;
    EXPECT_LE(static_cast<float>(line->rect.y + line->rect.height), top + static_cast<float>(plate.h) * scale)
        << line->text;
  }
}

TEST_F(StoreTest, TheNotesOfOnePageStayOnIt) {
  const SubFormPtr notes = Open(CreateMarketNotes());
  driver.ExpectText("About Purchases");
  // None of these keys may turn the page or close the screen, as there is just one page.
  for (const char* key : {"select", "right", "left"}) driver.Key(key);
  EXPECT_NE(notes->ToString().ToUtf8().find("page 0"), std::string::npos);
  driver.Key("soft2");
  driver.Frames(2);
  EXPECT_FALSE(notes->CheckUsable());
}

TEST_F(StoreTest, AnInquiryNeedsANameAndEverySendingAsksToRetry) {
  const SubFormPtr form = Open(CreateUserSend());
  // The rows are name, inquiry and command, so two steps down reach the command. The selection
  // wraps at both ends, which the later single steps rely on.
  driver.Key("down");
  driver.Key("down");
  driver.Key("select");
  driver.UntilText("Please enter your name");
  driver.Key("select");
  driver.Frames(2);

  driver.Key("down");  // From the command round to the name.
  driver.Key("select");
  driver.Type("   ");
  driver.Frames(2);
  // Up from the name wraps round to the command.
  driver.Key("up");
  driver.Key("select");
  driver.Frames(2);
  EXPECT_TRUE(driver.IsDialogOpen() || TopType() == TYPE_DIALOG) << "a name of blanks is no name";
  driver.Key("select");
  driver.Frames(2);

  driver.Key("down");
  driver.Key("select");
  driver.Type("Mio");
  driver.Frames(2);
  driver.ExpectText("Mio");
  driver.Key("up");
  driver.Key("select");
  driver.UntilText("E=0");
  // Yes sends once more and meets the same error, so the question has to come back; No then closes
  // the form.
  driver.ClickText("Yes");
  driver.Frames(3);
  driver.UntilText("E=0");
  driver.ClickText("No");
  driver.Frames(3);
  EXPECT_FALSE(form->CheckUsable());
}

TEST_F(StoreTest, ACodeThatCannotBeDecodedSaysSoAndAGoodOneShowsItsText) {
  const SubFormPtr form = Open(CreatePassDecode());
  driver.Key("select");
  driver.Type("not a code");
  driver.Frames(2);
  driver.ExpectText("Could not decode it");
  driver.ExpectText("not a code");

  const std::string plain = "island=Testholm";
  // The code is made by the encoder at run time, which makes this a round trip through encoder and
  // screen. The span leaves out the string's terminating zero.
  const String code = PasswordEncode(std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()));
  driver.Key("select");
  driver.Type(code.ToUtf8());
  driver.Frames(2);
  driver.ExpectText(plain);
  driver.Key("soft2");
  driver.Frames(2);
  EXPECT_FALSE(form->CheckUsable());
}

TEST_F(StoreTest, RecoveryDataIsAskedForAndEveryInquiryFails) {
  const SubFormPtr back = Open(CreateRecoveryReceive());
  driver.Key("soft2");
  driver.Frames(3);
  EXPECT_FALSE(back->CheckUsable()) << "backing out of the question asks nothing";

  const SubFormPtr form = Open(CreateRecoveryReceive());
  // Agreeing starts a first inquiry, which fails; Yes at the retry starts a second, and No gives
  // up.
  driver.ClickText("Yes");
  driver.UntilText("Try again?");
  driver.ClickText("Yes");
  driver.Frames(3);
  driver.UntilText("Try again?");
  driver.ClickText("No");
  driver.Frames(3);
  EXPECT_FALSE(form->CheckUsable());
}

TEST_F(StoreTest, AnAppThatIsNotInstalledPaysNothingAndLosesItsNewMark) {
  data::Install& app = *apdat().installList_.Find(0);
  // The new mark must be there at the start, or its absence at the end would prove nothing.
  ASSERT_TRUE(app.IsNew());
  const int medals = player().GetGoldPoint();
  // 1 asks for the introductory talks, which stand above the bonus page and have to be pressed
  // away first.
  apdat().sysSave_->ints[SYSSAVEI_INSTALL_BONUS_TALK] = 1;
  const SubFormPtr form = Open(CreateInstallBonus());
  driver.ExpectText("Hmm...");
  driver.Until(
      [&] {
        if (TopType() != TYPE_TALK) return true;
        driver.Key("select");
        return false;
      },
      "the first talks");
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_INSTALL_BONUS_TALK], 0) << "they come once";
  ASSERT_TRUE(form->CheckUsable()) << "the clock gives the time";
  driver.Frames(2);
  driver.ExpectText("Get 5 medals!");
  driver.Key("select");
  driver.Frames(3);
  // Choosing the app only leads towards its installation; with the app absent, neither the medals
  // nor the taken mark may change.
  EXPECT_EQ(player().GetGoldPoint(), medals);
  EXPECT_FALSE(app.IsGet());
  driver.Key("soft2");
  driver.Frames(2);
  EXPECT_FALSE(form->CheckUsable());
  EXPECT_FALSE(app.IsNew()) << "it was on screen";
}

TEST_F(StoreTest, ATakenBonusIsReportedFirstAndThenSavedWithItsMedals) {
  // With 0 the page opens without talks, so the first key press reaches the page.
  apdat().sysSave_->ints[SYSSAVEI_INSTALL_BONUS_TALK] = 0;
  const int medals = player().GetGoldPoint();
  const SubFormPtr form = Open(CreateInstallBonus());
  ASSERT_TRUE(form->CheckUsable());
  // This machine has none of the listed apps; as if it had them all.
  for (data::Install& app : apdat().installList_) app.isInstall_ = false;
  driver.Key("select");
  driver.Frames(2);
  EXPECT_EQ(TopType(), TYPE_GOLD_GET_DIALOG) << "the report comes before the save";
  EXPECT_EQ(player().GetGoldPoint(), medals);
  // Both conditions matter: the medals may change while the save screen is still up, and loading
  // then could read an unfinished save.
  driver.Until(
      [&] {
        if (player().GetGoldPoint() != medals && TopType() != TYPE_SAVE) return true;
        driver.Key("select");
        return false;
      },
      "the report and the save");
  const int credited = player().GetGoldPoint();
  EXPECT_GT(credited, medals);

  // What the disk holds is what a game killed now would load.
  apdat().LoadGame(AppData::currentSaveSlot_, false);
  // Loading replaces the count in memory. With 10 medals before and a bonus of 5, a save made too
  // early would bring back 10 instead of 15.
  EXPECT_EQ(player().GetGoldPoint(), credited) << "the save came after the medals";
}

TEST_F(StoreTest, TheTakeButtonsOutlinePulsesFaintlyWhileTheStorePageIsChosen) {
  apdat().sysSave_->ints[SYSSAVEI_INSTALL_BONUS_TALK] = 0;
  const SubFormPtr form = Open(CreateInstallBonus());
  ASSERT_TRUE(form->CheckUsable());
  driver.Key("down");
  // Screen() needs drawn pixels, so drawing is switched on before the frame that follows.
  driver.SetPixels(true);
  driver.Frames(1);
  const GameView& view = GameView::GetInstance();
  const std::span<TouchComponent* const> components = view.GetComponents();
  // The take button's area, with the margin that a finger gets around it.
  const auto button = std::ranges::find_if(
      components, [](const TouchComponent* c) { return c->width == 163 + 40 && c->height == 20 + 20; });
  ASSERT_NE(button, components.end());
  // Takes the touch margins off again: 20 at the side, 10 at the top, and a further 10 to reach
  // half the button's height of 20.
  const int left = (*button)->x + 20;
  const int middle = (*button)->y + 10 + 10;
  const float scale = view.GetScaleRatio() / 100;
  // Reads the window pixel under the centre of a game pixel. The added half keeps the sample off
  // the border between two pixels: at a scale of 2, x = 10 reads column 21 from the view's left.
  const auto at = [&](const platform::Bitmap& screen, int x, int y) {
    return screen.At(view.GetX() + static_cast<int>((static_cast<float>(x) + 0.5f) * scale),
                     view.GetY() + static_cast<int>((static_cast<float>(y) + 0.5f) * scale));
  };
  // The share of the outline's colour in its left edge, against the background just outside it, by the red.
  const int outline = COLOR_COMMAND_BG >> 16 & 0xFF;
  float most = 0;
  // The pulse changes from frame to frame, so the strongest share over 50 frames is what gets
  // judged.
  for (int frame = 0; frame < 50; ++frame) {
    driver.Frames(1);
    const platform::Bitmap screen = driver.Screen();
    const int edge = static_cast<int>(at(screen, left, middle) >> 16 & 0xFF);
    const int back = static_cast<int>(at(screen, left - 2, middle) >> 16 & 0xFF);
    // Keeps the divisor below well away from 0; a rounding error of one colour step then moves the
    // share by less than 1/60.
    ASSERT_GT(std::abs(outline - back), 60) << "the background tells the outline apart";
    // The signs cancel, so this works for an outline darker or lighter than its background:
    // outline 0, background 200 and edge 150 give -50 / -200 = 0.25.
    most = std::max(most, static_cast<float>(edge - back) / static_cast<float>(outline - back));
  }
  EXPECT_GT(most, 0.25f) << "the outline shows";
  // 96/255 is about 0.38; the rest of the limit is room for rounding.
  EXPECT_LT(most, 0.42f) << "at most 96/255 of it";
}

TEST_F(StoreTest, OneBonusADayTheDayTurningAtFourInTheMorning) {
  apdat().sysSave_->ints[SYSSAVEI_INSTALL_BONUS_TALK] = 0;
  data::Install& app = *apdat().installList_.Find(0);
  // 48 hours back lies before the latest turn of the day at whatever hour the test runs. The app
  // stays marked as taken, yet today's bonus is free.
  app.getTime_.Set(GetTimeSec() - 2 * 24 * 3600);
  ASSERT_TRUE(app.IsGet()) << "taken two days ago";
  const SubFormPtr earlier = Open(CreateInstallBonus());
  ASSERT_TRUE(earlier->CheckUsable());
  driver.ExpectText("1 left today");
  EXPECT_FALSE(driver.HasText("Come back tomorrow!"));
  driver.Key("soft2");
  driver.Frames(2);
  EXPECT_FALSE(earlier->CheckUsable());

  // The same app taken just now uses up today's bonus, and the newly opened page has to show it.
  app.getTime_.Set(GetTimeSec());
  const SubFormPtr today = Open(CreateInstallBonus());
  driver.ExpectText("0 left today");
  driver.ExpectText("Come back tomorrow!");
  driver.ExpectText("5 medals received");
  driver.Click(240, 300);  // Anywhere, as the notice covers the page.
  driver.Frames(2);
  EXPECT_FALSE(today->CheckUsable());
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

/// The store's screens drawn.
class DrawnStoreTest : public StoreTest {
 protected:
  // The tests of this fixture compare screen pictures, which need pixels from the start.
  DrawnStoreTest() : StoreTest(DriverOptions{.pixels = true}) {}
};

/// The rows, from the top, that differ between two pictures within the columns [left, right).
std::vector<int> DifferingRows(const platform::Bitmap& a, const platform::Bitmap& b, int left, int right) {
  // Each row is entered once, at its first differing pixel, so the result rises without
  // duplicates. The height is taken from `a`, so `b` must be at least as tall.
  std::vector<int> rows;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = left; x < right; ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      rows.push_back(y);
      break;
    }
  }
  return rows;
}

TEST_F(DrawnStoreTest, TheFingerPointsAtTheInquiryBoxFortyOneRowsBelowTheName) {
  Open(CreateUserSend());
  const platform::Bitmap atName = driver.Screen();
  driver.Key("down");
  driver.Frames(2);
  const platform::Bitmap atInquiry = driver.Screen();

  // The finger stands left of the boxes' highlight, which starts 12 pixels in from the window's edge.
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  const auto label = std::ranges::find_if(driver.Texts(), [](const auto& text) { return text.text == "Name"; });
  ASSERT_NE(label, driver.Texts().end());
  // The label stands 9 game pixels in from the window's left edge.
  const int windowLeft = label->rect.x - static_cast<int>(9 * scale);
  const std::vector<int> rows = DifferingRows(atName, atInquiry, windowLeft, windowLeft + static_cast<int>(12 * scale));
  ASSERT_FALSE(rows.empty());
  const int middle = label->rect.y + static_cast<int>(40 * scale);
  const auto second = std::ranges::find_if(rows, [&](int y) { return y > middle; });
  ASSERT_NE(second, rows.end());
  // The two groups start at the same part of the finger, so the distance between their first rows
  // is the distance it moved: 82 window pixels at a scale of 2, give or take one for rounding.
  EXPECT_NEAR(*second - rows.front(), 41 * scale, 1);
}

}  // namespace
}  // namespace orvanta
