#pragma once

#include <array>

#include "game/gamedata/base_data.h"
#include "generated/events.h"

namespace orvanta::data {

/// A scripted event: a story scene, a first-time explanation, a reward. The code names them by the EV_… constants.
///
/// A speaker is a `Talk::Type` and which one of that kind. `rep` fills the placeholders of the script's texts.
class FixEvent : public BaseData {
 public:
  /// The first element of a condition.
  enum Condition : int {
    TERM_AREA_CLEAR,
    TERM_ARRIVE_ISLAND,
    TERM_FOCUS_CAMERA,
    TERM_YEAR,
    TERM_MONTH,
    TERM_HOUR,
    TERM_MONEY,
    TERM_POINT,
    TERM_RESIDENT_ENEMY,
    TERM_MOVE_EVENT,
    TERM_HARD_MODE,
    TERM_ENEMY_ALL_LV,
  };
  /// How the game's value must stand to a condition's: >, >=, <=, <, ==, !=.
  enum Comparison : int {
    COMPARA_OVER_UP,
    COMPARA_OVER,
    COMPARA_UNDER,
    COMPARA_LESS,
    COMPARA_EQUAL,
    COMPARA_NOT_EQUAL
  };
  /// The first element of a line of the script.
  enum Command : int {
    EVENT_TYPE_TALK,
    EVENT_TYPE_DELAY,
    EVENT_TYPE_NEWS,
    EVENT_TYPE_AREA_OPEN,
    EVENT_TYPE_EV_MSG,
    EVENT_TYPE_COURSE_OPEN,
    EVENT_TYPE_RESEARCH,
    EVENT_TYPE_AREA_REMOVE,
    EVENT_TYPE_RELEASE_HIDE,
    EVENT_TYPE_RELEASE_SEA_HIDE,
    EVENT_TYPE_ISLAND_INVEST_OK,
    EVENT_TYPE_ISLAND_INVEST_ADD_GUEST,
    EVENT_TYPE_ISLAND_INVEST_ADD_MOVE,
    EVENT_TYPE_ISLAND_INVEST_ADD_SHIP_OK,
    EVENT_TYPE_ISLAND_INVEST_ADD_ROAD_OK,
    EVENT_TYPE_ISLAND_INVEST_ADD_CAR_LV_UP,
    EVENT_TYPE_ISLAND_INVEST_ADD_RAILROAL_OK,
    EVENT_TYPE_ISLAND_INVEST_ADD_TRAIN_LV_UP,
    EVENT_TYPE_ISLAND_INVEST_ADD_SKY_OK,
    EVENT_TYPE_ISLAND_INVEST_ADD_SKY_LV_UP,
    EVENT_TYPE_SHOP_LV_UP_EQUIP,
    EVENT_TYPE_SHOP_LV_UP_ITEM,
    EVENT_TYPE_SHOP_LV_UP_MAPCHIP,
    EVENT_TYPE_RESCUE_EVENT,
    EVENT_TYPE_AREA_LV_UP,
    EVENT_TYPE_GET_CHIP,
    EVENT_TYPE_GET_ITEM,
    EVENT_TYPE_GET_EQUIP,
    EVENT_TYPE_GET_POINT,
    EVENT_TYPE_GET_MONEY,
  };

  /// The speaker kind that leaves each talk to the speaker that its own row names.
  static constexpr int NO_SPEAKER = -99;
  /// What a creature may say when it first gets a house, and while it has none.
  static constexpr std::array<int, 5> liveHouseList = {EV_ENEMY_LIVE_HOUSE_1, EV_ENEMY_LIVE_HOUSE_2,
                                                       EV_ENEMY_LIVE_HOUSE_3, EV_ENEMY_LIVE_HOUSE_4,
                                                       EV_ENEMY_LIVE_HOUSE_5};
  static constexpr std::array<int, 3> noHouseList = {EV_ENEMY_NO_HOUSE_1, EV_ENEMY_NO_HOUSE_2, EV_ENEMY_NO_HOUSE_3};

  static std::shared_ptr<FixEvent> UnPack(const String& str);
  void NewGame() override { exeNum_ = 0; }
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  /// Whether there are conditions and all of them hold. It allocates nothing.
  static bool Term(const Vector<Vector<int>>& script);
  /// Whether `num2` stands to `num1` as the `Comparison` says.
  static bool Comp(int64_t num1, int sign, int64_t num2);

  bool IsOnce() const { return oneLimit_ == YES; }
  /// Whether it has ever been started.
  bool CheckEvent() const { return exeNum_ > 0; }

  // ---- Starting. Each gives false, and does nothing, for an event that runs only once and has.

  /// Queues it if `exe`, and if its conditions hold or `term` is false.
  bool ExeAutoEvent(bool exe, bool term = true);
  /// Queues it, whatever its conditions. The main screen runs it from its next step on.
  bool StartEvent(int charType = NO_SPEAKER, int charIndex = 0, const String& rep = {});
  /// Runs it now, up to its first delay, and pushes all of its screens: the last is seen first.
  bool ExeTutorial(int charType = NO_SPEAKER, int charIndex = 0, const String& rep = {});
  bool ExeEvent(const String& rep = {}) { return ExeTutorial(NO_SPEAKER, 0, rep); }
  bool ExeEvent(int charType, int charIndex, const String& rep) { return ExeTutorial(charType, charIndex, rep); }

  /// Runs a started event up to its next screen, and gives that. Null means that it waits or has ended. Only calls
  /// with `delay` count a wait down. A line that fails throws, and is not tried again.
  static SubFormPtr ExeEvent(DelayEvent& ev, bool delay);
  /// Gives the player `count` of what one of the four commands from `EVENT_TYPE_GET_CHIP` on names by `index`.
  static void Grant(int command, int index, int count);

  Flag oneLimit_ = NO;
  Vector<Vector<int>> termScript_;
  Vector<Vector<int>> moveScript_;

  int exeNum_ = 0;  ///< Rises when the event starts, not when it ends.

 private:
  bool IsSpent() const { return IsOnce() && CheckEvent(); }
};

}  // namespace orvanta::data
