/*
 * Fills the tables of AppData from two archives and moves their state to and from the blocks of a
 * save. LoadTables reads the skill effects, then the other tables in a fixed order, and last works
 * out the sea indexes and the links between places, which need complete tables. Once the rows
 * exist, NewGameTables resets their state, SaveTables writes one block per table, and
 * LoadTableStates reads the blocks back into the same rows. Saving and loading walk one shared
 * list of tables, so a block number means the same table both ways.
 */
#include "game/gamedata/table_set.h"

#include <cstdio>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/jstring.h"
#include "framework/core/log.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/stream_util.h"
#include "framework/core/string_util.h"
#include "game/gamedata/area.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/client.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/group.h"
#include "game/gamedata/harvest.h"
#include "game/gamedata/install.h"
#include "game/gamedata/island.h"
#include "game/gamedata/lineup.h"
#include "game/gamedata/motion.h"
#include "game/gamedata/news.h"
#include "game/gamedata/rebuild.h"
#include "game/gamedata/research.h"
#include "game/gamedata/search_event.h"
#include "game/gamedata/skill.h"
#include "game/gamedata/skill_effect.h"
#include "game/gamedata/skill_group.h"
#include "game/gamedata/stage.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/talk.h"
#include "game/gamedata/trophy.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gamedata/world_chip_model.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"

namespace orvanta::data {
namespace {

/// The content compiler allows no larger id, and a wild one would ask for a huge table.
constexpr int LARGEST_ID = 32767;

/// Reads the entries of one archive in the order of its list, and knows where it is when something fails.
class EntryReader {
 public:
  explicit EntryReader(int record) : archive_(RecordStore::ReadRecord(RS_RESOURCE, record)) {}

  // The position in the list is not reset here, so one reader serves one list.
  void OpenList(const String& name) { list_ = Lines(name); }
  bool HasNext() const { return list_.HasIndex(index_ + 1); }
  String NextText() { return Text(NextName()); }
  Vector<String> NextLines() { return Lines(NextName()); }

  template <typename Row>
  void ReadById(Table<Row>& table) {
    ReadRows<Row>(table, NextLines(), [](const Row& row, int) { return row.id_; });
  }
  template <typename Row>
  void ReadInOrder(Table<Row>& table) {
    ReadInOrder(table, NextName());
  }
  // Reads an entry by name and leaves the position in the list where it was.
  template <typename Row>
  void ReadInOrder(Table<Row>& table, const String& name) {
    ReadRows<Row>(table, Lines(name), [](const Row&, int line) { return line; });
  }

  int Index() const { return index_; }
  void Report(const std::exception& error) const {
    const String place = line_ > 0 ? entry_ + ", line " + line_ : entry_;
    std::fprintf(stderr, "Cannot read the table %s: %s\n", place.ToUtf8().c_str(), error.what());
  }

 private:
  // The index moves before the check, so Index() gives the position that failed. entry_ still
  // names the entry read before, which is the "it" of the message.
  String NextName() {
    if (!list_.HasIndex(++index_)) throw FormatException(String("the list has no entry ") + index_ + " after it");
    return list_[index_];
  }

  Bytes Data(const String& name) {
    // Set before the lookup, so that Report can name an entry that is missing.
    entry_ = name;
    std::optional<Bytes> data = archive_.GetData(name);
    if (!data) throw IOException("it is not in the archive");
    return std::move(*data);
  }
  String Text(const String& name) { return JString::New(Data(name)); }
  Vector<String> Lines(const String& name) {
    ByteArrayInputStream stream(Data(name));
    return StringUtil::LoadStringArray(stream, /*zeroSkip=*/true);
  }

  // Old rows go first, so a failure midway leaves the table partly filled. slotOf is a plain
  // function pointer, so the lambdas passed for it cannot capture anything.
  template <typename Row>
  void ReadRows(Table<Row>& table, const Vector<String>& lines, int (*slotOf)(const Row& row, int line)) {
    table.Clear();
    for (int i = 0; i < lines.Size(); ++i) {
      line_ = i + 1;
      std::shared_ptr<Row> row = Row::UnPack(lines[i]);
      // Worked out before the row is moved into the table. Slots 0 to 32767 pass; -1 and 32768
      // throw.
      const int slot = slotOf(*row, i);
      if (slot < 0 || slot > LARGEST_ID) throw FormatException(String("no row can have the id ") + slot);
      table.Set(slot, std::move(row));
    }
    // Reached only when all rows were read. After an exception line_ keeps its value for Report;
    // without this reset, a later missing entry would be reported with the last line of this one.
    line_ = 0;
  }

  JarInflater archive_;
  Vector<String> list_;
  int index_ = -1;
  String entry_;
  int line_ = 0;  ///< From 1; 0 outside a row.
};

void LoadSkillEffects(AppData& app) {
  EntryReader reader(RSRES_SKILL);
  try {
    reader.OpenList("list.inf");
    app.skillEffectList_.Clear();
    // Each entry of the list holds one whole effect, and its position in the list becomes its id.
    for (int id = 0; reader.HasNext(); ++id) app.skillEffectList_.Set(id, SkillEffect::UnPack(reader.NextText()));
  } catch (const std::exception& error) {
    reader.Report(error);
    throw;
  }
}

Vector<String> EventMessages(Vector<String> lines) {
  for (String& line : lines) line = line.ReplaceAll("\t", "\n");
  return lines;
}

// Only the first line is used, so there must be one. A semicolon becomes a comma within a text,
// and tabs part the texts.
Vector<String> HelpTexts(const Vector<String>& lines) {
  return StringUtil::Split(lines[0].ReplaceAll(";", ","), "\t", /*zeroSkip=*/true);
}

// Here the commas are the cuts, so semicolons must be replaced before the split: "a", tab, "b;c"
// gives two notes, the first with a line break between a and b, the second c.
Vector<String> Notes(const Vector<String>& lines) {
  return StringUtil::Split(lines[0].ReplaceAll("\t", "\n").ReplaceAll(";", ","), ",", /*zeroSkip=*/true);
}

/// The order is that of "scr.inf".
void ReadTables(AppData& app, EntryReader& reader, const std::function<void()>& step) {
  // These two helpers report a step after each table. They are used twenty times below, and
  // LoadTables adds one step after the skill effects, which makes the 21 of TABLE_LOAD_STEPS.
  // Tables read through `reader` directly report nothing; changing one kind of call to the other
  // changes that total.
  const auto byId = [&](auto& table) {
    reader.ReadById(table);
    step();
  };
  const auto inOrder = [&](auto& table) {
    reader.ReadInOrder(table);
    step();
  };
  reader.OpenList("scr.inf");
  byId(app.chipModel_);
  byId(app.vehicleList_);
  byId(app.charList_);
  byId(app.survivalList_);
  byId(app.enemyList_);
  inOrder(app.stageList_);
  inOrder(app.groupList_);
  byId(app.courseList_);
  inOrder(app.motionList_);
  inOrder(app.islandList_);
  inOrder(app.worldChipModelList_);
  inOrder(app.talkList_);
  byId(app.eventList_);
  // Takes the next entry of the list like the tables around it, so moving this line would give the
  // following tables the wrong entries.
  app.eventMsgs_ = EventMessages(reader.NextLines());
  reader.ReadInOrder(app.newsList_);
  reader.ReadById(app.searchEventList_);
  inOrder(app.skillList_);
  inOrder(app.researchList_);
  inOrder(app.consList_);
  byId(app.areaList_);
  inOrder(app.clientList_);
  inOrder(app.equipList_);
  inOrder(app.skillGroup_);
  app.helpText_ = HelpTexts(reader.NextLines());
  app.occupationList_ = reader.NextLines();
  reader.ReadInOrder(app.rebuildList_);
  reader.ReadInOrder(app.harvestList_);
  reader.ReadInOrder(app.trophyList_);
  reader.ReadInOrder(app.lineupList_);
  app.notesList_ = Notes(reader.NextLines());
  reader.ReadInOrder(app.installList_, "install.txt");
}

// When several models are sea, the two searches differ: the last match wins for chips, the first
// for world chips. Sea rows met with ids 3 and then 7 give 7 for ChipModel and 3 for
// WorldChipModel. With no match the results are 0 and -1.
void FindSeas(const AppData& app) {
  ChipModel::SEA_INDEX = 0;
  for (const ChipModel& model : app.chipModel_) {
    if (model.CheckOriginalType(ChipModel::TYPE_SEA)) ChipModel::SEA_INDEX = model.id_;
  }
  WorldChipModel::SEA_INDEX = -1;
  for (const WorldChipModel& model : app.worldChipModelList_) {
    if (model.IsSea() && WorldChipModel::SEA_INDEX == -1) WorldChipModel::SEA_INDEX = model.id_;
  }
}

// Turns the lists of courses in an area, and of areas in an island, into links back to the owner.
// If two owners list the same place, the later one wins. An island is known by its slot, an area
// by its id.
void LinkPlaces(const AppData& app) {
  for (const Area& area : app.areaList_) {
    for (const int course : area.course_) app.courseList_[course].areaIndex_ = area.id_;
  }
  for (int island = 0; island < app.islandList_.Size(); ++island) {
    for (const int area : app.islandList_[island].area_) app.areaList_[area].islandIndex_ = island;
  }
}

/// Calls `visit(block, table)` for each table that keeps state of the game, in the order of the blocks.
template <typename Visit>
void ForEachSavedTable(Visit visit) {
  const AppData& app = apdat();
  visit(SAVEB_CHIP_MODEL, app.chipModel_);
  visit(SAVEB_SURVIVAL, app.survivalList_);
  visit(SAVEB_EVENT, app.eventList_);
  visit(SAVEB_COURSE, app.courseList_);
  visit(SAVEB_SEARCH_EVENT, app.searchEventList_);
  visit(SAVEB_RESEARCH, app.researchList_);
  visit(SAVEB_CONSUMABLES, app.consList_);
  visit(SAVEB_AREA, app.areaList_);
  visit(SAVEB_EQUIP, app.equipList_);
  visit(SAVEB_SKILL, app.skillList_);
  visit(SAVEB_ISLAND, app.islandList_);
  visit(SAVEB_CHAR, app.charList_);
  visit(SAVEB_GROUP, app.groupList_);
  visit(SAVEB_REBUILD, app.rebuildList_);
  visit(SAVEB_ENEMY, app.enemyList_);
  visit(SAVEB_TROPHY, app.trophyList_);
  visit(SAVEB_INSTALL, app.installList_);
}

template <typename... Rows>
void StartAnew(const Table<Rows>&... tables) {
  // A const table still hands out rows that can be changed, which is what lets this write through
  // it.
  const auto reset = [](const auto& table) {
    for (BaseData& row : table) row.NewGame();
  };
  (reset(tables), ...);
}

}  // namespace

void LoadTables(const std::function<void()>& progress) {
  const std::function<void()> step = progress ? progress : [] {};
  AppData& app = apdat();
  LoadSkillEffects(app);
  // Built outside the try, because the handler asks it which entry failed.
  EntryReader reader(RSRES_XLS);
  step();
  try {
    ReadTables(app, reader, step);
  } catch (const std::exception& error) {
    if (Config::DEBUG) Log::Info(String("xls load err : ") + reader.Index());
    reader.Report(error);
    throw;
  }
  FindSeas(app);
  LinkPlaces(app);
}

void NewGameTables() {
  const AppData& app = apdat();
  // The same tables as in ForEachSavedTable, in another order. A table with saved state belongs in
  // both lists, or its state from the last game would carry over into a new one.
  StartAnew(app.chipModel_, app.survivalList_, app.eventList_, app.researchList_, app.consList_, app.areaList_,
            app.equipList_, app.skillList_, app.courseList_, app.islandList_, app.charList_, app.searchEventList_,
            app.groupList_, app.rebuildList_, app.enemyList_, app.trophyList_, app.installList_);
}

void SaveTables(Property& save) {
  ForEachSavedTable([&](int block, const auto& table) {
    ByteArrayOutputStream os;
    // The count bounds the ids when the block is read back. The rows after it carry no ids of
    // their own.
    StreamUtil::WriteInt(os, table.Size());
    for (const BaseData& row : table) row.Save(os);
    save.bins[block] = std::move(os).ToByteArray();
  });
}

void LoadTableStates(const Property& save) {
  ForEachSavedTable([&](int block, const auto& table) {
    // A block that is out of range, unset or empty counts as absent alike.
    const bool present = save.bins.HasIndex(block) && save.bins[block] && !save.bins[block]->IsEmpty();
    if (!present && block == SAVEB_INSTALL) return;  // Older saves end before it.
    if (!present) throw EOFException(String("the save has no block ") + block);
    ByteArrayInputStream stream(*save.bins[block]);
    const int saved = StreamUtil::ReadInt(stream);
    // An id without a row takes nothing from the stream, so rows are matched by order alone:
    // adding or removing one below the saved count would shift what the later rows read. With 10
    // saved and 12 in the table, rows 10 and 11 are left alone; with 12 saved and 10 in the table,
    // the rest of the block is not read.
    for (int id = 0; id < saved && id < table.Size(); ++id) {
      if (BaseData* row = table.Find(id)) row->Load(stream);
    }
  });
}

}  // namespace orvanta::data
