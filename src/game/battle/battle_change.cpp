// The exchange of party members in battle, after the formation screen has changed the front row.
#include "framework/lang/language.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/motion.h"
#include "game/gameutil/random.h"
#include "game/view/game_view.h"

namespace orvanta {

namespace {

// The front row is forceID_ 0 to 2; a negative number or one from 3 up is outside it.
bool InFront(const Fighter& f) { return f.Model().forceID_ >= 0 && f.Model().forceID_ <= 2; }

/// Those who leave walk off to the left, the others take their slots, and those who come in walk up from below.
class ChangeCharCommand final : public BattleCommand {
 public:
  explicit ChangeCharCommand(BattleForm& form) : BattleCommand(TYPE_CHANGE_CHAR, form) {}

  bool Updata() override;
  void Draw(Graphics& g, int /*ofx*/, int /*ofy*/) override {
    form().DrawTelop(g, 7, 177, 226, 52);
    GameView::AddTouch(GameView::ID_KEYCLICK);
  }

 private:
  // A change of slot inside the front row counts too: a fighter moved from 0 to 2 walks off and
  // comes in again through Arrive.
  static bool Leaving(const Fighter& f) { return f.Model().forceID_ != f.oldForceID_; }
  void StepOut();
  void Arrive();

  // Filled once by Arrive. Updata moves and finally places these fighters by hand, while the
  // others in the line follow their own move command.
  Vector<Fighter*> arriving_;
};

void ChangeCharCommand::StepOut() {
  BattleForm& battle = form();
  static const std::array<String, 3> farewells = {"さがれ!", "交代だ!", "よくやった!"};
  battle.DeleteTelop();
  const Vector<Fighter*>& line = battle.force_[0];
  for (int i = 0; i < line.Size(); ++i) {
    Fighter& f = *line[i];
    if (!Leaving(f)) continue;
    if (!f.dead_) battle.AddTelop(Language::LT(farewells[GetRandInt(3)]) + f.GetName());
    // The waits grow with the place in the line, 0, 5 and 10 for the first three, so that they set
    // off one after another.
    f.AddCommandWait(5 * i);
    f.AddCommandPlayMotion(data::Motion::ESCAPE);
  }
  processStep_ = 1;
}

void ChangeCharCommand::Arrive() {
  BattleForm& battle = form();
  static const std::array<String, 3> cheers = {"行け!", "頼むぞ!", "がんばれ!"};
  Vector<Fighter*>& line = battle.force_[0];
  battle.DeleteTelop();
  // Runs after Updata has taken all who leave out of the line, so a fighter who only changed slots
  // is no longer in it and is found here.
  for (Fighter* f : battle.playerAllForce_) {
    if (InFront(*f) && f->Model().forceID_ != f->oldForceID_ && !line.Contains(f)) arriving_.Add(f);
  }
  for (Fighter* f : arriving_) {
    f->enterBattle_ = 0;
    line.Add(f);
  }
  // Takes in front fighters whose slot is unchanged but who were missing from the line. They are
  // not in arriving_, so they slide to their place and do not walk up.
  for (Fighter* f : battle.playerAllForce_) {
    if (InFront(*f) && !line.Contains(f)) {
      f->enterBattle_ = 0;
      line.Add(f);
    }
  }
  // Must come before the positions are worked out, as each x follows from the index in the sorted
  // line.
  data::Enemy::ForceIDSort(line, [](Fighter* f) -> data::Enemy& { return f->Model(); });
  const int n = line.Size();
  for (int i = 0; i < n; ++i) {
    Fighter& f = *line[i];
    // Places lie 58 apart around 76: one fighter stands at 76, two at 47 and 105, three at 18, 76
    // and 134.
    const int x = 105 - 29 * n + 58 * i;
    if (!arriving_.Contains(&f)) {
      f.AddCommandMoveX(x, 31);
      continue;
    }
    f.z_ = 0;
    // The living start 100 to the left, which ten cue frames of 10 in Updata make up; the dead are
    // put in their place at once.
    f.x_ = static_cast<float>(f.dead_ ? x : x - 100);
    f.y_ = static_cast<float>(f.dead_ ? BattleForm::PLAYER_BASE_POS : 207);
    f.AddCommandWait(5 * i);
    f.AddCommandPlayMotion(data::Motion::CHANGE_FORWARD);
    if (!f.dead_) battle.AddTelop(Language::LT(cheers[GetRandInt(3)]) + f.GetName());
  }
  processStep_ = 2;
}

// Step 0 sends the leavers off, step 1 waits until they are gone and calls Arrive, and step 2
// waits for every script in the line to run out before it settles the places and pops the command.
bool ChangeCharCommand::Updata() {
  BattleForm& battle = form();
  Vector<Fighter*>& line = battle.force_[0];
  if (processStep_ == 0) {
    StepOut();
    return true;
  }
  if (processStep_ == 1) {
    bool anyLeaving = false;
    // Goes backwards because removing an element shifts those behind it.
    for (int i = line.Size() - 1; i >= 0; --i) {
      Fighter& f = *line[i];
      if (!Leaving(f)) continue;
      // The dead are taken out without waiting for their script.
      if (f.script_.IsEmpty() || f.dead_) {
        line.RemoveElementAt(i);
        continue;
      }
      anyLeaving = true;
      if (f.IsCueFrame()) {
        f.x_ -= 10;
        f.y_ += 5;
      }
    }
    // With nobody left to wait for, the newcomers are set up in this same update.
    if (!anyLeaving) Arrive();
    return true;
  }
  bool moving = false;
  for (Fighter* f : line) {
    moving = moving || !f->script_.IsEmpty();
    if (arriving_.Contains(f) && f->IsCueFrame()) {
      f->x_ += 10;
      f->y_ -= 5;
    }
  }
  if (moving) return true;
  const int n = line.Size();
  for (int i = 0; i < n; ++i) {
    if (!arriving_.Contains(line[i])) continue;
    // Sets the exact end place, whatever distance the cue frames have covered.
    line[i]->x_ = static_cast<float>(105 - 29 * n + 58 * i);
    line[i]->y_ = BattleForm::PLAYER_BASE_POS;
    line[i]->z_ = 0;
  }
  // The whole party takes its present slots as the old ones, or PartyChanged would go on reporting
  // the same exchange.
  for (Fighter* f : battle.playerAllForce_) f->oldForceID_ = f->Model().forceID_;
  battle.PopBattleCommand();
  return true;
}

}  // namespace

// Looks first for a fighter in the line who has left his old slot, then compares the sorted front
// row with the line place by place, which also finds newcomers and a different order.
bool PartyChanged(const BattleForm& battle) {
  for (const Fighter* f : battle.force_[0]) {
    if (f->oldForceID_ <= 2 && f->Model().forceID_ != f->oldForceID_) return true;
  }
  Vector<Fighter*> front;
  for (Fighter* f : battle.playerAllForce_) {
    if (InFront(*f)) front.Add(f);
  }
  data::Enemy::ForceIDSort(front, [](Fighter* f) -> data::Enemy& { return f->Model(); });
  if (front.Size() != battle.force_[0].Size()) return true;
  for (int i = 0; i < front.Size(); ++i) {
    if (front[i] != battle.force_[0][i]) return true;
  }
  return false;
}

std::shared_ptr<BattleCommand> MakeChangeChar(BattleForm& form) { return std::make_shared<ChangeCharCommand>(form); }

}  // namespace orvanta
