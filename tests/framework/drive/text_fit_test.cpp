#include "drive/text_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vomel {
namespace {

using platform::DrawnBox;
using platform::DrawnText;
using platform::TextRect;

const TextRoom ROOM{.window = {0, 0, 480, 640}, .view = {0, 0, 480, 640}, .slack = 1};

DrawnText Text(const std::string& text, TextRect line, int order) {
  return {.text = text, .rect = line, .line = line, .order = order};
}

struct MarkCase {
  const char* what;
  std::vector<DrawnBox> boxes;
  std::vector<DrawnText> texts;
  bool fault;
};

class MarkFitTest : public testing::TestWithParam<MarkCase> {};

TEST_P(MarkFitTest, MeetsATextOnlyWhereBothAreSeen) {
  const MarkCase& c = GetParam();
  const std::vector<std::string> faults = MisplacedTexts(c.texts, c.boxes, ROOM);
  EXPECT_EQ(!faults.empty(), c.fault) << (faults.empty() ? std::string("no fault") : faults.front());
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarkFitTest,
    testing::Values(
        // A figure on a window, run into a word written on the same window.
        MarkCase{"OnTheWord",
                 {{{0, 0, 300, 200}, 0}, {{100, 50, 20, 18}, 1, true}},
                 {Text("Left", {60, 50, 40, 18}, 2)},
                 true},
        MarkCase{"ClearOfTheWord",
                 {{{0, 0, 300, 200}, 0}, {{104, 50, 20, 18}, 1, true}},
                 {Text("Left", {60, 50, 40, 18}, 2)},
                 false},
        // A figure of the island, under a window that a later screen drew over it, is not seen.
        MarkCase{"UnderALaterWindow",
                 {{{100, 50, 20, 18}, 0, true}, {{0, 0, 300, 200}, 1}},
                 {Text("Part Ways", {90, 52, 80, 18}, 2)},
                 false},
        // A word under a window drawn before the figure on it is not seen either.
        MarkCase{"OverAnEarlierWord",
                 {{{0, 0, 300, 200}, 1}, {{100, 50, 20, 18}, 2, true}},
                 {Text("No den", {90, 52, 80, 18}, 0)},
                 false},
        // A mark drawn over a word on the same window hides part of it.
        MarkCase{"OverAWordOnItsWindow",
                 {{{0, 0, 300, 200}, 0}, {{100, 50, 20, 18}, 2, true}},
                 {Text("No den", {90, 52, 80, 18}, 1)},
                 true},
        // A frame around a marked row is drawn over the row's words, and stands on its cell.
        MarkCase{"AFrameAroundItsWords",
                 {{{0, 0, 300, 200}, 0}, {{80, 40, 100, 40}, 1}, {{84, 44, 92, 32}, 3, true, true}},
                 {Text("Salve", {90, 50, 40, 18}, 2)},
                 false},
        // A plate that the frame surrounds is not what it stands on.
        MarkCase{"AFrameAroundAPlate",
                 {{{80, 40, 100, 40}, 1}, {{100, 46, 30, 10}, 2}, {{84, 44, 92, 32}, 3, true, true}},
                 {},
                 false},
        MarkCase{"AFramePastItsCell",
                 {{{0, 0, 300, 200}, 0}, {{80, 40, 100, 40}, 1}, {{64, 44, 108, 32}, 3, true, true}},
                 {Text("Salve", {90, 50, 40, 18}, 2)},
                 true}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.what); });

class BalloonFitTest : public testing::TestWithParam<MarkCase> {};

TEST_P(BalloonFitTest, CountsOnlyWhereItsSpeakerIsSeen) {
  const MarkCase& c = GetParam();
  const std::vector<std::string> faults = MisplacedTexts(c.texts, c.boxes, ROOM);
  EXPECT_EQ(!faults.empty(), c.fault) << (faults.empty() ? std::string("no fault") : faults.front());
}

/// A balloon standing over the point at `x`, `y`, with its words cut by the window's left edge.
MarkCase Balloon(const char* what, int x, int y, bool fault) {
  const TextRect frame{x - 93, y - 54, 186, 51};
  const TextRect line{frame.x + 8, frame.y + 12, 173, 27};
  const TextRect seen{0, line.y, std::max(line.x + line.width, 0), line.height};
  return {what,
          {{frame, 0, false, false, TextRect{x, y, 0, 0}}},
          {{.text = "Can't harvest", .rect = seen, .line = line, .order = 1}},
          fault};
}

INSTANTIATE_TEST_SUITE_P(
    Balloons, BalloonFitTest,
    testing::Values(
        // Its speaker stands off the island's view, and the balloon over it runs out of the view with it.
        Balloon("OverASpeakerPastTheEdge", -84, 690, false),
        // Over one standing in the view, a balloon cut by the edge is a fault.
        Balloon("OverASpeakerInTheView", 60, 400, true),
        // Unless a box drawn after it, a soft key over the view's corner, hides its speaker.
        [] {
          MarkCase c = Balloon("OverASpeakerUnderAKey", 60, 600, false);
          c.boxes.push_back({{0, 560, 186, 80}, 2});
          c.texts.push_back(Text("Map", {56, 595, 60, 31}, 3));
          return c;
        }(),
        // A box drawn before the balloon hides nothing of it.
        [] {
          MarkCase c = Balloon("OverASpeakerOnAnEarlierBox", 60, 600, true);
          c.boxes.insert(c.boxes.begin(), {{0, 560, 186, 80}, -1});
          return c;
        }(),
        // A box that is no balloon has no speaker to excuse it.
        MarkCase{"ABoxPastTheEdge", {{{-40, 100, 186, 51}, 0}}, {}, true}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vomel
