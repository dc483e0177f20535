#include "drive/game/game_commands.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>

#include "drive/driver.h"
#include "drive/game/fixture.h"
#include "drive/game/game_start.h"
#include "drive/game/text_room.h"
#include "drive/script.h"
#include "framework/core/property.h"
#include "framework/host/application.h"
#include "framework/host/form_manager_base.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gameutil/random.h"
#include "game/gameutil/time_of_day.h"
#include "game/island/building.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/store/market.h"
#include "game/world/search_course.h"
#include "game/world/vehicle.h"
#include "game/world/world_map.h"
#include "platform/engine/clock.h"

namespace orvanta {
namespace {

/// The level of the creatures that the driver's voyage battles meet.
constexpr int VOYAGE_LEVEL = 10;

using std::to_string;

std::string Date() {
  const SaveTime time = AppData::SplitSaveTime(apdat().GetSaveTime());
  return fmt::format("{}/{} {:02}:{:02}", time.year, time.month, time.clock / 100, time.clock % 100);
}

/// The battle in the background, or else the last one of the battle screen.
BattleForm* RunningBattle() { return player().frmBattle_ ? player().frmBattle_.get() : apdat().frmBattle_.get(); }

/// Finished buildings on the home island, of the kinds that are built on land.
int Buildings() {
  int count = 0;
  const Map& home = *player().GetHomeMap();
  for (int y = 0; y < home.GetHeightNum(); ++y) {
    for (int x = 0; x < home.GetWidthNum(); ++x) {
      const MapChip& chip = home.At(x, y);
      const data::ChipModel& model = chip.GetModel();
      count += chip.building_ && !chip.building_->IsBuild() && model.CheckBuildPlace(data::ChipModel::BUILD_PLACE_BUILD)
                   ? 1
                   : 0;
    }
  }
  return count;
}

/// The expedition: `none`, or its panel's step, its progress in percent and the events still ahead.
std::string SearchState() {
  const std::shared_ptr<SearchCourse>& run = player().searchCourse_;
  if (!run) return "none";
  return fmt::format("{} step {} at {}% events {}", run->IsActive() ? "active" : "inactive", run->processStep_,
                     run->GetSearchRatio(), run->event_.Size());
}

/// Each tour vehicle as its type, its model, its state and the opcode at the head of its queue, and on the home
/// island the cell under it.
std::string Vehicles() {
  std::string text = to_string(player().tourVehicle_.Size());
  for (const auto& vehicle : player().tourVehicle_) {
    text += fmt::format(" {}:{}:{}:{}", vehicle->GetModel().vehicleType_, vehicle->modelID_, vehicle->state_,
                        vehicle->GetScriptID());
    const MapChip* under = vehicle->IsMap() ? nullptr : vehicle->GetUnderChip();
    if (under != nullptr) text += fmt::format("@{},{}", under->GetAX(), under->GetAY());
  }
  return text;
}

/// FNV-1a, over the values that a game's course shows in.
class Digest {
 public:
  template <class T>
  void Add(T value) {
    uint64_t bits = 0;
    static_assert(sizeof(T) <= sizeof(bits));
    std::memcpy(&bits, &value, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ ((bits >> (8 * i)) & 0xFF)) * 0x100000001B3;
  }
  void Add(const std::string& text) {
    for (const char c : text) Add(c);
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325;
};

/// The clock, the calendar, the stores and the dice, then one hash each of everyone on the islands, the companions and
/// the screens: two runs that part show it in the next digest.
std::string StateDigest() {
  Digest people;
  for (const auto& kind : apdat().humans_) {
    for (const HumanPtr& human : kind) {
      for (const int value : {human->id_, human->type_, human->state_, human->processStep_, human->dir_, human->frame_,
                              human->moveState_}) {
        people.Add(value);
      }
      people.Add(human->x_);
      people.Add(human->y_);
    }
  }
  Digest party;
  for (const EnemyPtr& companion : player().enemyBox_) {
    for (const int value : {companion->id_, companion->Lv_, companion->battleHP_, companion->battleMP_,
                            static_cast<int>(companion->forceID_)}) {
      party.Add(value);
    }
  }
  Digest screens;
  if (const FormManagerBase* manager = IApplication::GetCurrentApp()->GetFormManager()) {
    for (const FormPtr& form : manager->GetForms()) screens.Add(form->ToString().ToUtf8());
  }
  return fmt::format(
      "time {} date {} money {} food {} wood {} medals {} dice {:016x} people {:016x} party {:016x} screens {:016x}",
      platform::Clock::MonotonicMicros(), Date(), player().GetMoney(), player().GetResearchPoint(Player::POINT_FOOD),
      player().GetResearchPoint(Player::POINT_WOOD), player().GetResearchPoint(Player::POINT_GOLD), DiceState(),
      people.Value(), party.Value(), screens.Value());
}

/// The species that each companion's id names, in box order, as the book shows them; after a companion whose own name
/// is another, that name in brackets, so that a save read with a table that numbers species otherwise shows it.
std::string CompanionSpecies() {
  std::string names;
  for (const EnemyPtr& companion : player().enemyBox_) {
    const String& species = apdat().enemyList_[companion->id_].name_;
    names += (names.empty() ? "" : ", ") + ShownName(species);
    if (companion->name_ != species) names += " (" + ShownName(companion->name_) + ")";
  }
  return names;
}

/// The species that the picture book shows as met or caught, in table order.
std::string SpeciesMet() {
  std::string names;
  for (const data::Enemy& species : apdat().enemyList_) {
    if (species.IsFind()) names += (names.empty() ? "" : ", ") + ShownName(species.name_);
  }
  return names.empty() ? "none" : names;
}

/// The areas that clearing or an event has taken off their islands' maps, in table order.
std::string RemovedAreas() {
  std::string names;
  for (const data::Area& area : apdat().areaList_) {
    if (area.IsRemoved()) names += (names.empty() ? "" : ", ") + ShownName(area.name_);
  }
  return names.empty() ? "none" : names;
}

const std::map<std::string, std::string (*)()> VALUES = {
    {"money", [] { return to_string(player().GetMoney()); }},
    {"food", [] { return to_string(player().GetResearchPoint(Player::POINT_FOOD)); }},
    {"wood", [] { return to_string(player().GetResearchPoint(Player::POINT_WOOD)); }},
    {"medals", [] { return to_string(player().GetResearchPoint(Player::POINT_GOLD)); }},
    {"date", Date},
    {"play-time", [] { return to_string(player().playTime_); }},
    {"year", [] { return to_string(apdat().save_->ints[SAVEI_YEAR]); }},
    {"month", [] { return to_string(apdat().save_->ints[SAVEI_MONTH]); }},
    {"island", [] { return ShownName(player().islandName_); }},
    {"slot", [] { return to_string(AppData::currentSaveSlot_); }},
    {"residents", [] { return to_string(apdat().humans_[HUMAN_RESIDENT].Size()); }},
    {"guests", [] { return to_string(apdat().humans_[HUMAN_GUEST].Size()); }},
    {"companions", [] { return to_string(player().enemyBox_.Size()); }},
    {"companion-species", CompanionSpecies},
    {"species-met", SpeciesMet},
    {"removed-areas", RemovedAreas},
    {"party", [] { return to_string(player().GetForce().Size()); }},
    {"masters", [] { return to_string(player().GetMasterSize()); }},
    {"battle-frame", [] { return RunningBattle() ? to_string(RunningBattle()->loopFrame_) : std::string("none"); }},
    {"battle-state", [] { return RunningBattle() ? to_string(RunningBattle()->state_) : std::string("none"); }},
    {"battle-end", [] { return RunningBattle() ? to_string(RunningBattle()->endState_) : std::string("none"); }},
    {"buildings", [] { return to_string(Buildings()); }},
    {"houses", [] { return to_string(player().GetHomeMap()->housePos_.Size()); }},
    {"search", SearchState},
    {"caskets", [] { return to_string(player().reserveCasket_.Size()); }},
    {"vehicles", Vehicles},
    {"digest", StateDigest},
};

/// By the names of their kinds.
const std::map<std::string, SubFormPtr (*)()> UNOPENED = {
    {"CheckMarketList", CreateCheckMarketList},
    {"ReceivedMarket",
     [] {
       MarketConvert::MarketConvertData pack;
       pack.type_ = MarketConvert::MarketConvertData::TYPE_MEDAL_35;
       pack.showNameJapanese_ = "ﾒﾀﾞﾙ35枚";
       pack.showNameEnglish_ = "35 Medals";
       return CreateRecivedMarket(pack);
     }},
    {"MarketNotes", CreateMarketNotes},
    {"AdOffShop", CreateAdOffShop},
    {"BonusOldpurchase", [] { return CreateBonusOldPurchase(12); }},
    {"InstallBonus", CreateInstallBonus},
    {"Lineup", CreateLineupInfo},
    {"UserSend", CreateUserSend},
    {"PassDecode", CreatePassDecode},
    {"RecoveryReceive", CreateRecoveryReceive},
};

/// The fixed event that the command names by its id, in a game.
data::FixEvent& FindEvent(Arguments& args) {
  const int id = args.Int();
  args.End();
  if (!apdat().save_ || !apdat().player_) throw DriverError("no game is in progress");
  data::FixEvent* event = apdat().eventList_.Find(id);
  if (event == nullptr) throw DriverError("there is no event " + to_string(id));
  return *event;
}

}  // namespace

int TopSubType() {
  const FormManager& forms = FormManager::GetInstance();
  if (forms.IsFormChanging()) return -1;
  const auto* sub = dynamic_cast<const SubForm*>(forms.GetTopForm().get());
  return sub != nullptr && sub->IsAlive() ? sub->type_ : -1;
}

bool IsReport(int type) {
  switch (type) {
    case TYPE_TALK:
    case TYPE_EVENT:
    case TYPE_NEWS:
    case TYPE_GAME_EVENT:
    case TYPE_RESEARCH_END:
    case TYPE_SEARCH_END:
    case TYPE_FIND_AREA:
    case TYPE_FIND_ISLAND:
    case TYPE_BREAK_AREA:
    case TYPE_OPEN_ROAD:
    case TYPE_ARRIVE_ISLAND:
    case TYPE_ISLAND_ALL_CLEAR:
    case TYPE_BATTLE_WIN:
    case TYPE_GOLD_GET_DIALOG:
    case TYPE_PLAY_BONUS:
      return true;
    default:
      return false;
  }
}

void ReadAwayReports(Driver& driver, std::ostream& out, int settle) {
  const int limit = settle + 2000;
  int quiet = 0;
  for (int frames = 0;; ++frames) {
    const int type = TopSubType();
    const bool report = IsReport(type) && !driver.IsDialogOpen();
    if (!report && quiet >= settle) return;
    if (frames >= limit) throw DriverError("reports still came after " + to_string(limit) + " frames");
    if (!report) {
      ++quiet;
      driver.Frames(1);
      continue;
    }
    quiet = 0;
    // What it says, past the figures of the status bar.
    std::string said;
    for (const platform::DrawnText& text : driver.Texts()) {
      if (text.rect.y > 100 && said.size() < 100) said += " / " + text.text;
    }
    out << "read " << KindOf(static_cast<SubFormType>(type)).name << (said.empty() ? "" : ": " + said.substr(3))
        << '\n';
    driver.Key("select");
    driver.Frames(2);
    frames += 3;
  }
}

std::string ShownName(const String& name) { return Language::TranslateText(name, false).ToUtf8(); }

std::string GetGameValue(const std::string& name) {
  const auto found = VALUES.find(name);
  if (found == VALUES.end()) {
    std::string names;
    for (const auto& value : VALUES) names += " " + value.first;
    throw DriverError("no value is called " + name + "; there are" + names);
  }
  if (!apdat().save_ || !apdat().player_) throw DriverError("no game is in progress");
  return found->second();
}

void AddGameCommands(Script& script) {
  Driver& driver = script.GetDriver();
  script.AddCommand("title", [&driver](Arguments& args, std::ostream&) {
    args.End();
    BootToTitle(driver);
  });
  script.AddCommand("new-game", [&driver](Arguments& args, std::ostream&) {
    args.End();
    BootToTitle(driver);
    EnterNewGame(driver);
  });
  script.AddCommand("fixture NAME", [&driver](Arguments& args, std::ostream&) {
    const std::string name = args.Word();
    args.End();
    const std::optional<Stage> stage = StageNamed(name);
    if (!stage) throw DriverError("no fixture is called " + name + "; there are early, middle and late");
    BootToTitle(driver);
    EnterFixture(driver, *stage);
  });
  // An expedition's battle against a group, as the expedition starts it: on the course of that id, whose area's level
  // the creatures take, or else on the first course that has an area. `sailing` and `flying` start it as a group met
  // on a voyage does instead, on the sea's stage or the sky's.
  script.AddCommand("battle GROUP [background] [on COURSE | sailing | flying]", [](Arguments& args, std::ostream&) {
    const int group = args.Int();
    bool background = false;
    int courseID = -1;
    int voyage = -1;
    while (!args.IsEmpty()) {
      const std::string word = args.Word();
      if (word == "background") {
        background = true;
      } else if (word == "on") {
        courseID = args.Count();
      } else if (word == "sailing" || word == "flying") {
        voyage = word == "flying";
      } else {
        throw DriverError("expected background, on COURSE, sailing or flying, not " + word);
      }
    }
    if (!apdat().groupList_.Has(group)) throw DriverError("there is no group " + to_string(group));
    if (voyage >= 0) {
      if (background) throw DriverError("a voyage's battle goes to the background only when battles are automatic");
      Encounter met;
      met.groupID = group;
      met.lv = VOYAGE_LEVEL;
      StartSailingBattle(met, voyage == 1);
      return;
    }
    for (data::Course& course : apdat().courseList_) {
      if (!course.GetArea() || (courseID >= 0 && course.id_ != courseID)) continue;
      StartSearchBattle(course, group, 1, background);
      return;
    }
    throw DriverError(courseID >= 0 ? "no course " + to_string(courseID) + " has an area" : "no course has an area");
  });
  // An expedition along the course of that id, or else the first course that has an area, as departing from its area
  // starts it: the party pays the food that the area asks, and sets out from the island where it stands.
  script.AddCommand("expedition [on COURSE]", [](Arguments& args, std::ostream&) {
    int courseID = -1;
    if (!args.IsEmpty()) {
      const std::string word = args.Word();
      if (word != "on") throw DriverError("expected on COURSE, not " + word);
      courseID = args.Count();
    }
    args.End();
    if (!apdat().save_ || !apdat().player_) throw DriverError("no game is in progress");
    for (data::Course& course : apdat().courseList_) {
      data::Area* area = course.GetArea();
      if (area == nullptr || (courseID >= 0 && course.id_ != courseID)) continue;
      Player& me = player();
      const data::Island& island = area->GetIsLand();
      if (!me.human_->map_ || me.human_->map_->id_ != island.mapIndex_) {
        throw DriverError("the course " + to_string(course.id_) + " is on " + island.GetName().ToUtf8() +
                          ", where the party is not");
      }
      const int cost = area->GetDepartureCost();
      const int food = me.GetResearchPoint(Player::POINT_FOOD);
      if (food < cost) {
        throw DriverError("the departure asks " + to_string(cost) + " food, and the island has " + to_string(food));
      }
      me.GoSearchArea(course);
      me.AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_FOOD, -cost, GET_COIN_TYPE::IN_GAME);
      return;
    }
    throw DriverError(courseID >= 0 ? "no course " + to_string(courseID) + " has an area" : "no course has an area");
  });
  // A fixed event by its id, run at once as a tutorial is: every screen up to its first wait is pushed, the last on
  // top.
  script.AddCommand("event ID", [](Arguments& args, std::ostream&) {
    data::FixEvent& event = FindEvent(args);
    if (!event.ExeEvent()) throw DriverError("the event " + to_string(event.id_) + " is spent");
  });
  // A fixed event by its id, queued as the island queues one whose conditions hold: the main screen runs it after
  // those already queued, one screen at a time.
  script.AddCommand("queue-event ID", [](Arguments& args, std::ostream&) {
    data::FixEvent& event = FindEvent(args);
    if (!event.StartEvent()) throw DriverError("the event " + to_string(event.id_) + " is spent");
  });
  // Guests coming ashore at the home island's first wharf, as a ship from another island lands them. They take the
  // characters of the table in turn, since an island's own guests may not be found yet.
  script.AddCommand("guests N", [](Arguments& args, std::ostream&) {
    const int count = args.Int();
    args.End();
    if (!apdat().save_ || !apdat().player_) throw DriverError("no game is in progress");
    const ChipList& wharves = player().GetHomeMap()->ports_[data::ChipModel::VEHICLE_PORT_WHARF];
    if (wharves.IsEmpty()) throw DriverError("the home island has no wharf");
    const data::Island* from = nullptr;
    for (const data::Island& island : apdat().islandList_) {
      if (!island.IsHome() && from == nullptr) from = &island;
    }
    const data::VehicleModel* ship = nullptr;
    for (const data::VehicleModel& model : apdat().vehicleList_) {
      if (model.moveType_ == data::VehicleModel::MOVE_TYPE_SEA && ship == nullptr) ship = &model;
    }
    Vehicle vehicle;
    if (from == nullptr || ship == nullptr || !vehicle.Init(ship->id_, from->id_)) {
      throw DriverError("no ship sails from another island");
    }
    const MapChip& wharf = *wharves[0];
    Vector<const data::Character*> characters;
    for (const data::Character& character : apdat().charList_) characters.Add(&character);
    for (int i = 0; i < count && !characters.IsEmpty(); ++i) {
      vehicle.AddGuest(*characters[i % characters.Size()], wharf.GetAX(), wharf.GetAY(), 0, 0, ship->id_);
    }
  });
  // Sets the food in store, as if the island had gathered or eaten it; within its limit.
  script.AddCommand("set-food N", [](Arguments& args, std::ostream&) {
    const int food = args.Count();
    args.End();
    if (!apdat().save_ || !apdat().player_) throw DriverError("no game is in progress");
    Player& me = player();
    me.AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_FOOD, food - me.GetResearchPoint(Player::POINT_FOOD));
  });
  // Moves the calendar, as if the game had been played up to then: "5/11 07:00" is 7 o'clock of month 11 of year 5.
  script.AddCommand("set-date YEAR/MONTH HH:MM", [](Arguments& args, std::ostream&) {
    const std::string date = args.Word();
    const std::string clock = args.Word();
    args.End();
    if (!apdat().save_ || !apdat().player_) throw DriverError("no game is in progress");
    int year = 0;
    int month = 0;
    int hour = 0;
    int minute = 0;
    if (std::sscanf(date.c_str(), "%d/%d", &year, &month) != 2 ||
        std::sscanf(clock.c_str(), "%d:%d", &hour, &minute) != 2 || year < 1 || month < 1 || month > 12 || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59) {
      throw DriverError("expected a date such as 5/11 07:00, not " + date + " " + clock);
    }
    Vector<int>& ints = apdat().save_->ints;
    ints[SAVEI_YEAR] = year;
    ints[SAVEI_MONTH] = month;
    ints[SAVEI_SEC] = hour * TIME_HOUR + minute * TIME_HOUR / 60;
  });
  // Fails unless every text of the last frame stands whole in its window or box, and names those that do not.
  script.AddCommand("expect-fit", [&driver](Arguments& args, std::ostream& out) {
    args.End();
    const std::vector<std::string> faults = MisplacedTexts(driver);
    for (const std::string& fault : faults) out << fault << '\n';
    if (!faults.empty()) throw DriverError(to_string(faults.size()) + " texts or boxes are out of place");
  });
  // The screens that no other screen opens yet, over whatever is on top.
  script.AddCommand("open KIND", [](Arguments& args, std::ostream&) {
    const std::string kind = args.Word();
    args.End();
    const auto found = UNOPENED.find(kind);
    if (found == UNOPENED.end()) {
      std::string names;
      for (const auto& entry : UNOPENED) names += " " + entry.first;
      throw DriverError("no screen to open is called " + kind + "; there are" + names);
    }
    if (!apdat().save_ || !apdat().player_) throw DriverError("no game is in progress");
    FormManager::GetInstance().Push(found->second());
  });
  // The cursor, and the view that follows it, on a cell of the island shown or of the chart, as the player's keys
  // would bring it there.
  script.AddCommand("look COLUMN ROW", [](Arguments& args, std::ostream&) {
    const int column = args.Count();
    const int row = args.Count();
    args.End();
    if (!apdat().save_ || !apdat().player_ || !apdat().frmGame_) throw DriverError("no game is in progress");
    GameForm& game = *apdat().frmGame_;
    if (game.mode_ == GameForm::MODE_MAP) {
      const WorldChip* cell = apdat().worldMap_->GetAryMapChip(column, row);
      if (cell == nullptr) throw DriverError("the chart has no cell " + to_string(column) + "," + to_string(row));
      game.SetCursor(cell->drawX_ + WorldMap::CHIP_W / 2, cell->drawY_ + WorldMap::CHIP_H / 2);
      return;
    }
    const MapChip* cell = player().GetCurrentMap()->GetAryMapChip(column, row);
    if (cell == nullptr) throw DriverError("the island has no cell " + to_string(column) + "," + to_string(row));
    game.SetCursor(cell->GetDrawX() + 30, cell->GetDrawHeightY() + 15);
  });
  // Every talk, report and event that comes up is read away as the player would, with select, until none has come for
  // that many frames, or a second.
  script.AddCommand("read-away [FRAMES]", [&driver](Arguments& args, std::ostream& out) {
    const int settle = args.IsEmpty() ? 30 : args.Count();
    args.End();
    if (!apdat().save_ || !apdat().player_) throw DriverError("no game is in progress");
    ReadAwayReports(driver, out, settle);
  });
  script.AddCommand("get NAME", [](Arguments& args, std::ostream& out) {
    const std::string name = args.Word();
    args.End();
    out << GetGameValue(name) << '\n';
  });
  script.AddCommand("expect NAME VALUE", [](Arguments& args, std::ostream&) {
    const std::string name = args.Word();
    const std::string expected = args.Text();
    const std::string actual = GetGameValue(name);
    if (actual != expected) throw DriverError(name + " is " + actual + ", not " + expected);
  });
}

}  // namespace orvanta
