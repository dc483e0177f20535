/*
 * Checks what the program takes from its surroundings: the data folder, stored preferences, asset
 * files, locale and time zone. Tests set environment variables or write into temporary folders,
 * then ask the platform functions for the result. Variables set with setenv stay set for the rest
 * of the process, so a test has to set those it relies on.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/engine/paths.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "platform/engine/system_info.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;

TEST(Paths, TheDataFolderFollowsXdgUnlessItIsSet) {
  setenv("HOME", "/home/ann", 1);
  // A relative XDG_DATA_HOME does not count, and the folder falls back to the one under HOME.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(paths::DataFolder(), "/home/ann/.local/share/orvanta");
  setenv("XDG_DATA_HOME", "/data/", 1);
  EXPECT_EQ(paths::DataFolder(), "/data/orvanta");
  // A folder set explicitly wins over the environment and is used as it is, without the program's
  // name added; only the trailing slash goes.
  paths::SetDataFolder("/games/saves/");
  EXPECT_EQ(paths::DataFolder(), "/games/saves");
}

TEST(Preferences, AnyBytesSurviveARestart) {
  const support::TempDataFolder data;
  // The s suffix keeps the zero byte and what follows; a plain literal would end there. The rest
  // would upset a file of key=value lines with % escapes unless it is escaped itself.
  const std::string awkward = "a=b\n%41\0\xFF"s;
  Preferences first("store");
  first.SetString(awkward, awkward);
  first.SetInt("number", -7);
  first.SetString("gone", "x");
  first.DeleteKey("gone");

  // A second object on the same name has to read the file, as a new process would.
  Preferences second("store");
  EXPECT_THAT(second.Keys(), testing::ElementsAre(awkward, "number"));
  EXPECT_EQ(second.GetString(awkward), awkward);
  EXPECT_EQ(second.GetInt("number"), -7);
  EXPECT_EQ(second.GetInt(awkward, 5), 5);
}

TEST(Preferences, DamagedLinesAreSkippedAndAFailedWriteChangesNothing) {
  const support::TempDataFolder data;
  // One line without '=', one escape cut short and one without hexadecimal digits; the intact line
  // after them must still be read.
  data.WriteText("store", "junk\ncut=%4\nbad=%zz\ngood=1\n");
  EXPECT_THAT(Preferences("store").Keys(), testing::ElementsAre("good"));

  // "store" is a file by now, so nothing can be created below it. After the failed write the key
  // must be missing in memory too.
  Preferences belowAFile("store/below");
  EXPECT_THROW(belowAFile.SetInt("key", 1), std::system_error);
  EXPECT_FALSE(belowAFile.HasKey("key"));
}

TEST(Resources, AreFoundWithOrWithoutTheirExtensionButNeverOutsideTheFolder) {
  const support::TempAssetFolder assets;
  assets.WriteText("Data/a.dat.bytes", "x");
  EXPECT_EQ(resources::Load("Data/a.dat"), std::vector<uint8_t>{'x'});
  EXPECT_EQ(resources::Find("Data/a.dat.bytes"), assets / "Data/a.dat.bytes");
  // In turn: a name short of two extensions, a folder, a missing folder, a way out through "..",
  // and an absolute path.
  for (const std::string& name : {"Data/a"s, "Data"s, "None/a"s, "Data/../settings.toml"s, assets / "settings.toml"}) {
    EXPECT_FALSE(resources::Load(name)) << name;
  }
}

TEST(SystemInfo, ReadsTheLocaleFromTheEnvironment) {
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP.UTF-8", "ja/JP"}, {"de_DE@euro", "de/DE"}, {"eo", "eo/"}, {"C.UTF-8", "en/US"}};
  // LC_ALL takes precedence, so French must not show up in any result.
  setenv("LANG", "fr_FR", 1);
  for (const auto& [variable, expected] : cases) {
    setenv("LC_ALL", variable, 1);
    EXPECT_EQ(system_info::DefaultLocale().language + "/" + system_info::DefaultLocale().country, expected);
  }
}

TEST(SystemInfo, GivesStandardOffsetsWithoutDaylightSaving) {
  // Sydney gives 600, not its summer 660. Etc names count westwards, so Etc/GMT+12 is -720.
  // Unknown names, wrong case, a mere folder and the empty name give 0.
  const std::pair<const char*, int> minutesEast[] = {{"Asia/Tokyo", 540},
                                                     {"JST", 540},
                                                     {"America/Los_Angeles", -480},
                                                     {"Australia/Sydney", 600},
                                                     {"Asia/Kathmandu", 345},
                                                     {"America/St_Johns", -210},
                                                     {"Etc/GMT+12", -720},
                                                     {"Etc/GMT-14", 840},
                                                     {"UTC", 0},
                                                     {"asia/tokyo", 0},
                                                     {"Asia", 0},
                                                     {"", 0}};
  for (const auto& [zone, minutes] : minutesEast) {
    EXPECT_EQ(system_info::StandardUtcOffsetMillis(zone), minutes * 60'000) << zone;
  }
  // TZ may hold a name after a colon, a full path or a POSIX rule, whose offset counts westwards:
  // JST-9 is nine hours east.
  for (const char* variable : {":Asia/Tokyo", "/usr/share/zoneinfo/Asia/Tokyo", "JST-9"}) {
    setenv("TZ", variable, 1);
    EXPECT_EQ(system_info::StandardUtcOffsetMillis(system_info::DefaultTimeZone()), 540 * 60'000) << variable;
  }
}

}  // namespace
}  // namespace platform
