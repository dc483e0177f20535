#include "drive/game/fixture.h"

#include <algorithm>
#include <array>

#include "framework/core/property.h"
#include "game/gamedata/area.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/research.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/trophy.h"
#include "game/gamedata/vehicle_model.h"
#include "game/island/building.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"

namespace orvanta {
namespace {

using data::ChipModel;

/// What sets the stages apart.
struct Plan {
  int year = 1;
  int month = 4;
  int64_t money = 0;
  int gold = 0;
  int builtEvery = 0;  ///< Builds every n-th free cell; 0 builds nothing.
  int residents = 0;   ///< At most; the late game fills every house.
  int companions = 0;  ///< Besides the first one, at most.
  int companionLv = 1;
  int masters = 0;
  std::array<int, 8> flags{};
  int flagCount = 0;
  /// Years of play behind it: the study's projects, the shops' wares, the catches and the trophies that they bring.
  bool seasoned = false;
};

constexpr Plan MIDDLE = {
    .year = 2,
    .month = 8,
    .money = 30'000,
    .gold = 40,
    .builtEvery = 4,
    .residents = 4,
    .companions = 3,
    .companionLv = 12,
    .masters = 1,
    .flags = {Player::FLAG_RESEARCH_OK, Player::FLAG_WORLD_MAP_OK, Player::FLAG_ROAD_OK, Player::FLAG_ITEM_SHOP_OK},
    .flagCount = 4};

constexpr Plan LATE = {
    .year = Player::GAME_END_YEAR,
    .month = 11,
    .money = 2'500'000,
    .gold = 300,
    .builtEvery = 1,
    .residents = 1'000,
    .companions = Player::ENEMY_BOX_MAX - 1,
    .companionLv = 40,
    .masters = 5,
    .flags = {Player::FLAG_RESEARCH_OK, Player::FLAG_WORLD_MAP_OK, Player::FLAG_ROAD_OK, Player::FLAG_RAIL_ROAD_OK,
              Player::FLAG_ITEM_SHOP_OK, Player::FLAG_GACHA_OK, Player::FLAG_GOLD_SHOP_OK, Player::FLAG_MASTER_OK},
    .flagCount = 8,
    .seasoned = true};

/// The models that the build menu offers and that stand on plain land, houses first.
Vector<const ChipModel*> Buildings() {
  Vector<const ChipModel*> homes;
  Vector<const ChipModel*> others;
  for (const ChipModel& model : apdat().chipModel_) {
    const bool building = model.CheckBuildPlace(ChipModel::BUILD_PLACE_BUILD) && !model.IsRemovalTool() &&
                          model.GetBuildType() == ChipModel::BUILD_TYPE_BUILD && !model.IsWater();
    if (!building) continue;
    (model.IsHouseChip() ? homes : others).Add(&model);
  }
  for (const ChipModel* model : others) homes.Add(model);
  return homes;
}

/// What a player builds for the creatures: a den for each companion and a dojo for each master, and no more.
struct Quota {
  int dens = 0;
  int dojos = 0;
};

bool IsDen(const ChipModel& model) { return model.CheckOriginalType(ChipModel::TYPE_ENEMY_HOUSE); }
bool IsDojo(const ChipModel& model) { return model.CheckOriginalType(ChipModel::TYPE_DOJO); }

/// Builds, finished, on every n-th cell that takes a building: first the quota's dens and dojos, then the other
/// models in turn, as far as the cell allows them.
void Build(Map& map, int every, Quota quota) {
  Vector<const ChipModel*> models = Buildings();
  if (every <= 0 || models.IsEmpty()) return;
  const auto den = std::ranges::find_if(models, [](const ChipModel* m) { return IsDen(*m); });
  const auto dojo = std::ranges::find_if(models, [](const ChipModel* m) { return IsDojo(*m); });
  const ChipModel* firstDen = den != models.end() ? *den : nullptr;
  const ChipModel* firstDojo = dojo != models.end() ? *dojo : nullptr;
  const ChipModel& probe = *models[0];
  models.RemoveIf([](const ChipModel* m) { return IsDen(*m) || IsDojo(*m); });
  int free = 0;
  int next = 0;
  for (int y = 0; y < map.GetHeightNum(); ++y) {
    for (int x = 0; x < map.GetWidthNum(); ++x) {
      MapChip& chip = map.At(x, y);
      if (!chip.CheckBuild(&probe) || free++ % every != 0) continue;
      const ChipModel* wanted = nullptr;
      if (quota.dens > 0 && firstDen && chip.CheckBuild(firstDen)) {
        wanted = firstDen;
        --quota.dens;
      } else if (quota.dojos > 0 && firstDojo && chip.CheckBuild(firstDojo)) {
        wanted = firstDojo;
        --quota.dojos;
      }
      for (int tried = 0; wanted == nullptr && tried < models.Size(); ++tried) {
        const ChipModel& model = *models[next++ % models.Size()];
        if (chip.CheckBuild(&model)) wanted = &model;
      }
      if (wanted == nullptr) continue;
      chip.Build(wanted->id_);
      chip.building_->build_ = NO;
    }
  }
  map.UpdataMapInfo(false);
}

int FreeHouses(const Map& map) {
  int free = 0;
  for (const MapChip* house : map.housePos_) free += house->building_ && house->building_->IsEmptyHouse() ? 1 : 0;
  return free;
}

void AddResidents(int most) {
  const auto& characters = apdat().charList_;
  Player& p = player();
  for (int added = 0, id = 1; added < most && characters.Size() > 1; ++id) {
    if (FreeHouses(*p.GetHomeMap()) == 0 && added > 0) break;
    const int character = 1 + (id - 1) % (characters.Size() - 1);
    if (!characters.Has(character)) continue;
    p.AddMapResident(character);
    ++added;
  }
}

/// Species that may be met, in table order, each at least once, for as many companions as asked.
void AddCompanions(int most, int lv) {
  Vector<int> species;
  for (const data::Enemy& row : apdat().enemyList_) species.Add(row.id_);
  if (species.IsEmpty()) return;
  Player& p = player();
  for (int i = 0; i < most; ++i) {
    const EnemyPtr creature = apdat().enemyList_[species[i % species.Size()]].GetInitEnemy(lv);
    // What a companion of that level has learnt on the way.
    creature->LearnSkill(true);
    creature->SetForceID(p.GetForce().Size() < p.GetForceMax() ? p.GetForce().Size() : data::Enemy::NO_FORCE);
    apdat().enemyList_[creature->id_].isCapture_ = YES;
    p.AddEnemyBox(creature);
    p.AddMapEnemy(creature);
  }
  // The first companion came before its den was built.
  for (const HumanPtr& companion : apdat().humans_[HUMAN_ENEMY]) {
    if (companion->homeX_ != -1) continue;
    for (MapChip* den : p.GetHomeMap()->enemyHousePos_) {
      if (!den->building_->IsEmptyHouse()) continue;
      companion->homeX_ = static_cast<int16_t>(den->GetAX());
      companion->homeY_ = static_cast<int16_t>(den->GetAY());
      den->building_->humanHouseID_ = companion->id_;
      break;
    }
  }
  p.SetEnemyFriend();
}

/// Straight into the list: the way through `AddMaster` announces each one. Each lives in a dojo of its own.
void AddMasters(int most) {
  Vector<Master>& masters = player().masterList_;
  Vector<const MapChip*> dojos;
  for (const MapChip& chip : player().GetHomeMap()->mapchips_) {
    if (chip.building_ && IsDojo(chip.GetModel())) dojos.Add(&chip);
  }
  for (const data::Enemy& row : apdat().enemyList_) {
    if (masters.Size() >= most) break;
    const int n = masters.Size();
    const MapChip* dojo = n < dojos.Size() ? dojos[n] : nullptr;
    masters.Add({.modelID = row.id_,
                 .lv = 10 + n,
                 .personality = n % data::Enemy::PERSONALITY_TYPE_END,
                 .wise = 1 + n,
                 .homeX = dojo ? dojo->GetAX() : -1,
                 .homeY = dojo ? dojo->GetAY() : -1,
                 .id = n});
  }
}

/// The raft, and the research that gave it done: a game that has come to the chart has sailed on it.
void OwnRaft() {
  for (data::Survival& tool : apdat().survivalList_) {
    if (tool.searchPlace_ != data::Survival::TYPE_MOVE_SEA) continue;
    tool.Find();
    for (data::Research& research : apdat().researchList_) {
      for (const data::Research::ResearchInfo& step : research.info_) {
        for (const data::Research::ResearchInfo::Find& find : step.findScript_) {
          if (find.kind != data::Research::ResearchInfo::GET_SURVIVAL || find.id != tool.id_) continue;
          research.MarkFound();
          research.end_ = research.info_.Size();
        }
      }
    }
  }
}

/// What a project's step finds, as the study hands it over, but without its report and its event.
void Grant(const data::Research::ResearchInfo& step) {
  using Step = data::Research::ResearchInfo;
  AppData& app = apdat();
  for (const Step::Find& find : step.findScript_) {
    if (find.kind == Step::GET_SURVIVAL) app.survivalList_[find.id].Find();
    if (find.kind == Step::GET_BUILD) app.chipModel_[find.id].Add(std::max(find.count, 1));
    if (find.kind == Step::GET_ITEM) app.consList_[find.id].Add(find.count);
    if (find.kind == Step::GET_EQUIP) app.equipList_[find.id].Add(1);
  }
}

/// The study after years of work: every project revealed, all but the last two finished with what they found, and
/// wood in the first of those two. A project that repeats has been done a few times.
void StudyTheYears() {
  Vector<data::Research*> projects;
  for (data::Research& research : apdat().researchList_) projects.Add(&research);
  for (int i = 0; i < projects.Size(); ++i) {
    data::Research& research = *projects[i];
    research.MarkFound();
    if (i >= projects.Size() - 2) continue;
    if (research.IsRepeatable()) {
      for (int done = 0; done < 3; ++done) Grant(research.GetNowInfo());
      continue;
    }
    for (; research.end_ < research.info_.Size(); ++research.end_) Grant(research.info_[research.end_]);
  }
  if (projects.Size() >= 2) {
    data::Research& running = *projects[projects.Size() - 2];
    running.investPoint_ = std::max(running.GetCost() / 10, 1);
    running.progressPoint_ = running.GetCost() / 2;
  }
}

/// The shops' wares of the lower ranks bought over the years, in the bag; and the party dressed from them, each in the
/// pieces that it can wear, the strongest first.
void StockTheBag() {
  for (data::Consumables& item : apdat().consList_) {
    if (item.shopRank_ >= 0 && item.shopRank_ <= 2) item.Add(5);
  }
  Vector<data::Equip*> pieces;
  for (data::Equip& piece : apdat().equipList_) {
    if (piece.shopRank_ >= 0 && piece.shopRank_ <= 3) {
      piece.Add(Player::FORCE_MAX);
      pieces.Add(&piece);
    }
  }
  const auto strength = [](const data::Equip* piece) {
    int sum = 0;
    for (int type = 0; type < data::Equip::PARAM_END; ++type) sum += piece->GetParam(type);
    return sum;
  };
  std::ranges::stable_sort(pieces,
                           [&](const data::Equip* a, const data::Equip* b) { return strength(a) > strength(b); });
  for (const EnemyPtr& member : player().GetForce()) {
    for (data::Equip* piece : pieces) member->Equip(*piece);
  }
}

/// Every companion was caught, and a few more that were let go or traded; each of their kinds has been beaten too.
/// The trophies whose conditions hold by now were won along the way.
void RecordTheCatches(const Plan& plan) {
  Player& p = player();
  p.allCaptureNum_ = p.enemyBox_.Size() + 6;
  for (const EnemyPtr& companion : p.enemyBox_) {
    data::Enemy& species = apdat().enemyList_[companion->id_];
    species.downMaxLv_ = static_cast<int16_t>(std::max<int>(species.downMaxLv_, companion->Lv_));
  }
  for (data::Trophy& trophy : apdat().trophyList_) {
    if (trophy.CheckTerm()) trophy.SetClearTime(plan.year, plan.month - 1);
  }
}

/// The lasting marks of an event that years of play have run: islands shown and charted, areas and courses opened,
/// investments offered. Its talks and screens are long past, and it does not start again.
void Settle(data::FixEvent& event) {
  using data::FixEvent;
  AppData& app = apdat();
  for (const Vector<int>& line : event.moveScript_) {
    switch (line[0]) {
      case FixEvent::EVENT_TYPE_RELEASE_HIDE:
        app.islandList_[line[1]].hide_ = NO;
        break;
      case FixEvent::EVENT_TYPE_RELEASE_SEA_HIDE:
        app.islandList_[line[1]].hideSea_ = NO;
        break;
      case FixEvent::EVENT_TYPE_AREA_OPEN:
        app.areaList_[line[1]].hide_ = NO;
        break;
      case FixEvent::EVENT_TYPE_COURSE_OPEN:
        app.courseList_[line[1]].hide_ = NO;
        break;
      case FixEvent::EVENT_TYPE_ISLAND_INVEST_OK:
        app.islandList_[line[1]].investOk_[line[2]] = YES;
        break;
      default:
        break;
    }
  }
  event.exeNum_ = std::max(event.exeNum_, 1);
}

bool Finds(const data::FixEvent& event) {
  return std::ranges::any_of(event.moveScript_, [](const Vector<int>& line) {
    return line[0] == data::FixEvent::EVENT_TYPE_RELEASE_SEA_HIDE ||
           line[0] == data::FixEvent::EVENT_TYPE_ISLAND_INVEST_OK;
  });
}

/// The route that a step of an island's traffic ladder opens, when that is all it does: the move type of its vehicle,
/// or -1.
int RouteOpened(const data::FixEvent& event) {
  using data::FixEvent;
  using data::VehicleModel;
  int route = -1;
  for (const Vector<int>& line : event.moveScript_) {
    switch (line[0]) {
      case FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_SHIP_OK:
        route = VehicleModel::MOVE_TYPE_SEA;
        break;
      case FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_ROAD_OK:
        route = VehicleModel::MOVE_TYPE_ROAD;
        break;
      case FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_RAILROAL_OK:
        route = VehicleModel::MOVE_TYPE_RAILROAD;
        break;
      case FixEvent::EVENT_TYPE_EV_MSG:
        break;
      default:
        return -1;
    }
  }
  return route;
}

/// The first step of an island's population ladder, which brings its first guest to light.
void MeetTheFirstGuest(data::Island& island) {
  if (!island.investOk_.HasIndex(data::Island::INVEST_TYPE_POPULATION) ||
      island.investOk_[data::Island::INVEST_TYPE_POPULATION] != YES) {
    return;
  }
  const auto& ladder = island.investEnvent_[data::Island::INVEST_TYPE_POPULATION];
  int& step = island.investEnventStep_[data::Island::INVEST_TYPE_POPULATION];
  if (step != 0 || ladder.IsEmpty()) return;
  data::FixEvent& event = apdat().eventList_[ladder[0].event];
  const bool onlyGuests = std::ranges::all_of(event.moveScript_, [](const Vector<int>& line) {
    return line[0] == data::FixEvent::EVENT_TYPE_ISLAND_INVEST_ADD_GUEST;
  });
  if (!onlyGuests || event.moveScript_.IsEmpty()) return;
  ++island.addGuestNum_;
  for (data::Character* guest : island.GetGuest()) {
    if (guest->IsFound()) continue;
    guest->MarkFound();
    break;
  }
  event.exeNum_ = std::max(event.exeNum_, 1);
  ++step;
}

/// Every island found and landed on, as the events that show them and greet the party left them, and its first guest
/// met. On each traffic ladder the steps that open the sea routes, and the road and the railway that the flags say
/// are open, are taken, each with its first vehicle; the upgrades, the air routes and the other ladders are left to
/// climb.
void ChartTheIslands() {
  AppData& app = apdat();
  Player& p = player();
  for (data::FixEvent& event : app.eventList_) {
    if (Finds(event)) Settle(event);
  }
  for (data::Island& island : app.islandList_) {
    if (island.IsHome() || island.IsHide() || island.IsHideSea()) continue;
    island.firstArrive_ = YES;
    MeetTheFirstGuest(island);
    if (!island.investOk_.HasIndex(data::Island::INVEST_TYPE_TRAFFIC) ||
        island.investOk_[data::Island::INVEST_TYPE_TRAFFIC] != YES) {
      continue;
    }
    const auto& ladder = island.investEnvent_[data::Island::INVEST_TYPE_TRAFFIC];
    int& step = island.investEnventStep_[data::Island::INVEST_TYPE_TRAFFIC];
    while (ladder.HasIndex(step)) {
      data::FixEvent& event = app.eventList_[ladder[step].event];
      const int route = RouteOpened(event);
      const bool open =
          route == data::VehicleModel::MOVE_TYPE_SEA ||
          (route == data::VehicleModel::MOVE_TYPE_ROAD && p.CheckEventFlag(Player::FLAG_ROAD_OK)) ||
          (route == data::VehicleModel::MOVE_TYPE_RAILROAD && p.CheckEventFlag(Player::FLAG_RAIL_ROAD_OK));
      if (!open) break;
      int& level = route == data::VehicleModel::MOVE_TYPE_SEA    ? island.visitShipLv_
                   : route == data::VehicleModel::MOVE_TYPE_ROAD ? island.visitCarLv_
                                                                 : island.visitTrainLv_;
      level = 0;
      island.AddNewVehicle(route);
      event.exeNum_ = std::max(event.exeNum_, 1);
      ++step;
    }
  }
  p.UpdataMapInfo();
}

/// The explanations, which code starts and which only talk, have each been heard by now: those of first times, and
/// those that code shows only until they have been.
void HearTheTips() {
  using data::FixEvent;
  for (FixEvent& event : apdat().eventList_) {
    const bool onlyTalks = std::ranges::all_of(event.moveScript_, [](const Vector<int>& line) {
      return line[0] == FixEvent::EVENT_TYPE_TALK || line[0] == FixEvent::EVENT_TYPE_DELAY;
    });
    if (event.termScript_.IsEmpty() && !event.moveScript_.IsEmpty() && onlyTalks) {
      event.exeNum_ = std::max(event.exeNum_, 1);
    }
  }
}

/// On the home island and every island landed on, the first open area has been walked to its end once, as its
/// first course.
void WalkTheFirstAreas() {
  AppData& app = apdat();
  for (const data::Island& island : app.islandList_) {
    if (!island.IsHome() && !island.HasArrived()) continue;
    for (const int index : island.area_) {
      const data::Area& area = app.areaList_[index];
      if (area.IsHide() || area.course_.IsEmpty()) continue;
      data::Course& first = app.courseList_[area.course_[0]];
      first.clearNum_ = std::max(first.clearNum_, 1);
      break;
    }
  }
}

void Advance(const Plan& plan) {
  Player& p = player();
  Property& save = *apdat().save_;
  save.ints[SAVEI_YEAR] = plan.year;
  save.ints[SAVEI_MONTH] = plan.month;
  for (int i = 0; i < plan.flagCount; ++i) p.EventFlagOn(plan.flags[i]);
  if (p.CheckEventFlag(Player::FLAG_WORLD_MAP_OK)) OwnRaft();

  // The opening talk is long past. Benchmarks that keep events away empty their table.
  if (data::FixEvent* firstTalk = apdat().eventList_.Find(data::EV_FIRST_TALK)) firstTalk->exeNum_ = 1;
  Build(*p.GetHomeMap(), plan.builtEvery, {.dens = plan.companions + 1, .dojos = plan.masters});
  p.UpdataMapInfo();
  AddResidents(plan.residents);
  AddCompanions(plan.companions, plan.companionLv);
  AddMasters(plan.masters);

  p.AddMoney(Player::MONEY_TYPE_OTHER, plan.money - p.GetMoney());
  for (const int point : {Player::POINT_FOOD, Player::POINT_WOOD}) {
    p.AddResearchPoint(Player::RESEARCH_ADD_OTHER, point, p.GetResearchPointMax(point));
  }
  p.AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, plan.gold - p.GetGoldPoint());
  if (plan.seasoned) {
    ChartTheIslands();
    WalkTheFirstAreas();
    HearTheTips();
    StudyTheYears();
    StockTheBag();
    RecordTheCatches(plan);
  }
}

}  // namespace

std::optional<Stage> StageNamed(std::string_view name) {
  if (name == "early") return Stage::Early;
  if (name == "middle") return Stage::Middle;
  if (name == "late") return Stage::Late;
  return std::nullopt;
}

void SetUpFixture(Stage stage, const NewGameOptions& options) {
  SetUpNewGame(options);
  if (stage == Stage::Middle) Advance(MIDDLE);
  if (stage == Stage::Late) Advance(LATE);
}

void EnterFixture(Driver& driver, Stage stage) {
  EnterGame(driver, [stage] { SetUpFixture(stage); });
}

}  // namespace orvanta
