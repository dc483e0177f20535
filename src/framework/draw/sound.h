#pragma once

#include <memory>

#include "framework/core/string.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace vomel {

/// A tune or an effect. Play it with `SoundPlayer::Play`, which knows its channel's volume.
///
/// Sounds are held by `shared_ptr`, and the player shares those that play.
/// Any thread may use a sound: whatever touches the audio runs on the UI thread while the caller waits.
class SoundBase : public std::enable_shared_from_this<SoundBase> {
 public:
  enum State { NO_DATA, READY, PLAYING, PAUSED };

  /// The volume channels.
  static constexpr int TYPE_MUSIC = 0;
  static constexpr int TYPE_EFFECT = 1;

  /// The values of `SetLoop`.
  static constexpr int LOOP_FOREVER = -1;
  static constexpr int LOOP_NONE = 0;

  /// When all ports are busy, a sound takes the port of one whose priority is not higher.
  static constexpr int MIN_PRIORITY = 0;   ///< An effect.
  static constexpr int NORM_PRIORITY = 1;  ///< Music that plays once.
  static constexpr int MAX_PRIORITY = 2;   ///< Anything that loops.

  SoundBase(std::shared_ptr<platform::AudioClip> data, int type, int loop);
  virtual ~SoundBase() = default;
  SoundBase(const SoundBase&) = delete;
  SoundBase& operator=(const SoundBase&) = delete;

  /// Starts the sound, or starts it over when it is playing. `volume` runs from 0 to 255.
  virtual void Play(int volume, bool mute) = 0;
  virtual void SetVolume(int volume, bool mute) = 0;
  virtual void Stop() = 0;
  /// Unloads the clip; the state is then `NO_DATA`.
  virtual void Dispose();
  /// `NO_DATA`, `PLAYING` or `PAUSED`, which also means "has ended" and "never started".
  virtual State GetState() const = 0;

  void SetName(const String& name) { name_ = name; }
  const String& GetName() const { return name_; }
  void SetSoundType(int type) { type_ = type; }
  int GetSoundType() const { return type_; }
  void SetLoop(int loop);
  String ToString() const;

 protected:
  friend class SoundPlayer;

  /// The source of the port that the sound is bound to, or null. UI thread only.
  platform::AudioSource* Track() const;

  String name_;
  std::shared_ptr<platform::AudioClip> data_;
  int type_;
  int loop_;
  int priority_ = NORM_PRIORITY;
};

/// A sound from an Ogg Vorbis resource.
class SoundOGG final : public SoundBase {
 public:
  using SoundBase::SoundBase;

  /// Loads the resource named `file` less its extension, as an effect that plays once.
  /// A missing or damaged resource gives a sound whose state is `NO_DATA`.
  static std::shared_ptr<SoundOGG> Load(const String& file);

  void Play(int volume, bool mute) override;
  void SetVolume(int volume, bool mute) override;
  void Stop() override;
  void Dispose() override;
  State GetState() const override;

 private:
  void Start(int volume, bool mute);
};

}  // namespace vomel
