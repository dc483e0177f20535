// Writing the running game into a slot, and reading it back.

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/stream_util.h"
#include "framework/lang/language.h"
#include "game/app/vomel_service.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gamedata/table_set.h"
#include "game/gameutil/save_arrays.h"
#include "game/island/human.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_blocks.h"
#include "game/state/save_slots.h"
#include "game/store/my_billing.h"

namespace orvanta {
namespace {

constexpr int SAVEDATA_VERSION = 1;

/// The values of `saveLine_`, which the save screen shows when a save fails.
enum SaveStep : int {
  // A step's number is set before its work begins, so a failure leaves the number of the step it
  // happened in: a throw in WritePeople leaves 3. In SaveGame, STEP_TABLES also covers the service
  // and billing blocks, the capture book and the slot's summary.
  STEP_NONE = 0,
  STEP_PLAYER = 2,
  STEP_PEOPLE = 3,
  STEP_TABLES = 4,
  STEP_RECORD = 6,
  STEP_SYSTEM = 7
};

int RecordOf(int slot, bool autosave) {
  // Without this check a manual save to slot 2 would become record 1 + 2 = 3, which is
  // RSSYS_AUTO1. Within the range, slot 1 gives RSSYS_SAVE2 or RSSYS_AUTO2.
  if (slot < 0 || slot >= SAVE_SLOTS) ThrowIndexOutOfRange(slot, SAVE_SLOTS);
  return (autosave ? RSSYS_AUTO1 : RSSYS_SAVE1) + slot;
}

void WritePeople(OutputStream& os) {
  // The number of lists goes first, so that ReadPeople can refuse a save whose lists would not
  // match the HumanKind values.
  StreamUtil::WriteInt(os, HUMAN_END);
  for (const Vector<HumanPtr>& people : apdat().humans_) {
    StreamUtil::WriteInt(os, people.Size());
    for (const HumanPtr& human : people) human->Save(os);
  }
}

void ReadPeople(InputStream& in) {
  if (StreamUtil::ReadInt(in) != HUMAN_END) throw IOException("the save has other lists of people");
  for (Vector<HumanPtr>& people : apdat().humans_) {
    for (int left = Lib::ReadCount(in); left > 0; --left) {
      auto human = std::make_shared<Human>();
      human->Load(in);
      // People are appended, so the lists must be empty beforehand; DeserializeGame calls
      // InitGameData for that before it reads them.
      people.Add(std::move(human));
    }
  }
}

/// Which species have been captured, for the title screen.
void WriteCaptureBook(OutputStream& os) {
  const auto& species = apdat().enemyList_;
  StreamUtil::WriteInt(os, species.Size());
  // A byte's position is the species id, so an id without a row still takes up a byte.
  for (int id = 0; id < species.Size(); ++id) StreamUtil::WriteByte(os, species.Has(id) ? species[id].isCapture_ : NO);
}

/// What the title lists of a slot: its date, money and island.
struct SlotSummary {
  int slot;
  bool autosave;
  int date;
  String money;
  String name;
};

SlotSummary MakeSlotSummary(int slot, bool autosave) {
  // Called only for its range check: a bad slot throws here, before SetSlotSummary could use it as
  // an offset into the system save.
  RecordOf(slot, autosave);
  const data::Island* home = player().GetHomeIsland();
  // Without a home island the name comes from the player's own islandName_.
  return {.slot = slot,
          .autosave = autosave,
          .date = apdat().GetSaveTime(),
          .money = String::ValueOf(player().GetMoney()),
          .name = home != nullptr ? home->GetName() : player().islandName_};
}

void SetSlotSummary(const SlotSummary& summary) {
  Property& system = *apdat().sysSave_;
  const int slot = summary.slot;
  // The entries of one kind lie side by side, slot by slot, so slot 1 of the manual saves uses
  // SYSSAVEI_SAVE1_DATE + 1.
  system.ints[(summary.autosave ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE) + slot] = summary.date;
  system.strs[(summary.autosave ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY) + slot] = summary.money;
  system.strs[(summary.autosave ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME) + slot] = summary.name;
}

// Describes whatever game is loaded now, under the given slot, and only in memory; the callers run
// SaveSystem afterwards.
void SummariseSlot(int slot, bool autosave) { SetSlotSummary(MakeSlotSummary(slot, autosave)); }

void LogBlockSizes(const Property& save) {
  size_t total = 0;
  for (int block = 0; block < SAVEB_END; ++block) total += BlockOf(save, block).size();
  Log::Info(String("total byte (") + total / 1024 + "." + total % 1024 * 100 / 1024 + "kb)");
}

/// Medals that were bought under the previous generation are granted once, and the next save has the current form.
void FinishMigration(Property& save) {
  // The grant reads the count that the lines below clear, so it has to come first.
  player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, save.ints[SAVEI_RESTORE_OLD_BUY],
                            GET_COIN_TYPE::SUPPORT);
  save.ints[SAVEI_RESTORE_OLD_LOAD] = 0;
  save.ints[SAVEI_RESTORE_OLD_BUY] = 0;
}

}  // namespace

std::shared_ptr<Property> AppData::MakeDefaultSave() {
  // Each block starts as empty bytes rather than as no value.
  auto save = std::make_shared<Property>(Property{.pros = Vector<Property>(SAVEP_END),
                                                  .ints = Vector<int>(SAVEI_END),
                                                  .lngs = Vector<int64_t>(SAVEL_END),
                                                  .strs = Vector<String>(SAVES_END),
                                                  .bins = Vector<std::optional<Bytes>>(SAVEB_END, Bytes())});
  save->ints[SAVEI_INIT] = 1;
  save->ints[SAVEI_YEAR] = 1;
  save->ints[SAVEI_MONTH] = 4;
  save->ints[SAVEI_SEC] = 7 * 3600;
  save->ints[SAVEI_CURSOR_X] = 30;
  save->ints[SAVEI_CURSOR_Y] = 150;
  save->ints[SAVEI_QUALITY] = 1;
  save->ints[SAVEI_SAVEDATA_VERSION] = SAVEDATA_VERSION;
  save->ints[SAVEI_TIMEZONE_EFFECT] = 1;
  return save;
}

int AppData::GetSaveTime() const {
  // Minutes are cut down to full tens: year 2, month 11 and 49500 seconds (13:45) give 2000000 +
  // 110000 + 1300 + 40 = 2111340.
  return GetSaveTime(save_->ints[SAVEI_YEAR], save_->ints[SAVEI_MONTH], save_->ints[SAVEI_SEC]);
}

void AppData::FillSaveBlocks() {
  if (!save_) throw InvalidOperationException("no game is in progress");
  Property& save = *save_;
  // Set again on every save, because a loaded save brings the number it was written with.
  save.ints[SAVEI_SAVEDATA_VERSION] = SAVEDATA_VERSION;
  save.ints[SAVEI_ULVEX_VIERSION] = 1;

  saveLine_ = STEP_PLAYER;
  save.bins[SAVEB_PLAYER] = MakeBlock([](OutputStream& os) { player().Save(os); });
  saveLine_ = STEP_PEOPLE;
  save.bins[SAVEB_HUMAN] = MakeBlock(WritePeople);
  saveLine_ = STEP_TABLES;
  data::SaveTables(save);
  save.bins[SAVEB_VOMEL_SERVICE] = VomelService::GetInstance().WriteGame();
  save.bins[SAVEB_CONSUME_INFOS] = MyBilling::GetInstance().WriteConsumeInfo();
}

Bytes AppData::SerializeFilledSave() {
  Property& save = *save_;
  if (Config::DEBUG) LogBlockSizes(save);
  saveLine_ = STEP_RECORD;
  Bytes payload = save.ToByteArray();
  // The blocks may go only after ToByteArray has put them into the payload. They duplicate the
  // running game, and FillSaveBlocks makes them anew for the next save.
  save.DisposeBin();
  return payload;
}

Bytes AppData::SerializeGame() {
  FillSaveBlocks();
  Bytes payload = SerializeFilledSave();
  // Reached only on success; a throw leaves the failed step's number in saveLine_.
  saveLine_ = STEP_NONE;
  return payload;
}

void AppData::SaveGame(bool autosave) {
  try {
    FillSaveBlocks();
    const Bytes captureBook = MakeBlock(WriteCaptureBook);
    const SlotSummary summary = MakeSlotSummary(currentSaveSlot_, autosave);
    const Bytes payload = SerializeFilledSave();
    // If this throws, sysSave_ has not been touched and still describes the slot's earlier record.
    RecordStore::WriteRecord(RS_SYSTEM, RecordOf(currentSaveSlot_, autosave), payload);
    // Mends a title that lists a save which failed: made with the tables, kept only once the record is written.
    sysSave_->bins[SYSSAVEB_CAPTURE] = captureBook;
    SetSlotSummary(summary);
    // By now the game record is written, so a failure in this step concerns only the system save.
    saveLine_ = STEP_SYSTEM;
    SaveSystem();
    saveLine_ = STEP_NONE;
  } catch (const std::exception&) {
    Log::Info(String("セーブエラー:") + saveLine_);
    // Passed on to the caller with saveLine_ left as it is, for the save screen to show.
    throw;
  }
}

void AppData::DeserializeGame(std::span<const uint8_t> payload) {
  save_ = MakeDefaultSave();
  Property& save = *save_;
  save.Load(payload);
  // IsOldSaveForm takes no argument, so it is asked right after the load that it concerns, and the
  // answer is kept for the end.
  const bool migrated = Lib::IsOldSaveForm();
  Log::Info(migrated ? "LoadGame[OLD_LOAD]" : "LoadGame[NORMAL]");

  // Must come before the blocks are read: it provides the empty player and lists that they fill,
  // and run later it would wipe what was loaded.
  InitGameData();
  ByteArrayInputStream playerBlock(BlockOf(save, SAVEB_PLAYER));
  player_->Load(playerBlock);
  ByteArrayInputStream peopleBlock(BlockOf(save, SAVEB_HUMAN));
  ReadPeople(peopleBlock);
  data::LoadTableStates(save);
  VomelService::GetInstance().LoadGame(save.bins[SAVEB_VOMEL_SERVICE].value_or(Bytes()));
  MyBilling::GetInstance().LoadConsumeInfo(BlockOf(save, SAVEB_CONSUME_INFOS));

  // A second pass, made once the player, all people and the tables are loaded, so that final steps
  // can rely on any of them. The player's own comes after everyone else's.
  for (const Vector<HumanPtr>& people : humans_) {
    for (const HumanPtr& human : people) human->DeserializeFinal();
  }
  player_->LoadFinal();

  save.ints[SAVEI_ULVEX_VIERSION] = 1;
  save.DisposeBin();
  // Left to the end because it grants medals to the player, who must be fully loaded by then.
  if (migrated) FinishMigration(save);
}

RecordStore::Generation AppData::LoadGame(int slot, bool autosave) {
  const int record = RecordOf(slot, autosave);
  currentSaveSlot_ = slot;
  sysSave_->ints[SYSSAVEI_CURRENT_SAVE] = slot;
  // The chosen slot is saved before the game is read, so the choice stays even where the load
  // throws.
  SaveSystem();
  // Should the callback run a second time, for the previous generation, DeserializeGame starts
  // again from a default save and an empty game, so nothing of a half-read first attempt remains.
  const RecordStore::Generation generation = RecordStore(RS_SYSTEM).ReadRecordOrPrevious(
      record, [this](std::span<const uint8_t> payload) { DeserializeGame(payload); });
  if (generation == RecordStore::Generation::Previous) {
    // The title lists what now loads, and the player learns that the latest progress is lost.
    SummariseSlot(slot, autosave);
    SaveSystem();
    loadNotice_ =
        MakeDialog(Language::LT("最新のセーブデータが壊れていたため、ひとつ前のセーブデータを読み込みました。"));
  }
  return generation;
}

void AppData::SummariseSlots() {
  // Reading a game tells the service that it is being played; the title that follows plays none.
  VomelService& service = VomelService::GetInstance();
  const bool playing = service.IsGamePlaying();
  const RecordStore store(RS_SYSTEM);
  for (int slot = 0; slot < SAVE_SLOTS; ++slot) {
    for (const bool autosave : {false, true}) {
      const int record = RecordOf(slot, autosave);
      // A slot without a record is passed over here, rather than being logged as a failure below.
      if (store.GetRecordSize(record) <= 0) continue;
      try {
        store.ReadRecordOrPrevious(record, [this](std::span<const uint8_t> payload) { DeserializeGame(payload); });
        // Has to follow its load directly, since the next record replaces the game that the
        // summary is taken from.
        SummariseSlot(slot, autosave);
      } catch (const std::exception& e) {
        // It would not load from the title either; it stays unlisted, and its file stays as it is.
        Log::Info("summarising a slot", e);
      }
    }
  }
  // Removes the last game that was read, or the half-built one that a failed load left.
  DropGame();
  service.SetGameState(playing);
  slotsNeedSummary_ = false;
  // One write covers all slots. It can throw, so it comes after the game is gone and the service
  // has its state back.
  SaveSystem();
}

}  // namespace orvanta
