/*
 * Follows the system save through its life: absent, created, stored, reloaded, resized and
 * damaged. InitSystemSaveData builds the defaults in memory, SaveSystem writes them to a record,
 * and LoadSystem brings the record back or reports that there is none. Some tests write the record
 * themselves to give LoadSystem input of an unusual shape. The last tests pin down the section
 * sizes, the defaults and the packed save time.
 */
#include "framework/core/exceptions.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/storage.h"
#include "game/state/save_slots.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using SystemSaveTest = ApplicationTest;

TEST_F(SystemSaveTest, IsAbsentOnTheFirstRunAndThenComesBack) {
  EXPECT_FALSE(apdat().LoadSystem());
  EXPECT_EQ(apdat().sysSave_, nullptr);

  apdat().InitSystemSaveData();
  apdat().SetHighScore(1234);
  apdat().SaveSystem();
  // Resets the copy in memory to 0, so the 1234 seen later can only come from the record.
  apdat().InitSystemSaveData();
  EXPECT_EQ(apdat().GetHighScore(), 0);
  EXPECT_TRUE(apdat().LoadSystem());
  EXPECT_EQ(apdat().GetHighScore(), 1234);
}

TEST_F(SystemSaveTest, LoadsRecordsWithFewerOrMoreValues) {
  // A record of 20 nines fills the front of the section and the remaining places keep their
  // defaults, such as -1 and 1. The record of 40 further down is cut to 32.
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, Property{.ints = Vector<int>(20, 9)}.ToByteArray());
  ASSERT_TRUE(apdat().LoadSystem());
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_FIRST_BOOT], 9);
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_SCREEN_ORIENTATION], -1);
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_USER_AGREEMENT], 1);

  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, Property{.ints = Vector<int>(40, 9)}.ToByteArray());
  ASSERT_TRUE(apdat().LoadSystem());
  EXPECT_EQ(apdat().sysSave_->ints.Size(), 32);
}

TEST_F(SystemSaveTest, ADamagedFileIsNamedAndNeverReplaced) {
  const String name = RecordStore::GetFileName(RS_SYSTEM, RSSYS_SYSSAVE);
  const Bytes damaged(100, 0x5A);
  Storage::Write(Storage::MEDIA_RECORDS, name, damaged);

  // The capture must begin before the failing load, because the full path of the damaged file goes
  // to the error stream.
  testing::internal::CaptureStderr();
  EXPECT_THROW(apdat().LoadSystem(), IllegalFileException);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(driver.DataDir() + "/rs/" + name.ToUtf8()), std::string::npos);

  // Logging must neither throw nor write here, while an explicit save is refused. Either one could
  // otherwise overwrite the damaged bytes compared below.
  apdat().AddErrorLog("boot failed");
  EXPECT_THROW(apdat().SaveSystem(), InvalidOperationException);
  EXPECT_EQ(Storage::Read(Storage::MEDIA_RECORDS, name), damaged);
}

TEST_F(SystemSaveTest, TheErrorLogKeepsItsLastKilobyte) {
  apdat().InitSystemSaveData();
  apdat().AddErrorLog(String(1024, u'a'));
  apdat().AddErrorLog("new");
  // No SaveSystem call is needed first, as AddErrorLog stores the log itself. Of 1024 + 3
  // characters the oldest three are dropped, which leaves 1021 and "new".
  ASSERT_TRUE(apdat().LoadSystem());
  EXPECT_EQ(apdat().sysSave_->strs[SYSSAVES_ERROR], String(1021, u'a') + "new");
}

TEST_F(SystemSaveTest, BothSavesHaveTheirSectionsAndDefaults) {
  apdat().InitSystemSaveData();
  const Property& system = *apdat().sysSave_;
  EXPECT_EQ(system.pros.Size(), 0);
  EXPECT_EQ(system.ints.Size(), 32);
  EXPECT_EQ(system.lngs.Size(), 4);
  EXPECT_EQ(system.strs.Size(), 14);
  EXPECT_EQ(system.bins.Size(), 17);
  EXPECT_EQ(system.ints[SYSSAVEI_VER], APPLI_VERSION);
  EXPECT_EQ(system.ints[SYSSAVEI_AUTO2_DATE], EMPTY_SAVE_DATE);
  EXPECT_EQ(system.strs[SYSSAVES_SAVE2_MONEY], "50");

  const std::shared_ptr<Property> game = AppData::MakeDefaultSave();
  EXPECT_EQ(game->pros.Size(), 1);
  EXPECT_EQ(game->ints.Size(), 18);
  EXPECT_EQ(game->lngs.Size(), 1);
  EXPECT_EQ(game->strs.Size(), 1);
  EXPECT_EQ(game->bins.Size(), 23);
  EXPECT_EQ(AppData::GetSaveTime(game->ints[SAVEI_YEAR], game->ints[SAVEI_MONTH], game->ints[SAVEI_SEC]), 1040700);

  // A fresh copy each time: changing one leaves the defaults alone.
  apdat().sysSave_->ints[SYSSAVEI_BGM_LEVEL] = 5;
  apdat().InitSystemSaveData();
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_BGM_LEVEL], 3);
}

TEST(SaveTimeTest, PacksTheDateDownToTenMinutes) {
  // The digits are year, month, hour and minute: 25200 seconds are 7:00, so year 1, month 4 gives
  // 1 04 0700. In the next case 86399 seconds are 23:59:59, cut down to 2350.
  EXPECT_EQ(AppData::GetSaveTime(1, 4, 25200), 1040700);
  EXPECT_EQ(AppData::SplitSaveTime(AppData::GetSaveTime(3, 12, 86399)), (SaveTime{3, 12, 2350}));
}

}  // namespace
}  // namespace orvanta
