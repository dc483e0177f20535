/*
 * Checks the Android-style plugin calls against two devices: the plain desktop, which has to
 * answer with harmless defaults, and Phone, a double with canned answers. A test that needs the
 * phone installs it before it makes its TestDriver, then changes the double's fields to play the
 * player or the advert network. The last test runs the advert on a worker thread, because showing
 * it blocks, while the test's own thread drives the frames.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>

#include "framework/android/admob_view.h"
#include "framework/android/app_plugin.h"
#include "framework/android/display_metrics.h"
#include "framework/android/interstitial_ad.h"
#include "framework/android/list_text.h"
#include "framework/android/vomel_plugin.h"
#include "framework/android/web_box_plugin.h"
#include "framework/core/exceptions.h"
#include "framework/core/jsystem.h"
#include "framework/core/jthread.h"
#include "framework/host/form_base.h"
#include "platform/device/desktop_device.h"
#include "platform/engine/files.h"
#include "support/test_application.h"

namespace vomel {
namespace {

using testing::ElementsAre;
using State = InterstitialAd::State;

std::unique_ptr<IApplication> MakeApplication() {
  return std::make_unique<TestApplication>(std::make_shared<FormBase>(0));
}

/// A device that has what the desktop lacks.
struct Phone : platform::DesktopDevice {
  // Stays in Load until Show is called or a test sets the state; it never finishes loading by
  // itself.
  struct Advert : platform::FullScreenAdvert {
    State GetState() override { return state; }
    void Show() override { state = State::Show; }
    State state = State::Load;
  };
  // Runs for two polls and is done at the third: polls goes 3, 2, 1, 0. Result gives the real
  // answer only at exactly 0, so asking before the end, or polling once more after it, yields "too
  // early" and fails the test.
  struct Exchange : platform::AsyncCall {
    bool IsRunning() override { return --polls > 0; }
    std::string Result() override { return polls == 0 ? R"("0","a\,b",)" : "too early"; }
    int polls = 3;
  };

  // Device owns the phone. The cast holds because the instance asked for is the one installed just
  // before.
  static Phone& Install() {
    Device::Install(std::make_unique<Phone>());
    return static_cast<Phone&>(GetInstance());
  }

  std::string OsRelease() override { return "v7.1.2-beta"; }
  /// As if the player had written `written` in the next text view, and closed it.
  std::string ShowTextView(const std::string& text, const std::string& copyLabel,
                           const std::string& closeLabel) override {
    if (!written) return DesktopDevice::ShowTextView(text, copyLabel, closeLabel);
    // The exchange empties `written`, so it serves one text view and the next falls back to the
    // desktop's.
    return *std::exchange(written, std::nullopt);
  }
  std::optional<std::string> InstallReferrer() override { return " source = web &id=7&broken"; }
  std::unique_ptr<platform::AsyncCall> LaunchBonusFlow(const std::string&, int) override {
    return std::make_unique<Exchange>();
  }
  bool HasAdverts() override { return true; }
  std::unique_ptr<platform::FullScreenAdvert> LoadFullScreenAdvert(const std::string& unitId) override {
    auto made = std::make_unique<Advert>();
    // The caller owns the advert, so this pointer is good only while the caller keeps it.
    advert = made.get();
    advertId = unitId;
    return made;
  }

  Advert* advert = nullptr;
  std::string advertId;
  std::optional<std::string> written;
};

TEST(DeviceServicesTest, TheDesktopClaimsNothingThatItCannotDo) {
  TestDriver driver(MakeApplication);
  EXPECT_EQ(AdMobView::GetAdHeight(), 0);
  EXPECT_EQ(AdMobPlugin::CreateAdMobView(0, "id"), nullptr);
  InterstitialAd advert;
  // Without a unit id Load throws; with one it merely reports that the desktop has no adverts.
  // Show must then return at once and not wait for an advert that will never come.
  EXPECT_THROW(advert.Load(), ArgumentException);
  advert.SetAdUnitId("id");
  EXPECT_FALSE(advert.Load());
  EXPECT_EQ(advert.GetState(), State::None);
  advert.Show();

  EXPECT_FALSE(WebBoxPlugin::Create());
  // With no box created, asking for visibility changes nothing.
  WebBoxPlugin::SetVisible(true);
  EXPECT_FALSE(WebBoxPlugin::Visible());
  EXPECT_THAT(VomelPlugin::LaunchBonusFlow("data", 11000), ElementsAre("-2", "", std::nullopt));
  EXPECT_FALSE(VomelPlugin::SetClockTime(1, 1));
  // Two separate readings must be equal, so the test relies on a clock that stands still between
  // them.
  EXPECT_EQ(VomelPlugin::GetClockTime(), JSystem::CurrentTimeMillis());
  EXPECT_EQ(VomelPlugin::GetStatusBarHeight(), 0);
  EXPECT_NE(VomelPlugin::GetStatusBarPosition(), 0);
  EXPECT_EQ(VomelPlugin::GetGCMRegistrationId(), std::nullopt);
  EXPECT_EQ(VomelPlugin::GetInstallReferrer(), std::nullopt);
  EXPECT_EQ(VomelPlugin::GetInstallReferrer(String("id")), std::nullopt);
  EXPECT_FALSE(VomelPlugin::IsInstalledApplication("com.example.other"));
  EXPECT_TRUE(VomelPlugin::GetNotificationData().IsEmpty());
  VomelPlugin::Vibrator({0, 100});
  VomelPlugin::Fullscreen(true);
  EXPECT_TRUE(VomelPlugin::IsFullscreen()) << "the flag is only remembered";
  VomelPlugin::Fullscreen(false);

  // A middling phone's density, whatever the screen's.
  EXPECT_EQ(DisplayMetrics::Density(), 1.6f);
  EXPECT_EQ(DisplayMetrics::DensityDPI(), 240);
  EXPECT_EQ(DisplayMetrics::ScaledDensity(), 1.6f);
  EXPECT_EQ(DisplayMetrics::XDPI(), 1.6f);
  EXPECT_EQ(DisplayMetrics::YDPI(), 1.6f);
  EXPECT_EQ(DisplayMetrics::WidthPixels(), platform::Device::GetInstance().Display().width);

  EXPECT_FALSE(VomelPlugin::OpenUrl("https://example.test/")) << "there is no visible window";
  // LaunchMailer returns nothing to check, so its failure is looked for as text on the screen.
  AppPlugin::LaunchMailer("Subject", "Text");
  driver.UntilText("No mail program");
}

TEST(DeviceServicesTest, KeepsPreferencesAndSharedFiles) {
  TestDriver driver(MakeApplication);
  // A zero byte, a line break and a byte that is not valid UTF-8 show that values are kept as raw
  // bytes and not as text.
  const Bytes data{0, '\n', 0xFF};
  VomelPlugin::PutPreference("0001", data);
  // An empty value is still a stored one: it reads back as empty Bytes, and as nullopt only once
  // removed.
  VomelPlugin::PutPreference("empty", {});
  EXPECT_EQ(VomelPlugin::GetPreference("0001"), data);
  EXPECT_EQ(VomelPlugin::GetPreference("empty"), Bytes());
  VomelPlugin::RemovePreference("empty");
  EXPECT_EQ(VomelPlugin::GetPreference("empty"), std::nullopt);
  EXPECT_THAT(VomelPlugin::GetPreferenceKeys(), ElementsAre("0001"));

  // A bare extension and the {date} pattern both have to give a name made of date and time, such
  // as 20200101-120000.png.
  for (const char* file : {"png", "{date}.png"}) {
    const std::string name = VomelPlugin::SaveToSd(file, data).value().ToUtf8();
    EXPECT_THAT(name, testing::MatchesRegex("2020010[12]-[0-9]{6}\\.png"));
    EXPECT_EQ(platform::files::Size(driver.DataDir() + "/sd/" + name), data.Size());
  }
  // A name that leads out of the sd folder is refused.
  EXPECT_EQ(VomelPlugin::SaveToSd("../escape.png", data), std::nullopt);
}

TEST(DeviceServicesTest, ReadsWhatAPhoneAnswers) {
  Phone& phone = Phone::Install();
  TestDriver driver(MakeApplication);
  EXPECT_EQ(VomelPlugin::GetReleaseNumber(), "7.1.2");
  // The referrer is split at & and then at =. Names are trimmed but values are not, hence " web "
  // with its spaces; a part without = counts as missing.
  EXPECT_EQ(VomelPlugin::GetInstallReferrer("source"), " web ");
  EXPECT_EQ(VomelPlugin::GetInstallReferrer("id"), "7");
  EXPECT_EQ(VomelPlugin::GetInstallReferrer("broken"), std::nullopt);
  // The escaped comma stays inside its item, and the blank after the last comma becomes a null
  // third item.
  EXPECT_THAT(VomelPlugin::LaunchBonusFlow("data", 11000), ElementsAre("0", "a,b", std::nullopt));
  EXPECT_EQ(AdMobView::GetAdHeight(), 80);
  phone.written = "The report, as the player left it";
  EXPECT_EQ(VomelPlugin::ImeOnBlock("The report", 0, 1), "The report, as the player left it");
}

TEST(DeviceServicesTest, DecodesListTexts) {
  using native::StringUtil::GetStrArray;
  // Empty input gives one null item, not an empty list.
  EXPECT_THAT(GetStrArray(""), ElementsAre(std::nullopt));
  EXPECT_THAT(GetStrArray(R"(,'','a\\','&@b','c&',x,\)"), ElementsAre(std::nullopt, "", "a\\", "@b", "c'", "", ""));
}

TEST(InterstitialThreadTest, ShowsTheWaitingLineWhileLoadingAndBlocksUntilClosed) {
  Phone& phone = Phone::Install();
  TestDriver driver(MakeApplication, {.pixels = false});
  std::atomic<bool> done = false;
  JThread([&] {
    InterstitialAd advert;
    // The id is chosen by language: the text after @ja, up to the next @, is trimmed to "two".
    // What stands before the first tag is not used.
    advert.SetAdUnitId("unused @en one @ja\n two@xx three");
    advert.Load();
    advert.Show();
    done = true;
  }).Start();

  driver.UntilText("広告読み込み中...");
  EXPECT_EQ(phone.advertId, "two");
  // The double never leaves Load by itself, so this state is reached only when the waiting ends
  // and Show is called regardless.
  driver.Until([&] { return phone.advert->state == State::Show; }, "the end of its patience");
  // A few frames give the waiting line time to go, and a worker that wrongly did not block time to
  // set `done`.
  driver.Frames(5);
  EXPECT_FALSE(driver.HasText("広告"));
  EXPECT_FALSE(done);
  phone.advert->state = State::Close;
  // The worker refers to `done` on this stack and is not joined, so the test must not return
  // before it is set.
  driver.Until([&] { return done.load(); }, "the worker");
}

}  // namespace
}  // namespace vomel
