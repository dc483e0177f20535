#pragma once

#include <array>
#include <memory>

#include "framework/core/vector.h"
#include "framework/draw/sound.h"
#include "platform/engine/audio.h"

namespace vomel {

/// Plays sounds on four ports, with a volume and a mute switch for each of the two channels (music and effects).
class SoundPlayer {
 public:
  static constexpr int PORT_COUNT = 4;
  static constexpr int NO_PORT = -1;
  static constexpr int DEFAULT_VOLUME = 127;
  static constexpr int MAX_VOLUME = 255;

  static SoundPlayer& GetInstance();

  /// Plays `sound` at the volume of its channel.
  void Play(SoundBase& sound);

  /// Sets a channel's volume (0 to 255) or mute. Looping sounds follow at once; one-shots end as they began.
  void SetVolume(int type, int volume);
  int GetVolume(int type) const { return channels_[type].volume; }
  void SetMute(int type, bool mute);
  /// Applies the settings of both channels to the looping sounds again.
  void ReflectVolumeAndMute();
  /// Stops and forgets every sound, and puts the channels back as at the start of the process. For a host that runs
  /// one application after another, once the last has ended.
  void Reset();

  /// Only mark the application as suspended: pausing the audio is the platform's job.
  void Suspend() { suspend2_ = true; }
  void Resume() { suspend2_ = false; }
  bool IsSuspended() const { return suspend2_; }

  /// The desktop has no silent switch, and other programs' audio is not our concern.
  bool IsSilentMode() const { return false; }
  void UpdateOtherAudioPlay() {}

  // The rest serves the sounds themselves, on the UI thread.

  /// A free port, else the first held by the lowest priority not above `priority`, else `NO_PORT`.
  int GetPort(int priority);
  /// Gives `port` to `sound`; its previous sound loses it.
  void SetPort(int port, SoundBase& sound);
  void RemovePort(int port);
  void RemovePort(const SoundBase& sound);
  /// The source of the port that `sound` is bound to, or null.
  platform::AudioSource* GetAudioSource(const SoundBase& sound);
  void AddPlayingList(SoundBase& sound);
  void RemovePlayingList(const SoundBase& sound);

 private:
  struct Port {
    platform::AudioSource component;
    std::shared_ptr<SoundBase> sound;
  };

  struct Channel {
    int volume = DEFAULT_VOLUME;
    bool mute = false;
  };

  SoundPlayer() = default;

  void Reflect(int type);

  Vector<Channel> channels_ = Vector<Channel>(2);  ///< By sound type.
  std::array<Port, PORT_COUNT> port_;
  Vector<std::shared_ptr<SoundBase>> playingList_;  ///< The looping sounds that were started and not stopped.
  bool suspend2_ = false;
};

}  // namespace vomel
