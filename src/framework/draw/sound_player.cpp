/*
 * Hands out a fixed set of ports to sounds and keeps the volume and mute of each channel. Playing
 * goes through the sound itself, which calls back for a port, binds itself with SetPort and, if it
 * loops, joins the playing list. Later channel changes reach just the sounds on that list. A port
 * and the list each hold a share of their sound, so a started sound outlives its caller's pointer.
 */
#include "framework/draw/sound_player.h"

#include "framework/host/ui_thread.h"

namespace vomel {

SoundPlayer& SoundPlayer::GetInstance() {
  static SoundPlayer instance;
  return instance;
}

void SoundPlayer::Play(SoundBase& sound) {
  OnUiThread([&] {
    // The sound type is the index here, so it must be 0 or 1.
    const Channel& channel = channels_[sound.GetSoundType()];
    sound.Play(channel.volume, channel.mute);
  });
}

void SoundPlayer::SetVolume(int type, int volume) {
  OnUiThread([&] {
    channels_[type].volume = volume;
    Reflect(type);
  });
}

void SoundPlayer::SetMute(int type, bool mute) {
  OnUiThread([&] {
    channels_[type].mute = mute;
    Reflect(type);
  });
}

void SoundPlayer::ReflectVolumeAndMute() {
  OnUiThread([this] {
    Reflect(SoundBase::TYPE_MUSIC);
    Reflect(SoundBase::TYPE_EFFECT);
  });
}

void SoundPlayer::Reset() {
  for (int port = 0; port < PORT_COUNT; ++port) RemovePort(port);
  playingList_.Clear();
  channels_ = Vector<Channel>(2);
  suspend2_ = false;
}

void SoundPlayer::Reflect(int type) {
  for (const auto& sound : playingList_) {
    // A listed sound may have lost its port to another; its SetVolume then finds no source and
    // does nothing.
    if (sound->GetSoundType() == type) sound->SetVolume(channels_[type].volume, channels_[type].mute);
  }
}

int SoundPlayer::GetPort(int priority) {
  for (int port = 0; port < PORT_COUNT; ++port) {
    // Sounds that ended by themselves are released here, so their ports count as free below.
    if (!port_[port].component.IsPlaying()) RemovePort(port);
  }
  int chosen = NO_PORT;
  for (int port = 0; port < PORT_COUNT; ++port) {
    const auto& sound = port_[port].sound;
    if (!sound) return port;
    if (sound->priority_ <= priority) {
      chosen = port;
      // With priorities 1, 0, 2, 0 and a request of 2, port 0 is chosen and the bar drops to 0,
      // then port 1 is chosen and it drops to -1, so port 1 is the result.
      priority = sound->priority_ - 1;  // Only a lower one is a better victim.
    }
  }
  return chosen;
}

void SoundPlayer::SetPort(int port, SoundBase& sound) {
  port_.at(port).component.SetClip(sound.data_);
  port_.at(port).sound = sound.shared_from_this();
}

void SoundPlayer::RemovePort(int port) {
  port_.at(port).component.SetClip(nullptr);
  port_.at(port).sound.reset();
}

void SoundPlayer::RemovePort(const SoundBase& sound) {
  for (int port = 0; port < PORT_COUNT; ++port) {
    // This may drop the last share of the sound, so the caller must hold one of its own.
    if (port_[port].sound.get() == &sound) RemovePort(port);
  }
}

platform::AudioSource* SoundPlayer::GetAudioSource(const SoundBase& sound) {
  for (Port& port : port_) {
    if (port.sound.get() == &sound) return &port.component;
  }
  return nullptr;
}

void SoundPlayer::AddPlayingList(SoundBase& sound) {
  if (!playingList_.Contains(&sound)) playingList_.Add(sound.shared_from_this());
}

void SoundPlayer::RemovePlayingList(const SoundBase& sound) { playingList_.RemoveElement(&sound); }

}  // namespace vomel
