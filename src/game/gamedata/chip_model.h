#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// What can stand on a cell of an island: terrain, a plant or a building.
class ChipModel : public FindableData {
 public:
  enum Type : int {
    TYPE_NATURE,
    TYPE_HOME,
    TYPE_HOTEL,
    TYPE_FARM,
    TYPE_SHOP,
    TYPE_TOUR,
    TYPE_ROAD,
    TYPE_BRIDGE,
    TYPE_ENEMY_HOUSE,
    TYPE_DYNAMO,
    TYPE_FOOD,
    TYPE_MATERIAL,
    TYPE_MINE,
    TYPE_RESEARCH,
    TYPE_WHARF,
    TYPE_HELIPORT,
    TYPE_BUSSTOP,
    TYPE_STATION,
    TYPE_HEIGHT,
    TYPE_BEACH,
    TYPE_SEA,
    TYPE_RIVER,
    TYPE_DOJO,
    TYPE_SETUBI,
    TYPE_FRUIT_TREE,
    TYPE_WOOT_TREE,
    TYPE_SOIL,
    TYPE_RAIL_ROAD,
    TYPE_PAVED_ROAD,
    TYPE_GACHA_SHOP,
    TYPE_GOLD_SHOP,
    TYPE_ITEM_SHOP,
    TYPE_BUID_BRIDGE,
    TYPE_PIRATE_SHIP,
    TYPE_PERFECT_BLUE,  ///< Open water.
    TYPE_MATERIAL_2,
    TYPE_FOOD_2,
  };
  enum Param : int { PARAM_CIVILIZATION, PARAM_AT_HOME, PARAM_ENERGY, PARAM_SEE, PARAM_END };
  /// What a cell of this model allows.
  enum BuildInfo : int { BUILD_INFO_BUILD_OK = 1, BUILD_INFO_REMOVE = 2 };
  /// Where this model may be built.
  enum BuildPlace : int { BUILD_PLACE_BEACH = 1, BUILD_PLACE_SEA = 2, BUILD_PLACE_RIVER = 4, BUILD_PLACE_BUILD = 8 };
  enum VehiclePort : int {
    VEHICLE_PORT_NONE,
    VEHICLE_PORT_WHARF,
    VEHICLE_PORT_HELIPORT,
    VEHICLE_PORT_BUSSTOP,
    VEHICLE_PORT_STATION,
    VEHICLE_PORT_END,
  };
  enum BuildType : int { BUILD_TYPE_BUILD, BUILD_TYPE_PLANT };
  enum MenuTab : int { CATEGORY_BUILD, CATEGORY_NATURE, CATEGORY_CARD, CATEGORY_END };
  static constexpr int REPLACE_COST = 20;

  /// The id of the sea, which also runs under every river.
  static inline int SEA_INDEX = 0;
  /// The pixels by which a cell is raised at each height level.
  static const Vector<int> heightList;
  static const Vector<String> CATEGORY_STR;

  struct Yield {
    int chance = 0;   ///< In percent.
    int harvest = 0;  ///< A row of the harvest table.
  };

  static std::shared_ptr<ChipModel> UnPack(const String& str);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  /// Changes the number held. Holding one discovers it.
  void Add(int num);

  /// Paved roads, rails and stations count as open water until the player has unlocked them.
  bool CheckType(int type) const { return (CanBeLocked() ? GetEffectiveType() : type_) == type; }
  bool CheckOriginalType(int type) const { return type_ == type; }
  int GetOriginalType() const { return type_; }
  bool IsWater() const { return CheckType(TYPE_SEA) || CheckType(TYPE_PERFECT_BLUE); }
  bool IsHouseChip() const { return type_ == TYPE_HOME || type_ == TYPE_ENEMY_HOUSE; }
  /// Whether it grows in stages.
  bool IsExHarvestChip() const { return type_ == TYPE_FRUIT_TREE || type_ == TYPE_WOOT_TREE || type_ == TYPE_SOIL; }
  bool IsMenuShopChip() const { return type_ == TYPE_GACHA_SHOP || type_ == TYPE_GOLD_SHOP || type_ == TYPE_ITEM_SHOP; }
  /// Whether its frames show states, and so do not run.
  bool IsNoAnimeModel() const;
  /// Whether the shop deals in it.
  bool IsShop() const { return shopRank_ >= 0 && shopBuyPrice_ >= 0 && shopSalePrice_ >= 0; }
  bool IsRemovalTool() const { return removeChip_ == YES; }
  /// Whether building it uses up one of those held.
  bool IsLimited() const { return noNumLimit_ == NO; }
  bool HidesPeopleInside() const { return inHide_ == YES; }
  /// Whether it gives its parameters to the cells around it, rather than collecting theirs.
  bool SpreadsParams() const { return circleEffect_ != 0; }
  int GetBuildType() const { return type_ == TYPE_NATURE ? BUILD_TYPE_PLANT : BUILD_TYPE_BUILD; }
  /// The `VehiclePort` that it is.
  int GetVehiclePort() const;
  int Category() const { return menuTypeID_; }
  bool CheckBuildInfo(int bit) const { return (buildInfo_ & bit) != 0; }
  bool CheckBuildPlace(int bit) const { return (buildPlace_ & bit) != 0; }

  /// At its running frame, or at `frame`.
  void Draw(Graphics& g, int ofx, int ofy) const;
  void Draw(Graphics& g, int x, int y, int frame) const;
  /// The icon of its kind of facility, if it has one.
  void DrawType(Graphics& g, int x, int y) const;
  /// The icon of one row of `harvest_`, if there is such a row.
  void DrawHarvestIcon(Graphics& g, int index, int x, int y) const;
  /// The depth offset of something raised by `height` pixels.
  static int GetDepthHeight(int height);

  bool IsHarvest() const { return !harvest_.IsEmpty(); }
  /// Draws the row of `harvest_` that the next harvest takes.
  int GetHarvestReserve() const;
  /// Draws a loot row of the harvest in row `index`.
  int GetHarvest(int index) const;
  /// The typical amount of each kind of goods; empty when there is nothing to harvest.
  Vector<int> GetHarvestList() const;

  String name_;
  int8_t menuTypeID_ = 0;
  int sortID_ = 0;
  int8_t type_ = TYPE_NATURE;
  int8_t heightType_ = 0;  ///< The model that draws the side of a raised cell.
  int seb_ = 0;
  int walkCost_ = 0;
  int8_t typeIcon_ = 0;
  Flag removeChip_ = NO;
  int buildInfo_ = 0;
  int buildPlace_ = 0;
  int firstGet_ = 0;
  int noNumLimit_ = YES;
  int buildCost_ = 0;  ///< In wood.
  int buildTime_ = 1;
  int harvestTime_ = 0;
  int useSurvivalItem_ = 0;
  Vector<Yield> harvest_;
  Vector<int16_t> param_;
  Flag inHide_ = NO;
  int8_t circleEffect_ = 0;
  int8_t guestBuilding_ = 0;
  int guestPrice_ = 0;
  int maintenanceCost_ = 0;
  int shopRank_ = -1;
  int shopBuyPrice_ = 0;
  int shopSalePrice_ = 0;
  String explain_;
  int houseHealPow_ = 0;
  int houseAddWorkPow_ = 0;
  int houseGrade_ = 0;
  int findEvMsg_ = -1;

  int num_ = 0;

 private:
  bool CanBeLocked() const { return type_ == TYPE_PAVED_ROAD || type_ == TYPE_RAIL_ROAD || type_ == TYPE_STATION; }
  int GetEffectiveType() const;
};

}  // namespace orvanta::data
