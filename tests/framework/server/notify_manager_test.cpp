/*
 * Checks how notification values wait in the preferences and which cancel calls reach the device,
 * using a platform device that records instead of acting. The fixture installs that device before
 * it starts the test application; the tests then build a `Notify`, whose overrides count its
 * callbacks. Values go from the device through UpdateValues into the stored text, and the tests
 * read them both from the manager and from the preferences.
 */
#include "framework/server/notify_manager.h"

#include <gmock/gmock.h>

#include "framework/server/vomel_base.h"
#include "platform/device/desktop_device.h"
#include "platform/engine/preferences.h"
#include "support/temp_folder.h"
#include "support/test_application.h"

namespace vomel {
namespace {

using testing::ElementsAre;

/// A device that has received notification data, and tells what was cancelled.
struct NotifyingDevice : platform::DesktopDevice {
  void CancelNotifications(bool shown, bool scheduled) override { cancels.emplace_back(shown, scheduled); }
  // Hands the values over once: the exchange leaves `received` empty, so a second UpdateValues
  // finds nothing new to append.
  std::vector<std::string> NotificationData() override { return std::exchange(received, {}); }
  void RemoveNotificationData() override { ++removals; }

  std::vector<std::string> received;
  std::vector<std::pair<bool, bool>> cancels;
  int removals = 0;
};

class Notify final : public NotifyManager {
 public:
  int notified = 0;
  int receipts = 0;

 private:
  void OnNotify() override { ++notified; }
  void OnReceiveValue() override { ++receipts; }
};

class Client final : public VomelBase {
 public:
  Client() { BecomeInstance(); }
  void Save() override {}
  void SaveAll() override {}
};

class NotifyManagerTest : public testing::Test {
 protected:
  NotifyManagerTest() {
    auto device = std::make_unique<NotifyingDevice>();
    // The raw pointer is taken before the move, as ownership then passes to the platform and
    // `device_` merely observes.
    device_ = device.get();
    platform::Device::Install(std::move(device));
    driver_.emplace([] { return std::make_unique<TestApplication>(std::make_shared<FormBase>(0)); },
                    DriverOptions{.dataDir = folder_.Path(), .pixels = false});
  }

  static platform::Preferences& Preferences() { return platform::Preferences::GetInstance(); }
  static std::vector<std::string> Values(const NotifyManager& notify) {
    std::vector<std::string> values;
    for (int i = 0; i < notify.GetValuesNum(); ++i) values.push_back(notify.GetValue(i)->ToUtf8());
    return values;
  }

  support::TempFolder folder_;
  NotifyingDevice* device_ = nullptr;
  // Declared last and so destroyed first, while the folder that holds its data still exists.
  std::optional<TestDriver> driver_;
};

TEST_F(NotifyManagerTest, KeepsTheValuesThatArriveUntilTheGameTakesThem) {
  {
    Notify notify;
    notify.UpdateValues();
    EXPECT_FALSE(Preferences().HasKey("_notification_data")) << "nothing stored, nothing received";
  }
  Preferences().SetString("_notification_data", "a\n\nb");
  Notify notify;
  EXPECT_EQ(NotifyManager::GetInstance(), &notify);
  device_->received = {"c", "d"};
  notify.UpdateValues();
  notify.UpdateValues();
  EXPECT_THAT(Values(notify), ElementsAre("a", "b", "c", "d"));
  EXPECT_EQ(device_->removals, 1);
  EXPECT_EQ(notify.receipts, 1);
  EXPECT_EQ(notify.GetValue(-1), std::nullopt);
  EXPECT_EQ(notify.GetValue(4), std::nullopt);

  // Positions refer to the list as it was before the call: from a, b, c, d, positions 2 and 0 take
  // c and a. The second 2 takes nothing more, and 9 lies past the end and is ignored.
  notify.RemoveValues({2, 0, 2, 9});
  EXPECT_THAT(Values(notify), ElementsAre("b", "d"));
  EXPECT_EQ(Preferences().GetString("_notification_data"), "b\nd");
  EXPECT_EQ(notify.GetFilterLevel(), NotifyManager::FilterLevel::None);
}

TEST_F(NotifyManagerTest, AlarmsWaitOnlyWhileAGameIsPlayed) {
  Notify notify;
  device_->cancels.clear();
  notify.DoNotify();
  notify.DoCancel();
  EXPECT_EQ(notify.notified, 0);
  EXPECT_THAT(device_->cancels, ElementsAre(std::pair(true, false)));

  Client client;
  device_->cancels.clear();
  client.SetGameState(true);
  notify.DoNotify();
  EXPECT_EQ(notify.notified, 1);
  EXPECT_THAT(device_->cancels, ElementsAre(std::pair(true, true), std::pair(false, true)));
}

}  // namespace
}  // namespace vomel
