#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "framework/core/secure_values.h"
#include "framework/core/string.h"
#include "framework/core/vector.h"
#include "framework/server/app_list.h"
#include "framework/server/http.h"
#include "framework/server/payment.h"
#include "platform/engine/clock.h"

namespace vomel {

class InputStream;
class OutputStream;

/// The client of the game server: this installation's identity, signed requests, a queue of requests that must arrive
/// eventually, and the counters. The game's subclass supplies the saving.
///
/// Whatever is named `Connect…` or `Cgi…` blocks, belongs on a worker, and throws when its request fails. While a host
/// is not set, that happens at once.
class VomelBase {
 public:
  /// How far the start depends on the network.
  enum NetworkLevel : int { NETWORK_OPTIONAL, NETWORK_NEEDED, SERVER_NEEDED };
  enum CounterType : int { ACCESS_COUNTER, USER_COUNTER };
  enum class ReservedSave { None, System, All };
  /// For the tries and the days of a deferred request.
  static constexpr int NO_LIMIT = -1;

  /// While it lives, the requests of its thread use it: they show no retry dialog and leave their errors here.
  class ConnectObject : public HttpObject {
   public:
    ConnectObject();
    ~ConnectObject();
    ConnectObject(const ConnectObject&) = delete;
    ConnectObject& operator=(const ConnectObject&) = delete;
  };

  /// The game's service, or until that exists a stand-by that saves nothing.
  static VomelBase& GetInstance();
  virtual ~VomelBase();

  // ---- Life cycle.

  /// Once, on the UI thread: reads the saved block, chooses the host and counts the start. A damaged block throws.
  void Init(int ver, const String& devHost, const String& pubHost, const Bytes& data, int networkLevel);
  bool IsInit() const { return init_; }
  /// Once, on a worker: logs in if it can, refreshes the list of apps and runs `OnStart`.
  void Start();
  bool IsStarted() const { return start_; }
  /// In percent.
  int GetStartProgress() const { return startProgress_; }
  virtual void Finish() { start_ = false; }
  /// Once a frame.
  virtual void Update() {}

  // ---- Saving.

  /// The client's block of the system save; empty before `Init`.
  Bytes Write();
  void NewGame(bool take);
  void LoadGame(const Bytes& data);
  Bytes WriteGame();
  void SetGameState(bool playing);
  bool IsGamePlaying() const { return isPlaying_; }

  /// Write the system save, and that together with the game being played.
  virtual void Save() = 0;
  virtual void SaveAll() = 0;
  virtual void OnSaveGameBegin() {}
  virtual void OnSaveGameEnd() {}
  /// Asks for a save at the end of a frame in which such saves are enabled.
  void SetReserveSave(bool all);
  void SetReserveSaveEnable(bool enable) { reserveSaveEnable_ = enable; }
  ReservedSave TakeReservedSave();

  // ---- Identity and flags.

  String GetUserId() const;
  bool CheckUserId() const { return !GetUserId().IsEmpty(); }
  String GetFriendId() const;
  bool IsLogin() const { return login_; }
  int GetLatestVersion() const { return latestVersion_ != 0 ? latestVersion_.load() : appliVersion_; }
  /// What the server added to the last login: as texts, and as numbers with 0 for what is none.
  Vector<String> GetArguments() const;
  Vector<int> GetArgumentsInt() const;
  static bool CheckNetwork();
  /// The low 16 flags belong to the system save, the high 16 to the game being played.
  bool Check(int bit) const;
  void On(int bit);
  /// Counts an event for the next upload.
  void AccessCounter(int type, const String& name, int up = 1, bool save = true);

  // ---- Requests.

  /// "&key=value" with the value encoded; nothing for an empty value.
  static String MakeQuery(const String& query, const String& param);
  static String MakeQuery(const String& query, int param) { return MakeQuery(query, String::ValueOf(param)); }
  /// The address of a script, with its own and the standard parameters coded and signed.
  String MakeUrl(String cgi, const RequestBody& send = {});
  String GetCommonServer() const;
  String GetPaymentHost() const;

  /// Calls a script. With `autoLogin` it logs in first if need be, and afterwards uploads what has been waiting.
  static Vector<Bytes> Connect(const String& cgi, const RequestBody& send, bool split, bool autoLogin);
  static Bytes Connect(const String& cgi, const RequestBody& send = {}) { return Connect(cgi, send, false, true)[0]; }
  static Bytes HttpConnect(const String& url, const RequestBody& send, bool check);
  static Vector<Bytes> HttpConnect(const String& url, const RequestBody& send, bool check, bool split);
  [[nodiscard]] static ConnectObject ReadyConnection() { return {}; }

  /// Queues a request for at most `count` tries and `day` days. It survives a restart once the system save is written.
  static void ConnectAsync(const String& cgi, const RequestBody& send, int count, int day);
  /// When logged in, sends the queue in order until a request fails.
  void ExecuteConnectTask();
  static void ExecuteAsyncConnects() { GetInstance().ExecuteConnectTask(); }
  int GetAsyncConnectNum() const;

  // ---- The server's scripts.

  /// False when the request failed, or its reply is too short or holds no number where one belongs, and the network
  /// level lets that pass; `enforce` never does. `retry` allows the retry dialog.
  virtual bool ConnectLogin(bool enforce, bool retry);
  Vector<String> CgiLogin(const String& userid, const String& c, const String& pkg, const String& r);
  virtual void ConnectAccessCounter();
  Vector<String> ConnectGift(const String& pw);
  void ConnectTime();
  void ConnectVersion();
  String CgiTime() { return CallScript("time.php"); }
  String CgiVersion() { return CallScript("version.php"); }
  void ConnectNotificationRegist(const String& gcmId);
  /// The list and its version; no parts when `time` is the current version.
  Vector<Bytes> ConnectLineupList(const String& time);
  Vector<Bytes> ConnectLineupImage(const String& files);
  bool ConnectLangPackCheck(const String& file, int ver, int hash);
  void ConnectLangPackSet(const String& file, int ver, int hash, const String& data);
  void ConnectLangPackWeb(const String& file, const std::optional<String>& copyFile);
  Vector<Bytes> ConnectLangPackLib();

  // ---- The maker's other apps.

  /// Takes the newest of the shipped and the stored list.
  void LoadAppList();
  /// A list newer than that date; empty when there is none.
  Bytes ConnectAppList(int localFileDate);
  Vector<GameAppli> GetAppList(bool languageOnly, bool releaseOnly);

  // ---- The account of purchased medals. A report that is not accepted at once is queued, and so is any on the UI
  // thread. Each is true when it was accepted, or was `async` and queued.

  /// Throws `IllegalPurchaseException` when the server refuses the purchase.
  bool AddPaymentMoney(const String& productId, const String& orderCode, const String& purchaseToken, int amount,
                       int action, bool async);
  bool UsePaymentMoney(const Vector<PaymentDataRecord>& payList, bool async);
  bool UsePaymentMoney(int useAmount, int action, bool async);
  /// -1 when the service cannot be reached.
  int GetPaymentMoney();
  std::optional<String> VerificationReceipt(const String& productId, const String& orderCode,
                                            const String& purchaseToken, bool subs);
  /// 1 for a text answer, the code of a 4-byte answer, 0 when queued or unanswered, -1 on failure.
  int ConnectPaymemtMoney(int mode, const Vector<PaymentDataRecord>& records, bool async);

 protected:
  VomelBase() = default;
  /// Makes this the one that `GetInstance` gives.
  void BecomeInstance();

  virtual void OnInit() {}
  virtual void OnStart() {}
  /// The subclass's part at the end of each block.
  virtual void OnLoad(InputStream& /*stream*/) {}
  virtual void OnWrite(OutputStream& /*os*/) {}
  virtual void OnNewGame(bool /*take*/) {}
  virtual void OnLoadGame(InputStream& /*stream*/) {}
  virtual void OnWriteGame(OutputStream& /*os*/) {}
  /// The work after a request with automatic login: the push id, the counters and the queue. It never fails.
  virtual void Connected();
  virtual String Proc_changeUrl(const String& url, const String& /*cgi*/) { return url; }

  int appliVersion_ = 0;
  int startCount_ = 0;
  std::map<String, int> cgiLogLevel_;  ///< What to ask the server to log, by script name.

 private:
  /// Which server issued the user id.
  enum AccountType : int { ACCOUNT_UNKNOWN = -1, ACCOUNT_DEVELOPMENT, ACCOUNT_PRODUCTION };

  struct AccessCount {
    String name;
    int64_t value = 0;
  };
  using Counters = Vector<AccessCount>;

  struct ConnectTask {
    static ConnectTask Deserialize(InputStream& in);
    void Serialize(OutputStream& os) const;
    bool MayTryAgain(int64_t now) const;

    SecureString url;
    RequestBody send;
    int64_t time = 0;
    int count = 0;
    int dayMax = NO_LIMIT;
    int countMax = NO_LIMIT;
  };

  static void AddCount(Counters& counters, const String& name, int64_t up);
  static int LastErrorCode();

  void Load(const Bytes& data);
  bool ConfirmAccountType();
  bool UsesDevelopmentServer() const;
  void SaveQuietly();
  void SetSystemStartProgress(int progress);
  String CallScript(const String& cgi);
  String LangPackScript(const String& mode) const;
  void UploadCounters(Counters& counters, const String& script, const String& more);
  /// Takes the version, the identity and the arguments from a login reply, and gives the server's time. Throws at the
  /// first missing or unreadable line, keeping the lines before it.
  int64_t ReadLoginReply(const Vector<String>& lines);
  void RegistPushId();
  void RefreshAppList();
  bool ReportPayment(int mode, const Vector<PaymentDataRecord>& records, bool async);

  // Set by Init, before any worker runs.
  SecureString host_;
  SecureString pubHost_;
  int networkLevel_ = NETWORK_OPTIONAL;

  std::atomic<bool> init_ = false;
  std::atomic<bool> start_ = false;
  std::atomic<bool> login_ = false;
  std::atomic<bool> isPlaying_ = false;
  std::atomic<int> startProgress_ = 0;
  std::atomic<int> latestVersion_ = 0;
  std::atomic<int> accountType_ = ACCOUNT_UNKNOWN;
  std::atomic<bool> reserveSaveEnable_ = true;

  /// Guards what follows. Never held during a request or a save.
  mutable std::mutex lock_;
  ReservedSave reserveSave_ = ReservedSave::None;
  SecureString userId_;
  SecureString friendId_;
  int pkgId_ = -1;
  SecureInt flag_;
  Vector<String> arguments_;
  String gcmId_;
  Counters accessCounter_;
  Counters userCounter_;
  Vector<ConnectTask> connectTaskList_;
  AppList appList_;

  /// Held for a whole sending pass, so that no queued request goes out twice.
  platform::Monitor executeConnectTaskLock_;
};

/// The maker's club.
namespace VomelClub {

/// Its guide page in the current language.
String GetSiteUrl();
/// Closes the club's screen, and says whether one was open.
bool FinishActivity();

}  // namespace VomelClub

/// Lets the host drive the server client, its clock, the notifications and the analytics. Call it before creation.
void InstallServerServices();

}  // namespace vomel
