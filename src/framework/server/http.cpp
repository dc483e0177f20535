/*
 * Fetches a URL, checks the reply's head and can cut the payload into parts. HttpObject::Connect
 * repeats Attempt as long as the user agrees to retry; Attempt runs Transfer, then the optional
 * check and split. What went wrong is kept in the HttpObject. Http makes one such object per call
 * and remembers it when the call ends, so that callers can ask for the error afterwards.
 */
#include "framework/server/http.h"

#include <fmt/core.h>

#include <memory>
#include <mutex>
#include <utility>

#include "framework/android/vomel_plugin.h"
#include "framework/core/calendar.h"
#include "framework/core/config.h"
#include "framework/core/encode_util.h"
#include "framework/core/jstring.h"
#include "framework/core/jthread.h"
#include "framework/core/log.h"
#include "framework/core/numbers.h"
#include "framework/core/stream_util.h"
#include "framework/core/string_util.h"
#include "framework/host/application.h"
#include "framework/host/dialog.h"
#include "framework/lang/language.h"
#include "framework/server/clock_time.h"
#include "platform/engine/clock.h"
#include "platform/engine/web_request.h"

namespace vomel {
namespace {

constexpr int POST_MARK_VALUE = 1234567890;
constexpr int POLL_MILLIS = 10;
constexpr int RETRY_PAUSE_MILLIS = 500;
// Virtual time stands still this long for a reply, so that a prompt server answers in the same frame in every run.
constexpr int VIRTUAL_PATIENCE_MILLIS = 1000;

// The payload is a run of parts, each with its length in front. An empty payload gives an empty
// list.
Vector<Bytes> SplitParts(const Bytes& payload) {
  Vector<Bytes> parts;
  for (ByteArrayInputStream in(payload); in.Available() > 0;) {
    const int length = StreamUtil::ReadInt(in);
    // Tested before reading, so that a damaged length is reported and not used as a size.
    if (length < 0 || length > in.Available()) throw EOFException(String("a part of ") + length + " bytes");
    parts.Add(StreamUtil::Read(in, length));
  }
  return parts;
}

// The last request that this thread has finished; `lastRequest` is the last of any thread, and the
// mutex guards it.
thread_local std::shared_ptr<HttpObject> ownRequest;
std::shared_ptr<HttpObject> lastRequest;
std::mutex requestsLock;

template <typename Result, typename Accessor>
Result AskLastRequest(Accessor accessor) {
  const std::scoped_lock locked(requestsLock);
  // A thread's own request comes first, so that it does not get another's error. A thread that
  // made none, such as one that only shows messages, sees the latest of all. Before the first
  // request the answer is 0 or an empty string.
  const auto& request = ownRequest ? ownRequest : lastRequest;
  return request ? Result((*request.*accessor)()) : Result();
}

}  // namespace

Bytes HttpObject::Connect(const String& url, const RequestBody& send, bool check) {
  // Without splitting, Attempt returns exactly one element, so index 0 exists.
  return std::move(Connect(url, send, check, false)[0]);
}

Vector<Bytes> HttpObject::Connect(const String& url, const RequestBody& send, bool check, bool split) {
  for (int dialogs = 0;; ++dialogs) {
    // Stamped anew for each attempt, with "&" if the URL already has a query and "?" if not.
    const String stamped = url + (url.Contains('?') ? '&' : '?') + GetTimeStampParam();
    try {
      return Attempt(stamped, send, check, split);
    } catch (const IOException&) {
      errorUrl_ = stamped;
      // A code sent by the server is kept; 0 means that there was none, as when the connection
      // failed.
      if (errorCode_ == 0) errorCode_ = CLIENT_ERROR;
      // Only Transfer turns this on, so the user is asked about failed connections, while a reply
      // that was refused goes straight to the caller.
      if (!askRetry_) throw;
      // The first dialog appears at once. Later ones wait half a second, or a connection that
      // fails immediately would bring the dialog back the moment it is answered.
      if (dialogs > 0) JThread::Sleep(RETRY_PAUSE_MILLIS);
      // untranslated: the English follows
      const bool retry =
          Http::AskRetry("ネットワーク接続に失敗しました。\n電波が無いか、通信が許可されていない可能性があります。",
                         "Failure to network connection. \nOr radio waves do not, there is a possibility that the "
                         "communication is not "
                         "permitted.");
      if (!retry) throw;
    }
  }
}

Vector<Bytes> HttpObject::Attempt(const String& url, RequestBody send, bool check, bool split) {
  // Clears what the last attempt left, so that the error state describes this one alone.
  askRetry_ = false;
  errorUrl_.Clear();
  errorText_.reset();
  errorCode_ = 0;
  if (Config::TRACE_URL) Log::Info("[URL] " + url);
  if (send && Config::POST_MARK) send->AddAll(EncodeUtil::IntToByteAry(POST_MARK_VALUE, true));

  Bytes payload = Transfer(url, send);
  if (check) payload = CheckedPayload(payload);
  return split ? SplitParts(payload) : Vector<Bytes>(1, payload);
}

Bytes HttpObject::Transfer(const String& url, const RequestBody& send) {
  platform::WebRequest request(url.ToUtf8(), send, timeoutMillis);
  bool done = request.Poll(platform::Clock::IsVirtual() ? VIRTUAL_PATIENCE_MILLIS : POLL_MILLIS);
  while (!done) {
    // Sleeping on the clock is what lets the program quit meanwhile.
    JThread::Sleep(POLL_MILLIS);
    done = request.Poll(1);
  }
  if (!request.Error().empty()) {
    // Set before the throw, because Connect reads it in its handler.
    askRetry_ = IsRetryEnable;
    throw IOException(request.Error());
  }
  return Bytes(request.Reply());
}

Bytes HttpObject::CheckedPayload(const Bytes& reply) {
  if (reply.Size() < 2) throw IOException(String("response ") + reply.Size() + " bytes");
  // Skips "OK" and the one byte after it, whatever that is. The minimum covers a reply of just two
  // bytes, which gives an empty payload and not a range past the end.
  Bytes payload(reply.begin() + std::min(reply.Size(), 3), reply.end());
  if (reply[0] == 'O' && reply[1] == 'K') return payload;

  const String body = JString::New(payload);
  const Vector<String> lines = StringUtil::Split(body, "\n", true, false, false);
  // No code is set here, so Connect files this as CLIENT_ERROR.
  if (lines.IsEmpty()) throw IOException();
  // An error reply has a number on its first line and a message on the second, where "|" stands
  // for a line break: "12" and "full|try later" give code 12 and a text of two lines.
  if (const auto code = JInteger::TryParseInt(lines[0])) {
    errorCode_ = *code;
    if (lines.Size() > 1) errorText_ = lines[1].ReplaceAll("|", "\n");
  } else {
    // Probably a web page: its tags must not be taken for markup when it is shown.
    errorText_ = body.ReplaceAll("<", "(").ReplaceAll(">", ")").ReplaceAll("\n", " ");
  }
  Log::Info(String("Http\t\t[error]") + errorCode_ + ":" + errorText_.value_or(""));
  // Carries no message, since the code and the text are already in the fields.
  throw IOException();
}

String HttpObject::GetErrorText() const {
  // An optional, so that an empty text from the server is told from none at all. With none, a
  // general hint about the connection is returned, even if no error occurred.
  if (errorText_) return *errorText_;
  if (!Language::Japanese()) return "Make sure to allow connection to network and<br>check your signal quality.";
  return Language::TranslateText("通信を許可し電波状況<br>を確認して下さい");  // untranslated: the English is above
}

// Hands the code out once; the next call gives 0.
int HttpObject::PopErrorCode() { return std::exchange(errorCode_, 0); }

String HttpObject::PopErrorText() {
  // Fetched before the reset, which would otherwise leave only the general hint.
  String text = GetErrorText();
  errorText_.reset();
  return text;
}

String HttpObject::GetTimeStampParam() {
  JCalendar now = JCalendar::GetInstance();
  // Follows the server's time once that is known, not the machine's clock.
  now.SetTimeInMillis(ClockTime::GetTime());
  // Fourteen digits from year to second; the calendar counts months from 0, hence the + 1.
  return fmt::format("_ts={}{:02}{:02}{:02}{:02}{:02}", now.Get(JCalendar::YEAR), now.Get(JCalendar::MONTH) + 1,
                     now.Get(JCalendar::DAY_OF_MONTH), now.Get(JCalendar::HOUR_OF_DAY), now.Get(JCalendar::MINUTE),
                     now.Get(JCalendar::SECOND));
}

Bytes Http::Connect(const String& url, const RequestBody& send, bool check) {
  return std::move(Connect(url, send, check, false)[0]);
}

Vector<Bytes> Http::Connect(const String& url, const RequestBody& send, bool check, bool split) {
  const IApplication* app = IApplication::GetCurrentApp();
  // Only a warning for developers: the request still goes ahead and blocks the UI thread.
  if (Config::DEBUG && app != nullptr && app->CheckUiThread()) {
    // untranslated: for developers
    VomelPlugin::ShowToast("UIスレッドで通信が行われました。\niOS版ではフリーズします。\n" + url);
  }
  // Other threads see the request only once it has ended, however it ends.
  struct Request {
    ~Request() {
      const std::scoped_lock locked(requestsLock);
      // Both point to the same object, so a later pop by one thread also clears the error for the
      // other.
      ownRequest = lastRequest = http;
    }
    std::shared_ptr<HttpObject> http = std::make_shared<HttpObject>(IsRetryEnable);
  } request;
  return request.http->Connect(url, send, check, split);
}

int Http::GetErrorCode() { return AskLastRequest<int>(&HttpObject::GetErrorCode); }
String Http::GetErrorText() { return AskLastRequest<String>(&HttpObject::GetErrorText); }
String Http::GetErrorUrl() { return AskLastRequest<String>(&HttpObject::GetErrorUrl); }
int Http::PopErrorCode() { return AskLastRequest<int>(&HttpObject::PopErrorCode); }
String Http::PopErrorText() { return AskLastRequest<String>(&HttpObject::PopErrorText); }

bool Http::AskRetry(const String& japanese, const String& english) {
  const bool jp = Language::Japanese();
  Dialog dialog(Dialog::DIALOG_YESNO, jp ? "接続確認" : "Connection");  // untranslated: the English is beside it
  dialog.SetText(jp ? japanese : english);
  dialog.SetButtons(StringUtil::Split(jp ? "再接続,中止" : "Retry,Cancel", ","));  // untranslated: likewise
  // Any other result counts as a refusal, upon which HttpObject::Connect throws the error on.
  return dialog.Show() == Dialog::BUTTON_YES;
}

}  // namespace vomel
