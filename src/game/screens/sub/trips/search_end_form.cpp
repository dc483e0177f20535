// The expedition's result: counts the course clear, opens the caskets found on the way, raises the island's
// achievement, and on confirmation pays the medals and the caskets' contents and ends the expedition.

#include "game/screens/sub/trips/search_end_form.h"

#include <algorithm>

#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/research.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/events.h"
#include "generated/res_effect.h"

namespace orvanta {

namespace {

using data::Course;

// Two passes of three rows at BAR_FRAMES each make 2 * 3 * 8 = 48, so the party arrives just as
// the last row opens. Changing BAR_FRAMES or ROWS means changing this and the 24 passed to
// ProBars.
constexpr int WALK_FRAMES = 48;
constexpr int BAR_FRAMES = 8;
constexpr int RESULT_BGM = RESSND_BGM_TITLE_USHIRO;

}  // namespace

data::Course& SearchEndForm::GetCourse() const { return endCourse_->GetCourse(); }
data::Area& SearchEndForm::GetArea() const { return endCourse_->GetArea(); }
data::Island& SearchEndForm::GetIsland() const { return GetArea().GetIsLand(); }
bool SearchEndForm::Held() const { return canvas().CheckKeyState(KEY_SELECT); }

// The order matters: the first-clear points must join endCourse_ before they are converted,
// CountMedals needs achievePoint_, and achieveBefore_ keeps the total from which the gauge later
// rises. The course's own points are cleared once converted, so they are not counted again.
void SearchEndForm::SetUp() {
  data::Course& course = GetCourse();
  data::Area& area = GetArea();
  data::Island& island = GetIsland();
  if (!area.IsPerfect() && endCourse_->IsPerfect()) {
    area.perfect_ = YES;
    perfectFirstGet_ = true;
  }
  if (course.clearNum_ == 0) endCourse_->AddAchievePoint(data::Island::COL_COURSE_CLEAR);
  ++course.clearNum_;
  achievePoint_ = island.GetAchievePoint(endCourse_->achievePoint_);
  endCourse_->achievePoint_.Clear();
  charPos_ = START_X;
  closed_ = Vector<bool>(player().reserveCasket_.Size(), true);
  CountMedals(island);
  achieveBefore_ = island.achieveNow_;
  PlayBgm(-1);
  PlayBgm(RESULT_BGM);
  SetEvent(EVENT_BACK_PLAIN);
}

/// Every fifth of the island's achievement that the new total reaches on an integer point gives a medal, once.
void SearchEndForm::CountMedals(data::Island& island) {
  // The total is tried point by point, from the present one up. With achieveNow_ 18, achievePoint_
  // 4 and achieveMax_ 50 the percentages are 36, 38, 40, 42 and 44; 40 is a multiple of 20, so
  // getGold_[1] is taken and one medal counted. The medals are marked here but paid in Settle.
  getGoldNum_ = 0;
  if (island.achieveMax_ < 1) return;
  for (int j = 0; j <= achievePoint_; ++j) {
    const int p = (island.achieveNow_ + j) * 100 / island.achieveMax_;
    // Dropping 0 keeps the index below from becoming -1, and the size test stops totals beyond the
    // last medal, such as 120 percent with five entries.
    if (p <= 0 || p % 20 != 0 || p / 20 > island.getGold_.Size()) continue;
    Flag& taken = island.getGold_[p / 20 - 1];
    if (taken != NO) continue;
    taken = YES;
    ++getGoldNum_;
  }
}

bool SearchEndForm::Process() {
  formMan().DrawAllForms();
  data::Island& island = GetIsland();
  switch (processStep_) {
    case SEARCH_END_STEP_END_TITLE:
    case SEARCH_END_STEP_WINDOW_OPEN:
      // The counter passes 14 on the sixteenth update. ProBars counts its rows from 1, hence row_;
      // the increment relies on the order of the Step values.
      if (Held() || counter_++ > 14) {
        counter_ = 0;
        row_ = 1;
        ++processStep_;
      }
      return true;
    case SEARCH_END_STEP_BAR_OPEN:
      return ProBars(0);
    case SEARCH_END_STEP_STR_OPEN:
      return ProBars(24);
    case SEARCH_END_STEP_FIRST_PERFECT:
      return ProFirstPerfect();
    case SEARCH_END_STEP_CASKET_CHECK:
      return ProCaskets();
    case SEARCH_END_STEP_AREA_CHECK:
      return ProAreaCheck();
    case SEARCH_END_STEP_ACHIEVE:
      return ProAchieve(island);
    default:
      return ProEnd(island);
  }
}

void SearchEndForm::Walk() {
  ++frame_;
  charPos_ = Graph::Easing(START_X, ARRIVED_X, WALK_FRAMES, frame_, 0);
}

/// The bars, then the rows of the course, open one after another while the party walks in.
bool SearchEndForm::ProBars(int firstFrame) {
  Walk();
  // Eight updates wait and the ninth opens the next row. Setting frame_ to 8 * row_ + firstFrame
  // takes back the extra frame and, when the key is held, moves the walk along with the rows: in
  // the second pass row 2 gives 8 * 2 + 24 = 40.
  if (!Held() && counter_++ <= BAR_FRAMES - 1) return true;
  counter_ = 0;
  frame_ = BAR_FRAMES * row_ + firstFrame;
  if (++row_ <= ROWS) return true;
  if (processStep_ == SEARCH_END_STEP_BAR_OPEN) {
    processStep_ = SEARCH_END_STEP_STR_OPEN;
    row_ = 1;
    return true;
  }
  charPos_ = ARRIVED_X;
  counter_ = row_ = frame_ = 0;
  if (perfectFirstGet_) {
    processStep_ = SEARCH_END_STEP_FIRST_PERFECT;
  } else {
    StartCaskets();
  }
  return true;
}

bool SearchEndForm::ProFirstPerfect() {
  if (counter_ == 0) PlaySe(RESSND_SE_PERFECT);
  if (++counter_ <= 2 * GetEffectFrames() + 40) return true;
  charPos_ = ARRIVED_X;
  counter_ = row_ = frame_ = 0;
  StartCaskets();
  return true;
}

void SearchEndForm::StartCaskets() {
  if (player().reserveCasket_.IsEmpty()) {
    processStep_ = SEARCH_END_STEP_AREA_CHECK;
    return;
  }
  processStep_ = SEARCH_END_STEP_CASKET_CHECK;
  phase_ = CASKET_PAUSE;
}

// The two negative phases run once, before the first casket; the other three repeat for each
// casket, with row_ as its index. The bounds test between the switches ends the step once row_ has
// passed the last one.
bool SearchEndForm::ProCaskets() {
  const Vector<ReservedCasket>& caskets = player().reserveCasket_;
  const bool held = Held();
  switch (phase_) {
    case CASKET_PAUSE:
      if (held || counter_++ > 9) {
        counter_ = 0;
        phase_ = CASKET_STEP_BACK;
      }
      return true;
    case CASKET_STEP_BACK: {
      // The party makes room for the caskets, more of it with the truck.
      const int target = player().CheckEnemyTruck() ? 61 : 84;
      if (!held && counter_++ < 10) {
        ++frame_;
        charPos_ = Graph::Easing(ARRIVED_X, target, 10, counter_, 0);
        return true;
      }
      charPos_ = target;
      frame_ = counter_ = 0;
      phase_ = CASKET_OPEN;
      return true;
    }
    default:
      break;
  }
  if (row_ >= caskets.Size() || row_ >= closed_.Size()) {
    processStep_ = SEARCH_END_STEP_AREA_CHECK;
    return true;
  }
  const int effect = 2 * GetEffectFrames();
  switch (phase_) {
    case CASKET_OPEN:
      if (held || counter_++ > 0) {
        counter_ = 0;
        phase_ = CASKET_SHOW;
        PlaySe(RESSND_SE_KIRAN);
        closed_[row_] = false;
      }
      return true;
    case CASKET_SHOW: {
      ++counter_;
      // A held key skips the effect but not the short rest after it: counter_ jumps to effect and
      // the phase ends on the seventh update.
      if (held) counter_ = std::max(counter_, effect);
      if (counter_ <= effect + 5) return true;
      const Vector<int>& info = caskets[row_].info;
      data::FixEvent* house = apdat().eventList_.Find(data::EV_RESEARCH_HOUSE_OK);
      if (house != nullptr && house->exeNum_ < 1 && Info(info, 0) == Course::GET_EVENT_TYPE_BUILD) {
        const data::ChipModel* model = apdat().chipModel_.Find(Info(info, 1));
        if (model != nullptr && model->CheckType(data::ChipModel::TYPE_RESEARCH)) house->ExeEvent();
      }
      backFrom_ = charPos_;
      counter_ = 0;
      phase_ = CASKET_NEXT;
      return true;
    }
    default:
      if (!held && counter_++ < 5) {
        ++frame_;
        charPos_ = Graph::Easing(backFrom_, backFrom_ - 20, 5, counter_, 0);
        return true;
      }
      charPos_ = backFrom_ - 20;
      frame_ = counter_ = 0;
      ++row_;
      phase_ = CASKET_OPEN;
      return true;
  }
}

/// A pause before the island's rows; it starts from the number of caskets, so it is shorter after them.
bool SearchEndForm::ProAreaCheck() {
  // Each wait takes nine updates. Without caskets row_ goes from 0 to 4 in four waits, 36 updates;
  // after two caskets it starts at 2 and needs two.
  if (!Held() && counter_++ <= 7) return true;
  counter_ = 0;
  if (++row_ <= ROWS) return true;
  processStep_ = SEARCH_END_STEP_ACHIEVE;
  phase_ = ACHIEVE_RISE;
  counter_ = 0;
  row_ = 1;
  return true;
}

bool SearchEndForm::ProAchieve(data::Island& island) {
  // A full island skips the gauge. The test runs on every update, so a rise that reaches
  // achieveMax_ also ends the step here.
  if (island.achieveNow_ >= island.achieveMax_) {
    processStep_ = SEARCH_END_STEP_END;
    return true;
  }
  if (phase_ == ACHIEVE_RISE) {
    ++counter_;
    // This is where the island's total really changes, not just its picture. The start is taken
    // from achieveBefore_ because achieveNow_ is overwritten on each update.
    island.achieveNow_ =
        std::min(Graph::Easing(achieveBefore_, achieveBefore_ + achievePoint_, 5, counter_, 0), island.achieveMax_);
    if (counter_ >= 6) {
      counter_ = 0;
      phase_ = ACHIEVE_MEDALS;
    }
    return true;
  }
  if (++counter_ > 2 * GetEffectFrames()) {
    counter_ = 0;
    phase_ = ACHIEVE_RISE;
    processStep_ = SEARCH_END_STEP_END;
  }
  return true;
}

bool SearchEndForm::ProEnd(data::Island& island) {
  SetSoftLabel(SOFT_SYOUSAI, SOFT_MODORU);
  ++frame_;
  if (IsPushSoftLabel(SOFT_SYOUSAI)) return PushDialog(CreateShowReserveCasket());
  if (canvas().CheckKeyPulse(KEY_SELECT) || IsPushSoftLabel(SOFT_MODORU)) {
    // The screen closes first, so that a discovery opened while settling goes over what lies beneath.
    const auto self = shared_from_this();
    // self keeps this form, and through endCourse_ the course, alive while Settle still uses them.
    Pop();
    Settle(island);
  }
  return true;
}

// Pays in one go, from a copy of the caskets, so nothing the payments set off can disturb the
// loop. The meaning of a depends on the kind in entry 0: a point type, an id to look up or a sum
// of money. An id that is not found pays nothing.
void SearchEndForm::Settle(data::Island& island) {
  Player& me = player();
  me.AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, getGoldNum_, GET_COIN_TYPE::IN_GAME);
  const Vector<ReservedCasket> caskets = me.reserveCasket_;
  for (const ReservedCasket& casket : caskets) {
    const Vector<int>& info = casket.info;
    const int a = Info(info, 1);
    switch (Info(info, 0)) {
      case Course::GET_EVENT_TYPE_POINT:
        me.AddResearchPoint(Player::RESEARCH_ADD_OTHER, a, Info(info, 2), GET_COIN_TYPE::IN_GAME);
        break;
      case Course::GET_EVENT_TYPE_ITEM:
        if (data::Consumables* item = apdat().consList_.Find(a)) {
          // The cap is applied to the int before the cast: 98 becomes 99, and 99 stays 99.
          item->num_ = static_cast<int8_t>(std::min(item->num_ + 1, 99));
          item->MarkFound();
        }
        break;
      case Course::GET_EVENT_TYPE_EQUIP:
        if (data::Equip* equip = apdat().equipList_.Find(a)) {
          equip->num_ = static_cast<int8_t>(std::min(equip->num_ + 1, 99));
          equip->MarkFound();
        }
        break;
      case Course::GET_EVENT_TYPE_BUILD:
        if (data::ChipModel* model = apdat().chipModel_.Find(a)) {
          // IsFound has to be asked before MarkFound, or the discovery would not be shown.
          if (!model->IsFound() && model->findEvMsg_ != -1) {
            apdat().Push(CreateFindChip(model->findEvMsg_, model->id_));
          }
          ++model->num_;
          model->MarkFound();
        }
        break;
      case Course::GET_EVENT_TYPE_MONEY:
        me.AddMoney(Player::MONEY_TYPE_OTHER, a);
        break;
      case Course::GET_EVENT_TYPE_RESEARCH:
        if (data::Research* research = apdat().researchList_.Find(a)) {
          research->MarkFound();
          if (a == 2) {
            if (data::FixEvent* ev = apdat().eventList_.Find(data::EV_GET_BALLOON_RESEARCH)) ev->ExeEvent();
          }
        }
        break;
      default:
        break;
    }
  }
  // The caskets go only after they are paid. The island's events start last, when achieveNow_ has
  // its final value.
  me.RemoveReserveCasket();
  me.ResetSearch();
  island.StartAchieveEvent();
  island.StartFrontierEvent(false);
}

// At least 1, so that an empty animation still gives the timings built on it a length.
int SearchEndForm::FrameCount(const ResourceManager& res, int seb) { return std::max(res.seb[seb]->GetMaxFrame(), 1); }
int SearchEndForm::GetEffectFrames() { return FrameCount(*apdat().resEffect_, RESEFFECT_SEB_GET_EFFECT); }
int SearchEndForm::Info(const Vector<int>& info, int i) { return i < info.Size() ? info[i] : 0; }

SubFormPtr CreateSearchEnd(std::shared_ptr<SearchCourse> course) {
  return std::make_shared<SearchEndForm>(std::move(course));
}

}  // namespace orvanta
