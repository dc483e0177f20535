/*
 * Carries out play, volume and stop requests on the audio source of the port a sound is bound to.
 * A sound holds its clip but no source: Track asks SoundPlayer for it and gives null once the port
 * is lost. Play restarts a source that is playing, and otherwise calls Stop and then Start, which
 * claims a port.
 */
#include "framework/draw/sound.h"

#include <utility>

#include "framework/core/config.h"
#include "framework/draw/sound_player.h"
#include "framework/host/ui_thread.h"
#include "platform/engine/audio.h"

namespace vomel {
namespace {

/// An editor build plays at a tenth of the volume.
constexpr int EDITOR_VOLUME_DIVISOR = 10;

}  // namespace

SoundBase::SoundBase(std::shared_ptr<platform::AudioClip> data, int type, int loop)
    : data_(std::move(data)), type_(type), loop_(loop) {}

void SoundBase::Dispose() {
  OnUiThread([this] {
    data_.reset();
    type_ = TYPE_MUSIC;
  });
}

void SoundBase::SetLoop(int loop) {
  OnUiThread([&] {
    loop_ = loop;
    if (auto* const track = Track()) track->SetLoop(loop == LOOP_FOREVER);
  });
}

String SoundBase::ToString() const { return "[" + name_ + "] vomel.ulvex.ui.SoundOGG"; }

platform::AudioSource* SoundBase::Track() const { return SoundPlayer::GetInstance().GetAudioSource(*this); }

std::shared_ptr<SoundOGG> SoundOGG::Load(const String& file) {
  const int dot = file.LastIndexOf(u'.');
  const std::string name = (dot < 0 ? file : file.SubstringJ(0, dot)).ToUtf8();
  return std::make_shared<SoundOGG>(OnUiThread([&] { return platform::AudioClip::Load(name); }), TYPE_EFFECT,
                                    LOOP_NONE);
}

void SoundOGG::Play(int volume, bool mute) {
  OnUiThread([&] {
    if (GetState() == PLAYING) {
      SetVolume(volume, mute);
      Track()->Play();
      return;
    }
    // A sound that has ended may still hold a port or be listed as looping, so both are dropped
    // before Start binds it afresh.
    Stop();
    // Muted music still starts, so that it is heard as soon as it is unmuted.
    if (data_ && !(mute && type_ == TYPE_EFFECT)) Start(volume, mute);
  });
}

void SoundOGG::Start(int volume, bool mute) {
  const bool loops = loop_ != LOOP_NONE;
  priority_ = type_ == TYPE_MUSIC ? NORM_PRIORITY : MIN_PRIORITY;
  if (loops) priority_ = MAX_PRIORITY;

  SoundPlayer& player = SoundPlayer::GetInstance();
  const int port = player.GetPort(priority_);
  if (port == SoundPlayer::NO_PORT) return;
  // Binding comes before the calls below, since Track finds the source through the port.
  player.SetPort(port, *this);
  SetVolume(volume, mute);
  Track()->SetLoop(loops);
  if (loops) player.AddPlayingList(*this);
  Track()->Play();
}

void SoundOGG::SetVolume(int volume, bool mute) {
  // Integer division drops the fraction: 127 becomes 12, and the source gets 12 / 255, about 0.05.
  if (Config::ULVEX_EDITOR) volume /= EDITOR_VOLUME_DIVISOR;
  OnUiThread([&] {
    if (auto* const track = Track()) track->SetVolume(mute ? 0 : static_cast<float>(volume) / SoundPlayer::MAX_VOLUME);
  });
}

void SoundOGG::Stop() {
  // The player's shares may be the last ones, so self keeps the sound alive through both removals.
  // A sound not held by a shared_ptr makes shared_from_this throw.
  OnUiThread([self = shared_from_this()] {
    SoundPlayer::GetInstance().RemovePort(*self);
    SoundPlayer::GetInstance().RemovePlayingList(*self);
  });
}

void SoundOGG::Dispose() {
  Stop();
  SoundBase::Dispose();
}

SoundBase::State SoundOGG::GetState() const {
  return OnUiThread([this] {
    if (!data_) return NO_DATA;
    const auto* const track = Track();
    return track != nullptr && track->IsPlaying() ? PLAYING : PAUSED;
  });
}

}  // namespace vomel
