#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// A missing or malformed settings file. The message reads "file:line: what is wrong".
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The values of content/settings.toml, which explains each of them.
struct Settings {
  using Key = std::vector<uint8_t>;

  /// Base addresses. An empty one is unset: nothing is sent to it and links to it open nothing.
  struct Hosts {
    std::string server;
    std::string serverDev;
    std::string common;
    std::string commonDev;
    std::string payment;
    std::string paymentTest;
    std::string clubJapanese;
    std::string clubEnglish;
    std::string package;
    std::string portal;
    std::string analytics;
    std::string termsJapanese;
    std::string termsEnglish;
    std::string purchaseTerms;
    std::string purchaseHelp;
  } hosts;

  struct Ids {
    std::string tracking;
    std::string analytics;
    std::string analyticsInstall;
    std::string analyticsLanguage;
    std::string bannerAd;
    std::string interstitialAd;
    std::string storePublicKey;
  } ids;

  struct Keys {
    Key record;
    Key send;
    Key receive;
    Key exchangeSend;
    Key exchangeReceive;
    Key request;
    Key shareCode;
  } keys;

  /// The features that a new game starts with.
  struct Unlocks {
    bool fastSpeed = false;
    bool autoBattle = false;
    bool eventCapture = false;
  } unlocks;

  /// The asset folder's settings.toml under the data folder's, read on the first use with these two folders and kept
  /// for the process. Throws `SettingsError`, so a program asks once at start-up, after it has chosen the data folder.
  static const Settings& Get();

  /// Reads the shipped file, then the player's if it exists. The player's may not change the keys.
  static Settings Load(const std::string& shippedFile, const std::string& userFile);
};

}  // namespace platform
