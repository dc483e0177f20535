/*
 * Checks how service texts are looked up in English and Japanese, and that a delivery which ends
 * at once leaves no connection screen on top.
 */
#include "game/app/vomel_service.h"

#include <gtest/gtest.h>

#include "framework/core/config.h"
#include "framework/lang/language_state.h"
#include "game/app/form_manager.h"
#include "game/online/connect_form.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class VomelTextTest : public testing::Test {
 protected:
  VomelTextTest() {
    Language::Reset();
    Config::LANGUAGE = Config::LANGUAGE_ENGLISH;
  }
  ~VomelTextTest() override {
    // The language is static, so it is set back for the tests that run later in this process.
    Config::LANGUAGE = Config::LANGUAGE_JAPANESE;
    Language::Reset();
  }
};

TEST_F(VomelTextTest, TheServiceTextsHaveTheirEnglishAndAPackWins) {
  EXPECT_EQ(VomelText::LT("しばらくお待ちください"), "Please wait...");
  EXPECT_EQ(VomelText::LT("<0>年", 3), "Yr 3");
  // A text without a translation comes back unchanged.
  EXPECT_EQ(VomelText::LT("知らない"), "知らない");
  Language::SetTextTable({{"しばらくお待ちください", "Un instant"}});
  EXPECT_EQ(VomelText::LT("しばらくお待ちください"), "Un instant");
}

TEST_F(VomelTextTest, JapaneseStaysAsWritten) {
  Config::LANGUAGE = Config::LANGUAGE_JAPANESE;
  EXPECT_EQ(VomelText::LT("しばらくお待ちください"), "しばらくお待ちください");
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

using DeliveryTest = TitleTest;

TEST_F(DeliveryTest, ADeliveryThatEndsAtOnceLeavesNoConnectionScreen) {
  // Starts as true, so the test also fails if the posted work never runs. The top form is read
  // within that same work, before another frame could close a screen.
  bool shown = true;
  driver.Post([&] {
    VomelService::GetInstance().StartDelivery();
    shown = std::dynamic_pointer_cast<ConnectForm>(FormManager::GetInstance().GetTopForm()) != nullptr;
  });
  driver.Frames(2);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(std::dynamic_pointer_cast<ConnectForm>(FormManager::GetInstance().GetTopForm()));
}

}  // namespace
}  // namespace orvanta
