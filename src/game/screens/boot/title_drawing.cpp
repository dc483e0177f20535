// The drawing of the title screen, and the touch areas that it registers while drawing.
#include <algorithm>

#include "framework/core/config.h"
#include "framework/core/numbers.h"
#include "framework/core/property.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_format.h"
#include "framework/draw/text_layout.h"
#include "framework/host/application.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "framework/server/vomel_base.h"
#include "game/app/form_manager.h"
#include "game/gamedata/character.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/online/language_form.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/title_form.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/store/billing_form.h"
#include "game/store/market.h"
#include "game/store/my_billing.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"
#include "generated/res_title.h"

namespace orvanta {
namespace {

/// The logo's bob: a triangle wave of 12 steps, each held for four frames.
constexpr int LOGO_STEPS[] = {0, -1, -2, -3, -2, -1, 0, 1, 2, 3, 2, 1};
// Twelve steps of four frames. DrawScene divides the frame by 4, so this bound keeps its index
// between 0 and 11; the table, the divisor and this number have to change together.
constexpr int LOGO_FRAMES = 48;
constexpr int LEADER = 0;
/// The scene is laid out for a screen of this width.
constexpr int SCENE_WIDTH = 240;
/// A wide view carries the island's picture out to its edges in strips of this width, a whole number of the sea's
/// dither steps, so that they join without a seam.
constexpr int SEA_STRIP = 8;
/// Below these rows the island's picture holds only sea and beach: the hill's foot at the left, and the palms' at the
/// right.
constexpr int HILL_FOOT = 64;
constexpr int BEACH_TOP = 70;
/// The width of the sea with its waves that repeats out to the left: two of the waves' steps, four times the dither's.
constexpr int WAVE_STRIP = 52;
/// The width of the beach that is mirrored out to the right.
constexpr int BEACH_STRIP = 96;

// DrawMenuRows takes the label by row number, so there must be one for each value below MENU_END,
// in the order of the menu's constants.
const String MENU_LIST[] = {"スタート", "歴代ﾗﾝｷﾝｸﾞ", "過去ﾗﾝｷﾝｸﾞ"};

// Draws two frames, one inside the other, around a fill of 16 rows. The weights 200 and 55 add up
// to 255, so a little of the scene shows through, and the mode ends with the function.
void DrawBar(Graphics& g, int top, int outer, int inner, int fill) {
  const auto mode = g.ScopedRenderMode(Graphics::OP_ADD, 200, 55);
  g.SetColor(outer);
  g.DrawRect(0, top, 239, 19);
  g.SetColor(inner);
  g.DrawRect(0, top + 1, 239, 17);
  g.SetColor(fill);
  g.FillRect(0, top + 2, 240, 16);
}

}  // namespace

// Paints from back to front: scene, menu or slot window, ranking, timers, and the fade last so
// that it covers them. Touch areas are registered by the parts that get drawn, so the menu's rows
// cannot be tapped while the slot window is open.
void TitleForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const int w = view().GetGameWidth();
  const int h = view().GetGameHeight();
  g.SetColor(Graphics::BLACK);
  g.FillRect(0, 0, w, h);

  if (processStep_ != INTRO_OVER) {
    // The intro registers no other touch. ProIntro ends the intro on the select key.
    GameView::AddTouch(GameView::ID_KEYCLICK);
    DrawIntro(g, h);
    DrawFade(g);
    return;
  }
  DrawScene(g, h);
  if (state_ == STATE_MENU) DrawMenu(g);
  if (STAR) {
    g.SetColor(Graphics::RED);
    g.DrawString("☆", 2, 1);
  }
  if (state_ == STATE_SAVESLOT) DrawSaveSlot(g);
  // The ranking appears once rankInfo_ is set; DrawRanking reads it without a check of its own.
  if (state_ == STATE_MENU && apdat().rankInfo_) DrawRanking(g);
  DrawRestoreTimers(g);
  DrawFade(g);
}

// Half of what the view has beyond 240: a width of 320 gives 40. A view of 240 or less gives 0,
// never a negative margin.
int TitleForm::SceneLeft() const {
  // The soft keys and the side pad stand beside the scene.
  return std::max(view().GetGameWidth() - SCENE_WIDTH, 0) / 2;
}

// The view's right edge as seen from the scene's origin, not a screen position. At a width of 320
// it is 280, while the scene itself ends at 240; the view's left edge is then at -40.
int TitleForm::SceneRight() const { return view().GetGameWidth() - SceneLeft(); }

// Step 2 scrolls by f, from 0 to 480; the steps before it hold the sky and the sun where f = 0
// puts them. At f = 480 the sky, the land and the walkers get the very values that DrawScene uses,
// so the change to the menu's scene shows no jump. Whoever moves one of the two has to move the
// other.
void TitleForm::DrawIntro(Graphics& g, int h) {
  const auto origin = g.ScopedOrigin(SceneLeft(), 0, true);
  if (processStep_ == 2) {
    const int f = Graph::Easing(0, 480, 40, moveFrame_, 80);
    DrawWideSky(g, -f);
    DrawLayOut(g, 0, h - f + 240, f * 100 / 480);
    // The ratio reaches 100 at f = 240, half the way, and from there on the sun has faded out.
    // That is why DrawScene draws none.
    DrawSun(g, 24, 24 - f, f * 100 / 240);
    // The walkers come in from the scene's right edge.
    const auto clip = g.ScopedClip(0, 0, SCENE_WIDTH, h);
    DrawObject(g, h - f - 240);
  } else {
    DrawWideSky(g, 0);
    DrawLayOut(g, 0, h + 240, 480);
    DrawSun(g, 24, 24, 0);
  }
}

// The intro's last picture, held still, with the logo on top. The walkers are clipped to the
// scene, but the sky and the land run on to the view's edges.
void TitleForm::DrawScene(Graphics& g, int h) {
  const auto origin = g.ScopedOrigin(SceneLeft(), 0, true);
  DrawWideSky(g, -480);
  DrawLayOut(g, 0, h - 240, 100);
  {
    const auto clip = g.ScopedClip(0, 0, SCENE_WIDTH, h);
    // An object at y = 693 stands at h - 720 + 693 = h - 27, so the group keeps its distance to
    // the bottom at any height.
    DrawObject(g, h - 720);
  }
  // Counted per drawing and not per update, so the bob stands still when nothing is drawn.
  logoFrame_ = (logoFrame_ + 1) % LOGO_FRAMES;
  apdat().resTitle_->DrawSeb(g, 0, 10 + LOGO_STEPS[logoFrame_ / 4], RESTITLE_SEB_LOGO, 0);
}

void TitleForm::DrawMenu(Graphics& g) {
  const int h = view().GetGameHeight();
  DrawMenuRows(g);

  const BillingItem* adOff = MyBilling::GetInstance().GetItem(MyBilling::ITEM_AD_OFF);
  // The button is offered just while the item exists and is on sale.
  if (adOff != nullptr && adOff->GetState() == BillingItem::STATE_SALE) {
    const auto origin = g.ScopedOrigin(0, 0, false);
    const auto scene = g.ScopedOrigin(SceneLeft(), 0, true);
    // The last argument swaps between 0 and 1 after ten counts of frame_, which makes the button
    // blink.
    if (const std::optional<BoxF> area =
            BillingForm::DrawAdOffButtoan(g, SCENE_WIDTH - 115, h - 25, 115, 19, frame_ / 10 % 2)) {
      // The area is widened by 10 on each side, so one of 115 by 19 answers in 135 by 39. A tap
      // sets adOffMarket_, and ProMenu opens the shop from there.
      GameView::AddTouch(g, GameView::ID_DLGCMD, static_cast<int>(area->x) - 10, static_cast<int>(area->y) - 10,
                         static_cast<int>(area->width) + 20, static_cast<int>(area->height) + 20,
                         Tv(GameView::VALUE_TITLE_AD_OFF, 1));
    }
  }

  // Push and pop have to stay paired around the button, or the setting would carry on into the
  // texts drawn after it.
  Graphics::PushAutoTextLayout(true);
  LanguageForm::DrawButton(
      g, [] { FormManager::GetInstance().ChangeCurrentForm(apdat().frmBoot_, false); },
      Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
  Graphics::PopAutoTextLayout();
  DrawCaption(g);
  DrawDebugLines(g);
}

// The rows stand at h - 80, h - 54 and h - 28, counted from the bottom so that they keep their
// place at any height.
void TitleForm::DrawMenuRows(Graphics& g) const {
  const int h = view().GetGameHeight();
  const auto origin = g.ScopedOrigin(SceneLeft(), 0, true);
  const ResourceManager& res = *apdat().resTitle_;
  for (int i = 0; i < MENU_END; ++i) {
    const int y = h - 80 + 26 * i;
    const bool selected = i == selMenu_;
    res.DrawSeb(g, 2, y, RESTITLE_SEB_SELECT, selected ? 1 : 0);
    g.SetColor(i == MENU_START ? Graphics::WHITE : Graphics::GetColorOfRGB(200, 200, 200));
    g.DrawString(MENU_LIST[i], 46, y + 6, Graphics::ANCHOR_CENTER);
    if (selected) res.DrawSeb(g, 85, y + 2, RESTITLE_SEB_ICON, 0);
    // The touch area is taken from the frame that is drawn, so it follows the plate when the
    // selected frame has other bounds.
    const SpriteBounds plate = res.seb[RESTITLE_SEB_SELECT]->GetBoundingRect(selected ? 1 : 0);
    GameView::AddTouch(g, GameView::ID_DLGSEL, 2 + plate.x, y + plate.y, plate.w, plate.h,
                       Tv(GameView::VALUE_SELMENU, i));
  }
}

// Adds the translated title below the logo. Japanese, en-US, an empty code and codes that start
// with a star go without it.
void TitleForm::DrawCaption(Graphics& g) const {
  const String code = Language::GetLanguageCode();
  if (Language::Japanese() || code.IsEmpty() || code == "en-US" || code.StartsWith("*")) return;
  const auto origin = g.ScopedOrigin(SceneLeft(), 0, true);
  const auto font = g.ScopedFont(9);
  const String title = Language::TranslateText("Orvanta");
  // At least 80, so that a short title still has a full plate. With b = 80 the plate runs from 79
  // to 161, centred on the text's 120.
  const int b = std::max(g.StringWidth(title), 80);
  {
    // The mode ends with this block, so the title itself is drawn at full strength.
    const auto mode = g.ScopedRenderMode(Graphics::OP_ADD, 96);
    g.SetColor(Graphics::BLACK);
    g.FillRect(119 - b / 2.0F, 129.5F, b + 2, g.GetFont().GetHeight() + 1);
  }
  g.SetColor(Graphics::WHITE);
  g.DrawString(title, 120, 130, Graphics::ANCHOR_CENTER);
}

void TitleForm::DrawDebugLines(Graphics& g) const {
  if (!Config::DEBUG || !Config::SHOW_DEBUG || formMan().IsCapturing()) return;
  const int w = view().GetGameWidth();
  g.SetColor(Graphics::RED);
  // The two digits after the point are padded with a zero: a version of 105 reads 1.05.
  g.DrawString(String("DEBUG[") + APPLI_VERSION / 100 + "." + Format(APPLI_VERSION % 100, 2, u'0') + "]", 2, 2);
  const String user = VomelBase::GetInstance().GetUserId();
  g.DrawStringBold(String("User ID:") + (user.IsEmpty() ? String("None") : user), 2, 16, Graphics::WHITE);
  g.SetColor(Graphics::WHITE);
  g.DrawString(String(__DATE__ " " __TIME__), w - 2, 40, Graphics::ANCHOR_RIGHT);
  g.DrawString(IApplication::GetCurrentApp()->GetPackageName(), w - 2, 80, Graphics::ANCHOR_RIGHT);
}

// Two origins are stacked, one for the scene's left edge and one that centres a height of 240, so
// the rows below can use fixed positions.
void TitleForm::DrawRanking(Graphics& g) const {
  const RankInfo& rank = *apdat().rankInfo_;
  const auto scene = g.ScopedOrigin(SceneLeft(), 0, true);
  const auto origin = g.ScopedOrigin(0, (view().GetGameHeight() - 240) / 2, true);
  DrawBar(g, 114, Rgb(64, 93, 215), Rgb(25, 63, 219), Rgb(0, 10, 51));
  g.SetColor(199, 199, 199);
  g.DrawString("現在全国1位は", 10, 119);
  g.SetColor(Graphics::WHITE);
  g.DrawString(LT("ﾊｲｽｺｱ <0>pt", Comma(rank.topScore)), 231, 119, Graphics::ANCHOR_RIGHT);

  DrawBar(g, 135, Rgb(70, 166, 241), Rgb(49, 138, 206), Rgb(6, 86, 148));
  // A rank above 0 is shown as a place; otherwise the text says that the player is outside the
  // first rank.max places.
  const String place = rank.myRank > 0 ? LT("ｱﾅﾀは<co=255,255,75>全国<0>位</co>", Comma(rank.myRank))
                                       : LT("ｱﾅﾀは<co=255,255,75>全国<0>位圏外</co>", Comma(rank.max));
  // This line holds a colour tag, so it goes through TextLayout where its neighbours use
  // DrawString. The colour given here is for the text outside the tag.
  TextLayout::Draw(g, place, 10, 139, Rgb(199, 199, 199), Graphics::ANCHOR_DEFAULT);
  g.SetColor(Graphics::WHITE);
  g.DrawString(LT("ﾊｲｽｺｱ <0>pt", Comma(apdat().sysSave_->lngs[SYSSAVEL_HIGHSCORE])), 231, 139, Graphics::ANCHOR_RIGHT);
}

// Both timers are shown as soon as one of them runs. They are centred in the whole view, since no
// scene origin is set here.
void TitleForm::DrawRestoreTimers(Graphics& g) const {
  const int64_t timers[] = {Market::checkRestoreTime, Market::checkOrderRestoreTime};
  if (!Config::DEBUG || (timers[0] <= 0 && timers[1] <= 0)) return;
  const int w = view().GetGameWidth();
  g.SetColor(Graphics::RED);
  for (int i = 0; i < 2; ++i) {
    // A timer of 125,000 gives 125 seconds and reads 2:05; one that has run out is held at 0:00
    // instead of going negative.
    const int64_t seconds = std::max<int64_t>(timers[i], 0) / 1000;
    g.DrawString(String() + seconds / 60 + ":" + Format(seconds % 60, 2, u'0'), w / 2, 2 + 18 * i,
                 Graphics::ANCHOR_CENTER);
  }
}

// Lays white over the whole view, thicker with fadeFrame_ for FADE_OUT and thinner for FADE_IN.
// Without alpha drawing the fade is left out, as the white would hide the picture.
void TitleForm::DrawFade(Graphics& g) const {
  if (alphaOff_ || fadeType_ == FADE_NONE) return;
  const int a = fadeType_ == FADE_OUT ? Graph::Easing(0, 255, FADE_MAX_FRAME, fadeFrame_, 0)
                                      : Graph::Easing(255, 0, FADE_MAX_FRAME, fadeFrame_, 0);
  if (a == 0) return;
  const auto mode = g.ScopedRenderMode(Graphics::OP_ADD, a, 255 - a);
  g.SetColor(Graphics::WHITE);
  g.FillRect(0, 0, view().GetGameWidth(), view().GetGameHeight());
}

// The sprite is placed 400 below the given y, so the scene's y of -480 puts it at -80.
void TitleForm::DrawSky(Graphics& g, int x, int y) const {
  const ResourceManager& res = *apdat().resTitle_;
  res.DrawSeb(g, x, y + 400, RESTITLE_SEB_SKY, res.seb[RESTITLE_SEB_SKY]->GetCurFrame());
}

// With margins of 40, copies stand at -240, 0 and 240. Without margins the loop to the left does
// not run, and one copy is enough.
void TitleForm::DrawWideSky(Graphics& g, int y) const {
  // The sky's bands run level, so copies side by side join.
  for (int x = 0; x > -SceneLeft(); x -= SCENE_WIDTH) DrawSky(g, x - SCENE_WIDTH, y);
  for (int x = 0; x < SceneRight(); x += SCENE_WIDTH) DrawSky(g, x, y);
}

// Rows start lower than their place and rise to it as the ratio grows; from 95 on they are at
// rest. The last row, the island, never shifts, and it alone is carried out to the view's edges.
void TitleForm::DrawLayOut(Graphics& g, int x, int y, int ratio) const {
  const ResourceManager& res = *apdat().resTitle_;
  const int n = sprite_.Size();
  const int k = ratio + 5 > 100 ? 0 : 95 - ratio;
  for (int i = 0; i < n; ++i) {
    const SceneryRow& row = sprite_[i];
    // A row without a picture is skipped but still counts in n and i, so the shifts of the others
    // do not change.
    if (row.texId < 0) continue;
    // Later rows shift further, in steps of a fifth. For n = 5, i = 1, a height of 30 and k = 50
    // it is 40 / 20 * 50 * 30 / 100 = 30. The divisions drop their remainders in this order, so
    // regrouping them changes the result.
    const int d = i == n - 1 ? 0 : (100 * (i + 1) / n) / 20 * k * row.h / 100;
    g.DrawImage(res.GetImage(row.texId), x + row.transX / FIXED, y + d + row.transY / FIXED, row.u, row.v, row.w,
                row.h);
    if (i == n - 1) DrawIslandSides(g, row, x + row.transX / FIXED, y + row.transY / FIXED);
  }
}

// Fills the margins with strips cut from the island's own picture: the upper part in narrow
// strips, the waves and the beach in wide ones, split at different rows on the two sides.
void TitleForm::DrawIslandSides(Graphics& g, const SceneryRow& row, int x, int y) const {
  // The widest strip is cut 96 back from the right edge and the beach starts at row 70, so a
  // smaller picture would be read outside its bounds.
  if (row.w < BEACH_STRIP || row.h <= BEACH_TOP) return;
  const ImageRef image = apdat().resTitle_->GetImage(row.texId);
  // Goes on until the strip's right edge reaches the view's left edge. With x = 0 and a margin of
  // 40, five strips from -8 to -40 fill it exactly.
  for (int left = x - SEA_STRIP; left + SEA_STRIP > -SceneLeft(); left -= SEA_STRIP) {
    g.DrawImage(image, left, y, row.u, row.v, SEA_STRIP, HILL_FOOT);
  }
  for (int left = x - WAVE_STRIP; left + WAVE_STRIP > -SceneLeft(); left -= WAVE_STRIP) {
    g.DrawImage(image, left, y + HILL_FOOT, row.u, row.v + HILL_FOOT, WAVE_STRIP, row.h - HILL_FOOT);
  }
  const int edge = row.u + row.w;
  for (int left = x + row.w; left < SceneRight(); left += SEA_STRIP) {
    g.DrawImage(image, left, y, edge - SEA_STRIP, row.v, SEA_STRIP, BEACH_TOP);
  }
  // The beach goes on as its own mirror image, turned back and forth, so that each copy meets the last edge to edge.
  bool mirrored = true;
  for (int left = x + row.w; left < SceneRight(); left += BEACH_STRIP, mirrored = !mirrored) {
    g.SetFlipMode(mirrored ? Graphics::FLIP_HORIZONTAL : Graphics::FLIP_NONE);
    g.DrawImage(image, left, y + BEACH_TOP, edge - BEACH_STRIP, row.v + BEACH_TOP, BEACH_STRIP, row.h - BEACH_TOP);
  }
  // The flip mode has no scope object here; left set, it would mirror the images drawn next.
  g.SetFlipMode(Graphics::FLIP_NONE);
}

// Five faint discs on a diagonal that grow, whiten and fade as the ratio goes to 100. They rely on
// blending, so nothing is drawn when alpha is off.
void TitleForm::DrawSun(Graphics& g, int x, int y, int ratio) const {
  if (alphaOff_) return;
  const int r = std::min(ratio, 100);
  // The weight falls from 32 of 255 to 0.
  const int s = (100 - r) * 32 / 100;
  const auto mode = g.ScopedRenderMode(Graphics::OP_ADD, s, 255 - s);
  g.SetColor(Graph::Easing(255, 255, 100, r, 0), Graph::Easing(248, 255, 100, r, 0),
             Graph::Easing(208, 255, 100, r, 0));
  for (int i = 0; i < 5; ++i) {
    // The bases are 40, 41, 48, 67 and 104. At r = 50 the fourth grows to 67 + 33 = 100, and since
    // z is also the offset, it moves outward as it grows.
    const int base = i * i * i + 40;
    const int z = base + r * base / 100;
    FillArcCenter(g, x + z, y + z, z);
  }
}

// FillArc takes the upper left corner, so half the size comes off; size is the diameter, not the
// radius.
void TitleForm::FillArcCenter(Graphics& g, int x, int y, int size) {
  g.FillArc(x - size / 2, y - size / 2, size, size, 0, 360);
}

// Whoever stands lower is drawn later and covers the others. A single pass of neighbour swaps is
// made per drawing and the order is kept in objects_, so three objects are in order after two
// drawings at the latest.
void TitleForm::DrawObject(Graphics& g, int ofy) {
  for (int i = 0; i + 1 < objects_.Size(); ++i) {
    if (objects_[i + 1].y < objects_[i].y) std::swap(objects_[i], objects_[i + 1]);
  }
  for (const IntroObject& object : objects_) {
    const int x = object.x / FIXED;
    const int y = ofy + object.y / FIXED;
    if (object.type == OBJTYPE_CHAR) {
      // A leader that is not in the list is left out, as is a creature that Find does not know.
      if (apdat().charList_.Has(LEADER)) apdat().charList_[LEADER].Draw(g, x, y, object.seb, object.frame);
    } else if (data::Enemy* creature = apdat().enemyList_.Find(object.index)) {
      creature->Draw(g, x, y, 0, object.seb, object.frame, creature->workFlash_ > 0, true, false);
    }
  }
}

void TitleForm::DrawSaveSlot(Graphics& g) {
  const int oy = (view().GetGameHeight() - 240) / 2;
  const String title = LT("セーブスロット").Trim() + " " + (selectSave_ + 1) + "/2";
  orvanta::DrawWindow(g, 198, 151, 0, title, false);
  const auto origin = g.ScopedOrigin(SceneLeft(), 0, true);

  // The arrows, and the touch areas that come with them, are there just while this form is active.
  if (Active()) {
    Seb& arrows = *apdat().resCom_->seb[RESCOM_SEB_SCROLL_ARROW];
    // Runs from 0 to 3, five counts each, and moves the arrows apart: the left one from 34 to 31,
    // the right one from 203 to 206.
    const int b = frame_ % 20 / 5;
    GameView::AddTouch(g, GameView::ID_DLGPAGE, 34 - b, oy + 55, arrows, 3, KEYID_LEFT);
    GameView::AddTouch(g, GameView::ID_DLGPAGE, 203 + b, oy + 58, arrows, 1, KEYID_RIGHT);
  }
  g.SetColor(60, 100, 200);
  g.DrawString(selectSaveType_ == SAVE_TYPE_MANUAL ? "セーブデータを読込" : "中断データから再開", 120, oy + 69,
               Graphics::ANCHOR_CENTER);
  for (const int row : {SAVE_TYPE_AUTO, SAVE_TYPE_MANUAL}) DrawSlotRow(g, row, oy);
  g.SetColor(125, 158, 116);
  g.DrawString("データを選択してください", 120, oy + 176, Graphics::ANCHOR_CENTER);
}

// Draws one of three looks by the date, where -1 means empty: an autosave that is missing, a free
// manual slot, or a save with its name, time and money.
void TitleForm::DrawSlotRow(Graphics& g, int row, int oy) {
  const ResourceManager& com = *apdat().resCom_;
  const Property& sys = *apdat().sysSave_;
  const int y0 = oy + 47 * row;
  const int date = SaveDate(selectSave_, row);
  const bool selected = selectSaveType_ == row;
  orvanta::DrawBox(g, 29, y0 + 84, 181, 41);

  if (date == -1 && row == SAVE_TYPE_AUTO) {
    com.DrawSeb(g, 39, y0 + 99, RESCOM_SEB_SAVE_SLOT, RESCOM_FRAME_SAVE_SLOT_AUTO);
    g.SetColor(30, 30, 30);
    g.DrawString("中断データなし", 126, y0 + 99, Graphics::ANCHOR_CENTER);
    // Laid on last, so that it dims the icon and the text too. No touch area is registered in this
    // case, so a tap cannot choose the row.
    const auto mode = g.ScopedRenderMode(Graphics::OP_ADD, 128, 127);
    g.SetColor(Graphics::BLACK);
    g.FillRect(29, y0 + 84, 181, 41);
  } else if (date == -1) {
    if (selected) {
      g.SetColor(200, 200, 255);
      g.FillRect(85, y0 + 98, 82, 14);
    }
    // A free slot can be tapped, since it leads to a new game. The area spans the scene's width
    // and reaches 5 beyond the box above and below.
    GameView::AddTouch(g, GameView::ID_DLGSEL, 0, y0 + 79, 240, 51, Tv(GameView::VALUE_SELECT, SAVE_TYPE_MANUAL));
    com.DrawSeb(g, 39, y0 + 99, RESCOM_SEB_SAVE_SLOT, RESCOM_FRAME_SAVE_SLOT_MANUAL);
    g.SetColor(30, 30, 30);
    g.DrawString("空きスロット", 126, y0 + 99, Graphics::ANCHOR_CENTER);
  } else {
    if (selected) {
      g.SetColor(200, 200, 255);
      g.FillRect(79, y0 + 90, 94, 14);
    }
    GameView::AddTouch(g, GameView::ID_DLGSEL, 0, y0 + 79, 240, 51, Tv(GameView::VALUE_SELECT, row));
    com.DrawSeb(g, 39, y0 + 90, RESCOM_SEB_SAVE_SLOT,
                row == SAVE_TYPE_AUTO ? RESCOM_FRAME_SAVE_SLOT_AUTO : RESCOM_FRAME_SAVE_SLOT_MANUAL);
    // The two slots' fields follow each other, so the slot number is added to the first one's
    // index.
    const int name = (row == SAVE_TYPE_AUTO ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME) + selectSave_;
    const int money = (row == SAVE_TYPE_AUTO ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY) + selectSave_;
    g.SetColor(30, 30, 30);
    g.DrawString(sys.strs[name], 126, y0 + 91, Graphics::ANCHOR_CENTER);
    const SaveTime time = AppData::SplitSaveTime(date);
    // The tabs separate the values for <0> to <3>. The clock holds hours and minutes in one
    // number: 1305 gives 13 and 05.
    const String when =
        LT("<0>年<1>月 <2>:<3>", Format(time.year, 2) + "\t" + Format(time.month, 2) + "\t" +
                                     Format(time.clock / 100, 2, u'0') + "\t" + Format(time.clock % 100, 2, u'0'));
    g.DrawString(TextFormat::Create("10,,+2"), when, 34, y0 + 108);
    // The money is kept as text; if it does not parse, 0 is shown.
    g.DrawString(YEN("Ｇ", JLong::TryParseLong(sys.strs[money]).value_or(0)), 201, y0 + 108, Graphics::ANCHOR_RIGHT);
  }
  // The finger goes away while another form lies on top. An empty row has its text lower than a
  // filled one, so the finger is lower there too.
  if (selected && IsTop()) {
    com.DrawSeb(g, date == -1 ? 177 : 181, y0 + (date == -1 ? 105 : 96), RESCOM_SEB_FINGER_L);
  }
}

}  // namespace orvanta
