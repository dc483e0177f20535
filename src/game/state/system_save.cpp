// The record that outlives every game: settings, scores, the slots' summaries and the error log.

#include <cstdio>
#include <mutex>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/storage.h"
#include "game/app/vomel_service.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"

namespace orvanta {
namespace {

constexpr int ERROR_LOG_LENGTH = 1024;
constexpr int DEFAULT_SOUND_LEVEL = 3;
constexpr int FOLLOW_DEVICE = -1;

/// Held while the record is serialised and written, so that two threads' writes never overlap.
std::mutex writeLock;

// Serves both as a fresh record and as the base that LoadSystem loads a stored one into.
Property DefaultSystemSave(const String& platform) {
  Property save{.pros = Vector<Property>(),
                .ints = Vector<int>(SYSSAVEI_END),
                .lngs = Vector<int64_t>(SYSSAVEL_END),
                .strs = Vector<String>(SYSSAVES_END),
                .bins = Vector<std::optional<Bytes>>(SYSSAVEB_END, Bytes())};

  save.ints[SYSSAVEI_VER] = APPLI_VERSION;
  save.ints[SYSSAVEI_BGM_LEVEL] = DEFAULT_SOUND_LEVEL;
  // Effects start silent only if MUTE_SE is set and the platform name begins with "ap"; otherwise
  // they start at 3.
  save.ints[SYSSAVEI_SE_LEVEL] = Config::MUTE_SE && platform.StartsWith("ap") ? 0 : DEFAULT_SOUND_LEVEL;
  save.ints[SYSSAVEI_SCREEN_ORIENTATION] = FOLLOW_DEVICE;
  for (const int index : {SYSSAVEI_CUR_SELECT_TYPE, SYSSAVEI_PADMODE, SYSSAVEI_OPEN_MEDAL_HISTORY,
                          SYSSAVEI_USER_AGREEMENT, SYSSAVEI_INSTALL_BONUS_TALK}) {
    save.ints[index] = 1;
  }
  // The entries of the slots lie at consecutive indices, so slot 2 has its date at
  // SYSSAVEI_SAVE1_DATE + 2.
  for (int slot = 0; slot < SAVE_SLOTS; ++slot) {
    save.ints[SYSSAVEI_SAVE1_DATE + slot] = save.ints[SYSSAVEI_AUTO1_DATE + slot] = EMPTY_SAVE_DATE;
    save.strs[SYSSAVES_SAVE1_MONEY + slot] = save.strs[SYSSAVES_AUTO1_MONEY + slot] = "50";
  }
  save.strs[SYSSAVES_HIGHSCORE_NAME] = save.strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = "記録がありません";
  return save;
}

/// Where the player is asked to start afresh, the file is named for whoever would rather restore it.
void NameUnreadableFile() {
  String path = Storage::GetFolder(Storage::MEDIA_RECORDS);
  if (!path.EndsWith("/")) path += "/";
  path += RecordStore::GetFileName(RS_SYSTEM, RSSYS_SYSSAVE);
  std::fprintf(stderr, "orvanta: cannot read the system save %s\n", path.ToUtf8().c_str());
}

}  // namespace

void AppData::InitSystemSaveData() { sysSave_ = std::make_shared<Property>(DefaultSystemSave(platform_)); }

// Gives false, with sysSave_ untouched, when nothing is stored. An unreadable record throws and
// also leaves sysSave_ as it was.
bool AppData::LoadSystem() {
  const RecordStore store(RS_SYSTEM);
  if (store.GetNumRecords() == 0) return false;

  // Loaded aside, so that half a record can never be written back over the file.
  std::shared_ptr<Property> loaded;
  RecordStore::Generation generation = RecordStore::Generation::Latest;
  try {
    generation = store.ReadRecordOrPrevious(RSSYS_SYSSAVE, [&](std::span<const uint8_t> payload) {
      // Each call starts from new defaults, so nothing of a payload that failed partway remains in
      // the result.
      loaded = std::make_shared<Property>(DefaultSystemSave(platform_));
      loaded->Load(payload);
    });
  } catch (const std::exception&) {
    NameUnreadableFile();
    throw;
  }
  sysSave_ = std::move(loaded);
  if (generation == RecordStore::Generation::Previous) {
    // This must follow the assignment to sysSave_: AddErrorLog appends to that record and saves
    // it, and with a null sysSave_ the text would reach the Log alone.
    AddErrorLog("The system save was damaged; the one before it was read.\n");
    // That one may list a slot saved since as empty, which the title would then offer to start over.
    slotsNeedSummary_ = true;
  }
  return true;
}

void AppData::StartFreshSystem() {
  // The stored record is set aside first, because SaveSystem then writes the defaults under the
  // same index.
  RecordStore(RS_SYSTEM).SetAsideRecord(RSSYS_SYSSAVE);
  InitSystemSaveData();
  SaveSystem();
  // The defaults list each slot as empty, whatever the slots themselves hold.
  slotsNeedSummary_ = true;
}

void AppData::SaveSystem() {
  if (!sysSave_) throw InvalidOperationException("the system save is not loaded");
  const std::lock_guard lock(writeLock);
  VomelService& service = VomelService::GetInstance();
  // If the service is not initialised, its block keeps the bytes it has, and those are written
  // back unchanged.
  if (service.IsInit()) sysSave_->bins[SYSSAVEB_VOMEL_SERVICE] = service.Write();
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, sysSave_->ToByteArray());
}

void AppData::AddErrorLog(const String& log) {
  Log::Info(log);
  if (!sysSave_) return;
  {
    // The lock ends with this block because SaveSystem takes the same mutex, which is not
    // recursive; holding it across that call would deadlock.
    const std::lock_guard lock(writeLock);
    String& errors = sysSave_->strs[SYSSAVES_ERROR];
    errors += log;
    // Drops the oldest text: 1000 characters plus 100 new ones make 1100, so the first 76 go.
    if (errors.Length() > ERROR_LOG_LENGTH) errors = errors.SubstringJ(errors.Length() - ERROR_LOG_LENGTH);
  }
  try {
    SaveSystem();
  } catch (const std::exception& e) {
    // A failed write is reported and not thrown on. The text stays in memory and goes out with the
    // next successful save.
    ReportCaught(e, "AppData::AddErrorLog");
  }
}

// These accessors dereference sysSave_ unchecked, so LoadSystem or InitSystemSaveData must have
// filled it. The setters change memory only; SaveSystem makes the change last.
int64_t AppData::GetHighScore() const { return sysSave_->lngs[SYSSAVEL_HIGHSCORE]; }
void AppData::SetHighScore(int64_t score) { sysSave_->lngs[SYSSAVEL_HIGHSCORE] = score; }
int64_t AppData::GetNetHighScore() const { return sysSave_->lngs[SYSSAVEL_NET_HIGHSCORE]; }
void AppData::SetNetHighScore(int64_t score) { sysSave_->lngs[SYSSAVEL_NET_HIGHSCORE] = score; }
int64_t AppData::GetMoneyHighScore() const { return sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE]; }
void AppData::SetMoneyHighScore(int64_t score) { sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE] = score; }
int64_t AppData::GettMoneyNetHighScore() const { return sysSave_->lngs[SYSSAVEL_MONEY_NET_HIGHSCORE]; }
void AppData::SettMoneyNetHighScore(int64_t score) { sysSave_->lngs[SYSSAVEL_MONEY_NET_HIGHSCORE] = score; }

}  // namespace orvanta
