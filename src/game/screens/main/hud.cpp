/*
 * Draws the panels and marks that lie over the main screen's map and the world map, reading the
 * form, the player and the game data anew on each call. The bottom bars are picked by the form's
 * state and share a 240 by 240 layout: a scoped origin is set first, then the bar's background,
 * then text and figures on top. Labels over cells work instead from the view offsets and the
 * cell's own draw position. Apart from the two frame counters that slide the cell bar, nothing is
 * kept between calls, so timing elsewhere comes from frames held by the form, the player's events
 * or the caller.
 */
#include "game/screens/main/hud.h"

#include <algorithm>

#include "framework/core/property.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/touch_option.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/gamedata/area.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/trophy.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sprites.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/sub/companions/equip_drawing.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/panels.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/world/search_course.h"
#include "game/world/world_map.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_game.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

constexpr int LAYOUT = 240;
constexpr int BAR_Y = 218;
constexpr int TEXT_Y = 223;
constexpr int SLIDE_FRAMES = 5;
// The bar starts at 218 of 240, which leaves 22 rows, so a slide of 22 puts it just past the
// bottom edge. Change BAR_Y and this together.
constexpr int SLIDE = 22;
constexpr int WHITE = Graphics::WHITE;
constexpr int ENGLISH_FONT = 10;
/// The figures after the homeless count in its digit set: who it counts.
constexpr int HOMELESS_CREATURE = 20;
constexpr int HOMELESS_RESIDENT = 21;

GameView& gameView() { return GameView::GetInstance(); }
int Side() { return gameView().GetSideSoftWidth(); }
// The width left between the two soft key margins. It equals ANCRX(240), so a right-anchored x and
// the end of the bar agree.
int BarWidth() { return gameView().GetGameWidth() - 2 * Side(); }
const ResourceManager& game() { return *apdat().resGame_; }
const ResourceManager& com() { return *apdat().resCom_; }

/// The bottom panels are laid out as on a screen of 240 by 240.
Graphics::Scope BottomOrigin(Graphics& g) { return g.ScopedOrigin(Side(), gameView().GetGameHeight() - LAYOUT, true); }

bool IsEnglish() { return Language::English(); }

// Leaves white as the current colour of g, so a caller that draws in another colour afterwards has
// to set it again.
void White(Graphics& g, const String& text, int x, int y, int anchor = Graphics::ANCHOR_DEFAULT) {
  g.SetColor(WHITE);
  g.DrawString(text, static_cast<float>(x), static_cast<float>(y), anchor);
}

// A null island gets the ordinary island mark, which lets DrawIslandLabel ask for a mark before it
// checks for null.
int IslandMark(const data::Island* island) {
  if (island == nullptr) return RESGAME_SEB_BOTTOM_ISLAND;
  if (island->IsColosseum()) return RESGAME_SEB_BOTTOM_COLISEUM;
  if (island->IsPirateShip()) return RESGAME_SEB_BOTTOM_PIRATE_SHIP;
  return RESGAME_SEB_BOTTOM_ISLAND;
}

int Wood() { return player().GetResearchPoint(Player::POINT_WOOD); }

/// The mark of the island's kind on its label, noted as a mark that stands on the label.
void DrawIslandMark(Graphics& g, int x, int y, int mark) {
  game().DrawSeb(g, x, y, mark);
  // The bounds are measured at the same place and frame as the drawing, so the noted area follows
  // the mark if its picture changes.
  const Box bounds = GetBRectSeb(*game().seb[mark], x, y, 0);
  g.NoteMark(static_cast<float>(bounds.x), static_cast<float>(bounds.y), static_cast<float>(bounds.width),
             static_cast<float>(bounds.height));
}

}  // namespace

// With a game width of 320 and side margins of 20, 232 becomes 232 + 320 - 40 - 240 = 272. The bar
// is then 280 wide, so the x is still 8 from its right end. The result is meant for use under
// BottomOrigin, which already adds the left margin.
int Hud::ANCRX(int value) { return value + gameView().GetGameWidth() - 2 * Side() - LAYOUT; }

// Puts the bar together from a left cap, a repeated middle and a right cap, so that it fits any
// width without stretching.
void Hud::DrawUpInfoBar(Graphics& g) {
  const Seb& bar = *game().seb[RESGAME_SEB_TOP_BAR];
  const Sprite left = bar.GetSprite(0, 0);
  const Sprite middle = bar.GetSprite(1, 0);
  const Sprite right = bar.GetSprite(2, 0);
  const ImageList& images = game().img;
  int x = 0;
  DrawSprite(g, x, 0, images, left);
  x += left.w;
  // The last piece is cut to what is left: with 240 to fill and a middle of 100, the pieces are
  // 100, 100 and 40. The test on middle.w matters because a width of zero would never reduce the
  // rest and the loop would not end.
  for (int rest = gameView().GetGameWidth() - left.w - right.w; rest > 0 && middle.w > 0; rest -= middle.w) {
    Sprite piece = middle;
    piece.w = std::min(rest, middle.w);
    DrawSprite(g, x, 0, images, piece);
    x += piece.w;
  }
  DrawSprite(g, x, 0, images, right);
}

void Hud::DrawDownBar(Graphics& g, int x, int y, int w) {
  const Sprite bar = game().seb[RESGAME_SEB_DOWN_BAR]->GetSprite(0, 0);
  if (!bar.HasImage()) return;
  // The bar's picture may share its texture with others: stretch only its own region.
  g.DrawScaledImage(game().img[bar.texId], static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                    static_cast<float>(bar.h), bar.u, bar.v, bar.w, bar.h);
}

void Hud::DrawNoHouseInfo(Graphics& g, const data::ChipModel& model, int x, int y) {
  HumanKind kind;
  // The enemy house is tested first, so a model that carries both types counts creatures and not
  // residents. Models of neither type draw nothing.
  if (model.CheckType(data::ChipModel::TYPE_ENEMY_HOUSE)) {
    kind = HUMAN_ENEMY;
  } else if (model.CheckType(data::ChipModel::TYPE_HOME)) {
    kind = HUMAN_RESIDENT;
  } else {
    return;
  }
  const Vector<HumanPtr>& people = apdat().humans_[kind];
  // Being homeless is not stored anywhere here: it is counted on each call as the people of that
  // kind without a house chip.
  const int homeless = static_cast<int>(std::count_if(
      people.begin(), people.end(), [](const HumanPtr& human) { return human->GetHouseChip() == nullptr; }));
  if (homeless < 1) return;
  game().DrawSeb(g, x, y, RESGAME_SEB_HOMELESS_PLATE);
  const Box plate = GetBRectSeb(*game().seb[RESGAME_SEB_HOMELESS_PLATE], x, y, 0);
  g.NoteBox(plate.x, plate.y, plate.width, plate.height);
  DrawNumImage(g, RESCOM_SEB_NUM_BLUE, homeless, x + 37, y + 1, 0, Graphics::ANCHOR_RIGHT);
  DrawComMark(g, x + 38, y + 1, RESCOM_SEB_NUM_BLUE, kind == HUMAN_RESIDENT ? HOMELESS_RESIDENT : HOMELESS_CREATURE);
}

// Measures the same panel that DrawPointGauges draws, at the same VIEW_Y, so IslandLabelShift
// keeps clear of its real lower edge even if the picture changes.
int Hud::PointGaugesBottom() {
  const Box box = GetBRectSeb(*game().seb[RESGAME_SEB_POINT_PANEL], 0, 0, 0);
  return GameForm::VIEW_Y + box.y + box.height;
}

void Hud::DrawPointGauges(Graphics& g) {
  const Seb& panel = *game().seb[RESGAME_SEB_POINT_PANEL];
  const Box box = GetBRectSeb(panel, 0, 0, 0);
  game().DrawSeb(g, LAYOUT - box.width, GameForm::VIEW_Y, RESGAME_SEB_POINT_PANEL, 0);
  const Player& me = player();
  // Indexed directly by the point kind, so it needs an entry for each value from POINT_FOOD up to
  // POINT_END. Each x is the place of the thin gauge, with the icon and the number to its left.
  constexpr int GAUGE_X[] = {147, 192, 237};
  for (int kind = Player::POINT_FOOD; kind < Player::POINT_END; ++kind) {
    const int x = GAUGE_X[kind];
    const int y = GameForm::VIEW_Y;
    com().DrawSeb(g, x - 41, y, RESCOM_SEB_RESEARCH_POINT_ICON, kind);
    DrawNumImage(g, RESCOM_SEB_NUM4, me.GetResearchPoint(kind), x - 1, y + 2, 0, Graphics::ANCHOR_RIGHT);
    g.SetColor(58, 32, 4);
    g.FillRect(x, y + 2, 2, 10);
    const int ratio = me.GetResearchPointRatio(kind);
    // One pixel stands for ten percent, so a ratio of 9 or less would give a gauge of no height.
    if (ratio <= 9) continue;
    if (ratio < 100) {
      g.SetColor(35, 255, 109);
    } else {
      g.SetColor(255, 0, 0);
    }
    // Grows upwards from a fixed foot at y + 12: a ratio of 57 fills 5 pixels, starting at y + 7.
    // The colour has already turned red if the ratio is 100 or more.
    g.FillRect(x, y + 12 - ratio / 10, 2, ratio / 10);
  }
}

void Hud::DrawIslandName(Graphics& g) {
  const int width = gameView().GetGameWidth();
  const int x = (width - LAYOUT) / 2 + 57;
  {
    // Only the top 21 rows of the plate are let through here. The clip ends with this block, so
    // the name and the mark drawn below are not cut by it.
    const auto clip = g.ScopedImageClip(x, 41, 122, 21);
    game().DrawSeb(g, x, 41, RESGAME_SEB_AREA_INFO, 0, 0);
  }
  const Box paper = NameBannerPaper(x, 41);
  g.NoteBox(paper.x, paper.y, paper.width, paper.height);
  const data::Island& island = player().GetCurrentIsland();
  const String name = island.GetName();
  g.SetColor(COLOR_FONT_BLACK);
  DrawFittedString(g, name, width / 2, 46, NAME_BANNER_ROOM, Graphics::ANCHOR_CENTER);
  // The mark sits 16 left of where the centred name begins. The width is capped at
  // NAME_BANNER_ROOM because a longer name is fitted into that room, and its full width would push
  // the mark too far out.
  DrawIslandMark(g, width / 2 - std::min(g.StringWidth(name), NAME_BANNER_ROOM) / 2 - 16, 57, IslandMark(&island));
}

// ---- The bottom bar.

std::optional<int> Hud::SlideCellBar() {
  const bool shown = form_.camera_.cursorHideWait_ > 0 || form_.camera_.drugPos_.has_value();
  if (shown) {
    drawBottomChipInfoCloseFrame_ = 0;
    if (drawBottomChipInfoOpenFrame_ >= SLIDE_FRAMES) return 0;
    ++drawBottomChipInfoOpenFrame_;
    // The counter is raised before it is used, so the first step is 1 and the fifth ends the slide
    // from 22 to 0. Later calls return 0 above without easing.
    return Graph::Easing(SLIDE, 0, SLIDE_FRAMES, drawBottomChipInfoOpenFrame_, 80);
  }
  drawBottomChipInfoOpenFrame_ = 0;
  if (drawBottomChipInfoCloseFrame_ >= SLIDE_FRAMES) return std::nullopt;
  ++drawBottomChipInfoCloseFrame_;
  return Graph::Easing(0, SLIDE, SLIDE_FRAMES, drawBottomChipInfoCloseFrame_, 80);
}

void Hud::DrawBottomChipInfo(Graphics& g, const MapChip* curChip) {
  switch (form_.state_) {
    case GameForm::STATE_MAIN:
      // The slide is advanced before curChip is tested, so the counters keep moving when there is
      // no cell to show. In the other states they stand still.
      if (const std::optional<int> offset = SlideCellBar(); offset && curChip != nullptr) {
        DrawChipInfo(g, *curChip, *offset);
      }
      return;
    case GameForm::STATE_BUILD:
      return DrawBuildBar(g);
    case GameForm::STATE_DESTRUCT:
      return DrawDestructBar(g, curChip);
    case GameForm::STATE_BUILD_ROAD:
      return DrawRoadBar(g);
    case GameForm::STATE_REPLACE: {
      // The origin holds only while this scope object lives, so it must stay in a named local
      // until the last draw of the bar.
      const auto origin = BottomOrigin(g);
      DrawDownBar(g, 0, BAR_Y, BarWidth());
      // A replaceModel_ of -1 means that the kind to be replaced has not been picked yet, so the
      // prompt asks for that first and for its replacement afterwards.
      White(g, form_.build_.replaceModel_ == -1 ? "交換元を選択してください" : "交換先を選択してください", 4, TEXT_Y);
      return;
    }
    default:
      return;
  }
}

void Hud::DrawBuildBar(Graphics& g) const {
  const auto origin = BottomOrigin(g);
  DrawDownBar(g, 0, BAR_Y, BarWidth());
  const data::ChipModel* model = apdat().chipModel_.Find(form_.build_.buildNo_);
  // The background is already drawn, so an unknown buildNo_ leaves an empty bar and not a gap.
  if (model == nullptr) return;
  if (model->buildCost_ > 0) {
    com().DrawSeb(g, 10, 221, RESCOM_SEB_RESEARCH_POINT_ICON, Player::POINT_WOOD);
    DrawNumImage(g, RESCOM_SEB_NUM3, model->buildCost_, 28, TEXT_Y, 0, Graphics::ANCHOR_LEFT);
    // Having exactly the cost is enough, so the balloon appears only when the wood is below it.
    if (Wood() < model->buildCost_) DrawBalloon(g, BALLOON_HUSOKU, 32, 221);
  }
  White(g, model->name_, ANCRX(232), TEXT_Y, Graphics::ANCHOR_RIGHT);
}

void Hud::DrawRefund(Graphics& g, int price) {
  // Half of a price below 2 rounds down to 0, so nothing is shown for it. The survival tool has to
  // be owned as well.
  if (price < 2 || player().GetSurvival(data::Survival::TYPE_RECYCLE) == nullptr) return;
  com().DrawSeb(g, ANCRX(203), TEXT_Y, RESCOM_SEB_GET);
  DrawNumImage(g, RESCOM_SEB_NUM3, price / 2, ANCRX(199), TEXT_Y, 0, Graphics::ANCHOR_RIGHT);
  // The number grows leftwards from 199, so the icon moves 10 further left for each digit. A price
  // of 30 gives 15, two digits, and an icon at 161 before ANCRX. The caller must have set the
  // bottom origin.
  com().DrawSeb(g, ANCRX(181 - 10 * GetNumWidth(price / 2)), 222, RESCOM_SEB_RESEARCH_POINT_ICON, Player::POINT_WOOD);
}

void Hud::DrawDestructBar(Graphics& g, const MapChip* curChip) const {
  const auto origin = BottomOrigin(g);
  DrawDownBar(g, 0, BAR_Y, BarWidth());
  // Once a start is chosen, the bar speaks of the whole stretch and its total price, and the cell
  // under the cursor no longer matters.
  if (form_.build_.HasRoadStart()) {
    White(g, "どこまで撤去しますか?", 4, TEXT_Y);
    DrawRefund(g, form_.build_.DestructRoadPrice());
    return;
  }
  const data::ChipModel* tool = apdat().chipModel_.Find(form_.build_.buildNo_);
  // The selected tool is itself a chip model, and CheckBuild decides whether it may be used on
  // this cell. If not, the bar stays empty.
  if (curChip == nullptr || tool == nullptr || !curChip->CheckBuild(tool)) return;
  White(g, LT("『<0>』を撤去", LT(curChip->GetModel().name_)), 4, TEXT_Y);
  if (curChip->building_ && curChip->building_->IsRebuild()) DrawBalloon(g, BALLOON_KAITIKUSUMU, 32, 221);
  // The refund is based on the model that GetDestructModel gives, which need not be the one whose
  // name is shown.
  if (curChip->building_) DrawRefund(g, curChip->building_->GetDestructModel().buildCost_);
}

void Hud::DrawRoadBar(Graphics& g) const {
  const auto origin = BottomOrigin(g);
  DrawDownBar(g, 0, BAR_Y, BarWidth());
  if (!form_.build_.HasRoadStart()) {
    const data::ChipModel* road = apdat().chipModel_.Find(form_.build_.buildNo_);
    // The first step asks where the road begins. If its model is not found, the prompt is still
    // shown, with an empty name in it.
    White(g, LT("どこから<0>を敷きますか?", road != nullptr ? LT(road->name_) : String()), 4, TEXT_Y);
    return;
  }
  White(g, "どこまで敷きますか?", 4, TEXT_Y);
  const int price = form_.build_.GetBuildRoadPrice();
  const int digits = GetNumWidth(price);
  DrawNumImage(g, RESCOM_SEB_NUM3, price, ANCRX(232), 224, 0, Graphics::ANCHOR_RIGHT);
  // Icon and balloon both give way to the number's digits: a price of 120 has three, which puts
  // the icon at 184 and the balloon at 194 before ANCRX.
  com().DrawSeb(g, ANCRX(214 - 10 * digits), 221, RESCOM_SEB_RESEARCH_POINT_ICON, Player::POINT_WOOD);
  if (Wood() < price) DrawBalloon(g, BALLOON_HUSOKU, ANCRX(224 - 10 * digits), BAR_Y);
}

void Hud::DrawChipInfo(Graphics& g, const MapChip& chip, int barOffset) const {
  // The bar's origin lives only in this block, so it is restored before the area labels, which use
  // whole-view coordinates. A cell that is not fully searched has no bar, but its area's label is
  // still drawn.
  if (chip.CheckSearchEnd()) {
    const auto origin = BottomOrigin(g);
    DrawDownBar(g, 0, barOffset + BAR_Y, BarWidth());
    std::optional<Graphics::Scope> font;
    // The optional keeps the smaller font in force until the end of the block, so it covers both
    // the name and the address. Other languages keep the current font.
    if (IsEnglish()) font.emplace(g.ScopedFont(ENGLISH_FONT));
    String name = LT(chip.GetName());
    if (player().CheckEventFlag(Player::FLAG_WORLD_MAP_OK)) name = player().GetCurrentIsland().GetName() + " " + name;
    White(g, name, 8, barOffset + TEXT_Y);
    const String address = LT("住所").Trim() + "  " + chip.GetAX() + "," + chip.GetAY();
    const Building* building = chip.building_.get();
    // Only a building with a harvest has progress to show. Its address ends at 200 and not 228,
    // which leaves room for the gauge at 208.
    if (building != nullptr && !building->GetModel().harvest_.IsEmpty()) {
      White(g, address, ANCRX(200), barOffset + TEXT_Y, Graphics::ANCHOR_RIGHT);
      DrawMater(g, RESCOM_SEB_DEVELOP_GAUGE, ANCRX(208), barOffset + 225,
                GetRatio(building->workProgressNow_, building->GetWorkProgressMax()));
    } else {
      White(g, address, ANCRX(228), barOffset + TEXT_Y, Graphics::ANCHOR_RIGHT);
    }
  }
  DrawAreaLabels(g, chip);
}

// Draws the label of the cell's area over its parent cell. Positions are scaled from the map's
// size to the view's size, but the label keeps its own size.
void Hud::DrawAreaLabels(Graphics& g, const MapChip& chip) const {
  const data::Area* area = chip.GetArea();
  if (area == nullptr) return;
  // A ratio in percent: if the form's width is twice VIEW_W, sx is 200 and the divisions by sx
  // below halve the distances. A value of 0 or less must return here, since both ratios are used
  // as divisors.
  const int sx = form_.GetGameWidth() * 100 / std::max(GameForm::VIEW_W, 1);
  const int sy = form_.GetGameHeight() * 100 / std::max(GameForm::VIEW_H, 1);
  if (sx <= 0 || sy <= 0) return;
  const Box label = GetBRectSeb(*game().seb[RESGAME_SEB_AREA_INFO], 0, 0, 0);
  const int sw = label.width * 100 / sx;
  const int sh = label.height * 100 / sy;
  const int scale = form_.GetScale();
  // Raises the label as the map is enlarged: a scale of 150 gives 5 and 200 gives 10. Map mode and
  // scales up to 100 need no lift.
  const int lift = form_.mode_ == GameForm::MODE_MAP || scale < 101 ? 0 : (scale * 10 - 1000) / 100;
  const int ofX = form_.GetViewOffsetX();
  const int ofY = form_.GetViewOffsetY();
  const GameView& view = GameView::GetInstance();
  const int side = view.GetSideSoftWidth();
  const int width = view.GetGameWidth();
  for (const MapChip* parent : player().GetCurrentMap()->areaParent_) {
    if (parent->areaID_ != chip.areaID_) continue;
    const data::Area* shown = parent->GetArea();
    if (shown == nullptr) continue;
    // The last term centres the unscaled label where a scaled one would be. For a label 120 wide
    // and an sx of 200, sw is 60 and the shift is -30.
    const int over = ((parent->GetDrawX() + ofX) * 100 - 3100) / sx + (sw - label.width) / 2;
    // An area at the edge of the view keeps its whole label in it, clear of the soft keys over its corners.
    const int o = std::clamp(over, side, std::max(width - side - label.width, side));
    const int r = (parent->GetDrawHeightY() + ofY - 42 - lift) * 100 / sy + (sh - label.height) / 2;
    game().DrawSeb(g, o, r, RESGAME_SEB_AREA_INFO, 0);
    const Box paper = NameBannerPaper(o, r);
    g.NoteBox(paper.x, paper.y, paper.width, paper.height);
    DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, shown->lv_, o + 69, r + 21, 0, Graphics::ANCHOR_CENTER);
    g.SetColor(COLOR_FONT_BLACK);
    DrawFittedString(g, shown->name_, o + 61, r + 4, NAME_BANNER_ROOM, Graphics::ANCHOR_CENTER);
    if (shown->CheckSearchCourse(player().searchCourse_.get())) DrawExpeditionMarks(g, o, r);
  }
}

// Needs a search course to be set, since it is dereferenced at once. The caller draws these marks
// only for an area that passed CheckSearchCourse, after the label, so that they lie on top of it.
void Hud::DrawExpeditionMarks(Graphics& g, int o, int r) const {
  const Player& me = player();
  if (me.searchCourse_->IsActive()) {
    com().DrawSeb(g, o + 40, r + 34, RESCOM_SEB_POPUP, 2);
    // Cuts the figure to the inside of the popup, two pixels in from its corner. The clip ends
    // with the block, before the icons below.
    const auto clip = g.ScopedImageClip(o + 42, r + 36, 18, 15);
    me.Draw(g, o + 52, r + 58, 1, 0);
  }
  com().DrawSeb(g, o + 66, r + 46, RESCOM_SEB_FEEL_ICON, RESCOM_FRAME_FEEL_ICON_GLASSES);
  if (me.reserveCasket_.IsEmpty()) return;
  game().DrawSeb(g, o + 34, r + 55, RESGAME_SEB_CASKET_PLATE, 0);
  game().DrawSeb(g, o + 49, r + 71, RESGAME_SEB_CASKET, 0);
  com().DrawSeb(g, o + 59, r + 61, RESCOM_SEB_NUM_YELLOW_2, 13);
  DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, me.reserveCasket_.Size(), o + 77, r + 60, 0, Graphics::ANCHOR_CENTER);
}

void Hud::DrawHumanInfo(Graphics& g, const Human& human) {
  const auto origin = BottomOrigin(g);
  DrawDownBar(g, 0, BAR_Y, BarWidth());
  // The person's name and figures stand on the bar, which stays put at the bottom of the view while it is shown.
  g.NoteBox(0, BAR_Y, static_cast<float>(BarWidth()),
            static_cast<float>(game().seb[RESGAME_SEB_DOWN_BAR]->GetSprite(0, 0).h));
  g.SetColor(WHITE);
  switch (human.type_) {
    case Human::TYPE_RESIDENT: {
      if (const data::Character* character = human.GetCharacter()) White(g, character->name_, 6, TEXT_Y);
      const int c = ANCRX(230);
      const int n = GetNumWidth(human.GetMoveHPMax());
      DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, human.GetMoveHPMax(), c, 224, 0, Graphics::ANCHOR_RIGHT);
      // Placed from the right by the digits of the maximum, at 9 each: with three digits the mark
      // is at c - 32 and the current value ends at c - 35.
      com().DrawSeb(g, c - 9 * n - 5, 224, RESCOM_SEB_NUM_YELLOW_2, 16);
      DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, human.moveHP_, c - 9 * n - 8, 224, 0, Graphics::ANCHOR_RIGHT);
      // The English layout moves this label and the figures around it 11 to the left, as all of
      // them are placed from f.
      const int f = ANCRX(IsEnglish() ? 138 : 149);
      com().DrawSeb(g, f, TEXT_Y, RESCOM_SEB_PERSON_LABEL, 1);
      DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, human.GetWorkPow(), f - 8, 224, 0, Graphics::ANCHOR_RIGHT);
      com().DrawSeb(g, f - 59, TEXT_Y, RESCOM_SEB_PERSON_LABEL, 0);
      return;
    }
    case Human::TYPE_GUEST:
      if (const data::Character* character = human.GetCharacter()) White(g, character->name_, 6, TEXT_Y);
      com().DrawSeb(g, ANCRX(IsEnglish() ? 170 : 179), TEXT_Y, RESCOM_SEB_PERSON_LABEL, 1);
      DrawMater(g, RESCOM_SEB_DEVELOP_GAUGE, ANCRX(208), 225, GetRatio(human.moveHP_, human.GetMoveHPMax()));
      return;
    default:
      break;
  }
  // Reached only by types other than resident and guest, which have returned above. Without an
  // enemy model, just the empty bar remains.
  if (!human.enemyModel_) return;
  const data::Enemy& creature = *human.enemyModel_;
  int k = 0;
  if (creature.IsForce()) {
    apdat().resWindowItem_->DrawSeb(g, 6, 227, RESWINDOW_FORCE_BADGE, creature.GetForceID() > 2 ? 1 : 0);
    // The badge takes the first 21 pixels, so the level, the experience gauge, the name and the
    // equipment are all shifted by k.
    k = 21;
  }
  com().DrawSeb(g, k + 6, TEXT_Y, RESCOM_SEB_LEVEL);
  DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, creature.Lv_, k + 21, 222, 0, Graphics::ANCHOR_LEFT);
  // The total experience at which level n begins, with n * n / 2 rounded down: level 3 begins at 4
  // * 3 * 4 = 48 and level 4 at 4 * 4 * 8 = 128.
  const auto total = [](int n) { return 4 * n * (n * n / 2); };
  // Measures progress within the present level only. At level 3 with 88 points, that is 40 of 80,
  // or 50 percent, which fills 15 of the gauge's 31 pixels.
  const int ratio = GetRatio(creature.exp_ - total(creature.Lv_), total(creature.Lv_ + 1) - total(creature.Lv_));
  g.SetColor(11, 108, 74);
  g.FillRect(k + 6, 233, 31, 2);
  g.SetColor(26, 255, 174);
  g.FillRect(k + 6, 233, ratio * 31 / 100, 2);
  White(g, creature.name_, k + 41, TEXT_Y);
  DrawEquipSlot(g, creature, ANCRX(k + 105), 221);
}

// ---- Trophies.

void Hud::DrawTrophyEvent(Graphics& g, int ofsX, int ofsY) const {
  const Player& me = player();
  if (me.trophyEvent_.IsEmpty()) return;
  const TrophyEvent& shown = me.trophyEvent_[0];
  const data::Trophy* trophy = apdat().trophyList_.Find(shown.index);
  if (trophy == nullptr || shown.phase > 3) return;
  if (shown.phase == 0) {
    // Starts at -105 because the box is 104 wide, so it begins fully to the left of its place and
    // arrives at 1, where the later phases draw it.
    const int a = Graph::Easing(-105, 1, 20, shown.frame, 80);
    DrawTrophyEventBox(g, ofsX + a, ofsY);
    me.Draw(g, ofsX + a + 32, ofsY + 50, RESBODY_SEB_TALK_WAIT_RIGHT, 0);
    return;
  }
  DrawTrophyEventBox(g, ofsX + 1, ofsY);
  if (shown.phase == 3) {
    // At least 1, because the frame is taken modulo this number and a length of 0 would divide by
    // zero.
    const int frames = std::max(apdat().resBody_->seb[RESBODY_SEB_JOY_JUMP_RIGHT]->GetMaxFrame(), 1);
    me.Draw(g, ofsX + 33, ofsY + 50, RESBODY_SEB_JOY_JUMP_RIGHT, shown.frame % frames);
  } else {
    me.Draw(g, ofsX + 33, ofsY + 50, RESBODY_SEB_TALK_WAIT_RIGHT, 0);
  }
  std::optional<Graphics::Scope> font;
  if (IsEnglish()) font.emplace(g.ScopedFont(ENGLISH_FONT));
  White(g, trophy->name_, ofsX + 53, ofsY + 4, Graphics::ANCHOR_CENTER);
  // In phase 1 the trophy comes down 5 pixels over 10 frames. The caption waits until frame 10 has
  // passed, so it appears once the trophy has settled.
  const int bob = shown.phase == 1 ? Graph::Easing(-5, 0, 10, shown.frame, 80) : 0;
  trophy->Draw(g, ofsX + 45, ofsY + 34 + bob, true);
  if ((shown.phase == 1 && shown.frame > 10) || shown.phase >= 2) {
    White(g, shown.phase == 3 ? "NEW ﾄﾛﾌｨ獲得!!" : "条件達成", ofsX + 53, ofsY + 55, Graphics::ANCHOR_CENTER);
  }
  // The effect runs at half speed: one of 8 frames lasts for 16 frames of the event, after which
  // the rest of the phase shows the trophy alone.
  if (shown.phase == 2 && shown.frame / 2 < GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT)) {
    DrawEffect(g, ofsX + 53, ofsY + 41, RESEFFECT_SEB_GET_EFFECT, shown.frame / 2);
  }
}

// Each frame starts one pixel further in than the last and is 2 smaller both ways, so the three
// make a border around the filled middle.
void Hud::DrawTrophyEventBox(Graphics& g, int x, int y) {
  g.SetColor(10, 112, 208);
  g.DrawRect(x, y, 104, 71);
  g.SetColor(34, 210, 253);
  g.DrawRect(x + 1, y + 1, 102, 69);
  g.SetColor(29, 146, 244);
  g.DrawRect(x + 2, y + 2, 100, 67);
  FillRect(g, x + 3, y + 3, 99, 66, Graphics::GetColorOfRGB(100, 167, 255), Graphics::GetColorOfRGB(25, 133, 235), 2);
  game().DrawSeb(g, x + 3, y + 20, RESGAME_SEB_TROPHY_STAND);
}

// ---- The choice of maps, and the chart's marks.

void Hud::DrawMapSelect(Graphics& g, int x, int y) const {
  const int width = gameView().GetGameWidth();
  // Covers the whole view and is added before the count is checked, so it is there even when there
  // are no maps to choose from.
  GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, width, gameView().GetGameHeight(), 0);
  {
    std::optional<Graphics::Scope> blend;
    // With quality on, the band is blended over the map. Otherwise the same shapes are drawn
    // plainly. The scope closes with the block, so the title and cells are not blended.
    if (CheckQuality()) blend.emplace(g.ScopedRenderMode(Graphics::OP_ADD, 128, 127));
    g.SetColor(63, 149, 211);
    g.FillRect(x, y, width, 48);
    g.SetColor(158, 236, 255);
    g.DrawLine(x, y + 2, x + width, y + 2);
    g.DrawLine(x, y + 45, x + width, y + 45);
  }
  const int count = form_.mapSelectCount_;
  if (count < 1) return;
  const int chosen = form_.mapChangeSelect_;
  const int titleX = (width - LAYOUT) / 2 + 21;
  game().DrawSeb(g, titleX, 59, RESGAME_SEB_MAP_SELECT_TITLE);
  const Box plate = GetBRectSeb(*game().seb[RESGAME_SEB_MAP_SELECT_TITLE], titleX, 59, 0);
  g.NoteBox(plate.x, plate.y, plate.width, plate.height);
  static constexpr const char* TITLES[] = {"自分の島を見ます", "周辺の島を見ます", "派遣中のﾒﾝﾊﾞｰを追います"};
  // The range check guards the three titles, so a choice outside them leaves the plate without
  // text.
  if (chosen >= 0 && chosen < 3) White(g, TITLES[chosen], width / 2, 64, Graphics::ANCHOR_CENTER);
  const int step = count == 3 ? 44 : 56;
  // A cell's left edge is at b - 35. At a width of 240 with two maps, b starts at 110 and the step
  // is 56, so the cells begin at 75 and 131. With three maps, b starts at 99 and the step is 44.
  int b = (count % 2 == 1 ? -34 : -17) + width / 2 + 35 - (count / 2) * (step / 2);
  for (int i = 0; i < count; ++i, b += step) {
    const bool selected = i == chosen;
    g.SetColor(selected ? Graphics::GetColorOfRGB(152, 164, 143) : Graphics::GetColorOfRGB(82, 123, 135));
    g.DrawRect(b - 35, y + 6, 33, 33);
    g.SetColor(selected ? Graphics::GetColorOfRGB(236, 255, 223) : Graphics::GetColorOfRGB(128, 192, 210));
    g.DrawRect(b - 35, y + 6, 32, 32);
    g.SetColor(selected ? Graphics::GetColorOfRGB(203, 217, 184) : Graphics::GetColorOfRGB(7, 178, 229));
    g.DrawLine(b - 34, y + 7, b - 4, y + 7);
    g.SetColor(selected ? Graphics::GetColorOfRGB(78, 218, 0) : Graphics::GetColorOfRGB(6, 139, 181));
    g.FillRect(b - 34, y + 8, 31, 30);
    // The index is added to the base value, so the handler can tell the cells apart. Values from
    // the base up to base + count - 1 are therefore in use.
    GameView::AddTouch(g, GameView::ID_DLGSEL, b - 35, y + 6, 33, 33, GameView::VALUE_GAME_MAP_CHANGE_SELECT + i,
                       TouchOption::Create({40, 40, 40, 40}));
    game().DrawSeb(g, b - 31, y + 9, RESGAME_SEB_MAPCHANGE, i);
    if (selected) {
      com().DrawSeb(g, b - 37, y + 24, RESCOM_SEB_SCROLL_ARROW, 0);
      com().DrawSeb(g, b, y + 24, RESCOM_SEB_SCROLL_ARROW, 1);
    }
  }
}

// Builds the label's box from the same anchor as DrawIslandLabel with a dy of 0, so a change to
// that layout must be made here too. Returns 0 if the two boxes do not overlap; boxes that merely
// touch do not count.
int Hud::IslandLabelShift(const WorldChip& chip, int ofx, int ofy, Point mark) {
  const int d = ofx + 10 + chip.drawX_;
  const int f = ofy + chip.drawY_;
  Box label = GetBRectSeb(*game().seb[RESGAME_SEB_AREA_INFO], d - 61, f - 50, 0);
  // The rows under the plate: the cleared ratio, down to f - 16, and the investment gauge, down to f - 2.
  if (const data::Island* island = chip.GetIsland()) {
    const int bottom = island->CheckInvest() ? f - 2 : island->GetClearAreaRatio() > 0 ? f - 16 : 0;
    if (bottom > label.y + label.height) label.height = bottom - label.y;
    // The investment gauge ends at d - 8 + 52 = d + 44, so the box reaches at least that far
    // right.
    label.width = std::max(label.width, d + 44 - label.x);
  }
  const Box cursor = GetBRectSeb(*com().seb[RESCOM_SEB_TOUCH_MARK], mark.x, mark.y, 0);
  const bool under = cursor.x < label.x + label.width && label.x < cursor.x + cursor.width &&
                     cursor.y < label.y + label.height && label.y < cursor.y + cursor.height;
  if (!under) return 0;
  // Puts the label's bottom one pixel above the cursor. For a label from 60 to 100 and a cursor at
  // 90, up is -11 and the new top is 49.
  const int up = cursor.y - 1 - (label.y + label.height);
  if (label.y + up > PointGaugesBottom()) return up;
  // The gauges leave no room above, so the label starts one pixel below the cursor. With the
  // label's top at 60 and a cursor from 90 to 110, the shift is 51 and the new top is 111.
  return cursor.y + cursor.height + 1 - label.y;
}

void Hud::DrawIslandLabel(Graphics& g, const WorldChip& chip, int ofx, int ofy, int dy) {
  const data::Island* island = chip.GetIsland();
  const int d = ofx + 10 + chip.drawX_;
  const int f = ofy + chip.drawY_ + dy;
  const int mark = IslandMark(island);
  game().DrawSeb(g, d - 61, f - 50, RESGAME_SEB_AREA_INFO, 0, 0);
  const Box paper = NameBannerPaper(d - 61, f - 50);
  g.NoteBox(paper.x, paper.y, paper.width, paper.height);
  DrawIslandMark(g, d - 45, f - 34, mark);
  // A cell without an island still gets the plate and the ordinary mark, but has no name or
  // figures.
  if (island == nullptr) return;
  // The name is centred on the label, unless that would put it over the mark: then it starts just past it.
  const String name = island->GetName();
  const SpriteBounds markBounds = game().seb[mark]->GetBoundingRect(0);
  const auto clear = static_cast<float>(d - 45 + markBounds.x + markBounds.w + 2);
  // For d = 100 and a mark whose clear edge is at 69, a name 60 wide starts at 70 and stays
  // centred, while one 80 wide would start at 60 and is moved to 69.
  const float left = std::max(static_cast<float>(d) - static_cast<float>(g.StringWidth(name)) / 2, clear);
  g.SetColor(COLOR_FONT_BLACK);
  // The room runs from the chosen start to one pixel inside the paper, so a name pushed right by
  // the mark is fitted into less space.
  DrawFittedString(g, name, static_cast<int>(left), f - 46, paper.x + paper.width - 1 - static_cast<int>(left));
  if (island->GetClearAreaRatio() > 0) {
    game().DrawSeb(g, d - 48, f - 27, RESGAME_SEB_ISLAND_LABEL_ICON, 0);
    island->DrawClearAreaRatio(g, d - 8, f - 27);
  }
  if (island->CheckInvest()) {
    game().DrawSeb(g, d - 48, f - 13, RESGAME_SEB_ISLAND_LABEL_ICON, 1);
    g.SetColor(Graphics::WHITE);
    g.DrawRect(d - 8, f - 13, 52, 11);
    g.SetColor(254, 191, 83);
    g.FillRect(d - 7, f - 12, 51, 10);
    DrawMater(g, RESCOM_SEB_MATER, d - 4, f - 12, island->GetTotalInvestRatio());
  }
}

void Hud::DrawWorldMarks(Graphics& g) const {
  const Player& me = player();
  const int ofx = form_.GetViewOffsetX();
  const int ofy = form_.GetViewOffsetY();
  WorldMap& world = *apdat().worldMap_;
  // Becomes -1 when the leader has no human or that human is on no map, so that neither pointer is
  // followed while null.
  const int leaderIsland = me.human_ && me.human_->map_ ? me.human_->map_->id_ : -1;
  for (const WorldChip* chip : world.parentChips_) {
    const int x = ofx + chip->drawX_;
    const int y = ofy + chip->drawY_;
    if (chip->islandID_ == leaderIsland) {
      com().DrawSeb(g, x, y - 12, RESCOM_SEB_POPUP, 2);
      const auto clip = g.ScopedImageClip(x + 2, y - 10, 18, 15);
      me.Draw(g, x + 12, y + 12, 1, 0);
    }
    const data::Island* island = chip->GetIsland();
    if (island == nullptr) continue;
    for (const int areaID : island->area_) {
      const data::Area* area = apdat().areaList_.Find(areaID);
      if (area != nullptr && area->CheckSearchCourse(me.searchCourse_.get())) {
        com().DrawSeb(g, x + 20, y - 4, RESCOM_SEB_FEEL_ICON, 6);
        // One icon is enough for an island, even if several of its areas are on the course.
        break;
      }
    }
  }
  me.DrawHeli(g, ofx, ofy, false);
  // The cursor and its label appear only while this form is on top and the cursor's hide timer is
  // running. The marks above are drawn regardless.
  if (!form_.IsTop() || form_.camera_.cursorHideWait_ <= 0) return;
  const WorldChip* cursor = form_.GetCursorWorldChip();
  const Point mark{ofx + form_.camera_.mapCursorX_, ofy + form_.camera_.mapCursorY_};
  if (cursor != nullptr && cursor->IsSelect(true)) {
    // The label is placed by the island's parent cell, not by the cell under the cursor, so it
    // stays over the same spot while the cursor moves across the island.
    if (const WorldChip* parent = world.GetParentChip(cursor)) {
      // The label stands over its island, but makes way for the cursor pointing at the island's far cells.
      DrawIslandLabel(g, *parent, ofx, ofy, IslandLabelShift(*parent, ofx, ofy, mark));
    }
  }
  // Drawn last, so the cursor stays on top of the label and the other marks.
  com().DrawSeb(g, mark.x, mark.y, RESCOM_SEB_TOUCH_MARK, 0);
}

void Hud::DrawBuildGuides(Graphics& g, int frame) const {
  // Full strength for the first 20 frames, then a fade over the next 20: frame 30 is step 10 of
  // it. Below a strength of 1, the arrows are skipped altogether.
  const int strength = frame <= 20 ? 255 : Graph::Easing(255, 0, 20, frame - 20, 0);
  const MapChip* chip = form_.GetCursorChip();
  if (strength >= 1 && chip != nullptr) {
    const int scale = form_.GetScale();
    // Turns the cell's map position into a view position: at a scale of 200, a cell 50 right of
    // the camera gives 200 * (50 + 30) / 100 = 160 from VIEW_X. The arrows' distances from this
    // point are not scaled.
    const int cx = GameForm::VIEW_X + scale * (chip->GetDrawX() - form_.camera_.camX_ + 30) / 100;
    const int cy = GameForm::VIEW_Y + scale * (chip->GetDrawHeightY() - form_.camera_.camY_ + 15) / 100;
    const auto blend = g.ScopedRenderMode(Graphics::OP_ADD, strength);
    game().DrawSeb(g, cx + 60, cy - 30, RESGAME_SEB_BUILD_ARROW, 0);
    game().DrawSeb(g, cx + 60, cy + 30, RESGAME_SEB_BUILD_ARROW, 1);
    game().DrawSeb(g, cx - 60, cy + 30, RESGAME_SEB_BUILD_ARROW, 2);
    game().DrawSeb(g, cx - 62, cy - 37, RESGAME_SEB_BUILD_ARROW, 3);
  }
  // The edge bands do not depend on the fade or on a cell under the cursor. Two can show at once
  // when a corner is touched.
  const MapControls::Directions edges = MapControls::GetTouchedEdges();
  const int vx = GameForm::VIEW_X;
  const int vy = GameForm::VIEW_Y;
  const int vw = GameForm::VIEW_W;
  const int vh = GameForm::VIEW_H;
  const Seb& band = *game().seb[RESGAME_SEB_EDGE_BAND];
  if (edges.up) {
    DrawSebScale(g, vx, vy, band, 0, vw, 22);
    game().DrawSeb(g, vx + vw / 2, vy, RESGAME_SEB_EDGE_ARROW, 0);
  }
  if (edges.right) {
    // The side bands stop 22 above the bottom of the view, which is the height of the lower band,
    // and their arrows are centred on that shorter length.
    DrawSebScale(g, vx + vw - 22, vy, band, 1, 22, vh - 22);
    game().DrawSeb(g, vx + vw, vy + (vh - 22) / 2, RESGAME_SEB_EDGE_ARROW, 1);
  }
  if (edges.down) {
    DrawSebScale(g, vx, vy + vh - 22, band, 2, vw, 22);
    game().DrawSeb(g, vx + vw / 2, vy + vh - 22, RESGAME_SEB_EDGE_ARROW, 2);
  }
  if (edges.left) {
    DrawSebScale(g, vx, vy, band, 3, 22, vh - 22);
    game().DrawSeb(g, vx, vy + (vh - 22) / 2, RESGAME_SEB_EDGE_ARROW, 3);
  }
}

}  // namespace orvanta
