/*
 * Tests how sounds compete for the player's few ports and how volume, mute and pause reach them.
 * The first group runs on a virtual clock and asks for states and volumes. The second lets the
 * real mixer write to a file and measures the samples. Both share a fixture that resets the one
 * player and keeps the sounds of a test in the order they were started.
 */
#include "framework/draw/sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/core/config.h"
#include "framework/draw/sound_player.h"
#include "platform/engine/audio.h"
#include "platform/engine/clock.h"
#include "support/resource_files.h"

namespace vomel {
namespace {

using platform::Clock;

constexpr int MUSIC = SoundBase::TYPE_MUSIC;
constexpr int EFFECT = SoundBase::TYPE_EFFECT;

class SoundFixture : public testing::Test {
 protected:
  SoundFixture() {
    Config::ULVEX_EDITOR = false;
    // The player is one for the process: an earlier test may have left its ports and channels set.
    for (int port = 0; port < SoundPlayer::PORT_COUNT; ++port) player.RemovePort(port);
    // Tests change mute and volume freely and count on the defaults at their start.
    for (const int type : {MUSIC, EFFECT}) {
      player.SetMute(type, false);
      player.SetVolume(type, SoundPlayer::DEFAULT_VOLUME);
    }
  }

  /// Makes a new sound and plays it.
  SoundBase& Start(int type, int loop = SoundBase::LOOP_NONE) {
    // The list keeps the sound alive, and its index is the sound's place in the text from Playing.
    // The returned reference stays valid when the list grows, because the list holds pointers.
    sounds.push_back(std::make_shared<SoundOGG>(platform::AudioClip::Decode(support::ToneFile()), type, loop));
    player.Play(*sounds.back());
    return *sounds.back();
  }

  /// For each sound so far, '#' when it plays and '.' when not.
  std::string Playing() const {
    std::string states;
    for (const auto& sound : sounds) states += sound->GetState() == SoundBase::PLAYING ? '#' : '.';
    return states;
  }

  SoundPlayer& player = SoundPlayer::GetInstance();
  std::vector<std::shared_ptr<SoundBase>> sounds;
};

class SoundTest : public SoundFixture {
 protected:
  // Time now moves only by Sleep, so a tone ends after exactly TONE_MILLIS.
  SoundTest() { Clock::UseVirtualTime(); }

  float VolumeOf(const SoundBase& sound) { return player.GetAudioSource(sound)->GetVolume(); }
};

TEST_F(SoundTest, ANewSoundTakesThePortOfTheLowestPriorityNotAboveItsOwn) {
  Start(MUSIC, SoundBase::LOOP_FOREVER);
  Start(MUSIC);
  Start(EFFECT);
  Start(EFFECT);
  Start(EFFECT);
  // There are four ports. The fifth sound takes the port of the first effect, which has the same
  // priority.
  EXPECT_EQ(Playing(), "##.##");
  Start(MUSIC);
  Start(MUSIC);
  // Both new pieces of music push out an effect each, leaving only music on the ports.
  EXPECT_EQ(Playing(), "##...##");
  Start(EFFECT);
  EXPECT_EQ(Playing(), "##...##.") << "no port is left for an effect";
  Start(EFFECT, SoundBase::LOOP_FOREVER);
  // A looping effect may replace music that plays once, but the looping music keeps its port.
  EXPECT_EQ(Playing(), "#....##.#");

  Clock::Sleep(support::TONE_MILLIS);
  Start(EFFECT);
  EXPECT_EQ(Playing(), "#.......##") << "ended sounds free their ports";
}

TEST_F(SoundTest, PlayingAgainRestartsOnTheSamePortAtTheNewVolume) {
  SoundBase& effect = Start(EFFECT);
  const auto* const source = player.GetAudioSource(effect);
  Clock::Sleep(support::TONE_MILLIS - 1);
  player.SetVolume(EFFECT, 255);
  EXPECT_FLOAT_EQ(VolumeOf(effect), 127.0F / 255) << "a one-shot keeps the volume it began with";

  player.Play(effect);
  // Together the two waits exceed the length of the tone, so it can still play only if it was
  // restarted.
  Clock::Sleep(support::TONE_MILLIS - 1);
  EXPECT_EQ(Playing(), "#");
  EXPECT_EQ(player.GetAudioSource(effect), source);
  EXPECT_EQ(VolumeOf(effect), 1);
}

// Muted music has to run silently so that it can be heard once the mute ends. A muted effect is
// dropped.
TEST_F(SoundTest, MutedMusicStartsButAMutedEffectDoesNot) {
  player.SetMute(MUSIC, true);
  player.SetMute(EFFECT, true);
  const SoundBase& music = Start(MUSIC, SoundBase::LOOP_FOREVER);
  Start(EFFECT);
  EXPECT_EQ(Playing(), "#.");
  EXPECT_EQ(VolumeOf(music), 0);

  // A volume set during the mute takes effect when the mute ends: 51 / 255 = 0.2.
  player.SetVolume(MUSIC, 51);
  player.SetMute(MUSIC, false);
  player.SetVolume(EFFECT, 255);
  EXPECT_FLOAT_EQ(VolumeOf(music), 0.2F);
}

TEST_F(SoundTest, AMissingOrDisposedSoundHasNoDataAndTakesNoPort) {
  for (int i = 0; i < SoundPlayer::PORT_COUNT; ++i) Start(EFFECT);
  const auto missing = SoundOGG::Load("no/such/sound.ogg");
  // All ports hold effects that a new sound could replace, so four sounds still playing show that
  // no port was taken.
  player.Play(*missing);
  EXPECT_EQ(missing->GetState(), SoundBase::NO_DATA);
  EXPECT_EQ(Playing(), "####");

  sounds[1]->Dispose();
  EXPECT_EQ(sounds[1]->GetState(), SoundBase::NO_DATA);
  Start(EFFECT);
  // Disposing frees the port, and the new effect uses it without stopping another.
  EXPECT_EQ(Playing(), "#.###");
}

/// Listens to the real mixer, through the audio driver that writes its output to a file.
class SoundOutputThreadTest : public SoundFixture {
 protected:
  SoundOutputThreadTest() {
    // A virtual clock, which an earlier test may have chosen, keeps the mixer silent.
    Clock::UseRealTime();
    // SDL reads these variables when audio is opened, so a mixer that is already running has to be
    // shut down first.
    platform::audio::Shutdown();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    // Writes with a delay of 1 ms instead of the playing time of a buffer, so the file grows
    // faster than real time.
    setenv("SDL_DISKAUDIODELAY", "1", 1);
  }
  ~SoundOutputThreadTest() override {
    // The mixer must stop writing before its file is removed.
    platform::audio::Shutdown();
    std::filesystem::remove(path_);
  }

  /// The loudest sample of a stretch that begins after more than one pass of the tone.
  int Peak() const {
    // 44100 frames of two channels with two bytes each.
    constexpr int ONE_SECOND = 44100 * 2 * sizeof(int16_t);
    // The size is rounded down to a whole sample, as the file may be in the middle of a write.
    // Skipping a second leaves behind what was mixed before the latest change.
    const auto from = std::filesystem::file_size(path_) / sizeof(int16_t) * sizeof(int16_t) + ONE_SECOND;
    std::vector<int16_t> samples(4096);
    const auto size = samples.size() * sizeof(int16_t);
    while (std::filesystem::file_size(path_) < from + size) Clock::Sleep(2);

    std::ifstream file(path_, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(from));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(size));
    return std::ranges::max(samples);
  }

 private:
  const std::string path_ = testing::TempDir() + "orvanta-mixer-" + std::to_string(getpid());
};

TEST_F(SoundOutputThreadTest, MusicSurvivesABurstOfEffectsAndFollowsVolumeMuteAndPause) {
  constexpr double FULL = support::TONE_PEAK;
  player.SetVolume(MUSIC, 255);
  Start(MUSIC, SoundBase::LOOP_FOREVER);
  // Peak waits without a time limit for the file to grow, so it needs a working mixer.
  ASSERT_TRUE(platform::audio::IsAudible());
  for (int i = 0; i < 12; ++i) Start(EFFECT);
  EXPECT_NEAR(Peak(), FULL, FULL / 8);
  // Peak has waited long enough for the effects to end, so only the music is left.
  EXPECT_EQ(Playing(), "#............");

  player.SetVolume(MUSIC, 51);
  EXPECT_NEAR(Peak(), FULL / 5, FULL / 40);
  player.SetMute(MUSIC, true);
  EXPECT_EQ(Peak(), 0);
  player.SetMute(MUSIC, false);
  platform::audio::SetPaused(true);
  // The file must keep growing with silence during a pause, or Peak would not return.
  EXPECT_EQ(Peak(), 0);
  platform::audio::SetPaused(false);
  EXPECT_NEAR(Peak(), FULL / 5, FULL / 40);
  sounds[0]->Stop();
  EXPECT_EQ(Peak(), 0);
}

}  // namespace
}  // namespace vomel
