#pragma once

// One-line messages that slide in at the right of the main screen, one after another.

#include "game/prelude.h"

namespace orvanta {

struct Popup {
  static constexpr int NO_CHARACTER = -1;
  enum class Step { SlideIn, Show, SlideOut };

  std::shared_ptr<TextLayout> text;
  int charID = NO_CHARACTER;
  int x = 240;
  int frame = 0;
  Step step = Step::SlideIn;
};

/// The one on show, then those that wait. The main screen has one; the functions below act on that.
using Popups = Vector<Popup>;

/// With the face of that character. A text that is queued already is not added again.
void AddPopup(const String& txt, int charID = Popup::NO_CHARACTER);
void RemoveAllPopup();
/// Once a frame.
void UpdataPopup();
void DrawPopup(Graphics& g, int ofx, int ofy);

}  // namespace orvanta
