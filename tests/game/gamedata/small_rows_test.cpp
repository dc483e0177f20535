// Talks, groups, install bonuses and the depth of raised cells.

#include "framework/core/exceptions.h"
#include "framework/server/clock_time.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/group.h"
#include "game/gamedata/install.h"
#include "game/gamedata/talk.h"
#include "own_rows.h"
#include "support/bytes.h"

namespace orvanta::data {
namespace {

using support::Hex;

TEST(Talk, KeepsEveryPageEndedByATab) {
  // The first list, 4 7, makes this a character's talk, while a list of just -1 or an empty one
  // gives the default type. The last page gets its tab too, so no pages give an empty text.
  const auto talk = MakeRow<Talk>("0 2 4 7 2 a b");
  EXPECT_EQ(talk->txt_, "a\tb\t");
  EXPECT_EQ(talk->GetTalkType(), Talk::TYPE_CHARACTER);
  EXPECT_EQ(MakeRow<Talk>("0 1 -1 1 a")->GetTalkType(), Talk::TALK_DEFAULT);
  EXPECT_EQ(MakeRow<Talk>("0 0 0")->GetTalkType(), Talk::TALK_DEFAULT);
  EXPECT_EQ(MakeRow<Talk>("0 0 0")->txt_, "");
}

TEST(Group, NamesItsLeaderAndTalksOncePerGame) {
  // Two members, a closing speech by the second of them.
  const auto group = MakeRow<Group>("0 0 1 2 3 5 1 2 3 9 1 3 -1 0 1 2 4 1");
  EXPECT_TRUE(group->IsEventBattle());
  EXPECT_FALSE(group->ChangesBgm());
  // The field after the members names the leader. Here it is -1 and the first member, 5, leads; in
  // the next row 7 leads without being a member.
  EXPECT_EQ(group->GetGroupLeader(), 5);
  EXPECT_EQ(MakeRow<Group>("0 1 1 1 3 5 1 2 7 0 0")->GetGroupLeader(), 7);
  EXPECT_EQ(group->endTalkEvent_[0].talk, 4);
  EXPECT_EQ(group->endTalkEvent_[0].speaker, 1);

  group->NewGame();
  EXPECT_FALSE(group->HasTalked());
  EXPECT_EQ(SavedBytes(*group), Hex("01"));
}

using InstallBonus = OwnRowsTest;

TEST_F(InstallBonus, PaysDoubleOnTheDayAfterItsId) {
  const auto free = MakeRow<Install>("14 30 7 1 2|ゲーム|Game 2|org.example.a|org.example.b");
  const auto paid = MakeRow<Install>("14 30 7 0 2|ゲーム|Game 2|org.example.a|org.example.b");
  EXPECT_EQ(free->getNum_.Get(), 30);
  // Id 14 pays on the 15th. The second time is 86400000 milliseconds later, so on the 16th, and
  // the row with 0 in its fourth field gets nothing extra even on the right day.
  ClockTime::SetTime(1773576000000, 1000);  // The 15th of March, at noon.
  EXPECT_TRUE(free->IsAddBonus());
  EXPECT_FALSE(paid->IsAddBonus());
  ClockTime::SetTime(1773662400000, 1000);
  EXPECT_FALSE(free->IsAddBonus());
  // The clock is shared, so the set time must not reach the tests that follow.
  ClockTime::Destroy();

  EXPECT_THROW(MakeRow<Install>("0 30 7 0 2|ゲーム|Game 1|org.example.a"), FormatException);
}

TEST_F(InstallBonus, ATakenBonusIsNoLongerNew) {
  // This local hides the fixture's member of the same name.
  const auto app = MakeRow<Install>("0 30 7 0 2|ゲーム|Game 2|org.example.a|org.example.b");
  const auto load = [&](const char* saved) {
    ByteArrayInputStream in(Hex(saved));
    app->Load(in);
    return SavedBytes(*app);
  };
  EXPECT_EQ(load("0000000000000000 00"), Hex("0000000000000000 00"));
  EXPECT_FALSE(app->IsGet());
  // Loading a time above zero turns the last byte from 0 to 1, which means no longer new. Zero and
  // negative times leave it alone.
  EXPECT_EQ(load("0000000065f4a1c0 00"), Hex("0000000065f4a1c0 01"));
  EXPECT_TRUE(app->IsGet());
  EXPECT_EQ(load("ffffffffffffffff 00"), Hex("ffffffffffffffff 00"));
  EXPECT_FALSE(app->IsGet());
}

TEST(ChipModel, RaisedCellsGoDeeper) {
  // Heights 46 and 100 both give 21, the deepest, and a negative height counts as 0.
  const std::pair<int, int> CASES[] = {{0, 0}, {22, 9}, {46, 21}, {100, 21}, {-4, 0}};
  for (const auto& [height, depth] : CASES) EXPECT_EQ(ChipModel::GetDepthHeight(height), depth) << height;
}

}  // namespace
}  // namespace orvanta::data
