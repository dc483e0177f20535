#pragma once

// What several record and store screens draw: the window that waits for the server, the bars of a result and the
// report that something has arrived.

#include "game/prelude.h"

namespace orvanta {

class MyFormBase;

/// The message of a screen that waits for a worker, translated, with 0 to 3 dots that cycle every 16 updates of
/// `frame`.
String WaitingText(const String& message, int frame);
/// The small window that shows it, in the middle of the game area. It leaves the origin at the window's corner.
void DrawWaitingWindow(MyFormBase& form, Graphics& g, const String& text);

/// A bar of a result at (x, y), whole: its label stands on its dark left part, which is a box of its own, and its
/// values on the pale plate right of that.
void DrawResultBar(Graphics& g, int x, int y);
/// The same bar while it opens: each of its two parts widens from nothing over eight updates, the second one following
/// the first's right edge.
void DrawOpeningResultBar(Graphics& g, int x, int y, int frame);
/// The top of a line of text that stands in the middle of a result bar drawn at `barY`, in the current font.
int ResultRowTextY(Graphics& g, int barY);

/// A report that something has arrived: a sparkle, a name that slides in, a mark that hops, then it waits.
namespace report {

enum Step : int { STEP_EFFECT, STEP_NAME, STEP_HOP, STEP_WAIT };

/// One update of the steps before the wait. The sparkle plays once; the name slides for 11 updates and the mark hops
/// for 11. In the wait `frame` counts on.
void Advance(int& step, int& frame);
/// How far right of its place the name stands.
int NameSlide(int step, int frame);
/// How far the mark is lifted, which is negative upwards.
int MarkHop(int step, int frame);
/// The base picture with its left edge at x, the "GET" label on it, the sparkle of the first step and the leader, who
/// jumps for joy while the report waits.
void DrawStage(Graphics& g, int x, int step, int frame);

}  // namespace report
}  // namespace orvanta
