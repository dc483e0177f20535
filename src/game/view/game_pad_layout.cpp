// Where the pad's controls go in each layout.

#include <algorithm>
#include <array>
#include <optional>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/lang/language.h"
#include "game/view/game_pad.h"
#include "game/view/game_view.h"
#include "game/view/pad_textures.h"
#include "game/view/view_context.h"

namespace orvanta {

using namespace view;
using namespace pad_textures;

namespace {

constexpr int FONT_SIZE = 14;
/// The colours of the soft keys' patches of beach.
constexpr int SAND = static_cast<int>(0xFFF7E4A8);
constexpr int SAND_EDGE = static_cast<int>(0xFF8A6542);

// The whole label has to match one of the names, whatever its case: "WEB" counts, "web page" does
// not. The result decides whether the left soft key is registered as ID_WEB, and so what a long
// press on it does.
bool NamesTheSite(const String& label) {
  static const std::array<String, 3> WEB_NAMES = {"ｻｲﾄ", "site", "web"};
  return std::ranges::any_of(WEB_NAMES, [&](const String& name) { return name.EqualsIgnoreCase(label); });
}

// An absent and an empty label both count as no text, and the key is then drawn disabled.
// AddMiddleKeys tells the two apart by testing the optional itself.
bool HasText(const std::optional<String>& label) { return label && !label->IsEmpty(); }

void DrawCopyright(Graphics& g, float x, float y) {
  DrawImage(g, x, y, Language::Japanese() ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN);
}

/// Over the game view, the mark stands on a tab of sand, as its dark ink does not read on the sea or the sky: a tab of
/// the left soft key's patch of beach, which begins at `frameTop`, or without one a plate of its own. In the pad's
/// units, three to two game pixels.
void DrawCopyrightTab(Graphics& g, float x, float y, std::optional<float> frameTop) {
  constexpr float PIXEL = 4.0F / 3;
  const SheetPart mark = GetPart(Language::Japanese() ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN);
  // Leaves a margin of 3 * PIXEL, which is 4 units, above the mark and to its right. For a tab,
  // the bottom reaches 2 * PIXEL into the patch so that it covers the patch's upper edge.
  const float top = y - 3 * PIXEL;
  const float right = x + static_cast<float>(mark.w) + 3 * PIXEL;
  const float bottom = frameTop ? *frameTop + 2 * PIXEL : y + static_cast<float>(mark.h) + 3 * PIXEL;
  // The open side of a tab runs on into the patch below; a plate is edged and its corners cut all round on the right.
  const float cut = frameTop ? 0 : PIXEL;
  g.SetColor(SAND_EDGE);
  // Each colour is laid down as two overlapping rectangles, one a PIXEL narrower and the other
  // starting a PIXEL lower, which leaves a notch at the top right corner. The sand repeats the
  // shape one PIXEL further in, so the edge colour stays visible as an outline. All four begin at
  // x = 0, so there is no outline on the left, and with `cut` at 0 the sand of a tab runs right
  // down to `bottom`.
  g.FillRect(0, top, right - PIXEL, bottom - top);
  g.FillRect(0, top + PIXEL, right, bottom - top - PIXEL - cut);
  g.SetColor(SAND);
  g.FillRect(0, top + PIXEL, right - 2 * PIXEL, bottom - top - PIXEL - 2 * cut);
  g.FillRect(0, top + 2 * PIXEL, right - PIXEL, bottom - top - 2 * PIXEL - 2 * cut);
}

/// The key that a debug tool presses, if any.
int ToolKey(GamePad::Control id) {
  switch (id) {
    case GamePad::ID_DEBUG:
      return KEY_0;
    case GamePad::ID_SKIP:
      return KEY_4;
    case GamePad::ID_DIALOG:
      return KEY_6;
    case GamePad::ID_SLOW:
      return KEY_ASTERISK;
    // The remaining tools press no key; OnHold and OnClick act on their ids and ignore the value.
    default:
      return 0;
  }
}

}  // namespace

// Works in two scales. The backgrounds are placed in canvas pixels, so they come first; the
// controls follow in pad units. The scoped objects undo their changes on every way out, including
// the early return for the overlap layout and an exception, which is reported here and goes no
// further.
void GamePad::Draw(Graphics& g) {
  try {
    const Font::LocalizeScope fullSize(false);
    const SurfaceScope surface(g, *this);
    g.Scale(100);
    Font font;
    font.SetSize(FONT_SIZE);
    const auto scopedFont = g.ScopedFont(font);

    const GameView& gameView = GameView::GetInstance();
    // Canvas pixels between the lower edge of the view and that of the pad. With the pad at 0 and
    // 1280 high, and the view at 0 and 920 high, this is 360.
    const int below = GetY() + GetHeight() - gameView.GetY() - gameView.GetHeight();
    DrawBackgrounds(g, below);

    g.Scale(GetScaleRatio());
    // Turns pixels into pad units, dropping the fraction: at a ratio of 225, a width of 720
    // becomes 320, and a strip of 360 becomes 160, which is SIZE_FULL.
    const auto units = [this](int pixels) { return static_cast<int>(pixels * 100 / GetScaleRatio()); };
    const int width = units(GetWidth());
    const int height = units(GetHeight());
    if (IsOverlap()) return DrawOverlap(g, width, height);

    const int strip = units(below);
    // From here on, y = 0 is the top of the strip for whatever is drawn through `g`.
    const auto origin = g.ScopedOrigin(0, height - strip, false);
    if (mode_ == MODE_FULL) DrawFull(g, strip);
    if (mode_ == MODE_PLAIN) DrawPlain(g, width, height - strip, strip);
  } catch (const std::exception& e) {
    ReportCaught(e, "GamePad::Draw");
  }
}

void GamePad::DrawBackgrounds(Graphics& g, int below) const {
  const int above = GameView::GetInstance().GetY() - GetY();
  if (above >= 1) {
    // The picture is stretched to fill a taller gap but is not squeezed into a smaller one. It is
    // aligned to the top of the view, so any excess runs off above: a gap of 30 with a picture 50
    // high starts at -20.
    const int height = std::max(above, GetPart(TEX_BG_HIDE2_TOP).h);
    DrawScaledImage(g, 0, above - height, GetWidth(), height, TEX_BG_HIDE2_TOP);
  }

  const int top = GetHeight() - below;
  if (mode_ == MODE_FULL) {
    // Both lower backgrounds begin slightly above the computed edge, so they overlap the view's
    // last row rather than leave a seam. The overlap layout has no strip and gets neither.
    DrawScaledImage(g, 0, top - 0.5F, GetWidth(), below, TEX_BG_SHOW);
  } else if (mode_ == MODE_PLAIN && below >= 1) {
    DrawScaledImage(g, 0, top - 1, GetWidth(), std::max(below, GetPart(TEX_BG_HIDE2_BOTTOM).h) + 1,
                    TEX_BG_HIDE2_BOTTOM);
  }
}

// The positions are fixed for a pad 320 units wide and count from the top of the strip. Just the
// ID_PAD_OFF button follows the height: in a strip of 160 it stands at 132.
void GamePad::DrawFull(Graphics& g, int height) {
  AddTouch(g, 104, 0, ID_UP, KEY_UP);
  AddTouch(g, 106, 107, ID_DOWN, KEY_DOWN);
  AddTouch(g, 79, 27, ID_LEFT, KEY_LEFT);
  AddTouch(g, 186, 25, ID_RIGHT, KEY_RIGHT);
  AddTouch(g, 121, 41, ID_SELECT, KEY_SELECT);
  if (ShowsDebugButtons()) {
    AddTouch(g, 5, 80, ID_DEBUG, ToolKey(ID_DEBUG));
    AddTouch(g, 243, 110, ID_SKIP, ToolKey(ID_SKIP));
    if (!Config::PTW) {
      AddTouch(g, 243, 90, ID_DIALOG, ToolKey(ID_DIALOG));
      AddTouch(g, 243, 64, ID_HITTEST);
    }
  }
  if (AddSoftKeys(g, 5, 243, 7)) DrawCopyright(g, 15, 48);
  DrawWatch(g, 320, 143);
  DrawBattery(g, 292, 142);
  AddTouch(g, 5, height - 28, ID_PAD_OFF);
}

void GamePad::DrawPlain(Graphics& g, int width, int top, int height) {
  const int y = Config::DEBUG ? 4 : 7;
  if (AddSoftKeys(g, 5, 243, y)) DrawCopyright(g, 15, 48);
  AddMiddleKeys(g, width, y);

  if (hide_) {
    // Nothing is painted, but a tap here flips hide_ back and so brings the buttons back. The call
    // takes no Graphics and knows nothing of the shifted origin, so `top` has to be added by hand.
    AddTouchComponent(ID_HIDE, 0, top + height - 94, GetWidth(), 35);
  } else if (ShowsDebugButtons()) {
    // In a debug build the tool row takes the place of the ID_PAD_ON button, which is then found
    // in the last slot of the second page.
    DrawToolRow(g, width, height - 21);
  } else if (!Config::DEBUG) {
    AddTouch(g, 122, height - 28, ID_PAD_ON);
  }
}

void GamePad::DrawOverlap(Graphics& g, int width, int height) {
  const bool small = IsSmallSideView();
  if (!small) {
    DrawImage(g, 0, height - 46, TEX_SOFT1_FRAME);
    DrawImage(g, width - 85, height - 46, TEX_SOFT2_FRAME);
  }
  const int right = width - (small ? 74 : 76);
  const int y = height - 39;
  if (AddSoftKeys(g, 3, right, y)) {
    const float x = small ? 1 : 13;
    const float markY = y - (small ? 6 : 20);
    // With the large keys the mark is at height - 59 and the patch begins at height - 46, so the
    // tab spans from height - 63 to a little below the patch's edge. The small keys have no patch,
    // hence the separate plate. The tab must be drawn before the mark, or it would cover it.
    DrawCopyrightTab(g, x, markY, small ? std::nullopt : std::optional<float>(height - 46));
    DrawCopyright(g, x, markY);
  }
  if (Config::DEBUG) AddTouch(g, right, height - 69, ID_SKIP, ToolKey(ID_SKIP));

  if (IsMenu(Forms().GetTopForm())) {
    DrawWatch(g, width + (small ? 24 : 2), y - (small ? 4 : 19));
    DrawBattery(g, width - 26, height - 59);
  }
}

void GamePad::DrawToolRow(Graphics& g, int width, int y) {
  constexpr int SLOTS = 7;
  using Page = std::array<std::optional<Control>, SLOTS>;
  // An empty slot keeps its place, so the other buttons do not move. ID_OPTION leads both pages,
  // as it is the button that switches between them.
  static constexpr std::array<Page, OPTION_PAGE_MAX> PAGES = {{
      {ID_OPTION, ID_HITTEST, ID_LAYOUT, ID_DEBUG, ID_SKIP, ID_SLOW, ID_HIDE},
      {ID_OPTION, ID_CAPTCHA, ID_PAUSE, std::nullopt, ID_SKIP, std::nullopt, ID_PAD_ON},
  }};
  const int buttonWidth = GetPart(TEX_SBUTTON).w;
  const int halfButton = buttonWidth / 2;
  for (int i = 0; i < SLOTS; ++i) {
    // SetOptionPage does not check its argument; a page out of range makes at() throw, which Draw
    // catches, and the rest of the frame's pad is missing.
    const std::optional<Control> tool = PAGES.at(optionPage_)[i];
    if (!tool) continue;
    const Division slot = GetDivisionArea(3, width - 3, 0, i, SLOTS);
    // At a width of 320 a slot is 314 / 7, about 44.9 units. The first button sits at the left end
    // of its slot, the fourth at the right end, and the others are centred.
    const float x = i == 0 ? slot.start : i == 3 ? slot.end - buttonWidth : slot.centre - halfButton;
    AddTouch(g, x, y, *tool, ToolKey(*tool));
  }
}

bool GamePad::AddSoftKeys(Graphics& g, float leftX, float rightX, float y) {
  const std::optional<String> left = GetCaption(ID_SOFT1);
  const bool site = left && NamesTheSite(*left);
  // Both ids press KEY_SOFT1 on a click; they differ in their long press. A key without text is
  // still drawn, but has no touch area.
  AddTouch(g, leftX, y, site ? ID_WEB : ID_SOFT1, KEY_SOFT1, HasText(left));
  AddTouch(g, rightX, y, ID_SOFT2, KEY_SOFT2, HasText(GetCaption(ID_SOFT2)));
  return site;
}

void GamePad::AddMiddleKeys(Graphics& g, int width, float y) {
  const int halfButton = GetPart(TEX_BUTTON).w / 2;
  const std::optional<String> third = GetCaption(ID_SOFT3);
  const std::optional<String> fourth = GetCaption(ID_SOFT4);
  if (third && fourth) {
    // The outer two of the four slots lie under the left and right soft keys, so the middle keys
    // take slots 1 and 2. At a width of 320 their centres are 121.25 and 198.75.
    const auto slotX = [&](int slot) { return GetDivisionArea(5, width - 5, 0, slot, 4).centre - halfButton; };
    AddTouch(g, slotX(1), y, ID_SOFT3, KEY_SOFT3, HasText(third));
    AddTouch(g, slotX(2), y, ID_SOFT4, KEY_SOFT4, HasText(fourth));
  } else if (third || fourth) {
    const int x = width / 2 - halfButton;
    // A lone label gets one centred key, which presses the bit of whichever soft key the label
    // belongs to.
    AddTouch(g, x, y, ID_SOFTM, third ? KEY_SOFT3 : KEY_SOFT4, HasText(third ? third : fourth));
  }
}

bool GamePad::ShowsDebugButtons() const { return Config::DEBUG && !hideDebugButton_ && !Forms().IsCapturing(); }

}  // namespace orvanta
