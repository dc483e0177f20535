// Parting with a companion outside the party, or letting it stay on as a master.

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/companions/companion_pages.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

using data::Enemy;

// Shows the companions that are outside the party one at a time and asks before the one on view
// leaves. SetUp stores their box positions, Process handles a finished dialog before it reads the
// keys, and Answered passes the reply to MakeMaster or Part. Both act on `list_[focus_]`, a
// position in the player's box, and both close the form afterwards, since a removal can make the
// stored positions stale.
constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;
/// Marks of the two questions, in the dialog's `mode_`.
constexpr int ASK_MASTER = -1;
constexpr int ASK_PART = 0;

class EnemyGoodBayForm final : public CompanionPages {
 public:
  explicit EnemyGoodBayForm(int mode) : CompanionPages(TYPE_ENEMY_GOOD_BAY) {
    mode_ = mode;
    result_ = NO_RESULT;
  }

 private:
  // Needs a list that is not empty; Process and Paint both test for that before they reach it.
  Enemy& Shown() const override { return *player().enemyBox_[list_[focus_]]; }

  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  void DrawFrame(Graphics& g) override;

  bool Answered(const SubForm& dialog);
  bool MakeMaster();
  bool Part();

  Vector<int> list_;  ///< Box positions of the companions outside the party.
  int focus_ = 0;
};

void EnemyGoodBayForm::SetUp() {
  CompanionPages::SetUp();
  list_.Clear();
  for (int i = 0; i < player().enemyBox_.Size(); ++i) {
    if (!player().enemyBox_[i]->IsForce()) list_.Add(i);
  }
  result_ = NO_RESULT;
}

bool EnemyGoodBayForm::Process() {
  AdvanceFrame();
  if (list_.IsEmpty()) {
    // Pop takes the form away while its own method is still running; this reference keeps the
    // object alive until the return.
    const std::shared_ptr<FormBase> self = shared_from_this();
    Pop();
    formMan().Push(MakeDialog("別れられる仲間は\n戦闘メンバー以外です"));
    return true;
  }
  // An answer that Answered turns down, such as the second choice of the parting question, falls
  // through to the ordinary input below.
  if (const SubFormPtr dialog = TakeDialog()) {
    if (Answered(*dialog)) return true;
  }
  if (TurnPage()) return true;
  if (const int step = HorizontalStep(); step != 0) {
    // Adding the size keeps the sum from going negative: with three companions, a step of -1 from
    // 0 gives (0 - 1 + 3) % 3 = 2.
    focus_ = (focus_ + step + list_.Size()) % list_.Size();
    return true;
  }
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    const String name = Shown().name_;
    SubFormPtr dialog;
    if (player().CheckEventFlag(Player::FLAG_MASTER_OK)) {
      apdat().eventList_[data::EV_FIRST_GOOD_BAY].ExeEvent();
      dialog = MakeDialog(LT("<0>と\n別れますか", name), "師匠へ\t別れる", 0);
      dialog->mode_ = ASK_MASTER;
    } else {
      dialog = MakeDialog(LT("<0>と\n本当に別れますか", name), "はい\tいいえ", 1);
      dialog->mode_ = ASK_PART;
    }
    return PushDialog(dialog);
  }
  if (IsPushSoftLabel(SOFT_MODORU)) return Pop(NO_RESULT);
  return true;
}

// The same result means different things in the two questions, so `mode_` has to be read with it:
// 1 parts in the master question but declines in the plain one.
bool EnemyGoodBayForm::Answered(const SubForm& dialog) {
  if (dialog.mode_ == ASK_MASTER && dialog.result_ == 0) return MakeMaster();
  if ((dialog.mode_ == ASK_MASTER && dialog.result_ == 1) || (dialog.mode_ == ASK_PART && dialog.result_ == 0)) {
    return Part();
  }
  return false;
}

bool EnemyGoodBayForm::MakeMaster() {
  // With no room for another master the companion stays in the box and only the form closes.
  if (player().GetMasterSize() >= Player::MASTER_MAX_NUM) {
    apdat().eventList_[data::EV_MASTER_FULL].ExeEvent();
    return Pop();
  }
  const Enemy& e = Shown();
  // An equal master is not added again, and the companion goes all the same.
  player().AddMaster(-1, e.name_, e.GetSpecies().id_, e.Lv_, e.personality_, e.GetParam(Enemy::PARAM_WISE, false));
  // `e` refers to the companion itself, so its values are read for the master before it is
  // removed.
  player().GoodBayEnemy(list_[focus_]);
  return Pop();
}

bool EnemyGoodBayForm::Part() {
  // In this mode nothing is removed here: the box position goes back as the result. Otherwise the
  // event gets the name first, while the companion is still in the box.
  if (mode_ == ENEMY_GOOD_BAY_MODE_DIALOG) return Pop(list_[focus_]);
  apdat().eventList_[data::EV_CAPTURE_NOT_FRIEND].ExeEvent(Shown().name_);
  player().GoodBayEnemy(list_[focus_]);
  return Pop();
}

// ---- Drawing.

void EnemyGoodBayForm::DrawFrame(Graphics& g) {
  DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "仲間のステータス", focus_, list_.Size() > 1 ? list_.Size() : 0,
             true);
}

void EnemyGoodBayForm::Paint(Graphics& g) {
  if (list_.IsEmpty()) return;
  DrawPages(g, false);
  // The button grows with a wording longer than its room.
  const int width = std::max(57, g.StringWidth(LT("別れる")) + 21);
  g.SetColor(COLOR_COMMAND_BG);
  g.FillRect(77, 153, width, 15);
  AddFillTouch(g, 77, 153, width, 15);
  const ResourceManager& com = *apdat().resCom_;
  com.DrawSeb(g, 81, 168, RESCOM_SEB_COMMAND_MARK);
  com.DrawSeb(g, 77 + width + 7, 161, RESCOM_SEB_FINGER_L);
  g.SetColor(255, 0, 0);
  g.DrawString("別れる", 92, 155);
}

}  // namespace

SubFormPtr CreateEnemyGoodBay(int mode) { return std::make_shared<EnemyGoodBayForm>(mode); }

}  // namespace orvanta
