// The game event: what it says, when it listens, and what it hands over when it is dismissed.
#include <gtest/gtest.h>

#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/vehicle_model.h"
#include "game/island/human.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/events.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using data::FixEvent;

/// The first event message whose text holds `part`.
int MessageWith(const String& part) {
  // The index in eventMsgs_ doubles as the message number that the Create functions take, so the
  // search gives the position and not the text.
  const Vector<String>& messages = apdat().eventMsgs_;
  for (int i = 0; i < messages.Size(); ++i) {
    if (messages[i].Contains(part)) return i;
  }
  // ADD_FAILURE marks the test as failed but lets it run on, so the caller still needs a number to
  // go on with; 0 is what it gets.
  ADD_FAILURE() << "no event message holds " << part.ToUtf8();
  return 0;
}

// Starts from a game whose first talk is already counted as run, then gives the tests a common way
// to push an event form, dismiss it and ask whether it is still on top.
class GameEventTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Must come before the frames below, which would otherwise run with the first talk's count
    // unset. OpeningTest uses the base fixture without this step and meets the opening talks.
    apdat().eventList_.Find(data::EV_FIRST_TALK)->exeNum_ = 1;
    driver.Frames(5);
  }

  // The form is captured by value, so the posted push holds its own handle to it. The ASSERT ends
  // this helper alone, not the calling test, which goes on with its next line.
  void Open(const SubFormPtr& form) {
    form_ = form;
    driver.Post([form] { apdat().Push(form); });
    driver.Frames(1);
    ASSERT_TRUE(driver.IsTopForm("GameEventForm"));
  }

  /// Lets the message roll open, and presses select.
  void Dismiss() {
    // A press that comes too early is ignored, so the wait has to outlast the opening of the
    // message.
    driver.Frames(20);
    driver.Key("select");
    driver.Frames(2);
  }

  bool IsOpen() const { return driver.IsTopForm("GameEventForm"); }

  SubFormPtr form_;
};

TEST_F(GameEventTest, EveryKindListensOnlyOnceItsMessageHasRolledOpen) {
  const data::VehicleModel* car = nullptr;
  for (const data::VehicleModel& model : apdat().vehicleList_) {
    // There is no break, so the last road vehicle in the list is the one kept.
    if (model.moveType_ == data::VehicleModel::MOVE_TYPE_ROAD) car = &model;
  }
  // Fatal, because the last maker reads car->id_.
  ASSERT_NE(car, nullptr);
  const int message = MessageWith("<0>");
  // The makers capture the locals by reference and are called within this test body. Each form is
  // built just before it is opened, after the previous one has been dismissed.
  const std::vector<std::function<SubFormPtr()>> makers = {
      [&] { return CreateRescueEvent(message, 1); },
      [&] { return CreateOpenRoadEvent(message, 1, "Gull Rock"); },
      [&] { return CreateOpenRoadEvent(message, 2, {}); },
      [&] { return CreateOpenRoadEvent(message, 3, "Gull Rock"); },
      [&] { return CreateFindGuest(message, 1); },
      [&] { return CreateFindChip(message, (*apdat().chipModel_.begin()).id_); },
      [&] { return CreateGetEvent(message, FixEvent::EVENT_TYPE_GET_CHIP, (*apdat().chipModel_.begin()).id_, 2); },
      [&] { return CreateGetEvent(message, FixEvent::EVENT_TYPE_GET_EQUIP, 0, 1); },
      [&] { return CreateGetEvent(message, FixEvent::EVENT_TYPE_GET_POINT, Player::POINT_WOOD, 3); },
      [&] { return CreateMoneyGetEvent(MessageWith("<money>"), 10); },
      [&] { return CreateVehicleLvup(message, car->id_, "Gull Rock"); },
  };
  for (size_t i = 0; i < makers.size(); ++i) {
    SCOPED_TRACE(i);
    Open(makers[i]());
    // The form is drawn once in the frame that pushed it; sixteen drawings are not yet enough.
    driver.Frames(14);
    driver.Key("select");
    // The first press comes too early and has to leave the form on top; the same key two frames
    // later closes it.
    EXPECT_TRUE(IsOpen());
    driver.Frames(2);
    driver.Key("select");
    driver.Frames(1);
    EXPECT_FALSE(IsOpen());
  }
  // The streamed part is evaluated only when the check fails, so begin() is not dereferenced on an
  // empty collection.
  EXPECT_TRUE(driver.UntranslatedTexts().empty()) << *driver.UntranslatedTexts().begin();
}

TEST_F(GameEventTest, ALongMessageWrapsInsideItsFrameAndKeepsEveryWord) {
  const String message = "Your new life on the island begins!";
  const int id = MessageWith(message);
  // The announcement of a find, and the picture that a scripted event shows: both frame 182 points of each line.
  const std::vector<std::function<SubFormPtr()>> makers = {
      [&] { return CreateFindChip(id, (*apdat().chipModel_.begin()).id_); },
      [&] { return MakeEvent(id, String()); },
  };
  for (size_t i = 0; i < makers.size(); ++i) {
    SCOPED_TRACE(i);
    const SubFormPtr form = makers[i]();
    driver.Post([form] { apdat().Push(form); });
    driver.Frames(20);
    // The window is drawn at twice its size.
    constexpr int FRAME_WIDTH = 2 * 182;
    std::string shown;
    for (const platform::DrawnText& text : driver.Texts()) {
      // Keeps the drawn pieces that are part of the message and passes over other texts on the
      // screen. An empty text counts as part of any string, so it is ruled out first.
      if (text.text.empty() || !message.Contains(String(text.text))) continue;
      EXPECT_LT(text.rect.width, FRAME_WIDTH) << "\"" << text.text << "\" fills the frame, so it was cut";
      // Trimming drops the space left at a line break, and the next line puts a single one back:
      // "Your new life " and "on the island" join as "Your new life on the island".
      const std::string words = String(text.text).Trim().ToUtf8();
      shown += (shown.empty() ? "" : " ") + words;
    }
    // Equality also catches a word that was lost, drawn twice or drawn out of order.
    EXPECT_EQ(shown, message.ToUtf8());
    // The forms are cleared without being dismissed, so the next maker starts with none of them
    // left on the screen.
    apdat().RemoveAllSubForms();
    driver.Frames(2);
  }
}

TEST_F(GameEventTest, MoneyIsShownWithSeparatorsAndPaidOnlyWhenDismissed) {
  const int64_t before = player().GetMoney();
  Open(CreateMoneyGetEvent(MessageWith("<money>"), 1234567));
  driver.Frames(20);
  EXPECT_TRUE(driver.HasText("1,234,567"));
  // The amount is already on the screen here, yet the balance must not have moved.
  EXPECT_EQ(player().GetMoney(), before);
  driver.Key("select");
  driver.Frames(1);
  EXPECT_EQ(player().GetMoney(), before + 1234567);
}

TEST_F(GameEventTest, ATapAnywhereDismissesIt) {
  const int64_t before = player().GetMoney();
  Open(CreateMoneyGetEvent(MessageWith("<money>"), 40));
  driver.Frames(20);
  driver.Click(400, 120);
  driver.Frames(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(player().GetMoney(), before + 40);
}

TEST_F(GameEventTest, ARescuedPersonIsNamedAndMovesToTheHomeIsland) {
  const int residents = apdat().humans_[HUMAN_RESIDENT].Size();
  const data::Character& person = apdat().charList_[2];
  Open(CreateRescueEvent(MessageWith("<0>"), person.id_));
  driver.Frames(20);
  EXPECT_TRUE(driver.HasText(person.name_.ToUtf8()));
  EXPECT_EQ(apdat().humans_[HUMAN_RESIDENT].Size(), residents);
  driver.Key("select");
  driver.Frames(1);
  // Fatal, because the next line reads the entry at the old size, which exists only if one
  // resident was added at the end.
  ASSERT_EQ(apdat().humans_[HUMAN_RESIDENT].Size(), residents + 1);
  EXPECT_EQ(apdat().humans_[HUMAN_RESIDENT][residents]->characterIndex_, person.id_);
}

TEST_F(GameEventTest, AFoundGuestOrBuildingIsOnlyAnnounced) {
  const int residents = apdat().humans_[HUMAN_RESIDENT].Size();
  const int64_t money = player().GetMoney();
  // A reference into the list, so num_ read after the dismissals is the current stock and not a
  // copy.
  data::ChipModel& model = *apdat().chipModel_.begin();
  const int num = model.num_;
  Open(CreateFindChip(MessageWith("<0>"), model.id_));
  driver.Frames(20);
  EXPECT_TRUE(driver.HasText(model.name_.ToUtf8()));
  Dismiss();
  Open(CreateFindGuest(MessageWith("<0>"), 1));
  Dismiss();
  EXPECT_EQ(model.num_, num);
  EXPECT_EQ(apdat().humans_[HUMAN_RESIDENT].Size(), residents);
  EXPECT_EQ(player().GetMoney(), money);
}

TEST_F(GameEventTest, ABuildingOrPointsAreGrantedAndNamedWithTheirCount) {
  data::ChipModel& model = *apdat().chipModel_.begin();
  const int num = model.num_;
  Open(CreateGetEvent(MessageWith("<0>"), FixEvent::EVENT_TYPE_GET_CHIP, model.id_, 2));
  Dismiss();
  EXPECT_EQ(model.num_, num + 2);
  EXPECT_TRUE(model.IsFound());

  const int wood = player().GetResearchPoint(Player::POINT_WOOD);
  Open(CreateGetEvent(MessageWith("<0>"), FixEvent::EVENT_TYPE_GET_POINT, Player::POINT_WOOD, 7));
  driver.Frames(20);
  EXPECT_TRUE(driver.HasText("Wood")) << "the point is named in English";
  driver.Key("select");
  driver.Frames(1);
  EXPECT_EQ(player().GetResearchPoint(Player::POINT_WOOD), wood + 7);
}

TEST_F(GameEventTest, TheCountSaidIsTheCountThatTheStoreOrTheBagTakes) {
  const int got = MessageWith("You got");
  Player& me = player();
  data::Consumables& item = *apdat().consList_.begin();
  // room is how far below its limit the stock is set beforehand, count is what the event offers,
  // and said is the text expected on the screen.
  struct Case {
    const char* what;
    int command;
    int index;
    int room;
    int count;
    const char* said;
  };
  const Case cases[] = {
      {"wood into a store with room for 20", FixEvent::EVENT_TYPE_GET_POINT, Player::POINT_WOOD, 20, 30, "Wood ×20!"},
      {"wood into a store with room to spare", FixEvent::EVENT_TYPE_GET_POINT, Player::POINT_WOOD, 40, 30, "Wood ×30!"},
      {"food into a full store", FixEvent::EVENT_TYPE_GET_POINT, Player::POINT_FOOD, 0, 30, "Food ×0!"},
      {"items into a bag with room for 2", FixEvent::EVENT_TYPE_GET_ITEM, item.id_, 2, 5, "×2!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool points = c.command == FixEvent::EVENT_TYPE_GET_POINT;
    const int most = points ? me.GetResearchPointMax(c.index) : data::Consumables::MAX_NUM;
    // Every index but food falls to the wood table, so a case with another kind of point needs its
    // own choice here.
    Player::Statistics<int>& records = c.index == Player::POINT_FOOD ? me.foodPointTable_ : me.woodPointTable_;
    const int counted = records[Player::RESEARCH_ADD_OTHER][Player::PERIOD_MONTH][Player::FLOW_IN];
    // Captures the loop's locals by reference, so it has to run before this round ends.
    driver.Post([&] {
      if (points) {
        me.researchPoint_[c.index] = most - c.room;
      } else {
        // The limit less the room has to fit in an int8_t.
        item.num_ = static_cast<int8_t>(most - c.room);
      }
    });
    Open(CreateGetEvent(got, c.command, c.index, c.count));
    driver.Frames(20);
    EXPECT_TRUE(driver.HasText(c.said));
    driver.Key("select");
    driver.Frames(2);
    // The smaller of room and count is added. Room 20 and count 30 end at the limit; room 40 and
    // count 30 end 10 below it.
    EXPECT_EQ(points ? me.GetResearchPoint(c.index) : int{item.num_}, most - c.room + std::min(c.room, c.count));
    // The records count a gift of points whole, what the store could not take included.
    if (points) {
      // With room for 20 the record still grows by 30, and with a full food store it grows by 30
      // while the stock stays as it was.
      EXPECT_EQ(records[Player::RESEARCH_ADD_OTHER][Player::PERIOD_MONTH][Player::FLOW_IN], counted + c.count);
    }
  }
}

TEST_F(GameEventTest, TheShippedRewardEventPaysThroughTheScreen) {
  const int64_t before = player().GetMoney();
  // The reward for exploring every area of Sunscorch.
  driver.Post([] { apdat().eventList_[336].ExeEvent(); });
  driver.Frames(1);
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(player().GetMoney(), before) << "the screen pays, not the script";
  Dismiss();
  EXPECT_EQ(player().GetMoney(), before + 12000);
}

/// A new game, whose opening event runs as it starts.
using OpeningTest = GameTest;

TEST_F(OpeningTest, TheGuidesTalksFollowOneAnotherWithNoPauseOverTheMap) {
  driver.UntilText("before it went");
  int frames = 0;
  bool mapOnTop = false;
  // Ends when the text appears or after 1500 steps; the ExpectText after the loop tells the two
  // apart.
  for (; frames < 1500 && !driver.HasText("Your new life on the island"); ++frames) {
    // A pause between the talks left the map on top, where a click meant for the talk landed on a cell.
    mapOnTop = mapOnTop || driver.IsTopForm("GameForm");
    // Steps 14, 29, 44 and so on press select, and the others let one frame pass.
    if (frames % 15 == 14) {
      driver.Key("select");
    } else {
      driver.Frames(1);
    }
  }
  driver.ExpectText("Your new life on the island");
  // The flag stays set once the map has been seen on top, so a single such step fails the test.
  EXPECT_FALSE(mapOnTop) << "the map came up between the opening's talks";
}

}  // namespace
}  // namespace orvanta
