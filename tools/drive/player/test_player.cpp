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
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/survival.h"
#include "game/island/building.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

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

int TestPlayer::Frames() const { return driver_.Stats().frames; }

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
  ToMainScreen();
  driver_.ClickText("Save");
  driver_.UntilText("Game saved");
  driver_.ClickText("OK");
  ToMainScreen();
}

// ---- Screens.

bool TestPlayer::AnswerScreen() {
  const int type = TopSubType();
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
  ToMainScreen();
  driver_.ClickText("Menu");
  driver_.Until([this] { return TopSubType() == TYPE_MAIN_MENU; }, "the menu");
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

bool TestPlayer::SetTactics() {
  if (player().IsAutoBattle() && player().IsAutoCapture()) return false;
  if (!player().CheckEventFlag(Player::FLAG_AUTO_BATTLE_OK)) return false;
  OpenMenu("Allies");
  driver_.UntilText("Tactics");
  driver_.ClickText("Tactics");
  driver_.UntilText("Yes");
  driver_.ClickText("Yes");
  driver_.Until([this] { return AnswerScreen() ? false : TopSubType() == TYPE_OPERATIONS; }, "the tactics");
  driver_.Frames(3);
  driver_.Key("down");
  if (!player().IsAutoCapture()) driver_.Key("right");
  driver_.Frames(2);
  driver_.ClickText("Back");
  ToMainScreen();
  if (!player().IsAutoBattle() || !player().IsAutoCapture()) throw DriverError("the tactics did not take");
  log_ << "left the battles to the companions, with auto capture, on " << Date() << '\n';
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
  // The party fights on its own once the left soft key has turned the battle to auto.
  if (!battle.autoBattle_ && driver_.HasText("Auto")) {
    driver_.ClickText("Auto");
    driver_.Frames(2);
    return true;
  }
  // Its messages wait for select.
  driver_.Frames(4);
  driver_.Key("select");
  return true;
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
  if (CountOnHome(ChipModel::TYPE_RESEARCH) == 0 && Build("Study")) return true;
  if (SetTactics()) return true;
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
}

}  // namespace orvanta
