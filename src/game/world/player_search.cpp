// The player's side of an expedition: choosing a course, starting, following and dropping the run, and the caskets
// reserved on the way.

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/island/human.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"

namespace orvanta {

// Keeps the player's chosen course as an index, with -1 for none, beside the object of its run,
// and takes both through an expedition. GoSearchArea picks the course and sets the leader and the
// party moving, StartSearch begins or resumes the run, and ProSearch advances it and drops it at
// its end. Reserved caskets belong to the choice, so they are cleared whenever it changes or is
// given up.
data::Course* Player::GetSearchCourse() const {
  return searchAreaIndex_ == -1 ? nullptr : apdat().courseList_.Find(searchAreaIndex_);
}

void Player::GoSearchArea(data::Course& course) {
  try {
    const int courseID = course.id_;
    data::Area* area = course.GetArea();
    const int islandID = area != nullptr ? area->GetIsLand().id_ : -1;
    if (courseID != searchAreaIndex_ || islandID != searchIslandIndex_) {
      // After ResetSearch the index is -1, so choosing even the same course again counts as a
      // change and makes a fresh run.
      searchAreaIndex_ = -1;
      RemoveReserveCasket();
      // The same course on the same island keeps the old run, so that a broken-off one resumes.
      if (courseID != -1 && apdat().courseList_.Has(courseID)) {
        if (searchCourse_) searchCourse_->Dispose();
        searchCourse_ = std::make_shared<SearchCourse>(apdat().courseList_[courseID]);
      }
    }
    searchIslandIndex_ = islandID;
    searchAreaIndex_ = courseID;
    human_->ClearWork();
    human_->ClearScript();
    human_->ClearFukidashi();
    human_->AddCommandState(Human::STATE_GO_AREA);
    for (const HumanPtr& creature : apdat().humans_[HUMAN_ENEMY]) {
      // Creatures outside the party keep their own work and script.
      if (!creature->enemyModel_ || !creature->enemyModel_->IsForce()) continue;
      creature->ClearWork();
      creature->ClearScript();
      creature->ClearFukidashi();
      creature->AddCommandState(Human::ENEMY_STATE_GO_AREA);
    }
    state_ = STATE_GOING;
  } catch (const std::exception& e) {
    if (Config::DEBUG) Log::Info(String("GoSearchArea: ") + e.what());
    // A failed departure leaves no course chosen, so the player is not stuck in the going state.
    state_ = STATE_NORMAL;
    searchAreaIndex_ = -1;
    RemoveReserveCasket();
  }
}

void Player::ResetSearch() {
  searchAreaIndex_ = -1;
  RemoveReserveCasket();
}

void Player::StartSearch() {
  if (!searchCourse_) return;
  // A new run has no events until StartSearch draws them. A broken-off run still holds the ones
  // ahead, so it must resume, or its progress would be redrawn.
  if (searchCourse_->event_.IsEmpty()) {
    searchCourse_->StartSearch();
  } else {
    searchCourse_->ReStart();
  }
}

void Player::ProSearch() {
  if (!searchCourse_) return;
  // The run may be replaced by what its step opens, so hold on to it.
  const std::shared_ptr<SearchCourse> run = searchCourse_;
  if (!run->ProSearch()) return;
  if (!run->IsForceEnd()) {
    // The run closed with events still ahead: keep both it and the chosen course for a later
    // ReStart.
    if (!run->event_.IsEmpty()) return;
    ResetSearch();
  } else {
    // A forced end drops the run even when events remain.
    ResetSearch();
    if (human_ && human_->state_ == Human::STATE_HOME) {
      human_->ClearScript();
      human_->GoHome(false);
    }
  }
  run->Dispose();
  // If the step has put another run in place, that one must survive.
  if (searchCourse_ == run) searchCourse_ = nullptr;
}

void Player::AddReserveCasket(int casketType, Vector<int> info) {
  // The achievement needs a run to be noted in; the casket is reserved either way.
  if (searchCourse_) searchCourse_->AddAchievePoint(data::Island::COL_FIND_CASKET);
  reserveCasket_.Add({casketType, std::move(info)});
}

void Player::RemoveReserveCasket() { reserveCasket_.Clear(); }

void Player::DrawSearch(Graphics& g, int ofx, int ofy, int areaW, int areaH) {
  if (searchCourse_) searchCourse_->DrawSearch(g, ofx, ofy, areaW, areaH);
}

}  // namespace orvanta
