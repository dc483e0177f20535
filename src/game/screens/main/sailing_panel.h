#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The strip at the bottom of the main screen that shows the leader's voyage, and the creatures met on it.
class SailingPanel {
 public:
  /// One step of the encounters. It may start a battle.
  void ProSailing();
  /// With its top left at (ofx, ofy). Below the game view it closes.
  void DrawSailing(Graphics& g, int ofx, int ofy);

  bool IsOpen() const { return resSailingBack_ != nullptr; }
  void Close() { *this = {}; }

  std::shared_ptr<ResourceManager> resSailingBack_;

 private:
  void DrawScenery(Graphics& g, int ofx, int ofy, int camera, int total, int scroll, bool air) const;
  /// The creature that comes at the vessel, and its blow when it reaches it.
  void DrawEncounter(Graphics& g, int ofx, int ofy, int scroll, int vesselX) const;

  std::optional<float> drawSailingCam_;  ///< Absent until the open strip is first drawn.
};

}  // namespace orvanta
