// A master house: which master teaches in it, and the companions around it that may come to learn.

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/island/building.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_enemy.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

using data::Enemy;

constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;
constexpr int COLOR_BROWN = Rgb(134, 92, 72);
constexpr int COLOR_LABEL = Rgb(83, 83, 83);
// The 3 by 3 cells around the house less the house itself, which is also the most that
// `Neighbours` can return.
constexpr int NEIGHBOURS = 8;
constexpr int AFFINITY_FRAME = 1;

// The house stores no master of its own. The link is the master's `homeX` and `homeY`, which match
// the cell of `chip_`, so each lookup goes through the player's masters. Select opens the master
// list as a dialog, and a later `Process` takes its answer and moves the chosen master here.
class MasterHouseForm final : public SubForm {
 public:
  explicit MasterHouseForm(MapChip& chip) : SubForm(TYPE_MASTER_HOUSE), chip_(chip) {}

 private:
  bool Process() override;
  void Paint(Graphics& g) override;

  // Null while no master has this cell as home; callers have to test for it.
  Master* Placed() const { return player().GetMaster(chip_.GetAX(), chip_.GetAY()); }
  /// The companions that live in the houses around this one.
  Vector<EnemyPtr> Neighbours() const;
  void DrawPicture(Graphics& g, const Master* master);
  void DrawAttendants(Graphics& g, const Master& master);

  MapChip& chip_;
};

bool MasterHouseForm::Process() {
  // The list answers with a slot number, or `NO_RESULT` when the player went back. This comes
  // before the keys, so a pass that takes an answer handles no press.
  if (const SubFormPtr list = TakeDialog()) {
    if (list->result_ == NO_RESULT) return true;
    Master* chosen = player().GetMaster(list->result_);
    if (!chosen) return true;
    // The old master is released first, or two masters would share this cell. The order also
    // covers choosing the master already here: its home becomes -1 and is then set again by the
    // lines below.
    if (Master* placed = Placed()) placed->homeX = placed->homeY = -1;
    // A master that taught elsewhere moves here, and leaves that house empty.
    chosen->homeX = chip_.GetAX();
    chosen->homeY = chip_.GetAY();
    // `modelID` is the index of the master's species, whose name fills the message.
    apdat().eventList_[data::EV_SET_DOJO].ExeEvent(apdat().enemyList_[chosen->modelID].name_);
    return true;
  }
  // The select mode is what puts the row for choosing a master into the list's menu.
  if (canvas().CheckKeyPulse(KEY_SELECT)) return PushDialog(CreateMasterList(MASTER_LIST_MODE_SELECT));
  if (IsPushSoftLabel(SOFT_MODORU)) return Pop();
  return true;
}

// Goes through the cells row by row from the upper left, and that order decides the places in
// `DrawAttendants`. The result is gathered anew on each call, so it follows residents who move.
Vector<EnemyPtr> MasterHouseForm::Neighbours() const {
  Vector<EnemyPtr> found;
  Map& home = *player().GetHomeMap();
  for (int y = chip_.GetAY() - 1; y <= chip_.GetAY() + 1; ++y) {
    for (int x = chip_.GetAX() - 1; x <= chip_.GetAX() + 1; ++x) {
      if (x == chip_.GetAX() && y == chip_.GetAY()) continue;
      const MapChip* cell = home.GetAryMapChip(x, y);
      // Cells with no chip or no building are passed over.
      if (!cell || !cell->building_) continue;
      const Human* resident = cell->building_->GetHouseHuman();
      // A resident of another type is no companion, and the model pointer is tested because the
      // drawing dereferences it.
      if (resident && resident->type_ == Human::TYPE_ENEMY && resident->enemyModel_) found.Add(resident->enemyModel_);
    }
  }
  return found;
}

// ---- Drawing.

void MasterHouseForm::Paint(Graphics& g) {
  orvanta::DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "施設情報", true);
  const Master* master = Placed();
  g.SetColor(COLOR_BROWN);
  g.DrawString(chip_.GetName(), 15, 26);
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("師匠", 113, 26);
  // A label longer than its room pushes the value after it to the right.
  const auto after = [&](const String& label, int x, int place) {
    return std::max(place, x + g.StringWidth(LT(label)) + 4);
  };
  // The command stays active without a master, since it is the way to choose the first one.
  const String name = master ? apdat().enemyList_[master->modelID].name_ : String("未設定");
  DrawCommand(g, name, after("師匠", 113, 143), 26, {.active = true, .touch = Click()});
  DrawBox(g, 9, 41, 204, 109);
  DrawPicture(g, master);

  DrawBox(g, 92, 44, 115, 54);
  g.SetColor(COLOR_LABEL);
  g.DrawString("性格", 104, 49);
  g.DrawString("LV", 104, 66);
  g.DrawString("賢さ", 104, 80);
  // Without a master the labels stand alone, as there is nothing to read the values from.
  if (master) {
    g.SetColor(COLOR_FONT_BLUE);
    g.DrawString(Enemy::personalityStr[master->personality], after("性格", 104, 145), 49);
    DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, master->lv, 175, 66, 0, Graphics::ANCHOR_CENTER);
    DrawNumImage(g, RESCOM_SEB_NUM_BLUE, master->wise, 175, 82, 0, Graphics::ANCHOR_CENTER);
  }
  DrawBox(g, 14, 100, 193, 46);
  if (master) DrawAttendants(g, *master);
  g.SetColor(COLOR_BROWN);
  DrawFittedString(g, chip_.GetModel().explain_, 111, 155, 204, Graphics::ANCHOR_CENTER);
}

void MasterHouseForm::DrawPicture(Graphics& g, const Master* master) {
  g.SetColor(181, 126, 34);
  g.DrawRect(14, 44, 76, 53);
  g.SetColor(242, 227, 205);
  g.DrawRect(15, 45, 74, 51);
  // The gradient's bands are 4 high and the last starts at 48 of 50, so without the clip it would
  // run 2 pixels into the frame.
  const auto clip = g.ScopedClip(16, 46, 73, 50);
  for (int y = 0; y < 50; y += 4) {
    // t is the way down in percent. At y 24 it is 48, which mixes the two end colours to 153, 185,
    // 193. Integer division drops the fractions.
    const int t = y * 100 / 50;
    g.SetColor(172 + (132 - 172) * t / 100, 207 + (161 - 207) * t / 100, 207 + (177 - 207) * t / 100);
    g.FillRect(16, 46 + y, 73, 4);
  }
  chip_.GetModel().Draw(g, 22, 66, 0);
  if (master) {
    Enemy& species = apdat().enemyList_[master->modelID];
    species.Draw(g, 28, 92, 0, RESENEMY_SEB_WALK_RIGHT, 0);
  } else {
    apdat().resGame_->DrawSeb(g, 30, 48, RESGAME_SEB_NO_MASTER);
  }
}

void MasterHouseForm::DrawAttendants(Graphics& g, const Master& master) {
  g.SetColor(COLOR_FONT_GRAY);
  g.DrawString("通える仲間(周囲8ﾏｽ)", 19, 104);
  apdat().resEffect_->DrawSeb(g, 145, 106, RESEFFECT_SEB_WINDOW_ITEM_HEART, 0);
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("相性", 168, 104);
  g.SetColor(255, 211, 171);
  g.FillRect(32, 117, 153, 27);
  // All eight cells get a background, so unused ones show how many companions could still live
  // nearby.
  for (int k = 0; k < NEIGHBOURS; ++k) {
    g.SetColor(180, 180, 180);
    g.FillRect(34 + 19 * k, 123, 17, 20);
  }
  const Vector<EnemyPtr> attendants = Neighbours();
  const int masterAttribute = apdat().enemyList_[master.modelID].attribute_;
  for (int j = 0; j < attendants.Size(); ++j) {
    Enemy& e = *attendants[j];
    // Fills the cells from the right: the first companion stands at 167, over the last background,
    // and the eighth at 34, over the first.
    const int x = 186 - 19 * (j + 1);
    {
      // The inner block ends the clip before the icon and the patch are drawn, since the patch
      // lies above the cell.
      const auto clip = g.ScopedClip(x, 123, 17, 20);
      e.Draw(g, x + 8, 122 + e.GetSizeHeight(false), 0, RESENEMY_SEB_WALK_RIGHT, 0, false, false, false);
    }
    // Runs from 0 to 2: one point for a personality that differs from the master's, one for the
    // same attribute. 0 draws no icon, 2 leaves it whole, and 1 adds a small patch near its top,
    // which must therefore come after the icon.
    const int affinity = (e.personality_ != master.personality ? 1 : 0) + (e.attribute_ == masterAttribute ? 1 : 0);
    if (affinity >= 1) apdat().resCom_->DrawSeb(g, x + 8, 132, RESCOM_SEB_FEEL_ICON, AFFINITY_FRAME);
    if (affinity == 1) {
      g.SetColor(247, 247, 247);
      g.FillRect(x + 9, 118, 5, 8);
    }
  }
}

}  // namespace

// The form keeps a reference to `chip`, so the chip has to outlive it.
SubFormPtr CreateMasterHouse(MapChip& chip) { return std::make_shared<MasterHouseForm>(chip); }

}  // namespace orvanta
