#include "game/gameutil/gauges.h"

#include <algorithm>
#include <utility>

#include "framework/draw/balloon.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/lang/language.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/sprites.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

enum ScrollFrame { TOP_CAP, BOTTOM_CAP, TRACK, THUMB_TOP, THUMB_BOTTOM, THUMB_BODY };
constexpr int TOUCHED_THUMB_FRAMES = 3;
enum BalloonFrame { LEFT_END, RIGHT_END, MIDDLE, TAIL };

int Percent(int size, int ratio) { return size * Clamp(ratio, 0, 100) / 100; }

/// Draws a gauge's frame, and gives its bar for the caller to cut.
Sprite DrawMaterFrame(Graphics& g, const ResourceManager& res, int sebID, int x, int y) {
  DrawSprite(g, x, y, res.img, res.seb[sebID]->GetSprite(0, 0));
  return res.seb[sebID]->GetSprite(0, 1);
}

int BalloonColor(int type) {
  switch (type) {
    case BALLOON_OOKEGA:
    case BALLOON_TIRYOUTYUU:
    case BALLOON_IE_GA_NAI:
    case BALLOON_IKU_TOKORO_NAI:
    case BALLOON_HUSOKU:
    case BALLOON_KENKYUUJO_GA_NAI:
    case BALLOON_BOKUJOU_NAI:
    case BALLOON_MANINKA:
    case BALLOON_SYUUKAKU_DEKINAI:
      return Balloon::COLOR_RED;
    case BALLOON_AKI:
      return Balloon::COLOR_BLACK;
    default:
      return Balloon::COLOR_BLUE;
  }
}

}  // namespace

void DrawMater(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio) {
  Sprite bar = DrawMaterFrame(g, res, sebID, x, y);
  bar.w = Percent(bar.w, ratio);
  if (bar.w > 0) DrawSprite(g, x, y, res.img, bar);
}

void DrawMater(Graphics& g, int sebID, int x, int y, int ratio) { DrawMater(g, *apdat().resCom_, sebID, x, y, ratio); }

void DrawScaleMater(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio, int width) {
  for (const int line : {0, 1}) {
    const Sprite sp = res.seb[sebID]->GetSprite(0, line);
    const int share = line == 0 ? 100 : ratio;
    if (Percent(sp.w, share) < 1) continue;
    g.DrawScaledImage(res.img[sp.texId], x + sp.transX, y + sp.transY, Percent(width, share), sp.h, sp.u, sp.v,
                      Percent(sp.w, share), sp.h);
  }
}

void DrawScaleMater(Graphics& g, int sebID, int x, int y, int ratio, int width) {
  DrawScaleMater(g, *apdat().resCom_, sebID, x, y, ratio, width);
}

void DrawGauge(Graphics& g, int x, int y, int w, int value, int max, const Seb& seb, const GaugeFrames& frames) {
  const ImageList& imgs = seb.GetManager()->img;
  const int leftWidth = seb.GetSprite(frames.bgLeft, 0).w;
  const int rightWidth = seb.GetSprite(frames.bgRight, 0).w;
  const int middle = w - leftWidth - rightWidth;
  const int filled = max <= 0 ? middle : middle * Clamp(value, 0, max) / max;

  seb.DrawFrame(g, x, y, imgs, frames.bgLeft);
  seb.DrawFrame(g, x + w - rightWidth, y, imgs, frames.bgRight);
  if (middle > 0) DrawSeb(&g, x + leftWidth, y, seb, imgs, frames.bgMiddle, 1000, 1000, middle);
  if (filled > 0) DrawSeb(&g, x + leftWidth, y + 1, seb, imgs, frames.fill, 1000, 1000, filled);
}

void DrawMeter(Graphics& g, int x, int y, int value, int max, int scaleNum, bool reverse, int anchor, int height) {
  const int width = 2 * scaleNum + 3;
  const int left = Graphics::GetAnchorPosition(x, y, width, 0, anchor).x;
  const bool framed = height > 8;
  g.SetColor(Graphics::BLACK);
  g.FillRect(left, y, width, height - 4);
  if (framed) {
    g.SetColor(64, 64, 64);
    g.FillRect(left + 1, y + 1, width - 2, height - 6);
  }

  const int top = framed ? y + 2 : y + 1;
  const int columnHeight = framed ? height - 8 : height - 6;
  for (int k = 0; k < scaleNum; ++k) {
    const int unitsPerColumn = std::max(max / scaleNum, 1);
    const int column = left + 2 + 2 * (reverse ? scaleNum - 1 - k : k);
    const int filled = std::min(columnHeight, (value - k * unitsPerColumn) * columnHeight / unitsPerColumn);
    g.SetColor(32, 32, 32);
    g.FillRect(column, top, 1, columnHeight);
    if (filled < 1) continue;
    g.SetColor(64, 255, 128);
    g.FillRect(column, top + columnHeight - filled, 1, filled);
  }
}

void DrawVerticalScroll(Graphics& g, int x, int y, int h, int value, int maximum, int largeChange, bool touch) {
  const ResourceManager& res = *apdat().resCom_;
  const Seb& parts = *res.seb[RESCOM_SEB_SCROLL_UI];
  const int track = std::max(h - 4, 0);
  parts.DrawFrame(g, x, y, res.img, TOP_CAP);
  parts.DrawFrame(g, x, y + h - 2, res.img, BOTTOM_CAP);
  DrawSpriteColumn(g, x, y + 2, res.img, parts.GetSprite(TRACK, 0), track);

  const int positions = std::max({maximum + 1, largeChange, 1});
  const int thumb = Clamp(largeChange * track / positions, 0, track);
  const int room = positions - largeChange;
  const int top = y + 2 + (room > 0 ? (track - thumb) * std::min(room, value) / room : 0);
  const int look = touch ? TOUCHED_THUMB_FRAMES : 0;
  parts.DrawFrame(g, x - 1, top - 2, res.img, THUMB_TOP + look);
  parts.DrawFrame(g, x - 1, top + thumb, res.img, THUMB_BOTTOM + look);
  DrawSpriteColumn(g, x - 1, top, res.img, parts.GetSprite(THUMB_BODY + look, 0), thumb);
}

void DrawHorizontallScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum, int largeChange) {
  constexpr int TRACK_COLOR = Rgb(59, 194, 228);
  constexpr int THUMB_COLOR = Rgb(13, 161, 225);
  g.SetColor(TRACK_COLOR);
  g.FillRect(x, y + 1, w - 2, 1);
  g.FillRect(x, y, 1, h);
  g.FillRect(x + w - 3, y, 1, h);

  const int positions = std::max({maximum + 1, largeChange, 1});
  const int left = x + w * value / positions;
  const int width = std::min(w * largeChange / positions, x + w - left);
  if (width < 1) return;
  g.SetColor(THUMB_COLOR);
  g.FillRect(left, y, width, h);
  g.SetColor(TRACK_COLOR);
  for (const int column : {left, left + width - 1}) {
    for (const int row : {y, y + h - 1}) g.FillRect(column, row, 1, 1);
  }
}

void DrawBalloon(Graphics& g, int type, int x, int y, int leftAdd, int rightAdd, Balloon::BalloonRender render) {
  Balloon balloon(Language::LT(AppData::BalloonTexts[type]).Trim(), BalloonColor(type));
  if (leftAdd > 0 || rightAdd > 0) balloon.SetSpace(leftAdd, rightAdd, 0, 0, std::move(render));
  balloon.Draw(g, x, y);
}

RectangleF BalloonFrame(Graphics& g, int type, int x, int y) {
  return Balloon(Language::LT(AppData::BalloonTexts[type]).Trim(), BalloonColor(type)).GetFrame(g, x, y);
}

void DrawBalloonOld(Graphics& g, int type, int x, int y) {
  const ResourceManager& res = *apdat().resCom_;
  const Seb& parts = *res.seb[RESCOM_SEB_FUKIDASHI_BASE];
  const Sprite leftEnd = parts.GetSprite(LEFT_END, 0);
  const Sprite rightEnd = parts.GetSprite(RIGHT_END, 0);
  const int textWidth = res.seb[RESCOM_SEB_FUKIDASHI]->GetSprite(type, 0).w;
  const int total = leftEnd.w + textWidth + rightEnd.w;
  const int left = x - total / 2;

  DrawSprite(g, left, y - 21, res.img, leftEnd);
  DrawSpriteRow(g, left + leftEnd.w, y - 21, res.img, parts.GetSprite(MIDDLE, 0), total - 2 * leftEnd.w);
  DrawSprite(g, left + total - leftEnd.w, y - 21, res.img, rightEnd);
  parts.DrawFrame(g, x - 2, y - 6, res.img, TAIL);
  res.DrawSeb(g, x - textWidth / 2, y - 17, RESCOM_SEB_FUKIDASHI, type);
}

void Lib::DrawMaterReverse(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio) {
  Sprite bar = DrawMaterFrame(g, res, sebID, x, y);
  const int empty = bar.w - Percent(bar.w, ratio);
  bar.w -= empty;
  if (bar.w > 0) DrawSprite(g, x + empty, y, res.img, bar);
}

void Lib::DrawMaterV(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio) {
  Sprite bar = DrawMaterFrame(g, res, sebID, x, y);
  const int empty = bar.h - Percent(bar.h, ratio);
  bar.h -= empty;
  if (bar.h > 0) DrawSprite(g, x, y + empty, res.img, bar);
}

}  // namespace orvanta
