#include <gtest/gtest.h>

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "game/gamedata/island.h"
#include "game/island/map.h"
#include "game/state/delay_event.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using namespace StreamUtil;

/// Reads the player's block item by item, in the order that the save format lays down.
class PlayerBlockTest : public ApplicationTest {
 protected:
  void SetUp() override {
    LoadRulesOnly();
    apdat().save_ = AppData::MakeDefaultSave();
    apdat().player_ = std::make_shared<Player>();
  }

  static void ExpectInts(InputStream& in, std::initializer_list<int> values) {
    for (const int value : values) EXPECT_EQ(ReadInt(in), value);
  }
  /// A presence byte of 0, the length and the elements.
  template <typename T, typename Reader>
  static void ExpectArray(InputStream& in, Reader read, std::initializer_list<T> values) {
    EXPECT_EQ(ReadByte(in), YES);
    EXPECT_EQ(ReadInt(in), static_cast<int>(values.size()));
    for (const T value : values) EXPECT_EQ(read(in), value);
  }
};

TEST_F(PlayerBlockTest, HoldsEveryItemInItsPlaceAndNothingMore) {
  Player& p = player();
  p.EventFlagOn(Player::FLAG_ROAD_OK);
  p.delayEventStock_.Add(std::make_shared<DelayEvent>(7));
  p.masterList_.Add({.modelID = 1, .lv = 30, .personality = 2, .wise = 9, .id = 4});
  p.AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, 3);
  ByteArrayOutputStream os;
  p.Save(os);
  ByteArrayOutputStream map;
  p.GetHomeMap()->Save(map);
  ByteArrayInputStream in(os.ToByteArray());

  EXPECT_EQ(ReadLong(in), 50);
  ExpectArray<int>(in, ReadInt, {30, 30, 8});
  ExpectInts(in, {0, 0});  // No creatures; party 0.
  EXPECT_EQ(Read(in, map.Size()), map.ToByteArray());
  ExpectInts(in, {-1, Player::MAP_HOME, Player::STATE_NORMAL, p.GetHomeIsland()->id_, -1, -1});
  EXPECT_EQ(ReadFloat(in), 0.0F);
  EXPECT_EQ(ReadFloat(in), 0.0F);
  ExpectInts(in, {Player::SAILING_BOTTOM_STATE_CLOSE, 0, 0});
  EXPECT_EQ(ReadInt(in), 1);
  ExpectInts(in, {7, 0});
  EXPECT_EQ(ReadByte(in), 0);  // Running.
  ExpectInts(in, {0, DelayEvent::NO_SPEAKER, 0, 0});
  EXPECT_EQ(ReadByte(in), NO);  // No expedition follows.
  EXPECT_EQ(ReadInt(in), 0);    // Caskets.
  EXPECT_EQ(ReadInt(in), Player::FLAG_END);
  for (int flag = 0; flag < Player::FLAG_END; ++flag) {
    EXPECT_EQ(ReadByte(in), ToFlag(flag == Player::FLAG_ROAD_OK || p.CheckEventFlag(flag))) << flag;
  }
  EXPECT_EQ(ReadInt(in), 0);  // Captured creatures.
  ExpectInts(in, {Player::HELI_STATE_NONE, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  ExpectInts(in, {0, 0, 0, 0, 0});  // The visited island's cursor and the shop's ranks.
  ExpectInts(in, {0, 0, 0, 0, 0});  // Vehicles, three counters and trophies.
  for (int table = 0; table < 9; ++table) {
    // Food, wood and gold of each add type: only the gold gained otherwise counts.
    const int gained = table == 5 ? 3 : 0;
    EXPECT_EQ(ReadByte(in), YES);
    EXPECT_EQ(ReadInt(in), Player::PERIOD_END);
    for (int period = 0; period < Player::PERIOD_END; ++period) ExpectArray<int>(in, ReadInt, {gained, 0});
  }
  for (int table = 0; table < 3; ++table) {
    EXPECT_EQ(ReadByte(in), YES);
    EXPECT_EQ(ReadInt(in), Player::PERIOD_END);
    for (int period = 0; period < Player::PERIOD_END; ++period) ExpectArray<int64_t>(in, ReadLong, {0, 0});
  }
  ExpectInts(in, {0, 0, 1});  // Play time, defeats, one master.
  ExpectArray<int16_t>(in, ReadShort, {1, 30, 2, 9, -1, -1, 4});
  ExpectInts(in, {0, -1});  // Encounters, and none on its way.
  EXPECT_EQ(ReadString(in), p.islandName_);
  ExpectArray<int>(in, ReadInt, {0, 0});
  EXPECT_EQ(ReadInt(in), 0);  // Purchases.
  EXPECT_EQ(ReadByte(in), NO);
  EXPECT_EQ(ReadByte(in), NO);  // No battle follows.
  EXPECT_EQ(ReadByte(in), NO);
  EXPECT_EQ(ReadInt(in), 1);
  EXPECT_EQ(ReadByte(in), YES);
  EXPECT_EQ(ReadInt(in), 4);
  ReadLong(in);  // The time.
  EXPECT_EQ(ReadLong(in), static_cast<int64_t>(GET_COIN_TYPE::IN_GAME));
  EXPECT_EQ(ReadLong(in), 5);
  EXPECT_EQ(ReadLong(in), 8);
  EXPECT_EQ(in.Available(), 0);
}

}  // namespace
}  // namespace orvanta
