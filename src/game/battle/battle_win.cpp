// The win result: the shares of experience and their counting into the party.
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/render/graph.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/sounds.h"
#include "game/screens/main/my_form_base.h"
#include "game/state/app_data.h"

namespace orvanta {

namespace {

constexpr int WIN_SE = 20;
constexpr int WIN_BGM = 6;
constexpr int COUNT_FRAMES = 20;

}  // namespace

int WinExpShare(const Fighter& member, int totalExp) {
  if (member.dead_) return 0;
  int share = std::max(totalExp, 1);
  if (member.Model().personality_ == data::Enemy::PERSONALITY_TYPE_EXP) share = share * 120 / 100;
  if (member.enterBattle_ == 1) share = std::max(share / 4, 1);
  return share;
}

void WinCommand::Init() {
  PlayBgm(NO_BGM);
  PlaySe(WIN_SE);
  frame_ = 0;
  BattleForm& battle = form();
  data::Enemy::ForceIDSort(battle.playerAllForce_, [](Fighter* f) -> data::Enemy& { return f->Model(); });
  for (Fighter* f : battle.playerAllForce_) f->Model().workExp_ = f->Model().exp_ * 100;
  for (Fighter* f : battle.playerAllForce_) vec_.Add({f, WinExpShare(*f, battle.totalExp_)});
  battle.DeleteTelop();
  battle.AddTelop("");
  battle.AddTelop("勝利しました!!");
  battle.endState_ = BattleForm::END_STATE_WIN;
}

bool WinCommand::AddAllExp() {
  bool levelled = false;
  for (; frame_ <= COUNT_FRAMES; ++frame_) {
    if (frame_ == 0) continue;
    for (Entry& e : vec_) {
      const int d = Graph::Easing(0, e.share * 100, COUNT_FRAMES, frame_, 0) -
                    Graph::Easing(0, e.share * 100, COUNT_FRAMES, frame_ - 1, 0);
      if (d < 0) continue;
      data::Enemy& creature = e.fighter->Model();
      creature.workExp_ += d;
      e.levels += creature.AddExp(d / 100);
    }
  }
  for (const Entry& e : vec_) levelled = levelled || e.levels > 0;
  return levelled;
}

void WinCommand::Updata() {
  BattleForm& battle = form();
  Canvas& canvas = Canvas::GetInstance();
  if (processStep_ == 0) {
    if (!battle.CheckTelop() && !battle.IsExAutoBattle()) return;
    PlayBgm(WIN_BGM);
    AddAllExp();
    processStep_ = 1;
    if (battle.IsExAutoBattle()) battle.PopBattleCommand();
    return;
  }
  if (canvas.CheckKeyPulse(KEY_SELECT)) battle.PopBattleCommand();
}

}  // namespace orvanta
