// The server client's addresses, connections and queue of deferred requests.

#include <algorithm>
#include <utility>

#include "framework/android/vomel_plugin.h"
#include "framework/core/config.h"
#include "framework/core/encode_util.h"
#include "framework/core/encrypter.h"
#include "framework/core/jstring.h"
#include "framework/core/log.h"
#include "framework/core/stream_util.h"
#include "framework/core/string_util.h"
#include "framework/core/url_coding.h"
#include "framework/host/application.h"
#include "framework/lang/language.h"
#include "framework/server/clock_time.h"
#include "framework/server/notify_manager.h"
#include "framework/server/vomel_base.h"
#include "platform/engine/settings.h"

namespace vomel {
namespace {

constexpr int DEFAULT_LOG_LEVEL = 222;
constexpr int LONGEST_LIMIT = 100;
constexpr int64_t DAY_MILLIS = 86'400'000;
/// The server's way of saying "not now": the try does not count.
constexpr int SERVER_BUSY = 2;

thread_local VomelBase::ConnectObject* token = nullptr;

/// Splits the leading "http…/" off a script text.
String TakeBase(String& cgi) {
  if (!cgi.StartsWith("http://") && !cgi.StartsWith("https://")) return {};
  const int end = cgi.LastIndexOf('/') + 1;
  return std::exchange(cgi, cgi.SubstringJ(end)).SubstringJ(0, end);
}

/// Splits the parameters off a script text, each with its "&".
String TakeQuery(String& cgi) {
  const int mark = cgi.Contains('?') ? cgi.IndexOf('?') : cgi.IndexOf('&');
  if (mark < 0) return {};
  return "&" + std::exchange(cgi, cgi.SubstringJ(0, mark)).SubstringJ(mark + 1);
}

String ScriptName(const String& cgi) {
  const int end = cgi.Contains(".php") ? cgi.IndexOf(".php") : cgi.IndexOf(".cgi");
  if (end < 0) return cgi;
  const String path = cgi.SubstringJ(0, end);
  return path.SubstringJ(path.LastIndexOf('/') + 1);
}

String Signed(const String& query) {
  Bytes coded = StringEx::GetBytes(query);
  Encrypter::Encode(coded, platform::Settings::Get().keys.request);
  const String text = Base64::Encode(coded);
  return "_1=" + URLEncoder::Encode(text) + "&_2=" + MD5::GetValue(StringEx::GetBytes(text));
}

}  // namespace

String VomelBase::MakeQuery(const String& query, const String& param) {
  if (param.IsEmpty()) return {};
  return (query.StartsWith("&") ? "" : "&") + query + (query.EndsWith("=") ? "" : "=") +
         URLEncoder::Encode(param.ReplaceAll("\b", ""));
}

String VomelBase::MakeUrl(String cgi, const RequestBody& send) {
  const String common = GetCommonServer();
  // While the common server is not set, its scripts still must not go to the game server.
  const bool unsetCommon = common.IsEmpty() && cgi.StartsWith("com/cgi/");
  const String base = TakeBase(cgi);
  const auto level = cgiLogLevel_.find(ScriptName(cgi));
  const String package = IApplication::GetCurrentApp()->GetPackageName();

  String query = TakeQuery(cgi);
  const std::pair<const char*, String> standard[] = {{"&pid=", String::ValueOf(Config::PID)},
                                                     {"&ver=", String::ValueOf(appliVersion_)},
                                                     {"&userid=", GetUserId()},
                                                     {"&pkg=", package}};
  for (const auto& [key, value] : standard) {
    if (!query.Contains(key)) query += MakeQuery(key, value);
  }
  cgi += "?" + StringUtil::Replace(query, "&&", "&").SubstringJ(1);

  String url;
  if (unsetCommon || (!common.IsEmpty() && base.Contains(common))) {
    url = base + cgi;
  } else if (cgi.Contains("virtual_currency.php")) {
    url = GetPaymentHost() + "vc/cgi/" + cgi;
  } else {
    url = Proc_changeUrl(host_.Get() + "android/gm" + Config::PID + "/cgi/" + cgi, cgi);
  }

  const int mark = url.IndexOf('?');
  url = mark < 0 ? url + "?" : url.SubstringJ(0, mark + 1) + Signed(url.SubstringJ(mark + 1)) + "&";
  if (send) url += "_3=" + MD5::GetValue(*send) + "&";
  url += String("hl=") + (Language::Japanese() ? "ja" : "en") +
         "&log=" + (level == cgiLogLevel_.end() ? DEFAULT_LOG_LEVEL : level->second) + "&pkg=" + package;
  return cgi.Contains("startUpSync") ? url + "&sus=1" : url;
}

String VomelBase::GetCommonServer() const {
  const auto& hosts = platform::Settings::Get().hosts;
  return UsesDevelopmentServer() ? hosts.commonDev : hosts.common;
}

String VomelBase::GetPaymentHost() const {
  const auto& hosts = platform::Settings::Get().hosts;
  return !Config::DEBUG && accountType_ == ACCOUNT_PRODUCTION ? hosts.payment : hosts.paymentTest;
}

VomelBase::ConnectObject::ConnectObject() : HttpObject(false) {
  if (token == nullptr) token = this;
}

VomelBase::ConnectObject::~ConnectObject() {
  if (token == this) token = nullptr;
}

Bytes VomelBase::HttpConnect(const String& url, const RequestBody& send, bool check) {
  return std::move(HttpConnect(url, send, check, false)[0]);
}

Vector<Bytes> VomelBase::HttpConnect(const String& url, const RequestBody& send, bool check, bool split) {
  return token != nullptr ? token->Connect(url, send, check, split) : Http::Connect(url, send, check, split);
}

int VomelBase::LastErrorCode() { return token != nullptr ? token->GetErrorCode() : Http::GetErrorCode(); }

Vector<Bytes> VomelBase::Connect(const String& cgi, const RequestBody& send, bool split, bool autoLogin) {
  VomelBase& client = GetInstance();
  if (autoLogin && !client.login_) client.ConnectLogin(false, false);
  Vector<Bytes> parts = HttpConnect(client.MakeUrl(cgi, send), send, true, split);
  if (autoLogin) client.Connected();
  return parts;
}

void VomelBase::Connected() {
  for (const auto step : {&VomelBase::RegistPushId, &VomelBase::ConnectAccessCounter, &VomelBase::ExecuteConnectTask}) {
    try {
      (this->*step)();
    } catch (const IOException& e) {
      // It is tried again after the next request.
      Log::Info(e);
    }
  }
}

void VomelBase::RegistPushId() {
  const NotifyManager* notify = NotifyManager::GetInstance();
  if (notify == nullptr || !notify->IsPushEnable()) return;
  const String id = VomelPlugin::GetGCMRegistrationId().value_or("");
  if (const std::scoped_lock locked(lock_); id.IsEmpty() || id == gcmId_) return;
  ConnectNotificationRegist(id);
  const std::scoped_lock locked(lock_);
  gcmId_ = id;
}

void VomelBase::ConnectAsync(const String& cgi, const RequestBody& send, int count, int day) {
  VomelBase& client = GetInstance();
  ConnectTask task = {.url = client.MakeUrl(cgi, send),
                      .send = send,
                      .time = ClockTime::GetTime(),
                      .dayMax = std::min(day, LONGEST_LIMIT),
                      .countMax = std::min(count, LONGEST_LIMIT)};
  const std::scoped_lock locked(client.lock_);
  client.connectTaskList_.Add(std::move(task));
}

int VomelBase::GetAsyncConnectNum() const {
  const std::scoped_lock locked(lock_);
  return connectTaskList_.Size();
}

void VomelBase::ExecuteConnectTask() {
  if (!login_) return;
  const std::scoped_lock pass(executeConnectTaskLock_);
  bool changed = false;
  // A request stays listed while it is sent, so that a save made meanwhile still holds it.
  for (bool sent = true; sent && GetAsyncConnectNum() > 0;) {
    ConnectTask task = [&] {
      const std::scoped_lock locked(lock_);
      return connectTaskList_[0];
    }();
    const String url = task.url;
    try {
      HttpConnect(url.Contains("&userid=") ? url : url + "&userid=" + GetUserId(), task.send, true);
    } catch (const IOException& e) {
      Log::Info(e);
      if (LastErrorCode() == SERVER_BUSY) break;
      sent = false;
    }
    task.count = std::min(task.count + 1, LONGEST_LIMIT);
    const bool again = !sent && task.MayTryAgain(ClockTime::GetTime());
    const std::scoped_lock locked(lock_);
    connectTaskList_.RemoveElementAt(0);
    if (again) connectTaskList_.Add(std::move(task));
    changed = true;
  }
  // Otherwise a restart would send the same requests again.
  if (changed) SaveQuietly();
}

bool VomelBase::ConnectTask::MayTryAgain(int64_t now) const {
  return (dayMax == NO_LIMIT || (now - time) / DAY_MILLIS < dayMax) && (countMax == NO_LIMIT || count < countMax);
}

void VomelBase::ConnectTask::Serialize(OutputStream& os) const {
  StreamUtil::WriteString(os, url);
  StreamUtil::WriteBoolean(os, send.has_value());
  if (send) StreamUtil::WriteBlock(os, *send);
  StreamUtil::WriteLong(os, time);
  for (const int number : {count, dayMax, countMax}) StreamUtil::WriteByte(os, number);
}

VomelBase::ConnectTask VomelBase::ConnectTask::Deserialize(InputStream& in) {
  ConnectTask task;
  task.url = StreamUtil::ReadString(in);
  if (StreamUtil::ReadBoolean(in)) task.send = StreamUtil::ReadBlock(in);
  task.time = StreamUtil::ReadLong(in);
  for (int* number : {&task.count, &task.dayMax, &task.countMax}) *number = StreamUtil::ReadByte(in);
  return task;
}

}  // namespace vomel
