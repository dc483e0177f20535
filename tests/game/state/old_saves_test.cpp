/*
 * Feeds hand-built files in the old layout to RestoreOldSaves and checks where their contents end
 * up in the system save and the game records. The fixture keeps the files in a map by name, and
 * Restore hands them over through a reader and then reloads the system save. The system save must
 * exist beforehand, which SetUp sees to.
 */
#include "game/state/old_saves.h"

#include <map>

#include "framework/core/encode_util.h"
#include "framework/core/record_store.h"
#include "framework/core/stream_util.h"
#include "game/state/save_blocks.h"
#include "game/state/save_slots.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class OldSavesTest : public ApplicationTest {
 protected:
  void SetUp() override { apdat().InitSystemSaveData(); }

  void Restore() {
    // Looking up a name that the test did not supply yields empty bytes, so a test lists just the
    // files it is about.
    RestoreOldSaves([this](const String& name) { return files[name]; });
    ASSERT_TRUE(apdat().LoadSystem());
  }
  static void Put(Bytes& file, int offset, int value) {
    // Overwrites four bytes in place. The file must already reach offset + 4, since subspan does
    // not check its range.
    EncodeUtil::NumberToBytes(value, std::span(file).subspan(offset, 4), false);
  }
  static const Property& System() { return *apdat().sysSave_; }

  std::map<String, Bytes> files;
};

Bytes MemoWithPurchases(const Vector<std::pair<int, int>>& slotsAndMedals) {
  const Bytes purchases = MakeBlock([&](OutputStream& os) {
    StreamUtil::WriteInt(os, slotsAndMedals.Size());
    for (const auto& [slot, medals] : slotsAndMedals) {
      StreamUtil::WriteInt(os, 1);
      StreamUtil::WriteLong(os, 99);
      for (const char* text : {"payload", "order", "JP"}) StreamUtil::WriteString(os, text);
      for (const int value : {0, slot, medals}) StreamUtil::WriteInt(os, value);
    }
  });
  return MakeBlock([&](OutputStream& os) {
    for (const int count : {0, 0, 0, 1}) StreamUtil::WriteInt(os, count);
    StreamUtil::WriteBlock(os, purchases);
  });
}

TEST_F(OldSavesTest, SettingsMoveToTheirNewPlacesOnce) {
  // The reference stays valid when Restore adds other names, because std::map does not move its
  // elements. That allows the edit before the second Restore.
  Bytes& settings = files["CONFIGDATA"] = Bytes(8192);
  Put(settings, 40 + 6 * 4, 2030400);
  Put(settings, 40 + 10 * 4, 3);
  settings[168 + 3 * 64] = 'X';
  Put(settings, 936 + 5 * 4, 3);
  Put(settings, 32, 2);
  Put(settings, 6104, 0x09090807);
  Restore();

  EXPECT_EQ(System().ints[SYSSAVEI_AUTO1_DATE], 2030400);
  EXPECT_EQ(System().ints[SYSSAVEI_CURRENT_SAVE], 1);
  EXPECT_EQ(System().strs[SYSSAVES_SAVE1_NAME], "X");
  EXPECT_EQ(System().bins[SYSSAVEB_MASTER], (Bytes{7, 8, 0}));

  // Changes the old date after the first run; the second run must keep 2030400, as the settings
  // are taken over once.
  Put(settings, 40 + 6 * 4, 5);
  Restore();
  EXPECT_EQ(System().ints[SYSSAVEI_AUTO1_DATE], 2030400);
}

TEST_F(OldSavesTest, EachGameIsOwedItsSlotsMedals) {
  files["MEMO_DATE"] = MemoWithPurchases({{0, 4}, {1, 2}, {-1, 3}});
  for (int i = 0; i < 4; ++i) {
    Bytes& values = files[String("SAVEDATA") + i] = Bytes(4600);
    Put(values, 4388 + SAVEI_YEAR * 4, i);
    Put(values, 4520 + SAVEB_PLAYER * 4, 2);
    files[String("SAVEBINS") + i] = {5, 6};
  }
  Restore();

  // The stored text puts the order before the payload, the reverse of how the old block was
  // written, and a slash separates one purchase from the next.
  EXPECT_TRUE(System().strs[SYSSAVES_OLDBUY].StartsWith("1|99|order|payload|JP|0|0|4/1|"));
  for (int i = 0; const int record : {RSSYS_AUTO1, RSSYS_SAVE1, RSSYS_AUTO2, RSSYS_SAVE2}) {
    Property save;
    save.Load(RecordStore::ReadRecord(RS_SYSTEM, record));
    EXPECT_EQ(save.ints[SAVEI_YEAR], i);
    EXPECT_EQ(save.ints[SAVEI_RESTORE_OLD_LOAD], 1);
    // Old files 0 and 1 belong to slot 0, files 2 and 3 to slot 1. The 3 medals of slot -1 count
    // for both: 4 + 3 = 7 and 2 + 3 = 5.
    EXPECT_EQ(save.ints[SAVEI_RESTORE_OLD_BUY], i < 2 ? 7 : 5);
    EXPECT_EQ(save.bins[SAVEB_PLAYER], (Bytes{5, 6}));
    ++i;
  }
}

TEST_F(OldSavesTest, ABlockThatDoesNotFitLeavesTheDefaults) {
  Bytes& settings = files["CONFIGDATA"] = Bytes(8192);
  Put(settings, 32, 1);
  Restore();
  // The failure is reported as an error rather than thrown out of Restore, and the restoration is
  // still marked as done.
  driver.ExpectError();
  EXPECT_EQ(System().ints[SYSSAVEI_SAVE1_DATE], EMPTY_SAVE_DATE);
  EXPECT_EQ(System().ints[SYSSAVEI_RESTORATION_DATA], 1);
}

}  // namespace
}  // namespace orvanta
