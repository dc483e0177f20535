#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "drive/driver.h"
#include "framework/core/crc64.h"
#include "framework/core/encrypter.h"
#include "framework/core/exceptions.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/storage.h"
#include "game/app/form_manager.h"
#include "game/app/vomel_service.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/title_form.h"
#include "game/state/save_blocks.h"
#include "game/state/save_slots.h"
#include "platform/engine/files.h"
#include "support/game_test.h"

// Records damaged on disk. The system save and the slots are read from the generation before the damaged one; a
// system save with none is set aside for a fresh one, and the slots go on loading as before.

namespace orvanta {
namespace {

using Generation = RecordStore::Generation;

/// A record file as a write would leave it, around a payload of one's choosing.
Bytes Signed(std::span<const uint8_t> payload) {
  Bytes file = CRC64::Prepend(payload, true);
  Encrypter::Encode(file);
  return file;
}

Bytes FlipABit(const Bytes& file) {
  Bytes damaged = file;
  damaged[damaged.Size() / 2] ^= 0x10;
  return damaged;
}

Bytes Cut(const Bytes& file) { return Bytes(file.begin(), file.begin() + file.Size() / 2); }

/// A section of ints that claims -1 of them, which no record's reader takes.
Bytes RefusedSystemSave(const Bytes& /*file*/) {
  Bytes payload = Property{.ints = Vector<int>(2, 1)}.ToByteArray();
  for (int i = 8; i < 12; ++i) payload[i] = 0xFF;
  return Signed(payload);
}

/// A game whose people come in lists of a kind that the game does not have, so that a reader deep inside refuses it.
Bytes RefusedGameSave(const Bytes& file) {
  Bytes plain = file;
  Encrypter::Decode(plain);
  Property save;
  save.Load(CRC64::Strip(plain, true));
  save.bins[SAVEB_HUMAN] = Bytes{0, 0, 0, 7};
  return Signed(save.ToByteArray());
}

struct Damage {
  const char* name;
  Bytes (*change)(const Bytes& file);
};

const Damage SYSTEM_DAMAGES[] = {{"a flipped bit", FlipABit}, {"a cut", Cut}, {"a refused value", RefusedSystemSave}};
const Damage GAME_DAMAGES[] = {{"a flipped bit", FlipABit}, {"a cut", Cut}, {"a refused value", RefusedGameSave}};

class DamagedSaveTest : public RulesTest {
 protected:
  std::string Path(int record) const {
    return driver.DataDir() + "/rs/" + RecordStore::GetFileName(RS_SYSTEM, record).ToUtf8();
  }
  std::string Previous(int record) const {
    return driver.DataDir() + "/rs/previous/" + RecordStore::GetFileName(RS_SYSTEM, record).ToUtf8();
  }
  std::string Damaged(int record) const {
    return driver.DataDir() + "/rs/damaged/" + RecordStore::GetFileName(RS_SYSTEM, record).ToUtf8();
  }
  static Bytes FileAt(const std::string& path) {
    return Bytes(platform::files::Read(path).value_or(std::vector<uint8_t>()));
  }
  /// Replaces the record's file by its damaged form, and returns that.
  Bytes DamageFile(int record, const Damage& damage) const {
    const Bytes damaged = damage.change(FileAt(Path(record)));
    platform::files::Write(Path(record), damaged);
    return damaged;
  }
  /// Starts the record folder afresh, as if nothing had been saved yet.
  void ForgetEverySave() const {
    std::filesystem::remove_all(driver.DataDir() + "/rs");
    apdat().SaveSystem();
  }
};

TEST_F(DamagedSaveTest, ASlotIsReadFromTheSaveBeforeTheDamagedOneAndTheGameSaysSo) {
  for (const Damage& damage : GAME_DAMAGES) {
    for (const bool withPrevious : {false, true}) {
      SCOPED_TRACE(std::string(damage.name) + (withPrevious ? ", with the save before it" : ", alone"));
      ForgetEverySave();
      SetUpNewGame();
      player().AddMoney(Player::MONEY_TYPE_GUEST, 1000);
      if (withPrevious) apdat().SaveGame(false);
      const Bytes before = FileAt(Path(RSSYS_SAVE1));
      player().AddMoney(Player::MONEY_TYPE_GUEST, 1000);
      apdat().SaveGame(false);
      const Bytes damaged = DamageFile(RSSYS_SAVE1, damage);
      SetUpNewGame({.slot = 1});

      if (!withPrevious) {
        EXPECT_ANY_THROW(apdat().LoadGame(0, false));
        EXPECT_EQ(FileAt(Path(RSSYS_SAVE1)), damaged);
        continue;
      }
      ASSERT_EQ(apdat().LoadGame(0, false), Generation::Previous);
      EXPECT_EQ(player().GetMoney(), 1050);
      ASSERT_NE(apdat().loadNotice_, nullptr);
      EXPECT_EQ(apdat().sysSave_->strs[SYSSAVES_SAVE1_MONEY], "1050");

      // The next save keeps the good one as the save before it, and sets the damaged one aside.
      apdat().SaveGame(false);
      EXPECT_EQ(FileAt(Previous(RSSYS_SAVE1)), before);
      EXPECT_EQ(FileAt(Damaged(RSSYS_SAVE1)), damaged);
      apdat().loadNotice_.reset();
      EXPECT_EQ(apdat().LoadGame(0, false), Generation::Latest);
      EXPECT_EQ(apdat().loadNotice_, nullptr);
    }
  }
}

TEST_F(DamagedSaveTest, TheSystemSaveIsReadFromTheOneBeforeTheDamagedOneWithOneLineInTheErrorLog) {
  for (const Damage& damage : SYSTEM_DAMAGES) {
    SCOPED_TRACE(damage.name);
    ForgetEverySave();
    apdat().sysSave_->strs[SYSSAVES_ERROR] = "";
    apdat().SetHighScore(111);
    apdat().SaveSystem();
    apdat().SetHighScore(222);
    apdat().SaveSystem();
    const Bytes damaged = DamageFile(RSSYS_SYSSAVE, damage);

    ASSERT_TRUE(apdat().LoadSystem());
    EXPECT_EQ(apdat().GetHighScore(), 111);
    EXPECT_EQ(apdat().sysSave_->strs[SYSSAVES_ERROR], "The system save was damaged; the one before it was read.\n");
    // The log's line is saved at once, and the damaged file goes aside.
    EXPECT_EQ(FileAt(Damaged(RSSYS_SYSSAVE)), damaged);
    ASSERT_TRUE(apdat().LoadSystem());
    EXPECT_EQ(apdat().GetHighScore(), 111);
  }
}

TEST_F(DamagedSaveTest, ASystemSaveWithNoneBeforeItIsSetAsideAndTheSlotsAreListedAgain) {
  for (const Damage& damage : SYSTEM_DAMAGES) {
    SCOPED_TRACE(damage.name);
    ForgetEverySave();
    SetUpNewGame({.slot = 1});
    player().AddMoney(Player::MONEY_TYPE_GUEST, 300);
    apdat().SaveGame(true);
    const int date = apdat().sysSave_->ints[SYSSAVEI_AUTO2_DATE];
    const String island = apdat().sysSave_->strs[SYSSAVES_AUTO2_NAME];
    apdat().SetHighScore(222);
    apdat().SaveSystem();
    std::filesystem::remove_all(driver.DataDir() + "/rs/previous");
    const Bytes slot = FileAt(Path(RSSYS_AUTO2));
    const Bytes damaged = DamageFile(RSSYS_SYSSAVE, damage);

    EXPECT_ANY_THROW(apdat().LoadSystem());
    EXPECT_EQ(FileAt(Path(RSSYS_SYSSAVE)), damaged);

    apdat().StartFreshSystem();
    EXPECT_EQ(FileAt(Damaged(RSSYS_SYSSAVE)), damaged);
    ASSERT_TRUE(apdat().LoadSystem());
    EXPECT_EQ(apdat().GetHighScore(), 0);
    EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_AUTO2_DATE], EMPTY_SAVE_DATE);

    // As the boot stands, with no game being played.
    VomelService::GetInstance().SetGameState(false);
    ASSERT_TRUE(apdat().slotsNeedSummary_);
    apdat().SummariseSlots();
    EXPECT_FALSE(apdat().slotsNeedSummary_);
    EXPECT_EQ(apdat().save_, nullptr);
    EXPECT_FALSE(VomelService::GetInstance().IsGamePlaying());
    ASSERT_TRUE(apdat().LoadSystem());
    EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_AUTO2_DATE], date);
    EXPECT_EQ(apdat().sysSave_->strs[SYSSAVES_AUTO2_MONEY], "350");
    EXPECT_EQ(apdat().sysSave_->strs[SYSSAVES_AUTO2_NAME], island);
    EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_SAVE1_DATE], EMPTY_SAVE_DATE);
    EXPECT_EQ(FileAt(Path(RSSYS_AUTO2)), slot);
    apdat().LoadGame(1, true);
    EXPECT_EQ(player().GetMoney(), 350);
    std::filesystem::remove_all(driver.DataDir() + "/rs/damaged");
  }
}

TEST_F(DamagedSaveTest, ADamagedSaveBeforeTheLatestIsSetAsideAndNeverWrittenOver) {
  for (const Damage& damage : GAME_DAMAGES) {
    SCOPED_TRACE(damage.name);
    ForgetEverySave();
    SetUpNewGame();
    apdat().SaveGame(false);
    apdat().SaveGame(false);
    const Bytes latest = DamageFile(RSSYS_SAVE1, GAME_DAMAGES[0]);
    const Bytes before = damage.change(FileAt(Previous(RSSYS_SAVE1)));
    platform::files::Write(Previous(RSSYS_SAVE1), before);
    EXPECT_ANY_THROW(apdat().LoadGame(0, false));

    // The player starts over in the slot and saves twice: the first save sets the latest aside, the second the one
    // before it.
    SetUpNewGame();
    apdat().SaveGame(false);
    const Bytes first = FileAt(Path(RSSYS_SAVE1));
    apdat().SaveGame(false);
    EXPECT_EQ(FileAt(Previous(RSSYS_SAVE1)), first);
    EXPECT_EQ(FileAt(Damaged(RSSYS_SAVE1)), latest);
    EXPECT_EQ(FileAt(Damaged(RSSYS_SAVE1) + ".previous"), before);
    EXPECT_FALSE(std::filesystem::exists(Damaged(RSSYS_SAVE1) + "-2"));
  }
}

TEST_F(DamagedSaveTest, ASlotRefusedInAnEarlierRunNeverTakesThePlaceOfTheSaveBeforeIt) {
  SetUpNewGame();
  apdat().SaveGame(false);
  const Bytes before = FileAt(Path(RSSYS_SAVE1));
  player().AddMoney(Player::MONEY_TYPE_GUEST, 1000);
  apdat().SaveGame(false);
  const Bytes refused = DamageFile(RSSYS_SAVE1, GAME_DAMAGES[2]);

  // A run of its own loads the slot from the save before the refused one, and ends without saving.
  const pid_t run = fork();
  if (run == 0) {
    const bool fellBack = apdat().LoadGame(0, false) == Generation::Previous;
    _exit(fellBack ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(waitpid(run, &status, 0), run);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the earlier run did not fall back";

  // This run starts a new game over the slot.
  SetUpNewGame();
  apdat().SaveGame(false);
  EXPECT_EQ(FileAt(Previous(RSSYS_SAVE1)), before);
  EXPECT_EQ(FileAt(Damaged(RSSYS_SAVE1)), refused);
  apdat().SaveGame(false);
  EXPECT_FALSE(std::filesystem::exists(Damaged(RSSYS_SAVE1) + "-2"));
}

using DamagedSlotOnTheTitleTest = TitleTest;

TEST_F(DamagedSlotOnTheTitleTest, TheGameTellsThatTheSaveBeforeADamagedOneWasLoaded) {
  EnterFixture(driver, Stage::Middle);
  apdat().SaveGame(false);
  const int64_t money = player().GetMoney();
  player().AddMoney(Player::MONEY_TYPE_GUEST, 1000);
  apdat().SaveGame(false);
  const String file = RecordStore::GetFileName(RS_SYSTEM, RSSYS_SAVE1);
  Storage::Write(Storage::MEDIA_RECORDS, file, FlipABit(*Storage::Read(Storage::MEDIA_RECORDS, file)));

  FormManager::GetInstance().ChangeCurrentForm(apdat().frmTitle_);
  driver.UntilText("Start");
  driver.ClickText("Start");
  driver.UntilText("Testholm");
  driver.ClickText("Testholm");
  driver.UntilText("Continue");
  driver.ClickText("Continue");
  driver.UntilText("was damaged");
  EXPECT_EQ(player().GetMoney(), money);
  driver.Key("select");
  driver.Frames(5);
  EXPECT_FALSE(driver.HasText("was damaged"));
}

TEST_F(DamagedSlotOnTheTitleTest, ASlotSavedSinceTheSystemSaveBeforeTheDamagedOneIsStillListed) {
  // The first save of the second slot: the system save before the one that lists it shows the slot empty.
  SetUpNewGame({.slot = 1});
  apdat().SaveGame(false);
  const int date = apdat().sysSave_->ints[SYSSAVEI_SAVE2_DATE];
  const String island = apdat().sysSave_->strs[SYSSAVES_SAVE2_NAME];
  ASSERT_NE(date, EMPTY_SAVE_DATE);
  const String file = RecordStore::GetFileName(RS_SYSTEM, RSSYS_SYSSAVE);
  Storage::Write(Storage::MEDIA_RECORDS, file, FlipABit(*Storage::Read(Storage::MEDIA_RECORDS, file)));

  FormManager::GetInstance().ChangeCurrentForm(apdat().frmBoot_);
  BootToTitle(driver);
  EXPECT_TRUE(apdat().sysSave_->strs[SYSSAVES_ERROR].EndsWith("the one before it was read.\n"));
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_SAVE2_DATE], date);
  EXPECT_EQ(apdat().sysSave_->strs[SYSSAVES_SAVE2_NAME], island);
  EXPECT_EQ(apdat().save_, nullptr);
}

TEST_F(DamagedSlotOnTheTitleTest, ARefusedSlotAfterAGameLeavesTheTitleRunning) {
  // As the system menu goes back to the title: the game's screen stays made, with its layers.
  EnterFixture(driver, Stage::Middle);
  apdat().SaveGame(false);
  FormManager::GetInstance().ChangeCurrentForm(apdat().frmTitle_);
  driver.UntilForm("TitleForm");
  const String file = RecordStore::GetFileName(RS_SYSTEM, RSSYS_SAVE1);
  Storage::Write(Storage::MEDIA_RECORDS, file, FlipABit(*Storage::Read(Storage::MEDIA_RECORDS, file)));

  driver.UntilText("Start");
  driver.ClickText("Start");
  driver.UntilText("Testholm");
  driver.ClickText("Testholm");
  driver.UntilText("Continue");
  driver.ClickText("Continue");
  driver.UntilText("Failed to load.");
  driver.Key("select");
  driver.Frames(30);
  EXPECT_TRUE(driver.IsTopForm("TitleForm"));
}

}  // namespace
}  // namespace orvanta
