#pragma once

#include <string>
#include <vector>

#include "platform/engine/text.h"

namespace vomel {

/// Where a frame's texts must stand to be read whole.
struct TextRoom {
  platform::TextRect window;  ///< The whole window, where the soft keys are written too.
  platform::TextRect view;    ///< The game's view, which every window and box keeps within.
  int slack = 1;              ///< How far, in window pixels, an outline or a frame's line may overlap.
};

/// What is wrong with the last frame's texts, one line each, with the text and where it stands; empty when nothing is.
/// A text is wrong when a clip cut part of it off, when it runs past the edge of the box that it is written on (the
/// last box drawn before it that it overlaps), or, written on no box, past the window. A box is wrong when it stands
/// partly outside the view, unless it is a balloon over a speaker that is not seen, outside the view or under a box
/// drawn after the balloon: neither it nor its words count. A mark is wrong where a text would be, and where it meets a
/// text, unless the one of the two drawn first lies under a box drawn between them. A frame is wrong where a text would
/// be; the texts that it surrounds are its point.
std::vector<std::string> MisplacedTexts(const std::vector<platform::DrawnText>& texts,
                                        const std::vector<platform::DrawnBox>& boxes, const TextRoom& room);

}  // namespace vomel
