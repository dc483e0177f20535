#pragma once

// The small records in the player's lists. Each is saved as an array of its fields, in this order.

#include <cstdint>

#include "game/prelude.h"
#include "game/state/constants.h"

namespace orvanta {

/// A creature that teaches in a master house.
struct Master {
  int modelID = 0;
  int lv = 0;
  int personality = 0;
  int wise = 0;
  int homeX = -1;  ///< The cell of its house; -1 without one.
  int homeY = -1;
  int id = 0;

  bool HasHome() const { return homeX != -1; }
  /// Whether a creature can have these values.
  bool IsPossible() const;
  void Save(OutputStream& os) const;
  static Master Load(InputStream& in);
  bool operator==(const Master&) const = default;
};

/// A trophy that waits to be awarded, and how far its presentation has come.
struct TrophyEvent {
  int index = 0;
  int phase = 0;
  int frame = 0;

  void Save(OutputStream& os) const;
  static TrophyEvent Load(InputStream& in);
};

/// A casket found on the expedition and not yet opened.
struct ReservedCasket {
  int type = 0;      ///< A `Player::CasketType`.
  Vector<int> info;  ///< The reward: its kind, then that kind's operands.

  void Save(OutputStream& os) const;
  static ReservedCasket Load(InputStream& in);
};

/// A group of creatures that approaches the vessel during a trip.
struct Encounter {
  enum Kind : int { RUNS_IN, LEAPS_OUT };

  int kind = RUNS_IN;
  int x = 0;  ///< On the sailing strip.
  int y = 0;
  int frame = 0;
  int dir = 0;
  int enemyID = 0;      ///< The species of the group's leader.
  int approaching = 1;  ///< 0 from the moment it reaches the vessel.
  int groupID = 0;
  int lv = 0;

  void Save(OutputStream& os) const;
  static Encounter Load(InputStream& in);
};

/// One change in the number of medals.
struct CoinChange {
  int64_t time = 0;  ///< In milliseconds.
  GET_COIN_TYPE source = GET_COIN_TYPE::IN_GAME;
  int64_t before = 0;
  int64_t after = 0;

  void Save(OutputStream& os) const;
  /// Nothing for an absent entry.
  static std::optional<CoinChange> Load(InputStream& in);
};

/// The next frame of a body animation.
struct LoopFrame {
  int frame = 0;
  bool looped = false;  ///< It has jumped back at a loop marker.
};

}  // namespace orvanta
