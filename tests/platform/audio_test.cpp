#include "platform/engine/audio.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/clock.h"
#include "support/resource_files.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANTA_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORVANTA_SANITIZED_HEAP 1
#endif
#if defined(ORVANTA_SANITIZED_HEAP)
// The sanitiser's runtime keeps the heap's counts; not every compiler ships the header that declares this.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace platform {
namespace {

using support::TONE_MILLIS;
using support::ToneFile;

class SilentAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    Clock::UseVirtualTime();
    source.SetClip(AudioClip::Decode(ToneFile()));
  }

  /// Lets time pass until the source stops, and says how much did.
  int MillisUntilEnd() {
    int millis = 0;
    for (; source.IsPlaying() && millis < 10 * TONE_MILLIS; ++millis) Clock::Sleep(1);
    return millis;
  }

  AudioSource source;
};

TEST_F(SilentAudioTest, AOneShotEndsAfterItsLengthNotCountingPauses) {
  EXPECT_FALSE(audio::IsAudible());
  source.Play();
  EXPECT_EQ(MillisUntilEnd(), TONE_MILLIS);

  source.Play();
  Clock::Sleep(100);
  audio::SetPaused(true);
  Clock::Sleep(5000);
  EXPECT_TRUE(source.IsPlaying());
  audio::SetPaused(false);
  EXPECT_EQ(MillisUntilEnd(), TONE_MILLIS - 100);

  source.SetLoop(true);
  EXPECT_FALSE(source.IsPlaying()) << "looping does not bring an ended sound back";
}

TEST_F(SilentAudioTest, OpeningSoonLeavesVirtualTimeSilent) {
  audio::OpenSoon();
  EXPECT_FALSE(audio::IsAudible());
  EXPECT_TRUE(AudioClip::Decode(ToneFile())->Samples().empty());
}

TEST_F(SilentAudioTest, ASilentClipKeepsNothingOfItsFile) {
  const vomel::Bytes tone = ToneFile();
  // A sanitiser's allocator keeps its own counts; the C library's stay at zero under it.
  const auto in_use = [] {
#if defined(ORVANTA_SANITIZED_HEAP)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
  };
  std::vector<std::shared_ptr<AudioClip>> clips;
  clips.reserve(100);
  const int64_t before = in_use();
  for (int i = 0; i < 100; ++i) clips.push_back(AudioClip::Decode(tone));
  EXPECT_LT(in_use() - before, 100 * static_cast<int64_t>(tone.size()) / 4);
}

TEST_F(SilentAudioTest, ALoopThatIsReleasedFinishesItsPass) {
  source.SetLoop(true);
  source.Play();
  Clock::Sleep(3 * TONE_MILLIS + 120);
  source.SetLoop(false);
  EXPECT_EQ(MillisUntilEnd(), TONE_MILLIS - 120);
}

/// Each test makes its own attempt at the device, in real time.
class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    Clock::UseRealTime();
    audio::Shutdown();
  }
  ~AudioTest() override { audio::Shutdown(); }
};

TEST_F(AudioTest, WithoutADeviceAOneShotStillEnds) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AudioSource source;
  source.SetClip(AudioClip::Decode(ToneFile()));
  EXPECT_FALSE(audio::IsAudible());
  source.SetLoop(true);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  source.SetLoop(false);
  Clock::Sleep(TONE_MILLIS + 1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OpenedSoonTheDeviceTakesTheFirstClipAndIsTriedAgainAfterShutdown) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  audio::OpenSoon();
  EXPECT_FALSE(AudioClip::Decode(ToneFile())->Samples().empty());
  EXPECT_TRUE(audio::IsAudible());

  audio::Shutdown();
  EXPECT_FALSE(audio::IsAudible());
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  audio::OpenSoon();
  EXPECT_FALSE(audio::IsAudible());
  EXPECT_TRUE(AudioClip::Decode(ToneFile())->Samples().empty());
}

TEST_F(AudioTest, AClipMadeWhileTheDeviceIsTriedWaitsNotForTheAttempt) {
  // The disk driver's device opens its file, here a pipe that nothing reads yet, so the attempt waits for a reader.
  const std::string pipe = testing::TempDir() + "audio-" + std::to_string(getpid());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", pipe.c_str(), 1);
  audio::OpenSoon();
  std::shared_ptr<AudioClip> clip;
  std::atomic<bool> made = false;
  std::thread maker([&] {
    clip = AudioClip::Decode(ToneFile());
    made = true;
  });
  for (int waited = 0; waited < 5000 && !made; waited += 10) Clock::Sleep(10);
  const bool madeDuringTheAttempt = made;

  // The reader holds the pipe open until the end, as the device is opened once to see that it opens and then again.
  std::atomic<bool> done = false;
  std::thread reader([&] {
    const int file = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    for (char buffer[4096]; !done;) {
      if (read(file, buffer, sizeof buffer) <= 0) Clock::Sleep(1);
    }
    close(file);
  });
  maker.join();
  EXPECT_TRUE(madeDuringTheAttempt);
  EXPECT_FALSE(clip->Samples().empty()) << "the attempt opened the device, which plays the clip";
  EXPECT_TRUE(audio::IsAudible());
  audio::Shutdown();
  done = true;
  reader.join();
  unlink(pipe.c_str());
  unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(AudioTest, ClipsAreDecodedOffTheCallersThreadAndOnItWhenNeededFirst) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (int i = 0; i < 12; ++i) clips.push_back(AudioClip::Decode(ToneFile()));
  ASSERT_TRUE(audio::IsAudible());

  // The last is wanted before the thread can have reached it, and is decoded here; the rest come by themselves.
  const auto wanted = clips.back()->Samples();
  EXPECT_GE(wanted.size(), size_t{2 * 44100 * TONE_MILLIS / 1000});
  for (int waited = 0; waited < 10'000 && !std::ranges::all_of(clips, &AudioClip::IsDecoded); waited += 10) {
    Clock::Sleep(10);
  }
  for (const auto& clip : clips) {
    ASSERT_TRUE(clip->IsDecoded());
    EXPECT_TRUE(std::ranges::equal(clip->Samples(), wanted));
  }

  // A source starts on a clip that is still waiting only once it is decoded; the device closes under clips that wait.
  for (int i = 0; i < 12; ++i) clips.push_back(AudioClip::Decode(ToneFile()));
  AudioSource source;
  source.SetClip(clips.back());
  source.Play();
  EXPECT_TRUE(clips.back()->IsDecoded());
  EXPECT_TRUE(source.IsPlaying());
  audio::Shutdown();
  for (const auto& clip : clips) EXPECT_TRUE(clip->Samples().size() == wanted.size() || clip->Samples().empty());
}

TEST_F(AudioTest, DamagedFilesGiveNoClipOrAShortOne) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const vomel::Bytes tone = ToneFile();
  ASSERT_NE(AudioClip::Decode(tone), nullptr);
  ASSERT_TRUE(audio::IsAudible());
  EXPECT_EQ(AudioClip::Load("no/such/sound"), nullptr);
  for (const size_t size : {0, 3, 27, 58, 1000}) EXPECT_EQ(AudioClip::Decode({tone.data(), size}), nullptr) << size;

  std::mt19937 random(1);
  for (int round = 0; round < 100; ++round) {
    vomel::Bytes damaged = tone;
    damaged[static_cast<int>(random() % tone.size())] = static_cast<uint8_t>(random());
    if (const auto clip = AudioClip::Decode(damaged)) {
      EXPECT_LE(clip->LengthMillis(), TONE_MILLIS);
    }
  }
}

/// Whether a process that tries the device with SDL_AUDIODRIVER=`driver` finds it open, and has SDL_mixer loaded: each
/// in a process of its own, as a library once loaded stays.
TEST(AudioLibraryTest, SDLMixerIsLoadedOnlyOnceADeviceOpens) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto attempt = [](const char* driver) {
    Clock::UseRealTime();
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", "/nonexistent/audio", 1);  // where the disk driver can open no file
    audio::OpenSoon();
    const bool audible = audio::IsAudible();
    const bool loaded = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD) != nullptr;
    std::fprintf(stderr, "audible %d, SDL_mixer loaded %d\n", audible, loaded);
    std::_Exit(0);
  };
  EXPECT_EXIT(attempt("disk"), testing::ExitedWithCode(0), "audible 0, SDL_mixer loaded 0");
  EXPECT_EXIT(attempt("no-such-driver"), testing::ExitedWithCode(0), "audible 0, SDL_mixer loaded 0");
  EXPECT_EXIT(attempt("dummy"), testing::ExitedWithCode(0), "audible 1, SDL_mixer loaded 1");
}

}  // namespace
}  // namespace platform
