/*
 * Converts the previous generation's save files into the current system save and game records, at
 * most once per system save. RestoreOldSaves guards the run with a mark, and ConvertAll takes the
 * settings first, then the memo, then the four old slots. That order matters: converting the
 * settings resets the system save, into which the memo then puts its purchase log and service
 * block, and the medals counted from the memo go into the game records. Files of fixed layout are
 * read by offset through FixedFile, the memo as a stream. Unreadable data throws, and the
 * exception ends the whole conversion.
 */
#include "game/state/old_saves.h"

#include <algorithm>
#include <array>

#include "framework/core/caught_errors.h"
#include "framework/core/encode_util.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/record_store.h"
#include "framework/core/stream_util.h"
#include "framework/core/string_util.h"
#include "framework/host/save_recorder.h"
#include "game/gameutil/save_arrays.h"
#include "game/state/app_data.h"
#include "game/state/save_blocks.h"
#include "game/state/save_slots.h"

namespace orvanta {
namespace {

using namespace StreamUtil;

constexpr int TEXT_SIZE = 64;

/// The places in "CONFIGDATA".
namespace config {
// MASTER_LENGTH and MARKET_LENGTH are the places where the lengths are stored, not the lengths
// themselves.
constexpr int MASTER_LENGTH = 32;
constexpr int MARKET_LENGTH = 36;
constexpr int INTS = 40;
constexpr int LONGS = 136;
constexpr int TEXTS = 168;
// The parts follow without gaps: 24 ints from 40 end at 136, 12 texts of 64 bytes from 168 end at
// 936, and 12 block sizes of 4 bytes end at 984, where the blocks begin.
constexpr int BLOCK_SIZES = 936;
constexpr int BLOCKS = 984;
constexpr int BLOCK_STRIDE = 256;
constexpr int MASTER_DATA = 6104;
constexpr int MARKET_DATA = 7128;
constexpr int INT_COUNT = 24;
constexpr int BLOCK_COUNT = 12;

// The old slots are ordered automatic 0, manual 0, automatic 1, manual 1.
constexpr std::array<int, 4> DATE_PLACES = {SYSSAVEI_AUTO1_DATE, SYSSAVEI_SAVE1_DATE, SYSSAVEI_AUTO2_DATE,
                                            SYSSAVEI_SAVE2_DATE};
// A text's position in this list is its position in the old file, so the order here is part of the
// format.
constexpr std::array<int, 12> TEXT_PLACES = {
    SYSSAVES_HIGHSCORE_NAME, SYSSAVES_MONEY_HIGHSCORE_NAME, SYSSAVES_AUTO1_NAME,  SYSSAVES_SAVE1_NAME,
    SYSSAVES_AUTO2_NAME,     SYSSAVES_SAVE2_NAME,           SYSSAVES_AUTO1_MONEY, SYSSAVES_SAVE1_MONEY,
    SYSSAVES_AUTO2_MONEY,    SYSSAVES_SAVE2_MONEY,          SYSSAVES_ERROR,       SYSSAVES_UIM};
}  // namespace config

/// The places in a slot's "SAVEDATA".
namespace game {
constexpr int EVENTS = 76;
constexpr int INTS = 4388;
constexpr int MONEY = 4448;
constexpr int NAME = 4456;
// Follows from the parts before it: 15 ints from 4388 end at 4448, the money takes 8 bytes to
// 4456, and the name 64 bytes to 4520.
constexpr int BLOCK_SIZES = 4520;
constexpr int EVENT_COUNT = 539;
constexpr int INT_COUNT = 15;
constexpr int BLOCK_COUNT = 20;

// Indexed by the old slot number, which is also the digit at the end of the file name: "SAVEDATA2"
// goes to RSSYS_AUTO2.
constexpr std::array<int, 4> RECORDS = {RSSYS_AUTO1, RSSYS_SAVE1, RSSYS_AUTO2, RSSYS_SAVE2};
}  // namespace game

/// The blocks of "MEMO_DATE" that matter.
constexpr int MEMO_PURCHASES = 0;
constexpr int MEMO_SERVICE = 2;
constexpr int ANY_SLOT = -1;

// Hands the value through unchanged, so that a read can be logged within an expression.
template <typename T>
T Logged(T value) {
  Log::Info(String::ValueOf(value));
  return value;
}

/// A file of fixed layout, with little-endian numbers. Reading past its end throws.
class FixedFile {
 public:
  // Keeps only a reference, so the bytes must outlive this object.
  explicit FixedFile(const Bytes& bytes) : bytes_(bytes) {}

  std::span<const uint8_t> At(int offset, int length) const {
    // The length is subtracted from the size rather than added to the offset, so a huge length
    // from a damaged file cannot overflow the sum.
    if (length < 0 || offset > bytes_.Size() - length) throw EOFException();
    return std::span<const uint8_t>(bytes_).subspan(offset, length);
  }
  int Int(int offset, int index = 0) const {
    return Logged(EncodeUtil::ByteAryToInt(At(offset + index * 4, 4), false));
  }
  int64_t Long(int offset, int index = 0) const {
    return Logged(EncodeUtil::ByteAryToLong(At(offset + index * 8, 8), false));
  }
  String Text(int offset, int index, bool trim) const {
    // Only zeros at the end are dropped, and a text of nothing but zeros becomes empty. Without
    // `trim` all 64 bytes are decoded.
    std::span<const uint8_t> text = At(offset + index * TEXT_SIZE, TEXT_SIZE);
    while (trim && !text.empty() && text.back() == 0) text = text.first(text.size() - 1);
    return Logged(StringUtil::GetString(text));
  }
  /// A block of `size` bytes that begins with the `length` bytes at `offset`.
  Bytes Block(int offset, int length, int size) const {
    // The size comes from the file, so it is bounded by the file's own length before anything is
    // allocated.
    if (length > size || size > bytes_.Size()) throw FormatException("an old block does not fit");
    // Must precede the allocation: a negative size gets past the check above only with a negative
    // length, and that throws here.
    const std::span<const uint8_t> data = At(offset, length);
    Bytes block(size);
    std::ranges::copy(data, block.begin());
    return block;
  }

 private:
  const Bytes& bytes_;
};

// Two blocks lie outside the table of 256-byte places and have their used length stored apart from
// their size. The others are taken at full size from their place, block 3 for example from 984 + 3
// * 256 = 1752.
Bytes ReadSettingsBlock(const FixedFile& file, int index) {
  const int size = file.Int(config::BLOCK_SIZES, index);
  if (index == SYSSAVEB_MASTER) return file.Block(config::MASTER_DATA, file.Int(config::MASTER_LENGTH), size);
  if (index == SYSSAVEB_MARKET) return file.Block(config::MARKET_DATA, file.Int(config::MARKET_LENGTH), size);
  return file.Block(config::BLOCKS + index * config::BLOCK_STRIDE, size, size);
}

void ConvertSettings(const FixedFile& file) {
  apdat().InitSystemSaveData();
  Property& system = *apdat().sysSave_;
  for (int i = 0; i < config::INT_COUNT; ++i) {
    // The four dates are stored in the old slot order, so they go through DATE_PLACES; the other
    // ints keep their index.
    const bool isDate = i >= SYSSAVEI_SAVE1_DATE && i <= SYSSAVEI_AUTO2_DATE;
    system.ints[isDate ? config::DATE_PLACES[i - SYSSAVEI_SAVE1_DATE] : i] = file.Int(config::INTS, i);
  }
  for (int i = 0; i < SYSSAVEL_END; ++i) system.lngs[i] = file.Long(config::LONGS, i);
  for (int i = 0; const int place : config::TEXT_PLACES) system.strs[place] = file.Text(config::TEXTS, i++, true);
  for (int i = 0; i < config::BLOCK_COUNT; ++i) system.bins[i] = ReadSettingsBlock(file, i);
  // Old slots 0 and 1 are the automatic and manual save of slot 0, and 2 and 3 those of slot 1, so
  // 3 becomes 1.
  system.ints[SYSSAVEI_CURRENT_SAVE] = system.ints[SYSSAVEI_CURRENT_SAVE] > 1 ? 1 : 0;
  apdat().SaveSystem();
}

/// Gives the unspent medals that each slot is owed.
Vector<int> ConvertPurchases(InputStream& in) {
  Vector<int> medals(SAVE_SLOTS);
  String log;
  for (int left = Lib::ReadCount(in); left > 0; --left) {
    // The reads must keep this order, which is the stream's. The log line below puts the
    // transaction before the payload.
    const int product = ReadInt(in);
    const int64_t time = ReadLong(in);
    const String payload = ReadString(in);
    const String transaction = ReadString(in);
    const String country = ReadString(in);
    const int state = ReadInt(in);
    const int slot = ReadInt(in);
    const int remaining = ReadInt(in);

    if (!log.IsEmpty()) log += "/";
    log += Logged(String::ValueOf(product) + "|" + time + "|" + transaction + "|" + payload + "|" + country + "|" +
                  state + "|" + slot + "|" + remaining);
    // A spent purchase stays in the log but owes nothing.
    if (remaining <= 0) continue;
    if (slot == ANY_SLOT) {
      // Each slot is owed the full amount, not a share: 5 medals left give 5 to every slot.
      for (int& owed : medals) owed += remaining;
    } else {
      medals[slot < 0 ? slot : slot % SAVE_SLOTS] += remaining;
    }
  }
  apdat().sysSave_->strs[SYSSAVES_OLDBUY] = log;
  return medals;
}

/// The account is kept; all that the server client has gained since starts empty.
void ConvertService(InputStream& in, OutputStream& os) {
  // Down to the flags, both layouts have the same fields in the same order, so each one is read
  // and written in a single step.
  WriteByte(os, ReadByte(in));                      // Version.
  WriteOptionalString(os, ReadOptionalString(in));  // User id.
  WriteOptionalString(os, ReadOptionalString(in));  // Friend id.
  WriteByte(os, ReadByte(in));                      // Account type.
  WriteInt(os, ReadInt(in));                        // Starts.
  WriteLong(os, ReadLong(in));
  WriteInt(os, ReadInt(in));  // Flags.
  WriteByte(os, 0);           // Access counters.
  WriteByte(os, 0);           // User counters.
  WriteInt(os, 0);            // Queued requests.
  WriteBlock(os, Bytes(6));   // The store's three lists.
  WriteBlock(os, Bytes(2));   // The lineup's one.
}

/// Gives the unspent medals that each slot is owed.
Vector<int> ConvertMemo(const Bytes& file) {
  ByteArrayInputStream in(file);
  // These three lists are not carried over; they are read only to bring the stream to the blocks.
  for (int left = ReadInt(in); left > 0; --left) ReadInt(in);
  for (int left = ReadInt(in); left > 0; --left) ReadLong(in);
  for (int left = ReadInt(in); left > 0; --left) ReadString(in);

  Vector<int> medals(SAVE_SLOTS);
  const int count = ReadInt(in);
  for (int i = 0; i < count; ++i) {
    // Each block gets a stream of its own, so one that is skipped or not read to its end does not
    // shift the next.
    ByteArrayInputStream block(ReadBlock(in));
    if (i == MEMO_PURCHASES) medals = ConvertPurchases(block);
    if (i == MEMO_SERVICE) {
      apdat().sysSave_->bins[SYSSAVEB_VOMEL_SERVICE] = MakeBlock([&](OutputStream& os) { ConvertService(block, os); });
    }
  }
  return medals;
}

Bytes ConvertGame(const FixedFile& values, const FixedFile& blocks, int medals) {
  // Whatever is not overwritten below keeps the value of a new save.
  Property save = *AppData::MakeDefaultSave();
  for (int i = 0; i < game::EVENT_COUNT; ++i) save.pros[SAVEP_EVENT_NUM].ints.Add(values.Int(game::EVENTS, i));
  for (int i = 0; i < game::INT_COUNT; ++i) save.ints[i] = values.Int(game::INTS, i);
  // Set after the loop, so that none of the copied ints can replace these three.
  save.ints[SAVEI_ULVEX_VIERSION] = 0;
  save.ints[SAVEI_RESTORE_OLD_LOAD] = 1;
  save.ints[SAVEI_RESTORE_OLD_BUY] = medals;
  save.lngs[SAVEL_MONEY] = values.Long(game::MONEY);
  save.strs[SAVES_NAME] = values.Text(game::NAME, 0, false);

  save.bins.Resize(game::BLOCK_COUNT);
  // "SAVEBINS" holds the blocks end to end, with their sizes in "SAVEDATA": sizes of 100 and 40
  // put the third block at 140. A negative size throws in Block.
  int offset = 0;
  for (int i = 0; i < game::BLOCK_COUNT; ++i) {
    const int size = values.Int(game::BLOCK_SIZES, i);
    save.bins[i] = blocks.Block(offset, size, size);
    offset += size;
  }
  return save.ToByteArray();
}

void ConvertAll(const OldSaveReader& read) {
  // A file that does not exist counts as an empty one.
  const auto contents = [&](const String& name) { return read(name).value_or(Bytes()); };

  if (const Bytes settings = contents("CONFIGDATA"); !settings.IsEmpty()) ConvertSettings(FixedFile(settings));
  const Bytes memo = contents("MEMO_DATE");
  const Vector<int> medals = memo.IsEmpty() ? Vector<int>(SAVE_SLOTS) : ConvertMemo(memo);

  for (int i = 0; i < std::ssize(game::RECORDS); ++i) {
    const Bytes values = contents(String("SAVEDATA") + i);
    const Bytes blocks = contents(String("SAVEBINS") + i);
    // A slot needs both of its files; without either, its record is left as it is.
    if (values.IsEmpty() || blocks.IsEmpty()) continue;
    RecordStore::WriteRecord(RS_SYSTEM, game::RECORDS[i],
                             ConvertGame(FixedFile(values), FixedFile(blocks), medals[i / 2]));
  }
}

}  // namespace

void RestoreOldSaves(const OldSaveReader& read) {
  AppData& app = apdat();
  Log::Info("[ 復旧処理確認 ]");
  if (app.sysSave_->ints[SYSSAVEI_RESTORATION_DATA] != 0) {
    Log::Info("[ 復旧済み ]");
    return;
  }

  Log::Info("[ 復旧処理開始 ]");
  try {
    ConvertAll(read);
    Log::Info("RestorationData[OK]");
  } catch (const std::exception& e) {
    ReportCaught(e, "AppData::RestorationData");
    app.InitSystemSaveData();
  }
  Log::Info("[ 復旧処理終了 ]");
  // Comes after the conversion because both the reset and the copied ints could overwrite the
  // mark. It is set after a failure too, so a failed conversion is not tried again at the next
  // start.
  app.sysSave_->ints[SYSSAVEI_RESTORATION_DATA] = 1;
  app.SaveSystem();
}

void AppData::RestorationData() { RestoreOldSaves(RecordUtil::GetOldSave); }

}  // namespace orvanta
