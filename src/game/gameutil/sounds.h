#pragma once

// Music and sound effects, by the constants of generated/res_sound.h. UI thread only.

#include <array>

#include "generated/res_sound.h"

namespace orvanta {

/// The sounds that are music. All others are effects.
constexpr std::array<int, 9> BGM = {RESSND_BGM_BATTLE_BOSS,  RESSND_BGM_BATTLE_NORMAL, RESSND_BGM_BATLLE_INTRO,
                                    RESSND_BGM_MAIN,         RESSND_BGM_MAIN_NIGHT,    RESSND_BGM_TITLE_MAE,
                                    RESSND_BGM_TITLE_USHIRO, RESSND_BGM_UKIUKI,        RESSND_BGM_MAIN_INTORO};
constexpr int NO_BGM = -1;

/// Starts a tune in place of any other, unless it is playing already. `NO_BGM` stops the music.
void PlayBgm(int bgm);
constexpr int GetMainBGM() { return 0; }
/// Asks for an effect, which `PlaySeFinal` plays.
void PlaySe(int se);
/// An effect during which the music is silent.
void PlayJingle(int jingle);
/// Once a frame: plays the last two effects asked for, leaving out any that was played within the last 150 ms. So a
/// burst of requests neither piles up nor stutters.
void PlaySeFinal();
/// Forgets the effects asked for and when each last played, as at the start of the process.
void ForgetSoundRequests();

}  // namespace orvanta
