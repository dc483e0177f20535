#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A tool of the leader's. It gives one ability, is raised in level with points, and wears out with use.
class Survival : public FindableData {
 public:
  enum Type : int {
    TYPE_NONE,
    TYPE_BREAK_WOOD,
    TYPE_BREAK_ROCK,
    TYPE_DIG,
    TYPE_SLEEP,
    TYPE_GROW,
    TYPE_EAT,
    TYPE_HARVEST_UP,
    TYPE_CARRY,
    TYPE_HUNGRY,
    TYPE_MOVE_SEA,
    TYPE_RECYCLE,
    TYPE_MOVE_SKY,
    TYPE_MAPCHIP_CHANGE,
    TYPE_LV_LIMIT,
    TYPE_HIGH_SPEED_MEETING,
    TYPE_VOMEL_MAN,
  };
  enum BonusKind : int { HARVEST_ADD_SPEED, HARVEST_ADD_HARVEST };

  struct LvData {
    void UnPack(StringArrayStream& sa);

    Vector<int> lvupPoint_;  ///< What the next level costs, by kind of point.
    int lifeMax_ = 0;        ///< Below 0 for a tool that never wears.
    int harvestSpeed_ = 0;
    Range harvestAdd_;
    Range searchEffect_;  ///< Its meaning depends on the tool's type.
  };

  static std::shared_ptr<Survival> UnPack(const String& s);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  /// Hands the tool to the player, in full repair.
  void Find();

  int GetLv() const { return lv_; }
  void SetLv(int lv) { lv_ = lv; }
  const LvData& GetLvData() const { return lvData_[lv_]; }
  /// Refills the durability too, but a broken tool stays broken.
  void LvUp();
  /// The points that the next level costs; empty when there are none.
  Vector<Amount> GetLvupPoint() const;
  /// Whether the tool can be raised at all.
  bool IsLvup() const;
  /// The name with the next level, and what that level improves.
  String GetAddLvName() const;
  Vector<String> AddLvText() const;

  /// Wears the tool down, and tells whether it is broken.
  bool UseSubLife(int sub);
  bool IsBroken() const { return break_ == YES; }
  int GetLifeMax() const { return GetLvData().lifeMax_; }
  bool IsNotLife() const { return GetLifeMax() < 0; }
  /// The durability in percent.
  int GetLifeRatio() const { return GetLifeMax() < 1 ? 100 : life_ * 100 / GetLifeMax(); }

  /// The bonuses to work speed and to each amount harvested. A tool that is broken or not found gives none.
  int GetHarvestSpeed() const { return GetHarvestSpeed(lv_); }
  int GetHarvestSpeed(int lv) const { return GivesBonus(lv) ? lvData_[lv].harvestSpeed_ : 0; }
  Range GetHarvestAdd() const { return GetHarvestAdd(lv_); }
  Range GetHarvestAdd(int lv) const { return GivesBonus(lv) ? lvData_[lv].harvestAdd_ : Range{}; }
  /// The pose of someone who harvests with it.
  int GetHarvestSeb() const;
  /// Draws the strength of its ability.
  int GetSearchEffectValue() const { return GetLvData().searchEffect_.Roll(); }

  void DrawIcon(Graphics& g, int x, int y) const;

  String name_;
  int sort_ = 0;
  int iconU_ = 0;
  int iconV_ = 0;
  int mainSeb_ = -1;
  int searchPlace_ = TYPE_NONE;  ///< Its `Type`.
  int special_ = 0;
  String explain_;
  Vector<LvData> lvData_;

  Flag break_ = NO;
  int lv_ = 0;
  int life_ = 0;

 private:
  bool GivesBonus(int lv) const { return IsFound() && !IsBroken() && lvData_.HasIndex(lv); }
};

}  // namespace orvanta::data
