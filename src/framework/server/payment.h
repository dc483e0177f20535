#pragma once

#include <utility>

#include "framework/core/exceptions.h"
#include "framework/core/string.h"

namespace vomel {

/// The currency script refused a reported purchase.
class IllegalPurchaseException : public Exception {
  using Exception::Exception;
};

/// A purchase or a spending of purchased medals, as the currency script is told of it.
struct PaymentDataRecord {
  PaymentDataRecord(String productId, String orderId, int amount, int actCode)
      : productId_(std::move(productId)), orderId_(std::move(orderId)), amount_(amount), actCode_(actCode) {}

  void SetTimeStamp(int64_t time) { timestamp_ = time; }
  void SetPurchaseToken(const String& token) { purchaseToken_ = token; }
  void SetSendFlags(bool send) { send_ = send; }
  const String& GetProductId() const { return productId_; }
  const String& GetOrderId() const { return orderId_; }
  String ToString() const { return productId_ + "[" + timestamp_ + "]\n" + orderId_; }

  String productId_;
  String orderId_;
  String purchaseToken_ = " ";
  int64_t timestamp_ = -1;
  bool send_ = false;  ///< Only records that say so are sent.
  int amount_;
  int actCode_;
};

}  // namespace vomel
