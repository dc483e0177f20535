#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "drive/driver.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "game/gameutil/time_of_day.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/constants.h"
#include "game/state/save_slots.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// The middle of a game, with a slot and an autosave on disk, each with the save before it. While `DiskFull` lives,
/// no file over 100 bytes can be written, as when the disk has filled up.
class FailedSaveTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    apdat().SaveGame(false);
    apdat().SaveGame(true);
    previousManual_ = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1);
    previousAutosave_ = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_AUTO1);
    player().AddMoney(Player::MONEY_TYPE_GUEST, 100);
    apdat().SaveGame(false);
    apdat().SaveGame(true);
    manual_ = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1);
    autosave_ = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_AUTO1);
  }

  class DiskFull {
   public:
    DiskFull() {
      getrlimit(RLIMIT_FSIZE, &before_);
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit small{.rlim_cur = 100, .rlim_max = before_.rlim_max};
      EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~DiskFull() { setrlimit(RLIMIT_FSIZE, &before_); }

   private:
    rlimit before_{};
  };

  /// While it lives, the record folder cannot be written, as on a disk mounted read-only. Permissions do not bind
  /// root, so root plays another user meanwhile.
  class ReadOnly {
   public:
    explicit ReadOnly(const std::string& dataDir) : records_(dataDir + "/rs") {
      constexpr uid_t NOBODY = 65534;
      EXPECT_EQ(chmod(dataDir.c_str(), 0755) | chmod(records_.c_str(), 0555), 0);
      EXPECT_EQ(seteuid(user_ == 0 ? NOBODY : user_), 0);
    }
    ~ReadOnly() {
      seteuid(user_);
      chmod(records_.c_str(), 0755);
    }

   private:
    const std::string records_;
    const uid_t user_ = geteuid();
  };

  /// Both saves and the saves before them are as they were, and load.
  void ExpectSavesKept() {
    const RecordStore store(RS_SYSTEM);
    EXPECT_EQ(store.ReadRecord(RSSYS_SAVE1), manual_);
    EXPECT_EQ(store.ReadRecord(RSSYS_AUTO1), autosave_);
    EXPECT_EQ(store.ReadPreviousRecord(RSSYS_SAVE1), previousManual_);
    EXPECT_EQ(store.ReadPreviousRecord(RSSYS_AUTO1), previousAutosave_);
    EXPECT_NO_THROW(apdat().LoadGame(0, false));
    EXPECT_NO_THROW(apdat().LoadGame(0, true));
  }

  Bytes manual_;
  Bytes autosave_;
  Bytes previousManual_;
  Bytes previousAutosave_;
};

TEST_F(FailedSaveTest, AFailedManualSaveIsReportedAndTheNextOneSucceeds) {
  {
    const DiskFull full;
    apdat().Push(CreateSave());
    driver.UntilText("Could not save");
    driver.ExpectError();
  }
  driver.Key("select");
  ExpectSavesKept();

  apdat().Push(CreateSave());
  driver.UntilText("Game saved.");
  driver.Key("select");
  EXPECT_NO_THROW(apdat().LoadGame(0, false));
}

TEST_F(FailedSaveTest, AManualSaveToADiskThatCannotBeWrittenIsReportedAndTheNextOneSucceeds) {
  {
    const ReadOnly locked(driver.DataDir());
    apdat().Push(CreateSave());
    driver.UntilText("Could not save");
    driver.ExpectError();
  }
  driver.Key("select");
  ExpectSavesKept();

  apdat().Push(CreateSave());
  driver.UntilText("Game saved.");
  driver.Key("select");
  EXPECT_NO_THROW(apdat().LoadGame(0, false));
}

TEST_F(FailedSaveTest, AFailedAutosaveShowsTheErrorDialogAndKeepsTheLastOne) {
  // The island alone, just before eight o'clock, when it saves by itself.
  driver.Frames(10);
  for (int page = 0; driver.Forms().size() > 1 && page < 50; ++page) driver.Key("select");
  ASSERT_EQ(driver.Forms().size(), 1u);
  apdat().save_->ints[SAVEI_SEC] = 8 * TIME_HOUR - 30;
  {
    const DiskFull full;
    driver.Until([this] { return driver.UnforgivenErrors() > 0; }, "the autosave");
    driver.Frames(2);
    EXPECT_TRUE(driver.HasText("Error"));
    driver.ExpectError();
  }
  ExpectSavesKept();
}

}  // namespace
}  // namespace orvanta
