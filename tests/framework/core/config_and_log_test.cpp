/*
 * Checks how the configuration builds its addresses and language from settings, services and
 * preferences, and what the log prints, returns and passes on. Both classes keep static state, so
 * the log test must detach its listener and sink, which point to local objects. Settings are
 * written before Init, which turns them into addresses.
 */
#include <gmock/gmock.h>

#include "framework/core/config.h"
#include "framework/core/core_services.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/preferences.h"
#include "support/temp_folder.h"

namespace vomel {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Config, AddressesStayEmptyWithoutHosts) {
  const support::TempDataFolder data;
  Config::Init();
  // Joined together, the three are empty only if each one is.
  EXPECT_EQ(Config::URL_PACKAGE + Config::URL_SP + Config::URL_SITE, "");
}

TEST(Config, DerivesItsAddressesFromTheSettings) {
  const support::TempDataFolder data;
  // The package host is a plain prefix: the 25 follows app directly, with no slash added between
  // them.
  data.WriteText("settings.toml", "[hosts]\npackage = 'http://p/app'\nportal = 'http://s/'\n[ids]\ntracking = 't'\n");
  struct English : CoreServices {
    bool IsJapanese() override { return false; }
  } services;
  CoreServices::Install(&services);
  Config::Init();
  // Removed straight after Init because the object lives on this function's stack. Its answer has
  // already chosen the en folder of the site address.
  CoreServices::Install(nullptr);
  EXPECT_EQ(Config::URL_PACKAGE, "http://p/app25/app_android_ja.jar");
  EXPECT_EQ(Config::URL_REGIST, "http://p/app25/regist.php?&pid=25");
  EXPECT_EQ(Config::URL_DATA, "http://p/app25/903/");
  EXPECT_EQ(Config::URL_SITE, "http://s/android/en/?pid=25&from=t");
}

TEST(Config, OnlyTheEditorEmulatesAnotherBuild) {
  const support::TempDataFolder data;
  platform::Preferences::GetInstance().SetString("BUILD_EMULATION", "en");
  for (const bool editor : {true, false}) {
    Config::Create([editor] {
      // The emulated language is applied after this callback has run, since in the editor it
      // replaces the Japanese set here.
      Config::ULVEX_EDITOR = editor;
      Config::LANGUAGE = Config::LANGUAGE_JAPANESE;
    });
    EXPECT_EQ(Config::LANGUAGE, editor ? Config::LANGUAGE_ENGLISH : Config::LANGUAGE_JAPANESE);
  }
}

TEST(Log, PrintsOnlyWhenAskedButAlwaysTellsTheListenerOfErrors) {
  struct Listener : LogListener {
    void OnRecvLog(const String& log) override { lines.Add(log); }
    Vector<String> lines;
  } listener;
  Vector<String> printed;
  platform::SetDebugLogSink([&](std::string_view line) { printed.Add(line); });
  Log::SetListener(&listener);

  Config::PRINT = true;
  // The message is prefixed with the exception's short name and also returned; the exception's own
  // text is printed as a second line. The listener hears nothing of it, as this is no error.
  EXPECT_EQ(Log::Info("x", IOException("disk")), "IO:x");
  Config::PRINT = false;
  Log::Println("unseen");
  // Printing is off, yet the listener still gets the line. With an empty message the short name
  // stands alone, without a colon.
  Log::Error("", NotPermitException(NotPermitException::PermissionType::Storage, "m"));

  Log::SetListener(nullptr);
  platform::SetDebugLogSink({});
  EXPECT_THAT(printed, ElementsAre("IO:x", "IOException: disk"));
  EXPECT_THAT(listener.lines, ElementsAre("NotPermit"));
}

// Calls under one name are summed across the kinds, 2 + 3 for a, while a material call gets a key
// made from its number and names, with unknown for the empty one.
TEST(Log, AddsUpDrawCallsByName) {
  const String unnamed;
  Log::AddLogDrawCall("a", 2);
  Log::AddLogMaterialDrawCall(3000, "Plain", &unnamed, 1);
  Log::AddLogImageDrawCall("a", 3);
  EXPECT_THAT(Log::EndLogDrawCall(), ElementsAre(Pair("a", 5), Pair("3000 Plain : unknown", 1)));
}

}  // namespace
}  // namespace vomel
