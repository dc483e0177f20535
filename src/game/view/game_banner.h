#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/jrandom.h"
#include "framework/host/surface_base.h"
#include "game/app/discardable.h"
#include "game/prelude.h"

namespace vomel {
class JarInflater;
}

namespace orvanta {

/// The advert band below the game. Until an advert has loaded it shows the game's own banners in turn. Where the
/// layout leaves no room for adverts, it shows nothing and reads nothing. UI thread only.
class GameBanner final : public SurfaceBase {
 public:
  static constexpr int NO_BANNER = -1;
  static constexpr int BANNER_FRIEND = 0;
  static constexpr int BANNER_AD_OFF = 1;  ///< Those after it advertise the web site.

  static GameBanner& GetInstance();
  /// Makes the next GetInstance start afresh. Only once the application has ended.
  static void Discard();

  bool Visible() const;
  /// Changes to another banner, chosen at random. The first one is always the invitation for friends.
  void Load();
  void Unload();
  int GetCurrent() const { return current_; }
  /// The invitation for friends that comes with the banners, as of the last `Load`.
  const String& GetFriendBanner() const { return friendBanner_; }

  bool IsGameSurface() const override { return false; }
  void RotateClear() override {}

 private:
  friend class Discardable<GameBanner>;
  GameBanner();

  void Draw(Graphics& g) override;
  void Advance();
  Vector<int> GetCandidates(const JarInflater& jar) const;
  void OnTouchEvent(const TouchEvent& event) override;

  std::shared_ptr<Image> image_;
  int current_ = NO_BANNER;
  String friendBanner_;
  int64_t currentBeginTime_ = 0;
  int64_t showBeginTime_;
  JRandom random_ = JRandom::Named("banner");
};

}  // namespace orvanta
