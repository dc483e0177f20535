// The island's music through a day: the day tune gives way to the night tune at nightfall, and comes back in the
// morning, each time after the bell of the hour and a fade.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/property.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/sound.h"
#include "framework/draw/sound_player.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/time_of_day.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "generated/events.h"
#include "generated/res_sound.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// What the speakers do in one frame.
struct Heard {
  int frame;
  int tune;    ///< The one piece of music playing, or -1.
  int volume;  ///< Of the music channel.
  bool nightBell;
  bool morningBell;
};

class IslandMusicTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The first night and morning explain themselves in talks, which would stop the clock.
    for (const int id : {data::EV_FITST_NIGHT, data::EV_FIRST_MONING}) apdat().eventList_.Find(id)->exeNum_ = 1;
    full_ = apdat().sysSave_->ints[SYSSAVEI_BGM_LEVEL] * 51;
  }

  static bool Playing(int sound) { return apdat().resSound_->sound[sound]->GetState() == SoundBase::PLAYING; }

  /// Puts the clock at `second` and listens to `frames` frames, answering whatever opens over the island.
  std::vector<Heard> Listen(int second, int frames) {
    apdat().save_->ints[SAVEI_SEC] = second;
    std::vector<Heard> heard;
    for (int frame = 0, answered = 0; frame < frames; ++frame) {
      if (driver.Forms().size() > 1 && ++answered < 50) {
        driver.Key("select");
        heard.clear();  // Keys take frames of their own; start again, still before the hour.
        apdat().save_->ints[SAVEI_SEC] = second;
        frame = -1;
        continue;
      }
      driver.Frames(1);
      int tune = -1;
      for (const int piece : {RESSND_BGM_MAIN, RESSND_BGM_MAIN_NIGHT, RESSND_BGM_MAIN_INTORO}) {
        if (Playing(piece)) tune = tune == -1 ? piece : -2;
      }
      heard.push_back({frame, tune, SoundPlayer::GetInstance().GetVolume(SoundBase::TYPE_MUSIC),
                       Playing(RESSND_SE_NIGHT), Playing(RESSND_SE_MORNING)});
    }
    return heard;
  }

  /// Checks one change of tune: the bell, then the old tune fading out, the new one starting silent and fading in.
  void ExpectChange(const std::vector<Heard>& heard, int from, int to, bool night) {
    size_t bell = 0;
    while (bell < heard.size() && !(night ? heard[bell].nightBell : heard[bell].morningBell)) ++bell;
    ASSERT_LT(bell, heard.size()) << "no bell";
    ASSERT_GT(bell, 0U);
    EXPECT_EQ(heard[bell - 1].tune, from);
    EXPECT_EQ(heard[bell - 1].volume, full_);

    size_t start = bell;
    while (start < heard.size() && heard[start].tune == from) ++start;
    ASSERT_LT(start, heard.size()) << "the old tune never ended";
    EXPECT_EQ(heard[start].tune, to);
    EXPECT_EQ(start - bell, 50U) << "the fade-out lasts 50 frames";
    for (size_t i = bell + 1; i < start; ++i) EXPECT_LE(heard[i].volume, heard[i - 1].volume) << "frame " << i;
    EXPECT_EQ(heard[start - 1].volume, 0);

    size_t loud = start;
    while (loud < heard.size() && heard[loud].volume < full_) ++loud;
    ASSERT_LT(loud, heard.size()) << "the new tune never came up to full volume";
    EXPECT_EQ(loud - start, 100U) << "the fade-in lasts 100 frames";
    for (size_t i = start + 1; i <= loud; ++i) {
      EXPECT_GE(heard[i].volume, heard[i - 1].volume) << "frame " << i;
      EXPECT_EQ(heard[i].tune, to);
    }
  }

  int full_ = 0;
};

TEST_F(IslandMusicTest, TheNightTuneTakesOverAtNightfallAndTheDayTuneInTheMorning) {
  ASSERT_GT(full_, 0);
  // Past the opening tune, in the afternoon.
  const std::vector<Heard> day = Listen(15 * TIME_HOUR, 600);
  ASSERT_EQ(day.back().tune, RESSND_BGM_MAIN);

  const std::vector<Heard> evening = Listen(18 * TIME_HOUR + 58 * TIME_MINUTE, 400);
  ExpectChange(evening, RESSND_BGM_MAIN, RESSND_BGM_MAIN_NIGHT, true);
  for (const Heard& h : evening) EXPECT_FALSE(h.morningBell);

  const std::vector<Heard> morning = Listen(4 * TIME_HOUR + 58 * TIME_MINUTE, 400);
  ExpectChange(morning, RESSND_BGM_MAIN_NIGHT, RESSND_BGM_MAIN, false);
}

}  // namespace
}  // namespace orvanta
