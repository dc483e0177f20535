// The information of an island chosen on the world map: its kind, development and investments, and its main action:
// look at the home island, travel to it and explore it, look at the island being explored, or invest in it, which
// sends off the cash-transport helicopter.

#include "game/screens/sub/trips/island_info_form.h"

#include <algorithm>
#include <optional>

#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/world/search_course.h"
#include "game/world/world_map.h"
#include "generated/events.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

constexpr int HEIGHT = 80;

// At least 1, because ProTakeOff turns the rotor with a modulo by it.
int FrameCount(const ResourceManager& res, int seb) { return std::max(res.seb[seb]->GetMaxFrame(), 1); }

// An id without an event in the list is passed over silently.
void RunEvent(int id) {
  if (data::FixEvent* ev = apdat().eventList_.Find(id)) ev->ExeEvent();
}

}  // namespace

IslandInfoForm::IslandInfoForm(WorldChip& chip) : SubForm(TYPE_ISLAND_INFO), wChip_(chip) {
  // Ties the touch areas made by the drawing code to command_ and row_, so both can change without
  // a key press.
  BindTouchValue(GameView::VALUE_1, command_);
  BindTouchValue(GameView::VALUE_2, row_);
}

bool IslandInfoForm::IsSearchMapHere(const data::Island& island) const {
  const MapPtr& map = player().GetSearchMap();
  // Compares the map's id with the island's mapIndex_, not with its id_; without a map being
  // explored the answer is no.
  return map && map->id_ == island.mapIndex_;
}

bool IslandInfoForm::CanInvest(const data::Island& island) const {
  return !island.IsHome() && !island.IsUninhabited() && island.CheckInvest();
}

// Travel can be chosen beside investing only while the search index names this island or home.
// With it on a third island, the command stays on investing.
bool IslandInfoForm::CanToggle(const data::Island& island) const {
  const int at = player().searchIslandIndex_;
  const data::Island* home = player().GetHomeIsland();
  return at == island.id_ || (home != nullptr && at == home->id_);
}

int IslandInfoForm::NextCost(const data::Island& island, int kind) const {
  // The maximum is tested first because the step is the index of the next level: with a step of 2
  // the cost comes from the third entry, and at the maximum there is no further entry to read.
  return island.IsInvestMax(kind) ? 0 : island.investEnvent_[kind][island.investEnventStep_[kind]].cost;
}

void IslandInfoForm::SetUp() {
  const data::Island* island = wChip_.GetIsland();
  if (island == nullptr) return;
  SetEvent(EVENT_BACK_PLAIN);
  const Player& me = player();
  // Starts on travel for an inhabited island closed to investment, unless the party is still on
  // its way there. The choice matters where CanInvest holds; elsewhere Select goes its way
  // whatever command_ says.
  const bool travel = !island->IsHome() && !island->IsUninhabited() && !island->CheckInvest() &&
                      (IsSearchMapHere(*island) || me.searchIslandIndex_ != island->id_);
  command_ = travel ? COMMAND_TRAVEL : COMMAND_INVEST;
}

bool IslandInfoForm::Process() {
  data::Island* island = wChip_.GetIsland();
  if (island == nullptr) return Pop();
  switch (processStep_) {
    case ISLAND_INFO_STEP_SELECT:
      return ProSelect(*island);
    case ISLAND_INFO_STEP_INVEST_SELECT:
      return ProInvest(*island);
    default:
      return ProTakeOff();
  }
}

bool IslandInfoForm::ProSelect(data::Island& island) {
  if (dialog_) {
    const SubFormPtr answered = TakeDialog();
    // No answer yet, so the keys below must not act while the dialog is open.
    if (!answered) return true;
    // Mode 1 marks the question set by Travel, and result 0 is its first answer, yes. Plain
    // messages and a no fall through to the normal key handling.
    if (answered->type_ == TYPE_DIALOG && answered->result_ == 0 && answered->mode_ == 1) {
      Player& me = player();
      me.GoSearchMap(island.id_);
      // The price is taken only after the yes; Travel merely checked that the points were there.
      if (island.IsColosseum()) {
        me.AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, -COLOSSEUM_COST, GET_COIN_TYPE::IN_GAME);
      }
      // This form leaves the stack first, so the departure event isn't pushed on top of it.
      Pop();
      apdat().Push(CreateDepartureEvent(island.GetName()));
      return true;
    }
  }
  if (CanInvest(island)) {
    if (!CanToggle(island)) {
      command_ = COMMAND_INVEST;
    } else if (canvas().CheckKeyRepeat(KEY_LEFT) || canvas().CheckKeyRepeat(KEY_RIGHT)) {
      // Swaps the two commands, which relies on their values being 0 and 1.
      command_ = 1 - command_;
    }
  }
  if (!canvas().CheckKeyPulse(KEY_SELECT)) return IsPushSoftLabel(SOFT_MODORU) ? Pop() : true;
  return Select(island);
}

// Tests run from the special to the general: home just opens its map, an investment opens the
// list, and the rest goes to Travel, including islands closed to investment.
bool IslandInfoForm::Select(data::Island& island) {
  Player& me = player();
  GameForm* game = apdat().frmGame_.get();
  if (island.IsHome()) {
    me.currentMapIndex_ = Player::MAP_HOME;
    if (game) {
      game->mode_ = GameForm::MODE_MAIN;
      game->SetPlayerCursor(false);
      game->ChangeState(GameForm::STATE_MAIN);
    }
    return Pop();
  }
  if (!island.IsUninhabited() && command_ == COMMAND_INVEST && island.CheckInvest()) {
    // There is one helicopter: while it flies out or back, a message with its destination replaces
    // the list.
    if (me.heliState_ == Player::HELI_STATE_RETURN_HOME) {
      const data::Island* home = me.GetHomeIsland();
      return Push(Language::LT("<0>へ戻っています", home ? home->GetName() : String()));
    }
    if (me.heliState_ == Player::HELI_STATE_GO_ISLAND) {
      const data::Island* target = apdat().islandList_.Find(me.heliGoIsland_);
      return Push(Language::LT("<0>へ向かっています", target ? target->GetName() : String()));
    }
    row_ = 0;
    RunEvent(data::EV_FIRST_SELECT_INVEST);
    processStep_ = ISLAND_INFO_STEP_INVEST_SELECT;
    return true;
  }
  return Travel(island);
}

// The order of the checks decides the answer: a run on the home island blocks first, then this
// island's own map is opened, then trips elsewhere are refused, and only a free party with a
// fighter gets the question.
bool IslandInfoForm::Travel(data::Island& island) {
  Player& me = player();
  GameForm* game = apdat().frmGame_.get();
  const data::Island* home = me.GetHomeIsland();
  const SearchCourse* run = me.searchCourse_.get();
  if (me.state_ != Player::STATE_NORMAL && run != nullptr && run->GetArea().GetIsLand().IsHome()) {
    // The tab separates the arguments, so the home island's name fills <0> and the course's name
    // <1>.
    return Push(
        Language::LT("<0>の\n<1>を探検中です", (home ? home->GetName() : String()) + "\t" + run->GetCourse().name_));
  }
  const MapPtr& searchMap = me.GetSearchMap();
  if (IsSearchMapHere(island)) {
    me.currentMapIndex_ = Player::MAP_SEARCH;
    if (me.human_) {
      // The cursor is put where the explorer stands, with the fractions cut off; without one it
      // stays as it was.
      const Point at{static_cast<int>(me.human_->x_), static_cast<int>(me.human_->y_)};
      me.SetCursor(Player::MAP_SEARCH, at.x, at.y);
      if (game) game->SetCursor(at.x, at.y, true);
    }
    if (game) {
      game->mode_ = GameForm::MODE_MAIN;
      game->ChangeState(GameForm::STATE_MAIN);
    }
    return Pop();
  }
  // This island is the destination but its map isn't there yet, so the party is still under way
  // and the press does nothing.
  if (me.searchIslandIndex_ == island.id_) return true;
  if (searchMap) {
    RunEvent(data::EV_OTHER_ISLAND_TO_OTHER_ISLAND);
    return true;
  }
  if (me.state_ != Player::STATE_NORMAL && (home == nullptr || me.searchIslandIndex_ != home->id_)) {
    const data::Island* target = apdat().islandList_.Find(me.searchIslandIndex_);
    return Push(Language::LT("<0>に向かっています", target ? target->GetName() : String()));
  }
  const Vector<EnemyPtr> force = me.GetForce();
  const bool ableToFight = std::any_of(force.begin(), force.end(), [](const EnemyPtr& member) {
    // A member counts only with a force id below 3 and some health left; one such member is
    // enough.
    return member->GetForceID() < 3 && member->battleHP_ > 0;
  });
  if (!ableToFight) {
    RunEvent(data::EV_AREA_SELECT_MAIN_ALL_DEAD);
    return true;
  }
  String question;
  if (island.IsColosseum()) {
    if (me.GetResearchPoint(Player::POINT_GOLD) < COLOSSEUM_COST) {
      return PushDialog(CreatePointCheckDialog(Player::POINT_GOLD));
    }
    question = Language::LT("<0>を<1>個消費して\n<2>に出発しますか",
                            Player::GetPointName(Player::POINT_GOLD) + "\t" + COLOSSEUM_COST + "\t" + island.GetName());
  } else {
    question = Language::LT("<0>に\n出発しますか", island.GetName());
  }
  Push(question, "はい\tいいえ");
  // Set after Push, which puts the new dialog into dialog_; without the mark ProSelect would take
  // a yes for a closed message.
  dialog_->mode_ = 1;
  return true;
}

bool IslandInfoForm::ProInvest(data::Island& island) {
  const Vector<int> open = island.GetOpenInvest();
  if (dialog_) {
    const SubFormPtr answered = TakeDialog();
    if (!answered) return true;
    if (answered->result_ == 0 && answered->mode_ == 1 && row_ < open.Size()) {
      // The take-off reuses these counters, so it must find them at 0.
      phase_ = counter_ = height_ = frame_ = 0;
      // The money goes at the yes, but the helicopter is sent only at the end of ProTakeOff, which
      // reads the same row_ again.
      player().AddMoney(Player::MONEY_TYPE_OTHER, -NextCost(island, open[row_]));
      processStep_ = ISLAND_INFO_STEP_GO_ISLAND;
      return true;
    }
  }
  // Goes back when nothing is open, which also keeps the modulo by n below from dividing by zero.
  if (open.IsEmpty()) {
    processStep_ = ISLAND_INFO_STEP_SELECT;
    return true;
  }
  const int n = open.Size();
  // Adding n - 1 steps back without going negative: with 3 rows, row 0 becomes 2.
  if (canvas().CheckKeyRepeat(KEY_UP)) row_ = (row_ + n - 1) % n;
  if (canvas().CheckKeyRepeat(KEY_DOWN)) row_ = (row_ + 1) % n;
  if (canvas().CheckKeyPulse(KEY_SELECT) && row_ >= 0 && row_ < n) {
    const int kind = open[row_];
    if (island.IsInvestMax(kind)) return true;
    if (player().GetMoney() < NextCost(island, kind)) return Push("お金がたりません");
    Push(Language::LT("<0>に\n投資しますか", island.GetName()), "はい\tいいえ");
    dialog_->mode_ = 1;
    return true;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) processStep_ = ISLAND_INFO_STEP_SELECT;
  return true;
}

bool IslandInfoForm::ProTakeOff() {
  // The investment is already paid for, so the way back is taken off the soft keys.
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  // Holding the key cuts phases 0 to 2 to one update each; phase 3 needs a fresh press.
  const bool held = canvas().CheckKeyState(KEY_SELECT);
  const int rotor = FrameCount(*apdat().resGame_, RESGAME_SEB_MINI_HELI_LEFT);
  switch (phase_) {
    case 0:
      if (++counter_ > 20 || held) {
        phase_ = 1;
        counter_ = 0;
      }
      return true;
    case 1:
      // The rotor speeds up until it turns every update.
      if (++counter_ <= 50 && !held) {
        // The gap between turns shrinks from six updates to one: the rotor turns at 6, then 10 and
        // 15, then 20, 24 and 28, and from 40 on at every second update.
        if (counter_ % std::max(6 - counter_ / 10, 1) == 0) frame_ = (frame_ + 1) % rotor;
        return true;
      }
      phase_ = 2;
      counter_ = 0;
      return true;
    case 2:
      frame_ = (frame_ + 1) % rotor;
      if (++counter_ <= 30 && !held) {
        height_ = Graph::Easing(0, HEIGHT, 30, counter_, 80);
        return true;
      }
      // Sets the full height outright, since a held key can end the climb early.
      height_ = HEIGHT;
      phase_ = 3;
      return true;
    default: {
      frame_ = (frame_ + 1) % rotor;
      drift_ += 2048;
      if (!canvas().CheckKeyPulse(KEY_SELECT)) return true;
      const data::Island* island = wChip_.GetIsland();
      const Vector<int> open = island != nullptr ? island->GetOpenInvest() : Vector<int>();
      // Hands over the kind, not the row, after fetching the list again; if the island is gone or
      // the row no longer fits, the form closes without sending the helicopter.
      if (row_ >= 0 && row_ < open.Size()) player().GoInvestHeli(wChip_, open[row_]);
      return Pop();
    }
  }
}

SubFormPtr CreateIslnadInfo(WorldChip& island) { return std::make_shared<IslandInfoForm>(island); }

}  // namespace orvanta
