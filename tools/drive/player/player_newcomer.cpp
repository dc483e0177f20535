// The newcomer: a player who knows only what the screens show and what the talks and tips suggest. It follows the
// guide's advice once it has read it, uses the menus' obvious rows, and judges by the stores, costs and health that
// the screen shows; it never looks into the tables for what a course, a plant or a project brings. Its figures tell
// whether a new player finds something to do at every turn.

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "drive/player/player_common.h"
#include "drive/player/test_player.h"
#include "game/world/search_course.h"

namespace orvanta {

namespace {

/// Play time, as the log prints it.
std::string PlayTime(int frames) {
  const int seconds = frames / std::max(FormManager::GetInstance().GetTargetFps(), 1);
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// Whether the leader holds a tool of any kind that works on the trail.
bool HasTrailTool() {
  const Player& me = player();
  return me.GetSurvival(data::Survival::TYPE_BREAK_WOOD) != nullptr ||
         me.GetSurvival(data::Survival::TYPE_BREAK_ROCK) != nullptr ||
         me.GetSurvival(data::Survival::TYPE_DIG) != nullptr;
}

/// The cheapest model of that kind that the build menu offers now; null where it offers none.
const data::ChipModel* Offered(int type) {
  const data::ChipModel* cheapest = nullptr;
  for (const data::ChipModel& model : apdat().chipModel_) {
    if (!model.IsFound() || model.IsRemovalTool() || !model.CheckType(type)) continue;
    if (cheapest == nullptr || model.buildCost_ < cheapest->buildCost_) cheapest = &model;
  }
  return cheapest;
}

/// The cells of that kind within that many steps of the leader's home: what the newcomer sees around it on the screen.
int CountNearHome(int type, int steps) {
  const Map& home = *player().GetHomeMap();
  const Human& leader = *player().human_;
  int count = 0;
  for (int y = 0; y < home.GetHeightNum(); ++y) {
    for (int x = 0; x < home.GetWidthNum(); ++x) {
      const bool near = std::abs(x - leader.homeX_) + std::abs(y - leader.homeY_) <= steps;
      count += near && home.At(x, y).GetModel().CheckType(type) ? 1 : 0;
    }
  }
  return count;
}

}  // namespace

const MapChip* TestPlayer::AmongTrees(const data::ChipModel& model) const {
  // As the screen shows them: the free cells a few steps from home, by the timber trees around each, then nearness.
  const Map& home = *player().GetHomeMap();
  const Human& leader = *player().human_;
  const MapChip* best = nullptr;
  int bestTrees = 0;
  int bestDistance = 0;
  for (int y = 0; y < home.GetHeightNum(); ++y) {
    for (int x = 0; x < home.GetWidthNum(); ++x) {
      const int distance = std::abs(x - leader.homeX_) + std::abs(y - leader.homeY_);
      if (distance < 2 || distance > NEAR_HOME || !home.At(x, y).CheckBuild(&model)) continue;
      int trees = 0;
      for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
          if ((nx != x || ny != y) && nx >= 0 && ny >= 0 && nx < home.GetWidthNum() && ny < home.GetHeightNum() &&
              home.At(nx, ny).GetModel().CheckType(data::ChipModel::TYPE_WOOT_TREE)) {
            ++trees;
          }
        }
      }
      if (trees > bestTrees || (trees == bestTrees && trees > 0 && distance < bestDistance)) {
        best = &home.At(x, y);
        bestTrees = trees;
        bestDistance = distance;
      }
    }
  }
  return best;
}

void TestPlayer::Hear() {
  // A page's lines, joined as they read: a talk wraps its sentences where the window ends.
  std::string page;
  for (const platform::DrawnText& text : driver_.Texts()) {
    for (const char c : " " + text.text) {
      if (c != ' ' || (!page.empty() && page.back() != ' ')) page += c;
    }
  }
  if (heard_.find(page) == std::string::npos) {
    heard_ += page + '\n';
    if (options_.trace) log_ << "  read: " << page << '\n';
  }
  if (driver_.HasText("We have run out of food") && Frames() - lastRunOutAt_ > 60) {
    lastRunOutAt_ = Frames();
    ++foodRunOuts_;
    log_ << fmt::format("ran out of food on an expedition on {}, play time {}\n", Date(), PlayTime(Frames()));
  }
}

bool TestPlayer::DecideAsNewcomer() {
  // What the guide asks to build, and a den for every companion, get the wood before the study's projects.
  if (Did("building", BuildAsNewcomer())) return true;
  if (Did("research", ResearchAsNewcomer())) return true;
  // "The first three of the party fight; the others wait their turn": whole ones in the place of the hurt; and
  // salves from the bag, which the item list offers to use.
  if (Did("the party", Arrange())) return true;
  if (Did("tending", Tend())) return true;
  // The store's clerk says that it sells what the island needs; the help, that bait wins companions.
  if (CountOnHome(data::ChipModel::TYPE_ITEM_SHOP) > 0 && Did("trade", Trade())) return true;
  if (Did("setting out", ExploreAsNewcomer())) return true;
  return false;
}

bool TestPlayer::BuildAsNewcomer() {
  using data::ChipModel;
  const int wood = player().GetResearchPoint(Player::POINT_WOOD);
  const auto build = [&](int type) {
    const ChipModel* model = Offered(type);
    return model != nullptr && wood >= model->buildCost_ && Build(model->name_.ToUtf8());
  };
  // What the guide asks for by name, in the order it asks, as soon as the stores pay for it: the study, the General
  // Store after the first gold, and a hut once a resident has come. Each is a milestone, so that the log shows how long
  // the guide's advice waited for wood.
  const auto asked = [&](const char* words, int type, const char* milestone) {
    if (!Heard(words) || CountOnHome(type) > 0 || !build(type)) return false;
    Note(milestone);
    return true;
  };
  if (asked("build a study", ChipModel::TYPE_RESEARCH, "study built")) return true;
  if (asked("General Store is on the Building tab", ChipModel::TYPE_ITEM_SHOP, "store built")) return true;
  // A home for every resident, once the guide has asked for "a free home" when the first one moved in: a hut built
  // before that stands empty.
  const int residents = std::stoi(GetGameValue("residents"));
  if (Heard("a free home") && std::stoi(GetGameValue("houses")) < residents && build(ChipModel::TYPE_HOME)) {
    Note("hut built");
    return true;
  }
  // Then "A den gives a companion somewhere to sleep", one for each that shows "No den"; "by timber trees, for wood",
  // where the guide said so: one there, while the stores show less wood than food, and the others by home, where the
  // bushes and fields are.
  if (CountOnHome(ChipModel::TYPE_ENEMY_HOUSE) < player().enemyBox_.Size()) {
    const ChipModel* den = Offered(ChipModel::TYPE_ENEMY_HOUSE);
    if (den != nullptr && wood >= den->buildCost_) {
      const bool forWood =
          Heard("by timber trees, for wood") && !denForWood_ && wood < player().GetResearchPoint(Player::POINT_FOOD);
      const MapChip* site = forWood ? AmongTrees(*den) : nullptr;
      if (site != nullptr ? BuildAt(*den, site->GetAX(), site->GetAY()) : Build(den->name_.ToUtf8())) {
        denForWood_ = denForWood_ || site != nullptr;
        return true;
      }
    }
  }
  const int hands = residents + player().enemyBox_.Size();
  // Bushes and timber trees cost nothing, fields a little: a couple for each pair of hands. Timber trees go by home,
  // where the guide says whoever is at home fells them; the grove's lots, far off, are no one's.
  if (CountOnHome(ChipModel::TYPE_FRUIT_TREE) < 2 * hands && build(ChipModel::TYPE_FRUIT_TREE)) return true;
  if (CountNearHome(ChipModel::TYPE_WOOT_TREE, NEAR_HOME) < 2 * hands && build(ChipModel::TYPE_WOOT_TREE)) return true;
  if (CountOnHome(ChipModel::TYPE_SOIL) < hands && build(ChipModel::TYPE_SOIL)) return true;
  return false;
}

bool TestPlayer::ResearchAsNewcomer() {
  if (!Heard("Open Research") || !player().CheckEventFlag(Player::FLAG_RESEARCH_OK) || !player().IsReseachOk()) {
    return false;
  }
  if (researchFailedAt_ == lastMonth_ || player().IsCharSearchMap()) return false;
  const int wood = player().GetResearchPoint(Player::POINT_WOOD);
  // The list as the study shows it; the first that can start, as the guide says to start with the first.
  for (const data::Research& project : apdat().researchList_) {
    if (StudyRow(project) && project.IsExeNow()) {
      // One under way gets more only where the study's report said that it goes too slowly.
      const int more = LeastInvestment(project) - project.investPoint_;
      return more > 0 && more <= wood && Heard("Put more wood into it") && PutWoodInto(project, more);
    }
  }
  for (const data::Research& project : apdat().researchList_) {
    if (StudyRow(project) && project.CheckStart() == data::Research::CHECK_STATE_OK) {
      const int amount = WoodFor(project, wood);
      return amount > 0 && PutWoodInto(project, amount);
    }
  }
  return false;
}

bool TestPlayer::ExploreAsNewcomer() {
  Player& me = player();
  if (me.state_ != Player::STATE_NORMAL) return false;
  // The party as the screen shows it: nobody in front below half their hit points, but for one who is down, whom
  // the game lets the party set out without.
  int down = 0;
  for (const EnemyPtr& member : me.GetForce()) {
    if (member->GetForceID() > 2) continue;
    if (member->battleHP_ <= 0) {
      ++down;
    } else if (member->battleHP_ * 2 < member->GetParam(data::Enemy::PARAM_HP_MAX)) {
      return false;
    }
  }
  if (down > 1 || down == FrontLine()) return false;
  const data::Island* here = PartyIsland();
  // The areas that the island's map shows, in their order; the first with a course not walked yet, else the last
  // one walked again.
  std::optional<Trip> first;
  std::optional<Trip> again;
  // A guardian that beat the party waits, as the talk of the defeat says, until wins make it stronger: a few levels
  // more.
  const auto unwalked = [this](const data::Course& course) {
    return course.clearNum_ <= 0 && ReadyForGuardian(course);
  };
  for (const data::Area& area : apdat().areaList_) {
    if (area.IsHide() || area.IsRemoved() || &area.GetIsLand() != here) continue;
    const Vector<data::Course*> open = area.GetOpenCourse();
    for (int i = 0; i < open.Size(); ++i) {
      if (unwalked(*open[i]) && !first) first = Trip{&area, i};
      if (open[i]->clearNum_ > 0) again = Trip{&area, i};
    }
  }
  if (!first && Heard("you can sail to any island you know")) {
    // Every course here walked: on to an island found whose courses are not, or home.
    for (const data::Island& island : apdat().islandList_) {
      if (&island == here || !CanSailTo(island)) continue;
      for (const int id : island.area_) {
        const data::Area& area = apdat().areaList_[id];
        if (area.IsHide() || area.IsRemoved()) continue;
        for (const data::Course* course : area.GetOpenCourse()) {
          if (unwalked(*course)) return me.IsCharSearchMap() ? ReturnHome() : SailTo(island);
        }
      }
    }
  }
  const std::optional<Trip> trip = first ? first : again;
  if (!trip) return false;
  // The page shows what setting out costs, and the tip of the first page may say how much more to take along.
  // Short of it on an island visited, the party goes home, where the berries and fields are, as the refusal says.
  const int share = Heard("three times the cost in store") ? 3 : 1;
  if (me.GetResearchPoint(Player::POINT_FOOD) < share * trip->area->GetDepartureCost()) {
    return me.IsCharSearchMap() && ReturnHome();
  }
  return SetOut(*trip);
}

std::vector<data::Enemy*> TestPlayer::NewcomerParty() const {
  // By what the party screen shows: the highest levels in front, but those above half their hit points before those
  // who are not.
  std::vector<data::Enemy*> ranked;
  for (const EnemyPtr& member : player().enemyBox_) ranked.push_back(member.get());
  const auto whole = [](const data::Enemy* e) { return e->battleHP_ * 2 >= e->GetParam(data::Enemy::PARAM_HP_MAX); };
  std::stable_sort(ranked.begin(), ranked.end(), [&whole](const data::Enemy* a, const data::Enemy* b) {
    return whole(a) != whole(b) ? whole(a) : a->Lv_ > b->Lv_;
  });
  ranked.resize(std::min<size_t>(ranked.size(), player().GetForceMax()));
  return ranked;
}

void TestPlayer::EndIdleStretch() {
  if (idleFrom_ < 0) return;
  const int length = Frames() - idleFrom_;
  // The long ones say what the newcomer waited for: food, wood or the party's health.
  if (length >= LONG_IDLE_FRAMES) {
    std::string party;
    for (const EnemyPtr& member : player().GetForce()) {
      if (member->GetForceID() > 2) continue;
      party += fmt::format(" {}%", member->battleHP_ * 100 / std::max(member->GetParam(data::Enemy::PARAM_HP_MAX), 1));
    }
    log_ << fmt::format("waited {} from {} with nothing to do, {}: food {}, wood {}, party{}\n", PlayTime(length),
                        PlayTime(idleFrom_), Whereabouts(), player().GetResearchPoint(Player::POINT_FOOD),
                        player().GetResearchPoint(Player::POINT_WOOD), party);
  }
  if (length > longestIdle_) {
    longestIdle_ = length;
    longestIdleFrom_ = fmt::format("{} on {}", PlayTime(idleFrom_), Date());
  }
  idleFrom_ = -1;
}

void TestPlayer::NoteIdle(bool idle) {
  // Waiting with nothing to do; the party out, or a battle, is play.
  if (idle && player().state_ == Player::STATE_NORMAL && !BattleOpen()) {
    if (idleFrom_ < 0) idleFrom_ = Frames();
  } else {
    EndIdleStretch();
  }
}

void TestPlayer::CheckNewcomer() {
  if (!apdat().save_ || !apdat().player_) return;
  const Player& me = player();
  const int residents = std::stoi(GetGameValue("residents"));
  if (residentsAtStart_ < 0) residentsAtStart_ = residents;
  if (residents > residentsAtStart_) Note("first resident");
  const int money = me.GetMoney();
  if (moneyAtStart_ < 0) moneyAtStart_ = money;
  if (lastMoney_ >= 0 && money > lastMoney_) Note("first income");
  lastMoney_ = money;
  if (HasTrailTool()) Note("first tool");
  if (me.GetSurvival(data::Survival::TYPE_MOVE_SEA) != nullptr) Note("first raft");
  // Wood that the island's own plants gave, as the income table counts it.
  const auto& harvested = me.woodPointTable_[Player::RESEARCH_ADD_HARVEST];
  if (harvested[Player::PERIOD_YEAR][Player::FLOW_IN] > 0 || harvested[Player::PERIOD_MONTH][Player::FLOW_IN] > 0) {
    Note("first wood from home");
  }
  // The third month of play ends as the fourth begins.
  const Vector<int>& date = apdat().save_->ints;
  const int month = date[SAVEI_YEAR] * 12 + date[SAVEI_MONTH];
  if (startMonth_ < 0) startMonth_ = month;
  if (moneyByMonth3_ < 0 && month - startMonth_ >= 3) {
    moneyByMonth3_ = money;
    // What went out besides the upkeep, mostly the shop's goods: a store built early spends what the island earned.
    const auto& other = me.moneyTable_[Player::MONEY_TYPE_OTHER][Player::PERIOD_YEAR];
    spentByMonth3_ = other[Player::FLOW_OUT];
    log_ << fmt::format("money on {}: {}, {} at the start, {} spent besides the upkeep\n", Date(), money, moneyAtStart_,
                        spentByMonth3_);
  }
}

void TestPlayer::LogNewcomer() const {
  log_ << fmt::format("newcomer: food ran out on {} expeditions; longest stretch with nothing to do {} from {}\n",
                      foodRunOuts_, PlayTime(longestIdle_), longestIdleFrom_.empty() ? "-" : longestIdleFrom_);
  if (moneyByMonth3_ >= 0) {
    log_ << fmt::format("newcomer: money {} at the start, {} after three months ({} spent besides the upkeep): {}\n",
                        moneyAtStart_, moneyByMonth3_, spentByMonth3_,
                        moneyByMonth3_ > moneyAtStart_ ? "rose" : "did not rise");
  }
}

}  // namespace orvanta
