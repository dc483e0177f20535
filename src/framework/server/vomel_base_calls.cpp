// The scripts of the game server and the common server.

#include <utility>

#include "framework/android/vomel_plugin.h"
#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/encrypter.h"
#include "framework/core/jlocale.h"
#include "framework/core/jstring.h"
#include "framework/core/log.h"
#include "framework/core/numbers.h"
#include "framework/core/storage.h"
#include "framework/core/string_util.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "framework/server/clock_time.h"
#include "framework/server/vomel_base.h"
#include "platform/engine/settings.h"

namespace vomel {
namespace {

constexpr int CLOCK_PRECISION_MILLIS = 10;
constexpr const char* SHIPPED_APP_LIST = "applist.txt";
constexpr const char* STORED_APP_LIST = "app/list.bin";

/// Line `index` of a login reply, which must have it.
const String& LoginLine(const Vector<String>& lines, int index) {
  if (index >= lines.Size()) throw FormatException(String("the login reply has no line ") + (index + 1));
  return lines[index];
}

/// Allows the retry dialog while it lives.
class RetryScope {
 public:
  explicit RetryScope(bool retry) : before_(Http::IsRetryEnable) {
    if (retry) Http::IsRetryEnable = true;
  }
  ~RetryScope() { Http::IsRetryEnable = before_; }

 private:
  bool before_;
};

String PackageName() { return IApplication::GetCurrentApp()->GetPackageName(); }

String FileQuery(const String& file, int ver, int hash) {
  return VomelBase::MakeQuery("file", file) + VomelBase::MakeQuery("ver", ver) + VomelBase::MakeQuery("hash", hash);
}

String WithoutBlanks(const String& text) { return text.ReplaceAll(" ", "").ReplaceAll("\u3000", ""); }

bool IsForCurrentLanguage(const GameAppli& app) {
  return app.Language.IsEmpty() ||
         ((!Language::Japanese() || app.Language == "ja") && (!Language::English() || app.Language == "en"));
}

}  // namespace

String VomelBase::CallScript(const String& cgi) { return JString::New(HttpConnect(MakeUrl(cgi), {}, true)); }

bool VomelBase::ConnectLogin(bool enforce, bool retry) {
  // A failed request and a reply that cannot be read fail alike: quietly where the network level allows it.
  const auto mayPass = [&] {
    return !(enforce || networkLevel_ > NETWORK_NEEDED || (networkLevel_ == NETWORK_NEEDED && !CheckNetwork()));
  };
  Vector<String> lines;
  try {
    const RetryScope scope(retry);
    lines = CgiLogin(GetUserId(), JLocale::GetDefault().GetCountry(), PackageName(), "0");
  } catch (const Exception& e) {
    if (!mayPass()) throw;
    Log::Info(e);
    return false;
  }
  SetSystemStartProgress(25);
  int64_t time = 0;
  try {
    time = ReadLoginReply(lines);
  } catch (const Exception& e) {
    if (!mayPass()) throw;
    Log::Info(e);
    return false;
  }
  ClockTime::SetTime(time, CLOCK_PRECISION_MILLIS);
  if (accountType_ == ACCOUNT_UNKNOWN) accountType_ = Config::DEBUG ? ACCOUNT_DEVELOPMENT : ACCOUNT_PRODUCTION;
  Save();
  login_ = true;
  Connected();
  SetSystemStartProgress(50);
  return true;
}

int64_t VomelBase::ReadLoginReply(const Vector<String>& lines) {
  // Line by line, so that a reply that breaks off or holds a word for a number keeps what came before.
  latestVersion_ = JInteger::ParseInt(LoginLine(lines, 0));
  const int64_t time = JLong::ParseLong(LoginLine(lines, 1));
  const std::scoped_lock locked(lock_);
  userId_ = LoginLine(lines, 2);
  friendId_ = LoginLine(lines, 3);
  pkgId_ = JInteger::ParseInt(LoginLine(lines, 4));
  if (lines.Size() >= 7) arguments_ = StringUtil::Split(lines[6], ",");
  return time;
}

Vector<String> VomelBase::CgiLogin(const String& userid, const String& c, const String& pkg, const String& r) {
  const String query = MakeQuery("userid", userid) + MakeQuery("c", c) + MakeQuery("pkg", pkg) + MakeQuery("r", r);
  return StringUtil::Split(CallScript("login.php" + query), "\n", true, false, false);
}

Vector<String> VomelBase::GetArguments() const {
  const std::scoped_lock locked(lock_);
  return arguments_;
}

Vector<int> VomelBase::GetArgumentsInt() const {
  Vector<int> numbers;
  for (const String& text : GetArguments()) {
    numbers.Add((text.StartsWith("0x") ? JInteger::TryParseInt(text.SubstringJ(2), 16) : JInteger::TryParseInt(text))
                    .value_or(0));
  }
  return numbers;
}

void VomelBase::ConnectAccessCounter() {
  if (!login_) return;
  UploadCounters(accessCounter_, "counter.php", MakeQuery("pkg", PackageName()));
  UploadCounters(userCounter_, "user_counter.php", {});
}

void VomelBase::UploadCounters(Counters& counters, const String& script, const String& more) {
  Counters sending;
  {
    const std::scoped_lock locked(lock_);
    sending = std::exchange(counters, {});
  }
  if (sending.IsEmpty()) return;

  String values;
  for (const auto& [name, value] : sending) values += "," + name + (value < 0 ? "" : "+") + value;
  try {
    CallScript(script + MakeQuery("values", values.SubstringJ(1)) + more);
  } catch (const IOException&) {
    // Mends the loss of counts made while the upload ran: they are added to the old ones put back.
    const std::scoped_lock locked(lock_);
    for (const auto& [name, value] : std::exchange(counters, sending)) AddCount(counters, name, value);
    throw;
  }
  SaveQuietly();
}

Vector<String> VomelBase::ConnectGift(const String& pw) {
  return StringUtil::Split(JString::New(Connect("gift.php" + MakeQuery("pw", pw))), "\n", true, true, false);
}

void VomelBase::ConnectTime() { ClockTime::SetTime(JLong::ParseLong(CgiTime()), CLOCK_PRECISION_MILLIS); }

void VomelBase::ConnectVersion() { latestVersion_ = JInteger::ParseInt(CgiVersion()); }

void VomelBase::ConnectNotificationRegist(const String& gcmId) {
  CallScript("notification.php" + MakeQuery("friendid", GetFriendId()) + MakeQuery("mode", "regist") +
             MakeQuery("gcmid", gcmId));
}

Vector<Bytes> VomelBase::ConnectLineupList(const String& time) {
  return Connect("lineup.php" + MakeQuery("mode", "list") + MakeQuery("time", time), {}, true, false);
}

Vector<Bytes> VomelBase::ConnectLineupImage(const String& files) {
  return Connect("lineup.php" + MakeQuery("mode", "img") + MakeQuery("files", files), {}, true, false);
}

String VomelBase::LangPackScript(const String& mode) const {
  return GetCommonServer() + "com/cgi/langpack.php" + MakeQuery("mode", mode);
}

bool VomelBase::ConnectLangPackCheck(const String& file, int ver, int hash) {
  return JInteger::ParseInt(JString::New(Connect(LangPackScript("check") + FileQuery(file, ver, hash)))) == 1;
}

void VomelBase::ConnectLangPackSet(const String& file, int ver, int hash, const String& data) {
  Connect(LangPackScript("set") + FileQuery(file, ver, hash), StringEx::GetBytes(data));
}

void VomelBase::ConnectLangPackWeb(const String& file, const std::optional<String>& copyFile) {
  if (GetCommonServer().IsEmpty()) return;
  const String url = LangPackScript({}) + "?file=" + WithoutBlanks(file);
  Canvas::OpenBrowser(copyFile ? url + "&file2=" + WithoutBlanks(*copyFile) : url);
}

Vector<Bytes> VomelBase::ConnectLangPackLib() {
  return Connect(LangPackScript("lib") + MakeQuery("lang", JLocale::GetDefault().ToString()), {}, true, true);
}

void VomelBase::LoadAppList() {
  std::optional<Bytes> stored = Storage::Read(Storage::MEDIA_FILES, STORED_APP_LIST);
  if (stored) Encrypter::Decode(*stored);
  for (const auto& data : {Storage::Read(Storage::MEDIA_ASSETS, SHIPPED_APP_LIST), stored}) {
    if (!data) continue;
    try {
      AppList list = AppList::Parse(*data);
      const std::scoped_lock locked(lock_);
      if (list.date > appList_.date) appList_ = std::move(list);
    } catch (const Exception& e) {
      ReportCaught(e, "reading the list of apps");
    }
  }
}

Bytes VomelBase::ConnectAppList(int localFileDate) {
  return Connect(GetCommonServer() + "com/cgi/appli.php?mode=update&date=" + localFileDate);
}

void VomelBase::RefreshAppList() {
  if (GetCommonServer().IsEmpty()) return;
  try {
    std::unique_lock locked(lock_);
    const int date = appList_.date;
    locked.unlock();
    Bytes data = ConnectAppList(date);
    if (data.IsEmpty()) return;
    AppList list = AppList::Parse(data);
    Encrypter::Encode(data);
    Storage::Write(Storage::MEDIA_FILES, STORED_APP_LIST, data);
    locked.lock();
    appList_ = std::move(list);
  } catch (const Exception& e) {
    Log::Info(e);
  }
}

Vector<GameAppli> VomelBase::GetAppList(bool languageOnly, bool releaseOnly) {
  const auto current = [&] {
    const std::scoped_lock locked(lock_);
    return appList_.apps;
  };
  if (current().IsEmpty()) LoadAppList();
  Vector<GameAppli> apps = current();
  apps.RemoveIf([&](const GameAppli& app) {
    return (languageOnly && !IsForCurrentLanguage(app)) || (releaseOnly && !app.IsReleaseAndroid());
  });
  return apps;
}

String VomelClub::GetSiteUrl() {
  const auto& hosts = platform::Settings::Get().hosts;
  return Language::Japanese() ? hosts.clubJapanese : hosts.clubEnglish;
}

bool VomelClub::FinishActivity() { return VomelPlugin::CloseVomelClub(); }

}  // namespace vomel
