#include "game/gameutil/sounds.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/draw/resource_manager.h"
#include "framework/draw/sound.h"
#include "framework/draw/sound_player.h"
#include "platform/engine/audio.h"
#include "platform/engine/clock.h"
#include "support/game_test.h"
#include "support/resource_files.h"

namespace orvanta {
namespace {

using platform::Clock;

constexpr int A = RESSND_SE_01, B = RESSND_SE_KIRAN, C = RESSND_SE_LVUP;

/// Every sound a short tone, so that what a frame plays can be seen in the sounds' states.
class SoundRequests : public ApplicationTest {
 protected:
  SoundRequests() {
    Clock::UseVirtualTime();
    Clock::Sleep(1000);  // So that no sound counts as played a moment ago.
    auto sounds = std::make_shared<ResourceManager>();
    for (int id = 0; id < RESSOUND_SND_END; ++id) {
      std::shared_ptr<SoundBase> tone = std::make_shared<SoundOGG>(platform::AudioClip::Decode(support::ToneFile()),
                                                                   SoundBase::TYPE_EFFECT, SoundBase::LOOP_NONE);
      sounds->sound.Add(tone);
    }
    apdat().resSound_ = sounds;
  }

  /// Plays the frame's requests, and gives '#' for each of A, B and C that started, '.' for the others.
  std::string Frame() {
    for (const auto& sound : apdat().resSound_->sound) sound->Stop();
    PlaySeFinal();
    std::string started;
    for (const int id : {A, B, C})
      started += apdat().resSound_->sound[id]->GetState() == SoundBase::PLAYING ? '#' : '.';
    return started;
  }
};

TEST_F(SoundRequests, AFramePlaysItsTwoLatestEffectsOnceEach) {
  for (const int id : {A, B, A, C, B}) PlaySe(id);
  EXPECT_EQ(Frame(), ".##");  // A was asked for last before C and B.
  EXPECT_EQ(Frame(), "...");  // Nothing is kept for the next frame.
  Clock::Sleep(1000);
  for (const int id : {B, A, A}) PlaySe(id);
  EXPECT_EQ(Frame(), "##.");
}

TEST_F(SoundRequests, AnEffectPlayedWithinTheLast150MillisecondsIsDroppedForGood) {
  PlaySe(A);
  EXPECT_EQ(Frame(), "#..");
  Clock::Sleep(100);
  PlaySe(A);
  EXPECT_EQ(Frame(), "...");
  Clock::Sleep(50);  // 150 since it played: still too soon.
  PlaySe(A);
  EXPECT_EQ(Frame(), "...");
  Clock::Sleep(1);
  EXPECT_EQ(Frame(), "...");  // The dropped request is not retried.
  PlaySe(A);
  EXPECT_EQ(Frame(), "#..");
}

}  // namespace
}  // namespace orvanta
