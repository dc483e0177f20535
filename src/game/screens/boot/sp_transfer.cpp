// The support screen's transfer: the upload of a report with saves, and the download of a save, in pieces.
#include <algorithm>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/jstring.h"
#include "framework/core/log.h"
#include "framework/core/numbers.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/core/stream_util.h"
#include "framework/core/streams.h"
#include "framework/host/application.h"
#include "framework/host/scope_exit.h"
#include "framework/server/http.h"
#include "framework/server/vomel_base.h"
#include "game/app/my_config.h"
#include "game/screens/boot/sp_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/store/market.h"

namespace orvanta {
namespace {

constexpr uint8_t HEADER[] = {'s', 'a', 'v', 'e', '0'};
// The five bytes of HEADER and the byte of Config::APPLI_TYPE that MakeSendDataTask writes after
// them.
constexpr int HEADER_SIZE = 6;

String BaseUrl() { return Config::URL_SP + "&ver=" + APPLI_VERSION; }

// The length is compared first, so that data shorter than the prefix gives false instead of being
// read past its end.
bool StartsWith(const Bytes& data, std::string_view prefix) {
  return data.Size() >= static_cast<int>(prefix.size()) &&
         std::equal(prefix.begin(), prefix.end(), data.begin(), [](char a, uint8_t b) { return a == b; });
}

/// The slot fields of the system save that describe a record.
struct SlotFields {
  int date, name, money;
};
// Indexed by record number, so the order has to stay that of RSSYS_SAVE1 up to RSSYS_AUTO2. The
// empty first entry just holds the place of record 0, which has no slot.
constexpr SlotFields FIELDS_OF[] = {
    {},
    {SYSSAVEI_SAVE1_DATE, SYSSAVES_SAVE1_NAME, SYSSAVES_SAVE1_MONEY},
    {SYSSAVEI_SAVE1_DATE + 1, SYSSAVES_SAVE1_NAME + 1, SYSSAVES_SAVE1_MONEY + 1},
    {SYSSAVEI_AUTO1_DATE, SYSSAVES_AUTO1_NAME, SYSSAVES_AUTO1_MONEY},
    {SYSSAVEI_AUTO1_DATE + 1, SYSSAVES_AUTO1_NAME + 1, SYSSAVES_AUTO1_MONEY + 1},
};

/// A game save as a record holds it, with its player; throws unless both read.
struct CheckedSave {
  std::shared_ptr<Property> save;
  int64_t money = 0;
  String islandName = {};
};

// Loads the bytes over a default save and then reads the player out of its block, so that damage
// shows as an exception before the caller writes anything.
CheckedSave CheckSave(const Bytes& data) {
  CheckedSave checked{AppData::MakeDefaultSave()};
  checked.save->Load(data);
  Player player(true);
  const std::optional<Bytes>& block = checked.save->bins[SAVEB_PLAYER];
  if (!block) throw FormatException("the save has no player");
  ByteArrayInputStream in(*block);
  player.Load(in);
  checked.money = player.GetMoney();
  checked.islandName = player.islandName_;
  return checked;
}

// Changes the system save in memory only; StoreReceived writes it out with SaveSystem once its
// records are done.
void DescribeSlot(int record, const CheckedSave& checked) {
  Property& sys = *apdat().sysSave_;
  const Property& save = *checked.save;
  const SlotFields& fields = FIELDS_OF[record];
  sys.ints[fields.date] = AppData::GetSaveTime(save.ints[SAVEI_YEAR], save.ints[SAVEI_MONTH], save.ints[SAVEI_SEC]);
  sys.strs[fields.money] = String::ValueOf(checked.money);
  sys.strs[fields.name] = checked.islandName;
}

}  // namespace

// A stream of 120,000 bytes gives pieces of 51,200, 51,200 and 17,600; an empty stream gives none.
Vector<Bytes> SpForm::SplitIntoPieces(const Bytes& stream) {
  Vector<Bytes> pieces;
  for (int position = 0; position < stream.Size(); position += PIECE_SIZE) {
    const int length = std::min(PIECE_SIZE, stream.Size() - position);
    pieces.Add(Bytes(stream.begin() + position, stream.begin() + position + length));
  }
  return pieces;
}

void SpForm::Run() {
  // Runs last on each way out, so succeed_ already holds the outcome when another thread sees
  // running_ turn false.
  const ScopeExit ended([this] { running_ = false; });
  try {
    JThread::Sleep(100);
    if (state_ == STATE_SEND) {
      Send();
    } else {
      Receive();
    }
    succeed_ = true;
  } catch (const std::exception& e) {
    Log::Info("the support transfer", e);
    succeed_ = false;
  }
}

// A piece leaves uploads_ only after Connect has returned. If Connect throws, the piece stays in
// front, and the next run starts with it instead of building the report again.
void SpForm::Send() {
  if (!uploads_) MakeSendDataTask();
  while (!uploads_->IsEmpty()) {
    Upload& piece = uploads_->FirstElement();
    Http::Connect(
        BaseUrl() + "&file=" + piece.file + "&index=" + piece.index + "&date=(" + date_ + ")&" + MyConfig::URL_NEW_HOST,
        piece.data, true);
    uploads_->RemoveElementAt(0);
    taskLeft_ = uploads_->Size();
  }
}

// Asks for the save's size as decimal text and plans the pieces, then fetches them by position and
// length. The plan and recv_ outlive a failure, so a later run fetches just what is left.
void SpForm::Receive() {
  const String base = BaseUrl() + "&load=save.bin";
  if (!downloads_) {
    const Bytes reply = Http::Connect(base + "&size=1&" + MyConfig::URL_NEW_HOST, std::nullopt, false);
    if (reply.Size() > 1 && StartsWith(reply, "NG")) throw IOException("the server has no save");
    const int size = JInteger::ParseInt(JString::New(reply).Trim());
    if (size < 0) throw FormatException("a negative size");
    Vector<Download> pieces;
    for (int position = 0; position < size; position += PIECE_SIZE) {
      // A size of 60,000 becomes {0, 51200} and {51200, 8800}; a size of 0 plans nothing.
      pieces.Add({position, std::min(PIECE_SIZE, size - position)});
    }
    recv_ = Bytes(size);
    taskMax_ = pieces.Size();
    taskLeft_ = pieces.Size();
    // Set last, so that a failure while planning leaves downloads_ unset and the next run asks for
    // the size again.
    downloads_ = std::move(pieces);
  }
  while (!downloads_->IsEmpty()) {
    const Download piece = downloads_->FirstElement();
    const Bytes reply = Http::Connect(
        base + "&pos=" + piece.position + "&len=" + piece.length + "&" + MyConfig::URL_NEW_HOST, std::nullopt, false);
    if (StartsWith(reply, "NG")) throw IOException("the server refused a piece");
    // A short piece would leave zeros in the save.
    if (reply.Size() != piece.length) throw FormatException(String("a piece of ") + reply.Size() + " bytes");
    // The length has been checked by now, so position plus length stays within recv_.
    std::copy(reply.begin(), reply.end(), recv_.begin() + piece.position);
    downloads_->RemoveElementAt(0);
    taskLeft_ = downloads_->Size();
  }
}

String SpForm::MakeReport() const {
  const Property& sys = *apdat().sysSave_;
  String version = "e";
  try {
    Property first = *AppData::MakeDefaultSave();
    first.Load(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1));
    version = String::ValueOf(first.ints[SAVEI_SAVEDATA_VERSION]);
  } catch (const std::exception&) {
    // "e" says that it could not be read.
  }
  const String& errors = sys.strs[SYSSAVES_ERROR];
  return String("dev=") + Config::GetPlatform() + "\nver=" + APPLI_VERSION + "\nerr=" + errors +
         "\npkg=" + IApplication::GetCurrentApp()->GetPackageName() + "\nver" + APPLI_VERSION + "," + version +
         "\nerr=" + errors + "\nuserId=" + VomelBase::GetInstance().GetUserId() +
         "\nislandName1=" + sys.strs[SYSSAVES_SAVE1_NAME] + "\nislandName2=" + sys.strs[SYSSAVES_SAVE1_NAME + 1] + "\n";
}

// Builds the report and a stream of header, kind byte and blocks, the layout that StoreReceived
// reads. COMMAND_ERROR matches no branch, so its stream is just the six header bytes.
void SpForm::MakeSendDataTask() {
  const int id = commands_[send_].id;
  String report = MakeReport();

  ByteArrayOutputStream stream;
  StreamUtil::Write(stream, HEADER);
  StreamUtil::WriteByte(stream, Config::APPLI_TYPE);
  bool all = id == COMMAND_ALL;
  if (id >= 0) {
    try {
      // Id 1 reads RSSYS_SAVE1 + 1, and id 11 reads RSSYS_AUTO1 + 1.
      const int record = id % 10 + (id >= 10 ? RSSYS_AUTO1 : RSSYS_SAVE1);
      // Read before the kind byte is written: if this throws, the stream still ends at the header,
      // and the branch for all records can follow it.
      const Bytes save = RecordStore::ReadRecord(RS_SYSTEM, record);
      StreamUtil::WriteByte(stream, id);
      StreamUtil::WriteBlock(stream, save);
    } catch (const std::exception& e) {
      report += "\nfailed-read[" + ExceptionText(e) + "]";
      all = true;
    }
  } else if (id == COMMAND_SCRATCH) {
    StreamUtil::WriteByte(stream, COMMAND_SCRATCH);
    StreamUtil::WriteOptionalBlock(stream, std::nullopt);
    StreamUtil::WriteOptionalBlock(stream, std::nullopt);
  }
  if (all) {
    StreamUtil::WriteByte(stream, COMMAND_ALL);
    const RecordStore store(RS_SYSTEM);
    // No count is written; StoreReceived reads as many blocks as its own store has records.
    for (int r = 0; r < store.GetNumRecords(); ++r) StreamUtil::WriteBlock(stream, store.ReadRecord(r));
  }

  report += "\n";
  for (const String& line : Market::GetInstance().GetPurchaseStringList()) report += line + "\n";

  Vector<Upload> pieces;
  const std::string text = report.ToUtf8();
  // The report is one piece however long it is; just the save stream is split. With a stream of
  // 120,000 bytes, taskMax_ becomes 1 + 3 = 4.
  pieces.Add({Bytes(text.begin(), text.end()), "info", "0"});
  const Vector<Bytes> saves = SplitIntoPieces(std::move(stream).ToByteArray());
  for (int k = 0; k < saves.Size(); ++k) pieces.Add({saves[k], "save", String::ValueOf(k)});
  taskMax_ = pieces.Size();
  taskLeft_ = pieces.Size();
  uploads_ = std::move(pieces);
}

bool SpForm::StoreSave(int record, const Bytes& data) {
  // Checked before it is written, so that a broken download never replaces a save.
  const CheckedSave checked = CheckSave(data);
  RecordStore::WriteRecord(RS_SYSTEM, record, data);
  DescribeSlot(record, checked);
  return true;
}

bool SpForm::StoreReceived() {
  const Bytes& d = recv_;
  try {
    // More than six bytes, so that a kind byte is there to read. Of the header, just the four
    // letters are compared; the rest is skipped.
    if (d.Size() > HEADER_SIZE && StartsWith(d, "save")) {
      ByteArrayInputStream in(d);
      for (int i = 0; i < HEADER_SIZE; ++i) StreamUtil::ReadByte(in);
      const int kind = StreamUtil::ReadByte(in);
      if (kind >= 0) {
        // Whatever slot the save came from, it goes into the first one.
        StoreSave(RSSYS_SAVE1, StreamUtil::ReadBlock(in));
      } else if (kind == COMMAND_SCRATCH) {
        StreamUtil::ReadOptionalBlock(in);
        StreamUtil::ReadOptionalBlock(in);
        return true;
      } else {
        const int n = RecordStore(RS_SYSTEM).GetNumRecords();
        Vector<Bytes> records;
        // The blocks are read before the first write, so a failed read changes no record.
        for (int r = 0; r < n; ++r) records.Add(StreamUtil::ReadBlock(in));
        // Records outside this range were read just to keep the place in the stream, and are
        // dropped.
        for (int r = RSSYS_SAVE1; r < n && r <= RSSYS_AUTO2; ++r) {
          if (records[r].IsEmpty()) {
            RecordStore::WriteRecord(RS_SYSTEM, r, records[r]);
            continue;
          }
          // A record that fails the check leaves its slot as it was, and the loop goes on to the
          // next.
          try {
            StoreSave(r, records[r]);
          } catch (const std::exception& e) {
            Log::Info("エラー", e);
          }
        }
      }
    } else {
      // Without the header the bytes are taken as a bare save for the first slot. Money and name
      // come from the save's own fields here, not from a Player.
      const std::shared_ptr<Property> save = AppData::MakeDefaultSave();
      save->Load(d);
      RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, d);
      Property& sys = *apdat().sysSave_;
      sys.ints[SYSSAVEI_SAVE1_DATE] =
          AppData::GetSaveTime(save->ints[SAVEI_YEAR], save->ints[SAVEI_MONTH], save->ints[SAVEI_SEC]);
      sys.strs[SYSSAVES_SAVE1_MONEY] = String::ValueOf(save->lngs[SAVEL_MONEY]);
      sys.strs[SYSSAVES_SAVE1_NAME] = save->strs[SAVES_NAME];
    }
    apdat().SaveSystem();
    return true;
  } catch (const std::exception& e) {
    Log::Info("ｴﾗｰ", e);
    return false;
  }
}

}  // namespace orvanta
