/*
 * Draws the pages about one companion (state, equipment, skills and place of capture) and turns
 * between them. scrollValue_ is the page in view: TurnPage changes it from the keys, and DrawPages
 * draws the shared frame and header before handing over to the page it selects. Shown() supplies
 * the creature, while EditsEquipment() and type_ decide which extras a form gets, such as the
 * cursor, the row for adding equipment or a hint. Painting is not free of side effects, since the
 * state page also sets and steps the creature's animation.
 */
#include "game/screens/sub/companions/companion_pages.h"

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "game/gamedata/area.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/island.h"
#include "game/gamedata/skill.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/companions/equip_drawing.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

using data::Enemy;

constexpr int COLOR_NAME = Rgb(134, 92, 72);
constexpr int COLOR_GREY = Rgb(124, 124, 124);
constexpr int COLOR_RULE = Rgb(185, 168, 159);
// Percentages below this are drawn as low, so 30 is low and 31 is not.
constexpr int LOW_PERCENT = 31;
// Up to this many skills fit under the column headings; beyond it DrawSkillPage drops the headings
// to gain rows.
constexpr int MANY_SKILLS = 10;
constexpr int RANK_MARKS = 5;
constexpr int SMALL_FONT = 9;
// Index in the number sheet of the sign drawn between the current and the greatest value.
constexpr int SLASH_GLYPH = 16;

using Lib::Text;

}  // namespace

// Returns true only if the page changed. When both keys fire, up wins.
bool CompanionPages::TurnPage() {
  if (canvas().CheckKeyRepeat(KEY_UP)) {
    // One page back, written as an addition so that the remainder cannot turn negative. With four
    // pages, 0 goes to 3; both this 3 and the 5 below depend on there being four.
    scrollValue_ = (scrollValue_ + 3) % ENEMY_STATE_PAGE_ALL;
    return true;
  }
  if (canvas().CheckKeyRepeat(KEY_DOWN)) {
    scrollValue_ = (scrollValue_ + 5) % ENEMY_STATE_PAGE_ALL;
    return true;
  }
  return false;
}

// Counts the rows of the equipment page, including the one for adding a piece, which exists only
// while editing and while GetEquipSlot() is below equipMax_. That row takes the index right after
// the last entry, so with three entries it is row 3 of four.
int CompanionPages::EquipRows() const {
  const Enemy& e = Shown();
  const int room = EditsEquipment() && e.GetEquipSlot() < e.equipMax_ ? 1 : 0;
  return e.GetEquip().Size() + room;
}

// With blinkRank set, the lit stars go on and off together instead of staying on.
void CompanionPages::DrawPages(Graphics& g, bool blinkRank) {
  DrawFrame(g);
  Enemy& e = Shown();
  const ResourceManager& com = *apdat().resCom_;
  const bool english = Language::English();
  // Force IDs 0 to 2 and those from 3 up get different marks, the same split by which the capture
  // scene tells battle members from the truck.
  if (e.IsForce()) apdat().resWindowItem_->DrawSeb(g, 11, 30, RESWINDOW_MAIN_SUB, e.GetForceID() > 2 ? 1 : 0);
  // DrawFittedString takes no colour, unlike Text, so it has to be set beforehand.
  g.SetColor(COLOR_NAME);
  DrawFittedString(g, e.name_, english ? 38 : 33, 26, english ? 70 : 85);
  if (scrollValue_ == ENEMY_STATE_PAGE_EQUIP) {
    DrawEquipSlot(g, e, 111, 23);
  } else {
    Text(g, "ﾗﾝｸ", english ? 110 : 122, 26, COLOR_NAME);
    for (int i = 0; i < RANK_MARKS; ++i) {
      // racialLv_ counts from 0: a value of 2 lights three of the five stars. Blinking shows them
      // for 8 frames and darkens them for the next 8.
      const bool lit = blinkRank ? frame_ / 8 % 2 == 0 && i <= e.racialLv_ : i <= e.racialLv_;
      com.DrawSeb(g, 148 + 10 * i, 32, RESCOM_SEB_STAR, lit ? 1 : 0);
    }
  }
  DrawScroll(g, 215, 44, 109, ENEMY_STATE_PAGE_ALL, 1);
  DrawBox(g, 9, 41, 204, 109);
  switch (scrollValue_) {
    case ENEMY_STATE_PAGE_STATE:
      DrawStatePage(g);
      break;
    case ENEMY_STATE_PAGE_EQUIP:
      DrawEquipPage(g);
      break;
    case ENEMY_STATE_PAGE_SKILL:
      DrawSkillPage(g);
      break;
    default:
      DrawAreaPage(g);
      break;
  }
}

void CompanionPages::DrawStatePage(Graphics& g) {
  Enemy& e = Shown();
  const ResourceManager& com = *apdat().resCom_;
  const bool english = Language::English();
  // Held in an optional so that the small font lasts until the method returns and not just to the
  // end of the if.
  std::optional<Graphics::Scope> font;
  if (english) font.emplace(g.ScopedFont(SMALL_FONT));
  g.SetColor(203, 203, 203);
  g.DrawRect(14, 44, 76, 55);
  {
    const auto clip = g.ScopedClip(15, 45, 75, 54);
    // The backdrop is drawn in two parts, one before the creature and one after it, so that the
    // second lies in front.
    if (resEvent_) resEvent_->DrawSeb(g, 14, 22, 0, 0, 0);
    if (e.workSeb_ != RESENEMY_SEB_WALK_RIGHT) e.SetSeb(RESENEMY_SEB_WALK_RIGHT);
    e.Draw(g, 53, 93, 0);
    e.Frame();
    if (resEvent_) resEvent_->DrawSeb(g, 14, 22, 0, 0, 1);
  }
  // The wits sit in the room after the word, which is wider in some languages than in others.
  DrawBalloon(
      g, BALLOON_KASHIKOSA, 52, 60, 0, 27,
      [wise = e.GetParam(Enemy::PARAM_WISE, true)](Graphics& g, float, const RectangleF&, const RectangleF& room) {
        const int middle = static_cast<int>(room.left + room.right) / 2;
        DrawNumImage(g, RESCOM_SEB_NUM_BLUE, wise, middle, -17, 0, Graphics::ANCHOR_CENTER);
      });

  DrawBox(g, 95, 44, 114, 56);
  int y = 48;
  // Each label is drawn twice, in grey one pixel lower and then in blue on top, which gives it a
  // shadow.
  for (const char* label : {"LV", "HP", "MP"}) {
    Text(g, label, 108, y + 1, Rgb(209, 209, 209));
    Text(g, label, 108, y, COLOR_FONT_BLUE);
    y += 19;
  }
  // A creature at LV_MAX gets no limit mark. Where the mark is shown, the level moves 7 pixels to
  // the left to make room for it.
  const bool locked = e.Lv_ < Enemy::LV_MAX && e.IsLvLimit();
  DrawNumImage(g, RESCOM_SEB_NUM_BLUE, e.Lv_, locked ? 151 : 158, 48, 0, Graphics::ANCHOR_CENTER);
  if (locked) com.DrawSeb(g, 161, 45, RESCOM_SEB_LIMIT_MARK);
  // Measures experience within the current level only. With thresholds of 100 and 180, an exp_ of
  // 120 is 20 out of 80; a ratio of 25 then fills 25 * 56 / 100 = 14 pixels of the bar.
  const int ratio = GetRatio(e.exp_ - Enemy::GetLvExp(e.Lv_), Enemy::GetLvExp(e.Lv_ + 1) - Enemy::GetLvExp(e.Lv_));
  g.SetColor(11, 108, 74);
  g.FillRect(131, 58, 56, 2);
  g.SetColor(26, 255, 174);
  g.FillRect(131, 58, std::clamp(ratio, 0, 100) * 56 / 100, 2);
  const auto row = [&](int now, int max, int rowY) {
    // The product is taken in 64 bits so that a large value times 100 does not overflow, and a
    // maximum of 0 counts as 0 percent instead of dividing by it. The division cuts off: 309 of
    // 1000 gives 30 and is still low.
    const int percent = max > 0 ? static_cast<int>(static_cast<int64_t>(now) * 100 / max) : 0;
    const bool low = percent < LOW_PERCENT;
    DrawNumImage(g, low ? RESCOM_SEB_NUM_ORANGE : RESCOM_SEB_NUM_BLUE, now, 152, rowY - 11, 0, Graphics::ANCHOR_RIGHT);
    com.DrawSeb(g, 156, rowY - 11, RESCOM_SEB_NUM_BLUE, SLASH_GLYPH);
    DrawNumImage(g, RESCOM_SEB_NUM_BLUE, max, 166, rowY - 11);
    g.SetColor(11, 108, 74);
    g.FillRect(131, rowY, 56, 2);
    g.SetColor(low ? Rgb(251, 78, 22) : Rgb(26, 255, 174));
    // The clamp keeps the bar within its 56 pixels even if the current value exceeds the maximum.
    g.FillRect(131, rowY, std::clamp(percent, 0, 100) * 56 / 100, 2);
  };
  row(e.battleHP_, e.GetParam(Enemy::PARAM_HP_MAX, true), 77);
  row(e.battleMP_, e.GetParam(Enemy::PARAM_MP_MAX, true), 95);

  DrawBox(g, 12, 102, 197, 44);
  Text(g, "性格", 17, 110, COLOR_FONT_BLUE);
  Text(g, "特徴", 17, 129, COLOR_FONT_BLUE);
  Text(g, e.GetPersonalityStr(), english ? 57 : 47, 110, COLOR_FONT_BLACK);
  e.DrawFeature(g, english ? 45 : 60, 129, 40);
  // PARAMS and VALUES run in parallel: entry k of the first picks the label and entry k of the
  // second the number beside it, so they must be changed together. They fill two columns row by
  // row.
  constexpr int PARAMS[] = {2, 3, 4, 6};
  constexpr int VALUES[] = {Enemy::PARAM_ATK_MAX, Enemy::PARAM_DEF_MAX, Enemy::PARAM_SPD_MAX, Enemy::PARAM_WORK_MAX};
  for (int k = 0; k < 4; ++k) {
    const int c = k % 2;
    const int r = k / 2;
    Text(g, Enemy::GetParamVeryShortName(PARAMS[k]), 105 + 53 * c, 111 + 19 * r, COLOR_FONT_BLUE);
    DrawNumImage(g, RESCOM_SEB_NUM_BLUE, e.GetParam(VALUES[k], true), 135 + 53 * c, 111 + 19 * r, 0,
                 Graphics::ANCHOR_CENTER);
  }
}

void CompanionPages::DrawEquipPage(Graphics& g) {
  const Enemy& e = Shown();
  const ResourceManager& com = *apdat().resCom_;
  for (int i = 0; i < e.GetEquip().Size(); ++i) {
    // Rows are 15 pixels apart and the cursor bar is 16 high; the fifth row covers 107 to 122,
    // above the rule at 128.
    const int y = 47 + 15 * i;
    if (EditsEquipment() && i == equipCursor_) {
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(17, y, 188, 16);
      com.DrawSeb(g, 211, y + 8, RESCOM_SEB_FINGER_L);
    }
    const data::Equip* worn = e.GetEquip(i);
    Text(g, LT("ｽﾛｯﾄ<0>", i + 1), 20, y + 1, COLOR_FONT_BLUE);
    // An entry may be null; it then shows its slot number alone, yet still takes up a row and can
    // hold the cursor.
    if (!worn) continue;
    worn->DrawIcon(g, 68, y);
    Text(g, worn->name_, 89, y + 1, COLOR_FONT_BLACK);
    DrawNumStar(g, worn->GetSlotNum(), 184, y + 7);
  }
  // Asks EquipRows instead of repeating its conditions, so that the drawn rows and the counted
  // rows agree.
  if (EditsEquipment() && EquipRows() > e.GetEquip().Size()) {
    const int y = 47 + 15 * e.GetEquip().Size();
    if (equipCursor_ == e.GetEquip().Size()) {
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(17, y, 188, 16);
      com.DrawSeb(g, 211, y + 8, RESCOM_SEB_FINGER_L);
    }
    Text(g, "装備を追加する", 111, y + 1, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
  }
  if (type_ == TYPE_NEW_FRIEND && e.GetEquip().IsEmpty()) {
    Text(g, "何も装備していません", 111, 51, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
  }
  g.SetColor(COLOR_RULE);
  g.FillRect(10, 128, 202, 1);
}

void CompanionPages::DrawSkillPage(Graphics& g) {
  const Enemy& e = Shown();
  const Vector<Enemy::KnownSkill>& skills = e.GetSkillIndex();
  // Skills run left to right and then down: k = 5 lands in the right column of the third row, 32
  // pixels below y0.
  const auto drawSkill = [&](int k, int y0) {
    const data::Skill& skill = apdat().skillList_[skills[k].id];
    const int c = k % 2;
    const int y = y0 + 16 * (k / 2);
    Text(g, skill.name_, 15 + 103 * c, y, COLOR_FONT_BLACK);
    Text(g, String::ValueOf(skill.useMP_), 103 + 103 * c, y, COLOR_FONT_GRAY, Graphics::ANCHOR_RIGHT);
  };
  // Ten skills under the headings end with a row at y 132. Twelve would need one at 148, against
  // the box's lower edge at 150, whereas starting from 50 puts their last row at 130.
  if (skills.Size() > MANY_SKILLS) {
    for (int k = 0; k < skills.Size(); ++k) drawSkill(k, 50);
  } else {
    for (int c = 0; c < 2; ++c) {
      Text(g, "名称", 15 + 103 * c, 48, COLOR_NAME);
      Text(g, "消費MP", 103 + 103 * c, 48, COLOR_NAME, Graphics::ANCHOR_RIGHT);
    }
    g.SetColor(COLOR_RULE);
    g.FillRect(10, 62, 202, 1);
    // An empty list comes through this branch too, keeping the headings above the message.
    if (skills.IsEmpty()) Text(g, "何も覚えていません", 61, 98, COLOR_GREY);
    for (int k = 0; k < skills.Size(); ++k) drawSkill(k, 68);
  }
  if (type_ == TYPE_ENEMY_STATE)
    Text(g, "ﾚﾍﾞﾙｱｯﾌﾟや装備品で特技を覚えます", 111, 155, COLOR_FONT_BLUE, Graphics::ANCHOR_CENTER);
}

void CompanionPages::DrawAreaPage(Graphics& g) {
  const Enemy& e = Shown();
  Text(g, "捕まえた場所", 17, 66, COLOR_FONT_BLUE);
  g.SetColor(201, 247, 193);
  g.FillRect(95, 45, 111, 56);
  // An index of -1 stands for no recorded place and must not reach the lists. Island and area are
  // tested separately, so one can show a name while the other shows dashes.
  const String island = e.captureIsland_ != -1 ? apdat().islandList_[e.captureIsland_].name_ : String("--");
  const String area = e.captureArea_ != -1 ? apdat().areaList_[e.captureArea_].name_ : String("--");
  Text(g, island, 113, 59, COLOR_FONT_BLACK);
  Text(g, area, 113, 76, COLOR_FONT_BLACK);
  DrawBox(g, 12, 104, 197, 40);
  g.SetColor(COLOR_FONT_BLACK);
  // The text belongs to the species, not to this creature, and is fitted to 189 pixels to stay
  // inside the box of 197.
  DrawFittedString(g, e.GetSpecies().explain_, 111, 118, 189, Graphics::ANCHOR_CENTER);
}

}  // namespace orvanta
