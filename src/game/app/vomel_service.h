#pragma once

#include <atomic>

#include "framework/server/lineup_manager.h"
#include "framework/server/notify_manager.h"
#include "framework/server/vomel_base.h"
#include "game/app/discardable.h"
#include "game/prelude.h"

namespace orvanta {

/// The game's server client. It adds the saving, the steps that follow the login, and the delivery of purchases.
class VomelService final : public VomelBase {
 public:
  /// The first is kept in the system save, the others in each game.
  enum ServiceFlag : int {
    FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA = 1,
    FLAG_BILLING_LIST_ERR = 0x10000,
    FLAG_BILLING_IN = 0x20000,
    FLAG_BILLING_OUT = 0x40000,
    FLAG_BILLING_NOTES = 0x80000,
    FLAG_BILLING_CONFIRM = 0x100000,
    FLAG_INSTALL_BONUS_GAME_SAVE_DATA = 0x200000,
  };

  static VomelService& GetInstance();
  /// Forgets the client, as at the start of the process; the next use makes it afresh. Only once the application has
  /// ended and no thread of the client runs.
  static void Discard();

  /// Whether the removal of adverts is still for sale.
  bool IsAdmobSale() const;
  /// Whether this run shows adverts; known once the service has started.
  bool IsShowAdmob() const { return bShowAdmob_; }
  /// Asks the server whether there is a newer version.
  bool CheckAppliVersion();
  LineupManager& GetLineup() { return lineup_; }

  void Update() override;
  /// Delivers the purchases waiting in the store on a thread of its own. The connection screen shows only when that
  /// takes longer than a moment. UI thread.
  void StartDelivery();
  void Save() override;
  void SaveAll() override;

 private:
  /// The game schedules no notifications, and drops the values that arrive.
  class MyNotify final : public NotifyManager {
    void OnReceiveValue() override;
  };

  friend class Discardable<VomelService>;
  VomelService();

  void OnInit() override;
  void OnStart() override;
  void OnLoad(InputStream& stream) override;
  void OnWrite(OutputStream& os) override;
  void OnNewGame(bool take) override;
  void OnLoadGame(InputStream& stream) override;
  void OnWriteGame(OutputStream& os) override;
  void Connected() override;

  static constexpr int DELIVERY_SCREEN_DELAY_MILLIS = 20;

  void DeliverPurchases();

  LineupManager lineup_;
  MyNotify notify_;
  std::atomic<bool> providing_ = false;
  std::atomic<bool> autoProvision_ = true;  ///< Until a delivery fails.
  std::atomic<bool> bShowAdmob_ = false;
  int lastFormId_ = -1;
};

/// The texts of the store and the online screens.
namespace VomelText {

/// Translates, and fills "<0>", "<1>"… from the tab-separated `arg`.
String LT(const String& text, const String& arg = {});
inline String LT(const String& text, int arg) { return LT(text, String::ValueOf(arg)); }

}  // namespace VomelText
}  // namespace orvanta
