#include "drive/player/test_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "drive/game/game_commands.h"
#include "framework/core/property.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/gamedata/island.h"
#include "game/gamedata/research.h"
#include "game/gamedata/skill.h"
#include "game/gamedata/survival.h"
#include "game/island/building.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"

namespace orvanta {
namespace {

using vomel::DriverError;

/// The screens that only wait to be read: select turns their pages and closes them.
bool IsReadOnly(int type) {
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

GameForm& Game() { return *apdat().frmGame_; }

}  // namespace

TestPlayer::TestPlayer(vomel::Driver& driver, TestPlayerOptions options, std::ostream& log)
    : driver_(driver), options_(std::move(options)), log_(log) {}

// ---- Looking.

int TestPlayer::TopSubType() const {
  const FormManager& forms = FormManager::GetInstance();
  if (forms.IsFormChanging()) return -1;
  const auto* sub = dynamic_cast<const SubForm*>(forms.GetTopForm().get());
  return sub != nullptr && sub->IsAlive() ? sub->type_ : -1;
}

bool TestPlayer::OnMainScreen() const {
  return apdat().frmGame_ && driver_.IsTopForm("GameForm") && !driver_.IsDialogOpen();
}

bool TestPlayer::Idle() const {
  return OnMainScreen() && Game().state_ == GameForm::STATE_MAIN && driver_.HasText("Menu");
}

std::string TestPlayer::Date() const { return GetGameValue("date"); }

int TestPlayer::Frames() const { return framesBefore_ + driver_.Stats().frames; }

// ---- Milestones.

void TestPlayer::Note(const std::string& milestone) {
  if (!reached_.insert(milestone).second) return;
  const int frames = Frames();
  const int fps = std::max(FormManager::GetInstance().GetTargetFps(), 1);
  const int seconds = frames / fps;
  milestones_.push_back({milestone, Date(), frames});
  log_ << fmt::format("milestone {:<24} date {}  frame {:>7}  play time {}:{:02}:{:02}\n", milestone, Date(), frames,
                      seconds / 3600, seconds / 60 % 60, seconds % 60)
       << std::flush;
}

void TestPlayer::CheckMilestones() {
  if (!apdat().save_ || !apdat().player_) return;
  const int buildings = std::stoi(GetGameValue("buildings"));
  if (buildingsAtStart_ < 0) buildingsAtStart_ = buildings;
  if (buildings > buildingsAtStart_) Note("first building");
  const int companions = player().enemyBox_.Size();
  if (companionsSeen_ >= 0 && companions > companionsSeen_) Note("first capture");
  companionsSeen_ = std::max(companionsSeen_, companions);

  // A battle of the expedition runs in the bottom strip or on the battle screen.
  const BattleForm* battle = player().frmBattle_.get();
  if (battle == nullptr && driver_.IsTopForm("BattleForm")) battle = apdat().frmBattle_.get();
  if (battle != nullptr) {
    if (!inBattle_ && options_.trace) {
      std::string sides;
      for (int side = 0; side < 2; ++side) {
        sides += side == 0 ? " party" : " against";
        for (const Fighter* f : battle->force_[side]) {
          sides += fmt::format(" {} Lv{} HP{}/{}", f->Model().name_.ToUtf8(), f->Model().Lv_,
                               f->GetNowParam(Fighter::PARAM_HP), f->GetMaxParam(Fighter::PARAM_HP));
        }
      }
      log_ << "battle on " << Date() << ":" << sides << '\n';
    }
    inBattle_ = true;
    battleWon_ = battleWon_ || battle->state_ == BattleForm::STATE_WIN;
    battleLost_ = battleLost_ || battle->state_ == BattleForm::STATE_LOSE;
  } else if (inBattle_) {
    inBattle_ = false;
    Note("first battle");
    if (battleWon_) {
      ++battlesWon_;
      Note("first battle won");
    } else if (battleLost_) {
      ++battlesLost_;
      Note("first battle lost");
    }
    log_ << fmt::format("battle {} on {}\n", battleWon_ ? "won" : battleLost_ ? "lost" : "left", Date());
    battleWon_ = battleLost_ = false;
  }
}

void TestPlayer::Check() const {
  if (driver_.UnforgivenErrors() > 0) throw DriverError("the game caught an error");
  if (!driver_.UntranslatedTexts().empty()) {
    throw DriverError("untranslated text: " + *driver_.UntranslatedTexts().begin());
  }
}

// ---- The way in.

void TestPlayer::StartNewGame() {
  driver_.UntilText("Agree");
  driver_.ClickText("Agree");
  driver_.UntilForm("TitleForm");
  driver_.UntilText("Start");
  driver_.ClickText("Start");
  driver_.UntilText("Empty Slot");
  driver_.Frames(2);
  driver_.Key("select");
  driver_.UntilForm("NewGameForm");
  driver_.ClickText("Sunny Isle");
  driver_.Type("Lampwick");
  driver_.ClickText("Set Off");
  driver_.UntilForm("GameForm");
  Note("new game");
}

void TestPlayer::StartCarriedOverGame() {
  driver_.UntilForm("TitleForm");
  driver_.UntilText("Start");
  driver_.ClickText("Start");
  driver_.UntilText("Lampwick");
  driver_.ClickText("Lampwick");
  // The slot's menu: its second row starts over.
  driver_.Until([this] { return TopSubType() == TYPE_SAVE_MENU; }, "the slot's menu");
  driver_.Frames(3);
  driver_.Key("down");
  driver_.Key("select");
  driver_.UntilText("overwrite");
  driver_.ClickText("Yes");
  driver_.UntilText("Carry over");
  driver_.ClickText("Yes");
  driver_.UntilForm("NewGameForm");
  driver_.Frames(3);
  const std::string carried = driver_.Texts().empty() ? std::string() : driver_.Texts().back().text;
  if (driver_.HasText("Sunny Isle")) driver_.ClickText("Sunny Isle");
  driver_.Type("Wickhaven");
  driver_.ClickText("Set Off");
  driver_.UntilForm("GameForm");
  if (player().islandName_.ToUtf8().find("Wickhaven") == std::string::npos) {
    throw DriverError("the carried-over game did not start, but " + player().islandName_.ToUtf8());
  }
  std::string party;
  for (const EnemyPtr& member : player().enemyBox_) party += " " + member->name_.ToUtf8();
  log_ << "carried over, with" << party << '\n';
  Note("carried-over game");
}

void TestPlayer::ContinueGame() {
  driver_.UntilForm("TitleForm");
  driver_.UntilText("Start");
  driver_.ClickText("Start");
  driver_.UntilText("Lampwick");
  driver_.ClickText("Lampwick");
  driver_.UntilText("Continue");
  driver_.ClickText("Continue");
  driver_.UntilForm("GameForm");
  companionsSeen_ = player().enemyBox_.Size();
  log_ << "continued at " << Date() << '\n';
}

void TestPlayer::Save() {
  // A screen that comes up meanwhile, such as a catch after the last battle, takes the click: then again.
  for (int tries = 0;; ++tries) {
    ToMainScreen();
    driver_.Frames(10);
    if (!Idle()) continue;
    // The left soft key saves, unless it has become the map's; the system menu saves too.
    if (driver_.HasText("Save")) {
      driver_.ClickText("Save");
    } else {
      OpenMenu("System");
      driver_.Until([this] { return TopSubType() == TYPE_SYSTEM_MENU; }, "the system menu");
      driver_.Frames(2);
      driver_.ClickText("Save");
    }
    try {
      driver_.UntilText("Game saved");
      break;
    } catch (const DriverError&) {
      if (tries >= 3) throw;
    }
  }
  driver_.ClickText("OK");
  ToMainScreen();
}

// ---- Screens.

bool TestPlayer::AnswerScreen() {
  const int type = TopSubType();
  // A new companion: it is kept, and gets a name of its own.
  if (type == TYPE_NEW_FRIEND) {
    driver_.ClickText("Keep");
    driver_.Frames(2);
    if (TopSubType() == TYPE_NEW_FRIEND) driver_.Key("select");
    driver_.Frames(2);
    return true;
  }
  // The tally at the end of the last year: its steps go on with select, and its last screen shows the score.
  if (type == TYPE_CLEARPOINT) {
    Note("the tally");
    if (driver_.HasText("Final Score") && !scoreShown_) {
      scoreShown_ = true;
      std::string shown;
      for (const platform::DrawnText& text : driver_.Texts()) shown += " | " + text.text;
      log_ << "tally:" << shown << '\n';
    }
    driver_.Frames(4);
    driver_.Key("select");
    driver_.Frames(2);
    return true;
  }
  if (type == TYPE_RESEARCH_END) Note("first research done");
  if (type == TYPE_CAPTURE_EVENT) {
    driver_.Key("select");
    driver_.Frames(2);
    return true;
  }
  if (type == TYPE_DIALOG && driver_.HasText("a new name?")) {
    driver_.ClickText("Yes");
    driver_.Until([this] { return driver_.IsDialogOpen(); }, "the panel of the name");
    driver_.Type(fmt::format("Pal{}", player().enemyBox_.Size()));
    driver_.Frames(2);
    return true;
  }
  if (IsReadOnly(type)) {
    if (options_.trace) {
      std::string shown;
      for (const platform::DrawnText& text : driver_.Texts()) shown += " | " + text.text;
      log_ << "  reads" << shown << '\n';
    }
    driver_.Key("select");
    driver_.Frames(2);
    return true;
  }
  return false;
}

void TestPlayer::ToMainScreen(int limit) {
  const int start = Frames();
  while (!Idle()) {
    if (Frames() - start > limit) throw DriverError("the main screen does not come back");
    if (AnswerScreen()) continue;
    const int type = TopSubType();
    if (type == TYPE_MAIN_MENU || type == TYPE_BUILD || type == TYPE_INFO_MENU || type == TYPE_SYSTEM_MENU ||
        type == TYPE_ENEMY_MENU || type == TYPE_ITEM_MENU || type == TYPE_AREA_SELECT) {
      driver_.ClickText("Back");
      driver_.Frames(2);
      continue;
    }
    if (OnMainScreen() && Game().state_ != GameForm::STATE_MAIN) {
      driver_.ClickText("Back");
      driver_.Frames(2);
      continue;
    }
    driver_.Frames(1);
  }
  CheckMilestones();
  Check();
}

void TestPlayer::OpenMenu(const std::string& row) {
  // A report that comes up meanwhile, such as the end of an expedition, takes the click: then again.
  for (int tries = 0; TopSubType() != TYPE_MAIN_MENU; ++tries) {
    if (tries > 5) throw DriverError("the menu does not open");
    ToMainScreen();
    driver_.ClickText("Menu");
    driver_.Until([this] { return AnswerScreen() || TopSubType() == TYPE_MAIN_MENU; }, "the menu");
  }
  driver_.ClickText(row);
  driver_.Frames(3);
}

void TestPlayer::MoveCursorTo(int column, int row) {
  const MapChip& chip = player().GetCurrentMap()->At(column, row);
  const Point target = {chip.GetDrawX() + 30, chip.GetDrawHeightY() + 15};
  const int state = Game().state_;
  for (int tries = 0; tries < 200; ++tries) {
    if (!OnMainScreen()) {
      // A talk that came up meanwhile.
      if (!AnswerScreen()) driver_.Frames(1);
      continue;
    }
    if (Game().state_ != state) throw DriverError("the main screen left its state while the cursor moved");
    const Point cursor = player().GetCursor();
    const int dx = target.x - cursor.x;
    const int dy = target.y - cursor.y;
    if (std::abs(dx) <= 4 && std::abs(dy) <= 3) return;
    // A held key steps 3 pixels for three frames, 6 up to the twentieth and 12 after that.
    const auto hold = [](int distance) {
      int frames = 0;
      for (int moved = 0; moved + (frames < 3 ? 3 : frames < 20 ? 6 : 12) <= distance;) {
        moved += frames < 3 ? 3 : frames < 20 ? 6 : 12;
        ++frames;
      }
      return std::max(frames, 1);
    };
    if (std::abs(dx) > 4) {
      driver_.Key(dx > 0 ? "right" : "left", hold(std::abs(dx)));
    } else {
      driver_.Key(dy > 0 ? "down" : "up", hold(std::abs(dy)));
    }
  }
  throw DriverError(fmt::format("the cursor does not reach cell {},{}", column, row));
}

// ---- Goals.

bool TestPlayer::Build(const std::string& name) {
  const data::ChipModel* model = nullptr;
  for (const data::ChipModel& m : apdat().chipModel_) {
    if (m.name_.ToUtf8() == name) model = &m;
  }
  if (model == nullptr || !model->IsFound()) return false;
  if (player().GetResearchPoint(Player::POINT_WOOD) < model->buildCost_) return false;

  // The free cell nearest to the leader's home.
  const Map& home = *player().GetHomeMap();
  const Human& leader = *player().human_;
  const MapChip* best = nullptr;
  int bestDistance = 1 << 30;
  for (int y = 0; y < home.GetHeightNum(); ++y) {
    for (int x = 0; x < home.GetWidthNum(); ++x) {
      const MapChip& chip = home.At(x, y);
      if (!chip.CheckBuild(model)) continue;
      const int distance = std::abs(x - leader.homeX_) + std::abs(y - leader.homeY_);
      if (distance < 2 || distance >= bestDistance) continue;
      best = &chip;
      bestDistance = distance;
    }
  }
  if (best == nullptr) return false;

  OpenMenu("Build");
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_BUILD; }, "the build menu");
  driver_.Frames(4);
  // The menu lists the found facilities of each tab in their order, and puts the tools into the first tab.
  const int tab = model->menuTypeID_;
  int index = 0;
  int listed = 0;
  for (const data::ChipModel& m : apdat().chipModel_) {
    if (m.IsRemovalTool() || !m.IsFound() || m.menuTypeID_ != tab) continue;
    ++listed;
    if (m.sortID_ < model->sortID_ || (m.sortID_ == model->sortID_ && m.id_ < model->id_)) ++index;
  }
  if (tab == 0) {
    if (index >= 1) ++index;
    if (player().GetSurvival(data::Survival::TYPE_MAPCHIP_CHANGE) != nullptr && index >= std::min(3, listed + 1)) {
      ++index;
    }
  }
  for (int i = 0; i < 2 * tab; ++i) driver_.Key("right");
  for (int i = 0; i < index / 2; ++i) driver_.Key("down");
  if (index % 2 == 1) driver_.Key("right");
  driver_.Frames(2);
  if (!driver_.HasText(name)) throw DriverError("the build menu does not offer " + name);
  driver_.Key("select");
  driver_.Frames(3);
  while (AnswerScreen()) {
  }
  driver_.Until([this] { return OnMainScreen() && Game().IsBuildState(); }, "the building state");
  MoveCursorTo(best->GetAX(), best->GetAY());
  driver_.Key("select");
  driver_.Frames(3);
  const bool built = home.At(best->GetAX(), best->GetAY()).GetModelID() == model->id_;
  ToMainScreen();
  if (!built) throw DriverError(fmt::format("{} was not built at {},{}", name, best->GetAX(), best->GetAY()));
  log_ << fmt::format("built {} at {},{} on {}\n", name, best->GetAX(), best->GetAY(), Date());
  return true;
}

bool TestPlayer::Research() {
  if (!player().CheckEventFlag(Player::FLAG_RESEARCH_OK) || !player().IsReseachOk()) return false;
  const int wood = player().GetResearchPoint(Player::POINT_WOOD);
  if (wood < 12) return false;
  // One project at a time: the first that the study lists and can start.
  Vector<const data::Research*> listed;
  const data::Research* project = nullptr;
  int index = 0;
  for (const data::Research& research : apdat().researchList_) {
    if (research.IsExeNow()) return false;
    if (!research.IsFind() ||
        (research.CheckStart() == data::Research::CHECK_STATE_ALL_END && !research.StaysListedWhenDone())) {
      continue;
    }
    if (project == nullptr && research.CheckStart() == data::Research::CHECK_STATE_OK) {
      project = &research;
      index = listed.Size();
    }
    listed.Add(&research);
  }
  if (project == nullptr) return false;
  // The row of research and the shops follows those of building and the companions.
  ToMainScreen();
  for (int tries = 0; TopSubType() != TYPE_MAIN_MENU; ++tries) {
    if (tries > 5) throw DriverError("the menu does not open");
    ToMainScreen();
    driver_.ClickText("Menu");
    driver_.Until([this] { return AnswerScreen() || TopSubType() == TYPE_MAIN_MENU; }, "the menu");
  }
  driver_.Frames(2);
  driver_.Key("down");
  driver_.Key("down");
  driver_.Key("select");
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_ACTION_MENU; }, "the menu of research");
  driver_.Frames(2);
  driver_.ClickText("Research");
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_DEVELOP; }, "the study's projects");
  driver_.Frames(3);
  while (AnswerScreen()) {
  }
  for (int i = 0; i < index; ++i) driver_.Key("down");
  driver_.Key("select");
  driver_.Until([this] { return AnswerScreen() ? false : driver_.HasText("Invest"); }, "the project's page");
  driver_.Key("select");
  driver_.Frames(3);
  if (options_.trace) {
    std::string shown;
    for (const platform::DrawnText& text : driver_.Texts()) shown += " | " + text.text;
    log_ << "  the study shows" << shown << '\n';
  }
  // Half the wood, a step at a time: the steps grow while the key repeats.
  const int presses = std::min(wood / 2, 20);
  for (int i = 0; i < presses; ++i) driver_.Key("right");
  driver_.Key("select");
  driver_.Key("select");
  const bool started = project->IsExeNow();
  // The study shows the wood going in, then its list, which Back leaves.
  for (int tries = 0; tries < 200 && TopSubType() != -1 && !Idle(); ++tries) {
    if (AnswerScreen()) continue;
    if (driver_.HasText("Back")) {
      driver_.ClickText("Back");
    } else {
      driver_.Key("select");
    }
    driver_.Frames(3);
  }
  ToMainScreen();
  if (!started) throw DriverError("the research of " + project->name_.ToUtf8() + " did not start");
  log_ << fmt::format("put wood into {} on {}\n", project->name_.ToUtf8(), Date());
  Note("first research started");
  return true;
}

bool TestPlayer::SetFastSpeed() {
  if (apdat().save_->ints[SAVEI_GAME_SPEED] == 1) return false;
  OpenMenu("System");
  driver_.Until([this] { return TopSubType() == TYPE_SYSTEM_MENU; }, "the system menu");
  driver_.ClickText("Options");
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_CONFIG; }, "the options");
  driver_.Frames(3);
  // The second row is the speed; its first choice is the fast one.
  driver_.Key("down");
  for (int presses = 0; presses < 2 && apdat().save_->ints[SAVEI_GAME_SPEED] != 1; ++presses) driver_.Key("left");
  driver_.ClickText("Back");
  ToMainScreen();
  if (apdat().save_->ints[SAVEI_GAME_SPEED] != 1) throw DriverError("the fast speed did not take");
  log_ << "set the fast speed on " << Date() << '\n';
  return true;
}

int TestPlayer::PartyLevel() const {
  int sum = 0;
  int count = 0;
  for (const EnemyPtr& member : player().GetForce()) {
    if (member->GetForceID() > 2) continue;
    sum += member->Lv_;
    ++count;
  }
  return count == 0 ? 0 : sum / count;
}

bool TestPlayer::PartyRested() const {
  for (const EnemyPtr& member : player().GetForce()) {
    if (member->GetForceID() > 2) continue;
    if (member->battleHP_ * 10 < member->GetParam(data::Enemy::PARAM_HP_MAX) * 8) return false;
  }
  return true;
}

bool TestPlayer::Explore() {
  if (player().state_ != Player::STATE_NORMAL || !PartyRested()) return false;
  // A course not yet walked, of the lowest level on the island where the leader is; else the hardest one again.
  const Map& map = *player().GetCurrentMap();
  const MapChip* parent = nullptr;
  int course = 0;
  int best = 1 << 30;
  for (const MapChip* chip : map.areaParent_) {
    const data::Area* area = chip->GetArea();
    if (area == nullptr || area->IsHide() || area->IsRemoved()) continue;
    const Vector<data::Course*> open = area->GetOpenCourse();
    for (int i = 0; i < open.Size(); ++i) {
      // Where the party is not strong enough yet, it trains on the hardest course that it has walked.
      const int level = PartyLevel();
      const bool ready = area->lv_ <= level + 1;
      const bool walked = open[i]->clearNum_ > 0;
      int score = 3000 + area->lv_;
      if (!walked && ready) {
        score = area->lv_;
      } else if (walked && area->lv_ <= level) {
        score = 1000 - area->lv_;
      } else if (walked) {
        score = 2000 + area->lv_;
      }
      if (score >= best) continue;
      best = score;
      parent = chip;
      course = i;
    }
  }
  if (parent == nullptr) return false;
  const data::Area& area = *parent->GetArea();
  if (player().GetResearchPoint(Player::POINT_FOOD) < area.GetDepartureCost() + 10) return false;
  const std::string name = area.GetOpenCourse()[course]->name_.ToUtf8();
  ToMainScreen();
  MoveCursorTo(parent->GetAX(), parent->GetAY());
  driver_.Key("select");
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_AREA_SELECT; }, "the area's page");
  driver_.Frames(3);
  driver_.Key("select");
  driver_.Frames(3);
  if (driver_.HasText("Start over")) {
    driver_.ClickText("Start over");
    driver_.Frames(3);
  }
  if (area.GetOpenCourse().Size() > 1 && player().state_ == Player::STATE_NORMAL) {
    for (int i = 0; i < course; ++i) driver_.Key("down");
    driver_.Key("select");
    driver_.Frames(3);
  }
  // The caskets that an earlier trip left on another course are given up.
  while (AnswerScreen()) {
  }
  if (driver_.HasText("caskets will be lost")) {
    driver_.ClickText("Yes");
    driver_.Frames(3);
  }
  if (player().state_ == Player::STATE_NORMAL) {
    // Refused: a talk says why, and the page stays open.
    while (AnswerScreen()) {
    }
    log_ << fmt::format("could not set out for {} on {}\n", name, Date());
    ToMainScreen();
    return false;
  }
  log_ << fmt::format("set out for {} on {}\n", name, Date());
  Note("first expedition");
  return true;
}

bool TestPlayer::PlayBattle() {
  if (!driver_.IsTopForm("BattleForm") || driver_.IsDialogOpen()) return false;
  const BattleForm& battle = *apdat().frmBattle_;
  if (options_.trace) {
    for (const platform::DrawnText& text : driver_.Texts()) {
      if (text.rect.y > 400 && text.text != lastTelop_) log_ << "  battle says " << (lastTelop_ = text.text) << '\n';
    }
  }
  if (ChooseBattleCommand(battle)) {
    menuWaits_ = 0;
    return true;
  }
  // Outside the input of commands, its messages wait for select; a message can also stand where the menu will come.
  if (battle.state_ == BattleForm::STATE_MAIN_INPUT && ++menuWaits_ < 20) {
    driver_.Frames(4);
    return true;
  }
  menuWaits_ = 0;
  driver_.Frames(2);
  driver_.Key("select");
  return true;
}

bool TestPlayer::ChooseBattleCommand(const BattleForm& battle) {
  const auto standing = [](const Vector<Fighter*>& side) {
    Vector<const Fighter*> alive;
    for (const Fighter* f : side) {
      if (!f->IsDead()) alive.Add(f);
    }
    return alive;
  };
  const Vector<const Fighter*> party = standing(battle.force_[0]);
  const Vector<const Fighter*> enemies = standing(battle.force_[1]);
  if (party.IsEmpty() || enemies.IsEmpty()) return false;
  const bool event = battle.group_ != nullptr && battle.group_->IsEventBattle();
  // Outnumbered: a lost battle costs the whole party's strength, fleeing only the trip.
  const bool flee = !event && enemies.Size() > party.Size() && battle.loopFrame_ != fledAt_;
  const data::Consumables* bait = nullptr;
  for (const data::Consumables& item : apdat().consList_) {
    if (item.type_ == data::Consumables::TYPE_CAPTURE && item.GetNum() > 0 && bait == nullptr) bait = &item;
  }
  const Fighter* weakest = enemies[0];
  for (const Fighter* f : enemies) {
    if (f->GetNowParam(Fighter::PARAM_HP) < weakest->GetNowParam(Fighter::PARAM_HP)) weakest = f;
  }
  // The last one is weak: a bait may win it over.
  const bool lure = !event && bait != nullptr && enemies.Size() == 1 &&
                    weakest->GetNowParam(Fighter::PARAM_HP) * 100 <= weakest->GetMaxParam(Fighter::PARAM_HP) * 60;
  // The member whose turn it is to choose, and the first attacking skill that its mana pays for.
  for (const platform::DrawnText& text : driver_.Texts()) {
    if (text.text.starts_with("What will ") && text.text.ends_with(" do?")) {
      const std::string name = text.text.substr(10, text.text.size() - 14);
      if (name != chooserName_) plainAttack_ = false;
      chooserName_ = name;
    }
  }
  const Fighter* chooser = party[0];
  for (const Fighter* member : party) {
    if (member->GetName().ToUtf8() == chooserName_) chooser = member;
  }
  if (driver_.HasText("Not enough MP")) {
    // The message goes with select, and Back leaves the skills for a plain attack.
    plainAttack_ = true;
    driver_.Key("select");
    driver_.Frames(3);
    if (driver_.HasText("Back")) driver_.ClickText("Back");
    driver_.Frames(3);
    return true;
  }
  const data::Skill* skill = nullptr;
  for (const data::Enemy::KnownSkill& known : chooser->Model().GetSkillIndex()) {
    const data::Skill& s = apdat().skillList_[known.id];
    if (skill == nullptr && !plainAttack_ && s.type_ == data::Skill::TYPE_ATTACK &&
        s.useMP_ <= chooser->GetNowParam(Fighter::PARAM_MP)) {
      skill = &s;
    }
  }
  const std::string target = weakest->GetName().ToUtf8();

  if (driver_.HasText("Fight") && driver_.HasText("Flee")) {
    if (flee) {
      fledAt_ = battle.loopFrame_;
      driver_.ClickText("Flee");
      driver_.Until([this] { return driver_.HasText("Yes"); }, "the question of fleeing");
      driver_.ClickText("Yes");
    } else if (lure) {
      driver_.ClickText("Items");
    } else {
      driver_.ClickText("Fight");
    }
    driver_.Frames(3);
    return true;
  }
  if (bait != nullptr && driver_.HasText(bait->name_.ToUtf8()) && driver_.HasText("Back") &&
      !driver_.HasText("What will")) {
    // The bag: a click points at the bait, select throws it.
    driver_.ClickText(bait->name_.ToUtf8());
    driver_.Frames(2);
    if (driver_.HasText(bait->explain_.ToUtf8())) driver_.Key("select");
    driver_.Frames(3);
    log_ << "threw " << bait->name_.ToUtf8() << " on " << Date() << '\n';
    return true;
  }
  if (skill != nullptr && driver_.HasText(skill->name_.ToUtf8()) && driver_.HasText(skill->explain_.ToUtf8())) {
    driver_.ClickText(skill->name_.ToUtf8());
    driver_.Frames(2);
    if (driver_.HasText(skill->explain_.ToUtf8())) driver_.Key("select");
    driver_.Frames(3);
    return true;
  }
  if (driver_.HasText("What will") && driver_.HasText("Attack")) {
    if ((flee || lure) && driver_.HasText("Back")) {
      driver_.ClickText("Back");
    } else if (skill != nullptr) {
      driver_.ClickText("Skill");
    } else {
      driver_.ClickText("Attack");
    }
    driver_.Frames(3);
    return true;
  }
  // Choosing the target, of an attack or of a skill.
  if (driver_.HasText("Back") && driver_.HasText(target)) {
    driver_.ClickText(target);
    driver_.Frames(2);
    driver_.Key("select");
    driver_.Frames(3);
    return true;
  }
  return false;
}

void TestPlayer::Trace() {
  if (!options_.trace) return;
  const std::vector<std::string> forms = driver_.Forms();
  const std::string top = forms.empty() ? std::string() : forms.back();
  if (top == lastTop_) return;
  lastTop_ = top;
  log_ << "  [" << Date() << " frame " << Frames() << "] " << top << '\n';
}

int TestPlayer::CountOnHome(int type) const {
  int count = 0;
  for (const MapChip& chip : player().GetHomeMap()->mapchips_) {
    count += chip.GetModel().CheckType(type) ? 1 : 0;
  }
  return count;
}

bool TestPlayer::Decide() {
  using data::ChipModel;
  const int wood = player().GetResearchPoint(Player::POINT_WOOD);
  const int food = player().GetResearchPoint(Player::POINT_FOOD);
  if (SetFastSpeed()) return true;
  if (Research()) return true;
  if (CountOnHome(ChipModel::TYPE_RESEARCH) == 0 && Build("Study")) return true;
  if (CountOnHome(ChipModel::TYPE_ENEMY_HOUSE) < player().enemyBox_.Size() && Build("Den")) return true;
  // Food and wood first: bushes and trees cost nothing, fields a little.
  if (CountOnHome(ChipModel::TYPE_FRUIT_TREE) < 6 && Build("Berry Bush")) return true;
  if (CountOnHome(ChipModel::TYPE_WOOT_TREE) < 4 && Build("Timber Tree")) return true;
  if (wood >= 10 && CountOnHome(ChipModel::TYPE_SOIL) < 6 && Build("Field")) return true;
  if (food >= 20 && Explore()) return true;
  return false;
}

void TestPlayer::Play() {
  ToMainScreen();
  while (Frames() < options_.frameLimit) {
    Trace();
    if (Idle()) {
      if (!Decide()) driver_.Frames(10);
    } else if (!AnswerScreen() && !PlayBattle()) {
      driver_.Frames(5);
    }
    CheckMilestones();
    Check();
    if (!options_.until.empty() && Reached(options_.until)) break;
    if (!driver_.IsRunning()) throw DriverError("the game ended");
  }
  log_ << fmt::format("stopped after {} frames on {}\n", Frames(), Date());
  // How far the campaign got: the party, and the areas of each island that is found.
  std::string party;
  for (const EnemyPtr& member : player().GetForce()) {
    party += fmt::format(" {} Lv{}", member->name_.ToUtf8(), member->Lv_);
  }
  log_ << fmt::format("party of {} companions:{}\n", player().enemyBox_.Size(), party);
  for (const data::Island& island : apdat().islandList_) {
    if (!island.IsHome() && !island.IsFindIsland()) continue;
    int cleared = 0;
    int areas = 0;
    for (const data::Area& area : apdat().areaList_) {
      if (&area.GetIsLand() != &island) continue;
      ++areas;
      cleared += area.IsSearchEnd() ? 1 : 0;
    }
    log_ << fmt::format("island {}: {}/{} areas explored\n", island.GetName().ToUtf8(), cleared, areas);
  }
  if (!options_.until.empty() && !Reached(options_.until))
    throw DriverError("the milestone " + options_.until + " never came");
}

}  // namespace orvanta
