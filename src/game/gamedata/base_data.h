#pragma once

#include "game/prelude.h"

namespace orvanta::data {

/// A row of a table. Some tables also keep, in the same object, state that belongs to the game being played.
///
/// Every row class reads itself with `static std::shared_ptr<Row> UnPack(const String& line)`, which throws for a
/// malformed line.
class BaseData {
 public:
  BaseData() = default;
  BaseData(const BaseData&) = default;
  BaseData& operator=(const BaseData&) = default;
  virtual ~BaseData() = default;

  /// Whether the row's condition is met now.
  virtual bool CheckTerm() { return false; }
  /// Resets the saved state to that of a new game.
  virtual void NewGame() {}
  virtual void Save(OutputStream& /*os*/) const {}
  virtual void Load(InputStream& /*stream*/) {}

  int id_ = -1;
};

/// A row that the player discovers, and that lists mark as new until they have shown it.
class FindableData : public BaseData {
 public:
  bool IsFound() const { return find_ == YES; }
  bool IsNew() const { return new_ == YES; }
  void MarkFound() { find_ = YES; }
  void MarkSeen() { new_ = NO; }

  Flag find_ = NO;
  Flag new_ = YES;
  /// A list has shown the row, and will take its "new" mark away. Not saved.
  bool newDelete_ = false;
};

/// An amount of one kind of the player's points (food, wood, medals) or of the harvest's goods (food, wood, ore).
struct Amount {
  int kind = 0;
  int amount = 0;
  bool operator==(const Amount&) const = default;
};

/// Two bounds, both included.
struct Range {
  int min = 0;
  int max = 0;
  /// A value between the bounds, drawn anew at each call.
  int Roll() const;
  bool operator==(const Range&) const = default;
};

/// The elements of creatures and attacks.
enum Attribute : int {
  ATTRIBUTE_NONE,
  ATTRIBUTE_FLAME,
  ATTRIBUTE_WATER,
  ATTRIBUTE_WIND,
  ATTRIBUTE_STONE,
  ATTRIBUTE_THUNDER,
};

}  // namespace orvanta::data
