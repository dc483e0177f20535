// What the lines of a fixed event's script do.
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/numbers.h"
#include "framework/core/string_util.h"
#include "framework/lang/language.h"
#include "game/gamedata/area.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/event_message.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/research.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gameutil/strings.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/popups.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/delay_event.h"
#include "game/state/player.h"
#include "game/world/world_map.h"

namespace orvanta::data {
namespace {

/// The outcome of one line: a screen to show, a wait, or on to the next line.
struct Step {
  // NEXT is the default, so a line that returns `{}` lets the script go on within the same call.
  enum Kind { NEXT, SHOW, WAIT } kind = NEXT;
  SubFormPtr form;
};

Step Show(SubFormPtr form) { return {Step::SHOW, std::move(form)}; }

/// Levels up to one of a connection of the island, and announces the vehicle of that level if there is one.
Step RaiseConnection(int& level, int moveType, int event, const Island& island) {
  // The level stays raised even when no vehicle matches. Going from 0 to 1 looks for a model of
  // this move type with `lv_` 1.
  ++level;
  for (const VehicleModel& model : apdat().vehicleList_) {
    if (model.moveType_ == moveType && model.lv_ == level) {
      return Show(CreateVehicleLvup(event, model.id_, island.GetName()));
    }
  }
  return {};
}

// Raises the count of added guests, then reveals at most one person: the first not yet found among
// that many of the island's guests. With the count going from 2 to 3 and the first two found, the
// third is revealed. If all of them are found, only the count changes, which still widens the
// range in `Island::GetVehicleGuestNum`.
Step RevealGuest(Island& island, int event) {
  ++island.addGuestNum_;
  const Vector<Character*> guests = island.GetGuest();
  for (int i = 0; i < guests.Size() && i < island.addGuestNum_; ++i) {
    if (!guests[i]->IsFound()) {
      guests[i]->MarkFound();
      return Show(CreateFindGuest(event, guests[i]->id_));
    }
  }
  return {};
}

WorldChip& ParentChipOf(int island) {
  for (WorldChip* chip : apdat().worldMap_->parentChips_) {
    if (chip->islandID_ == island) return *chip;
  }
  throw IndexOutOfRangeException(String("the chart shows no island ") + island);
}

void RaiseArea(Area& area, int levels) {
  for (int i = 0; i < levels && area.lv_ < Area::LV_MAX; ++i) {
    // Adds experience point by point until `AddExp` gives true, once for each level asked for. The
    // check for `LV_MAX` ends this loop at the top level even if `AddExp` keeps giving false.
    while (!area.AddExp(1) && area.lv_ < Area::LV_MAX) {
    }
  }
}

/// Lines 25 to 28 name a thing, a count and the message of a screen that grants it; without one, it is granted now.
Step Gain(const Vector<int>& line) {
  // {26, 4} grants one item at once, {26, 4, 3, -1} grants three at once, and {26, 4, 0, 7} shows
  // message 7 for one, since a count below 1 becomes 1.
  const int count = line.Size() < 3 ? 1 : std::max(line[2], 1);
  if (line.Size() >= 4 && line[3] != -1) return Show(CreateGetEvent(line[3], line[0], line[1], count));
  FixEvent::Grant(line[0], line[1], count);
  return {};
}

// The third element is the message here, not a count: {29, 500} pays 500 now with a popup, {29,
// 500, 7} only shows the screen with message 7. Unlike in `Gain`, -1 is not read as no message.
Step Money(const Vector<int>& line) {
  if (line.Size() >= 3) return Show(CreateMoneyGetEvent(line[2], line[1]));
  AddPopup(Language::LT("<0>Ｇ入手しました", CommaSeparate(line[1])));
  player().AddMoney(Player::MONEY_TYPE_OTHER, line[1]);
  return {};
}

// The kind in the message table picks the screen, and `rep` reaches only the happy and plain ones.
// An unknown kind shows nothing and the script goes on.
Step Message(int index, const String& rep) {
  const EventMessage message = EventMessage::Get(index);
  switch (message.kind) {
    case EventMessage::KIND_HAPPY:
    case EventMessage::KIND_PLAIN:
      return Show(MakeEvent(index, rep));
    case EventMessage::KIND_OPEN_ROAD:
      return Show(CreateOpenRoadEvent(index, 1, {}));
    case EventMessage::KIND_OPEN_RAIL_ROAD:
      return Show(CreateOpenRoadEvent(index, 2, {}));
    default:
      return {};
  }
}

void RemoveArea(Area& area) {
  area.forceBreak_ = YES;
  player().UpdataMapInfo();
  if (apdat().frmGame_) apdat().frmGame_->ResetOffscreen();
  if (Config::DEBUG) Log::Info(area.name_ + ":break");
}

// Element 0 is the command, and the meaning of the rest depends on it. `ExeEvent` has already
// stepped past the line, so no command needs to touch `exeLine_`.
Step Run(const Vector<int>& line, DelayEvent& ev) {
  AppData& app = apdat();
  const String rep = ev.repParam_.value_or(String());
  switch (line[0]) {
    case FixEvent::EVENT_TYPE_TALK:
      return Show(MakeTalkForm(line[1], ev.charType_, ev.charIndex_, rep));
    case FixEvent::EVENT_TYPE_DELAY:
      // With 30 here, the next 29 counting calls of `ExeEvent` give null and the 30th runs the
      // following line.
      ev.delayFrame_ = line[1];
      return {Step::WAIT, nullptr};
    case FixEvent::EVENT_TYPE_NEWS:
      return Show(MakeNews(line[1], rep));
    case FixEvent::EVENT_TYPE_AREA_OPEN:
      return Show(CreateFindArea(app.areaList_[line[1]]));
    case FixEvent::EVENT_TYPE_EV_MSG:
      return Message(line[1], rep);
    case FixEvent::EVENT_TYPE_COURSE_OPEN:
      app.courseList_[line[1]].hide_ = NO;
      return {};
    case FixEvent::EVENT_TYPE_RESEARCH:
      app.researchList_[line[1]].MarkFound();
      return {};
    case FixEvent::EVENT_TYPE_AREA_REMOVE:
      RemoveArea(app.areaList_[line[1]]);
      return {};
    case FixEvent::EVENT_TYPE_RELEASE_HIDE:
      app.islandList_[line[1]].hide_ = NO;
      return {};
    case FixEvent::EVENT_TYPE_RELEASE_SEA_HIDE:
      return Show(CreateFindIsland(ParentChipOf(line[1])));
    case FixEvent::EVENT_TYPE_ISLAND_INVEST_OK:
      app.islandList_[line[1]].investOk_[line[2]] = YES;
      return {};
    case FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_GUEST:
      return RevealGuest(app.islandList_[line[1]], line[2]);
    case FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_MOVE:
      ++app.islandList_[line[1]].addGuestMove_;
      return {};
    case FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_SHIP_OK: {
      Island& island = app.islandList_[line[1]];
      // Level 0 means open, in place of `CLOSED`. A sea route gets its first vehicle here and
      // shows no screen.
      island.visitShipLv_ = 0;
      island.AddNewVehicle(VehicleModel::MOVE_TYPE_SEA);
      return {};
    }
    case FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_ROAD_OK: {
      Island& island = app.islandList_[line[1]];
      island.visitCarLv_ = 0;
      // Roads and rails add no vehicle here. `CreateOpenRoad` takes 0 for road and 1 for rail,
      // while `CreateOpenRoadEvent` takes 1, 2 and 3 for road, rail and sky.
      return Show(CreateOpenRoad(0, island.eventClientID_, island.id_));
    }
    case FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_CAR_LV_UP: {
      Island& island = app.islandList_[line[1]];
      return RaiseConnection(island.visitCarLv_, VehicleModel::MOVE_TYPE_ROAD, line[2], island);
    }
    case FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_RAILROAL_OK: {
      Island& island = app.islandList_[line[1]];
      island.visitTrainLv_ = 0;
      return Show(CreateOpenRoad(1, island.eventClientID_, island.id_));
    }
    case FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_TRAIN_LV_UP: {
      Island& island = app.islandList_[line[1]];
      return RaiseConnection(island.visitTrainLv_, VehicleModel::MOVE_TYPE_RAILROAD, line[2], island);
    }
    case FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_SKY_OK: {
      Island& island = app.islandList_[line[1]];
      island.visitSkyLv_ = 0;
      island.AddNewVehicle(VehicleModel::MOVE_TYPE_SKY);
      return Show(CreateOpenRoadEvent(line[2], 3, island.GetName()));
    }
    case FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_SKY_LV_UP: {
      Island& island = app.islandList_[line[1]];
      return RaiseConnection(island.visitSkyLv_, VehicleModel::MOVE_TYPE_SKY, line[2], island);
    }
    case FixEvent::EVENT_TYPE_SHOP_LV_UP_EQUIP:
      ++player().shoppingEquipLv_;
      return {};
    case FixEvent::EVENT_TYPE_SHOP_LV_UP_ITEM:
      ++player().shoppingItemLv_;
      return {};
    case FixEvent::EVENT_TYPE_SHOP_LV_UP_MAPCHIP:
      ++player().shoppingChipLv_;
      return {};
    case FixEvent::EVENT_TYPE_RESCUE_EVENT:
      return Show(CreateRescueEvent(line[1], line[2]));
    case FixEvent::EVENT_TYPE_AREA_LV_UP:
      RaiseArea(app.areaList_[line[1]], line[2]);
      return {};
    case FixEvent::EVENT_TYPE_GET_CHIP:
    case FixEvent::EVENT_TYPE_GET_ITEM:
    case FixEvent::EVENT_TYPE_GET_EQUIP:
    case FixEvent::EVENT_TYPE_GET_POINT:
      return Gain(line);
    case FixEvent::EVENT_TYPE_GET_MONEY:
      return Money(line);
    default:
      return {};
  }
}

}  // namespace

// An entry is split at newlines: the second piece is the kind, the third the text, which may be
// left out. Empty pieces are dropped before counting, so an empty first piece would move the text
// into the place of the kind.
EventMessage EventMessage::Get(int index) {
  const Vector<String> lines = StringUtil::Split(apdat().eventMsgs_[index], "\n", /*trim=*/false,
                                                 /*excludeZeroLength=*/true, /*escape=*/false);
  return {.kind = JInteger::ParseInt(lines[1]), .text = lines.HasIndex(2) ? lines[2] : String()};
}

// `ev` remembers the line and the wait between calls. Lines that neither show nor wait run one
// after another in the same call. After the last screen, one more call is needed to find the
// script at its end and clear `active_`: a script of one talk gives the screen, then null.
SubFormPtr FixEvent::ExeEvent(DelayEvent& ev, bool delay) {
  if (delay) --ev.delayFrame_;
  ev.delayFrame_ = std::max(ev.delayFrame_, 0);
  if (ev.IsFinished() || ev.delayFrame_ > 0) return nullptr;
  const Vector<Vector<int>>& script = apdat().eventList_[ev.eventID_].moveScript_;
  while (ev.exeLine_ < script.Size()) {
    // Stepping on before the line runs makes the next call resume after it, whether it showed a
    // screen, waited or threw.
    const int index = ev.exeLine_++;
    const Vector<int>& line = script[index];
    try {
      Step step = Run(line, ev);
      if (step.kind == Step::SHOW) return step.form;
      if (step.kind == Step::WAIT) return nullptr;
    } catch (const std::exception&) {
      // An empty line has no command to log, so -1 stands for it.
      Log::Info(String("err scr=") + (line.IsEmpty() ? -1 : line[0]) + " line=" + index);
      throw;
    }
  }
  ev.active_ = NO;
  return nullptr;
}

// Money is not among these: `EVENT_TYPE_GET_MONEY` also ends in the exception.
void FixEvent::Grant(int command, int index, int count) {
  AppData& app = apdat();
  switch (command) {
    case EVENT_TYPE_GET_CHIP:
      app.chipModel_[index].Add(count);
      break;
    case EVENT_TYPE_GET_ITEM:
      app.consList_[index].Add(count);
      break;
    case EVENT_TYPE_GET_EQUIP:
      app.equipList_[index].Add(count);
      break;
    case EVENT_TYPE_GET_POINT:
      player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, index, count, GET_COIN_TYPE::IN_GAME);
      break;
    default:
      throw ArgumentException(String("no line ") + command + " grants anything");
  }
}

}  // namespace orvanta::data
