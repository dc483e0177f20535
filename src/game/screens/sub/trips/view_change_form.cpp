// The view change: behind a fade to black the game view moves home from the island being explored, over to that
// island, or to a place on the home island, and may then pan the camera there.

#include "framework/draw/graphics.h"
#include "framework/host/form_manager_base.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gameutil/isometric.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

enum Mode : int { VIEW_CHANGE_RETURN_HOME, VIEW_CHANGE_SEARCH_ISLAND, VIEW_CHANGE_MOVE_CAMERA };
// FADE_IN brings the black in and FADE_OUT takes it away again, so the map is switched between the
// two. CHECK_RETURN lies before them and is used when going home.
enum Step : int {
  VIEW_CHANGE_STEP_CHECK_RETURN = -1,
  VIEW_CHANGE_STEP_FADE_IN,
  VIEW_CHANGE_STEP_FADE_OUT,
  VIEW_CHANGE_STEP_MOVE_CAMERA,
};
constexpr int FADE_FRAMES = 10;
constexpr int DEFAULT_PAN = 40;

class ViewChangeForm final : public SubForm {
 public:
  ViewChangeForm(int mode, int step) : SubForm(TYPE_VIEW_CHANGE), viewMode_(mode), processStep_(step) {}
  ViewChangeForm(Point target, int panFrames, int step, int fadeFrame)
      : SubForm(TYPE_VIEW_CHANGE),
        viewMode_(VIEW_CHANGE_MOVE_CAMERA),
        processStep_(step),
        fadeFrame_(fadeFrame),
        target_(target),
        panFrames_(panFrames) {}

  String ToString() const override { return SubForm::ToString() + " mode " + viewMode_ + " step " + processStep_; }

 private:
  bool Process() override;
  void Paint(Graphics& g) override { FadeEffect(g, processStep_ == VIEW_CHANGE_STEP_FADE_IN, fadeFrame_); }
  int ProcessStep() const override { return processStep_; }

  /// The question whether to leave the island being explored. False ends the update.
  bool AskToReturn();
  bool Pan();
  void SwitchMap();
  void Arrive();
  static void ShowHome();

  int viewMode_;
  int processStep_;
  int fadeFrame_ = 0;
  Point target_;       ///< Of the camera's pan, in map pixels.
  int panFrames_ = 0;  ///< 0 for the usual length.
};

// Each fade lasts 11 updates: the eleventh of FADE_IN switches the map unseen, and the eleventh of
// FADE_OUT calls Arrive. While the question is open AskToReturn returns false and the update ends
// before drawing; once it is answered with going home, the first fade frame follows in the same
// update.
bool ViewChangeForm::Process() {
  if (viewMode_ == VIEW_CHANGE_RETURN_HOME && processStep_ == VIEW_CHANGE_STEP_CHECK_RETURN && !AskToReturn()) {
    return true;
  }
  if (apdat().frmGame_) apdat().frmGame_->layers_.refreshTopBar_ = true;
  formMan().DrawAllForms();
  switch (processStep_) {
    case VIEW_CHANGE_STEP_MOVE_CAMERA:
      return Pan();
    case VIEW_CHANGE_STEP_FADE_IN:
      if (++fadeFrame_ <= FADE_FRAMES) return true;
      SwitchMap();
      fadeFrame_ = 0;
      processStep_ = VIEW_CHANGE_STEP_FADE_OUT;
      return true;
    case VIEW_CHANGE_STEP_FADE_OUT:
      if (++fadeFrame_ < FADE_FRAMES + 1) return true;
      Arrive();
      return true;
    default:
      return true;
  }
}

// Runs once per update until settled. Already at home, the form closes; otherwise the first pass
// puts the question and later ones look for the answer.
bool ViewChangeForm::AskToReturn() {
  Player& me = player();
  if (me.IsCharHomeMap()) {
    Pop();
    return false;
  }
  if (!dialog_) {
    const data::Island* home = me.GetHomeIsland();
    const String away = me.searchIslandIndex_ >= 0 ? apdat().islandList_[me.searchIslandIndex_].GetName() : String();
    Push(Language::LT("<0>の探検を続けますか\n<1>に戻りますか", away + "\t" + (home ? home->GetName() : String())),
         "続ける\t家に帰る");
    return false;
  }
  const SubFormPtr answered = TakeDialog();
  if (!answered) return false;
  // Results follow the order of the buttons from 0, so 1 is going home; with another result the
  // form closes and nothing moves.
  if (answered->result_ != 1) {
    Pop();
    return false;
  }
  processStep_ = VIEW_CHANGE_STEP_FADE_IN;
  return true;
}

/// The cursor eases from wherever it stands now, so the pan slows as it nears the target.
bool ViewChangeForm::Pan() {
  const int length = panFrames_ == 0 ? DEFAULT_PAN : panFrames_;
  // With the usual length of 40 and frame_ starting at 0, the cursor moves 39 times and the
  // fortieth update closes the form.
  if (++frame_ >= length) return Pop();
  Player& me = player();
  const Point now = me.GetCursor();
  const int x = Graph::Easing(now.x, target_.x, length, frame_, 80);
  const int y = Graph::Easing(now.y, target_.y, length, frame_, 80);
  // The next update starts from the player's cursor, so it has to be stored as well as shown. The
  // pan does not switch maps itself, so home must be the current map by now.
  me.SetCursor(Player::MAP_HOME, x, y);
  if (apdat().frmGame_) apdat().frmGame_->SetCursor(x, y, false);
  return true;
}

// The map index is set first, so the game form enters its main state with the home map current.
// The cursor goes to the centre of human_'s home cell, where a following pan starts; without a
// human_ it stays where it was.
void ViewChangeForm::ShowHome() {
  Player& me = player();
  me.currentMapIndex_ = Player::MAP_HOME;
  GameForm* game = apdat().frmGame_.get();
  if (game) game->ChangeState(GameForm::STATE_MAIN);
  if (!me.human_) return;
  const Point centre = GetCellCenter(me.human_->homeX_, me.human_->homeY_);
  me.SetCursor(Player::MAP_HOME, centre.x, centre.y);
  if (game) game->SetCursor(centre.x, centre.y, false);
}

void ViewChangeForm::SwitchMap() {
  Player& me = player();
  switch (viewMode_) {
    case VIEW_CHANGE_MOVE_CAMERA:
      ShowHome();
      return;
    case VIEW_CHANGE_SEARCH_ISLAND: {
      me.currentMapIndex_ = Player::MAP_SEARCH;
      GameForm* game = apdat().frmGame_.get();
      if (game) game->ChangeState(GameForm::STATE_MAIN);
      if (const MapPtr& map = me.GetSearchMap()) {
        // SetWharfCurPos has to come first, because curX_ and curY_ are read right after it.
        // Without a search map the cursors stay as they are.
        map->SetWharfCurPos();
        me.SetCursor(Player::MAP_SEARCH, map->curX_, map->curY_);
        if (game) game->SetCursor(map->curX_, map->curY_, true);
      }
      return;
    }
    default: {
      ShowHome();
      if (me.human_) me.human_->GoHome(true);
      const Vector<HumanPtr>& creatures = apdat().humans_[HUMAN_ENEMY];
      for (int i = 0; i < creatures.Size(); ++i) {
        const HumanPtr creature = creatures[i];
        if (creature->enemyModel_ && creature->enemyModel_->IsForce()) {
          creature->AddCommandHide(1);
          creature->GoHome(true);
        }
      }
      return;
    }
  }
}

void ViewChangeForm::Arrive() {
  Player& me = player();
  switch (viewMode_) {
    case VIEW_CHANGE_RETURN_HOME: {
      if (const data::Island* home = me.GetHomeIsland()) me.searchIslandIndex_ = home->id_;
      // The search map is dropped only now, after SwitchMap has made the home map current. map
      // refers to the player's own slot, so the assignment empties it.
      if (MapPtr& map = me.map_[Player::MAP_SEARCH]) {
        map->Dispose();
        map = nullptr;
      }
      // Holds the form past Pop, so it is not destroyed while its own method runs. It closes
      // before the message is pushed, so the message goes over what lay beneath.
      const SubFormPtr self = std::static_pointer_cast<SubForm>(shared_from_this());
      Pop();
      apdat().Push(MakeDialog("帰ってきました"));
      return;
    }
    case VIEW_CHANGE_MOVE_CAMERA:
      processStep_ = VIEW_CHANGE_STEP_MOVE_CAMERA;
      return;
    default:
      Pop();
      return;
  }
}

}  // namespace

SubFormPtr CreateReturnHome(bool checkDialog) {
  return std::make_shared<ViewChangeForm>(VIEW_CHANGE_RETURN_HOME,
                                          checkDialog ? VIEW_CHANGE_STEP_CHECK_RETURN : VIEW_CHANGE_STEP_FADE_IN);
}

SubFormPtr CreateArriveSearchIsland() {
  return std::make_shared<ViewChangeForm>(VIEW_CHANGE_SEARCH_ISLAND, VIEW_CHANGE_STEP_FADE_IN);
}

// The pan length of 0 stands for the usual 40. Under the black the view first goes to the home
// cell, and the pan leads from there to the target.
SubFormPtr CreateMoveCamera(int posX, int posY) {
  return std::make_shared<ViewChangeForm>(Point{posX, posY}, 0, VIEW_CHANGE_STEP_FADE_IN, 0);
}

SubFormPtr CreateMoveCamera(int posX, int posY, int wait) {
  // Only the pan, with the fade already over.
  return std::make_shared<ViewChangeForm>(Point{posX, posY}, wait, VIEW_CHANGE_STEP_MOVE_CAMERA, FADE_FRAMES);
}

}  // namespace orvanta
