/*
 * Drives whole games through saving, loading and the carry-over into a new game, mostly by
 * comparing serialized bytes. The tests work on the global state behind apdat() and player(), so
 * SetUpNewGame is called wherever a step must not see what the one before it left. Slots count
 * from 0: slot 0 owns RSSYS_SAVE1 and RSSYS_AUTO1, slot 1 owns RSSYS_SAVE2 and RSSYS_AUTO2.
 */
#include <filesystem>
#include <functional>

#include "framework/core/exceptions.h"
#include "framework/core/record_store.h"
#include "framework/core/storage.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/random.h"
#include "game/island/human.h"
#include "game/state/delay_event.h"
#include "game/state/save_blocks.h"
#include "game/state/save_slots.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using GameSaveTest = RulesTest;

String FileOf(int record) { return RecordStore::GetFileName(RS_SYSTEM, record); }

// Needs a game already set up, since it reads the first creature the player owns.
int FirstSpecies() { return player().enemyBox_[0]->id_; }

/// Changes something in most of the player's lists.
void Play() {
  // A new game holds 50, so a game saved after this loads with 750.
  player().AddMoney(Player::MONEY_TYPE_GUEST, 700);
  player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, 20);
  player().EventFlagOn(Player::FLAG_ROAD_OK);
  player().AddMapResident(1);
  // These values must survive a load: the species is one the game already has, and personality 2
  // is accepted where 7 is refused further down.
  player().masterList_.Add({.modelID = FirstSpecies(), .lv = 30, .personality = 2, .wise = 9});
  player().reserveCasket_.Add({Player::CASKET_TYPE_BAG, {0, 1, 5}});
  player().marketHistory_.Add("purchase");
  (*apdat().consList_.begin()).Add(7);
  player().UpdataMapInfo();
}

TEST_F(GameSaveTest, SavingALoadedGameGivesTheSameRecord) {
  Play();
  apdat().SaveGame(false);
  const Bytes first = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1);
  // A fresh game in the other slot replaces the live state, so what is checked below can only come
  // from the record.
  SetUpNewGame({.slot = 1});

  apdat().LoadGame(0, false);
  EXPECT_EQ(player().GetMoney(), 750);
  // Compares pointers: after a load the player must refer to the very object in the resident list,
  // not to an equal copy.
  EXPECT_EQ(player().human_, apdat().humans_[HUMAN_RESIDENT][0]);
  EXPECT_EQ(apdat().SerializeGame(), first);
}

TEST_F(GameSaveTest, ASecondNewGameEqualsTheFirst) {
  Randomize(5);
  SetUpNewGame();
  const Bytes first = apdat().SerializeGame();
  // Dirties the state between two games with the same seed, so anything SetUpNewGame failed to
  // reset would show up in the bytes.
  Play();
  Randomize(5);
  SetUpNewGame();
  EXPECT_EQ(apdat().SerializeGame(), first);
}

TEST_F(GameSaveTest, ASlotsSummaryChangesOnlyWhenItsRecordIsWritten) {
  SetUpNewGame({.slot = 1, .islandName = "Skerry"});
  const Property& system = *apdat().sysSave_;
  apdat().SaveGame(true);
  EXPECT_TRUE(RecordStore(RS_SYSTEM).ExistRecord(RSSYS_AUTO2));
  EXPECT_EQ(system.ints[SYSSAVEI_AUTO2_DATE], 1040700);
  EXPECT_EQ(system.strs[SYSSAVES_AUTO2_MONEY], "50");
  EXPECT_EQ(system.strs[SYSSAVES_AUTO2_NAME], "Skerry");

  // A file cannot replace a folder.
  std::filesystem::create_directories(driver.DataDir() + "/rs/" + FileOf(RSSYS_SAVE2).ToUtf8());
  EXPECT_THROW(apdat().SaveGame(false), Exception);
  // The step reached is kept after a failure: 6 when writing the record fails, against 4 when the
  // tables fail in the next test.
  EXPECT_EQ(apdat().saveLine_, 6);
  // The autosave filled its own summary fields, while those of the failed manual save still say
  // empty.
  EXPECT_EQ(system.ints[SYSSAVEI_SAVE2_DATE], EMPTY_SAVE_DATE);
  EXPECT_EQ(system.strs[SYSSAVES_SAVE2_NAME], "");
}

// The slot's summary is made with the tables, before the record: a failure there is the tables' step, nothing is
// written, and the blocks made so far stay.
TEST_F(GameSaveTest, AFailedSummaryIsTheTablesStepAndWritesNothing) {
  const int slot = apdat().currentSaveSlot_;
  // One past the last valid slot, which makes the summary fail. The real slot is put back before
  // the checks.
  apdat().currentSaveSlot_ = SAVE_SLOTS;
  EXPECT_ANY_THROW(apdat().SaveGame(false));
  apdat().currentSaveSlot_ = slot;
  EXPECT_EQ(apdat().saveLine_, 4);
  EXPECT_FALSE(BlockOf(*apdat().save_, SAVEB_PLAYER).empty());
  // Relies on the four record numbers being consecutive, from RSSYS_SAVE1 to RSSYS_AUTO2.
  for (int record = RSSYS_SAVE1; record <= RSSYS_AUTO2; ++record) {
    EXPECT_FALSE(RecordStore(RS_SYSTEM).ExistRecord(record)) << record;
  }
}

TEST_F(GameSaveTest, ADamagedRecordFailsAloneAndIsKept) {
  apdat().SaveGame(true);
  const Bytes damaged(200, 1);
  Storage::Write(Storage::MEDIA_RECORDS, FileOf(RSSYS_SAVE1), damaged);

  // A damaged record and a missing one are told apart by exception type: slot 0 holds the 200 bad
  // bytes, slot 1 was never saved. The autosave of slot 0 is a separate record and still loads.
  EXPECT_THROW(apdat().LoadGame(0, false), IllegalFileException);
  EXPECT_THROW(apdat().LoadGame(1, false), EOFException);
  EXPECT_NO_THROW(apdat().LoadGame(0, true));
  EXPECT_EQ(Storage::Read(Storage::MEDIA_RECORDS, FileOf(RSSYS_SAVE1)), damaged);
}

TEST_F(GameSaveTest, AValueOutsideItsTableFailsTheLoad) {
  // Each entry breaks a fresh game in one place. Serializing writes the bad value as it is, and it
  // is the load that must refuse it.
  const std::function<void(Player&)> faults[] = {
      [](Player& p) { p.currentMapIndex_ = Player::MAP_END; },
      [](Player& p) { p.searchIslandIndex_ = 9999; },
      [](Player& p) { p.researchPoint_.Resize(2); },
      [](Player& p) { p.eventFlag_.Add(YES); },
      [](Player& p) { p.delayEventStock_.Add(std::make_shared<DelayEvent>(9999)); },
      [](Player& p) {
        // Uses an event that exists, so the load is refused for the negative line and not for an
        // unknown id.
        p.delayEventStock_.Add(std::make_shared<DelayEvent>((*apdat().eventList_.begin()).id_));
        p.delayEventStock_[0]->exeLine_ = -1;
      },
      [](Player& p) { p.woodPointTable_[1][0].Clear(); },
      [](Player& p) { p.trophyEvent_.Add({.index = 9999}); },
      [](Player& p) {
        p.reserveCasket_.Add({Player::CASKET_TYPE_RED, {data::Course::GET_EVENT_TYPE_POINT, 3, 5}});
      },
      [](Player& p) { p.masterList_.Add({.modelID = FirstSpecies(), .lv = 1, .personality = 7}); },
      [](Player&) { (*apdat().survivalList_.begin()).lv_ = 9999; },
      [](Player&) { apdat().humans_[HUMAN_RESIDENT][0]->fukidashiNo_ = -67108865; },
      [](Player&) { apdat().humans_[HUMAN_RESIDENT][0]->workerSeb_ = -256; },
      [](Player&) { apdat().humans_[HUMAN_RESIDENT][0]->overwriteSeb_ = -2; },
      [](Player& p) { p.enemyBox_[0]->imgID_ = -1; },
      [](Player& p) { p.enemyBox_[0]->attribute_ = 6; },
      [](Player& p) { p.enemyBox_[0]->size_ = -2; },
      [](Player&) { apdat().humans_[HUMAN_RESIDENT][0]->characterIndex_ = -1; },
      [](Player&) { apdat().humans_[HUMAN_RESIDENT][0]->shopHarvest_ = 30975; },
  };
  for (const auto& fault : faults) {
    // Starts over for each fault, or an earlier one could cause the exception expected of a later
    // one.
    SetUpNewGame();
    fault(player());
    EXPECT_THROW(apdat().DeserializeGame(apdat().SerializeGame()), IOException) << "fault " << &fault - faults;
  }

  // A leader placed after the last resident: the player's block of one game with the people of another.
  SetUpNewGame();
  const Bytes alone = apdat().SerializeGame();
  player().AddMapResident(1);
  Vector<HumanPtr>& residents = apdat().humans_[HUMAN_RESIDENT];
  // Moves the leader from index 0 to 1. Without the swap the leader would be at index 0 in both
  // games, and the mixed save would be consistent.
  std::swap(residents[0], residents[1]);
  Property mixed;
  mixed.Load(apdat().SerializeGame());
  Property other;
  other.Load(alone);
  // The player's block now points at resident 1, while the people's block, taken before anyone was
  // added, ends at resident 0.
  mixed.bins[SAVEB_HUMAN] = other.bins[SAVEB_HUMAN];
  EXPECT_THROW(apdat().DeserializeGame(mixed.ToByteArray()), IOException);
}

TEST_F(GameSaveTest, CarryOverSeedsANewGameOnlyWhenAskedFor) {
  EXPECT_FALSE(apdat().HasNextGame());
  // A reference into the table, read again after each new game, so it shows the current count
  // without another lookup.
  const data::Consumables& item = *apdat().consList_.begin();
  const int atStart = item.GetNum();
  Play();
  const Vector<Master> masters = player().masterList_;
  apdat().SaveNextGame();
  // Reads the system data back from storage, so the carry-over is tested as saved and not as left
  // in memory.
  ASSERT_TRUE(apdat().LoadSystem());

  SetUpNewGame();
  EXPECT_EQ(item.GetNum(), atStart);
  EXPECT_EQ(player().GetMasterSize(), 0);

  SetUpNewGame({.takeData = true, .hard = true});
  // The carried stock is added to the new game's own. If a game starts with 3, Play makes it 10,
  // and the next game holds 3 + 10 = 13.
  EXPECT_EQ(item.GetNum(), 2 * atStart + 7);
  EXPECT_EQ(player().masterList_, masters);
  EXPECT_TRUE(player().CheckEventFlag(Player::FLAG_MASTER_OK));
  EXPECT_TRUE(player().CheckEventFlag(Player::FLAG_HARD_MODE));
  // Road access and money stay behind with the old game, although Play had changed both.
  EXPECT_FALSE(player().CheckEventFlag(Player::FLAG_ROAD_OK));
  EXPECT_EQ(player().GetMoney(), 50);
}

TEST_F(GameSaveTest, CarryOverRemembersWhichSpeciesWereMetAndWhichCaptured) {
  Vector<data::Enemy*> others;
  for (data::Enemy& species : apdat().enemyList_) {
    // Leaves out the species the player starts with, because a new game could mark it by itself.
    if (species.id_ != FirstSpecies()) others.Add(&species);
  }
  ASSERT_GE(others.Size(), 3);
  others[0]->isCapture_ = YES;
  // Area 0 already counts as a meeting, so zero must not be taken for "never met".
  others[1]->lastFindArea_ = 0;
  apdat().SaveNextGame();

  SetUpNewGame({.takeData = true});
  EXPECT_TRUE(others[0]->IsCaptured());
  EXPECT_FALSE(others[0]->IsMetOutsideBattle());
  EXPECT_FALSE(others[1]->IsCaptured());
  EXPECT_TRUE(others[1]->IsMetOutsideBattle());
  // The untouched third species is the control: carrying over must not mark species that were
  // neither met nor captured.
  EXPECT_FALSE(others[2]->IsFind());
}

}  // namespace
}  // namespace orvanta
