/*
 * Draws the common window frames, boxes, rounded rectangles and menu lines, and answers two small
 * questions about soft keys and quality. The window functions build on shared helpers for the
 * frame, title bar and body, whose images come from the common resource set. Several functions
 * read or leave behind the current colour of the Graphics object, so the order of colour changes
 * and drawing matters. Most boxes are also reported through NoteBox with their outer bounds.
 */
#include "game/gameutil/windows.h"

#include <algorithm>

#include "framework/core/property.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/render/image.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sprites.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

constexpr int FRAME_COLORS[] = {Rgb(166, 137, 50), Rgb(119, 88, 63), Rgb(239, 239, 211)};
constexpr int TITLE_COLOR = Rgb(246, 255, 242);
constexpr int BOX_FILL = Rgb(244, 245, 241);
constexpr int BOX_OUTER_LINE = Rgb(185, 168, 159);
constexpr int BOX_INNER_LINE = Rgb(235, 227, 229);

void DrawWindowFrame(Graphics& g, Box box) {
  // Each pass draws one outline and then shrinks the box by a pixel on every side, so the three
  // colours lie inside one another, the first outermost.
  for (const int color : FRAME_COLORS) {
    g.SetColor(color);
    g.DrawRect2(box.x, box.y, box.width, box.height);
    box = {box.x + 1, box.y + 1, box.width - 2, box.height - 2};
  }
}

void DrawTitleBar(Graphics& g, int x, int y, int width) {
  const ResourceManager& res = *apdat().resCom_;
  const Seb& bar = *res.seb[RESCOM_SEB_TITLEBAR];
  const Sprite leftEnd = bar.GetSprite(0, 0);
  // The left end's width stands for both ends. A bar too narrow for the two gets a middle of 0.
  const int middle = std::max(width - 2 * leftEnd.w, 0);
  DrawSprite(g, x, y, res.img, leftEnd);
  DrawSpriteRow(g, x + leftEnd.w, y, res.img, bar.GetSprite(1, 0), middle);
  DrawSprite(g, x + leftEnd.w + middle, y, res.img, bar.GetSprite(2, 0));
}

void DrawWindowBody(Graphics& g, int x, int y, int width, int height) {
  const ResourceManager& res = *apdat().resCom_;
  const int texId = res.seb[RESCOM_SEB_WNDBACK]->GetSprite(0, 0).texId;
  DrawSpriteRow(g, x, y, res.img, {.texId = texId, .w = res.GetImage(texId).GetWidth(), .h = height}, width);
}

void DrawCorners(Graphics& g, int x, int y, int w, int h, int r, bool fill) {
  // The x and y are the corner of a square with sides of 2 * r, of which a quarter arc is drawn.
  // Angles run anticlockwise from the right, so 90 starts the top left quarter.
  const struct {
    int x, y, startAngle;
  } corners[] = {{x, y, 90}, {x, y + h - 2 * r, 180}, {x + w - 2 * r, y, 0}, {x + w - 2 * r, y + h - 2 * r, 270}};
  for (const auto& corner : corners) {
    fill ? g.FillArc(corner.x, corner.y, 2 * r, 2 * r, corner.startAngle, 90)
         : g.DrawArc(corner.x, corner.y, 2 * r, 2 * r, corner.startAngle, 90);
  }
}

void Highlight(Graphics& g, const Box& area, int selectTextColor) {
  // Has to be read before the fill changes the colour, since the current colour is the only sign
  // that the line is greyed out. The colour set at the end is meant for the caller's text.
  const bool greyedOut = g.GetColor() == COLOR_FONT_GRAY;
  g.SetColor(COLOR_COMMAND_BG);
  g.FillRect(area.x, area.y, area.width, area.height);
  g.SetColor(greyedOut ? COLOR_FONT_GRAY : selectTextColor);
}

}  // namespace

void DrawWindow(Graphics& g, int width, int height, int top, const String& title, bool origin) {
  // Too small a window draws nothing and leaves the origin alone, even with `origin`.
  if (width < 5 || height < 5) return;
  GameView& view = GameView::GetInstance();
  // The frame starts 2 pixels left of x, which the 4 makes up for: 200 wide in a view of 240 gives
  // x = 22 and a frame from 20 to 220.
  const int x = (view.GetGameWidth() - width + 4) / 2;
  const int y = top + (view.GetGameHeight() - height + 4) / 2;

  DrawWindowFrame(g, {x - 2, y - 1, width, height});
  g.NoteBox(x - 2, y - 1, width, height);
  DrawTitleBar(g, x + 1, y + 2, width - 6);
  g.SetColor(TITLE_COLOR);
  g.DrawString(title, x + (width - 4) / 2, y + 4, Graphics::ANCHOR_CENTER);
  if (height >= 23) DrawWindowBody(g, x + 1, y + 20, width - 6, height - 24);
  // Comes last, because everything above is placed in the coordinates from before the move.
  if (origin) g.SetOrigin(x - 2, y - 1);
}

void DrawMiniWindow(Graphics& g, int x, int y, int width, int height) {
  // The given position is inside the frame, which reaches 2 pixels further left and right, 3 above
  // and 1 below.
  DrawWindowFrame(g, {x - 2, y - 3, width + 4, height + 4});
  g.NoteBox(x - 2, y - 3, width + 4, height + 4);
  DrawWindowBody(g, x + 1, y, width - 2, height - 2);
}

void DrawBoxOrignal(Graphics& g, int x1, int y1, int x2, int y2, int head) {
  const int w = x2 - x1;
  const int h = y2 - y1;
  if (w < 7 || h < 7) return;
  g.SetColor(BOX_FILL);
  g.FillRect(x1, y1, w, h);
  g.SetColor(BOX_OUTER_LINE);
  g.DrawRect2(x1, y1, w, h);
  g.SetColor(BOX_INNER_LINE);
  g.DrawRect2(x1 + 1, y1 + 1, w - 2, h - 2);
  g.NoteBox(x1, y1, w, h);
  // Clockwise from the top left, each corner taking the next frame: a `head` of 4 uses 4, 5, 6 and
  // 7.
  for (const Point corner : {Point{x1, y1}, Point{x2, y1}, Point{x2, y2}, Point{x1, y2}}) {
    apdat().resCom_->DrawSeb(g, corner.x, corner.y, RESCOM_SEB_WNDCORNER, head++);
  }
}

void DrawArcRect(Graphics& g, int x, int y, int w, int h, int r) {
  g.DrawLine(x, y + r, x, y + h - r);
  g.DrawLine(x + w, y + r, x + w, y + h - r);
  g.DrawLine(x + r, y, x + w - r, y);
  g.DrawLine(x + r, y + h, x + w - r, y + h);
  DrawCorners(g, x, y, w, h, r, false);
}

void FillArcRect(Graphics& g, int x, int y, int w, int h, int r) {
  // Three bands leave out just the corner squares, which the quarter discs then fill. For 20 by 10
  // with a radius of 3, the middle band is 20 by 4 and the other two are 14 by 3.
  g.FillRect(x, y + r, w, h - 2 * r);
  g.FillRect(x + r, y, w - 2 * r, r);
  g.FillRect(x + r, y + h - r, w - 2 * r, r);
  DrawCorners(g, x, y, w, h, r, true);
}

void DrawFillArcRect(Graphics& g, int x, int y, int w, int h, int r, int fillColor, int lineColor) {
  g.SetColor(fillColor);
  FillArcRect(g, x + 1, y + 1, w - 2, h - 2, r);
  g.SetColor(lineColor);
  // One less in each direction, because the lines are drawn at x + w and y + h themselves and
  // would otherwise fall outside the box.
  DrawArcRect(g, x, y, w - 1, h - 1, r);
  g.NoteBox(x, y, w, h);
}

void Draw3DBox(Graphics& g, int x, int y, int width, int height, const BevelColors& colors) {
  // The last column and row inside the outline. The light and dark horizontal lines take the
  // corners, so the vertical ones start and stop a pixel short of them.
  const int right = x + width - 2;
  const int bottom = y + height - 2;
  g.SetColor(colors.outline);
  g.DrawRect2(x, y, width, height);
  g.SetColor(colors.light);
  g.DrawLine(x + 1, y + 1, right, y + 1);
  g.DrawLine(x + 1, y + 2, x + 1, bottom - 1);
  g.SetColor(colors.dark);
  g.DrawLine(x + 1, bottom, right, bottom);
  g.DrawLine(right, y + 2, right, bottom - 1);
  g.SetColor(colors.fill);
  g.FillRect(x + 2, y + 2, width - 4, height - 4);
  g.NoteBox(x, y, width, height);
}

Box DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active, int margin, bool cursor,
                const FormBase* form, int frame, int selectTextColor) {
  const int width = g.StringWidth(str);
  const int height = g.GetFont().GetHeight();
  const Point text = Graphics::GetAnchorPosition(x, y, width, height, anchor);
  const Box area = {text.x - margin, text.y - 1, width + 2 * margin, height + 2};
  const bool onTop = apdat().IsTopForm(form);

  // Goes before the text, which it would otherwise cover, and sets the colour that the text is
  // drawn in.
  if (active && onTop) Highlight(g, area, selectTextColor);
  g.DrawString(str, text.x, text.y);
  if (cursor && onTop) DrawComMark(g, area.x + area.width + 7, text.y + 6, RESCOM_SEB_FINGER_L, frame);
  return area;
}

Box DrawCommand(Graphics& g, const String& str, int x, int y, int w, int anchor, bool active) {
  const int height = g.GetFont().GetHeight();
  const Box area = {x, y - 1, w, height + 2};
  if (active) Highlight(g, area, COLOR_COMMAND_TEXT);
  // Anchoring at 0 gives the negative distance from the area's corner to its anchor point.
  // Subtracting it moves the text there: a centred line in a width of 100 has a shift of -50 and
  // is drawn around x + 50.
  const Point shift = Graphics::GetAnchorPosition(0, 0, w, height, anchor);
  g.DrawString(str, x - shift.x, y - shift.y, anchor);
  return area;
}

bool IsPushSoftLabel(int softlabel, int key) {
  Canvas& canvas = Canvas::GetInstance();
  const String& label = AppData::softLabels_[softlabel];
  // The label is compared before the key is read, so a soft key that carries another label keeps
  // its press.
  return (canvas.GetSoftLabelL() == label && canvas.CheckKeyPulse(KEY_SOFT1)) || canvas.CheckKeyPulse(key) ||
         (canvas.GetSoftLabelR() == label && canvas.CheckKeyPulse(KEY_SOFT2));
}

// Without a loaded game there is no setting, and the effects are on.
bool CheckQuality() { return !apdat().save_ || apdat().save_->ints[SAVEI_QUALITY] == 1; }

}  // namespace orvanta
