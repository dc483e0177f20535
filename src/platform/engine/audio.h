#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// The audio output. It opens when the first clip is made, unless OpenSoon opened it, and belongs to the UI thread.
///
/// With no device, or under a virtual clock, it runs silent: nothing is decoded, and a source that does not loop still
/// ends once the platform clock has moved by its clip's length.
namespace audio {

/// Starts opening the output on a thread of its own, so that the drawing thread need not wait for it when the first
/// clip is made. Only for a program that plays sound: it loads the sound libraries. Any thread.
void OpenSoon();

/// Holds every source where it is, or lets them go on. A held source still counts as playing.
void SetPaused(bool paused);

/// Closes the device; whatever plays afterwards is silent until the next clip is made, which tries it again.
void Shutdown();

/// Whether sound reaches a device.
bool IsAudible();

}  // namespace audio

/// A loaded Ogg Vorbis sound. While the output is open, a clip is decoded into samples on a thread of the audio's own,
/// in the order the clips were made, so that loading sounds costs the drawing thread only the reading of their files;
/// whoever needs the samples first decodes them, or waits for the thread that is decoding them.
class AudioClip {
 public:
  /// The clip in the resource `name`, given without its extension. Null when it is missing or damaged.
  static std::shared_ptr<AudioClip> Load(const std::string& name);

  /// The clip in the bytes of a file. Null when its pages are damaged; a clip whose sound proves damaged when it is
  /// decoded has no samples.
  static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> ogg);

  int64_t LengthMillis() const { return length_millis_; }

  /// Interleaved stereo at the output's rate; empty when the clip was made while the output was silent. Decodes the
  /// clip here, or waits for its decoding, when that is not done yet.
  std::span<const int16_t> Samples();

  /// Whether the samples are ready; always so for a clip made while the output was silent.
  bool IsDecoded() const;

 private:
  friend class AudioMixer;
  friend class AudioSource;
  enum class Step { Waiting, Decoding, Done };

  AudioClip(int64_t length_millis, std::vector<uint8_t> ogg);
  static std::shared_ptr<AudioClip> Make(std::vector<uint8_t> ogg);

  /// Decodes the clip unless another thread has begun to.
  void DecodeHere();

  int64_t length_millis_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable decoded_;
  Step step_ = Step::Done;
  std::vector<uint8_t> ogg_;  ///< Until it is decoded.
  std::vector<int16_t> samples_;
};

/// Plays one clip at a time into the output.
class AudioSource {
 public:
  AudioSource();
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  /// Stops the source and gives it another clip, or none.
  void SetClip(std::shared_ptr<AudioClip> clip);

  /// Plays the clip from its beginning, once its samples are ready.
  void Play();
  void Stop();
  bool IsPlaying() const;

  /// Takes effect at the end of the pass that is playing.
  void SetLoop(bool loop);
  bool IsLooping() const { return loop_; }

  /// From 0 to 1.
  void SetVolume(float volume);
  float GetVolume() const { return volume_; }

 private:
  friend class AudioMixer;

  bool IsPlayingLocked() const;
  void MixInto(std::span<int16_t> output);

  // All guarded by the mixer's lock, since the device's thread reads them.
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool started_ = false;
  size_t position_ = 0;       ///< The next sample, when audible.
  int64_t start_millis_ = 0;  ///< When the pass began, in time that leaves pauses out, when silent.
};

}  // namespace platform
