// The server client's life cycle, state and save blocks.

#include "framework/server/vomel_base.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "framework/android/vomel_plugin.h"
#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/jthread.h"
#include "framework/core/log.h"
#include "framework/core/stream_util.h"
#include "framework/host/application.h"
#include "framework/host/dialog.h"
#include "framework/host/form_manager_base.h"
#include "framework/server/analytics_tracker.h"
#include "framework/server/notify_manager.h"
#include "platform/engine/web_request.h"

namespace vomel {
namespace {

constexpr int SYSTEM_FLAGS = 0xFFFF;
constexpr int GAME_FLAGS = ~SYSTEM_FLAGS;
// The save block counts them in a signed byte.
constexpr int MAX_COUNTERS = 127;

std::atomic<VomelBase*> instance = nullptr;

class VomelDummy final : public VomelBase {
 public:
  void Save() override {}
  void SaveAll() override {}
};

String NormalisedHost(String host) {
  if (host.IsEmpty()) return host;
  if (!host.StartsWith("http://") && !host.StartsWith("https://")) host = "http://" + host;
  return host.EndsWith("/") ? host : host + "/";
}

bool IsNumericHost(const String& host) {
  return host.Contains('.') && std::ranges::all_of(host, [](char16_t c) { return c == '.' || (c >= '0' && c <= '9'); });
}

void EndApplication() {
  IApplication& app = *IApplication::GetCurrentApp();
  app.RunOnUiThread([&] {
    app.GetFormManager()->RemoveAllForms();
    app.Terminate();
  });
}

/// False when the player gives up.
bool WaitForNetwork() {
  for (int round = 0; !VomelBase::CheckNetwork(); ++round) {
    if (round > 0) JThread::Sleep(500);
    // untranslated: the English follows
    const bool retry = Http::AskRetry(
        "ネットワークが検出されませんでした。\n電波が無いか、通信が許可されていない可能性があります。",
        "Network was not detected. \nOr radio waves do not, there is a possibility that the communication is not "
        "permitted.");
    if (!retry) return false;
  }
  return true;
}

}  // namespace

VomelBase& VomelBase::GetInstance() {
  if (VomelBase* service = instance) return *service;
  static VomelDummy dummy;
  return dummy;
}

VomelBase::~VomelBase() {
  VomelBase* self = this;
  instance.compare_exchange_strong(self, nullptr);
}

void VomelBase::BecomeInstance() { instance = this; }

void VomelBase::Init(int ver, const String& devHost, const String& pubHost, const Bytes& data, int networkLevel) {
  if (init_) return;
  Finish();
  pubHost_ = pubHost;
  appliVersion_ = ver;
  networkLevel_ = networkLevel;
  OnInit();
  LoadAppList();
  Load(data);
  if (!ConfirmAccountType()) {
    EndApplication();
    init_ = true;
    return;
  }
  host_ = NormalisedHost(UsesDevelopmentServer() ? devHost : pubHost);

  if (startCount_ == 0) AccessCounter(ACCESS_COUNTER, "first_boot", 1, false);
  AccessCounter(ACCESS_COUNTER, "boot", 1, false);
  if (startCount_ < INT_MAX) ++startCount_;
  init_ = true;
  Save();
}

bool VomelBase::UsesDevelopmentServer() const {
  return accountType_ == ACCOUNT_DEVELOPMENT || (accountType_ != ACCOUNT_PRODUCTION && Config::DEBUG);
}

// A user id belongs to the server that issued it, so a build that meets the other server's id says so. False to quit.
bool VomelBase::ConfirmAccountType() {
  const auto ask = [](int type, const char* text) { return ShowDialog(type, "ﾒｯｾｰｼﾞ", text); };
  if (accountType_ == ACCOUNT_DEVELOPMENT && !Config::DEBUG) {
    ask(Dialog::DIALOG_INFO, "開発サーバーのユーザーIDです。\n開発サーバーへ接続します。");
  }
  while (accountType_ == ACCOUNT_PRODUCTION && Config::DEBUG) {
    const int answer = ask(Dialog::DIALOG_YESNOCANCEL, "本番サーバーのユーザーIDです。\n本番サーバーへ接続しますか？");
    if (answer == Dialog::BUTTON_YES) {
      if (ask(Dialog::DIALOG_YESNO, "本番サーバーへ接続します。") == Dialog::BUTTON_YES) break;
    } else if (answer == Dialog::BUTTON_NO) {
      if (ask(Dialog::DIALOG_YESNO, "開発サーバーへ接続します。") == Dialog::BUTTON_YES)
        accountType_ = ACCOUNT_DEVELOPMENT;
    } else {
      return false;
    }
  }
  return true;
}

void VomelBase::Start() {
  if (!init_) throw InvalidOperationException("VomelServiceが初期化されていません");  // untranslated: for developers
  if (start_) return;
  startProgress_ = 0;
  if (networkLevel_ > NETWORK_OPTIONAL && !WaitForNetwork()) return EndApplication();
  if (Config::DEBUG && IsNumericHost(pubHost_)) {
    // untranslated: for developers
    VomelPlugin::ShowToast("『" + pubHost_.Get() +
                           "』は海外でブロックされる可能性があります。\n別の名前でドメインを登録しましょう。");
  }

  ConnectLogin(false, networkLevel_ > NETWORK_NEEDED || (networkLevel_ == NETWORK_NEEDED && !CheckNetwork()));
  SetSystemStartProgress(50);
  RefreshAppList();
  SetSystemStartProgress(100);
  OnStart();
  start_ = true;
  AnalyticsTracker::DispatchPageView();
}

void VomelBase::SetSystemStartProgress(int progress) {
  startProgress_ = std::max(startProgress_.load(), std::min(progress, 100));
}

void VomelBase::Load(const Bytes& data) {
  if (data.IsEmpty()) return;
  ByteArrayInputStream in(data);
  {
    const std::scoped_lock locked(lock_);
    StreamUtil::ReadByte(in);  // The format's version.
    userId_ = StreamUtil::ReadString(in);
    friendId_ = StreamUtil::ReadString(in);
    accountType_ = StreamUtil::ReadByte(in);
    startCount_ = StreamUtil::ReadInt(in);
    StreamUtil::ReadLong(in);  // Reserved.
    flag_ = StreamUtil::ReadInt(in);
    for (Counters* counters : {&accessCounter_, &userCounter_}) {
      counters->Clear();
      for (int left = StreamUtil::ReadByte(in); left > 0; --left) {
        counters->Add({StreamUtil::ReadString(in), StreamUtil::ReadLong(in)});
      }
    }
    connectTaskList_.Clear();
    for (int left = StreamUtil::ReadInt(in); left > 0; --left) connectTaskList_.Add(ConnectTask::Deserialize(in));
  }
  OnLoad(in);
}

Bytes VomelBase::Write() {
  if (!init_) return {};
  ByteArrayOutputStream os;
  {
    const std::scoped_lock locked(lock_);
    StreamUtil::WriteByte(os, 0);
    StreamUtil::WriteString(os, userId_);
    StreamUtil::WriteString(os, friendId_);
    StreamUtil::WriteByte(os, accountType_);
    StreamUtil::WriteInt(os, startCount_);
    StreamUtil::WriteLong(os, 0);
    StreamUtil::WriteInt(os, flag_ & SYSTEM_FLAGS);
    for (const Counters* counters : {&accessCounter_, &userCounter_}) {
      StreamUtil::WriteByte(os, counters->Size());
      for (const AccessCount& counter : *counters) {
        StreamUtil::WriteString(os, counter.name);
        StreamUtil::WriteLong(os, counter.value);
      }
    }
    StreamUtil::WriteInt(os, connectTaskList_.Size());
    for (const ConnectTask& task : connectTaskList_) task.Serialize(os);
  }
  OnWrite(os);
  return std::move(os).ToByteArray();
}

void VomelBase::NewGame(bool take) {
  {
    const std::scoped_lock locked(lock_);
    flag_ = flag_ & SYSTEM_FLAGS;
  }
  OnNewGame(take);
  SetGameState(true);
}

void VomelBase::LoadGame(const Bytes& data) {
  if (!data.IsEmpty()) {
    ByteArrayInputStream in(data);
    {
      const std::scoped_lock locked(lock_);
      flag_ = StreamUtil::ReadInt(in) | (flag_ & SYSTEM_FLAGS);
    }
    OnLoadGame(in);
  }
  SetGameState(true);
}

Bytes VomelBase::WriteGame() {
  ByteArrayOutputStream os;
  {
    const std::scoped_lock locked(lock_);
    StreamUtil::WriteInt(os, flag_ & GAME_FLAGS);
  }
  OnWriteGame(os);
  return std::move(os).ToByteArray();
}

void VomelBase::SetGameState(bool playing) {
  if (isPlaying_.exchange(playing) == playing) return;
  if (NotifyManager* notify = NotifyManager::GetInstance()) playing ? notify->DoCancel() : notify->DoNotify();
}

void VomelBase::SetReserveSave(bool all) {
  const std::scoped_lock locked(lock_);
  reserveSave_ = std::max(reserveSave_, all ? ReservedSave::All : ReservedSave::System);
}

VomelBase::ReservedSave VomelBase::TakeReservedSave() {
  const std::scoped_lock locked(lock_);
  return reserveSaveEnable_ ? std::exchange(reserveSave_, ReservedSave::None) : ReservedSave::None;
}

void VomelBase::SaveQuietly() {
  try {
    Save();
  } catch (const std::exception& e) {
    ReportCaught(e, "saving the server client");
  }
}

String VomelBase::GetUserId() const {
  const std::scoped_lock locked(lock_);
  return userId_;
}

String VomelBase::GetFriendId() const {
  const std::scoped_lock locked(lock_);
  return friendId_;
}

bool VomelBase::CheckNetwork() { return platform::IsNetworkReachable(); }

bool VomelBase::Check(int bit) const {
  const std::scoped_lock locked(lock_);
  return (flag_ & bit) != 0;
}

void VomelBase::On(int bit) {
  const std::scoped_lock locked(lock_);
  flag_ = flag_ | bit;
}

void VomelBase::AccessCounter(int type, const String& name, int up, bool save) {
  {
    const std::scoped_lock locked(lock_);
    AddCount(type == ACCESS_COUNTER ? accessCounter_ : userCounter_, name, up);
  }
  if (save) SaveQuietly();
}

void VomelBase::AddCount(Counters& counters, const String& name, int64_t up) {
  const auto known = std::ranges::find(counters, name, &AccessCount::name);
  if (known != counters.end()) {
    known->value += up;
  } else if (counters.Size() < MAX_COUNTERS) {
    counters.Add({name, up});
  }
}

}  // namespace vomel
