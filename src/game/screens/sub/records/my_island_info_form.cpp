// The island record: the home island's name, the time played, the companions, the wipe-outs and captures, the islands
// found, the areas conquered and the residents.

#include <algorithm>
#include <optional>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/lang/language.h"
#include "game/gamedata/area.h"
#include "game/gamedata/character.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_body.h"
#include "generated/res_enemy.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

constexpr int BROWN = Graphics::GetColorOfRGB(134, 92, 72);
// The boxes end above the row of residents, whose figures stand taller than the row under them: the lower box holds
// its two lines with less room to spare, and the frame around both closes under it.
constexpr int WORLD_BOX_Y = 100;
constexpr int WORLD_BOX_H = 36;
constexpr int OUTER_BOX_H = 99;
constexpr int RESIDENTS_FEET_Y = 169;
/// From the count of residents to the first figure's middle: its left half and a gap.
constexpr int COUNT_TO_FIGURE = 9 + 3;

using Lib::Text;

/// Islands that the chart shows, on land and at sea, and that have an area to explore.
int FoundIslands() {
  int found = 0;
  for (const data::Island& island : apdat().islandList_) found += island.IsFindIsland() ? 1 : 0;
  return found;
}

int ConqueredAreas() {
  int conquered = 0;
  for (const data::Area& area : apdat().areaList_) conquered += area.IsPerfect() ? 1 : 0;
  return conquered;
}

class MyIslandInfoForm final : public SubForm {
 public:
  MyIslandInfoForm() : SubForm(TYPE_MY_ISLAND_INFO) {}

 private:
  bool Process() override { return IsPushSoftLabel(SOFT_MODORU) ? Pop() : true; }
  void Paint(Graphics& g) override;

  static void DrawPicture(Graphics& g);
  static void DrawCounts(Graphics& g);
  static void DrawResidents(Graphics& g);
};

void MyIslandInfoForm::Paint(Graphics& g) {
  const Player& p = player();
  orvanta::DrawWindow(g, 223, 174, WINDOW_OFFSET_Y, "島の情報", true);
  if (const data::Island* home = p.GetHomeIsland()) Text(g, home->GetName(), 13, 26, BROWN);
  Text(g, LT("ﾌﾟﾚｲ <0>時間<1>分", String() + p.playTime_ / 60 + "\t" + p.playTime_ % 60), 213, 26, COLOR_FONT_BLUE,
       Graphics::ANCHOR_RIGHT);
  DrawBox(g, 9, 41, 204, OUTER_BOX_H);
  DrawPicture(g);
  DrawCounts(g);
  DrawExBox(g, 14, WORLD_BOX_Y, 193, WORLD_BOX_H);
  Text(g, LT("<0>つの島発見", FoundIslands()), 111, WORLD_BOX_Y + 4, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
  // The result screen shares the text, after a count of cleared areas and a slash.
  Text(g, LTAt("island_record", "<0>ｴﾘｱ制覇", ConqueredAreas()), 111, WORLD_BOX_Y + 19, COLOR_FONT_BLACK,
       Graphics::ANCHOR_CENTER);
  DrawResidents(g);
}

void MyIslandInfoForm::DrawPicture(Graphics& g) {
  DrawRect(g, 14, 44, 76, 53, Graphics::GetColorOfRGB(181, 126, 34));
  DrawRect(g, 15, 45, 74, 51, Graphics::GetColorOfRGB(242, 227, 205));
  const auto clip = g.ScopedImageClip(16, 46, 73, 50);
  FillRect(g, 16, 46, 73, 50, Graphics::GetColorOfRGB(172, 207, 207), Graphics::GetColorOfRGB(132, 161, 177), 4);
  apdat().resGame_->DrawSeb(g, 40, 50, RESGAME_SEB_MAPCHANGE);
  player().Draw(g, 29, 92, RESBODY_SEB_TALK_WAIT_RIGHT, 0);
  const Vector<HumanPtr>& creatures = apdat().humans_[HUMAN_ENEMY];
  if (!creatures.IsEmpty() && creatures[0]->enemyModel_) {
    creatures[0]->enemyModel_->Draw(g, 76, 91, 0, RESENEMY_SEB_WALK_DOWN, 0);
  }
}

void MyIslandInfoForm::DrawCounts(Graphics& g) {
  const Player& p = player();
  const bool english = Language::English();
  DrawExBox(g, 92, 44, 115, 54);
  const int labelX = english ? 95 : 118;
  Text(g, "仲間", labelX, 49, BROWN);
  Text(g, "全滅", labelX, 65, BROWN);
  Text(g, "確保", labelX, 81, BROWN);
  const int valueX = english ? 200 : 181;
  const int companions = apdat().humans_[HUMAN_ENEMY].Size();
  Text(g, String() + companions + "/" + Player::ENEMY_BOX_MAX, valueX, 49, BROWN, Graphics::ANCHOR_RIGHT);
  Text(g, LT("<0>回", p.destroyTeam_), valueX, 65, BROWN, Graphics::ANCHOR_RIGHT);
  Text(g, LT("<0>回", p.allCaptureNum_), valueX, 81, BROWN, Graphics::ANCHOR_RIGHT);
}

void MyIslandInfoForm::DrawResidents(Graphics& g) {
  const Vector<HumanPtr>& residents = apdat().humans_[HUMAN_RESIDENT];
  // The first resident is the leader's own figure.
  const int others = std::max(residents.Size() - 1, 0);
  const String count = LT("住民<0>人", others);
  Text(g, count, 11, 155, COLOR_FONT_BLACK);
  // A longer count, in any language, pushes the row right rather than under the first figure.
  const int x = std::max(Language::English() ? 90 : 66, 11 + g.StringWidth(count) + COUNT_TO_FIGURE);
  // As many figures as the window holds: the count above gives the rest.
  constexpr int LAST_FIGURE_X = 210;
  for (int k = 0; k < others && x + 13 * k <= LAST_FIGURE_X; ++k) {
    if (const data::Character* character = residents[k + 1]->GetCharacter()) {
      character->Draw(g, x + 13 * k, RESIDENTS_FEET_Y, RESBODY_SEB_TALK_WAIT, 0);
    }
  }
}

}  // namespace

SubFormPtr CreateMyIslandInfo() { return std::make_shared<MyIslandInfoForm>(); }

}  // namespace orvanta
