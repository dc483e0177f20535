// A creature caught in a battle is offered: it joins or goes, takes a name, and finds its place.

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/main_panel.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/sub/companions/new_friend.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_enemy.h"
#include "generated/res_game.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

using data::Enemy;

/// Where the creature went.
enum Place : int { PLACE_BATTLE_MEMBER = 0, PLACE_TRUCK = 1, PLACE_BOX = 2 };

constexpr int WINDOW_W = 218;
constexpr int WINDOW_H = 179;
constexpr int FRIEND_NAME_LENGTH = 10;
// First frame_ at which the select key can close the scene, one past the 20 that Paint hands to
// Easing for uncovering the text.
constexpr int SCENE_READY = 21;
// Party slots 0 to 2 count as battle members, slot 3 and up as the truck.
constexpr int FRONT = 3;
// The box must hold more than this before ProScene sets FLAG_GOOD_BAY_OK. Join has already added
// the newcomer by then, so the fourth companion is enough.
constexpr int BOX_BEFORE_PARTING = 3;

// On each tick Process looks at step_ and either opens a dialog or takes the answer of the last
// one. An accepted offer passes from Decided through Join to the question about the name, and
// NameAnswered moves on to the closing scene, the only step in which Paint draws. A refusal pops
// the form straight from Decided.
class CaptureEventForm final : public SubForm {
 public:
  explicit CaptureEventForm(EnemyPtr creature) : SubForm(TYPE_CAPTURE_EVENT), creature_(std::move(creature)) {}

 private:
  // The steps only move forward, in this order. FRIEND_CHECK can last through several dialogs,
  // since the offer and the choice of whom to part with may alternate there.
  enum Step : int {
    CAPTURE_EVENT_STEP_FIRST_TALK,
    CAPTURE_EVENT_STEP_FRIEND_CHECK,
    CAPTURE_EVENT_STEP_NAME_CHANGE,
    CAPTURE_EVENT_STEP_EVENT,
  };

  void SetUp() override {
    SetEvent(EVENT_BACK_PLAIN);
    frame_ = 0;
  }
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  bool Decided(const SubForm& child);
  bool Join();
  /// Takes the creature out of the queue that the game screen offers, and counts it as captured, in the step that
  /// keeps it or lets it go: a save taken before then offers it again.
  void TakeFromQueue() const;
  bool NameAnswered(const SubForm& dialog);
  bool ProScene();

  EnemyPtr creature_;
  Step step_ = CAPTURE_EVENT_STEP_FIRST_TALK;
  // Set by Join and read by Paint to choose the closing text; it stays PLACE_BOX when the party
  // has no free slot.
  Place place_ = PLACE_BOX;
};

bool CaptureEventForm::Process() {
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  switch (step_) {
    case CAPTURE_EVENT_STEP_FIRST_TALK:
      apdat().eventList_[data::EV_CAPTURE_TALK].ExeEvent();
      step_ = CAPTURE_EVENT_STEP_FRIEND_CHECK;
      return PushDialog(CreateNewFriend(creature_));
    case CAPTURE_EVENT_STEP_FRIEND_CHECK:
      if (const SubFormPtr child = TakeDialog()) return Decided(*child);
      return true;
    case CAPTURE_EVENT_STEP_NAME_CHANGE:
      if (const SubFormPtr dialog = TakeDialog()) return NameAnswered(*dialog);
      return true;
    default:
      return ProScene();
  }
}

// Two kinds of dialog are answered here, told apart by type_: the offer, and the parting dialog
// that Join opens on a full box, whose result_ is an index into enemyBox_ or NO_RESULT.
bool CaptureEventForm::Decided(const SubForm& child) {
  if (child.type_ == TYPE_NEW_FRIEND) {
    if (child.result_ != NEW_FRIEND_JOIN) {
      TakeFromQueue();
      apdat().eventList_[data::EV_CAPTURE_NOT_FRIEND].ExeEvent(creature_->name_);
      return Pop();
    }
    return Join();
  }
  // Backing out of the parting leads back to the offer. The creature is still queued at this
  // point, so nothing has been settled.
  if (child.result_ == NO_RESULT) return PushDialog(CreateNewFriend(creature_));
  // The name is read before GoodBayEnemy, because afterwards the index may no longer point at the
  // same companion.
  apdat().eventList_[data::EV_CAPTURE_NOT_FRIEND].ExeEvent(player().enemyBox_[child.result_]->name_);
  player().GoodBayEnemy(child.result_);
  return Join();
}

// Runs again after a parting, so the limit is tested anew. While the box is full, step_ stays at
// FRIEND_CHECK, which brings the parting dialog's answer back to Decided.
bool CaptureEventForm::Join() {
  Player& me = player();
  if (me.enemyBox_.Size() >= Player::ENEMY_BOX_MAX) {
    apdat().eventList_[data::EV_CAPTURE_LIMIT_OVER_TALK].ExeEvent();
    return PushDialog(CreateEnemyGoodBay(ENEMY_GOOD_BAY_MODE_DIALOG));
  }
  step_ = CAPTURE_EVENT_STEP_NAME_CHANGE;
  TakeFromQueue();
  // Party members are kept in the box as well: a free slot found below only gives the creature a
  // force ID and does not take it out of enemyBox_.
  me.AddEnemyBox(creature_);
  place_ = PLACE_BOX;
  const int size = me.GetForceMax();
  const Vector<EnemyPtr> party = me.GetForce();
  if (party.Size() < size) {
    // Finds the lowest free slot, relying on the party being ordered by force ID. With IDs 0, 1
    // and 3 the walk stops at index 2, so slot 2 is filled; with 0, 1 and 2 it runs off the end
    // and yields slot 3, in the truck.
    int slot = 0;
    while (slot < size && slot < party.Size() && party[slot]->GetForceID() == slot) ++slot;
    creature_->SetForceID(slot);
    place_ = slot >= FRONT ? PLACE_TRUCK : PLACE_BATTLE_MEMBER;
  }
  apdat().eventList_[data::EV_CAPTURE_NAME_CHANGE_TALK].ExeEvent(creature_->name_);
  return PushDialog(MakeDialog(LT("<0>の\n名前を変更しますか", creature_->name_), "はい\tいいえ"));
}

void CaptureEventForm::TakeFromQueue() const {
  Player& me = player();
  // Counted only if the creature was really in the queue, so a repeated call does not count it
  // twice.
  if (me.captureEnemy_.RemoveElement(creature_)) ++me.allCaptureNum_;
}

bool CaptureEventForm::NameAnswered(const SubForm& dialog) {
  jingle_ = RESSND_SE_LVUP;
  // The step changes before the panel opens, because the new name arrives through the callback and
  // not through TakeDialog.
  step_ = CAPTURE_EVENT_STEP_EVENT;
  // Result 0 is the first entry, yes; any other result leaves the name alone.
  if (dialog.result_ != 0) return true;
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  auto panel = std::make_shared<MainPanel>("名前の変更", creature_->name_, FRIEND_NAME_LENGTH);
  // The callback holds the form weakly, so an open panel does not keep it alive and a late answer
  // finds nothing to change. shared_from_this needs a form owned by a shared_ptr, as
  // CreateCaptureEvent makes it.
  std::weak_ptr<CaptureEventForm> self = std::static_pointer_cast<CaptureEventForm>(shared_from_this());
  panel->Show(canvas(), [self](std::optional<String> name) {
    const auto form = self.lock();
    if (!form) return;
    form->SetSoftlabel();
    // The name keeps the panel's mark, so that it is never taken for a text to translate.
    if (name) form->creature_->name_ = *name;
    if (apdat().frmGame_) apdat().frmGame_->layers_.refreshTopBar_ = true;
    FormManager::GetInstance().DrawAllForms();
  });
  return true;
}

bool CaptureEventForm::ProScene() {
  // Earlier steps do not touch frame_, so the scene counts up from the 0 set in SetUp.
  ++frame_;
  if (!canvas().CheckKeyPulse(KEY_SELECT)) return true;
  // An early press only jumps to the uncovered text: pressed at frame 5, frame_ becomes 20, the
  // next tick makes it 21, and from then on a press closes the form.
  if (frame_ < SCENE_READY) {
    frame_ = SCENE_READY - 1;
    return true;
  }
  creature_->FindSkill();
  player().AddMapEnemy(creature_);
  if (player().enemyBox_.Size() > BOX_BEFORE_PARTING) {
    apdat().eventList_[data::EV_GOOD_BAY_OK].ExeEvent();
    player().EventFlagOn(Player::FLAG_GOOD_BAY_OK);
  }
  return Pop();
}

// ---- Drawing.

void CaptureEventForm::Paint(Graphics& g) {
  if (step_ != CAPTURE_EVENT_STEP_EVENT) return;
  AddScreenTouch(g);
  orvanta::DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "イベント", true);
  DrawBox(g, 10, 26, 198, 144);
  g.SetColor(COLOR_FONT_GRAY);
  g.DrawRect(19, 34, 179, 79);
  {
    const auto clip = g.ScopedClip(20, 35, 178, 78);
    if (resEvent_) resEvent_->DrawSeb(g, 19, 34, 0);
    if (player().CheckEnemyTruck()) apdat().resGame_->DrawSeb(g, 62, 101, RESGAME_SEB_TRUCK, 0);
    // A sequence without frames would make the modulo divide by zero, hence the test before it is
    // used.
    const int bodyFrames = apdat().resBody_->seb[RESBODY_SEB_JOY_JUMP_RIGHT]->GetMaxFrame();
    player().Draw(g, 82, 101, RESBODY_SEB_JOY_JUMP_RIGHT, bodyFrames > 0 ? frame_ % bodyFrames : 0);
    if (creature_->workSeb_ != RESENEMY_SEB_WALK_DOWN) creature_->SetSeb(RESENEMY_SEB_WALK_DOWN);
    creature_->Draw(g, 135, 101, 0);
    creature_->Frame();
    const int effectFrames = GetEffectMaxFrame(RESEFFECT_SEB_CAPTURE_OK);
    // The effect plays on every other round: with 10 frames it shows during 0 to 9, rests during
    // 10 to 19 and starts again at 20.
    if (effectFrames > 0 && frame_ / effectFrames % 2 == 0) {
      apdat().resEffect_->DrawSeb(g, 106, 64, RESEFFECT_SEB_CAPTURE_OK, frame_ % effectFrames);
    }
  }
  Vector<String> lines = {LT("<0>が仲間になった!", creature_->name_)};
  if (place_ == PLACE_TRUCK) lines.Add("元気に運搬車に入って行った");
  if (place_ == PLACE_BOX) {
    lines.Add("仲間がいっぱいで");
    lines.Add("島に向かいました。");
  }
  {
    // The clip grows in height with frame_, uncovering the lines from the top.
    const auto clip = g.ScopedClip(10, 114, 200, Graph::Easing(0, 56, 20, frame_, 80));
    g.SetColor(COLOR_FONT_BLUE);
    for (int i = 0; i < lines.Size(); ++i) {
      // The block stays centred near y 135 for any number of lines: one sits at 135, two at 128
      // and 143, three at 121, 136 and 151.
      g.DrawString(lines[i], 109, 142 - 7 * lines.Size() + 15 * i, Graphics::ANCHOR_CENTER);
    }
  }
  DrawComMark(g, 192, 163, RESCOM_SEB_PUSH_BLINK, draw_);
}

}  // namespace

SubFormPtr CreateCaptureEvent(EnemyPtr enemy) { return std::make_shared<CaptureEventForm>(std::move(enemy)); }

}  // namespace orvanta
