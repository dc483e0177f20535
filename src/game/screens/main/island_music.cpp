/*
 * Plays the opening once, then keeps the right tune going each frame and fades it over when early
 * morning or night comes. Start has to run first, because it records the time zone and picks the
 * tune that PlayBGM plays. PlayBGM holds back until the opening has stopped, then lets
 * WatchTimeZone step through waiting, fading out and fading in. The tune changes between the two
 * fades, which share one frame counter.
 */
#include "game/screens/main/island_music.h"

#include "framework/core/property.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/sound.h"
#include "framework/draw/sound_player.h"
#include "framework/render/graph.h"
#include "game/app/my_config.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/time_of_day.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "generated/events.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

constexpr int VOLUME_STEP = 51;
constexpr int FADE_OUT_FRAMES = 50;
constexpr int FADE_IN_FRAMES = 100;
constexpr int MUSIC = 0;
constexpr int EFFECTS = 1;

int TuneOf(int zone) { return zone == TIME_ZONE_NIGHT ? RESSND_BGM_MAIN_NIGHT : RESSND_BGM_MAIN; }

void RunTutorial(int id) {
  if (data::FixEvent* event = apdat().eventList_.Find(id)) event->ExeEvent();
}

}  // namespace

void IslandMusic::Start() {
  if (bgmOldTimeZone_ == -1) {
    bgmOldTimeZone_ = GetTimeZone();
    bgmIndex_ = TuneOf(bgmOldTimeZone_);
  }
  if (firstIntro_) return;
  PlayBgm(RESSND_BGM_MAIN_INTORO);
  firstIntro_ = true;
}

void IslandMusic::PlayBGM(bool sailing) {
  if (!MyConfig::SOUND_LOAD_OK) return;
  if (!bgmIntro_) {
    const ResourceManager* sounds = apdat().resSound_.get();
    if (sounds != nullptr && sounds->sound[RESSND_BGM_MAIN_INTORO]->GetState() == SoundBase::PLAYING) return;
    bgmIntro_ = true;
  }
  // Runs before PlayBgm so that a tune chosen in this frame is also played in it.
  WatchTimeZone();
  PlayBgm(sailing ? RESSND_BGM_UKIUKI : bgmIndex_);
}

void IslandMusic::WatchTimeZone() {
  const Vector<int>& levels = apdat().sysSave_->ints;
  const int full = levels[SYSSAVEI_BGM_LEVEL] * VOLUME_STEP;
  const int zone = GetTimeZone();
  switch (bgmStep_) {
    case Step::Wait:
      // Other zones are passed over without touching bgmOldTimeZone_, so the early morning after a
      // night still counts as a change.
      if (zone == bgmOldTimeZone_ || (zone != TIME_ZONE_EARLY_MORNING && zone != TIME_ZONE_NIGHT)) return;
      PlaySe(zone == TIME_ZONE_NIGHT ? RESSND_SE_NIGHT : RESSND_SE_MORNING);
      RunTutorial(zone == TIME_ZONE_NIGHT ? data::EV_FITST_NIGHT : data::EV_FIRST_MONING);
      fadeVolume_.reset();
      bgmFadeFrame_ = 0;
      bgmStep_ = Step::FadeOut;
      return;
    case Step::FadeOut:
      if (Fade(full, 0, FADE_OUT_FRAMES)) return;
      bgmIndex_ = TuneOf(zone);
      bgmStep_ = Step::FadeIn;
      return;
    case Step::FadeIn:
      if (Fade(0, full, FADE_IN_FRAMES)) return;
      bgmStep_ = Step::Wait;
      bgmOldTimeZone_ = zone;
      SoundPlayer::GetInstance().SetVolume(MUSIC, full);
      SoundPlayer::GetInstance().SetVolume(EFFECTS, levels[SYSSAVEI_SE_LEVEL] * VOLUME_STEP);
      return;
  }
}

bool IslandMusic::Fade(int from, int to, int length) {
  const int before = bgmFadeFrame_++;
  // With a length of 50, 49 calls return true; the 50th returns false and clears the counter for
  // the next fade.
  if (before < length - 1) {
    const int full = apdat().sysSave_->ints[SYSSAVEI_BGM_LEVEL] * VOLUME_STEP;
    // Rounds down to a whole step: 140 / 51 * 51 = 102.
    const int volume = Graph::Easing(from, to, length, bgmFadeFrame_, 100) / VOLUME_STEP * VOLUME_STEP;
    // Full volume is left out here; WatchTimeZone sets it once the fade-in has ended.
    if (volume != full && volume != fadeVolume_) {
      fadeVolume_ = volume;
      SoundPlayer::GetInstance().SetVolume(MUSIC, volume);
    }
    return true;
  }
  fadeVolume_.reset();
  bgmFadeFrame_ = 0;
  return false;
}

}  // namespace orvanta
