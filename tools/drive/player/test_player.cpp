#include "drive/player/test_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "drive/player/player_common.h"
#include "game/world/search_course.h"

namespace orvanta {
namespace {

using vomel::DriverError;

/// The screens that only wait to be read, select turning their pages and closing them, and those where select takes
/// the choice that the player always takes: the departure's, the investment's and the vehicle's.
bool IsReadOnly(int type) {
  return IsReport(type) || type == TYPE_DEPARTURE_EVENT || type == TYPE_INVEST_ISLAND || type == TYPE_VEHICLE_SELECT;
}

}  // namespace

TestPlayer::TestPlayer(vomel::Driver& driver, TestPlayerOptions options, std::ostream& log)
    : driver_(driver), options_(std::move(options)), log_(log) {}

// ---- Looking.

int TestPlayer::TopSubType() const { return orvanta::TopSubType(); }

bool TestPlayer::OnMainScreen() const {
  return apdat().frmGame_ && driver_.IsTopForm("GameForm") && !driver_.IsDialogOpen();
}

bool TestPlayer::Idle() const {
  return OnMainScreen() && Game().state_ == GameForm::STATE_MAIN && driver_.HasText("Menu");
}

std::string TestPlayer::Date() const { return GetGameValue("date"); }

int TestPlayer::Frames() const { return framesBefore_ + driver_.Stats().frames; }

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
  if (ShownName(player().islandName_).find("Wickhaven") == std::string::npos) {
    throw DriverError("the carried-over game did not start, but " + ShownName(player().islandName_));
  }
  std::string party;
  for (const EnemyPtr& member : player().enemyBox_) party += " " + ShownName(member->name_);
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
  log_ << "continued at " << Date() << ", " << Whereabouts() << '\n';
  const Player& me = player();
  if (me.state_ == Player::STATE_SEARCH) Note("continued mid-expedition");
  if (me.IsCharSearchMap()) Note("continued on an island visited");
}

std::string TestPlayer::Whereabouts() const {
  const Player& me = player();
  std::string where = me.IsCharSearchMap() && me.GetSearchIsland() != nullptr
                          ? "on " + ShownName(me.GetSearchIsland()->GetName())
                          : "at home";
  if (me.state_ == Player::STATE_SEARCH && me.searchCourse_) {
    where +=
        fmt::format(", {}% along {}", me.searchCourse_->GetSearchRatio(), me.searchCourse_->GetCourse().name_.ToUtf8());
  } else if (me.state_ != Player::STATE_NORMAL) {
    where += ", under way";
  }
  return where;
}

bool TestPlayer::AtBreak() const {
  const Player& me = player();
  if (!Idle()) return false;
  if (options_.breakWhere == "expedition") {
    return me.state_ == Player::STATE_SEARCH && me.searchCourse_ && !me.searchCourse_->IsEnding() &&
           me.searchCourse_->GetSearchRatio() > 0;
  }
  if (options_.breakWhere == "island") return me.IsCharSearchMap() && me.state_ == Player::STATE_NORMAL;
  return true;
}

bool TestPlayer::QuitByMenu() {
  for (int tries = 0; tries < 3 && driver_.IsRunning(); ++tries) {
    if (!OpenMenu("System")) continue;
    if (!Await([this] { return TopSubType() == TYPE_SYSTEM_MENU; }, 120)) continue;
    driver_.Frames(2);
    driver_.ClickText("Quit Game");
    if (!Await([this] { return driver_.HasText("Quit the game?"); }, 120)) continue;
    driver_.ClickText("Yes");
    for (int frames = 0; frames < 300 && driver_.IsRunning(); ++frames) driver_.Frames(1);
  }
  return !driver_.IsRunning();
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
      if (!OpenMenu("System")) continue;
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
      // The score itself is drawn in digits of a sprite; the screen's own description tells it.
      const std::vector<std::string> forms = driver_.Forms();
      log_ << "tally:" << shown << (forms.empty() ? "" : " | " + forms.back()) << '\n';
    }
    driver_.Frames(4);
    driver_.Key("select");
    driver_.Frames(2);
    return true;
  }
  if (type == TYPE_RESEARCH_END) Note("first research done");
  // The shop that opens of itself once its building stands: its menu's Back leaves it.
  if (type == TYPE_ITEM_SHOP && !shopping_) {
    if (driver_.HasText("Back")) driver_.ClickText("Back");
    driver_.Frames(5);
    return true;
  }
  // The box is full: the weakest of those outside the party is let go, to make room.
  if (type == TYPE_ENEMY_GOOD_BAY) {
    int weakest = 0;
    int weakestLv = 1 << 30;
    int shown = 0;
    for (const EnemyPtr& member : player().enemyBox_) {
      if (member->IsForce()) continue;
      if (member->Lv_ < weakestLv) {
        weakest = shown;
        weakestLv = member->Lv_;
      }
      ++shown;
    }
    driver_.Frames(3);
    for (int i = 0; i < weakest; ++i) {
      driver_.Key("right");
      driver_.Frames(3);
    }
    driver_.Key("select");
    Await([this] { return driver_.HasText("Part") || driver_.HasText("Yes"); }, 60);
    driver_.ClickText(driver_.HasText("Part") ? "Part" : "Yes");
    driver_.Frames(3);
    log_ << "let a companion go, the box being full, on " << Date() << '\n';
    return true;
  }
  if (type == TYPE_CAPTURE_EVENT) {
    driver_.Key("select");
    driver_.Frames(2);
    return true;
  }
  // Idle on an island visited: it stays while the party is fit to walk on.
  if (type == TYPE_DIALOG && driver_.HasText("Go on") && driver_.HasText("Go home")) {
    const bool fed = player().GetResearchPoint(Player::POINT_FOOD) >= 20;
    driver_.ClickText(PartyRested() && fed ? "Go on" : "Go home");
    driver_.Frames(2);
    return true;
  }
  // A plain message, such as the one of coming home, or that the party is out exploring.
  if (type == TYPE_DIALOG && (driver_.HasText("Back home") || driver_.HasText("Back from the island invested in") ||
                              driver_.HasText("Exploring"))) {
    driver_.Key("select");
    driver_.Frames(2);
    return true;
  }
  // Growing an area on the way: while the party is above it, and food is left over for the next trips.
  if (type == TYPE_DIALOG && driver_.HasText("Yes") && driver_.HasText("grow?") && player().searchCourse_) {
    const data::Area& area = player().searchCourse_->GetArea();
    const int food = player().GetResearchPoint(Player::POINT_FOOD);
    const bool grow = area.lv_ + 2 <= PartyLevel() && food >= 4 * area.lv_ + 3 * area.GetDepartureCost() + 20;
    driver_.ClickText(grow ? "Yes" : "No");
    log_ << fmt::format("{} {} on {}\n", grow ? "grew" : "did not grow", area.name_.ToUtf8(), Date());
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
  // Any other plain message, such as one that says why a command was refused, is read and closed.
  if (type == TYPE_DIALOG && driver_.HasText("OK") && !driver_.HasText("Yes") && !driver_.HasText("Game saved")) {
    std::string shown;
    for (const platform::DrawnText& text : driver_.Texts()) shown += " | " + text.text;
    log_ << "read a message on " << Date() << ":" << shown << '\n';
    driver_.ClickText("OK");
    driver_.Frames(2);
    return true;
  }
  if (IsReadOnly(type)) {
    if (options_.newcomer) Hear();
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

bool TestPlayer::Await(const std::function<bool()>& condition, int frames) {
  for (int waited = 0; waited < frames; ++waited) {
    if (condition()) return true;
    // A screen that comes up meanwhile, such as a talk or a battle, is answered; it does not count.
    if (!AnswerScreen() && !PlayBattle()) driver_.Frames(1);
  }
  return condition();
}

bool TestPlayer::BattleOpen() const {
  const std::vector<std::string> forms = driver_.Forms();
  return std::any_of(forms.begin(), forms.end(),
                     [](const std::string& form) { return form.starts_with("BattleForm"); });
}

void TestPlayer::ToMainScreen(int limit) {
  const int start = Frames();
  while (!Idle()) {
    // A battle that comes up meanwhile, such as a guardian's or a long one-on-one, may take long; it counts as under
    // way while its screen is open at all, also beneath its own lists of enemies and items.
    const int waited = Frames() - start;
    if (waited > limit && (waited > 10 * limit || !BattleOpen())) {
      throw DriverError("the main screen does not come back");
    }
    if (AnswerScreen() || PlayBattle()) continue;
    const int type = TopSubType();
    if (type == TYPE_MAIN_MENU || type == TYPE_BUILD || type == TYPE_INFO_MENU || type == TYPE_SYSTEM_MENU ||
        type == TYPE_ENEMY_MENU || type == TYPE_ITEM_MENU || type == TYPE_AREA_SELECT || type == TYPE_ACTION_MENU ||
        type == TYPE_ENEMY_LIST || type == TYPE_ENEMY_STATE || type == TYPE_CHIP_INFO || type == TYPE_SKILL_LIST ||
        type == TYPE_BATTLE_EDIT || type == TYPE_BATTLE_EDIT_CHANGE_MENU || type == TYPE_ITEM_LIST ||
        type == TYPE_ITEM_LIST_USE_ITEM || type == TYPE_ISLAND_INFO) {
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

void TestPlayer::OpenMainMenu() {
  // A report that comes up meanwhile, such as the end of an expedition, takes the click: then again.
  for (int tries = 0; TopSubType() != TYPE_MAIN_MENU; ++tries) {
    if (tries > 5) throw DriverError("the menu does not open");
    ToMainScreen();
    // The right soft key opens it: by its label, or by its key when a touch did not take.
    if (tries % 2 == 0) {
      driver_.ClickText("Menu");
    } else {
      driver_.Key("soft2");
    }
    Await([this] { return TopSubType() == TYPE_MAIN_MENU; }, 60);
  }
  driver_.Frames(2);
}

bool TestPlayer::OpenMenu(const std::string& row) {
  OpenMainMenu();
  // Some rows show only on the home island, or once the game has opened them.
  if (!driver_.HasText(row)) {
    log_ << fmt::format("the menu has no row {} on {}\n", row, Date());
    ToMainScreen();
    return false;
  }
  driver_.ClickText(row);
  driver_.Frames(3);
  return true;
}

// ---- Goals.

void TestPlayer::Trace() {
  if (!options_.trace) return;
  const std::vector<std::string> forms = driver_.Forms();
  const std::string top = forms.empty() ? std::string() : forms.back();
  if (top == lastTop_) return;
  lastTop_ = top;
  log_ << "  [" << Date() << " frame " << Frames() << "] " << top << '\n';
}

bool TestPlayer::Did(const char* errand, bool done) {
  if (done) errand_ = errand;
  return done;
}

bool TestPlayer::Decide() {
  using data::ChipModel;
  errand_ = "building";
  const int wood = player().GetResearchPoint(Player::POINT_WOOD);
  const int food = player().GetResearchPoint(Player::POINT_FOOD);
  if (Did("settings", SetFastSpeed())) return true;
  if (Did("breaking off", BreakOff())) return true;
  if (Did("research", Research())) return true;
  if (CountOnHome(ChipModel::TYPE_RESEARCH) == 0 && Build("Study")) return true;
  // The study's first project comes first: a companion caught before it starts sleeps out meanwhile.
  const bool studyWaits = !Reached("first research started") && CountOnHome(ChipModel::TYPE_ENEMY_HOUSE) > 0 &&
                          wood < FIRST_PROJECT_WOOD + DEN_WOOD;
  if (!studyWaits && CountOnHome(ChipModel::TYPE_ENEMY_HOUSE) < player().enemyBox_.Size() && Build("Den")) return true;
  // Food and wood first: bushes and trees cost nothing, fields a little; as many as there are hands at home.
  const int hands = std::stoi(GetGameValue("residents")) + player().enemyBox_.Size();
  if (CountOnHome(ChipModel::TYPE_FRUIT_TREE) < std::min(4 + 2 * hands, 16) && Build("Berry Bush")) return true;
  if (CountOnHome(ChipModel::TYPE_WOOT_TREE) < std::min(3 + hands, 10) && Build("Timber Tree")) return true;
  if (wood >= 10 && !studyWaits && CountOnHome(ChipModel::TYPE_SOIL) < std::min(2 + hands, 10) && Build("Field")) {
    return true;
  }
  // Stores, once what is gathered nears what they hold.
  if (food * 10 >= player().GetResearchPointMax(Player::POINT_FOOD) * 8 &&
      player().GetHomeMap()->foodStockPos_.Size() < 4 && Build("Granary")) {
    return true;
  }
  if (CountOnHome(ChipModel::TYPE_ITEM_SHOP) == 0 && wood >= 25 && Build("General Store")) return true;
  if (Did("the guests' trade", BuildBusiness())) return true;
  if (Did("trade", Trade())) return true;
  if (Did("gear", Equip())) return true;
  if (InvestmentPays() && Did("investing", Invest())) return true;
  if (Did("the party", Arrange())) return true;
  if (Did("tending", Tend())) return true;
  if (food >= 20 && Did("setting out", Explore())) return true;
  // Away with too little food for another trip: home, where the island grows more.
  if (food < 20 && player().IsCharSearchMap() && Did("going home", ReturnHome())) return true;
  return false;
}

void TestPlayer::LeaveStrayScreen() {
  const int type = TopSubType();
  if (type != strayType_) {
    strayType_ = type;
    straySince_ = Frames();
    return;
  }
  // A screen that no goal steers, and that does not go by itself: it is left as a player would, by Back.
  if (type < 0 || Frames() - straySince_ < STRAY_FRAMES) return;
  log_ << fmt::format("left a stray screen of kind {} on {}\n", type, Date());
  if (driver_.HasText("Back")) {
    driver_.ClickText("Back");
  } else {
    driver_.Key("select");
  }
  straySince_ = Frames();
}

void TestPlayer::Play() {
  ToMainScreen();
  while (Frames() < options_.frameLimit) {
    Trace();
    // Where the frames go: the party's doing when the step began, or the player's own errands on the menus.
    const int before = Frames();
    const Player& me = player();
    const char* doing = BattleOpen()                        ? "battles"
                        : me.state_ == Player::STATE_SEARCH ? "expeditions"
                        : me.state_ == Player::STATE_GOING  ? "voyages"
                                                            : "waiting";
    if (Idle()) {
      const bool acted = options_.newcomer ? DecideAsNewcomer() : Decide();
      if (!acted) driver_.Frames(10);
      if (Frames() - before > 10) doing = errand_;
      if (options_.newcomer) NoteIdle(!acted);
    } else {
      // The party out, or a battle, is play, not waiting.
      if (options_.newcomer && (me.state_ != Player::STATE_NORMAL || BattleOpen())) EndIdleStretch();
      if (!AnswerScreen() && !PlayBattle()) {
        // The chart, or another map, may be left on show: time runs at its fast speed only on the island.
        if (OnMainScreen() && Game().state_ != GameForm::STATE_MAIN) {
          ToMainScreen();
        } else {
          driver_.Frames(5);
          LeaveStrayScreen();
        }
      }
    }
    framesSpent_[doing] += Frames() - before;
    CheckMilestones();
    if (options_.newcomer) CheckNewcomer();
    Check();
    LogMonth();
    LogNews();
    if (!options_.until.empty() && Reached(options_.until)) break;
    if (!driver_.IsRunning()) throw DriverError("the game ended");
    if (options_.breakAt >= 0 && Frames() >= options_.breakAt &&
        (AtBreak() || Frames() >= options_.breakAt + BREAK_WAIT)) {
      broke_ = true;
      break;
    }
  }
  log_ << fmt::format("stopped after {} frames on {}, {}\n", Frames(), Date(), Whereabouts());
  if (options_.newcomer) {
    EndIdleStretch();
    LogNewcomer();
  }
  // How far the campaign got: the party, and the areas of each island that is found.
  std::string party;
  for (const EnemyPtr& member : player().GetForce()) {
    party += fmt::format(" {} Lv{}", ShownName(member->name_), member->Lv_);
  }
  log_ << fmt::format("party of {} companions:{}\n", player().enemyBox_.Size(), party);
  log_ << fmt::format("wipe-outs in all: {}; battles lost to guardians here: {}\n", player().destroyTeam_,
                      guardiansLost_);
  // The study: every project that a new game finds should be done by the tally; those that repeat never are.
  int done = 0;
  int projects = 0;
  int hidden = 0;
  std::string unfinished;
  for (const data::Research& project : apdat().researchList_) {
    if (project.IsRepeatable()) continue;
    ++projects;
    if (project.CheckStart() == data::Research::CHECK_STATE_ALL_END) {
      ++done;
    } else if (project.IsFind()) {
      unfinished += fmt::format(" {} {}", project.name_.ToUtf8(), project.end_ + 1);
    } else {
      ++hidden;
    }
  }
  log_ << fmt::format("study: {}/{} projects done, {} not found yet{}{}\n", done, projects, hidden,
                      unfinished.empty() ? "" : "; left:", unfinished);
  // The events with something to show that this game never started: those of mishaps and refusals, or a fault.
  std::string unseen;
  for (const data::FixEvent& event : apdat().eventList_) {
    if (!event.moveScript_.IsEmpty() && !event.CheckEvent()) unseen += fmt::format(" {}", event.id_);
  }
  log_ << "events never started:" << (unseen.empty() ? " none" : unseen) << '\n';
  std::string spent;
  for (const auto& [doing, frames] : framesSpent_) spent += fmt::format(" {} {},", doing, frames);
  log_ << "frames on" << spent << '\n';
  for (const data::Island& island : apdat().islandList_) {
    if (!island.IsHome() && !island.IsFindIsland()) continue;
    int cleared = 0;
    int areas = 0;
    for (const data::Area& area : apdat().areaList_) {
      if (&area.GetIsLand() != &island) continue;
      ++areas;
      cleared += area.IsSearchEnd() ? 1 : 0;
    }
    log_ << fmt::format("island {}: {}/{} areas explored, {}% achieved\n", ShownName(island.GetName()), cleared, areas,
                        island.GetAchieveRatio());
  }
  if (!broke_ && !options_.until.empty() && !Reached(options_.until))
    throw DriverError("the milestone " + options_.until + " never came");
}

}  // namespace orvanta
