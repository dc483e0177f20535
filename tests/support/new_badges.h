#pragma once

// The "NEW" badge of list rows, as the text-fitting check reports it.

#include <cstdio>
#include <string>

#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {

/// The badge's size in window pixels, at the view's present scale.
struct BadgeSize {
  int width, height;
};

inline BadgeSize NewBadgeSize() {
  const Sprite badge = apdat().resCom_->seb[RESCOM_SEB_NEW]->GetSprite(0, 0);
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  return {static_cast<int>(static_cast<float>(badge.w) * scale), static_cast<int>(static_cast<float>(badge.h) * scale)};
}

/// Whether the fault is that of a badge standing across the left edge of the box it runs past, where the lists whose
/// rows' layout puts it there draw it: left of the box and of the rows' words alike.
inline bool StandsOnTheLeftEdge(const std::string& fault, BadgeSize badge) {
  int x = 0, y = 0, w = 0, h = 0, bx = 0, by = 0, bw = 0, bh = 0;
  if (std::sscanf(fault.c_str(), "a mark at %d,%d %dx%d runs past its box at %d,%d %dx%d", &x, &y, &w, &h, &bx, &by,
                  &bw, &bh) != 8) {
    return false;
  }
  return w == badge.width && h == badge.height && x < bx && x + w > bx && y >= by && y + h <= by + bh;
}

}  // namespace orvanta
