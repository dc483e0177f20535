#pragma once

#include <exception>
#include <memory>

#include "framework/host/application.h"
#include "game/prelude.h"

namespace vomel {
class SoundBase;
}

namespace orvanta {

/// The game's application host: sets the game up, runs it at 20 frames a second, and is the last to catch its errors.
class Main final : public IApplication {
 public:
  /// The updates of silence after a jingle.
  static constexpr int JINGLE_WAIT = 20;

  Main() = default;
  static Main& GetInstance();

  void CreateConfig() override;
  void OnCreate() override;
  void OnSuspend() override;
  void OnUpdate() override;
  void OnDraw() override;
  void OnDestroy() override;
  FormManagerBase* GetFormManager() override;

  /// Mutes the music until `wait` updates after `sound` has ended. Null brings the music back now.
  static void SetJingle(std::shared_ptr<SoundBase> sound, int wait);
  static const std::shared_ptr<SoundBase>& GetJingle();
};

}  // namespace orvanta
