/*
 * Loads the game's tables from their archive and checks the rows, the links between them and the
 * part of their state that goes into a save. LoadWith packs the shipped entries with some
 * replaced, so a test can plant one odd or broken text and leave the rest intact. The saving tests
 * go through SaveTables, NewGameTables and LoadTableStates and compare whole blocks of bytes. The
 * rows live in the shared app data, so loading must come before anything that reads or changes
 * them.
 */
#include "game/gamedata/table_set.h"

#include <map>

#include "framework/core/encrypter.h"
#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "game/gamedata/area.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/install.h"
#include "game/gamedata/island.h"
#include "game/gamedata/research.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/trophy.h"
#include "game/gamedata/world_chip_model.h"
#include "game/state/save_slots.h"
#include "own_rows.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace orvanta::data {
namespace {

using support::Hex;

// Blocks are stored by index, so there must be a slot up to the highest one used here. The slots
// start without a value, which is not the same as an empty block.
Property EmptySave() { return {.bins = Vector<std::optional<Bytes>>(SAVEB_VOMEL_SERVICE + 1)}; }

Property SavedTables() {
  Property save = EmptySave();
  SaveTables(save);
  return save;
}

class TableSet : public OwnRowsTest {
 protected:
  /// Loads the shipped tables with some entries replaced.
  void LoadWith(const std::map<std::string, std::string>& changes) {
    // The shipped records are read before the temporary folder is set up, because from then on its
    // files are the ones to be loaded.
    const JarInflater shipped(RecordStore::ReadRecord(RS_RESOURCE, RSRES_XLS));
    std::map<std::string, Bytes> contents;
    for (const String& name : shipped.GetFiles()) contents[name.ToUtf8()] = *shipped.GetData(name);
    // A changed entry replaces the shipped one of the same name, and the others stay as they are.
    for (const auto& [name, text] : changes) contents[name] = support::BytesOf(text);
    std::vector<support::ArchiveEntry> entries;
    for (const auto& [name, data] : contents) entries.push_back({name, data});
    Bytes skills = RecordStore::ReadRecord(RS_RESOURCE, RSRES_SKILL);

    // The folder lasts until the end of the function, so LoadTables has to run in here. The skills
    // are written back unchanged because the load needs them too.
    const support::TempAssetFolder assets;
    assets.Write("Data/xls.dat", Coded(support::PackArchive(entries)));
    assets.Write("Data/skill.dat", Coded(std::move(skills)));
    LoadTables();
  }

  // Encode works in place on the parameter, which is the caller's data only if it was moved in.
  static Bytes Coded(Bytes data) {
    Encrypter::Encode(data);
    return data;
  }
};

TEST_F(TableSet, TheShippedTablesLoad) {
  int steps = 0;
  // The callback has to run exactly as often as the constant says, or a progress display built on
  // it would stop short or overrun.
  LoadTables([&] { ++steps; });
  EXPECT_EQ(steps, TABLE_LOAD_STEPS);
  EXPECT_TRUE(app.chipModel_[ChipModel::SEA_INDEX].CheckOriginalType(ChipModel::TYPE_SEA));
  EXPECT_TRUE(app.worldChipModelList_[WorldChipModel::SEA_INDEX].IsSea());
  // The last columns, which any slip between a schema and its reader would shift.
  for (const Enemy& species : app.enemyList_) EXPECT_LE(species.growStart_, species.growEnd_);
  for (const ChipModel& model : app.chipModel_) EXPECT_TRUE(!model.IsHouseChip() || model.houseHealPow_ >= 3);
  for (const Research& project : app.researchList_) EXPECT_FALSE(project.info_.LastElement().explain_.IsEmpty());
  for (const Island& island : app.islandList_) EXPECT_EQ(island.investEnvent_.Size(), Island::INVEST_TYPE_END);
  for (const Course& course : app.courseList_) EXPECT_FALSE(course.battleGroup_.IsEmpty());
  for (const Trophy& trophy : app.trophyList_) EXPECT_EQ(trophy.term_.Size(), 2);
  for (const Install& bonus : app.installList_) EXPECT_EQ(bonus.appID_.Size(), 2);
  // Every course knows its area, and every area its island.
  for (const Area& area : app.areaList_) {
    EXPECT_GE(area.islandIndex_, 0);
    for (const Course* course : area.GetOpenCourse()) EXPECT_EQ(course->GetArea(), &area);
  }
  int homes = 0;
  for (const Island& island : app.islandList_) homes += island.IsHome() ? 1 : 0;
  EXPECT_EQ(homes, 1);
  for (const FixEvent& event : app.eventList_) EXPECT_TRUE(event.oneLimit_ == YES || event.oneLimit_ == NO);
}

TEST_F(TableSet, RowsLieAtTheirIdsAndTextsAreCut) {
  // The row starts at its tab so that an id can be put before it. With id 5 the table has six
  // places, of which 0 to 4 are gaps, and SEA_INDEX follows the row to 5.
  const std::string sea =
      "\tSea\t0\t0\t20\t0\t0\t0\t0\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\t-1\t0\t0\t\t0\t0\t0\t-1\n";
  LoadWith({{"chip_models.txt", "\n5" + sea}, {"help.txt", "a;b\tc\t\td\nignored"}, {"notes.txt", "a\tb;c,,d"}});
  EXPECT_EQ(app.chipModel_.Size(), 6);
  EXPECT_FALSE(app.chipModel_.Has(0));
  EXPECT_EQ(ChipModel::SEA_INDEX, 5);
  // Only the first line is used, a semicolon becomes a comma and empty fields are dropped. In the
  // notes a tab becomes a line break, and the semicolon splits like a comma.
  EXPECT_EQ(app.helpText_, (Vector<String>{"a,b", "c", "d"}));
  EXPECT_EQ(app.notesList_, (Vector<String>{"a\nb", "c", "d"}));
}

TEST_F(TableSet, AFaultStopsTheLoadAndNamesItsPlace) {
  // Lines are counted from 1, but the entries of scr.inf from 0: a list of one name lacks entry 1.
  const std::tuple<std::string, std::string, std::string> CASES[] = {
      {"clients.txt", "0\tAda\t0\t0\n1\tBo\tx\t0", "clients.txt, line 2"},
      {"vehicles.txt", "-1\tBus\t0\t0\t0\t0", "vehicles.txt, line 1"},
      {"help.txt", "", "help.txt"},
      {"scr.inf", "chip_models.txt", "no entry 1"},
      {"scr.inf", "nowhere.txt", "nowhere.txt"},
  };
  for (const auto& [entry, text, place] : CASES) {
    testing::internal::CaptureStderr();
    EXPECT_THROW(LoadWith({{entry, text}}), Exception);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(place), std::string::npos) << message;
  }
}

TEST_F(TableSet, StateSurvivesASaveAndNotANewGame) {
  LoadTables();
  NewGameTables();
  const Bytes fresh = SavedTables().ToByteArray();
  app.chipModel_[ChipModel::SEA_INDEX].Add(3);
  app.survivalList_[0].Find();
  app.researchList_[0].progressPoint_ = 7;
  app.consList_[0].Add(5);
  app.equipList_[0].strengthen_ = 1;
  app.enemyList_[0].downMaxLv_ = 12;
  const Property played = SavedTables();
  // Without a difference here the comparisons below would prove nothing, so the test stops.
  ASSERT_NE(played.ToByteArray(), fresh);

  // The new game first has to wipe the changes, so that what comes back can only be from the save.
  NewGameTables();
  EXPECT_EQ(SavedTables().ToByteArray(), fresh);
  LoadTableStates(played);
  EXPECT_EQ(SavedTables().ToByteArray(), played.ToByteArray());
}

TEST_F(TableSet, BlocksSkipGapsAndSuitTablesOfAnotherLength) {
  for (const char* id : {"0", "2", "5"}) PutRow(app.charList_, String(id) + " P 0 1 0 0 1 0 1 0");
  app.charList_[2].MarkFound();
  Property save = SavedTables();
  // The count is 6, the table's length, but the gaps write nothing: three bytes follow, for ids 0,
  // 2 and 5. The found row 2 is the 00.
  EXPECT_EQ(*save.bins[SAVEB_CHAR], Hex("00000006 01 00 01"));

  const auto load = [&](const char* block) {
    // Starting from a new game keeps the state of an earlier case out of this one.
    NewGameTables();
    save.bins[SAVEB_CHAR] = Hex(block);
    LoadTableStates(save);
    return *SavedTables().bins[SAVEB_CHAR];
  };
  // A block without a value is passed over and does not stop the others from loading.
  save.bins[SAVEB_INSTALL] = std::nullopt;
  // A length of 3 covers ids 0 to 2, of which 1 is a gap, so two bytes are read and row 5 keeps
  // its new-game state.
  EXPECT_EQ(load("00000003 00 00"), Hex("00000006 00 00 01"));
  // A length of 9 goes past the table; the three rows that exist take the first three bytes.
  EXPECT_EQ(load("00000009 01 01 00 00 00"), Hex("00000006 01 01 00"));
  // A length of 6 needs three bytes here, and there are two.
  EXPECT_THROW(load("00000006 00 00"), EOFException);
}

}  // namespace
}  // namespace orvanta::data
