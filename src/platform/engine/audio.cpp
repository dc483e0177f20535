#include "platform/engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <numeric>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/engine/clock.h"
#include "platform/engine/resources.h"
#include "platform/engine/shared_library.h"

namespace platform {
namespace {

constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;

/// A file that claims to be longer is damaged.
constexpr int64_t MAX_CLIP_SECONDS = 3600;

using ByteSpan = std::span<const uint8_t>;

/// SDL_mixer, loaded once a device has been seen to open. Linked in, it and the 16 libraries
/// that it brings for formats and sound servers that the game never uses (MIDI synthesis, FLAC, MP3, Opus, JACK and
/// their own needs) would be loaded and relocated before the window opens, some 6 ms of every start, while the first
/// sound is needed only once the boot screen shows.
struct Mixer {
  /// Null when SDL_mixer cannot be loaded: the game is then silent.
  static const Mixer* Get() {
    static const Mixer mixer;
    return mixer.library.FoundAll() ? &mixer : nullptr;
  }

  // Never unloaded: the device's thread and the decoders run in it until the process ends.
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice = library.Find("Mix_OpenAudioDevice");
  decltype(&Mix_HookMusic) HookMusic = library.Find("Mix_HookMusic");
  decltype(&Mix_CloseAudio) CloseAudio = library.Find("Mix_CloseAudio");
  decltype(&Mix_Quit) Quit = library.Find("Mix_Quit");
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = library.Find("Mix_LoadWAV_RW");
  decltype(&Mix_FreeChunk) FreeChunk = library.Find("Mix_FreeChunk");
};

bool StartsWith(ByteSpan bytes, std::string_view magic) {
  return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

int64_t LittleEndian(ByteSpan bytes) {
  uint64_t value = 0;
  for (size_t i = 0; i < bytes.size(); ++i) value |= uint64_t{bytes[i]} << (8 * i);
  return static_cast<int64_t>(value);
}

struct OggPage {
  int64_t granule;  ///< The samples decoded by the end of the page; negative when no packet ends in it.
  ByteSpan body;
};

/// Takes the first whole page off `rest`.
std::optional<OggPage> TakePage(ByteSpan& rest) {
  constexpr size_t GRANULE_OFFSET = 6;
  constexpr size_t HEADER_SIZE = 27;
  if (rest.size() < HEADER_SIZE || !StartsWith(rest, "OggS")) return std::nullopt;
  const size_t segments = rest[HEADER_SIZE - 1];
  if (rest.size() < HEADER_SIZE + segments) return std::nullopt;
  const ByteSpan sizes = rest.subspan(HEADER_SIZE, segments);
  const size_t body_size = std::accumulate(sizes.begin(), sizes.end(), size_t{0});
  if (rest.size() < HEADER_SIZE + segments + body_size) return std::nullopt;

  const OggPage page{LittleEndian(rest.subspan(GRANULE_OFFSET, 8)), rest.subspan(HEADER_SIZE + segments, body_size)};
  rest = rest.subspan(HEADER_SIZE + segments + body_size);
  return page;
}

/// The length of a Vorbis stream, rounded up, from its page headers alone.
std::optional<int64_t> VorbisLengthMillis(ByteSpan file) {
  constexpr size_t RATE_OFFSET = 12;
  const auto first = TakePage(file);
  if (!first || first->body.size() < RATE_OFFSET + 4 || !StartsWith(first->body, "\1vorbis")) return std::nullopt;
  const int64_t rate = LittleEndian(first->body.subspan(RATE_OFFSET, 4));

  int64_t frames = 0;
  while (const auto page = TakePage(file)) frames = std::max(frames, page->granule);
  if (frames == 0 || frames > rate * MAX_CLIP_SECONDS) return std::nullopt;
  return (frames * 1000 + rate - 1) / rate;
}

std::vector<int16_t> DecodeSamples(ByteSpan file) {
  const Mixer* mixer = Mixer::Get();
  if (mixer == nullptr) return {};
  // SDL_mixer's loading is not safe to run on two threads at once, and a clip wanted at once is decoded on the caller's
  // thread while the decoding thread works through the others: one of two such decodings came out wrong now and then.
  static std::mutex loading;
  const std::lock_guard lock(loading);
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
      mixer->LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), mixer->FreeChunk);
  if (!chunk || chunk->alen < sizeof(int16_t)) return {};
  std::vector<int16_t> samples(chunk->alen / sizeof(int16_t));
  std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(int16_t));
  return samples;
}

}  // namespace

/// The device and the sources that play into it. SDL_mixer decodes and converts, but its channels cannot start or stop
/// looping while they play, so the sources are added up here.
class AudioMixer {
 public:
  static AudioMixer& Get() {
    static AudioMixer mixer;
    return mixer;
  }

  ~AudioMixer() { Close(); }

  /// Starts the attempt at the device on a thread of its own, unless it was made or is under way.
  void OpenSoon() {
    const std::lock_guard lock(opening_mutex_);
    if (tried_ || Clock::IsVirtual()) return;
    tried_ = true;
    attempting_ = true;
    opening_ = std::thread([this] {
      TryDevice();
      // SDL keeps what it says of an error for each thread, and lets go of it only for threads of its own.
      SDL_TLSCleanup();
    });
  }

  /// Whether the output is known to stay silent, without waiting for an attempt that is under way; tries the device
  /// here when none was made since start or `Close`. Virtual time stays silent.
  bool IsKnownSilent() {
    const std::lock_guard lock(opening_mutex_);
    if (!tried_ && !Clock::IsVirtual()) {
      tried_ = true;
      attempting_ = true;
      TryDevice();
    }
    return !attempting_ && !open_;
  }

  /// Whether the device is open, once an attempt under way is over. It takes no lock, so the device's thread may ask.
  bool AwaitAttempt() const {
    attempting_.wait(true);
    return open_;
  }

  void Close() {
    StopDecoding();
    const std::lock_guard lock(opening_mutex_);
    FinishOpening();
    tried_ = false;
    if (!open_.exchange(false)) return;
    const Mixer& mixer = *Mixer::Get();
    mixer.HookMusic(nullptr, nullptr);
    mixer.CloseAudio();
    mixer.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  /// Whether the device is open; false while it is still being tried.
  bool IsOpen() const { return open_; }

  /// Whether the device is open, once the attempt is over.
  bool IsOpenOnceTried() {
    const std::lock_guard lock(opening_mutex_);
    FinishOpening();
    return open_;
  }

  [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

  /// Has the decoding thread decode `clip` after those before it, starting the thread when none runs.
  void DecodeSoon(const std::shared_ptr<AudioClip>& clip) {
    const std::lock_guard lock(decoding_mutex_);
    to_decode_.push_back(clip);
    if (decoding_) return;
    if (decoder_.joinable()) decoder_.join();
    decoding_ = true;
    decoder_ = std::thread([this] { DecodeQueue(); });
  }

  void Add(AudioSource& source) {
    const auto lock = Lock();
    sources_.push_back(&source);
  }

  void Remove(AudioSource& source) {
    const auto lock = Lock();
    std::erase(sources_, &source);
  }

  void SetPaused(bool paused) {
    const auto lock = Lock();
    if (paused && !paused_at_) paused_at_ = NowMillis();
    if (!paused && paused_at_) paused_millis_ += NowMillis() - *std::exchange(paused_at_, std::nullopt);
  }

  /// The platform clock, held still during pauses.
  int64_t PlayTimeMillis() const { return paused_at_.value_or(NowMillis()) - paused_millis_; }

 private:
  static int64_t NowMillis() { return Clock::MonotonicMicros() / 1000; }

  /// Finding that there is no device can take a tenth of a second of trying one driver after another, and opening
  /// one longer, so that is done off the drawing thread where it can be.
  void TryDevice() {
    open_ = OpenDevice();
    attempting_ = false;
    attempting_.notify_all();
  }

  bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const Mixer* mixer = DeviceOpens() ? Mixer::Get() : nullptr;
    if (mixer == nullptr ||
        mixer->OpenAudioDevice(OUTPUT_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    mixer->HookMusic(FillBuffer, this);
    return true;
  }

  /// Whether SDL opens the device as SDL_mixer asks for it. SDL_mixer and the 15 libraries that it brings beside the
  /// game's own hold nearly 3 MiB once loaded, for nothing where no output opens, as on a machine without sound; so
  /// they are loaded only once a device has been seen to open, and it is closed again at once, unplayed, for SDL_mixer
  /// to open.
  static bool DeviceOpens() {
    SDL_AudioSpec wanted{};
    wanted.freq = OUTPUT_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = OUTPUT_CHANNELS;
    wanted.samples = BUFFER_FRAMES;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) return false;
    SDL_CloseAudioDevice(device);
    return true;
  }

  /// With the opening's lock held.
  void FinishOpening() {
    if (opening_.joinable()) opening_.join();
  }

  /// The decoding thread's body: it ends once nothing is left to decode.
  void DecodeQueue() {
    for (;;) {
      std::shared_ptr<AudioClip> clip;
      {
        const std::lock_guard lock(decoding_mutex_);
        if (to_decode_.empty()) {
          decoding_ = false;
          break;
        }
        clip = to_decode_.front().lock();
        to_decode_.pop_front();
      }
      if (clip) clip->DecodeHere();
    }
    SDL_TLSCleanup();
  }

  /// Lets the clip that is being decoded finish, and leaves the rest to whoever needs them, so that the device can
  /// close under no decoder.
  void StopDecoding() {
    std::thread decoder;
    {
      const std::lock_guard lock(decoding_mutex_);
      to_decode_.clear();
      decoder = std::move(decoder_);
    }
    if (decoder.joinable()) decoder.join();
  }

  /// Runs on the device's thread.
  static void FillBuffer(void* self, Uint8* stream, int size) {
    auto& mixer = *static_cast<AudioMixer*>(self);
    const std::span output(reinterpret_cast<int16_t*>(stream), size / sizeof(int16_t));
    std::ranges::fill(output, 0);
    const auto lock = mixer.Lock();
    if (mixer.paused_at_) return;
    for (AudioSource* source : mixer.sources_) source->MixInto(output);
  }

  std::mutex mutex_;
  std::vector<AudioSource*> sources_;
  std::optional<int64_t> paused_at_;
  int64_t paused_millis_ = 0;
  /// Guards the attempt: whether it was made, and its thread.
  std::mutex opening_mutex_;
  bool tried_ = false;
  std::thread opening_;
  /// Written by the attempt's thread.
  std::atomic<bool> open_ = false;
  std::atomic<bool> attempting_ = false;
  /// Guards the clips waiting to be decoded, and the thread that decodes them.
  std::mutex decoding_mutex_;
  std::deque<std::weak_ptr<AudioClip>> to_decode_;
  bool decoding_ = false;
  std::thread decoder_;
};

void audio::SetPaused(bool paused) { AudioMixer::Get().SetPaused(paused); }

void audio::OpenSoon() { AudioMixer::Get().OpenSoon(); }

void audio::Shutdown() { AudioMixer::Get().Close(); }

bool audio::IsAudible() { return AudioMixer::Get().IsOpenOnceTried(); }

AudioClip::AudioClip(int64_t length_millis, std::vector<uint8_t> ogg)
    : length_millis_(length_millis), step_(ogg.empty() ? Step::Done : Step::Waiting), ogg_(std::move(ogg)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  auto file = resources::Load(name + ".ogg");
  return file ? Make(std::move(*file)) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> ogg) {
  return Make(std::vector<uint8_t>(ogg.begin(), ogg.end()));
}

std::shared_ptr<AudioClip> AudioClip::Make(std::vector<uint8_t> ogg) {
  const auto length = VorbisLengthMillis(ogg);
  if (!length) return nullptr;
  AudioMixer& mixer = AudioMixer::Get();
  // A silent output needs no samples, so only the length is kept, and the bytes go. While the device is still being
  // tried, as it is when the boot's sounds load, the clip keeps them and its decoding learns whether they are wanted.
  if (mixer.IsKnownSilent()) ogg = std::vector<uint8_t>();
  std::shared_ptr<AudioClip> clip(new AudioClip(*length, std::move(ogg)));
  if (!clip->IsDecoded()) mixer.DecodeSoon(clip);
  return clip;
}

void AudioClip::DecodeHere() {
  std::vector<uint8_t> ogg;
  {
    const std::lock_guard lock(mutex_);
    if (step_ != Step::Waiting) return;
    step_ = Step::Decoding;
    ogg.swap(ogg_);
  }
  std::vector<int16_t> samples = AudioMixer::Get().AwaitAttempt() ? DecodeSamples(ogg) : std::vector<int16_t>();
  {
    const std::lock_guard lock(mutex_);
    samples_ = std::move(samples);
    step_ = Step::Done;
  }
  decoded_.notify_all();
}

std::span<const int16_t> AudioClip::Samples() {
  DecodeHere();
  std::unique_lock lock(mutex_);
  decoded_.wait(lock, [this] { return step_ == Step::Done; });
  return samples_;
}

bool AudioClip::IsDecoded() const {
  const std::lock_guard lock(mutex_);
  return step_ == Step::Done;
}

AudioSource::AudioSource() { AudioMixer::Get().Add(*this); }

AudioSource::~AudioSource() { AudioMixer::Get().Remove(*this); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  const auto lock = AudioMixer::Get().Lock();
  started_ = false;
  clip_.swap(clip);  // The old clip is freed after the lock is released.
}

void AudioSource::Play() {
  auto lock = AudioMixer::Get().Lock();
  // The device's thread must never wait for a decoding, so the samples are made ready before the source starts.
  while (clip_ && !clip_->IsDecoded()) {
    const std::shared_ptr<AudioClip> clip = clip_;
    lock.unlock();
    clip->Samples();
    lock.lock();
  }
  started_ = clip_ != nullptr;
  position_ = 0;
  start_millis_ = AudioMixer::Get().PlayTimeMillis();
}

void AudioSource::Stop() {
  const auto lock = AudioMixer::Get().Lock();
  started_ = false;
}

bool AudioSource::IsPlaying() const {
  const auto lock = AudioMixer::Get().Lock();
  return IsPlayingLocked();
}

bool AudioSource::IsPlayingLocked() const {
  const AudioMixer& mixer = AudioMixer::Get();
  if (!started_) return false;
  return loop_ || mixer.IsOpen() || mixer.PlayTimeMillis() - start_millis_ < clip_->LengthMillis();
}

void AudioSource::SetLoop(bool loop) {
  const auto lock = AudioMixer::Get().Lock();
  started_ = IsPlayingLocked();
  if (started_) {
    const int64_t now = AudioMixer::Get().PlayTimeMillis();
    start_millis_ = now - (now - start_millis_) % clip_->LengthMillis();
  }
  loop_ = loop;
}

void AudioSource::SetVolume(float volume) {
  const auto lock = AudioMixer::Get().Lock();
  volume_ = std::clamp(volume, 0.0F, 1.0F);
}

void AudioSource::MixInto(std::span<int16_t> output) {
  using Limits = std::numeric_limits<int16_t>;
  if (!started_) return;
  // Started only once decoded, and never written again.
  const std::span<const int16_t> samples = clip_->samples_;
  for (int16_t& out : output) {
    if (position_ == samples.size()) {
      position_ = 0;
      started_ = loop_ && !samples.empty();
      if (!started_) return;
    }
    const int sum = out + static_cast<int>(static_cast<float>(samples[position_++]) * volume_);
    out = static_cast<int16_t>(std::clamp<int>(sum, Limits::min(), Limits::max()));
  }
}

}  // namespace platform
