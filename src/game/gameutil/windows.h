#pragma once

// The frames, boxes and command labels that all menus and dialogs are made of.

#include "game/prelude.h"
#include "game/state/constants.h"

namespace orvanta {

/// A titled window in the middle of the game view, moved down by `top`. With `origin`, it leaves the origin at its
/// outer corner.
void DrawWindow(Graphics& g, int width, int height, int top, const String& title, bool origin);
/// A window without a title bar.
void DrawMiniWindow(Graphics& g, int x, int y, int width, int height);
/// A light box between two corners. `head` is the first of the four frames that ornament them.
void DrawBoxOrignal(Graphics& g, int x1, int y1, int x2, int y2, int head = 0);
inline void DrawBox(Graphics& g, int x, int y, int w, int h) { DrawBoxOrignal(g, x, y, x + w, y + h); }

/// The paper of the name banner (`RESGAME_SEB_AREA_INFO`) drawn with its corner at (x, y), between its rolled ends:
/// the room of the name written on it.
constexpr Box NameBannerPaper(int x, int y) { return {x + 8, y + 1, 106, 19}; }
/// The widest name that stands on the banner's paper with a pixel to spare on either side.
constexpr int NAME_BANNER_ROOM = 104;

/// Rectangles with corners of radius `r`, in the current colour.
void DrawArcRect(Graphics& g, int x, int y, int w, int h, int r);
void FillArcRect(Graphics& g, int x, int y, int w, int h, int r);
void DrawFillArcRect(Graphics& g, int x, int y, int w, int h, int r, int fillColor, int lineColor);

struct BevelColors {
  int outline, fill, light, dark;
};
void Draw3DBox(Graphics& g, int x, int y, int width, int height, const BevelColors& colors);

/// A menu line in the current colour. While `form` is on top, an active one is highlighted `margin` pixels to either
/// side and takes `selectTextColor`, unless it is greyed out. Gives the highlight's area.
Box DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active, int margin, bool cursor,
                const FormBase* form, int frame, int selectTextColor = COLOR_COMMAND_TEXT);
/// The same in an area `w` wide, without a cursor, and whichever form is on top.
Box DrawCommand(Graphics& g, const String& str, int x, int y, int w, int anchor, bool active);

/// Whether a soft key with this label, or any of the keys in `key`, was pressed. It consumes that press.
bool IsPushSoftLabel(int softlabel, int key = 0);
/// Whether the quality setting allows optional effects.
bool CheckQuality();

}  // namespace orvanta
