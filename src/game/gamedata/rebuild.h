#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A recipe by which a building turns into a better one when its surroundings are right.
class Rebuild : public FindableData {
 public:
  enum PersonKind : int {
    USE_RESIDENT,
    USE_ENEMY,
    USE_MOKIRAN,
    USE_GORVASTE,
    USE_FESKET,
    USE_RESIDENT_ALL,
    USE_ENEMY_ALL,
  };
  struct Person {
    int kind = USE_RESIDENT;
    int id = -1;  ///< An occupation or a species.
  };

  static std::shared_ptr<Rebuild> UnPack(const String& s);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  /// Whether the building on `chip`, of model `modelID`, meets the recipe. `human` is who is there, or null.
  bool CheckRebuild(Human* human, Map& map, MapChip* chip, int modelID) const;

  int srcChip_ = 0;
  int dstChip_ = 0;
  Vector<int> requirePoint_;  ///< The least of each of the building's parameters; it may be shorter than they are.
  Vector<int> requireChips_;  ///< Models that must each stand on one of the eight cells around it.
  std::optional<Person> useChar_;
};

}  // namespace orvanta::data
