#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A path through an area: its scenery, and the events, creatures and finds that an expedition meets along it.
///
/// A reward is {GET_EVENT_TYPE_POINT, point kind, amount}, {GET_EVENT_TYPE_MONEY, amount}, or {kind, id}.
class Course : public BaseData {
 public:
  enum BackMove : int { BACK_MOVE_TYPE_GROUND, BACK_MOVE_TYPE_WATER };
  enum RewardKind : int {
    GET_EVENT_TYPE_POINT,
    GET_EVENT_TYPE_ITEM,
    GET_EVENT_TYPE_EQUIP,
    GET_EVENT_TYPE_BUILD,
    GET_EVENT_TYPE_MONEY,
    GET_EVENT_TYPE_ENEMY,  ///< A group.
    GET_EVENT_TYPE_RESEARCH,
  };
  static constexpr int ANY_TIME = -1;

  struct FixedEvent {
    int position = 0;  ///< In percent; it only decides the order.
    int event = 0;
    int minLv = -1;  ///< Of the area.
  };
  struct RandomEvent {
    int chance = 0;
    int event = 0;
    int minLv = -1;
  };
  struct GroupChance {
    int group = -1;
    int chance = 0;
    int timeZone = ANY_TIME;
  };
  struct GroupChoice {
    int group = -1;
    int timeZone = ANY_TIME;
    bool operator==(const GroupChoice&) const = default;
  };
  /// Each row is a chance, a `RewardKind`, an id and, for points, the least and the most.
  using Finds = Vector<Vector<int>>;

  static std::shared_ptr<Course> UnPack(const String& s);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  bool IsHide() const { return hide_ == YES; }
  bool IsWater() const { return searchBackMove_ == BACK_MOVE_TYPE_WATER; }
  /// Null for a course that no area lists.
  Area* GetArea() const;
  int GetLength() const { return searchLength_; }
  /// Pixels for each update.
  static constexpr float GetMoveSpeed() { return 1.625f; }
  /// Its scenery, loaded anew.
  std::shared_ptr<ResourceManager> LoadResource() const;

  /// Draws a group from those that are about at this time of day. The group is -1 when there is none.
  GroupChoice ChoiceEnemyGroupIndex() const;
  /// Draws a reward; nothing when the list has none to give.
  static std::optional<Vector<int>> GetInfo(const Finds& info);
  /// The reward of one row; nothing for an unknown kind.
  static std::optional<Vector<int>> GetInfo(const Vector<int>& dat);
  std::optional<Vector<int>> GetRockInfo() const { return GetInfo(getRock_); }
  std::optional<Vector<int>> GetWoodInfo() const { return GetInfo(getWood_); }
  std::optional<Vector<int>> GetCasketInfo() const { return GetInfo(getCasket_); }
  std::optional<Vector<int>> GetGrassInfo() const { return GetInfo(getGrass_); }

  String name_;
  Flag defHide_ = NO;
  int attribute_ = ATTRIBUTE_NONE;
  int searchBackImg_ = 0;
  int searchBackMove_ = BACK_MOVE_TYPE_GROUND;
  int searchLength_ = 0;
  int surpriseEnemy_ = 0;  ///< About this many creatures rush at the party in 2000 updates.
  Range eventNum_;
  Range eventInterval_;  ///< The random events between two empty stretches.
  Vector<FixedEvent> fixEvent_;
  Vector<RandomEvent> randomEvent_;
  int battleBack_ = 0;  ///< The stage.
  Vector<GroupChance> battleGroup_;
  Vector<GroupChance> battleExtGroup_;  ///< Those of one time of day.
  Finds getPoint_;                      ///< Read, and used by nothing.
  Finds getCasket_;
  Finds getRock_;
  Finds getWood_;
  Finds getGrass_;
  int areaIndex_ = -1;
  int areaTmpLv_ = 0;  ///< The creatures' level on a course that a battle has made up, and which has no area.

  Flag hide_ = NO;
  int clearNum_ = 0;
};

}  // namespace orvanta::data
