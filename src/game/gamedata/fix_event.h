#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

constexpr int EV_NOT_USE_ITEM = 7;
constexpr int EV_USE_ITEM = 8;
constexpr int EV_BREAK_RESEARCH_HOUSE = 30;
constexpr int EV_DESTRUCT_GACHA_SHOP = 103;
constexpr int EV_DESTRUCT_GOLD_SHOP = 104;
constexpr int EV_DESTRUCT_ITEM_SHOP = 105;
constexpr int EV_FIRST_BUILD_SELECT = 119;
constexpr int EV_FIRST_MENU_SELECT_EQUIP = 130;
constexpr int EV_FIRST_MENU_SELECT_FRIEND_LIST = 132;
constexpr int EV_FIRST_MENU_SELECT_MASTER_LIST = 133;
constexpr int EV_FIRST_MENU_SELECT_SURVIVAL = 134;
constexpr int EV_FIRST_MENU_SELECT_RESEARCH = 140;
constexpr int EV_IS_MASTER = 151;
constexpr int EV_EQUAL_MASTER_PARAM = 154;
constexpr int EV_GET_CARRY_OPEN_MENU = 175;
constexpr int EV_RETURN_ISLAND_CHECK = 184;

/// A scripted event. Speakers are a `Talk::Type` and which one of that kind; `rep` fills the talks' placeholders.
class FixEvent : public BaseData {
 public:
  static std::shared_ptr<FixEvent> UnPack(const String& s);

  /// Whether it has ever run.
  bool CheckEvent() const { return exeNum_ > 0; }
  /// Queues it. False for one that runs only once, and has.
  bool StartEvent(int charType, int charIndex, const String& rep);
  /// Runs it at once, on the same terms.
  bool ExeEvent();
  bool ExeEvent(const String& rep);
  bool ExeTutorial(int charType, int charIndex, const String& rep);

  int exeNum_ = 0;
};

}  // namespace orvanta::data
