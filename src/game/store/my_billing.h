#pragma once

#include <span>

#include "game/app/discardable.h"
#include "game/prelude.h"

namespace orvanta {

/// A product of the catalogue.
class BillingItem {
 public:
  enum State : int { STATE_SALE, STATE_PURCHASED };

  int GetState() const { return STATE_SALE; }
  /// Whether what the product provides is in force.
  bool CheckProvision(bool /*force*/) const { return false; }
};

/// The in-app store. The desktop has no platform store, so nothing is ever bought, owned or waiting for delivery, and
/// the store's save blocks are empty. Any thread, but for `NewGame`.
class MyBilling {
 public:
  /// The subscription that removes adverts.
  static constexpr int ITEM_AD_OFF = 0;

  static MyBilling& GetInstance();
  /// Forgets the store's state, as at the start of the process. Only once the application has ended.
  static void Discard();

  /// Null outside the catalogue.
  const BillingItem* GetItem(int id) const { return id == ITEM_AD_OFF ? &adOff_ : nullptr; }

  /// Hands the new game the features that the settings list under [unlocks].
  void NewGame(bool take);

  int GetPurchaseMedal() const { return 0; }
  /// Spends purchased medals, and gives the part of `sub` that they do not cover.
  int SubPurchaseMedal(int sub) { return sub; }

  // Talking to the platform store and delivering what it sold.
  void Init() {}
  void UpdateBillingItems(bool /*detail*/) {}
  bool CheckNextConsume() const { return false; }
  bool RegistApplyTask(bool /*notice*/) { return false; }
  void UpdateApplyTask(bool /*notice*/) {}
  void ConnectRegistMarketPurchase() {}

  // The store's blocks in the system save and in a game save.
  Bytes Write() const { return {}; }
  void Load(std::span<const uint8_t> /*data*/) {}
  Bytes WriteGame() const { return {}; }
  void LoadGame(std::span<const uint8_t> /*data*/) {}
  Bytes WriteConsumeInfo() const { return {}; }
  void LoadConsumeInfo(std::span<const uint8_t> /*data*/) {}

  /// The purchased medals that the next game inherits: a count of batches, which is 0.
  void SerializeV3HikitsugiConsumeInfo(OutputStream& os) const;
  void DeserializeV3HikitsugiConsumeInfo(std::span<const uint8_t> /*data*/) {}

 private:
  friend class Discardable<MyBilling>;
  MyBilling() = default;

  BillingItem adOff_;
};

using BillingManager = MyBilling;

}  // namespace orvanta
