// The island information's picture: the island's kind, development, guests and investments, the command row, the
// choice of an investment and the helicopter's take-off.

#include <algorithm>
#include <optional>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/gamedata/character.h"
#include "game/gamedata/island.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sprites.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/trips/heli.h"
#include "game/screens/sub/trips/island_info_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/world/world_map.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_game.h"
#include "generated/res_windowitem.h"

namespace orvanta {

namespace {

constexpr int ENGLISH_LABEL_FONT = 7;
constexpr int NAME_X = 38;
constexpr int NAME_GAP = 2;

/// The picture of the island's kind beside its name.
struct KindIcon {
  const ResourceManager& res;
  int seb;
  int x;
  int y;

  /// Where the picture ends on the right; the name keeps clear of it, however wide it is drawn.
  int Right() const {
    // The bounds are relative to the drawing point and may start off it, so their own x counts
    // too. A picture drawn at 19 with bounds x 0 and width 22 ends at 41, and the name then starts
    // at 43 instead of NAME_X.
    const SpriteBounds bounds = res.seb[seb]->GetBoundingRect(0);
    return x + bounds.x + bounds.w;
  }
};

constexpr int GUESTS_Y = 95;

}  // namespace

// Picks the word for the travel command and tells through `active` whether it can be used. The map
// being explored is tested first, since searchIslandIndex_ may name this island both on the way
// there and after arrival.
String IslandInfoForm::CommandWord(const data::Island& island, bool& active) const {
  const Player& me = player();
  active = true;
  if (IsSearchMapHere(island)) return "様子を見る";
  const data::Island* home = me.GetHomeIsland();
  // Under way, either to this island or to another one that isn't home; the command is then shown
  // but can't be chosen.
  if (me.searchIslandIndex_ == island.id_ ||
      (me.state_ != Player::STATE_NORMAL && home != nullptr && me.searchIslandIndex_ != home->id_)) {
    active = false;
    return "移動中";
  }
  return "探検する";
}

void IslandInfoForm::Paint(Graphics& g) {
  const data::Island* island = wChip_.GetIsland();
  if (island == nullptr) return;
  orvanta::DrawWindow(g, 223, 174, WINDOW_OFFSET_Y, "島の情報", true);
  const ResourceManager& game = *apdat().resGame_;
  // The first match wins, so a pirate ship or colosseum keeps its own picture whatever the later
  // tests would say.
  const KindIcon icon = island->IsPirateShip()     ? KindIcon{game, RESGAME_SEB_BOTTOM_PIRATE_SHIP, 19, 39}
                        : island->IsColosseum()    ? KindIcon{game, RESGAME_SEB_BOTTOM_COLISEUM, 19, 39}
                        : island->IsHome()         ? KindIcon{game, RESGAME_SEB_MAPCHANGE, 8, 23}
                        : !island->IsUninhabited() ? KindIcon{*apdat().resWindowItem_, RESWINDOW_INHABITED, 8, 24}
                                                   : KindIcon{game, RESGAME_SEB_BOTTOM_ISLAND, 19, 39};
  icon.res.DrawSeb(g, icon.x, icon.y, icon.seb);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(island->GetName(), std::max(NAME_X, icon.Right() + NAME_GAP), 25);
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("開拓", Language::Japanese() ? 138 : 112, 26);
  island->DrawClearAreaRatio(g, 164, 26);
  orvanta::DrawBox(g, 9, 41, 204, 109);
  // The take-off replaces the island's details, while the choice of an investment is drawn on top
  // of them.
  if (processStep_ == ISLAND_INFO_STEP_GO_ISLAND) return DrawTakeOff(g);
  DrawSelect(g, *island);
  if (processStep_ == ISLAND_INFO_STEP_INVEST_SELECT) DrawInvestChoice(g, *island);
}

// Lights the levels already reached, one pip per level at 11 pixels apart: with 3 levels and a
// step of 1, the first is lit and two are dark.
void IslandInfoForm::DrawPips(Graphics& g, const data::Island& island, int kind, int x, int y) const {
  const int levels = island.investEnvent_[kind].Size();
  for (int i = 0; i < levels; ++i) {
    apdat().resWindowItem_->DrawSeb(g, x + 11 * i, y, RESWINDOW_PARAM_LV, i < island.investEnventStep_[kind] ? 1 : 0);
  }
}

/// The island's people in a row across the picture: those met as themselves, the others as a shadow.
void IslandInfoForm::DrawGuests(Graphics& g, const data::Island& island) const {
  const Vector<data::Character*> guests = island.GetGuest();
  const int half = guests.Size() / 2;
  const int left = 52 - 15 * half + (half % 2 == 0 ? 7 : 0);
  for (int i = 0; i < guests.Size(); ++i) {
    const int x = left + 15 * i;
    if (guests[i]->IsFound()) {
      guests[i]->Draw(g, x, GUESTS_Y, RESBODY_SEB_WALK_DOWN, 0);
    } else {
      apdat().resGame_->DrawSeb(g, x, GUESTS_Y, RESGAME_SEB_CLIENT_FACE);
    }
  }
}

void IslandInfoForm::DrawSelect(Graphics& g, const data::Island& island) {
  g.SetColor(181, 126, 34);
  g.DrawRect(14, 44, 76, 53);
  g.SetColor(242, 227, 205);
  g.DrawRect(15, 45, 74, 51);
  {
    // Keeps the background, the island and its people inside the frame; the scope closes before
    // the texts beside it are drawn.
    const auto clip = g.ScopedImageClip(16, 46, 73, 50);
    for (int i = 0; i < 4; ++i) {
      g.SetColor(Graph::Easing(172, 132, 3, i, 0), Graph::Easing(207, 161, 3, i, 0), Graph::Easing(207, 177, 3, i, 0));
      // Four bands of 13 shade from the first colour to the second. They reach down to 98, and the
      // clip trims them at 96.
      g.FillRect(16, 46 + 13 * i, 73, 13);
    }
    if (apdat().worldMap_) {
      const bool ship = island.IsPirateShip();
      apdat().worldMap_->DrawIslandGroup(g, wChip_, ship ? 43 : 47, ship ? 70 : 66);
    }
    // Drawn after the island so that the people stand in front of it.
    if (!island.IsUninhabited()) DrawGuests(g, island);
  }
  // Wider than CanInvest: an inhabited island that isn't open to investment yet also gets the sum
  // row, though not the invest command.
  const bool investable = !island.IsHome() && !island.IsUninhabited();
  const int lift = investable ? 16 : 0;
  const int label = Graphics::GetColorOfRGB(134, 92, 72);
  g.SetColor(label);
  {
    // The English words are longer than the two characters that the layout leaves room for.
    std::optional<Graphics::Scope> small;
    if (!Language::Japanese()) small.emplace(g.ScopedFont(ENGLISH_LABEL_FONT));
    g.DrawString("達成", Language::Japanese() ? 99 : 95, (Language::Japanese() ? 66 : 68) - lift);
    if (investable) g.DrawString("投資", 99, 67);
  }
  // Multiplying before dividing keeps the percentage in whole numbers: 3 of 8 gives 300 / 8 = 37.
  // A maximum below 1 counts as 0 instead of dividing by zero.
  const int ratio = island.achieveMax_ < 1 ? 0 : island.achieveNow_ * 100 / island.achieveMax_;
  DrawMater(g, RESCOM_SEB_MATER, 130, 67 - lift, ratio);
  DrawNumImage(g, RESCOM_SEB_NUM2, ratio, 195, 67 - lift, 0, Graphics::ANCHOR_RIGHT);
  apdat().resCom_->DrawSeb(g, 196, 67 - lift, RESCOM_SEB_NUM2, 11);
  if (investable) {
    // The sum stands on the line below its label, at the box's right; only the achievement row rises to make room.
    DrawNumImage(g, RESCOM_SEB_NUM_BLUE, island.GetTotalInvestMoney(), 182, 83, 0, Graphics::ANCHOR_RIGHT);
    apdat().resCom_->DrawSeb(g, 184, 83, RESCOM_SEB_NUM_BLUE, 12);
  }
  g.SetColor(label);
  const auto line = [&](const char* text, int y) { g.DrawString(text, 111, y, Graphics::ANCHOR_CENTER); };
  if (island.IsPirateShip()) {
    line("謎の帆船が出没しています", 117);
  } else if (island.IsColosseum()) {
    line("謎の島が出現しました", 117);
  } else if (island.IsHome()) {
    line("あなたの島", 117);
  } else if (island.IsUninhabited()) {
    line("人が住んでいない", 109);
    line("無人の島", 127);
  } else if (!island.CheckInvest()) {
    line("未開の島", 109);
    line("誰か住んでいるかも…", 127);
  } else {
    for (const int kind : island.GetOpenInvest()) {
      // The place follows from the kind, not from its position in the list, so a kind that isn't
      // open leaves its spot empty: kind 0 stands at (20, 108) and kind 3 at (115, 127).
      const int x = 20 + 95 * (kind % 2);
      const int y = 108 + 19 * (kind / 2);
      g.SetColor(label);
      int pips = x + 29;
      {
        std::optional<Graphics::Scope> small;
        if (!Language::Japanese()) small.emplace(g.ScopedFont(ENGLISH_LABEL_FONT));
        g.DrawString(data::Island::investNames_[kind], x, y);
        // The pips keep their column 29 to the right of the name's start unless the name, measured
        // in the small font, reaches further.
        if (!Language::Japanese()) pips = std::max(pips, x + g.StringWidth(data::Island::investNames_[kind]) + 2);
      }
      DrawPips(g, island, kind, pips, y + 1);
      if (island.IsInvestMax(kind)) apdat().resCom_->DrawSeb(g, x + 45, y + 8, RESCOM_SEB_MAX);
    }
  }
  bool active = true;
  // The home island gets its word here because CommandWord has no case for it; `active` keeps its
  // true.
  const String word = island.IsHome() ? String("様子を見る") : CommandWord(island, active);
  const bool select = processStep_ == ISLAND_INFO_STEP_SELECT;
  if (CanInvest(island)) {
    DrawCommand(g, "投資する", 46, 155,
                {.active = command_ == COMMAND_INVEST,
                 .cursor = command_ == COMMAND_INVEST && select,
                 .margin = 4,
                 .touch = select ? Drug(GameView::VALUE_1 + COMMAND_INVEST) : TouchCommand{}});
    // Grey and without a touch area, in step with ProSelect, which holds command_ on investing
    // while CanToggle is false.
    if (!CanToggle(island)) {
      g.SetColor(128, 128, 128);
      g.DrawString(word, 132, 155);
    } else {
      DrawCommand(g, word, 132, 155,
                  {.active = command_ == COMMAND_TRAVEL && active,
                   .cursor = command_ == COMMAND_TRAVEL && active && select,
                   .margin = 4,
                   .touch = select ? Drug(GameView::VALUE_1 + COMMAND_TRAVEL) : TouchCommand{}});
    }
    return;
  }
  // The colosseum's command carries its price, but only while setting out is possible; with the
  // words for looking or being under way the plain command below is drawn.
  if (island.IsColosseum() && word == String("探検する")) {
    // The extra 40 make room for the icon and the cost. A word 48 wide gives 88 in all, starting
    // at 111 - 44 = 67, so word and price are centred together.
    const int width = g.StringWidth(word) + 40;
    const int x = 111 - width / 2;
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(x - 4, 154, width + 8, 15);
    AddTouch(g, {x - 4, 154, width + 8, 15}, Click());
    g.SetColor(COLOR_COMMAND_TEXT);
    g.DrawString(word, x, 155);
    const ResourceManager& com = *apdat().resCom_;
    com.DrawSeb(g, x + g.StringWidth(word) + 4, 154, RESCOM_SEB_RESEARCH_POINT_ICON,
                RESCOM_FRAME_RESEARCH_POINT_ICON_MEDAL);
    // The same comparison that Travel makes before it asks, so a red cost means the trip will be
    // refused.
    const bool short_ = player().GetResearchPoint(Player::POINT_GOLD) < COLOSSEUM_COST;
    DrawNumImage(g, short_ ? RESCOM_SEB_NUM_RED : RESCOM_SEB_NUM_BLUE, COLOSSEUM_COST, x + width - 8, 157);
    com.DrawSeb(g, x + width + 8, 161, RESCOM_SEB_FINGER_L);
    return;
  }
  DrawCommand(g, word, 111, 155,
              {.anchor = Graphics::ANCHOR_CENTER,
               .active = active,
               .cursor = active && select,
               .margin = 4,
               .touch = active && select ? Click() : TouchCommand{}});
}

void IslandInfoForm::DrawInvestChoice(Graphics& g, const data::Island& island) {
  const Vector<int> open = island.GetOpenInvest();
  const int n = open.Size();
  // Darkens the details behind the list; the blend mode is undone at the end of the block, before
  // the list's own window is drawn.
  if (CheckQuality()) {
    const auto blend = g.ScopedRenderMode(Graphics::OP_ADD, 128, 127);
    g.SetColor(0, 0, 0);
    g.FillRect(0, 0, 223, 174);
  }
  // The window grows by 15 for each open kind: four kinds make it 113 high, with a list box of 67
  // and the explanation at 95.
  const int height = 15 * n + 53;
  const auto origin =
      g.ScopedOrigin((SCREEN_WIDTH - 146) / 2, WINDOW_OFFSET_Y + (SCREEN_HEIGHT - 15 * n - 53) / 2, false);
  DrawMiniWindow(g, 0, 0, 146, height);
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("現在", 31, 7);
  // row_ can also be set by touch and the list is fetched anew for each picture, so the index is
  // checked before use.
  if (row_ >= 0 && row_ < n) DrawPips(g, island, open[row_], 61, 8);
  orvanta::DrawBox(g, 11, 23, 127, 15 * n + 7);
  const ResourceManager& com = *apdat().resCom_;
  for (int i = 0; i < n; ++i) {
    // The foot of the row: row 2 has d = 70, and its bar covers 15 pixels from 56.
    const int d = 40 + 15 * i;
    const int kind = open[i];
    if (i == row_) {
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(16, d - 14, 117, 15);
      com.DrawSeb(g, 139, d - 6, RESCOM_SEB_FINGER_L);
    }
    // The touch carries the row number under VALUE_2, which the constructor binds to row_.
    GameView::AddTouch(g, GameView::ID_DLGSEL, 16, d - 14, 117, 15, Tv(GameView::VALUE_2, i));
    g.SetColor(COLOR_FONT_BLACK);
    int arrow = 54;
    {
      std::optional<Graphics::Scope> small;
      if (!Language::Japanese()) small.emplace(g.ScopedFont(ENGLISH_LABEL_FONT));
      g.DrawString(data::Island::investNames_[kind], 18, d - 12);
      // A longer English name pushes the arrow right, clear of its last letter.
      if (!Language::Japanese()) arrow = std::max(arrow, 18 + g.StringWidth(data::Island::investNames_[kind]) + 2);
    }
    // The arrow stands on the foot of its row's name.
    Lib::DrawAnchorSeb(g, com, arrow, d, RESCOM_SEB_UP_DOWN, RESCOM_FRAME_UP_DOWN_UP, Seb::ALL_LINES,
                       Graphics::ANCHOR_LEFT | Graphics::ANCHOR_BOTTOM);
    // NextCost gives 0 for a kind at its maximum, so the mark takes the place of a price.
    if (island.IsInvestMax(kind)) {
      com.DrawSeb(g, 104, d - 11, RESCOM_SEB_MAX);
    } else {
      // The same test as in ProInvest, which turns the choice down when the money is short.
      const bool short_ = player().GetMoney() < NextCost(island, kind);
      const int set = short_ ? RESCOM_SEB_NUM_RED : RESCOM_SEB_NUM_BLUE;
      DrawNumImage(g, set, NextCost(island, kind), 120, d - 10, 0, Graphics::ANCHOR_RIGHT);
      com.DrawSeb(g, 122, d - 10, set, 17);
    }
  }
  if (row_ >= 0 && row_ < n) {
    g.SetColor(COLOR_FONT_BLUE);
    g.DrawString(data::Island::investExplain_[open[row_]], 73, 15 * n + 35, Graphics::ANCHOR_CENTER);
  }
}

void IslandInfoForm::DrawTakeOff(Graphics& g) {
  resEvent_->DrawSeb(g, 21, 45, 0);
  {
    const auto clip = g.ScopedImageClip(21, 45, 180, 80);
    const ResourceManager& game = *apdat().resGame_;
    if (phase_ == 0) {
      game.DrawSeb(g, 84, 50, RESGAME_SEB_HELI_BANNER);
      DrawHeli(g, 111, 110, 0, 0);
      game.DrawSeb(g, 130, 114, RESGAME_SEB_HELI_CREW);
      // counter_ / 4 % 2 moves the balloon down and up by one pixel, changing every four updates.
      DrawBalloon(g, BALLOON_SYUPPATU, 130, 92 + counter_ / 4 % 2);
    } else {
      // drift_ is in 4096ths of a pixel; ProTakeOff adds 2048 per update, which moves the
      // helicopter half a pixel to the right.
      DrawHeli(g, 111 + drift_ / 4096, 110, height_, frame_);
      // Drawn after the helicopter here, so that it passes behind the banner as it climbs.
      game.DrawSeb(g, 84, 50, RESGAME_SEB_HELI_BANNER);
    }
  }
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("現金輸送団が出発しました。", 111, 131, Graphics::ANCHOR_CENTER);
  // The button works only in phase 3, the one phase in which ProTakeOff waits for a press.
  DrawCommand(g, "了解", 111, 155,
              {.anchor = Graphics::ANCHOR_CENTER,
               .active = phase_ == 3,
               .cursor = phase_ == 3,
               .margin = 4,
               .touch = phase_ == 3 ? Click() : TouchCommand{}});
}

}  // namespace orvanta
