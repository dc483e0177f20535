/*
 * Exercises named storage media, and the numbered records kept on one of them, through real files
 * in a temporary folder. A record gets a checksum and is then encoded with a key before it reaches
 * the folder rs, so the tests write through the store and then read, damage or list the raw files
 * beside it. A write moves the record that it replaces to rs/previous, while a damaged one goes to
 * rs/damaged. The key, the heap switch and the installed services are process-wide, so a test that
 * changes one has to put it back.
 */
#include "framework/core/storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "framework/core/config.h"
#include "framework/core/core_services.h"
#include "framework/core/crc64.h"
#include "framework/core/encrypter.h"
#include "framework/core/exceptions.h"
#include "framework/core/record_store.h"
#include "platform/engine/files.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace vomel {
namespace {

using support::BytesOf;
using support::Hex;
using testing::ElementsAre;

class StorageTest : public testing::Test {
 protected:
  static Storage Medium(int media) { return Storage::Open(media).value(); }

  support::TempDataFolder data_;
};

TEST_F(StorageTest, FilesLiveUnderTheDataFolder) {
  const Storage files = Medium(Storage::MEDIA_FILES);
  EXPECT_FALSE(files.Read("none"));
  EXPECT_EQ(files.GetSize("none"), -1);
  EXPECT_FALSE(files.Exists("folder/"));
  EXPECT_TRUE(files.GetFiles().IsEmpty());

  // A trailing slash makes a folder and drops the bytes, so the listing below shows two files.
  // What is written as a.gif is kept as a.png, in the listing and on disk.
  files.Write("folder/", BytesOf("ignored"));
  files.Write("sub/a.gif", BytesOf("abc"));
  files.Write("empty", {});
  EXPECT_TRUE(files.Exists("folder/"));
  EXPECT_FALSE(files.Exists("folder"));
  EXPECT_EQ(files.GetSize("empty"), 0);
  EXPECT_THAT(files.GetFiles(), ElementsAre("empty", "sub/a.png"));
  EXPECT_EQ(platform::files::ReadText(data_ / "files/sub/a.png"), "abc");

  files.Write(data_ / "out:side", BytesOf("x"));
  EXPECT_EQ(platform::files::ReadText(data_ / "out:side"), "x");
}

TEST_F(StorageTest, TheHeapKeepsANamesPlace) {
  for (const char* name : {"b", "a"}) Storage::Write(Storage::MEDIA_HEAP, name, BytesOf("old"));
  // Rewriting b must neither move it behind a nor sort the names.
  Storage::Write(Storage::MEDIA_HEAP, "b", BytesOf("newer"));
  EXPECT_THAT(Medium(Storage::MEDIA_HEAP).GetFiles(), ElementsAre("b", "a"));
  EXPECT_EQ(Storage::Read(Storage::MEDIA_HEAP, "b"), BytesOf("newer"));

  // A medium that is switched off throws, whereas an unknown number gives an empty result. The
  // switch goes back on afterwards; EXPECT, unlike ASSERT, does not leave the test before that.
  Config::USE_HEAP_STORAGE = false;
  EXPECT_THROW(Storage::Open(Storage::MEDIA_HEAP), IOException);
  Config::USE_HEAP_STORAGE = true;
  EXPECT_FALSE(Storage::Open(5));
}

class RecordStoreTest : public StorageTest {
 protected:
  // The key is repeated over the file and XORed with it: 0F F0 turns 61 62 63 into 6E 92 6C.
  void SetUp() override { Encrypter::SetEncryptionKey(Hex("0F F0")); }
  void TearDown() override { Encrypter::SetEncryptionKey(Hex("00")); }
  // Gives the raw file, still encoded, so compare it with Signed or with literal bytes, not with a
  // plain payload.
  Bytes File(const char* name) const { return Bytes(platform::files::Read(data_ / "rs/" + name).value()); }

  const RecordStore store_{0};
};

TEST_F(RecordStoreTest, ARecordSurvivesTheProcessThatWroteIt) {
  // EXPECT_EXIT runs the write in a child process. _exit skips exit handlers and stdio flushing,
  // so the record must have reached the file when WriteRecord returns.
  EXPECT_EXIT((store_.WriteRecord(12, BytesOf("abc")), _exit(0)), testing::ExitedWithCode(0), "");
  EXPECT_EQ(store_.ReadRecord(12), BytesOf("abc"));
  // 00000000 359A67D0 616263 under the key.
  EXPECT_EQ(File("0012"), Hex("0FF00FF0 3A6A6820 6E926C"));
  // The size is that of the file: 8 checksum bytes and 3 of payload.
  EXPECT_EQ(store_.GetRecordSize(12), 11);
}

TEST_F(RecordStoreTest, AnyFlippedOrMissingByteIsNoticed) {
  store_.WriteRecord(0, BytesOf("abc"));
  const Bytes good = File("0000");
  for (int i = 0; i < good.Size(); ++i) {
    Bytes flipped = good;
    flipped[i] ^= 1;
    data_.Write("rs/0000", flipped);
    EXPECT_THROW(store_.ReadRecord(0), IllegalFileException) << i;
    // A file cut down to nothing is an empty record, not a damaged one, so the cuts start with one
    // byte left.
    if (i == 0) continue;
    data_.Write("rs/0000", std::span(good).first(i));
    EXPECT_THROW(store_.ReadRecord(0), IllegalFileException) << i;
  }
}

TEST_F(RecordStoreTest, CountsOnlyItsOwnRecords) {
  EXPECT_EQ(store_.GetNumRecords(), 0);
  EXPECT_TRUE(store_.ReadRecord(0).IsEmpty());
  for (const char* name : {"0000", "0003", "2005", "0009 copy", "0folder/0008", ".0007.AbCdEf"}) {
    data_.WriteText(std::string("rs/") + name, "");
  }
  // The new number is one above the highest, 3 + 1, and the gap at 1 and 2 stays. 2005 belongs to
  // store 2, and the other names are not four bare digits directly in rs.
  EXPECT_EQ(store_.AddRecord(), 4);
  EXPECT_EQ(store_.GetRecordSize(4), 0);
  EXPECT_TRUE(store_.ReadRecord(4).IsEmpty());
}

TEST_F(RecordStoreTest, AReadOnlyFolderRaisesNotPermit) {
  store_.WriteRecord(0, BytesOf("old"));
  // Permissions do not bind root, so root plays another user.
  constexpr uid_t NOBODY = 65534;
  const uid_t user = geteuid();
  // The data folder must be open to the other user, or the write would fail before it got to rs.
  // Each chmod gives 0 or -1, so the OR is 0 only if both worked.
  ASSERT_EQ(chmod(data_.Path().c_str(), 0755) | chmod((data_ / "rs").c_str(), 0555), 0);
  // Only the effective user changes, which lets root return to itself afterwards.
  ASSERT_EQ(seteuid(user == 0 ? NOBODY : user), 0);
  EXPECT_THAT([&] { store_.WriteRecord(0, BytesOf("new")); },
              testing::Throws<NotPermitException>(testing::ResultOf(
                  [](const NotPermitException& error) { return error.DisplayMessage().ToUtf8(); },
                  testing::StartsWith(
                      "権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となります。<br>" +
                      data_.Path()))));
  ASSERT_EQ(seteuid(user) | chmod((data_ / "rs").c_str(), 0755), 0);
  EXPECT_EQ(store_.ReadRecord(0), BytesOf("old"));
}

TEST_F(RecordStoreTest, AWriteThatRunsOutOfSpaceLeavesBothGenerations) {
  store_.WriteRecord(0, BytesOf("older"));
  store_.WriteRecord(0, BytesOf("old"));
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // A file size limit of 100 bytes plays the full disk. The hard limit stays as it was, since an
  // ordinary process could not raise it again.
  const rlimit small{.rlim_cur = 100, .rlim_max = before.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write beyond the limit fail with
  // an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  EXPECT_THROW(store_.WriteRecord(0, Bytes(1000)), IOException);
  setrlimit(RLIMIT_FSIZE, &before);

  // The failed write must not have shifted the generations already, nor left a half-written file
  // in the listing.
  EXPECT_EQ(store_.ReadRecord(0), BytesOf("old"));
  EXPECT_EQ(store_.ReadPreviousRecord(0), BytesOf("older"));
  EXPECT_THAT(Medium(Storage::MEDIA_RECORDS).GetFiles(), ElementsAre("0000", "previous/0000"));
}

TEST_F(RecordStoreTest, AProcessKilledWhileSavingLeavesWholeRecordsAndLeftoversThatTheNextStartRemoves) {
  // Two versions of a save, large enough that a write takes a while. Each must be read back whole or not at all, and
  // so must the generation before it.
  const Bytes first(300000, 'a');
  const Bytes second(200000, 'b');
  // Both generations exist before the first kill, so neither may be missing in any round.
  store_.WriteRecord(3, first);
  store_.WriteRecord(3, second);
  for (int delay = 0; delay < 40; ++delay) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // The loop has no end of its own, so the child should die by the signal alone. The two
      // versions differ in length and in every byte, so a mixture equals neither.
      for (bool which = false;; which = !which) store_.WriteRecord(3, which ? first : second);
    }
    // Spreads the kills over the course of a write, from 500 to 20,237 microseconds: 27 * 731 =
    // 19,737 is the largest remainder, and 28 * 731 = 20,468 wraps to 468.
    usleep(static_cast<useconds_t>(500 + delay * 731 % 20000));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const Bytes saved = store_.ReadRecord(3);
    EXPECT_TRUE(saved == first || saved == second) << "after " << delay << ": " << saved.Size() << " bytes";
    // An empty optional equals neither version, so a lost generation fails here too.
    const std::optional<Bytes> previous = store_.ReadPreviousRecord(3);
    EXPECT_TRUE(previous == first || previous == second) << "after " << delay;
  }
  RecordStore::RemoveLeftovers();
  EXPECT_THAT(Medium(Storage::MEDIA_RECORDS).GetFiles(), ElementsAre("0003", "previous/0003"));
}

/// A record file as a write would leave it, around a payload of one's choosing.
Bytes Signed(const Bytes& payload) {
  // The checksum is put before the plain payload, and both are then encoded together.
  Bytes file = CRC64::Prepend(payload, true);
  Encrypter::Encode(file);
  return file;
}

TEST_F(RecordStoreTest, EachWriteKeepsTheRecordThatItReplaces) {
  store_.WriteRecord(0, BytesOf("first"));
  EXPECT_EQ(store_.ReadPreviousRecord(0), std::nullopt);
  store_.WriteRecord(0, BytesOf("second"));
  store_.WriteRecord(0, BytesOf("third"));
  EXPECT_EQ(store_.ReadRecord(0), BytesOf("third"));
  EXPECT_EQ(store_.ReadPreviousRecord(0), BytesOf("second"));
  // The kept copy is a record file of its own, which counts as no record.
  EXPECT_EQ(File("previous/0000"), Signed(BytesOf("second")));
  EXPECT_EQ(store_.GetNumRecords(), 1);
  data_.Write("rs/previous/0000", Hex("00"));
  EXPECT_THROW(store_.ReadPreviousRecord(0), IllegalFileException);
}

TEST_F(RecordStoreTest, ADamagedOrRefusedRecordIsReadFromTheOneBeforeItAndNeverKeptInItsPlace) {
  // A reader that refuses what is empty or begins with "x", as a save's reader refuses a value that it cannot take.
  std::optional<Bytes> seen;
  // seen changes only when a payload is accepted, so it tells which generation the reader took.
  const auto reader = [&](std::span<const uint8_t> payload) {
    if (payload.empty() || payload[0] == 'x') throw FormatException("refused");
    seen = Bytes(payload.begin(), payload.end());
  };
  // Byte 9 is the second payload byte, after 8 of checksum, and the cut leaves two payload bytes.
  // "xyz" carries a valid checksum, so only the reader can refuse it. The last case leaves an
  // empty file, which counts as an empty record.
  const struct {
    const char* damage;
    std::function<Bytes(const Bytes&)> change;
  } cases[] = {
      {"a flipped bit", [](Bytes file) { return file[9] ^= 4, file; }},
      {"a cut", [](const Bytes& file) { return Bytes(file.begin(), file.begin() + 10); }},
      {"a refused value", [](const Bytes&) { return Signed(BytesOf("xyz")); }},
      {"no file", [](const Bytes&) { return Bytes(); }},
  };
  for (const auto& [damage, change] : cases) {
    for (const bool withPrevious : {false, true}) {
      SCOPED_TRACE(std::string(damage) + (withPrevious ? ", with a previous generation" : ", alone"));
      std::filesystem::remove_all(data_ / "rs");
      if (withPrevious) store_.WriteRecord(0, BytesOf("good"));
      store_.WriteRecord(0, BytesOf("latest"));
      const Bytes damaged = change(File("0000"));
      data_.Write("rs/0000", damaged);
      seen.reset();
      if (!withPrevious) {
        EXPECT_ANY_THROW(store_.ReadRecordOrPrevious(0, reader));
        // Nor does a write over it keep it as the generation to fall back on.
        store_.WriteRecord(0, BytesOf("next"));
        EXPECT_EQ(store_.ReadPreviousRecord(0), std::nullopt);
        if (!damaged.IsEmpty()) {
          EXPECT_EQ(File("damaged/0000"), damaged);
        }
        continue;
      }
      EXPECT_EQ(store_.ReadRecordOrPrevious(0, reader), RecordStore::Generation::Previous);
      EXPECT_EQ(seen, BytesOf("good"));
      // The next write sets the damaged file aside, and the good one stays the previous generation.
      store_.WriteRecord(0, BytesOf("next"));
      EXPECT_EQ(store_.ReadRecordOrPrevious(0, reader), RecordStore::Generation::Latest);
      EXPECT_EQ(seen, BytesOf("next"));
      EXPECT_EQ(store_.ReadPreviousRecord(0), BytesOf("good"));
      if (!damaged.IsEmpty()) {
        EXPECT_EQ(File("damaged/0000"), damaged);
      }
    }
  }
}

TEST_F(RecordStoreTest, SettingARecordAsideMovesBothGenerationsAndOverwritesNothing) {
  // Occupies the name that the latest generation would get, which therefore becomes 0000-2. The
  // previous one finds its name free and needs no number.
  data_.WriteText("rs/damaged/0000", "set aside before");
  store_.WriteRecord(0, BytesOf("older"));
  store_.WriteRecord(0, BytesOf("old"));
  store_.SetAsideRecord(0);
  EXPECT_FALSE(store_.ExistRecord(0));
  EXPECT_EQ(store_.ReadPreviousRecord(0), std::nullopt);
  EXPECT_THAT(Medium(Storage::MEDIA_RECORDS).GetFiles(),
              ElementsAre("damaged/0000", "damaged/0000-2", "damaged/0000.previous"));
  EXPECT_EQ(File("damaged/0000-2"), Signed(BytesOf("old")));
  EXPECT_EQ(File("damaged/0000.previous"), Signed(BytesOf("older")));
}

TEST_F(RecordStoreTest, TheStartRemovesOnlyTheLeftoversOfItsOwnWrites) {
  // A leftover's name is a dot, the name of the file being written, another dot and six letters or
  // digits.
  for (const char* name :
       {".0003.AbC12f", "previous/.0000.x1Y2z3", "damaged/.0000-2.Zz9Zz9", "damaged/.0000.previous-3.AAAAAA"}) {
    data_.WriteText(std::string("rs/") + name, "half");
  }
  // Each misses that pattern by one trait: no leading dot, five characters, an underscore, a name
  // that is no record's, no name, a further ending, a space, and a suffix that is no number.
  const char* others[] = {"0003",     ".0003.AbC12",      ".0003.AbC_2f",   ".notes.AbC12f",
                          "..AbC12f", ".0003.AbC12f.bak", ".0003 a.AbC12f", "damaged/.0003-2b.AbC12f"};
  for (const char* name : others) data_.WriteText(std::string("rs/") + name, "kept");
  data_.WriteText("files/.0001.AbC12f", "another medium");
  RecordStore::RemoveLeftovers();
  EXPECT_THAT(Medium(Storage::MEDIA_RECORDS).GetFiles(), testing::UnorderedElementsAreArray(others));
  EXPECT_TRUE(Medium(Storage::MEDIA_FILES).Exists(".0001.AbC12f"));
}

TEST_F(RecordStoreTest, OldPreferencesBecomeFilesWithoutReplacingAny) {
  // Each key gives the same bytes, a whole encoded record file for "abc", so a record that reads
  // as "abc" came from here.
  struct OldInstall : CoreServices {
    Vector<String> GetPreferenceKeys() override { return keys; }
    Bytes GetPreference(const String& /*key*/) override { return Hex("0FF00FF0 3A6A6820 6E926C"); }
    void RemovePreference(const String& key) override { keys.RemoveElement(key); }
    Vector<String> keys = {"12", "1", "volume"};
  } device;
  CoreServices::Install(&device);
  store_.WriteRecord(1, BytesOf("newer"));
  RecordStore::PreferencesToFile();
  EXPECT_FALSE(store_.ExistRecord(12)) << "three keys are too few";

  // With a fourth key the move takes place: 12 becomes record 12 of store 0, and 2000 becomes
  // record 0 of store 2. Record 1 keeps its newer file but loses its key all the same, and volume,
  // being no number, is left alone.
  device.keys.Add("2000");
  RecordStore::PreferencesToFile();
  // The installed services are a local of this test, so they are withdrawn before it ends.
  CoreServices::Install(nullptr);
  EXPECT_EQ(store_.ReadRecord(12), BytesOf("abc"));
  EXPECT_EQ(RecordStore::ReadRecord(2, 0), BytesOf("abc"));
  EXPECT_EQ(store_.ReadRecord(1), BytesOf("newer"));
  EXPECT_THAT(device.keys, ElementsAre("volume"));
}

}  // namespace
}  // namespace vomel
