/*
 * Plays music at once but gathers effects in `requests` until `PlaySeFinal` picks from them.
 * `PlayJingle` hands its sound to `Main` and then queues it like any other effect. Nothing plays
 * until the sounds are loaded, and effects asked for before that stay queued.
 */
#include "game/gameutil/sounds.h"

#include <algorithm>

#include "framework/core/jsystem.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/sound_player.h"
#include "game/app/main.h"
#include "game/app/my_config.h"
#include "game/state/app_data.h"

namespace orvanta {
namespace {

constexpr int MAX_EFFECTS_A_FRAME = 2;
constexpr int REPEAT_GAP_MILLIS = 150;
constexpr int JINGLE_WAIT_FRAMES = 20;

Vector<int> requests;  // This frame's effects, the latest request last.
// Indexed by sound constant. The initial 0 lies far in the past, so a first request is not held
// back as a repeat.
Vector<int64_t> lastPlayed(RESSOUND_SND_END);

bool CanPlay() { return MyConfig::SOUND_LOAD_OK && apdat().resSound_; }
SoundBase& Sound(int id) { return *apdat().resSound_->sound[id]; }
bool IsPlaying(int id) { return Sound(id).GetState() == SoundBase::PLAYING; }

}  // namespace

void PlayBgm(int bgm) {
  if (!CanPlay() || (bgm != NO_BGM && IsPlaying(bgm))) return;
  for (const int tune : BGM) {
    if (IsPlaying(tune)) Sound(tune).Stop();
  }
  if (bgm != NO_BGM) SoundPlayer::GetInstance().Play(Sound(bgm));
}

void PlaySe(int se) {
  // Removing an earlier request keeps each effect in the list once and moves it to the end, where
  // it counts as the latest.
  requests.RemoveElement(se);
  requests.Add(se);
}

void PlayJingle(int jingle) {
  if (!CanPlay()) return;
  Main::GetInstance().SetJingle(apdat().resSound_->sound[jingle], JINGLE_WAIT_FRAMES);
  PlaySe(jingle);
}

void PlaySeFinal() {
  if (requests.IsEmpty() || !CanPlay()) return;
  const int64_t now = JSystem::CurrentTimeMillis();
  // Done before the last two are chosen, so that a repeat does not take a place from another
  // effect. A gap of exactly 150 ms is still too short.
  requests.RemoveIf([&](int se) { return now - lastPlayed[se] <= REPEAT_GAP_MILLIS; });
  for (int i = std::max(requests.Size() - MAX_EFFECTS_A_FRAME, 0); i < requests.Size(); ++i) {
    lastPlayed[requests[i]] = now;
    SoundPlayer::GetInstance().Play(Sound(requests[i]));
  }
  requests.Clear();
}

void ForgetSoundRequests() {
  requests.Clear();
  lastPlayed = Vector<int64_t>(RESSOUND_SND_END);
}

}  // namespace orvanta
