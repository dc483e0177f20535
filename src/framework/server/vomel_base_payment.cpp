// The server's account of purchased medals.

#include "framework/core/encode_util.h"
#include "framework/core/jstring.h"
#include "framework/core/jthread.h"
#include "framework/core/log.h"
#include "framework/host/application.h"
#include "framework/server/clock_time.h"
#include "framework/server/vomel_base.h"

namespace vomel {
namespace {

constexpr const char* CURRENCY_SCRIPT = "virtual_currency.php";

enum Mode { MODE_QUERY = 1, MODE_ADD = 2, MODE_USE = 3, MODE_VERIFY = 5 };
enum Result { FAILED = -1, NO_ANSWER = 0, ACCEPTED = 1, REFUSED = 2, REFUSED_AGAIN = 3 };

constexpr int CONNECT_TRY[] = {1, 2, 3, 1};  // By mode.
constexpr int QUEUED_TRIES = 15;
constexpr int RETRY_PAUSE_MILLIS = 100;
constexpr int CODE_BYTES = 4;

PaymentDataRecord Stamped(PaymentDataRecord record, const String& token) {
  record.SetPurchaseToken(token);
  record.SetTimeStamp(ClockTime::GetTime());
  record.SetSendFlags(true);
  return record;
}

String WireForm(int mode, const PaymentDataRecord& record) {
  return String::ValueOf(mode) + "," + record.orderId_ + "," + record.productId_ + "," +
         IApplication::GetCurrentApp()->GetPackageName() + "," + record.amount_ + "," + record.actCode_ + "," +
         record.timestamp_ + "," + record.purchaseToken_ + (mode == MODE_ADD || mode == MODE_VERIFY ? ",1" : "");
}

int ResultOf(const Bytes& reply) {
  if (reply.IsEmpty()) return NO_ANSWER;
  if (reply.Size() < CODE_BYTES) throw IOException(String("response ") + reply.Size() + " bytes");
  return reply.Size() == CODE_BYTES ? EncodeUtil::ByteAryToInt(reply, true) : ACCEPTED;
}

}  // namespace

int VomelBase::ConnectPaymemtMoney(int mode, const Vector<PaymentDataRecord>& records, bool async) {
  if (!CheckUserId() || mode < MODE_QUERY || mode > MODE_USE) return FAILED;
  String text;
  for (const PaymentDataRecord& record : records) {
    if (record.send_) text += (text.IsEmpty() ? "" : "\t") + WireForm(mode, record);
  }
  if (text.IsEmpty()) return FAILED;
  const Bytes body = StringEx::GetBytes(text);

  if (async) {
    ConnectAsync(CURRENCY_SCRIPT + MakeQuery("startUpSync", "1"), body, QUEUED_TRIES, NO_LIMIT);
    return NO_ANSWER;
  }
  // The purchases that pay for a spending must be known before it; without them the spending is still reported.
  if (mode == MODE_USE) {
    try {
      ExecuteConnectTask();
    } catch (const Exception& e) {
      Log::Info(e);
    }
  }
  for (int tries = 0; tries < CONNECT_TRY[mode]; ++tries) {
    try {
      return ResultOf(Connect(CURRENCY_SCRIPT, body));
    } catch (const Exception& e) {
      Log::Info(e);
      JThread::Sleep(RETRY_PAUSE_MILLIS);
    }
  }
  return FAILED;
}

bool VomelBase::ReportPayment(int mode, const Vector<PaymentDataRecord>& records, bool async) {
  int result = FAILED;
  try {
    if (!async && !IApplication::GetCurrentApp()->CheckUiThread()) result = ConnectPaymemtMoney(mode, records, false);
  } catch (const Exception& e) {
    Log::Info(e);
  }
  if (result == ACCEPTED) return true;
  if (mode == MODE_ADD && (result == REFUSED || result == REFUSED_AGAIN)) throw IllegalPurchaseException();
  try {
    const bool queued = ConnectPaymemtMoney(mode, records, true) == NO_ANSWER;
    if (queued) SaveQuietly();
    return queued && async;
  } catch (const Exception& e) {
    Log::Info(e);
    return false;
  }
}

bool VomelBase::AddPaymentMoney(const String& productId, const String& orderCode, const String& purchaseToken,
                                int amount, int action, bool async) {
  return ReportPayment(MODE_ADD, {Stamped({productId, orderCode, amount, action}, purchaseToken)}, async);
}

bool VomelBase::UsePaymentMoney(const Vector<PaymentDataRecord>& payList, bool async) {
  return ReportPayment(MODE_USE, payList, async);
}

bool VomelBase::UsePaymentMoney(int useAmount, int action, bool async) {
  return UsePaymentMoney({Stamped({"", "", useAmount, action}, "ex")}, async);
}

int VomelBase::GetPaymentMoney() {
  PaymentDataRecord query("get_order", "get_product", 0, 0);
  query.SetSendFlags(true);
  try {
    return ConnectPaymemtMoney(MODE_QUERY, {query}, false);
  } catch (const Exception& e) {
    Log::Info(e);
    return FAILED;
  }
}

std::optional<String> VomelBase::VerificationReceipt(const String& productId, const String& orderCode,
                                                     const String& purchaseToken, bool subs) {
  const String record = WireForm(MODE_VERIFY, Stamped({productId, orderCode, 0, 0}, purchaseToken));
  try {
    const Bytes reply = Connect(CURRENCY_SCRIPT, StringEx::GetBytes(record + (subs ? ",1" : ",0")));
    if (reply.Size() > CODE_BYTES) return JString::New(reply);
  } catch (const Exception& e) {
    Log::Info(e);
  }
  return std::nullopt;
}

}  // namespace vomel
