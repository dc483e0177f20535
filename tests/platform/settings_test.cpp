/*
 * Checks how settings are put together from a shipped file and an optional player's file in the
 * data folder. The first tests read the merged result through Settings::Get; the last hands two
 * paths straight to Settings::Load and matches the error text.
 */
#include "platform/engine/settings.h"

#include <gmock/gmock.h>

#include "platform/engine/paths.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string ShippedFile() { return paths::AssetFolder() + "/settings.toml"; }

TEST(Settings, OutOfTheBoxEveryHostIsEmpty) {
  const support::TempDataFolder data;
  const Settings::Hosts& h = Settings::Get().hosts;
  for (const std::string* host :
       {&h.server, &h.serverDev, &h.common, &h.commonDev, &h.payment, &h.paymentTest, &h.clubJapanese, &h.clubEnglish,
        &h.package, &h.portal, &h.analytics, &h.termsJapanese, &h.termsEnglish, &h.purchaseTerms, &h.purchaseHelp}) {
    EXPECT_EQ(*host, "");
  }
  EXPECT_EQ(Settings::Get().keys.record.size(), 52U);
}

TEST(Settings, ThePlayersFileOverridesOnlyWhatItNames) {
  const support::TempDataFolder data;
  data.WriteText("settings.toml", "[hosts]\nserver = 'http://127.0.0.1/'\n[unlocks]\nfast_speed = false\n");
  EXPECT_EQ(Settings::Get().hosts.server, "http://127.0.0.1/");
  EXPECT_FALSE(Settings::Get().unlocks.fastSpeed);
  // The player's file has an unlocks section but does not name this one, so merging must go
  // setting by setting, not section by section.
  EXPECT_TRUE(Settings::Get().unlocks.autoBattle);
}

TEST(Settings, AMalformedFileIsReportedWithItsNameAndLine) {
  const support::TempFolder folder;
  const std::string file = folder / "mine.toml";
  // `shipped` picks which of Load's two paths receives the bad text. In the shipped case the
  // player's path names a file that was not written, so its absence must not be the error
  // reported.
  const auto expectError = [&](const std::string& text, bool shipped, const std::string& message) {
    folder.WriteText("mine.toml", text);
    EXPECT_THAT([&] { Settings::Load(shipped ? file : ShippedFile(), shipped ? folder / "none" : file); },
                ThrowsMessage<SettingsError>(HasSubstr(file + message)));
  };
  expectError("[hosts]\n\nserver = \"open\n", false, ":3: ");
  expectError("[hosts]\nsevrer = ''\n", false, ":2: there is no setting hosts.sevrer");
  expectError("server = ''\n", false, ":1: server stands outside any section");
  expectError("[hosts]\nserver = 80\n", false, ":2: hosts.server must be a quoted text");
  expectError("[unlocks]\nfast_speed = 1\n", false, ":2: unlocks.fast_speed must be true or false");
  expectError("[keys]\nrequest = '010203'\n", false, ":2: keys.request can only be set in the shipped file");
  expectError("[keys]\nrequest = '0102zz'\n", true, ":2: keys.request must be pairs of hexadecimal digits");
  expectError("[keys]\nrequest = '0102'\n", true, ":2: keys.request must be 3 bytes long");
  // A missing key belongs to no line, so the message follows the file name directly.
  expectError("", true, ": keys.record is missing");
}

}  // namespace
}  // namespace platform
